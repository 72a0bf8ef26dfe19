// The infiltration test kind screen's window (see ssintoshuruiform.h).
#include "tools/sinto/ssintoshuruiform.h"

#include <vector>

#include "chains/screennames.h"
#include "gui/fonts.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "tools/sinto/sintocalc.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 9600, kClientHeight = 5640;
// The frames leave equal margins: 600 on the left, and 600 + 8400 = 9000 leaves 600 of the 9600 on
// the right.
constexpr int kFrameLeft = 600, kFrameWidth = 8400, kRow = 330;
constexpr int kButtonTop = 4860, kButtonWidth = 1200, kButtonHeight = 500;
constexpr ControlStyle kValueStyle{.align = Align::Right};

const std::vector<ControlRow>& Rows()
{
    // Positions inside a frame count from that frame. Text1 at 1560 in Frame2 stands level with
    // Option4, which is at 780 in Frame3, itself at 780 in Frame2, so the box appears beside the
    // option that shows it. Command20 starts with one of its two captions; load() sets the one
    // that applies.
    static const std::vector<ControlRow> rows = {
        {"Frame1", ControlKind::Frame, kSintoKindFrame.c_str(), {kFrameLeft, 360, kFrameWidth, 1380}},
        {"Option1", ControlKind::OptionButton, kSintoCylinderTest.c_str(), {360, 420, 7440, kRow}, "Frame1", kAllLayouts, 0},
        {"Option2", ControlKind::OptionButton, kSintoModelTest.c_str(), {360, 870, 7440, kRow}, "Frame1", kAllLayouts, 1},
        {"Frame2", ControlKind::Frame, "", {kFrameLeft, 1980, kFrameWidth, 2400}},
        {"Label2", ControlKind::Label, kSintoA15Heading.c_str(), {360, 360, 4200, 300}, "Frame2"},
        {"Frame3", ControlKind::Frame, "", {360, 780, 3360, 1320}, "Frame2"},
        {"Option3", ControlKind::OptionButton, kSintoA15Compute.c_str(), {360, 300, 2640, kRow}, "Frame3", kAllLayouts, 2},
        {"Option4", ControlKind::OptionButton, kSintoA15Type.c_str(), {360, 780, 2640, kRow}, "Frame3", kAllLayouts, 3},
        {"Label1", ControlKind::Label, kSintoA15Caption.c_str(), {4200, 1590, 1080, 300}, "Frame2"},
        Styled({"Text1", ControlKind::NumericField, "", {5280, 1560, 1260, kRow}, "Frame2", kAllLayouts, 4}, kValueStyle),
        {"Command21", ControlKind::CommandButton, kSintoNextButton.c_str(), {4920, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 5},
        {"Command20", ControlKind::CommandButton, kSintoReturnButton.c_str(), {6240, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 6},
        {"Command4", ControlKind::CommandButton, kSintoMenuButton.c_str(), {7560, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 7},
    };
    return rows;
}

}  // namespace

// Controls are built before fields and handlers are attached by name, and load() runs once these
// are in place. Its check of the held values can put a message through the prompt while the window
// is still being constructed.
SintoKindForm::SintoKindForm(SintoKindChoice& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), choice_(choice)
{
    OpenForm(*this, exit, kSintoKindScreen);
    build(Rows());
    setClientSize(kClientWidth, kClientHeight);

    bindFields(choice_.fields());
    // The test kind has no mouse handler, because neither choice opens a box to type in.
    OptionGroup& test = optionGroup({{"Option1", kSintoTestCylinder}, {"Option2", kSintoTestModel}});
    onChoice(test, [this](int v) { choice_.chooseTest(v); });
    OptionGroup& mode = optionGroup({{"Option3", kSintoA15FromTests}, {"Option4", kSintoA15Typed}});
    onChoice(mode, [this](int v) { choice_.chooseA15Mode(v); });
    // After a click on "Option4" the focus goes to the a15 box, after "Option3" to "Command21".
    // Only the mouse does this, so another way of choosing leaves the focus on the options.
    onMouseUp(mode, [this](int v) { focusLater(SintoKindChoice::focusAfterMode(v)); });
    onRoute("Command21", [this] { return choice_.nextTarget(); },
            [this] {
                std::optional<Route> route = choice_.next();
                // This has to follow next(), which leaves the name "Text1" when it refuses the
                // a15. After an accepted step the name is empty. The empty route of a refusal is
                // returned unchanged, so the window stays open.
                focusLater(choice_.takeFocus());
                return route;
            });
    onRoute("Command20", [this] { return choice_.backTarget(); },
            [this] { return std::optional<Route>(choice_.back()); });
    onRoute("Command4", RouteTarget(), [this] { return std::optional<Route>(choice_.menu()); });

    // The caption and the refresh below read the controller, so they come after the load.
    choice_.load();
    setWindowTitle(QString::fromStdString(choice_.caption()));
    refreshForm();
    centre();
}

// Marks, visibility and the button text all live in the controller's state, so applying it is the
// whole refresh.
void SintoKindForm::refresh() { apply(choice_.state()); }

}  // namespace kelvo::gui
