// The outlet facility table of a pond (see outlettable.h).
#include "report/pages/outlet/outlettable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/model/orificediameter.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr float kLineMm = 5.0f;
constexpr float kTableIndentMm = 12.0f;   // the table's left edge from PrintLeftMm
constexpr float kNoteHeightMm = 3.0f;
constexpr int kHeadingRows = 2;           // PageText rows 1 and 2: the column headings
constexpr int kCasesOnOnePage = 40;       // (facilities + 1) × printed cases above this: the table starts a page
constexpr int kTankOverflowSlot = 11;     // the inflow tank's overflow weir in the entered tables
constexpr float kManualC1 = 9.0f;         // C1 of 9 or more: a code of the prefectural manual's C1
constexpr int kFirstConditionColumn = 6;  // guideline layout: the "条件" headings start here
constexpr double kSecondsPerHour = 3600, kMmPerM = 1000, kM2PerHa = 10000;
constexpr float kFontNine = 3.7f, kFontPlain = 3.8f, kFontGuideline = 4.0f;
constexpr float kFitStepMm = 0.05f, kFitSlackMm = 0.001f;  // the table's size steps down to fit its line
constexpr int kNameColumn = 3;            // the facility name, broken onto a second line beyond
constexpr int kNameWrapBytes = 16;        // this many bytes (or its heading's width, when wider)
constexpr int kGuidelineKeyColumns = 5;   // Case, stage, name, sill, kind: repeated before each part
constexpr int kPlainKeyColumns = 4;       // Case, stage, name, sill

constexpr const char* kRaiseNote = "※降雨継続時間内と時間後でオリフィスの高さが変化（静岡県榊野市）";
constexpr const char* kCircularNote = "※円形断面の場合は､円の中心と断面積を同じくした正方形断面に換算";
constexpr const char* kSquareRow = "(矩形換算)";

// F: the mask's text without padding; R: padded on the left to the mask's length; T: F without
// its trailing zeros.
template <class T>
std::string F(T x, const char* mask)
{
    return VbFormat(x, mask);
}
template <class T>
std::string R(T x, const char* mask)
{
    return FormatR(x, mask);
}
template <class T>
std::string Tz(T x, const char* mask)
{
    return TrimZeros(VbFormat(x, mask));
}

bool IsManualC1(double c1) { return c1 >= kManualC1; }

// The infiltrating faces (1..3, or 1..5 for a trench); an unknown code gives "".
std::string FaceText(int code, bool trench)
{
    static constexpr std::array<const char*, 5> kFaces = {"側面･底面", "底面", "側面", "片側面･底面", "片側面"};
    const int last = trench ? 5 : 3;
    return code >= 1 && code <= last ? kFaces[static_cast<std::size_t>(code - 1)] : "";
}

// A pump prints its stop level when it has one of its own: its start level above 0 with a stop
// level entered, or a start level below 0 (where 0 is a level like any other).
bool PumpStopShown(double startLevel, float stop)
{
    const float start = static_cast<float>(startLevel);
    return (start > 0 && stop > 0) || start < 0;
}

// One facility's cells in the block layout: the label and caption row, the value row and the
// optional third row, each as (column, text).
using Cells = std::vector<std::pair<int, std::string>>;
struct BlockCells {
    Cells captions, values, third;
};

void Put(Model& m, int row, const Cells& cells)
{
    for (const auto& [col, text] : cells) m.PageText(row, col) = text;
}

// The values of one orifice (either list reads them from its own tables).
struct Orifice {
    int kind = 0;
    float bl = 0, dl = 0, diameter = 0, c2 = 0, m2 = 0;
    double c1 = 0;
};

// The block layout of an orifice (kinds 0, 1, 2); `circularAsSquare` with kind 2 reads the
// diameter with padding (the square row follows).
BlockCells OrificeBlock(Model& m, const Orifice& o, bool circularAsSquare)
{
    BlockCells b;
    const bool manual = IsManualC1(o.c1);
    if (manual && o.kind <= kOutletCircOrifice) m.MieC1TablePending = 1;
    switch (o.kind) {
    case kOutletRaisedOrifice:
        b.captions = {{5, "ｵﾘﾌｨｽ□"}, {6, "幅BL(m)"}, {7, "高さDL(m)"}, {8, "雨降後高"}, {9, "流量係数"}};
        b.values = {{6, F(o.bl, "#0.000")}, {7, F(o.dl, "0.000")}, {8, "DL2(m) " + F(o.m2, "0.000")}};
        if (manual) {
            b.values.push_back({9, "堰C2 " + F(o.c2, "0.000")});
        } else {
            b.captions.push_back({10, "流量係数"});
            b.values.push_back({9, "ｵﾘﾌｨｽC1 " + F(o.c1, "0.000")});
            b.values.push_back({10, "堰C2 " + F(o.c2, "0.000")});
        }
        break;
    case kOutletRectOrifice:
        b.captions = {{5, "ｵﾘﾌｨｽ□"}, {6, "幅BL(m)"}, {7, "高さDL(m)"}};
        if (manual) {
            b.values = {{6, F(o.bl, "#0.000")}, {7, "DL(m) " + F(o.dl, "0.000")}};
        } else {
            b.captions.push_back({8, "流量係数"});
            b.captions.push_back({9, "流量係数"});
            b.values = {{6, F(o.bl, "#0.000")}, {7, F(o.dl, "0.000")}, {8, "ｵﾘﾌｨｽC1 " + F(o.c1, "0.000")},
                        {9, "堰C2 " + F(o.c2, "0.000")}};
        }
        break;
    case kOutletCircOrifice:
        b.captions = {{5, "ｵﾘﾌｨｽφ"}, {6, "直径R(m)"}, {7, "流量係数"}};
        if (!manual) b.captions.push_back({8, "流量係数"});
        if (circularAsSquare) {
            b.values = {{6, R(o.diameter, "#0.000")}};
            if (manual) {
                b.values.push_back({7, "堰C2 " + R(o.c2, "0.000")});
            } else {
                b.values.push_back({7, "ｵﾘﾌｨｽC1 " + R(o.c1, "0.000")});
                b.values.push_back({8, "堰C2 " + R(o.c2, "0.000")});
            }
        } else if (manual) {
            b.values = {{6, F(o.diameter, "#0.000")}, {7, "堰C2 " + F(o.c2, "0.000")}};
        } else {
            b.values = {{6, F(o.bl, "#0.000")}, {7, "ｵﾘﾌｨｽC1 " + F(o.c1, "0.000")}, {8, "ｵﾘﾌｨｽC2 " + F(o.c2, "0.000")}};
        }
        break;
    default:
        break;
    }
    return b;
}

