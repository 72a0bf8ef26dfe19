// The off-site input window of the simplified method (see gkaninpoffform.h).
#include "tools/kanben/gkaninpoffform.h"

#include <QCloseEvent>

#include <string>
#include <utility>

#include "gui/busycursor.h"
#include "gui/fonts.h"
#include "gui/headless/palette.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "tools/kanben/kanbenscreencommon.h"

namespace kelvo::gui {

namespace {

// All positions and sizes share one unit, twips. The right edge of Frame4 is 6360 + 6120 = 12480,
// which leaves a margin of 120 inside the client width of 12600, the same as at the left of
// Frame2.
constexpr int kClientWidth = 12600, kClientHeight = 9720;
constexpr double kScreenPoints = 9;
constexpr double kSuperscriptPoints = 6;
// A field is 60 higher than a label, so a label stands 30 lower than the field beside it to share
// its middle: Text8 at 2460 and Label9 at 2490 both centre on 2625.
constexpr int kField = 330, kLabelH = 270, kOptionH = 270;
// The columns of rows (2) to (5): a caption from 120 ends at 2820, the field runs from 2880 to
// 4080 and its unit starts at 4140, so each gap is 60. Widening one column means moving those to
// its right.
constexpr int kCaptionW = 2700, kFieldLeft = 2880, kFieldW = 1200, kUnitLeft = 4140;
// The coefficients a, b, n and m use a column of their own, to the right of the formula picture,
// which ends at 120 + 3300 = 3420.
constexpr int kCoefLabelLeft = 3480, kCoefLeft = 3840;
// The control table gives Text5 the wider size; the constructor narrows it once the decimals of b
// are known.
constexpr int kBWidthThree = 1060, kBWidthFour = 1160;
// The formula display: the fraction's bar and the places of its texts in the picture.
constexpr int kFormulaLeft = 90, kFormulaBarLeft = 810;

// Frame4's flow sketch (twips from the frame's corner): the two funnels, the facility box, the
// join, the pond with the arrow out of it, and the table "調整池概要".
constexpr int kFunnelTop = 540, kFunnelNeck = 1140, kFunnelEnd = 1380, kFunnelHalf = 900, kNeckHalf = 150;
// The centre lines of the two funnels and of the pond. kPondX is the middle of the other two,
// (1800 + 4500) / 2 = 3150, so the drop to the pond leaves the join at its centre; moving a funnel
// means moving the pond as well.
constexpr int kLeftX = 1800, kRightX = 4500, kPondX = 3150;
// Centred on kLeftX, (1350 + 2250) / 2 = 1800. The box must also enclose Label28, a separate
// control at 1400 to 2200 across and 1725 to 1995 down, because the sketch draws only the outline.
constexpr int kBoxLeft = 1350, kBoxTop = 1680, kBoxRight = 2250, kBoxBottom = 2040;
constexpr int kJoinY = 2700;
// Centred on kPondX and large enough for Label29, which lies at 2850 to 3450 across and 3045 to
// 3315 down. The verdict labels start at 3780, to the right of this box.
constexpr int kPondLeft = 2640, kPondTop = 3000, kPondRight = 3660, kPondBottom = 3360;
// The tip ends 30 above Label30, which starts at 3810; a longer arrow would run into that caption.
constexpr int kArrowEnd = 3780, kArrowHead = 120, kArrowHalf = 90;
// Four vertical lines bound three columns, 2280, 1680 and 1680 wide: the row heads, then the case
// with infiltration facilities and the case without.
constexpr int kTableX[] = {240, 2520, 4200, 5880};
// Five rows count the heading row, so the table ends at 4680 + 5 * 330 = 6330, within the frame's
// height of 6780.
constexpr int kTableTop = 4680, kTableRow = 330, kTableRows = 5;
// The tops of the four data rows: 5010, 5340, 5670 and 6000. The heading row itself starts at
// kTableTop.
constexpr int kRow1 = kTableTop + kTableRow, kRow2 = kRow1 + kTableRow, kRow3 = kRow2 + kTableRow,
              kRow4 = kRow3 + kTableRow;
// Sized to leave the ruled lines visible. Cells start 15 inside their column and row, so a value
// cell is 1680 - 15 = 1665 wide and a head 2280 - 15 = 2265; a height of 300 in a row of 330
// leaves 15 above and below.
constexpr int kCellW = 1665, kHeadW = 2265, kCellH = 300;

// The title band and the volume cells share one colour but have separate names, so either can be
// changed alone.
constexpr std::uint32_t kBand = PaletteRgb(kPaletteLightGreen);
constexpr std::uint32_t kVolumeBack = PaletteRgb(kPaletteLightGreen);
constexpr std::uint32_t kRowHeadBack = PaletteRgb(kPaletteLightYellow);
constexpr std::uint32_t kNotNeededBack = PaletteRgb(kPaletteWhite);

// Figures are aligned right so that their digits line up from row to row; the row heads keep the
// default alignment.
constexpr ControlStyle kCell{.align = Align::Right};
constexpr ControlStyle kVolumeCell{.align = Align::Right, .back = kVolumeBack};
constexpr ControlStyle kRowHead{.back = kRowHeadBack};

constexpr ControlRow kControls[] = {
    Styled({"Label1_1", ControlKind::Label, "", {120, 120, 12360, 390}}, {.points = 12, .bold = true, .back = kBand}),
    {"Label2", ControlKind::Label, "", {240, 600, 7200, kLabelH}},

    // ---- the inputs
    {"Frame2", ControlKind::Frame, "", {120, 960, 6120, 7380}},
    {"Label3", ControlKind::Label, "(１)降雨強度式における係数", {120, 300, 3000, kLabelH}, "Frame2"},
    {"Label4", ControlKind::Label, "tiの単位", {240, 690, 900, kLabelH}, "Frame2"},
    {"Frame3", ControlKind::Frame, "", {1140, 570, 2100, 420}, "Frame2"},
    {"Option1", ControlKind::OptionButton, "分", {120, 90, 780, kOptionH}, "Frame3", kAllLayouts, 0},
    {"Option2", ControlKind::OptionButton, "時間", {960, 90, 1000, kOptionH}, "Frame3", kAllLayouts, 1},
    {"Picture1", ControlKind::Custom, "", {120, 1080, 3300, 780}, "Frame2"},
    {"Label5", ControlKind::Label, "a=", {kCoefLabelLeft, 690, 300, kLabelH}, "Frame2"},
    {"Text4", ControlKind::NumericField, "", {kCoefLeft, 660, 1140, kField}, "Frame2", kAllLayouts, 2},
    {"Label6", ControlKind::Label, "b=", {kCoefLabelLeft, 1110, 300, kLabelH}, "Frame2"},
    {"Text5", ControlKind::NumericField, "", {kCoefLeft, 1080, kBWidthFour, kField}, "Frame2", kAllLayouts, 3},
    {"Label7", ControlKind::Label, "n=", {kCoefLabelLeft, 1530, 300, kLabelH}, "Frame2"},
    {"Text6", ControlKind::NumericField, "", {kCoefLeft, 1500, 960, kField}, "Frame2", kAllLayouts, 4},
    {"Label8", ControlKind::Label, "m=", {kCoefLabelLeft, 1950, 300, kLabelH}, "Frame2"},
    {"Text7", ControlKind::NumericField, "", {kCoefLeft, 1920, 960, kField}, "Frame2", kAllLayouts, 5},
    {"Label9", ControlKind::Label, "(２)降雨継続時間      Ｔ=", {120, 2490, kCaptionW, kLabelH}, "Frame2"},
    {"Text8", ControlKind::NumericField, "", {kFieldLeft, 2460, kFieldW, kField}, "Frame2", kAllLayouts, 6},
    {"Label10", ControlKind::Label, "(分)", {kUnitLeft, 2490, 600, kLabelH}, "Frame2"},
    {"Label11", ControlKind::Label, "(３)洪水到達時間   Ｔpch=", {120, 2970, kCaptionW, kLabelH}, "Frame2"},
    {"Text1", ControlKind::NumericField, "", {kFieldLeft, 2940, kFieldW, kField}, "Frame2", kAllLayouts, 7},
    {"Label12", ControlKind::Label, "(分)", {kUnitLeft, 2970, 600, kLabelH}, "Frame2"},
    {"Label13", ControlKind::Label, "(４)許容放流量    　Ｑｃ=", {120, 3450, kCaptionW, kLabelH}, "Frame2"},
    {"Text9", ControlKind::NumericField, "", {kFieldLeft, 3420, kFieldW, kField}, "Frame2", kAllLayouts, 8},
    {"Label14", ControlKind::Label, "", {kUnitLeft, 3450, 900, kLabelH}, "Frame2"},
    Styled({"Label15", ControlKind::Label, "", {285, 0, 105, 150}, "Label14"}, {.points = kSuperscriptPoints}),
    {"Label16", ControlKind::Label, "(５)定数              Ｚ= ", {120, 3930, kCaptionW, kLabelH}, "Frame2"},
    {"Text10", ControlKind::NumericField, "", {kFieldLeft, 3900, kFieldW, kField}, "Frame2", kAllLayouts, 9},
    {"Label17", ControlKind::Label, "", {kFieldLeft, 4290, 1800, kLabelH}, "Frame2"},
    {"Label19", ControlKind::Label, "", {120, 4740, 5880, kLabelH}, "Frame2"},
    {"Label22", ControlKind::Label, "", {120, 5070, 5880, kLabelH}, "Frame2"},
    Styled({"Label24", ControlKind::Label, "(６)結果時間ti＞Tの     ときの使用時間", {120, 5520, 2250, 540}, "Frame2"},
           {.wrap = true}),
    {"Frame5", ControlKind::Frame, "", {2520, 5520, 3300, 420}, "Frame2"},
    {"Option5", ControlKind::OptionButton, "継続時間", {120, 90, 1440, kOptionH}, "Frame5", kAllLayouts, 10},
    {"Option6", ControlKind::OptionButton, "結果時間", {1680, 90, 1440, kOptionH}, "Frame5", kAllLayouts, 11},

    // ---- the result frame
    {"Command3", ControlKind::CommandButton, "計算実行", {6360, 960, 1800, 450}, "", kAllLayouts, 12},
    {"Frame4", ControlKind::Custom, "", {6360, 1560, 6120, 6780}},
    {"Label25", ControlKind::Label, "浸透量・流出量(m3/s)の流れ", {240, 150, 3600, kLabelH}, "Frame4"},
    {"Label26", ControlKind::Label, "浸透区域", {1400, 600, 800, kLabelH}, "Frame4"},
    {"Label27", ControlKind::Label, "直接流出域", {4000, 600, 1000, kLabelH}, "Frame4"},
    Styled({"Label42", ControlKind::Label, "", {2040, 1200, 1000, kLabelH}, "Frame4"}, kCell),
    Styled({"Label43", ControlKind::Label, "", {4740, 1200, 1000, kLabelH}, "Frame4"}, kCell),
    {"Label28", ControlKind::Label, "浸透施設", {1400, 1725, 800, kLabelH}, "Frame4"},
    Styled({"Label37", ControlKind::Label, "", {240, 1725, 1000, kLabelH}, "Frame4"}, kCell),
    Styled({"Label38", ControlKind::Label, "", {720, 2370, 1000, kLabelH}, "Frame4"}, kCell),
    Styled({"Label44", ControlKind::Label, "", {3240, 2715, 1000, kLabelH}, "Frame4"}, kCell),
    {"Label29", ControlKind::Label, "調整池", {2850, 3045, 600, kLabelH}, "Frame4"},
    Styled({"Label50", ControlKind::Label, "調整池が必要", {3780, 3045, 1500, kLabelH}, "Frame4"}, {.back = kVolumeBack}),
    Styled({"Label51", ControlKind::Label, "調整池は不必要", {3780, 3045, 1500, kLabelH}, "Frame4"},
           {.back = kNotNeededBack}),
    {"Label30", ControlKind::Label, "許容放流量", {2640, 3810, 1000, kLabelH}, "Frame4"},
    Styled({"Label46", ControlKind::Label, "", {3720, 3810, 1000, kLabelH}, "Frame4"}, kCell),
    Styled({"Label31", ControlKind::Label, "調整池概要", {240, 4260, 1200, 300}, "Frame4"},
           {.align = Align::Centre, .border = Border::Single}),
    {"Label34", ControlKind::Label, "　項　　目", {kTableX[0] + 60, kTableTop + 30, 2160, kLabelH}, "Frame4"},
    {"Label35", ControlKind::Label, "浸透施設有", {kTableX[1] + 60, kTableTop + 30, 1560, kLabelH}, "Frame4"},
    {"Label36", ControlKind::Label, "浸透施設無", {kTableX[2] + 60, kTableTop + 30, 1560, kLabelH}, "Frame4"},
    Styled({"Label39", ControlKind::Label, "流出量Qo(m3/s)", {kTableX[0] + 15, kRow1 + 15, kHeadW, kCellH}, "Frame4"}, kRowHead),
    Styled({"Label40", ControlKind::Label, "必要容量V(m3)", {kTableX[0] + 15, kRow2 + 15, kHeadW, kCellH}, "Frame4"}, kRowHead),
    Styled({"Label41", ControlKind::Label, "浸透処理区域", {kTableX[0] + 15, kRow3 + 15, kHeadW, kCellH}, "Frame4"}, kRowHead),
    Styled({"Label45", ControlKind::Label, "直接流出域", {kTableX[0] + 15, kRow4 + 15, kHeadW, kCellH}, "Frame4"}, kRowHead),
    Styled({"Label18", ControlKind::Label, "", {kTableX[1] + 15, kRow1 + 15, kCellW, kCellH}, "Frame4"}, kCell),
    Styled({"Label21", ControlKind::Label, "", {kTableX[2] + 15, kRow1 + 15, kCellW, kCellH}, "Frame4"}, kCell),
    Styled({"Label20", ControlKind::Label, "", {kTableX[1] + 15, kRow2 + 15, kCellW, kCellH}, "Frame4"}, kVolumeCell),
    Styled({"Label23", ControlKind::Label, "", {kTableX[2] + 15, kRow2 + 15, kCellW, kCellH}, "Frame4"}, kVolumeCell),
    Styled({"Label32", ControlKind::Label, "", {kTableX[1] + 15, kRow3 + 15, kCellW, kCellH}, "Frame4"}, kVolumeCell),
    Styled({"Label54", ControlKind::Label, "", {kTableX[2] + 15, kRow3 + 15, kCellW, kCellH}, "Frame4"}, kVolumeCell),
    Styled({"Label33", ControlKind::Label, "", {kTableX[1] + 15, kRow4 + 15, kCellW, kCellH}, "Frame4"}, kVolumeCell),
    Styled({"Label55", ControlKind::Label, "", {kTableX[2] + 15, kRow4 + 15, kCellW, kCellH}, "Frame4"}, kVolumeCell),

    // ---- the ways out
    {"Command1", ControlKind::CommandButton, "当初", {8160, 8760, 1000, 495}, "", kAllLayouts, 16},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9240, 8760, 1000, 495}, "", kAllLayouts, 15},
    {"Command20", ControlKind::CommandButton, "前画面", {10320, 8760, 1000, 495}, "", kAllLayouts, 14},
    {"Command21", ControlKind::CommandButton, "次画面", {11400, 8760, 1000, 495}, "", kAllLayouts, 13},
};

