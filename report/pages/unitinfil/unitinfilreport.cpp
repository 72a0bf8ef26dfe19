// The unit design infiltration report (see unitinfilreport.h).
#include "report/pages/unitinfil/unitinfilreport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/pages/infiltration/atlines.h"
#include "report/pages/infiltration/cylbasinbottompage.h"
#include "report/pages/infiltration/cylbasinpage.h"
#include "report/pages/infiltration/infilpageframe.h"
#include "report/pages/infiltration/infilpondpage.h"
#include "report/pages/infiltration/largefacilitypage.h"
#include "report/pages/infiltration/pavementpage.h"
#include "report/pages/infiltration/rectbasinpage.h"
#include "report/pages/infiltration/squarebasinbottompage.h"
#include "report/pages/infiltration/trenchpage.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

// The values are the first index of the Tani arrays and, less one, the index into the name and
// unit tables below, so a new kind must be added to them all in the same order. The pond and the
// pavement stand last because `kind >= kPond` is the test for facilities labelled as bottom
// infiltration whatever their position.
enum Kind { kTrench = 1, kCylinder, kRectBasin, kLarge, kPond, kPavement };
// The second of the five positions in the tables below: side and bottom, bottom, side, one side
// and bottom, one side.
constexpr int kBottom = 2;
constexpr float kHeadingMm = 4.0f;
constexpr float kBlockTextMm = 3.35f;  // the facility blocks' text height
// The blocks' lines stand 2 units apart: their text is drawn a tenth smaller, so that a raised unit
// ("m3", "R**2") clears the line above it, as in the main report.
constexpr float kBlockTextShare = 0.9f;
constexpr float kPortraitTableMm = 3.0f, kLandscapeTableMm = 4.0f;
constexpr float kBlockLeftMm = 10, kBlockPitchMm = 120;
// The blocks are the facility pages at this many times their drawing scale, in text of the page's
// body size (kBlockTextMm × kBlockTextShare prints at 7.875 pt), one a row on portrait paper and two on
// landscape.
constexpr float kBlockZoom = 1.6f;
// the least room between a block's highest or lowest text or line and the line before or after its row
constexpr float kBlockGapMm = 1.5f;
constexpr float kFormulaIndentMm = 5, kFormulaPitchMm = 5;
constexpr int kBlocksNeed = 13, kFormulaBlockNeed = 8;

const std::string kTitle = "雨水浸透施設技術指針(案)による単位設計浸透量の計算";

constexpr std::array<const char*, 6> kQoNames = {" 浸透トレンチ ", " 浸透円筒ます ", " 浸透矩形ます ",
                                                 " 大型浸透施設 ", " 浸透池　　　 ", " 透水性舗装　 "};
constexpr std::array<const char*, 5> kQoPositions = {" 側面･底面  ", " 底面　　　 ", " 側面　　   ", " 片側面･底面",
                                                     " 片側面     "};
constexpr const char* kQoBottomOnly = " 底面浸透　　  ";
constexpr std::array<const char*, 6> kQoUnits = {"(m3/hr･m) ", "(m3/hr･個)", "(m3/hr･個)",
                                                 "(m3/hr･個)", "(m3/hr･m2)", "(m3/hr･m2)"};
constexpr std::array<const char*, 5> kFormulaPositions = {"(側面・底面浸透)", "(底面浸透)", "(側面浸透)",
                                                          "(片側面・底面浸透)", "(片側面浸透)"};
constexpr std::array<const char*, 5> kStoragePositions = {"側面・底面  ", "底面        ", "側面        ",
                                                          "片側面・底面", "片側面      "};
constexpr std::array<const char*, 6> kStorageNames = {" 浸透トレンチ", " 浸透円筒ます", " 浸透矩形ます",
                                                      " 大型浸透施設", " 浸透池　　　", " 透水性舗装　"};
constexpr const char* kStorageBottomOnly = "底面浸透    ";
constexpr std::array<const char*, 6> kStorageUnits = {"(m3/m) ", "(m3/個)", "(m3/個)", "(m3/個)", "(m3/個)", "(m3/m2)"};

// Kinds and positions count from 1 and the arrays from 0. The index isn't checked, so it must lie
// between 1 and the table's size.
const char* Pick(const auto& table, int oneBased) { return table[static_cast<std::size_t>(oneBased - 1)]; }