// The block layout of a pump, a trapezoidal and a rectangular weir, from their own values.
BlockCells PumpBlock(double startLevel, float stop, double qo)
{
    BlockCells b;
    const bool stopShown = PumpStopShown(startLevel, stop);
    b.captions = {{5, "ポンプ"}};
    if (stopShown) b.captions.push_back({6, "停止敷高"});
    b.captions.push_back({7, "仕事量Qo(m3/s)"});
    if (stopShown) b.values.push_back({6, F(stop, "##0.000") + "(m)"});
    b.values.push_back({7, F(qo, "#0.000000")});
    return b;
}

BlockCells TrapWeirBlock(float bl, float dl, float c2, float m2)
{
    return {{{5, "台形堰"}, {6, "下幅BL(m)"}, {7, "高さDL(m)"}, {8, "流量係数"}, {9, "法勾配"}},
            {{6, F(bl, "#0.000")}, {7, F(dl, "0.000")}, {8, "堰C2 " + F(c2, "0.000")}, {9, " 1:" + F(m2, "#0.000")}},
            {}};
}

BlockCells RectWeirBlock(float bl, float dl, float c2)
{
    return {{{5, "矩形堰"}, {6, "幅BL(m)"}, {7, "高さDL(m)"}, {8, "流量係数"}},
            {{6, F(bl, "#0.000")}, {7, F(dl, "#0.000")}, {8, "堰C2 " + F(c2, "#0.000")}},
            {}};
}

// The square row of a circular orifice computed as its equivalent square.
void SquareRow(Model& m, int row, double sill, float side, bool compact)
{
    m.PageText(row, 3) = kSquareRow;
    m.PageText(row, 4) = R(sill, "###0.000");
    m.PageText(row, 5) = compact ? "□" : "ｵﾘﾌｨｽ□";
    m.PageText(row, 6) = R(side, "#0.000") + "×" + R(side, "0.000");
}

// Writes a block-layout facility from row `row` and returns its last row.
int WriteBlock(Model& m, int row, const BlockCells& b)
{
    if (b.captions.empty()) return row;
    Put(m, row, b.captions);
    Put(m, row + 1, b.values);
    if (b.third.empty()) return row + 1;
    Put(m, row + 2, b.third);
    return row + 2;
}

// --- the pond's facilities (report copies)

struct Facility {
    int st, p, slot, c;
};