// The lines of Frame4's flow sketch and of its table.
void DrawFlowSketch(report::DrawSurface& s)
{
    // The same funnel twice, around 1800 and 4500. The left one spans 900 to 2700 at the top and
    // narrows to a neck of 1650 to 1950; the right one starts at 3600, so the two do not touch.
    for (const int x : {kLeftX, kRightX}) {
        s.line(x - kFunnelHalf, kFunnelTop, x + kFunnelHalf, kFunnelTop);
        s.line(x - kFunnelHalf, kFunnelTop, x - kNeckHalf, kFunnelNeck);
        s.line(x + kFunnelHalf, kFunnelTop, x + kNeckHalf, kFunnelNeck);
        s.line(x - kNeckHalf, kFunnelNeck, x - kNeckHalf, kFunnelEnd);
        s.line(x + kNeckHalf, kFunnelNeck, x + kNeckHalf, kFunnelEnd);
    }
    // The left flow passes through the facility box on its way down to the join, while the right
    // one runs straight there, as direct runoff does not go through infiltration.
    s.line(kLeftX, kFunnelEnd, kLeftX, kBoxTop);
    s.rectangle(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
    s.line(kLeftX, kBoxBottom, kLeftX, kJoinY);
    s.line(kRightX, kFunnelEnd, kRightX, kJoinY);
    // The horizontal line joins both flows; the pond is fed from its middle.
    s.line(kLeftX, kJoinY, kRightX, kJoinY);
    s.line(kPondX, kJoinY, kPondX, kPondTop);
    s.rectangle(kPondLeft, kPondTop, kPondRight, kPondBottom);
    s.line(kPondX, kPondBottom, kPondX, kArrowEnd);
    // The two strokes of the arrow head start 120 above the tip, at 3660, which is still below the
    // pond's lower edge at 3360.
    s.line(kPondX - kArrowHalf, kArrowEnd - kArrowHead, kPondX, kArrowEnd);
    s.line(kPondX + kArrowHalf, kArrowEnd - kArrowHead, kPondX, kArrowEnd);
    const int bottom = kTableTop + kTableRows * kTableRow;
    // The bound is inclusive because five rows need six horizontal lines; the last falls on
    // `bottom`, where the vertical lines end.
    for (int r = 0; r <= kTableRows; ++r) {
        const int y = kTableTop + r * kTableRow;
        s.line(kTableX[0], y, kTableX[3], y);
    }
    for (const int x : kTableX) s.line(x, kTableTop, x, bottom);
}

}  // namespace

