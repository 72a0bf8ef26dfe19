// The sub-area table window of kind 3 (see gteigenryoffform.h).
#include "tools/kanben/gteigenryoffform.h"

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/headless/palette.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "tools/kanben/facilitygridwiring.h"
#include "tools/kanben/kanbenscreencommon.h"
#include "tools/kanben/kanbentablelayout.h"

namespace kelvo::gui {

namespace {

constexpr double kScreenPoints = 9, kSuperscriptPoints = 6;
constexpr int kClientWidth = 9600, kClientHeight = kKanbenTableClientHeight;
// The grid's columns 0..10 (twips) and their left edges.
constexpr int kColW[] = {455, 575, 1435, 965, 665, 940, 660, 940, 660, 940, 660};
constexpr int kGridLeft = 300;
constexpr int kCol(int c) { return c == 0 ? kGridLeft : kCol(c - 1) + kColW[c - 1]; }
constexpr int kGridWidth = kCol(11) - kGridLeft + kKanbenTableGridBorder;
// The three header rows over the grid: the facilities' group, their kinds, Q and N.
constexpr int kHeadTop = 1560, kHeadRow = 240, kHeadHeight = 3 * kHeadRow;
constexpr int kGridTop = kHeadTop + kHeadHeight;
constexpr int kTotalsTop = kGridTop + kKanbenTableGridHeight + 30, kTotalsRow = 300;
constexpr int kLowerTop = kTotalsTop + 2 * kTotalsRow + 60;
constexpr int kNavTop = 8640, kNavWidth = 855, kNavHeight = 495, kNavStep = 960;
constexpr int kNavRight = kClientWidth - 165 - kNavWidth;
constexpr int kRowButtonLeft = 5640, kRowButtonWidth = 1140, kRowButtonStep = 1260, kRowButtonHeight = 450;
// Frame1's sketch: the treated area through the facilities to the pond, off-site the direct-runoff
// area beside it (twips from the picture's corner).
constexpr int kSketchW = 3300, kSketchH = 960;

constexpr std::uint32_t kEntryBack = PaletteRgb(kPaletteLightGreen);
constexpr ControlStyle kHead{.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single, .wrap = true};
constexpr ControlStyle kTotal{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kTitle{.align = Align::Centre, .points = 12, .bold = true};
constexpr ControlStyle kSuperscript{.points = kSuperscriptPoints};

const ControlRow kControls[] = {
    Styled({"Label1_1", ControlKind::Label, "", {0, 120, kClientWidth, 390}}, kTitle),
    {"Label36", ControlKind::Label, "", {kGridLeft, 600, 5400, 270}},
    {"Label12", ControlKind::Label, "", {kGridLeft, 900, 5400, 270}},
    Styled({"Label26", ControlKind::Label, "この色部分を入力", {kGridLeft, 1170, 1560, 240}}, {.back = kEntryBack}),
    {"Label27", ControlKind::Label, "流域削除は､面積または流出係数を０に", {kGridLeft + 1680, 1170, 3600, 240}},
    {"Frame1", ControlKind::Custom, "", {kCol(11) + kKanbenTableGridBorder - kSketchW, 540, kSketchW, kSketchH}},
    {"Label29", ControlKind::Label, "浸透処理区域", {60, 30, 1140, 240}, "Frame1"},
    {"Label30", ControlKind::Label, "浸透施設", {960, 315, 780, 240}, "Frame1"},
    {"Label32", ControlKind::Label, "直接流出域", {2220, 30, 960, 240}, "Frame1"},
    {"Label33", ControlKind::Label, "調整池", {1410, 660, 600, 240}, "Frame1"},

    // ---- the column headers
    // the headers centre their captions: "No" and "流域区分" without their old blank padding
    Styled({"Label2", ControlKind::Label, "No", {kCol(0), kHeadTop, kColW[0], kHeadHeight}}, kHead),
    Styled({"Label3", ControlKind::Label, "流域\n区分", {kCol(1), kHeadTop, kColW[1], kHeadHeight}}, kHead),
    Styled({"Label25", ControlKind::Label, "", {kCol(2), kHeadTop, kColW[2], kHeadHeight}}, kHead),
    Styled({"Label4", ControlKind::Label, "  　                 面積 　  　   (㎡)", {kCol(3), kHeadTop, kColW[3], kHeadHeight}},
           kHead),
    Styled({"Label5", ControlKind::Label, "           流出    係数", {kCol(4), kHeadTop, kColW[4], kHeadHeight}}, kHead),
    Styled({"Label8", ControlKind::Label, "浸透施設(単位設計浸透量(Q)及び設置数量(N))", {kCol(5), kHeadTop, kCol(11) - kCol(5), kHeadRow}},
           kHead),
    Styled({"Label10", ControlKind::Label, kGtoBasinHead.c_str(), {kCol(5), kHeadTop + kHeadRow, kColW[5] + kColW[6], kHeadRow}}, kHead),
    Styled({"Label13", ControlKind::Label, kGtoTrenchHead.c_str(), {kCol(7), kHeadTop + kHeadRow, kColW[7] + kColW[8], kHeadRow}}, kHead),
    Styled({"Label14", ControlKind::Label, kGtoPavementHead.c_str(), {kCol(9), kHeadTop + kHeadRow, kColW[9] + kColW[10], kHeadRow}},
           kHead),
    Styled({"Label15", ControlKind::Label, "3", {790, 0, 105, 150}, "Label10"}, kSuperscript),
    Styled({"Label16", ControlKind::Label, "3", {850, 0, 105, 150}, "Label13"}, kSuperscript),
    Styled({"Label17", ControlKind::Label, "3", {810, 0, 105, 150}, "Label14"}, kSuperscript),
    Styled({"Label18", ControlKind::Label, "Q", {kCol(5), kHeadTop + 2 * kHeadRow, kColW[5], kHeadRow}}, kHead),
    Styled({"Label19", ControlKind::Label, "N ", {kCol(6), kHeadTop + 2 * kHeadRow, kColW[6], kHeadRow}}, kHead),
    Styled({"Label20", ControlKind::Label, "Q", {kCol(7), kHeadTop + 2 * kHeadRow, kColW[7], kHeadRow}}, kHead),
    Styled({"Label22", ControlKind::Label, "N ", {kCol(8), kHeadTop + 2 * kHeadRow, kColW[8], kHeadRow}}, kHead),
    Styled({"Label23", ControlKind::Label, "Q", {kCol(9), kHeadTop + 2 * kHeadRow, kColW[9], kHeadRow}}, kHead),
    Styled({"Label24", ControlKind::Label, "N ", {kCol(10), kHeadTop + 2 * kHeadRow, kColW[10], kHeadRow}}, kHead),

    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, kGridWidth, kKanbenTableGridHeight}, "", kAllLayouts, 0},

