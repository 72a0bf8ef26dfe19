// The large storage-infiltration facility's page (see largefacilitypage.h).
#include "report/pages/infiltration/largefacilitypage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/pages/infiltration/atlines.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kTaniLarge = 4, kSketchPosition = 1;
// These numbers serve twice: as the facility's position and as the choice of formula block in
// Block, where sides is derived from the other two.
constexpr int kBoth = 1, kBottom = 2, kSides = 3;
constexpr float kMinWidth = 5, kMaxWidth = 50;  // m, the range of the coefficient table
constexpr float kGravel = 0.15f;
constexpr float kFormulaTop = 20;             // units from the sketch origin to the formula lines' base
constexpr float kCorrectionIndentMm = 4.0f;   // the β text stands this far right of the indent (mm)
constexpr int kSideAbove = 1, kSideBelow = 2, kEndLower = 1;
constexpr int kDotted = 2;
// A width outside the coefficient table has no formula row.
constexpr const char* kOutOfRangeNote = "※1 Wが係数表の範囲(5≦W(m)≦50)外のため算定式はありません";

// The coefficient rows: width label and, per table ① and ②, the a-b text and the c text.
struct Row {
    int w;
    const char* label;
    const char* ab[2];
    const char* c[2];
};
// The rows must stay in ascending width, as LargeFacilityRows brackets a width between neighbours.
// Index 0 of the text pairs is the table for sides and bottom together, index 1 the one for the
// bottom alone. The brace opened in the first text is closed in the second. Labels are padded to
// ten characters because the second piece is placed by the byte length of the first, which keeps
// the pieces of a table in one column.
constexpr std::array<Row, 6> kRows = {{
    {5, "  W(m)=5  ", {"=ko×{8.83χ^^-0.461 ", "=ko×{1.94χ^^-0.328 "}, {" + 7.03}", " + 7.57}"}},
    {10, "  W(m)=10 ", {"=ko×{7.88χ^^-0.446 ", "=ko×{2.29χ^^-0.397 "}, {" +14.00}", " +13.84}"}},
    {20, "  W(m)=20 ", {"=ko×{7.06χ^^-0.452 ", "=ko×{2.37χ^^-0.488 "}, {" +27.06}", " +26.36}"}},
    {30, "  W(m)=30 ", {"=ko×{6.43χ^^-0.444 ", "=ko×{2.17χ^^-0.518 "}, {" +39.75}", " +38.79}"}},
    {40, "  W(m)=40 ", {"=ko×{5.97χ^^-0.440 ", "=ko×{1.96χ^^-0.554 "}, {" +52.25}", " +51.16}"}},
    {50, "  W(m)=50 ", {"=ko×{5.62χ^^-0.442 ", "=ko×{1.76χ^^-0.609 "}, {" +64.68}", " +63.50}"}},
}};

// Exact comparison works for the whole-number widths, which a float holds exactly; 20.001 counts
// as lying between two rows.
bool Tabulated(float w)
{
    for (const Row& r : kRows)
        if (w == static_cast<float>(r.w)) return true;
    return false;
}

// What one call prints.
struct Values {
    bool unit = false, value = false;
    int colour = kInfilBlack;
    int position = kBoth;
    std::string quantity, divisor, symbol, head, cwCm;
    // In unit design these come from the sketch's fixed record and may differ from the item's
    // width and length below; for a facility both pairs are the same. Without a facility they stay
    // 0.
    float d = 0, w = 0, l = 0;         // the dimension texts' values
    float rowW = 0, rowL = 0;          // the width the rows are chosen by, the length they print
    float pitch = 2, exponentCorrection = -13;
    float byteMm = 1;  // the width (mm) a byte of a row's first piece stands for when the second is placed
};

// The main report draws its facility pages at a drawing unit of 1.5 mm in 2.7 mm text: there the
// formula lines stand 2 drawing units apart, as the other facilities' lines do, and a row's second
// piece follows the first at the text's own byte width, so that neither lines nor pieces overlap.
constexpr float kReportLineUnits = 2;
constexpr float kHalfWidthShare = 0.5f;  // a half-width character is half the text height wide