// The infiltration facilities of the block layout (kinds 5, 9..12).
BlockCells InfiltrationBlock(const Model& m, const Facility& f, int kind)
{
    const float bl = m.OutletRepBL(f.st, f.p, f.slot, f.c), dl = m.OutletRepDL(f.st, f.p, f.slot, f.c);
    const float c1 = m.OutletRepC1(f.st, f.p, f.slot, f.c), c2 = m.OutletRepC2(f.st, f.p, f.slot, f.c);
    const float m2 = m.OutletRepM2(f.st, f.p, f.slot, f.c), ln = m.OutletRepLenN(f.st, f.p, f.slot, f.c);
    const std::string cw = "地下水位Cw=" + F(m.OutletRepCw(f.st, f.p, f.slot, f.c), "0.000 ");
    const std::string cm = "目づまりCm=" + F(m.OutletRepCm(f.st, f.p, f.slot, f.c), "0.000 ");
    // The faces of the report copy: the routing copy is reordered after the report copy is taken.
    const int face = m.OutletRepInfilPos(f.st, f.p, f.slot, f.c);
    const std::string ko = "ko(m/hr) " + F(c2, "#0.0000");
    const std::string soil = "土壌飽和透水係数 ";
    BlockCells b;
    switch (kind) {
    case kOutletTrench:
        b.captions = {{5, "浸透ﾄﾚﾝﾁ"}, {6, "幅W(m)"}, {7, "高さD(m)"}, {8, "延長L(m)"}, {9, "浸透部分"},
                      {10, soil}, {11, "空隙率(%)"}, {12, "影響係数"}};
        b.values = {{6, F(bl, "###0.000")}, {7, F(dl, "#0.000")}, {8, F(ln, "####0.000")}, {9, FaceText(face, true)},
                    {10, ko}, {11, F(m2, "##0.0")}, {12, cw}};
        b.third = {{12, cm}};
        break;
    case kOutletInfilPond:
        b.captions = {{5, "浸透池"}, {6, "高さD(m)"}, {7, "底面積S1(m2)"}, {8, "上面水面積S2"}, {9, soil},
                      {10, "空隙率(%)"}, {11, "影響係数"}};
        b.values = {{6, F(dl, "###0.000")}, {7, F(c1, "##0.000")}, {8, "(m2)" + F(ln, "##0.000")}, {9, ko},
                    {10, F(m2, "##0.0")}, {11, cw}};
        b.third = {{11, cm}};
        break;
    case kOutletCylBasin:
        b.captions = {{5, "浸透円筒"}, {6, "直径R(m)"}, {7, "高さD(m)"}, {8, "ますの個数N"}, {9, "浸透部分"},
                      {10, soil}, {11, "空隙率(%)"}, {12, "影響係数"}};
        b.values = {{5, "ます　　"}, {6, F(bl, "###0.000")}, {7, F(dl, "#0.000")}, {8, F(ln, "#####0")},
                    {9, FaceText(face, false)}, {10, ko}, {11, F(m2, "##0.0")}, {12, cw}};
        b.third = {{12, cm}};
        break;
    case kOutletRectBasin: {
        const bool square = bl == c1;
        b.captions = {{5, square ? "浸透正方" : "浸透矩形"}, {6, "幅W(m)"}, {7, "高さD(m)"}, {8, "長さL(m)"},
                      {9, "ますの個数N"}, {10, "浸透部分"}, {11, soil}, {12, "空隙率(%)"}, {13, "影響係数"}};
        b.values = {{5, square ? "形ます　" : "ます　　"}, {6, F(bl, "###0.000")}, {7, F(dl, "#0.000")},
                    {8, F(c1, "###0.000")}, {9, F(ln, "#####0")}, {10, FaceText(face, false)}, {11, ko},
                    {12, F(m2, "##0.0")}, {13, cw}};
        b.third = {{13, cm}};
        break;
    }
    case kOutletLargeInfil:
        b.captions = {{5, "大型貯留浸透"}, {6, "幅W(m)"}, {7, "高さD(m)"}, {8, "長さL(m)"}, {9, "浸透部分"},
                      {10, soil}, {11, "空隙率(%)"}, {12, "影響係数"}};
        b.values = {{6, F(bl, "###0.000")}, {7, F(dl, "#0.000")}, {8, F(c1, "###0.000")}, {9, FaceText(face, false)},
                    {10, ko}, {11, F(m2, "##0.0")}, {12, cw}};
        b.third = {{12, cm}};
        break;
    default:
        break;
    }
    return b;
}

Orifice ReportOrifice(const Model& m, const Facility& f)
{
    Orifice o;
    o.kind = m.OutletRepShape(f.st, f.p, f.slot, f.c);
    o.bl = m.OutletRepBL(f.st, f.p, f.slot, f.c);
    o.dl = m.OutletRepDL(f.st, f.p, f.slot, f.c);
    o.diameter = m.OutletRepDiameter(f.st, f.p, f.slot, f.c);
    o.c1 = m.OutletRepC1(f.st, f.p, f.slot, f.c);
    o.c2 = m.OutletRepC2(f.st, f.p, f.slot, f.c);
    o.m2 = m.OutletRepM2(f.st, f.p, f.slot, f.c);
    return o;
}

// The facility's discharge as a rate over the basin (mm/hr), or nothing without a basin area.
bool BasinRate(const Model& m, const Facility& f, float qo, double& rate)
{
    const double area = m.AreaTotal(f.st, f.p);
    if (!(area > 0)) return false;
    // rc = Qo × 3600 × 1000 / (A × 10000)
    rate = static_cast<double>(qo) * kSecondsPerHour * kMmPerM / (area * kM2PerHa);
    return true;
}

