// The on-site input window of the simplified method (see gkaninpform.h).
#include "tools/kanben/gkaninpform.h"

#include <QCloseEvent>

#include "gui/busycursor.h"
#include "gui/flexgrid.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "tools/kanben/kanbenscreencommon.h"

namespace kelvo::gui {

namespace {

// Places and sizes are in twips, 1440 to the inch, so at 96 dpi the client area is 880 by 648
// pixels. The buttons of the ways out end at 8880 + 495 = 9375, inside the height.
constexpr int kClientWidth = 13200, kClientHeight = 9720;
// The raised 3 of a cubic unit is a small label of its own laid over the unit label: 6 points in
// the inputs, 7 points in the results. A change to the unit's text or font therefore means moving
// the 3 as well.
constexpr double kSuperscriptPoints = 6, kVolumeSuperscriptPoints = 7;
// A label is 60 lower in height than a field, so it sits 30 below the field's top to share its
// middle line, as Label2 at 390 beside Text2 at 360.
constexpr int kField = 330, kLabelH = 270, kOptionH = 270;
// These columns depend on one another with gaps of 60: 120 + 2700 + 60 = 2880 for the field, and
// 2880 + 1200 + 60 = 4140 for the unit. Widening one means shifting those to its right.
constexpr int kCaptionW = 2700, kFieldLeft = 2880, kFieldW = 1200, kUnitLeft = 4140;
// Even the wider b field ends at 2220 + 1160 = 3380, which leaves 100 before "n=" at 3480.
constexpr int kBWidthThree = 1060, kBWidthFour = 1160;
// Frame7 and its grid (twips).
constexpr int kFbColWidths[kGkFbCols] = {1400, 1700};
// The formula display: the fraction's bar and the places of its texts in the picture.
constexpr int kFormulaBarLeft = 720;

// A place is relative to the parent named after it, or to the window where there is none. The
// number after kAllLayouts is the tab position: the ways out hold 0 to 3 and the inputs follow
// from 4. A Repeat row makes numbered copies, so Label18 gives Label18_0 at 240 and Label18_1 at
// 570. Option11 steps by -300, which puts Option11_1 at 90, above Option11_0 at 390. The handlers
// find controls by these names, so a renamed row must be renamed there too.
constexpr ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, "", {240, 120, 7200, 360}}, {.points = 12, .bold = true}),

    // ---- the inputs
    {"Frame1", ControlKind::Frame, "", {120, 540, 7440, 8160}},
    {"Label2", ControlKind::Label, "(１)流域面積           Ａ=", {120, 390, kCaptionW, kLabelH}, "Frame1"},
    {"Text2", ControlKind::NumericField, "", {kFieldLeft, 360, kFieldW, kField}, "Frame1", kAllLayouts, 4},
    {"Label3", ControlKind::Label, "(ha)", {kUnitLeft, 390, 600, kLabelH}, "Frame1"},
    {"Label4", ControlKind::Label, "(２)流出係数または流出率ｆ=", {120, 870, kCaptionW, kLabelH}, "Frame1"},
    {"Text3", ControlKind::NumericField, "", {kFieldLeft, 840, kFieldW, kField}, "Frame1", kAllLayouts, 5},
    {"Label5", ControlKind::Label, "", {120, 1350, kCaptionW, kLabelH}, "Frame1"},
    {"Label6", ControlKind::Label, "tiの単位", {kFieldLeft, 1350, 900, kLabelH}, "Frame1"},
    {"Frame2", ControlKind::Frame, "", {3840, 1230, 2280, 420}, "Frame1"},
    {"Option1", ControlKind::OptionButton, "分", {120, 90, 900, kOptionH}, "Frame2", kAllLayouts, 6},
    {"Option2", ControlKind::OptionButton, "時間", {1080, 90, 1080, kOptionH}, "Frame2", kAllLayouts, 7},
    {"Label7", ControlKind::Label, "a=", {360, 1830, 300, kLabelH}, "Frame1"},
    {"Text4", ControlKind::NumericField, "", {660, 1800, 1140, kField}, "Frame1", kAllLayouts, 8},
    {"Label8", ControlKind::Label, "b=", {1920, 1830, 300, kLabelH}, "Frame1"},
    {"Text5", ControlKind::NumericField, "", {2220, 1800, kBWidthFour, kField}, "Frame1", kAllLayouts, 9},
    {"Label9", ControlKind::Label, "n=", {3480, 1830, 300, kLabelH}, "Frame1"},
    {"Text6", ControlKind::NumericField, "", {3780, 1800, 960, kField}, "Frame1", kAllLayouts, 10},
    {"Label10", ControlKind::Label, "m=", {4860, 1830, 300, kLabelH}, "Frame1"},
    {"Text7", ControlKind::NumericField, "", {5160, 1800, 960, kField}, "Frame1", kAllLayouts, 11},
    {"Picture1", ControlKind::Custom, "", {360, 2220, 4200, 720}, "Frame1"},
    {"Label11", ControlKind::Label, "(４)降雨継続時間       Ｔ=", {120, 3090, kCaptionW, kLabelH}, "Frame1"},
    {"Text8", ControlKind::NumericField, "", {kFieldLeft, 3060, kFieldW, kField}, "Frame1", kAllLayouts, 12},
    {"Label12", ControlKind::Label, "(分)", {kUnitLeft, 3090, 600, kLabelH}, "Frame1"},
    {"Label13", ControlKind::Label, "", {120, 3570, kCaptionW, kLabelH}, "Frame1"},
    {"Text9", ControlKind::NumericField, "", {kFieldLeft, 3540, kFieldW, kField}, "Frame1", kAllLayouts, 13},
    {"Label14", ControlKind::Label, "", {kUnitLeft, 3570, 900, kLabelH}, "Frame1"},
    Styled({"Label15", ControlKind::Label, "3", {285, 0, 105, 150}, "Label14"}, {.points = kSuperscriptPoints}),
    {"Label22", ControlKind::Label, "", {120, 4050, kCaptionW, kLabelH}, "Frame1"},
    {"Text10", ControlKind::NumericField, "", {kFieldLeft, 4020, kFieldW, kField}, "Frame1", kAllLayouts, 14},
    {"Label23", ControlKind::Label, "", {kUnitLeft, 4050, 1800, kLabelH}, "Frame1"},
    {"Label24", ControlKind::Label, "(７)排水時間 ", {120, 4530, 1260, kLabelH}, "Frame1"},
    {"Label25", ControlKind::Label, "排水時間", {1440, 4530, 840, kLabelH}, "Frame1"},
    Styled({"Label26", ControlKind::Label, "", {2340, 4500, 900, kField}, "Frame1"},
           {.align = Align::Right, .border = Border::Single}),
    {"Label27", ControlKind::Label, "(分)", {3300, 4530, 540, kLabelH}, "Frame1"},
    {"Command6", ControlKind::CommandButton, "排水時間の算定へ", {3960, 4440, 2160, 420}, "Frame1", kAllLayouts, 15},
    {"Label28", ControlKind::Label, "", {120, 5070, kCaptionW, kLabelH}, "Frame1"},
    {"Frame3", ControlKind::Frame, "", {kFieldLeft, 4950, 2280, 420}, "Frame1"},
    {"Option3", ControlKind::OptionButton, "あり", {120, 90, 960, kOptionH}, "Frame3", kAllLayouts, 16},
    {"Option4", ControlKind::OptionButton, "なし", {1140, 90, 960, kOptionH}, "Frame3", kAllLayouts, 17},
    {"Label29", ControlKind::Label, "計算ピッチ　　　　　　　PCH=", {360, 5550, 2700, kLabelH}, "Frame1"},
    {"Text11", ControlKind::NumericField, "", {3120, 5520, 700, kField}, "Frame1", kAllLayouts, 18},
    {"Label30", ControlKind::Label, "(分)", {3900, 5550, 540, kLabelH}, "Frame1"},
    {"Label34", ControlKind::Label, "", {120, 6030, kCaptionW, kLabelH}, "Frame1"},
    {"Frame4", ControlKind::Frame, "", {360, 6300, 6900, 720}, "Frame1"},
    {"Option11", ControlKind::OptionButton, "", {120, 390, 6600, kOptionH}, "Frame4", kAllLayouts, kNoTab, "",
     Repeat{0, 2, 0, -300, {}, {}}},
    {"Label35", ControlKind::Label, "", {120, 7140, 6000, kLabelH}, "Frame1"},
    {"Command3", ControlKind::CommandButton, "計算実行", {5400, 7500, 1800, 450}, "Frame1", kAllLayouts, 19},

    // ---- the result
    {"Label36", ControlKind::Label, "", {7680, 600, 5400, kLabelH}},
    {"Frame8", ControlKind::Frame, "", {7680, 900, 3900, 1740}},
    {"Label16", ControlKind::Label, "時間     t=", {120, 240, 1080, kLabelH}, "Frame8"},
    Styled({"Label18", ControlKind::Label, "", {1200, 240, 1000, kLabelH}, "Frame8", kAllLayouts, kNoTab, "",
            Repeat{0, 2, 0, 330}},
           {.align = Align::Right}),
    {"Label20", ControlKind::Label, "", {2220, 240, 480, kLabelH}, "Frame8", kAllLayouts, kNoTab, "", Repeat{0, 2, 0, 330}},
    {"Label31", ControlKind::Label, "", {2760, 240, 600, kLabelH}, "Frame8", kAllLayouts, kNoTab, "", Repeat{0, 2, 0, 330}},
    {"Label17", ControlKind::Label, "", {120, 960, 1080, kLabelH}, "Frame8"},
    Styled({"Label19", ControlKind::Label, "", {1200, 960, 1000, kLabelH}, "Frame8", kAllLayouts, kNoTab, "",
            Repeat{0, 2, 0, 330}},
           {.align = Align::Right}),
    {"Label21", ControlKind::Label, "m", {2220, 960, 480, kLabelH}, "Frame8", kAllLayouts, kNoTab, "", Repeat{0, 2, 0, 330}},
    Styled({"Label46", ControlKind::Label, "3", {105, 0, 120, 165}, "Label21_0"}, {.points = kVolumeSuperscriptPoints}),
    Styled({"Label47", ControlKind::Label, "3", {105, 0, 120, 165}, "Label21_1"}, {.points = kVolumeSuperscriptPoints}),
    {"Label32", ControlKind::Label, "", {2760, 960, 600, kLabelH}, "Frame8", kAllLayouts, kNoTab, "", Repeat{0, 2, 0, 330}},
    {"Label33", ControlKind::Label, "値選択", {11700, 960, 900, kLabelH}},
    {"Frame5", ControlKind::Frame, "", {11700, 1260, 1380, 900}},
    {"Option9", ControlKind::OptionButton, "値１", {120, 150, 1140, kOptionH}, "Frame5", kAllLayouts, 20},
    {"Option10", ControlKind::OptionButton, "値２", {120, 480, 1140, kOptionH}, "Frame5", kAllLayouts, 21},

    // ---- the recalculation
    {"Frame6", ControlKind::Frame, "再計算事項", {7680, 2880, 5400, 2820}},
    {"Label37", ControlKind::Label, "rc値変更", {120, 360, 1020, kLabelH}, "Frame6"},
    {"Frame9", ControlKind::Frame, "", {1200, 240, 2160, 420}, "Frame6"},
    {"Option5", ControlKind::OptionButton, "あり", {120, 90, 900, kOptionH}, "Frame9", kAllLayouts, 22},
    {"Option6", ControlKind::OptionButton, "なし", {1080, 90, 960, kOptionH}, "Frame9", kAllLayouts, 23},
    {"Label38", ControlKind::Label, "rc=", {360, 810, 400, kLabelH}, "Frame6"},
    {"Text1", ControlKind::NumericField, "", {780, 780, 1100, kField}, "Frame6", kAllLayouts, 24},
    {"Label48", ControlKind::Label, "(mm/hr)", {1950, 810, 900, kLabelH}, "Frame6"},
    {"Label39", ControlKind::Label, "時間変更", {120, 1290, 1020, kLabelH}, "Frame6"},
    {"Frame10", ControlKind::Frame, "", {1200, 1170, 2160, 420}, "Frame6"},
    {"Option7", ControlKind::OptionButton, "あり", {120, 90, 900, kOptionH}, "Frame10", kAllLayouts, 25},
    {"Option8", ControlKind::OptionButton, "なし", {1080, 90, 960, kOptionH}, "Frame10", kAllLayouts, 26},
    {"Label40", ControlKind::Label, "変更時間(t=T値)", {360, 1740, 1600, kLabelH}, "Frame6"},
    {"Text12", ControlKind::NumericField, "", {2040, 1710, 1500, kField}, "Frame6", kAllLayouts, 27},
    {"Label49", ControlKind::Label, "", {3600, 1740, 900, kLabelH}, "Frame6"},
    {"Command2", ControlKind::CommandButton, "再計算開始", {3600, 2220, 1620, 450}, "Frame6", kAllLayouts, 28},

    // ---- the intensity table, over the right half while shown
    {"Frame7", ControlKind::Frame, "", {7680, 1440, 5400, 6900}},
    {"fb", ControlKind::Grid, "", {120, 300, 3600, 4800}, "Frame7"},
    Styled({"Label41", ControlKind::Label, "", {120, 5220, 5160, 900}, "Frame7"}, {.wrap = true}),
    {"Command5", ControlKind::MouseUpButton, "再入力", {3840, 6240, 1400, 450}, "Frame7"},

    // ---- the ways out
    {"Command1", ControlKind::CommandButton, "当初", {8640, 8880, 1000, 495}, "", kAllLayouts, 3},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9720, 8880, 1000, 495}, "", kAllLayouts, 2},
    {"Command20", ControlKind::CommandButton, "前画面", {10800, 8880, 1000, 495}, "", kAllLayouts, 1},
    {"Command21", ControlKind::CommandButton, "次画面", {11880, 8880, 1000, 495}, "", kAllLayouts, 0},
};