// Sides and both share one drawing, with the gravel band around the body down to y = 8.5; bottom
// has the band as a slab under it from y = 8 to 9. Another position draws nothing.
void Outline(InfilPage& s, int position)
{
    const float thin = s.m().ThinLineWidth;
    const auto dotted = [&](float a1, float b1, float a2, float b2) {
        s.pp().prnLine({.x1 = s.X(a1), .y1 = s.Y(b1), .x2 = s.X(a2), .y2 = s.Y(b2), .width = thin, .style = kDotted});
    };
    const auto hidden = [&](float a1, float b1, float a2, float b2, float a3, float b3, float a4, float b4) {
        constexpr int kTransparent = 1;
        s.pp().prnPolygon({.x1 = s.X(a1), .y1 = s.Y(b1), .x2 = s.X(a2), .y2 = s.Y(b2), .x3 = s.X(a3), .y3 = s.Y(b3),
                           .x4 = s.X(a4), .y4 = s.Y(b4), .width = thin, .brushStyle = kTransparent,
                           .penStyle = kDotted});
    };
    const float pen = kInfilOutlineMm;
    if (position == kBoth || position == kSides) {
        s.polygon(0, 0, 11, -3.5f, 22, -3.5f, 11, 0, pen);
        s.polygon(-2.5f, 2.5f, 12, 2.5f, 12, 8.5f, -2.5f, 8.5f, pen);
        s.polygon(12, 2.5f, 25, -2, 25, 4, 12, 8.5f, pen);
        s.polygon(0, 0, 11, 0, 11, 1.5f, 0, 1.5f, pen);
        s.polygon(11, 0, 22, -3.5f, 22, -2, 11, 1.5f, pen);
        hidden(0, 7.5f, 11, 4, 22, 4, 11, 7.5f);
        dotted(0, 1.5f, 0, 7.5f), dotted(11, 1.5f, 11, 7.5f), dotted(22, -3.5f, 22, 4);
        dotted(11, -3.5f, 11, 0), dotted(-2, 2.5f, 11, -2), dotted(11, -2, 25, -2);
        s.outline(-2.5f, 2.5f, 0, 1.7f), s.outline(22, -2, 25, -2);
    } else if (position == kBottom) {
        s.polygon(0, 0, 11, -3.5f, 22, -3.5f, 11, 0, pen);
        s.polygon(0, 1.5f, 11, 1.5f, 11, 7.5f, 0, 7.5f, pen);
        s.polygon(11, 1.5f, 22, -2, 22, 4, 11, 7.5f, pen);
        s.polygon(0, 0, 11, 0, 11, 1.5f, 0, 1.5f, pen);
        s.polygon(11, 0, 22, -3.5f, 22, -2, 11, 1.5f, pen);
        hidden(0, 7.5f, 11, 4, 22, 4, 11, 7.5f);
        s.polygon(-2, 8, 12, 8, 12, 9, -2, 9, pen);
        s.polygon(12, 8, 24, 4, 24, 5, 12, 9, pen);
        dotted(0, 1.5f, 0, 7.5f), dotted(11, 1.5f, 11, 7.5f), dotted(22, -3.5f, 22, 4);
        dotted(11, -3.5f, 11, 0), dotted(0, 1.5f, 11, -2), dotted(11, -2, 22, -2);
        s.outline(24, 4, 22, 4), s.outline(-2, 8, 0, 7.5f);
    }
}

// The circles must keep to the bands Outline draws, so the two functions have to be changed
// together.
void Gravel(InfilPage& s, int position)
{
    const float thin = s.m().ThinLineWidth;
    // Places nx by ny circles from a corner; a negative dx fills towards the left. The first call
    // below gives x = 23, 23.7, 24.4 and y = -0.25 to 2.55.
    const auto grid = [&](float x0, float dx, int nx, float y0, float dy, int ny) {
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                s.circle(x0 + dx * static_cast<float>(i), y0 + dy * static_cast<float>(j), kGravel, thin);
    };
    if (position == kBoth || position == kSides) {
        grid(23, 0.7f, 3, -0.25f, 0.7f, 5);
        grid(12.75f, 0.7f, 3, 3.25f, 0.7f, 5);
        grid(11.1f, -0.7f, 3, 3.25f, 0.7f, 5);
        grid(-2.1f, 0.7f, 3, 3.25f, 0.7f, 5);
    } else if (position == kBottom) {
        grid(-1, 0.7f, 3, 8.3f, 0.3f, 2);
        grid(11.25f, -0.7f, 3, 8.3f, 0.3f, 2);
        grid(12.9f, 0.7f, 2, 8.1f, 0, 1);
        grid(23.1f, -0.7f, 2, 5.0f, 0, 1);
    }
}