// The compact layout: one row under the fixed column headings.
void CompactCells(Model& m, const Facility& f, int row)
{
    const int kind = m.OutletRepShape(f.st, f.p, f.slot, f.c);
    const bool spillway = f.slot == m.OutletFacilityCount(f.st, f.p) + 1;
    const Orifice o = ReportOrifice(m, f);
    const bool manual = !spillway && IsManualC1(o.c1);
    if (manual && kind <= kOutletCircOrifice) m.MieC1TablePending = 1;
    const std::string sq = R(o.bl, "#0.000") + "×" + R(o.dl, "0.000");
    const std::string c1 = R(static_cast<float>(o.c1), "0.000"), c2 = R(o.c2, "0.000");
    // Under the after-rain rule kinds 1, 2 and 7 put their columns 7 and 8 one column right.
    const int shift = m.OrificeRaiseRule == 1 ? 1 : 0;
    Cells cells;
    switch (kind) {
    case kOutletRaisedOrifice:
        cells = {{5, "□"}, {6, sq}};
        if (!spillway) cells.push_back({7, R(o.m2, "0.000")});
        if (!spillway && !manual) cells.push_back({8, c1});
        cells.push_back({9, c2});
        break;
    case kOutletRectOrifice:
        cells = {{5, "□"}, {6, sq}};
        if (!spillway && !manual) cells.push_back({7 + shift, c1});
        cells.push_back({8 + shift, c2});
        break;
    case kOutletCircOrifice: {
        std::string size = R(o.diameter, "#0.000");
        if (!spillway && !manual && m.CircularOrificeCalc != kCircularAsSquare) size = F(o.bl, "#0.000");
        cells = {{5, "φ"}, {6, size}};
        if (!manual) cells.push_back({7 + shift, c1});
        cells.push_back({8 + shift, c2});
        break;
    }
    case kOutletConstInfil: {
        const float qo = static_cast<float>(o.c1);
        std::string text;
        if (o.c2 == 0) {
            text = Tz(qo, "#0.000000");
            if (double rc = 0; BasinRate(m, f, qo, rc)) text += "(" + Tz(rc, "###0.00000") + ")";
        } else {
            text = "Qc=" + Tz(qo, "#0.000000") + "+" + Tz(o.c2, "#0.00000") + "×H" + "(HL＜H(水位m)≦" +
                   F(o.dl, "###0.000") + ")";
        }
        cells = {{5, "浸透"}, {9, text}};
        break;
    }
    case kOutletPump: {
        const float qo = static_cast<float>(o.c1);
        cells = {{5, "ﾎﾟﾝﾌﾟ"}};
        if (PumpStopShown(m.OutletPrintLevel(f.st, f.p, f.slot, f.c), o.dl))
            cells.push_back({6, "停止敷高=" + F(o.dl, "##0.000") + "(m)"});
        std::string text = R(qo, "#0.000000");
        if (double rc = 0; BasinRate(m, f, qo, rc)) text += "(" + F(rc, "###0.000") + ")";
        cells.push_back({9, text});
        break;
    }
    case kOutletTrench: {
        const float ln = m.OutletRepLenN(f.st, f.p, f.slot, f.c);
        std::string qc = "Qc=" + F(static_cast<float>(o.c1), "#0.000000") + "×" + F(ln, "###0.0");
        if (o.c2 != 0) qc += "+" + F(o.c2, "#0.000") + "×H";
        cells = {{5, "ﾄﾚﾝﾁ"}, {6, "幅=" + F(o.bl, "#0.000") + "高=" + F(o.dl, "0.000")}, {7, "長さ=" + F(ln, "###0.0")},
                 {8, "空隙率=" + F(o.m2, "#0.000")}, {9, qc}};
        break;
    }
    case kOutletTrapWeir:
        cells = {{5, "台形"}, {6, sq + " 1:" + F(o.m2, "#0.0#####")}, {8 + shift, c2}};
        break;
    case kOutletTankWeir:
        // a two-tank pond's overflow weir, listed with both tanks: its width, as the inflow tank's row has it
        cells = {{6, "堰幅L=" + F(m.WeirWidth(f.st, f.p), "#0.000")}};
        break;
    default:
        break;
    }
    Put(m, row, cells);
}

// The block layout: a row of kind and captions, a row of values, and for the infiltration kinds
// a third row.
int BlockLayoutCells(Model& m, const Facility& f, int row)
{
    const int kind = m.OutletRepShape(f.st, f.p, f.slot, f.c);
    const Orifice o = ReportOrifice(m, f);
    BlockCells b;
    switch (kind) {
    case kOutletRaisedOrifice:
    case kOutletRectOrifice:
    case kOutletCircOrifice:
        b = OrificeBlock(m, o, m.CircularOrificeCalc == kCircularAsSquare);
        break;
    case kOutletConstInfil:
        b.captions = {{5, "一定浸透"}, {6, "浸透量Qo(m3/s)"}};
        b.values = {{6, F(static_cast<float>(o.c1), "#0.000000")}};
        break;
    case kOutletPump:
        b = PumpBlock(m.OutletPrintLevel(f.st, f.p, f.slot, f.c), o.dl, static_cast<float>(o.c1));
        break;
    case kOutletTrapWeir:
        b = TrapWeirBlock(o.bl, o.dl, o.c2, o.m2);
        break;
    case kOutletRectWeir:
        b = RectWeirBlock(o.bl, o.dl, o.c2);
        break;
    default:
        b = InfiltrationBlock(m, f, kind);
        break;
    }
    return WriteBlock(m, row, b);
}

