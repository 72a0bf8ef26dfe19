// The planned sediment volume's method choice window (see ptaisashuruiform.h).
#include "tools/taisa/ptaisashuruiform.h"

#include "chains/screennames.h"
#include "gui/fonts.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "tools/taisa/taisaframe.h"
#include "tools/taisa/taisaframeform.h"

namespace kelvo::gui {

namespace {

constexpr ControlStyle kHeadingStyle{.points = 12, .bold = true};

// The table is built on the first call only; later calls hand back the same vector.
const std::vector<ControlRow>& Rows()
{
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> r = {
            Styled({"Label1", ControlKind::Label, kTaisaWindowCaption.c_str(), {480, 360, 5400, 420}}, kHeadingStyle),
            {"Frame1", ControlKind::Frame, kTaisaChoiceFrame.c_str(), {2400, 1800, 8400, 2400}},
            {"Option1", ControlKind::OptionButton, kTaisaScheduleCaption.c_str(), {600, 600, 7200, 360}, "Frame1",
             kAllLayouts, 0},
            {"Option2", ControlKind::OptionButton, kTaisaRemovalCaption.c_str(), {600, 1380, 7200, 360}, "Frame1",
             kAllLayouts, 1},
        };
        // The shared navigation buttons follow the screen's own rows, with "戻る" as the back
        // caption where the method screens have "前画面".
        for (const ControlRow& b : TaisaNavigationRows(kTaisaReturnButton.c_str(), kTaisaNextButton.c_str(), 2))
            r.push_back(b);
        return r;
    }();
    return rows;
}

}  // namespace

SedimentMethodForm::SedimentMethodForm(SedimentMethodChoice& choice, Prompt& prompt, const ScreenExit& exit,
                                       QWidget* parent)
    : Form(prompt, parent), choice_(choice)
{
    OpenForm(*this, exit, kTaisaKindScreen);
    setFont(UiFont(kGothicFace, kTaisaScreenPoints));
    build(Rows());
    setClientSize(kTaisaClientWidth, kTaisaClientHeight);

    // The option values are the SedimentMethod numbers themselves, so a click on Option2 reaches
    // choose as 2 without conversion.
    OptionGroup& methods = optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(methods, [this](int v) { choice_.choose(v); });
    // The next and back targets are asked for through a function, because they can change while
    // the window is open: choosing the other method changes the screen that "次画面" leads to.
    onRoute(kTaisaMainButton, [this] { return choice_.nextTarget(); },
            [this] { return std::optional<Route>(choice_.next()); });
    onRoute(kTaisaBackButtonName, [this] { return choice_.backTarget(); },
            [this] { return std::optional<Route>(choice_.back()); });
    // This target is the same whatever the model holds, so a plain value is enough.
    onRoute(kTaisaFirstButtonName, RouteTarget(kFileDialogScreen),
            [this] { return std::optional<Route>(choice_.first()); });
    onRoute(kTaisaMenuButtonName, RouteTarget(), [this] { return std::optional<Route>(choice_.menu()); });

    // The load settles the method and the hidden buttons in the controller's state, so it comes
    // before refreshForm, which puts that state on the controls.
    choice_.load();
    setWindowTitle(QString::fromStdString(choice_.caption()));
    refreshForm();
    centre();
}

void SedimentMethodForm::refresh() { apply(choice_.state()); }

}  // namespace kelvo::gui