// The controls Frame7 covers while it is shown.
constexpr const char* kCovered[] = {"Label36", "Frame8", "Label33", "Frame5", "Frame6"};

}  // namespace

// Only a reference to the controller is kept, so it must outlive the window. The steps below build
// on one another: the controls, the controller's load, the grid, then the bindings.
GkaninpForm::GkaninpForm(Gkaninp& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    // Creates the controls from the table, so it comes before anything that looks one up by name.
    // The returned formula picture is kept because refresh() draws into it each time.
    formula_ = &OpenKanbenInput(*this, exit, kKanbenInputScreen, screen_.model(), kControls, kClientWidth, kClientHeight);
    // The two formulas differ by the coefficient f in the divisor: with f = 0.5 this one gives
    // twice the Fc of the other. The index in the control's name is the formula number handed to
    // chooseFcFormula().
    setCaption("Option11_1", "Fc=Q/(10・f・A)  防災調節池等技術基準");
    setCaption("Option11_0", "Fc=Q/(10・A)　　雨水浸透施設技術指針");
    setCaption("Label41", kGkFrame7Note);

    // Must come before screen_.fields() below, whose rows depend on the kind that load() sets up.
    // It does not calculate; that is left to the activation.
    screen_.load();
    // the b field is as wide as its decimals
    const TwipsPlace b{2220, 1800, screen_.model().FormulaBDecimals == 1 ? kBWidthThree : kBWidthFour, kField};
    // The left edge, top and height repeat the Text5 row of the table, so a move there must be
    // made here too. One decimal gives a width of 1060, any other number 1160; it is decided once,
    // when the window is built.
    place("Text5", b);

    // Kept as a pointer so that fillGrid() need not look the grid up again.
    fb_ = &control<FlexGrid>("fb");
    fb_->setCols(kGkFbCols);
    // 1441 rows: the heading in row 0, then one per minute, so row 60 belongs to the duration of
    // 60 minutes.
    fb_->setRows(kGkFbRows);
    // The fixed row keeps the heading in view while the durations scroll.
    fb_->setFixedRows(1);
    fb_->setFixedCols(0);
    // The columns take 1400 + 1700 = 3100 of the grid's 3600, which leaves room for the scroll
    // bar.
    for (int c = 0; c < kGkFbCols; ++c) fb_->setColWidth(c, kFbColWidths[c]);

    bindFields(screen_.fields());
    wireChoices();
    // The busy cursor is a local of the handler, so it spans the whole calculation, including any
    // message told during it.
    onClick("Command3", [this] {
        const BusyCursor busy;
        screen_.calculate();
    });
    onClick("Command2", [this] { screen_.recalculate(); });
    // The controller only hides Frame7 in its state and asks for the focus on Text4; refresh()
    // carries both out on the widgets.
    onClick("Command5", [this] { screen_.reenter(); });
    // The first function only names where the button leads; the second does the leaving. ponding()
    // always yields a route, but the handler takes an optional one because a way out such as
    // next() can refuse.
    onRoute("Command6", [this] { return screen_.target(KanbenButton::Drain); },
            [this] { return std::optional<Route>(screen_.ponding()); });
    // Comes last, once the fields, choices and commands are bound, since it works on the form and
    // its controller together.
    FinishKanbenInput(*this, screen_);
}