// The compact layout of an inflow-tank facility (entered slot `slot`, 11 the tank's high water
// level), under the same headings as the regulating pond's rows: its shape, its size and its C1
// and C2 in their columns. A rectangular weir without a height of its own (DL 0) gives its width
// alone, the overflow weir its width L; any other kind only its level.
void TankCompactCells(Model& m, int c, int slot, int row)
{
    const int st = m.CurStage, p = m.CurPond;
    const int kind = m.TankOutletKind(st, p, slot, c);
    const bool orifice = kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice;
    // the orifices' sizes from the calculation copy, as the block layout and the sketches read them
    const float bl = orifice ? m.TankCalcBL(st, p, slot, c) : m.TankOutletBL(st, p, slot, c);
    const float dl = orifice ? m.TankCalcDL(st, p, slot, c) : m.TankOutletDL(st, p, slot, c);
    const double c1 = m.TankOutletC1(st, p, slot, c);
    const float c2 = m.TankOutletC2(st, p, slot, c), m2 = m.TankOutletM2(st, p, slot, c);
    const bool manual = orifice && IsManualC1(c1);
    if (manual) m.MieC1TablePending = 1;
    const std::string sq = R(bl, "#0.000") + "×" + R(dl, "0.000");
    const std::string c1Text = R(static_cast<float>(c1), "0.000"), c2Text = R(c2, "0.000");
    const int shift = m.OrificeRaiseRule == 1 ? 1 : 0;
    Cells cells;
    switch (kind) {
    case kOutletRaisedOrifice:
        cells = {{5, "□"}, {6, sq}, {7, R(m2, "0.000")}};
        if (!manual) cells.push_back({8, c1Text});
        cells.push_back({9, c2Text});
        break;
    case kOutletRectOrifice:
        cells = {{5, "□"}, {6, sq}};
        if (!manual) cells.push_back({7 + shift, c1Text});
        cells.push_back({8 + shift, c2Text});
        break;
    case kOutletCircOrifice: {
        cells = {{5, "φ"}, {6, R(PrintedDiameter(m, m.TankCalcDiameter(st, p, slot, c), bl), "#0.000")}};
        if (!manual) cells.push_back({7 + shift, c1Text});
        cells.push_back({8 + shift, c2Text});
        break;
    }
    case kOutletTrapWeir:
        cells = {{5, "台形"}, {6, sq + " 1:" + F(m2, "#0.0#####")}, {8 + shift, c2Text}};
        break;
    case kOutletRectWeir:
        cells = {{5, "□"}, {6, dl > 0 ? sq : R(bl, "#0.000")}, {8 + shift, c2Text}};
        break;
    case kOutletTankWeir:
        cells = {{6, "堰幅L=" + F(m.WeirWidth(st, p), "#0.000")}};
        break;
    default:
        break;
    }
    Put(m, row, cells);
}

// --- the table

struct Census {
    bool infiltration = false, pump = false;
    bool pumpsOnly() const { return pump && !infiltration; }
};

// The columns a facility needs in the guideline layout (0: no requirement).
int ConditionColumns(int kind, float c1)
{
    const bool manual = IsManualC1(c1);
    switch (kind) {
    case kOutletRaisedOrifice: return manual ? 9 : 10;
    case kOutletRectOrifice: return manual ? 8 : 9;
    case kOutletCircOrifice: return manual ? 7 : 8;
    case kOutletConstInfil: return 6;
    case kOutletPump: return 7;
    case kOutletTrench: return 12;
    case kOutletTrapWeir: return 9;
    case kOutletRectWeir: return 8;
    case kOutletInfilPond: return 11;
    case kOutletCylBasin: return 12;
    case kOutletRectBasin: return 13;
    case kOutletLargeInfil: return 12;
    default: return 0;
    }
}

class OutletTable {
public:
    OutletTable(PagePrinter& pp, const OutletPagesFn& pages)
        : pp_(pp), m_(pp.model()), pages_(pages), st_(m_.CurStage), p_(m_.CurPond)
    {
        n_ = std::clamp<int>(m_.SectionCaseCount(st_, p_), 0, kSectionCases);
        fac_ = std::clamp<int>(m_.OutletFacilityCount(st_, p_), 0, kOutletSlots - 1);
        twoTank_ = m_.PondKind(st_, p_) == kPondKindTwoTank;
        guideline_ = m_.GuidelineInfiltration == kGuidelineSheet;
        portrait_ = m_.PaperOrientation == kPaperPortrait;
    }

    void print()
    {
        census();
        ClearTableBuffer(m_);
        header();
        int r = kHeadingRows;
        int tankLast = r;
        bool broke = false;
        for (int c = 1; c <= n_; ++c) {
            if (!casePrinted(c)) continue;
            // A page that holds nothing yet (or only the pond's heading) is not ended again.
            if ((fac_ + 1) * m_.PrintCaseCount > kCasesOnOnePage && !broke && m_.PrintLineNo > 0) {
                broke = true;
                pp_.breakPage(-1);
            }
            if (twoTank_) r = tankBlock(c, r);
            ++r;
            if (twoTank_) {
                tankLast = r - 1;
                m_.PageText(r, 1) = "調節池";
            } else if (m_.OrificeCaseMode == kPrintHydroFileCase) {
                m_.PageText(r, 1) = "No 1";
            } else {
                m_.PageText(r, 1) = "No" + R(c, "#0");
            }
            for (int slot = 1; slot <= fac_ + 1; ++slot) {
                if (slot > 1) ++r;
                m_.PageText(r, 2) = R(slot, "#0");
                m_.PageText(r, 3) = m_.OutletNamePrint(st_, p_, slot, c);
                r = PrintFacilityList(m_, c, slot, r);
            }
        }
        const float size = conditionHeadings(r);
        printTable(r, tankLast, size);
        notes();
        if (pages_) {
            if (twoTank_) pages_(pp_, 2);
            pages_(pp_, 1);
        }
    }

private:
    bool casePrinted(int c) const
    {
        const bool chosen = (c == m_.HydroFileCase(st_, p_) && m_.OrificeCaseMode == kPrintHydroFileCase) ||
                            m_.OrificeCaseMode == kPrintEveryCase;
        return chosen && m_.CaseSelect(st_, p_, c) == 1;
    }