// A result above 0 is what puts a facility into the report: the blocks, the Qo table and the
// formulas all use this test, and the row count passed to QoTable() comes from it too. The storage
// table has its own test below, so a facility can appear in one table and not in the other.
bool HasQo(const Model& m, int kind, int pos) { return m.TaniQo(kind, pos) > 0; }
bool HasStorage(const Model& m, int kind, int pos) { return m.TaniUnitStorage(kind, pos) > 0; }
bool Square(const Model& m, int kind, int pos) { return InfilSquareBasin(m.TaniW(kind, pos), m.TaniL(kind, pos)); }

template <class F>
void EveryPair(F f)
{
    // The order is by kind and then by position, and it is the same on each call. Blocks() depends
    // on that when it matches its drawing pass to the rows it measured before.
    for (int kind = 1; kind <= kTaniKinds; ++kind)
        for (int pos = 1; pos <= kTaniPositions; ++pos) f(kind, pos);
}

// Prints on the current line and leaves PrintLineNo alone; the callers move the line themselves.
// The text also stays in PrintText.
void Heading(PagePrinter& pp, const std::string& text, float heightMm)
{
    Model& m = pp.model();
    m.PrintText = text;
    pp.prnText({.x = m.PrintLeftMm, .y = pp.lineY(), .text = m.PrintText, .height = heightMm});
}

// The block of (kind, pos) with its origin at (x, y) mm.
void DrawBlock(PagePrinter& pp, int kind, int pos, float x, float y)
{
    Model& m = pp.model();
    // The large facility and the pavement are drawn at twice the scale of the others: 2 × 1.6 =
    // 3.2 against 1.6. The text height doesn't follow the scale but comes from TableFontSize,
    // which must be set before the call: 3.35 × 0.9 = 3.015 mm.
    const float scale = (kind == kLarge || kind == kPavement ? 2.0f : 1.0f) * kBlockZoom;
    InfilPageArgs a{.mode = kInfilUnitMode, .scale = scale, .x = x, .y = y, .height = m.TableFontSize * kBlockTextShare,
                    .item = kind, .position = pos};
    switch (kind) {
    case kTrench: PrintTrenchPage(pp, a); break;
    // The cylinder and the rectangular basin have a page of their own for bottom infiltration. The
    // other kinds use one page function and pass it the position.
    case kCylinder: pos == kBottom ? PrintCylBasinBottomPage(pp, a) : PrintCylBasinPage(pp, a); break;
    case kRectBasin: pos == kBottom ? PrintSquareBasinBottomPage(pp, a) : PrintRectBasinPage(pp, a); break;
    case kLarge: PrintLargeFacilityPage(pp, a); break;
    case kPond: PrintInfilPondPage(pp, a); break;
    case kPavement: PrintPavementPage(pp, a); break;
    default: break;
    }
}

// How far (mm) the block of (kind, pos) reaches above and below its origin as drawn: its sketch, its
// labels and its formula lines, each text by its measured extent.
struct BlockExtent {
    // Both start from 0 and can only grow, so they are never negative and the origin always lies
    // within the extent.
    float above = 0, below = 0;
};

BlockExtent MeasureBlock(PagePrinter& pp, int kind, int pos)
{
    // The block is drawn by the same function as on the real page, but onto a recording canvas
    // that uses the real canvas's text metrics. The sizes found are therefore those of the later
    // drawing, provided TableFontSize is the same both times.
    RecordingCanvas trial(pp.canvas().metrics());
    PagePrinter probe(trial, pp.model());
    // drawn at the blocks' left (a page drawn at x = 0 is the label form) and y = 0
    DrawBlock(probe, kind, pos, pp.model().PrintLeftMm + kBlockLeftMm, 0);
    const TextMetrics& metrics = trial.metrics();
    double top = 0, bottom = 0;
    // Only the first recorded page is read, so a block has to fit on one page.
    for (const auto& op : trial.document().pages.front()) {
        if (const auto* t = std::get_if<TextOp>(&op)) {
            // Text made of blanks leaves no mark and would otherwise make the block taller than it
            // looks.
            if (t->text.find_first_not_of(' ') == std::string::npos) continue;
            const double h = metrics.height(t->font), w = metrics.width(t->text, t->font);
            // the corners of its box turned about its top left corner (counter-clockwise, tenths of a degree)
            const double turn = t->angle / 10 * std::numbers::pi / 180;
            // y grows downwards, so a counter-clockwise turn lifts the far end of the text by
            // w･sin. At an angle of 900 (90 degrees) `along` is -w and `across` practically 0: the
            // text reaches its full width upwards. The loop below tries all four corners.
            const double along = -w * std::sin(turn), across = h * std::cos(turn);
            for (const double dy : {0.0, along, across, along + across})
                top = std::min(top, t->y + dy), bottom = std::max(bottom, t->y + dy);
            continue;
        }
        // Whatever isn't text is taken to be a shape; std::get throws for any other kind of
        // operation.
        const auto& s = std::get<ShapeOp>(op);
        if (s.kind == ShapeOp::Circle) {
            // A circle is stored as centre x, centre y and radius, so it can't go through the loop
            // for coordinate pairs below.
            top = std::min(top, s.coords[1] - s.coords[2]), bottom = std::max(bottom, s.coords[1] + s.coords[2]);
            continue;
        }
        // The coordinates alternate x and y, which makes the odd indexes the y values.
        for (std::size_t i = 1; i < s.coords.size(); i += 2)
            top = std::min(top, s.coords[i]), bottom = std::max(bottom, s.coords[i]);
    }
    // The origin was at y = 0, so the top is 0 or negative and changes its sign to become a
    // distance. A top of -567 twips is about 10 mm above the origin.
    return {TwipsToMm(static_cast<float>(-top)), TwipsToMm(static_cast<float>(bottom))};
}