// While "ﾒﾆｭｰ" is shown, closed() is not called here, so the close box alone neither calculates
// nor withdraws the volume.
void GkaninpForm::closeEvent(QCloseEvent* event)
{
    // without "ﾒﾆｭｰ" the close box just ends the chain: the tool is left as by a way out first
    if (!screen_.state().shown("Command4")) screen_.closed();
    // Passed on in both cases. closed() returns nothing, so a refusal it tells does not hold the
    // window open at this point.
    Form::closeEvent(event);
}

// Each pair of buttons becomes a group that reports the number given beside the chosen button. The
// controller takes these numbers as they are, except for Fc, so changing one here changes what is
// stored.
void GkaninpForm::wireChoices()
{
    auto& unit = optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(unit, [this](int v) { screen_.chooseTiUnit(static_cast<int16_t>(v)); });
    // Here and for rc and time, 1 is "あり" and 2 is "なし".
    auto& pitch = optionGroup({{"Option3", 1}, {"Option4", 2}});
    onChoice(pitch, [this](int v) { screen_.choosePitchPrint(static_cast<int16_t>(v)); });
    auto& rc = optionGroup({{"Option5", 1}, {"Option6", 2}});
    onChoice(rc, [this](int v) { screen_.chooseRcChange(static_cast<int16_t>(v)); });
    auto& time = optionGroup({{"Option7", 1}, {"Option8", 2}});
    onChoice(time, [this](int v) { screen_.chooseTimeChange(static_cast<int16_t>(v)); });
    // 1 and 2 pick the first or second solution. These buttons lie in Frame5, so they cannot be
    // reached while the intensity table covers it.
    auto& value = optionGroup({{"Option9", 1}, {"Option10", 2}});
    onChoice(value, [this](int v) { screen_.chooseValue(static_cast<int16_t>(v)); });
    // The group counts from 1 like the others, but the formula numbers start at 0, hence the
    // subtraction: Option11_1 reports 2 and is passed on as formula 1.
    auto& fc = optionGroup({{"Option11_0", 1}, {"Option11_1", 2}});
    onChoice(fc, [this](int v) { screen_.chooseFcFormula(static_cast<int16_t>(v - 1)); });
}