    void census()
    {
        for (int c = 1; c <= n_; ++c)
            for (int slot = 1; slot <= fac_ + 1; ++slot) {
                const int kind = m_.OutletRepShape(st_, p_, slot, c);
                if (IsInfiltrationKind(kind))
                    census_.infiltration = true;
                if (kind == kOutletPump) census_.pump = true;
                if (guideline_)
                    maxColumns_ = std::max(maxColumns_, ConditionColumns(kind, m_.OutletRepC1(st_, p_, slot, c)));
            }
    }

    void set(int row, int col, const char* text) { m_.PageText(row, col) = text; }

    void header()
    {
        const bool l = !portrait_;
        if (guideline_) {
            set(1, 1, twoTank_ ? "        " : " Case ");
            set(1, 2, "段目");
            set(1, 3, "   放流施設名  ");
            set(1, 4, "  敷 高  ");
            set(1, 5, "  施設種類  ");
            set(2, 4, "HL(m)");
            return;
        }
        set(1, 1, " Case ");
        set(1, 2, "段目");
        set(1, 3, l ? "      放流施設名      " : "  放流施設名  ");
        set(1, 4, "  敷 高  ");
        set(2, 4, "HL(m)");
        set(2, 5, " 形状 ");
        if (m_.OrificeRaiseRule == 1) {
            set(1, 5, " 呑口 ");
            set(1, 6, l ? "  幅×高1(継続時間内)  " : "幅×高1(継続時間内)");
            set(1, 7, l ? "高2(継続時間後)" : "高2(継続時");
            set(1, 8, l ? "   C1   " : "  C1  ");
            set(1, 9, l ? "   C2   " : "  C2  ");
            set(2, 6, "BL(m)×DL1(m)");
            set(2, 7, l ? "DL2(m)" : "間後)DL2(m)");
            return;
        }
        set(1, 5, l ? " 呑 口 " : " 呑口 ");
        set(1, 6, l ? "   幅(径)×呑口高   " : "幅(径)×呑口高");
        set(1, 7, l ? "    C1    " : "  C1  ");
        set(1, 8, l ? "    C2    " : "  C2  ");
        set(2, 6, "BL(m)×DL(m)");
        if (m_.NoOrificeCase != 1) return;
        const bool area = m_.AreaTotal(st_, p_) > 0;
        if (census_.pumpsOnly())
            set(1, 9, area ? (l ? "         仕事量(強度)         " : "  仕事量(強度)  ")
                           : (l ? "            仕事量            " : "     仕事量     "));
        else
            set(1, 9, area ? (l ? "       浸透量等(強度等)       " : "浸透量等(強度等)")
                           : (l ? "           浸透量等           " : "    浸透量等    "));
        set(2, 9, area ? "Qc(m3/s)､rc(mm/hr)" : "Qc(m3/s)");
    }

    // The inflow tank's block of case c after row r: "流入槽", its facilities and its overflow weir.
    int tankBlock(int c, int r)
    {
        ++r;
        m_.PageText(r, 1) = "流入槽";
        const int n = std::clamp<int>(m_.TankOutletCount(st_, p_, 1), 0, kOutletSlots - 1);
        for (int slot = 1; slot <= kOutletSlots; ++slot) {
            if (slot > n && slot != kTankOverflowSlot) continue;
            if (slot > 1) ++r;
            m_.PageText(r, 2) = R(slot == kTankOverflowSlot ? n + 1 : slot, "#0");
            m_.PageText(r, 3) = m_.TankOutletName(st_, p_, slot, c);
            r = PrintFacilityListShort(m_, c, slot, r);
        }
        return r;
    }

    // The character size the table starts from (printPart makes it smaller to fit its line), and in
    // the guideline layout its "条件" headings.
    float conditionHeadings(int r)
    {
        if (!guideline_) {
            if (!portrait_) return kFontPlain;
            const bool nine = (m_.OrificeRaiseRule == 0 && m_.NoOrificeCase == 1) || m_.OrificeRaiseRule == 1;
            return nine ? kFontNine : kFontPlain;
        }
        for (int col = kFirstConditionColumn, k = 1; col <= maxColumns_; ++col, ++k) {
            int w = 0;
            for (int row = 2; row <= r; ++row) w = std::max(w, static_cast<int>(AnsiLenB(m_.PageText(row, col))));
            const int p = std::max(0, static_cast<int>(RoundHalfEven((w + 2 - 5) / 2.0)));
            m_.PageText(1, col) = Blanks(p) + "条件" + std::to_string(k) + Blanks(p);
        }
        return kFontGuideline;
    }

