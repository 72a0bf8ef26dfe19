// The concentration-time tool's formula-choice window (see timeshuruiform.h).
#include "tools/toc/timeshuruiform.h"

#include "gui/openform.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {

namespace {

// Lays out the formula-choice window and ties its controls to the Timeshurui controller, which
// holds the state and the rules. Clicks go to the controller; the ways out are routes, for which
// it supplies the target and the action. What it changes comes back through refresh(), which
// applies its ScreenState to the controls. The controller must be loaded before the title, the
// first refresh and the focus are taken from it.
constexpr int kClientWidth = 6600, kClientHeight = 5160;
constexpr int kOptionLeft = 480, kOptionTop = 360, kOptionStep = 480, kOptionWidth = 3600, kOptionHeight = 330;
constexpr int kButtonTop = 4320, kButtonWidth = 1100, kButtonHeight = 500, kButtonStep = 1260;
// Counted back from the right edge so that the fourth button ends 240 short of it: 6600 - 240 -
// 3780 - 1100 = 1480, and the last button runs from 5260 to 6360.
constexpr int kButtonLeft = kClientWidth - 240 - 3 * kButtonStep - kButtonWidth;
constexpr ControlStyle kOptionStyle{.face = Face::Gothic, .points = 11};

// Positions of rows naming Frame1 are inside that frame: the fifth option ends at 360 + 4 * 480 +
// 330 = 2610 of its 3000. The last number is the tab order, which takes the buttons from right to
// left after the options.
constexpr ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, "計算式の種類", {600, 360, 5400, 3000}},
    Styled({"Option1", ControlKind::OptionButton, "等流流速法", {kOptionLeft, kOptionTop, kOptionWidth, kOptionHeight},
            "Frame1", kAllLayouts, 0},
           kOptionStyle),
    Styled({"Option2", ControlKind::OptionButton, "ｸﾗｰﾍﾝ公式",
            {kOptionLeft, kOptionTop + kOptionStep, kOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 1},
           kOptionStyle),
    Styled({"Option3", ControlKind::OptionButton, "ルチハ公式",
            {kOptionLeft, kOptionTop + 2 * kOptionStep, kOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 2},
           kOptionStyle),
    Styled({"Option4", ControlKind::OptionButton, "土研公式",
            {kOptionLeft, kOptionTop + 3 * kOptionStep, kOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 3},
           kOptionStyle),
    Styled({"Option5", ControlKind::OptionButton, "角屋公式",
            {kOptionLeft, kOptionTop + 4 * kOptionStep, kOptionWidth, kOptionHeight}, "Frame1", kAllLayouts, 4},
           kOptionStyle),
    {"Command1", ControlKind::CommandButton, "当初", {kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight}, "",
     kAllLayouts, 8},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {kButtonLeft + kButtonStep, kButtonTop, kButtonWidth, kButtonHeight},
     "", kAllLayouts, 7},
    {"Command20", ControlKind::CommandButton, "戻る",
     {kButtonLeft + 2 * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 6},
    {"Command21", ControlKind::CommandButton, "次画面",
     {kButtonLeft + 3 * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 5},
};

}  // namespace

TimeshuruiForm::TimeshuruiForm(Timeshurui& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), choice_(choice)
{
    OpenForm(*this, exit, kTocToolScreen);
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    // The formula code doubles as the number in the option's name, so codes and names must stay in
    // step. f is captured by value, as the loop variable is gone when the click comes.
    for (int16_t f = kTocVelocity; f <= kTocKadoya; ++f)
        onClick("Option" + std::to_string(f), [this, f] { choice_.chooseFormula(f); });
    onRoute("Command21", [this] { return choice_.nextTarget(); }, [this] { return std::optional<Route>(choice_.next()); });
    onRoute("Command20", [this] { return choice_.backTarget(); }, [this] { return std::optional<Route>(choice_.back()); });
    onRoute("Command4", RouteTarget(), [this] { return std::optional<Route>(choice_.menu()); });

    // load() brings TocFormula into 1..5, so the option name built for the focus below exists.
    choice_.load();
    setWindowTitle(QString::fromStdString(choice_.caption()));
    refreshForm();
    centre();
    focusLater("Option" + std::to_string(choice_.model().TocFormula));
}

void TimeshuruiForm::refresh() { apply(choice_.state()); }

}  // namespace kelvo::gui