// Copies the whole table, heading included, from the controller: 1441 rows of 2 columns, or 2882
// cells. That is why refresh() calls it only after a refill.
void GkaninpForm::fillGrid()
{
    // Without this the grid could repaint for each cell. Drawing has to be turned on again below,
    // so an early return must not be added between the two.
    fb_->setRedraw(false);
    for (int r = 0; r < kGkFbRows; ++r)
        for (int c = 0; c < kGkFbCols; ++c) fb_->setTextMatrix(r, c, QString::fromStdString(screen_.fbCell(r, c)));
    fb_->setRedraw(true);
}

// Brings the widgets in line with the controller's state. The order matters: the general state
// first, then the covering by Frame7, and the focus last.
void GkaninpForm::refresh()
{
    const ScreenState& state = screen_.state();
    // Sets visibility from the state alone, so it has to precede the loop below; run afterwards,
    // it would bring the covered controls back over the table.
    apply(state);
    const bool covered = state.shown("Frame7");
    // The state itself is left untouched. When Frame7 goes, a control returns only if the state
    // shows it, so one that was hidden for its own reason stays hidden.
    for (const char* name : kCovered) setShown(name, !covered && state.shown(name));
    // Asking clears the mark, so a second caller elsewhere would make this one miss a refill and
    // leave old figures in the grid.
    if (screen_.takeGridRefill()) fillGrid();
    ShowKanbenFormula(*formula_, screen_.formula(), 0, kFormulaBarLeft);
    // The request is handed out once, so a later refresh does not pull the focus back from where
    // the user has gone. An empty name leaves the focus alone. Moving it after the state is
    // applied lets the target be shown first, as Text4 after "再入力".
    if (const std::string focus = screen_.takeFocus(); !focus.empty()) focusLater(focus);
}

}  // namespace kelvo::gui