// A row of blocks: how far (mm) its origin stands under the row's top, so that its blocks' highest
// labels clear the line before by the gap, and the text lines it takes, down to the gap under its
// lowest formula line.
struct BlockRow {
    float dropMm = 0;
    int lines = 0;
};

BlockRow RowOf(float above, float below)
{
    // The gap is counted once above and once below, and the height is rounded up to whole lines.
    // With 4 mm above and 38.5 mm below, the origin drops 5.5 mm and the row needs 45.5 mm; if a
    // line were 6 mm high, that would be 8 lines.
    return {kBlockGapMm + above, static_cast<int>(std::ceil((above + below + 2 * kBlockGapMm) / kReportLineMm))};
}

// Works in two passes over the pairs. The first measures the blocks and collects one BlockRow for
// each row; the second draws them with those heights. A row's height must be known before its
// first block is drawn, because both the page check and the common origin depend on the tallest
// block.
void Blocks(PagePrinter& pp)
{
    Model& m = pp.model();
    const int perRow = m.PaperOrientation == kPaperPortrait ? 1 : 2;
    pp.pageCheck(kBlocksNeed, -2, BlockFit::PastLastLine);
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    // This has to stand before the measuring pass, since DrawBlock() takes its text height from
    // it.
    m.TableFontSize = kBlockTextMm;
    // the rows first, each block measured as it is drawn: a row closes when full and at the last pair
    std::vector<BlockRow> rows;
    int slot = 0;
    float above = 0, below = 0;
    // The last pair closes a row whether or not it has a result itself, so a half-filled row isn't
    // lost. With three results on landscape paper, the second closes the first row and the last
    // pair closes the row of the third. Both passes use this test, which keeps `row` in step with
    // `rows`.
    const auto closes = [&](int kind, int pos) { return slot == perRow || (kind == kTaniKinds && pos == kTaniPositions); };
    EveryPair([&](int kind, int pos) {
        if (HasQo(m, kind, pos)) {
            const BlockExtent e = MeasureBlock(pp, kind, pos);
            ++slot, above = std::max(above, e.above), below = std::max(below, e.below);
        }
        if (!closes(kind, pos)) return;
        // With nothing in the slots at the last pair there is no row to add; the drawing pass has
        // the same condition before it moves on.
        if (slot > 0) rows.push_back(RowOf(above, below));
        slot = 0, above = below = 0;
    });
    std::size_t row = 0;
    slot = 0;
    EveryPair([&](int kind, int pos) {
        if (HasQo(m, kind, pos)) {
            ++slot;
            // The check is made for the whole row before its first block, so blocks side by side
            // are never parted by a page break.
            if (slot == 1) pp.pageCheck(rows[row].lines, 0, BlockFit::ReachesLastLine);
            // The blocks of a row share one origin height and stand 120 mm apart: the first begins
            // 10 mm from the left margin, the second 130 mm.
            DrawBlock(pp, kind, pos, m.PrintLeftMm + kBlockLeftMm + static_cast<float>(slot - 1) * kBlockPitchMm,
                      LineTopMm(m, m.PrintLineNo) + rows[row].dropMm);
        }
        if (closes(kind, pos) && slot > 0) {
            m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + rows[row].lines);
            ++row;
        }
        if (closes(kind, pos)) slot = 0;
    });
}