void Dimensions(InfilPage& s, const Values& v)
{
    const int c = v.colour;
    const int pos = v.value || v.unit ? v.position : kBoth;  // the sheet's sketch shows position 1
    const std::string wMask = v.unit ? "#0.000" : "###0.000";
    const std::string dText = v.value || v.unit ? "D=" + VbFormat(v.d, "#0.000") + "(m)" : "D(m)≦5";
    const std::string wText = v.value || v.unit ? "W=" + VbFormat(v.w, wMask) + "(m)" : "5≦W(m)≦50";
    const std::string lText = v.value || v.unit ? "L=" + VbFormat(v.l, wMask) + "(m)" : "5≦L(m)≦250";
    const bool bottom = pos == kBottom;
    // The ends of the depth line match the front face in Outline: 2.5 to 8.5 for the side band,
    // 1.5 to 9 where the bottom slab is included.
    s.dimV(-5, bottom ? 1.5f : 2.5f, bottom ? 9 : 8.5f, dText, kSideAbove, kEndLower, c);
    s.dimH(bottom && v.unit ? -2 : -2.5f, 10, 12, 10, wText, kSideBelow, kEndLower, c);
    const float lx = bottom ? 24 : 25, ly = bottom ? 6 : 5.5f;
    s.thin(lx, ly - 0.5f, lx, ly + 0.5f);
    // The length runs obliquely along the receding edge, from the front corner at (12, 10) to the
    // back, where the short tick just drawn closes it.
    s.dimH(12, 10, lx, ly, lText, kSideBelow, kEndLower, c, true);
}

// Takes both frames: s places texts relative to the sketch, k supplies the facility's values and
// the page's own origin. Unit design prints the void ratio and stops, as the other items belong to
// a pond's facility.
void Items(InfilPage& s, InfilPage& k, const Values& v)
{
    const int c = v.colour;
    Model& m = s.m();
    if (v.unit) {
        s.text(15, 15, "空隙率" + VbFormat(m.TaniPorosity(kTaniLarge, kSketchPosition), "#0.0") + "(%)");
        return;
    }
    s.text(15, 15, v.value ? "空隙率" + VbFormat(k.repM2(), "##0.0") + "(%)" : "空隙率(%)", c);
    s.text(15, 17,
           v.value ? "土壌の飽和透水係数ko(Qt/Kt)=" + VbFormat(k.repC2(), "#0.0###") + "(m/hr)"
                   : "土壌の飽和透水係数ko(Qt/Kt)(m/hr)",
           c);
    // the position's name stands 2 units right of the sketch and 3 below the page's origin
    m.PrintText = v.value ? std::string(InfilPositionText(v.position)) : "側面･底面浸透，底面浸透，側面浸透の別";
    s.pp().prnText({.x = s.X(2), .y = k.Y(3), .text = m.PrintText, .height = s.h(), .colour = c});
    // The level's leader starts one unit right of the drawing at y = -2: the body ends at x = 22
    // for the bottom form, the side band at x = 25 otherwise.
    const float ax = v.value && v.position == kBottom ? 23 : 26, ay = -2;
    s.text(ax + 3, ay + 1, v.value ? "敷高HL=" + VbFormat(k.printLevel(), "###0.000") + "(m)" : "敷高(HL)", c);
    s.thin(ax, ay, ax + 2, ay);
}

void Arrows(InfilPage& s, const Values& v, bool right, bool left, bool bottom)
{
    const auto arrow = [&](float a1, float b1, float a2, float b2, float h1a, float h1b, float h2a, float h2b) {
        s.outline(a1, b1, a2, b2), s.outline(a2, b2, h1a, h1b), s.outline(a2, b2, h2a, h2b);
    };
    if (right) arrow(20, 1.5f, 23.5f, 3.5f, 21.5f, 1.5f, 21, 3);
    if (left) arrow(1.5f, 4.5f, -2, 6.5f, 0, 4.5f, 0.5f, 6);
    // In facility mode the bottom arrow starts two units lower, at y = 13 instead of 11, and still
    // ends at 16.5, above the formula lines at 20.
    const float f = v.unit ? 0 : 2;
    if (bottom) arrow(12, f + 11, 12, f + 14.5f, 11, f + 12.5f, 13, f + 12.5f);
}