    void printTable(int r, int tankLast, float size)
    {
        m_.TableRuleRows(1) = kHeadingRows;
        if (twoTank_) {
            m_.TableRuleCount = 3;
            m_.TableRuleRows(2) = static_cast<int16_t>(std::max(tankLast - kHeadingRows, 1));
            m_.TableRuleRows(3) = static_cast<int16_t>(std::max(r - tankLast, 1));
        } else {
            m_.TableRuleCount = 2;
            m_.TableRuleRows(2) = static_cast<int16_t>(std::max(r - kHeadingRows, 1));
            m_.TableRuleRows(3) = 0;
        }
        // Every column as wide as its widest cell, a long facility name on two lines; the table at
        // its layout's size or smaller to fit the line, never under the least size: a table that
        // would need smaller type prints its condition columns in as many tables as they need,
        // each after the columns that name the facility.
        const CellFit fit{.widenThrough = kPageTextColumns, .wrapColumn = kNameColumn,
                          .wrapBytes = std::max(kNameWrapBytes, static_cast<int>(AnsiLenB(m_.PageText(1, kNameColumn))))};
        const float room = m_.PrintWidthMm - kTableIndentMm;
        const int last = lastColumn();
        const int keys = guideline_ ? kGuidelineKeyColumns : kPlainKeyColumns;
        if (keys >= last || fits(fit, kLeastTextMm, room)) {
            printPart(fit, fittedHeight(fit, size, room));
            return;
        }
        const PageTextBuffer all = m_.PageText;
        const std::array<int16_t, 3> groups{m_.TableRuleRows(1), m_.TableRuleRows(2), m_.TableRuleRows(3)};
        // as few parts as hold the columns at the least size, the columns shared out evenly among
        // them where that fits too, and every part at the size the tightest of them allows
        std::vector<std::pair<int, int>> parts;
        for (int from = keys + 1; from <= last;) {
            int to = last;
            for (; to > from; --to) {
                compose(all, groups, keys, from, to);
                if (fits(fit, kLeastTextMm, room)) break;
            }
            parts.emplace_back(from, to);
            from = to + 1;
        }
        const int columns = last - keys, count = static_cast<int>(parts.size());
        std::vector<std::pair<int, int>> even;
        for (int k = 0, from = keys + 1; k < count; ++k) {
            const int to = from + columns / count + (k < columns % count ? 1 : 0) - 1;
            compose(all, groups, keys, from, to);
            if (!fits(fit, kLeastTextMm, room)) break;
            even.emplace_back(from, to);
            from = to + 1;
        }
        if (static_cast<int>(even.size()) == count) parts = even;
        float height = size;
        for (const auto& [from, to] : parts) {
            compose(all, groups, keys, from, to);
            height = std::min(height, fittedHeight(fit, size, room));
        }
        for (const auto& [from, to] : parts) {
            compose(all, groups, keys, from, to);
            printPart(fit, height);
        }
    }

    int lastColumn() const
    {
        for (int k = kPageTextColumns; k >= 1; --k)
            if (!m_.PageText(1, k).empty()) return k;
        return 0;
    }

    bool fits(const CellFit& fit, float height, float room)
    {
        return TableBodyWidthMm(pp_, height, fit) <= room;
    }

    // PageText as `all` with only the key columns 1..keys and the columns from..to (moved left to
    // follow the keys).
    void compose(const PageTextBuffer& all, const std::array<int16_t, 3>& groups, int keys, int from, int to)
    {
        m_.PageText = all;
        for (int g = 1; g <= 3; ++g) m_.TableRuleRows(g) = groups[static_cast<std::size_t>(g - 1)];
        for (int row = kPageTextFirstRow; row <= all.rows(); ++row)
            for (int k = keys + 1; k <= kPageTextColumns; ++k) {
                const int source = from + (k - keys - 1);
                m_.PageText(row, k) = source <= to ? all(row, source) : std::string();
            }
    }

    // The largest size from `size` down (in steps) at which the table in PageText fits `room`, and
    // at least the least size.
    float fittedHeight(const CellFit& fit, float size, float room)
    {
        float height = size;
        while (height - kFitStepMm >= kLeastTextMm - kFitSlackMm && !fits(fit, height, room)) height -= kFitStepMm;
        return height;
    }

    // The table in PageText at `height`, then the text lines below it. A part that does not fit its
    // line even at the least size (one column wider than the line after the keys) keeps its columns
    // as its first row sets them and draws its widest cells smaller, so that nothing leaves the page.
    void printPart(const CellFit& fit, float height)
    {
        m_.TableFontSize = height;
        const int pageBefore = pp_.canvas().pageCount();
        const float room = m_.PrintWidthMm - kTableIndentMm;
        CellFit used = fit;
        if (!fits(fit, height, room)) used.widenThrough = 0;
        PrintTableBuffer(pp_, m_.PrintLeftMm + kTableIndentMm, 0, 0, height, 0, kRowsFromHeight, used);
        const int rows = m_.TableRuleRows(1) + m_.TableRuleRows(2) + m_.TableRuleRows(3);
        if (pp_.canvas().pageCount() == pageBefore) {
            m_.PrintLineNo += static_cast<int>(RoundHalfEven(static_cast<double>(rows) * m_.TableFontSize / 4));
        } else {
            // Split over pages: continue below the last part's frame.
            m_.PrintLineNo = static_cast<int>(std::ceil((m_.TableBottomMm - m_.PrintTopMm) / kLineMm));
        }
    }