void QoTable(PagePrinter& pp, int results)
{
    Model& m = pp.model();
    // The room asked for is the step of 2, the 3 header rows and one line for each result. With no
    // results the table still prints, with its header alone.
    pp.pageCheck(results + 5, -2, BlockFit::ReachesLastLine);
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    Heading(pp, "単位設計浸透量Qo", kHeadingMm);
    ClearTableBuffer(m);
    auto& t = m.PageText;
    const auto ideographic = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "　";
        return s;
    };
    const std::string nameHead = " " + ideographic(6) + " ", qoHead = "   " + ideographic(7) + "    ";
    // The array keeps pointers into nameHead and qoHead, so both strings must live until the cells
    // have been filled.
    const char* head[3][7] = {
        {nameHead.c_str(), nameHead.c_str(), " 土壌の飽和", " 導入施設の", " 影響係数", " 影響係数", qoHead.c_str()},
        {" 　施　設　名 ", "   浸透位置   ", " 透水係数　", " 比浸透量　", "地下水位", "目づまり", "  単位設計浸透量Qo "},
        {"", "", "ko(m/hr)", "Kf(m2)", "Cw", "Cm", "ko×Kf×Cw×Cm"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) t(r + 1, c + 1) = head[r][c];
    int row = 3;
    EveryPair([&](int kind, int pos) {
        if (!HasQo(m, kind, pos)) return;
        ++row;
        t(row, 1) = Pick(kQoNames, kind);
        t(row, 2) = kind >= kPond ? kQoBottomOnly : Pick(kQoPositions, pos);
        t(row, 3) = FormatR(m.TaniKo(kind, pos), "##0.0000");
        t(row, 4) = FormatR(m.TaniKf(kind, pos), "#0.000");
        t(row, 5) = FormatR(m.TaniCw(kind, pos), "0.000");
        t(row, 6) = FormatR(m.TaniCm(kind, pos), "0.000");
        t(row, 7) = FormatR(m.TaniQo(kind, pos), "##0.000") + Pick(kQoUnits, kind);
    });
    // The header's three rows form one group and each result a group of its own: 4 results give 3,
    // 1, 1, 1, 1 and a count of 5. `results` must therefore equal the number of pairs that pass
    // HasQo().
    m.TableRuleRows(1) = 3;
    for (int i = 1; i <= results; ++i) m.TableRuleRows(i + 1) = 1;
    m.TableRuleCount = static_cast<int16_t>(results + 1);
    m.TableFontSize = m.PaperOrientation == kPaperPortrait ? kPortraitTableMm : kLandscapeTableMm;
    float height = m.TableFontSize;
    PrintTableBuffer(pp, m.PrintLeftMm, 0, 0, height, 0, 0);
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 3 + results);
}

// The pond and the pavement carry fixed headings without a position. A rectangular basin whose
// width and length pass Square() is headed as a square one.
std::string FormulaHeading(const Model& m, int kind, int pos)
{
    switch (kind) {
    case kTrench: return std::string("  ○浸透トレンチ") + Pick(kFormulaPositions, pos);
    case kCylinder: return std::string("  ○浸透円筒ます") + Pick(kFormulaPositions, pos);
    case kRectBasin:
        return std::string(Square(m, kind, pos) ? "  ○浸透正方形ます" : "  ○浸透矩形ます") + Pick(kFormulaPositions, pos);
    case kLarge: return std::string("  ○大型貯留浸透施設") + Pick(kFormulaPositions, pos);
    case kPond: return "  ○浸透池(底面浸透)";
    default: return "  ○透水性舗装(底面浸透)";
    }
}