    // ---- the totals rows
    {"Label21_0", ControlKind::Label, kGtoTreatedTotal.c_str(), {kCol(0) + 60, kTotalsTop + 30, kCol(3) - kCol(0) - 120, 240}},
    Styled({"Label6_0", ControlKind::Label, "", {kCol(3), kTotalsTop, kColW[3], kTotalsRow}}, kTotal),
    Styled({"Label7_0", ControlKind::Label, "", {kCol(4), kTotalsTop, kColW[4], kTotalsRow}}, kTotal),
    Styled({"Label9_0", ControlKind::Label, "", {kCol(6), kTotalsTop, kColW[6], kTotalsRow}}, kTotal),
    Styled({"Label11_0", ControlKind::Label, "", {kCol(8), kTotalsTop, kColW[8], kTotalsRow}}, kTotal),
    Styled({"Label31_0", ControlKind::Label, "", {kCol(10), kTotalsTop, kColW[10], kTotalsRow}}, kTotal),
    {"Label21_1", ControlKind::Label, kGtoDirectTotal.c_str(),
     {kCol(0) + 60, kTotalsTop + kTotalsRow + 30, kCol(3) - kCol(0) - 120, 240}},
    Styled({"Label6_1", ControlKind::Label, "", {kCol(3), kTotalsTop + kTotalsRow, kColW[3], kTotalsRow}}, kTotal),
    Styled({"Label7_1", ControlKind::Label, "", {kCol(4), kTotalsTop + kTotalsRow, kColW[4], kTotalsRow}}, kTotal),