// The order of the steps counts: build() creates the controls and the two pictures, load() puts
// the defaults into the model, and only then are the fields, options and formula attached to them.
// `screen` is kept by reference and must outlive the form.
GkaninpoffForm::GkaninpoffForm(Gkaninpoff& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenKanbenWindow(*this, exit, kKanbenOffSiteScreen, screen_.model());
    setFont(UiFont(kGothicFace, kScreenPoints));
    // Supplies the widgets of the Custom rows, of which the table has two, Picture1 and Frame4.
    // Any name but Frame4 is taken for the formula picture, so a further Custom row needs its own
    // branch or it would replace formula_.
    build(kControls, [this](const ControlRow& row, QWidget& parent) -> QWidget* {
        auto* picture = new SketchPicture(&parent);
        if (std::string_view(row.name) == "Frame4") {
            frame_ = picture;
            picture->setSketch(DrawFlowSketch);
        } else {
            formula_ = picture;
        }
        return picture;
    });
    setClientSize(kClientWidth, kClientHeight);
    setCaption("Label2", kGkoHeading);

    // Before bindFields(), so that the fields are bound to values that already have their
    // defaults, such as a Tpch of 10 where the model held 0.
    screen_.load();
    // the b field is as wide as its decimals
    place("Text5", {kCoefLeft, 1080, screen_.model().FormulaBDecimals == 1 ? kBWidthThree : kBWidthFour, kField});

    // The mask and typing limit of b are fixed by this one call, from the same FormulaBDecimals
    // that set the width above, so box and mask agree for the life of the window.
    bindFields(screen_.fields());
    // Each button is paired with the model's own code for it, and the choice handler receives that
    // code, not the button's position.
    auto& unit = optionGroup({{"Option1", kKanbenTiMinutes}, {"Option2", kKanbenTiHours}});
    onChoice(unit, [this](int v) { screen_.chooseTiUnit(static_cast<int16_t>(v)); });
    auto& basis = optionGroup({{"Option5", kKanbenTimeBasisDuration}, {"Option6", kKanbenTimeBasisResult}});
    onChoice(basis, [this](int v) { screen_.chooseTimeBasis(static_cast<int16_t>(v)); });
    // The busy cursor lasts as long as the named object, to the end of the handler; an unnamed
    // temporary would be gone before calculate() began.
    onClick("Command3", [this] {
        const BusyCursor busy;
        screen_.calculate();
    });
    // Dereferences formula_, which exists only after build() has gone through the Picture1 row.
    // The form of the formula is read once, here.
    ShowKanbenFormula(*formula_, screen_.formula(), kFormulaLeft, kFormulaBarLeft);
    // Kept last, since it receives the form and the controller together once the controls,
    // bindings and formula are in place.
    FinishKanbenInput(*this, screen_);
}

// closed() can run the checks, calculate and show messages, so it comes before the base class
// handles the event. It returns nothing, and the event is passed on whatever the outcome: a
// refusal withdraws the volume but does not hold the window open.
void GkaninpoffForm::closeEvent(QCloseEvent* event)
{
    // without "ﾒﾆｭｰ" the close box just ends the chain: the tool is left as by a way out first
    if (!screen_.state().shown("Command4")) screen_.closed();
    Form::closeEvent(event);
}

void GkaninpoffForm::refresh()
{
    // The state is applied before the focus is moved, so the target control already has its
    // current text and visibility.
    apply(screen_.state());
    // takeFocus() empties the request as it is read, so a refresh without a new request leaves the
    // focus where the user put it.
    if (const std::string focus = screen_.takeFocus(); !focus.empty()) focusLater(focus);
}

}  // namespace kelvo::gui