// The formula lines under the sketch: y = sketch y + 20 units + offset (mm).
class Lines {
public:
    Lines(InfilPage& s, const Values& v) : s_(s), v_(v), offset_(-v.pitch) {}
    void advance() { offset_ += v_.pitch; }
    float y() const { return s_.Y(kFormulaTop) + offset_; }
    // The lines advanced so far, counted from the formula lines' base.
    int lineNo() const { return static_cast<int>(std::lround(offset_ / v_.pitch)); }
    // Goes with the line number above: a printer that counts in lines gets the number, and its
    // result times the pitch is set here, so that the next advance continues below its text.
    void setOffset(float o) { offset_ = o; }
    float column(float c) const { return s_.X(c); }
    // Draws at the current offset without moving it; a height of 0 means the sketch's text height.
    void unit(float col, const std::string& t, float heightMm = 0)
    {
        Model& m = s_.m();
        m.PrintText = t;
        s_.pp().prnUnitText({.x = column(col), .y = y(), .text = m.PrintText, .height = heightMm > 0 ? heightMm : s_.h()});
    }
    void line(float col, const std::string& t) { advance(), unit(col, t); }
    // One row: the width label and a-b text raised where "^^" says, then the c text and factors.
    void row(float col, const Row& r, int table)
    {
        advance();
        const std::string first = std::string(r.label) + v_.symbol + r.ab[table];
        unit(col, first);
        // The byte count includes the "^^" mark and takes the raised characters at full width,
        // which the correction, in quarters of the text height, evens out. With 32 bytes, 1.35 mm
        // a byte, a correction of -13 and text 2.7 mm high, the second piece starts 43.2 - 8.775,
        // about 34.4 mm, right of the column.
        const float x2 =
            column(col) + static_cast<float>(AnsiLenB(first)) * v_.byteMm + v_.exponentCorrection * s_.h() / 4;
        const std::string second = "×" + v_.head + r.c[table] +
                                   (v_.value ? "×" + VbFormat(v_.rowL, "0.000") + "×" + v_.cwCm : "×L×Cw×Cm") +
                                   v_.divisor;
        Model& m = s_.m();
        m.PrintText = second;
        s_.pp().prnText({.x = x2, .y = y(), .text = m.PrintText, .height = s_.h()});
    }

private:
    InfilPage& s_;
    const Values& v_;
    float offset_;
};

// Prints one formula block, its heading first. The numerals ① to ③ appear just for the sides
// position, where the side quantity refers to the other two blocks by them.
void Block(Lines& lines, const Values& v, int which, float indent)
{
    const std::string mark = v.position == kSides ? (which == kBoth ? "①" : which == kBottom ? "②" : "③") : "";
    // The tables have no coefficients for the sides alone; their quantity is the difference of the
    // two tabulated cases, so this block has no rows.
    if (which == kSides) {
        lines.line(-5, mark + "側面浸透の場合の" + v.quantity);
        lines.line(-3, v.quantity + "=側面･底面浸透量①-底面浸透量②");
        return;
    }
    lines.line(indent, mark + (which == kBoth ? "側面･底面浸透の場合の" : "底面浸透の場合の") + v.quantity + " (χ=L/W)");
    const int table = which == kBoth ? 0 : 1;
    if (!v.value) {
        for (const Row& r : kRows) lines.row(indent, r, table);
        return;
    }
    // With values, a width on a tabulated point gives one row and a width between two points gives
    // two; the label form above lists all six.
    for (int w : LargeFacilityRows(v.rowW))
        for (const Row& r : kRows)
            if (r.w == w) lines.row(indent, r, table);
}

}  // namespace

// Examples: 20 gives {20}, 25 gives {20, 30}, 50 gives {50}, and 4.9 or 50.1 gives an empty list,
// for which the caller prints a note instead of rows.
std::vector<int> LargeFacilityRows(float w)
{
    if (LargeFacilityOutOfRange(w)) return {};
    std::vector<int> rows;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const float t = static_cast<float>(kRows[i].w);
        if (w == t) return {kRows[i].w};
        // The bound check keeps the last row from looking at a neighbour past the end of the
        // table.
        if (i + 1 < kRows.size() && w > t && w < static_cast<float>(kRows[i + 1].w))
            return {kRows[i].w, kRows[i + 1].w};
    }
    return rows;
}