    // ---- the Fc formula and the row buttons
    {"Label28", ControlKind::Label, "２．Ｆcの計算式", {kGridLeft, kLowerTop, 2400, 270}},
    {"Frame8", ControlKind::Frame, "", {kGridLeft, kLowerTop + 300, 5100, 630}},
    {"Option11_0", ControlKind::OptionButton, kGtoFcOption0.c_str(), {120, 90, 4860, 240}, "Frame8", kAllLayouts, 5},
    {"Option11_1", ControlKind::OptionButton, kGtoFcOption1.c_str(), {120, 345, 4860, 240}, "Frame8", kAllLayouts, 6},
    {"Command10", ControlKind::CommandButton, kKanbenClearCaption.c_str(), {kRowButtonLeft, kLowerTop, kRowButtonWidth, kRowButtonHeight},
     "", kAllLayouts, kNoTab, kKanbenClearTip.c_str()},
    {"Command8", ControlKind::CommandButton, kKanbenInsertCaption.c_str(),
     {kRowButtonLeft + kRowButtonStep, kLowerTop, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts, kNoTab,
     kKanbenInsertTip.c_str()},
    {"Command9", ControlKind::CommandButton, kKanbenDeleteCaption.c_str(),
     {kRowButtonLeft + 2 * kRowButtonStep, kLowerTop, kRowButtonWidth, kRowButtonHeight}, "", kAllLayouts, kNoTab,
     kKanbenDeleteTip.c_str()},

    // ---- the ways out
    {"Command1", ControlKind::CommandButton, kKanbenFirstCaption.c_str(), {kNavRight - 3 * kNavStep, kNavTop, kNavWidth, kNavHeight},
     "", kAllLayouts, 4},
    {"Command4", ControlKind::CommandButton, kKanbenMenuCaption.c_str(), {kNavRight - 2 * kNavStep, kNavTop, kNavWidth, kNavHeight},
     "", kAllLayouts, 3},
    {"Command20", ControlKind::CommandButton, kKanbenBackCaption.c_str(), {kNavRight - kNavStep, kNavTop, kNavWidth, kNavHeight}, "",
     kAllLayouts, 2},
    {"Command21", ControlKind::CommandButton, kKanbenNextCaption.c_str(), {kNavRight, kNavTop, kNavWidth, kNavHeight}, "",
     kAllLayouts, 1},
};

// Frame1's lines: the treated area down through the facility box to the pond; off-site the
// direct-runoff area's line joins it.
void DrawSketch(report::DrawSurface& s, bool offSite)
{
    s.line(600, 270, 600, 330);
    s.rectangle(300, 330, 900, 570);
    s.line(600, 570, 600, 615);
    s.line(600, 615, 1680, 615);
    s.line(1680, 615, 1680, 660);
    s.rectangle(1320, 660, 2040, 900);
    if (!offSite) return;
    s.line(2700, 270, 2700, 615);
    s.line(2700, 615, 1680, 615);
}

}  // namespace

GteigenryoffForm::GteigenryoffForm(Gteigenryoff& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenKanbenWindow(*this, exit, kKanbenSubAreaScreen, screen_.model());
    setFont(UiFont(kGothicFace, kScreenPoints));
    build(kControls, [this](const ControlRow&, QWidget& parent) -> QWidget* {
        sketch_ = new SketchPicture(&parent);
        return sketch_;
    });
    setClientSize(kClientWidth, kClientHeight);

    fa_ = &control<FlexGrid>("fa");
    SetUpFacilityGrid(*fa_, screen_.grid());
    for (int row = 0; row < fa_->Rows(); ++row) fa_->setRowHeight(row, kKanbenTableRowHeight);
    WireFacilityGrid(form(), screen_.grid());
    auto& fc = optionGroup({{"Option11_0", 1}, {"Option11_1", 2}});
    onChoice(fc, [this](int v) { screen_.chooseFcFormula(static_cast<int16_t>(v - 1)); });

    WireKanbenWays(*this, screen_, true);

    screen_.load();
    const bool offSite = screen_.offSite();
    sketch_->setSketch([offSite](report::DrawSurface& s) { DrawSketch(s, offSite); });
    refreshForm();
    centre();
    focusLater("fa");
}

void GteigenryoffForm::refresh()
{
    apply(screen_.state());
    ShowFacilityGrid(*fa_, screen_.grid());
}

}  // namespace kelvo::gui