void Formulas(PagePrinter& pp)
{
    Model& m = pp.model();
    int need = 0;
    EveryPair([&](int kind, int pos) { need += HasQo(m, kind, pos) ? UnitInfilFormulaLines(kind) : 0; });
    // First the whole section is tried on this page. If it is longer than a page, the check inside
    // the loop still keeps a single facility's heading and formulas together.
    pp.pageCheck(need, -2, BlockFit::PastLastLine);
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    // The text size isn't set in this function: it is the one QoTable() left in TableFontSize, 3
    // mm in portrait and 4 mm in landscape, so QoTable() has to run first.
    Heading(pp, "導入施設の比浸透量Kf(㎡)および単位設計浸透量Qoの計算式", m.TableFontSize);
    EveryPair([&](int kind, int pos) {
        if (!HasQo(m, kind, pos)) return;
        pp.pageCheck(kFormulaBlockNeed, -1, BlockFit::PastLastLine);
        m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 1);
        Heading(pp, FormulaHeading(m, kind, pos), m.TableFontSize);
        std::string text = m.TaniKfText(kind, pos);
        // The parts are joined with "@", the mark at which PrintAtLines() starts a new line. Empty
        // alpha and beta texts are skipped together with their mark, so they leave no blank line.
        if (!m.TaniAlphaText(kind, pos).empty()) text += "@" + m.TaniAlphaText(kind, pos);
        if (!m.TaniBetaText(kind, pos).empty()) text += "@" + m.TaniBetaText(kind, pos);
        text += "@" + m.TaniQoText(kind, pos);
        // The line number returned becomes the current line, from which the next facility
        // continues.
        m.PrintLineNo = static_cast<int16_t>(PrintAtLines(pp, text, "@", m.PrintLeftMm + kFormulaIndentMm, m.PrintTopMm,
                                                          m.PrintLineNo, kFormulaPitchMm, 1, m.TableFontSize));
    });
}

std::string Padded(const std::string& text) { return " " + text + " "; }

// A formula cell's two lines on portrait paper: the formula, and its result from the "=" on.
std::pair<std::string, std::string> SplitAtResult(const std::string& formula)
{
    // The search runs from the end, so the split falls at the last "=":
    // "3.14×(0.300/2)**2×1.0=0.071" becomes "3.14×(0.300/2)**2×1.0" and "=0.071". Without a "="
    // the second line stays empty.
    const auto eq = formula.rfind('=');
    if (eq == std::string::npos) return {formula, ""};
    return {formula.substr(0, eq), formula.substr(eq)};
}

void StorageTable(PagePrinter& pp, int results)
{
    Model& m = pp.model();
    // on portrait paper each facility takes two lines, its formulas' results on the second
    const bool portrait = m.PaperOrientation == kPaperPortrait;
    const int linesEach = portrait ? 2 : 1;
    pp.pageCheck(results * linesEach + 4, -2, BlockFit::PastLastLine);
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    Heading(pp, "単位空隙貯留量", kHeadingMm);
    ClearTableBuffer(m);
    auto& t = m.PageText;
    const char* spans[3] = {"項 目", "     ", "単位空隙貯留量"};
    // Row 0 holds headings that span columns: the third covers the three storage columns, so 1 + 1
    // + 3 makes up the five columns of row 1.
    const int spanColumns[3] = {1, 1, 3};
    for (int k = 0; k < 3; ++k) {
        t(0, k + 1) = spans[k];
        m.PageColumnWidths(1, k + 1) = static_cast<float>(spanColumns[k]);
    }
    const char* head[5] = {" 　施　設　名 ", " 浸透位置 ", " 本体貯留量 ", " 空隙貯留量 ", " 計 "};
    for (int c = 0; c < 5; ++c) t(1, c + 1) = head[c];
    int row = 1;
    // Writes into the current `row`, which is captured by reference. In portrait it also fills the
    // row below with the result. An empty text leaves the cell untouched, as with the body storage
    // of kinds that have none.
    const auto formula = [&](int column, const std::string& text) {
        if (text.empty()) return;
        if (!portrait) {
            t(row, column) = Padded(text);
            return;
        }
        const auto [lhs, result] = SplitAtResult(text);
        t(row, column) = Padded(lhs);
        t(row + 1, column) = Padded(result);
    };
    EveryPair([&](int kind, int pos) {
        if (!HasStorage(m, kind, pos)) return;
        ++row;
        t(row, 1) = kind == kRectBasin && Square(m, kind, pos) ? " 浸透正方形ます" : Pick(kStorageNames, kind);
        t(row, 2) = kind >= kPond ? kStorageBottomOnly : Pick(kStoragePositions, pos);
        formula(3, UnitInfilBodyText(kind, m.TaniR1(kind, pos), m.TaniD2(kind, pos), m.TaniBodyStorage(kind, pos)));
        formula(4, UnitInfilVoidText(kind, m.TaniW(kind, pos), m.TaniL(kind, pos), m.TaniD(kind, pos),
                                     m.TaniPorosity(kind, pos), m.TaniBodyStorage(kind, pos),
                                     m.TaniVoidStorage(kind, pos)));
        t(row, 5) = FormatR(m.TaniUnitStorage(kind, pos), "###0.000") + Pick(kStorageUnits, kind);
        // Skips the second line of the facility in portrait, so the next one doesn't overwrite the
        // results; in landscape it adds 0.
        row += linesEach - 1;
    });
    m.TableRuleRows(1) = 1;
    // The two portrait lines of a facility form one group, so no rule parts a formula from its
    // result: 3 results give 1, 2, 2, 2.
    for (int i = 1; i <= results; ++i) m.TableRuleRows(i + 1) = static_cast<int16_t>(linesEach);
    m.TableRuleCount = static_cast<int16_t>(results + 1);
    m.TableFontSize = portrait ? kPortraitTableMm : kLandscapeTableMm;
    float height = m.TableFontSize;
    // a formula wider than its column widens the column rather than print smaller than the page
    PrintTableBuffer(pp, m.PrintLeftMm, 0, 0, height, 0, 0, CellFit{.widenThrough = 5});
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 1 + results * linesEach + 1);
}

}  // namespace