// Both limits belong to the range: 5 and 50 are tabulated widths.
bool LargeFacilityOutOfRange(float w) { return w < kMinWidth || w > kMaxWidth; }

// First gathers the values for the mode and form, then draws the sketch in a frame of its own,
// then writes the formula lines and notes below it. The order matters: the label form settles
// origin and text height before the sketch's frame is derived from them, and pitch and byte width
// are settled before the line writer is built.
void PrintLargeFacilityPage(PagePrinter& pp, InfilPageArgs& a)
{
    InfilPage k(pp, a);
    Model& m = k.m();
    Values v;
    v.unit = !k.facilityMode();
    v.value = !k.label();
    v.position = k.position();
    v.quantity = v.unit ? "単位設計浸透量Qo(m3/hr/個)" : "設計浸透量Q(m3/s)";
    v.divisor = v.unit ? "" : "/3600";
    v.symbol = v.unit ? "Qo" : "Q";
    v.head = v.unit ? "D" : "H";
    if (v.unit) {
        v.d = m.TaniD(kTaniLarge, kSketchPosition), v.w = m.TaniW(kTaniLarge, kSketchPosition);
        v.l = m.TaniL(kTaniLarge, kSketchPosition);
        // The rows follow the item and position asked for, while the drawing's dimensions just
        // above come from the fixed record of kind 4, position 1.
        v.rowW = m.TaniW(a.item, a.position), v.rowL = m.TaniL(a.item, a.position);
        v.cwCm = VbFormat(m.TaniCw(a.item, a.position), "0.000") + "×" + VbFormat(m.TaniCm(a.item, a.position), "0.000");
    } else if (k.hasFacility()) {
        v.d = k.repDL(), v.w = v.rowW = k.repBL(), v.l = v.rowL = k.repC1();
        v.cwCm = VbFormat(k.repCw(), "0.0##") + "×" + VbFormat(k.repCm(), "0.0##");
    }
    if (k.label()) {
        const float s = a.scale;
        k.labelForm(5 * s, (s <= 1 ? (v.unit ? 2.0f : 7.0f) : 5.0f) * s);
        // Pitch is in millimetres and moves in steps with the zoom, not in proportion: zoom 1
        // gives 2, zoom 1.5 gives 4 and zoom 3 gives 6. The correction for the second piece
        // changes at the same limits.
        v.pitch = s <= 1 ? 2 : s <= 2 ? 4 : 6;
        v.exponentCorrection = s <= 1 ? -13 : s <= 2 ? 10 : 20;
        // The sheet's sketch stands for every position, so it is drawn as sides and bottom
        // together whatever position was read before.
        if (!v.unit) v.colour = kInfilLabelColour, v.position = kBoth;
    } else if (!v.unit) {
        v.pitch = kReportLineUnits * a.scale;
        v.byteMm = a.height * kHalfWidthShare;
    } else {
        // the unit design report's lines follow their text: a raised power clears the line above, and
        // a row's second piece follows the first at the text's byte width
        v.pitch = std::max(v.pitch, a.height * kInfilReportFormulaPitch);
        // The default of 1 mm is the lower limit: text 2.7 mm high gives 1.35 mm a byte, text 1.8
        // mm high would give 0.9 and stays at 1.
        v.byteMm = std::max(v.byteMm, a.height * kHalfWidthShare);
    }
    if (!v.unit)
        k.text(0, 0,
               v.value ? "No1-" + std::to_string(a.item) + "段目 大型貯留浸透施設(敷高=施設上面になるように自動セット)"
                       : "大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)",
               v.colour);
    // the sketch's own origin; the caller's stays
    InfilPageArgs sketchArgs = a;
    const bool toolReport = v.unit && v.value;
    // At 1.5 mm a unit a facility's sketch stands 15 mm right of and below the origin, the unit
    // design report's 7.5 mm right and 3 mm below, where no heading needs the room.
    sketchArgs.x = a.x + (toolReport ? 5 : 10) * a.scale;
    sketchArgs.y = a.y + (toolReport ? 2 : 10) * a.scale;
    InfilPage s(pp, sketchArgs);

    const int pos = v.position;
    Outline(s, pos);
    s.levelMark(5, 1.5f, " ");
    Gravel(s, pos);
    if (pos >= kBoth && pos <= kSides) Dimensions(s, v);
    Items(s, k, v);
    // A position outside 1 to 3 has no formula; it has got the level mark and item texts by now,
    // but no outline, gravel or dimensions.
    if (pos < kBoth || pos > kSides) return;
    const bool sheetSketch = !v.unit && !v.value;
    const bool right = pos != kBottom, bottom = pos != kSides;
    // Side arrows are left out for the bottom position and the bottom arrow for the sides
    // position; the sheet's sketch shows all three.
    Arrows(s, v, right || sheetSketch, right || sheetSketch, bottom || sheetSketch);

    s.formulaLines(kFormulaTop);
    // The frame's pitch replaces the one set above and must do so before the line writer is built,
    // which takes its starting offset from it.
    if (!v.unit && v.value) v.pitch = s.formulaPitchMm();
    if (!v.unit && v.value) v.byteMm = sketchArgs.height * kHalfWidthShare;
    Lines lines(s, v);
    // The sides position indents its two formula blocks by 2 units, under the heading of the side
    // quantity at -5.
    const float indent = pos == kSides ? -3 : -5;
    // The title is drawn before any advance, so it stands one pitch above the base; the extra
    // advance then leaves the base line itself blank before the block.
    if (v.unit) lines.unit(-5, "大型貯留浸透施設(" + std::string(InfilPositionText(pos)) + "の場合)"), lines.advance();
    if (sheetSketch) {
        Block(lines, v, kBoth, indent);
        Block(lines, v, kBottom, indent);
        Block(lines, v, kSides, indent);
    } else if (pos == kBoth) {
        Block(lines, v, kBoth, indent);
    } else if (pos == kBottom) {
        Block(lines, v, kBottom, indent);
    } else {
        // The side quantity wanted comes first as ③, then the blocks ① and ② it is the difference
        // of.
        Block(lines, v, kSides, indent);
        Block(lines, v, kBoth, indent);
        Block(lines, v, kBottom, indent);
    }
    if (!v.unit && v.value && !k.hasFacility()) return;  // a report page without a facility: block ① only

    // the notes: a width between the tabulated ones, or outside the table (no formula row then)
    bool note = false;
    // A tabulated width gets neither note. The sheet's sketch has a width of 0 but skips the range
    // check, being without values, and so gets the interpolation note that suits its full list of
    // rows.
    if (v.value && LargeFacilityOutOfRange(v.rowW)) {
        lines.line(indent, kOutOfRangeNote);
        note = true;
    } else if (!Tabulated(v.rowW)) {
        lines.line(indent, "※1 Wのポイント間は両ポイントの按分");
        note = true;
    }
    if (!v.unit && v.value) {
        // The Qd text is stored under the facility number this lookup returns, not necessarily the
        // item's own; without a positive result the line is left out.
        const int same = FindSameFacility(m, a.item);
        if (same > 0) {
            std::string qd = "H=Dの浸透量Qd=" + m.OutletQdText(m.CurStage, m.CurPond, same);
            const int line = PrintAtLines(pp, qd, "@", lines.column(-3), s.Y(kFormulaTop), lines.lineNo(), v.pitch,
                                          1, s.h());
            lines.setOffset(static_cast<float>(line) * v.pitch);
        }
    }
    // This note is numbered 2 just when a width note took number 1 above.
    lines.line(indent, std::string(note ? "※2" : "※") +
                           (v.unit ? " 付加水圧ありの場合は､求めたQoに" : " 付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに"));
    lines.line(indent, v.unit ? "    次の補正係数βをかけて求める｡(h:付加水位(m))" : "    次の補正係数βをかけて求める｡(h=H-D)");
    std::string beta;
    // The text is asked of the page frame k, for the position drawn; a facility adds its depth,
    // width and length, and the sheet's sketch takes every line.
    if (v.unit) beta = k.correction(kCorrLarge, pos, 1);
    else if (k.hasFacility()) beta = k.correction(kCorrLarge, pos, 2, v.d, v.w, v.l);
    else beta = k.correction(kCorrLarge, kCorrEveryLine, 0);
    // The last text on the page, so the line it ends on is not needed. It continues from the
    // current line number and is indented by a fixed distance in millimetres, whatever the scale.
    PrintAtLines(pp, beta, "@", lines.column(indent) + kCorrectionIndentMm, s.Y(kFormulaTop), lines.lineNo(), v.pitch, 1,
                 s.h());
}

}  // namespace kelvo::report