    void note(const char* text)
    {
        if (m_.PrintLineNo + 1 >= m_.LinesPerPage) pp_.breakPage(-1);
        ++m_.PrintLineNo;
        pp_.prnText({.x = m_.PrintLeftMm, .y = LineTopMm(m_, m_.PrintLineNo),
                     .text = Blanks(10) + text, .height = kNoteHeightMm});
        ++m_.PrintLineNo;
        ++notes_;
    }

    void notes()
    {
        if (n_ <= 0) return;
        if (m_.OrificeRaiseRule == 1) note(kRaiseNote);
        if (m_.CircularOrificeCalc == kCircularAsSquare && circularPrinted()) note(kCircularNote);
        if (notes_ == 0) ++m_.PrintLineNo;
    }

    bool circularPrinted() const
    {
        for (int slot = 1; slot <= fac_ + 1; ++slot)
            for (int c = 1; c <= n_; ++c)
                if (m_.CaseSelect(st_, p_, c) == 1 && m_.OutletRtShape(st_, p_, slot, c) == kOutletCircOrifice) return true;
        return false;
    }

    PagePrinter& pp_;
    Model& m_;
    const OutletPagesFn& pages_;
    int st_, p_;
    int n_ = 0, fac_ = 0;
    bool twoTank_ = false, guideline_ = false, portrait_ = true;
    Census census_;
    int maxColumns_ = 0;
    int notes_ = 0;
};

}  // namespace

int PrintFacilityList(Model& m, int c, int slot, int row)
{
    const Facility f{m.CurStage, m.CurPond, slot, c};
    const int kind = m.OutletRepShape(f.st, f.p, slot, c);
    const bool square = kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsSquare;
    m.PageText(row, 4) = square ? R(m.OutletEntryLevel(f.st, f.p, slot), "###0.000")
                                : R(m.OutletPrintLevel(f.st, f.p, slot, c), "###0.000");
    const bool compact = m.GuidelineInfiltration == kGuidelineSimpleSheet;
    int last = row;
    if (compact)
        CompactCells(m, f, row);
    else
        last = BlockLayoutCells(m, f, row);
    if (square) {
        ++last;
        // the square's sill is the routing's, in the routing slot that holds this facility
        const int routed = RoutingSlotOf(m, f.st, f.p, c, slot);
        SquareRow(m, last, m.OutletRtLevel(f.st, f.p, routed, c), m.OutletRepBL(f.st, f.p, slot, c), compact);
    }
    return last;
}

int PrintFacilityListShort(Model& m, int c, int slot, int row)
{
    const int st = m.CurStage, p = m.CurPond;
    const int kind = m.TankOutletKind(st, p, slot, c);
    m.PageText(row, 4) = R(m.TankOutletSill(st, p, slot, c), "###0.000");
    const float bl = m.TankOutletBL(st, p, slot, c), dl = m.TankOutletDL(st, p, slot, c);
    const float c2 = m.TankOutletC2(st, p, slot, c), m2 = m.TankOutletM2(st, p, slot, c);
    const bool square = kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsSquare;
    if (m.GuidelineInfiltration == kGuidelineSimpleSheet) {
        TankCompactCells(m, c, slot, row);
        if (!square) return row;
        SquareRow(m, row + 1, m.TankCalcSill(st, p, slot, c), m.TankCalcBL(st, p, slot, c), true);
        return row + 1;
    }
    BlockCells b;
    switch (kind) {
    case kOutletRaisedOrifice:
    case kOutletRectOrifice:
    case kOutletCircOrifice: {
        Orifice o;
        o.kind = kind;
        o.bl = m.TankCalcBL(st, p, slot, c);
        o.dl = m.TankCalcDL(st, p, slot, c);
        o.diameter = PrintedDiameter(m, m.TankCalcDiameter(st, p, slot, c), o.bl);
        o.c1 = m.TankOutletC1(st, p, slot, c);
        o.c2 = c2;
        o.m2 = m2;
        b = OrificeBlock(m, o, square);
        break;
    }
    case kOutletPump:
        b = PumpBlock(m.TankOutletSill(st, p, slot, c), dl, m.TankOutletC1(st, p, slot, c));
        break;
    case kOutletTrapWeir:
        b = TrapWeirBlock(bl, dl, c2, m2);
        break;
    case kOutletRectWeir:
        b = RectWeirBlock(bl, dl, c2);
        break;
    case kOutletTankWeir:
        b.captions = {{5, "越流堰"}, {6, "堰幅L(m)"}};
        b.values = {{6, F(m.WeirWidth(st, p), "#0.000")}};
        break;
    default:
        break;
    }
    int last = WriteBlock(m, row, b);
    if (square) {
        ++last;
        SquareRow(m, last, m.TankCalcSill(st, p, slot, c), m.TankCalcBL(st, p, slot, c), false);
    }
    return last;
}

void PrintOutletTable(PagePrinter& pp, const OutletPagesFn& outletPages)
{
    OutletTable(pp, outletPages).print();
}

}  // namespace kelvo::report