// Used to estimate the room for the formulas section, so it must be kept in step with the lines
// the formula texts take.
int UnitInfilFormulaLines(int kind) { return kind == kTrench || kind == kLarge ? 4 : 2; }

// Builds the formula with its values put in. The result after "=" is the `body` passed in and
// isn't worked out here. A trench is taken per metre of length, so its last factor is 1.0 and d2
// isn't used; a cylinder with r1 0.2 and d2 0.5 reads 3.14 × 0.01 × 0.5, about 0.016.
std::string UnitInfilBodyText(int kind, float r1, float d2, float body)
{
    const auto v = [](float x) { return VbFormat(x, "##0.000"); };
    if (kind == kTrench) return "3.14×(" + v(r1) + "/2)**2×1.0=" + v(body);
    if (kind == kCylinder || kind == kRectBasin) return "3.14×(" + v(r1) + "/2)**2×" + v(d2) + "=" + v(body);
    return "";
}

std::string UnitInfilVoidText(int kind, float w, float l, float d, float porosityPercent, float body, float voids)
{
    const auto v = [](float x) { return VbFormat(x, "##0.000"); };
    // The porosity arrives in percent and is shown as a share: 40 becomes 0.400. For a trench with
    // w 0.6, d 0.7 and a body of 0.071 the formula reads (0.42 - 0.071) × 0.4, about 0.140.
    const std::string por = VbFormat(porosityPercent / 100, "0.000"), result = VbFormat(voids, "###0.000");
    switch (kind) {
    // The trench and the two basins take the body volume off before the porosity is applied; the
    // large facility, the pond and the pavement have no such term. For the cylinder w is the
    // diameter, for the pond the mean of l and w is multiplied by d, and for the pavement d and w
    // are added.
    case kTrench: return "(" + v(w) + "×" + v(d) + "×1.0-" + v(body) + ")×" + por + "=" + result;
    case kCylinder: return "(3.14×(" + v(w) + "/2)**2×" + v(d) + "-" + v(body) + ")×" + por + "=" + result;
    case kRectBasin: return "(" + v(w) + "×" + v(l) + "×" + v(d) + "-" + v(body) + ")×" + por + "=" + result;
    case kLarge: return v(w) + "×" + v(l) + "×" + v(d) + "×" + por + "=" + result;
    case kPond: return "(" + v(l) + "+" + v(w) + ")/2×" + v(d) + "×" + por + "=" + result;
    case kPavement: return "(" + v(d) + "+" + v(w) + ")×" + por + "=" + result;
    default: return "";
    }
}

void PrintUnitInfiltration(PagePrinter& pp)
{
    Model& m = pp.model();
    int qo = 0, storage = 0;
    // The tests add 1 or 0, so these are the row counts that the two tables use for their page
    // checks and rule groups.
    EveryPair([&](int kind, int pos) { qo += HasQo(m, kind, pos), storage += HasStorage(m, kind, pos); });
    m.PrintLineNo = 0;
    Heading(pp, kTitle, kHeadingMm);
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + 2);
    if (qo > 0) Blocks(pp);
    // The Qo table and the formulas section are printed even with no results, then with their
    // headings alone, while the blocks and the storage table are left out. The order matters: the
    // formulas take their text size from the Qo table.
    QoTable(pp, qo);
    Formulas(pp);
    if (storage > 0) StorageTable(pp, storage);
    // the last page carries its number like the pages a break ended
    pp.prnPageNo(1);
}

}  // namespace kelvo::report
