// The page-table writer on a recording canvas with fixed-pitch metrics: byte-width columns, header
// bands and frames, group rules, the cell marks, the height fitting and the split of a long table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/format/pens.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbarray.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

constexpr double kTwipsPerMm = 56.7;
constexpr double kTolMm = 0.01;  // positions compared in mm

struct LineMm {
    double x1, y1, x2, y2;
    PenStyle style;
    bool horizontal() const { return std::abs(y1 - y2) < kTolMm; }
    bool vertical() const { return std::abs(x1 - x2) < kTolMm; }
};

class PageTableTest : public ::testing::Test {
protected:
    PageTableTest() : canvas(metrics), pp(canvas, m)
    {
        canvas.startDoc(DocSetup{});
        m.PrinterFontScale = 1.0f;
        m.PrintJobKind = kPrintJobMainReport;
        m.PrintLeftMm = 25;
        m.PrintTopMm = 25;
        m.PrintRightMm = 190;
        m.PrintBottomMm = 277;
        m.LinesPerPage = 48;
        m.CharsPerLine = 37;
        m.ThinLineWidth = 0.1f;
        SetPenSetColor(m);
        SizePageText(m, 87);
        ClearTableBuffer(m);
    }

    // Body rows 1..n as one group, row 1 holding `heads`.
    void body(const std::vector<std::string>& heads, int rows = 1)
    {
        for (std::size_t k = 0; k < heads.size(); ++k) m.PageText(1, static_cast<int>(k) + 1) = heads[k];
        m.TableRuleCount = 1;
        m.TableRuleRows(1) = static_cast<int16_t>(rows);
    }

    float print(float h = 4.0f, int widthMode = 0, int ruleStyle = 0, int rowMode = 0, float y = 0)
    {
        PrintTableBuffer(pp, 30.0f, y, ruleStyle, h, widthMode, rowMode);
        return h;
    }

    std::vector<LineMm> lines(int page = 1) const
    {
        std::vector<LineMm> out;
        for (const DrawOp& op : canvas.document().pages.at(page - 1))
            if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line)
                out.push_back({s->coords[0] / kTwipsPerMm, s->coords[1] / kTwipsPerMm, s->coords[2] / kTwipsPerMm,
                               s->coords[3] / kTwipsPerMm, s->penStyle});
        return out;
    }
    std::vector<TextOp> texts(int page = 1) const
    {
        std::vector<TextOp> out;
        for (const DrawOp& op : canvas.document().pages.at(page - 1))
            if (const auto* t = std::get_if<TextOp>(&op); t && !t->text.empty()) out.push_back(*t);
        return out;
    }
    const TextOp* text(const std::string& s, int page = 1) const
    {
        static TextOp found;
        for (const TextOp& t : texts(page))
            if (t.text == s) return &(found = t);
        return nullptr;
    }
    // x positions of the vertical lines, sorted.
    std::vector<double> verticalXs(int page = 1) const
    {
        std::vector<double> xs;
        for (const LineMm& l : lines(page))
            if (l.vertical()) xs.push_back(std::round(l.x1 * 100) / 100);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
    // Horizontal lines at y (mm).
    std::vector<LineMm> horizontalAt(double y, int page = 1) const
    {
        std::vector<LineMm> out;
        for (const LineMm& l : lines(page))
            if (l.horizontal() && std::abs(l.y1 - y) < kTolMm) out.push_back(l);
        return out;
    }

    FixedPitchMetrics metrics;
    RecordingCanvas canvas;
    Model m;
    PagePrinter pp;
};

// Widths are byte counts × h/2 × font scale, rounded to whole mm with halves to the even neighbour;
// "**" in row 1 takes one byte off; width mode 1 gives columns 3 on 20 bytes whatever their text.
TEST_F(PageTableTest, ColumnWidthsFollowByteCounts)
{
    struct Case {
        std::vector<std::string> heads;
        float h;
        float scale;
        int widthMode;
        std::vector<double> rules;  // x of the column rules and the right side, mm
    };
    const Case cases[] = {
        {{"ab", "洪水吐"}, 4.0f, 1.0f, 0, {30, 34, 46}},         // 2 and 6 bytes: 4 and 12 mm
        {{"ｵﾘﾌｨｽ", "㎡"}, 4.0f, 0.926f, 0, {30, 39, 43}},        // 5 × 2 × 0.926 = 9.26 → 9; 2 bytes 3.7 → 4
        {{"a", "abc", "abcde"}, 5.0f, 1.0f, 0, {30, 32, 40, 52}},  // 2.5 → 2, 7.5 → 8, 12.5 → 12
        {{"m**2", "Q"}, 4.0f, 1.0f, 0, {30, 36, 38}},            // "**": 4 bytes less one = 6 mm
        {{"n", "t", "x", "yy"}, 4.0f, 1.0f, kWidthFixedColumns, {30, 32, 34, 54, 74}},  // 20 bytes from column 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heads[0]);
        RecordingCanvas fresh(metrics);
        fresh.startDoc(DocSetup{});
        PagePrinter printer(fresh, m);
        ClearTableBuffer(m);
        body(c.heads);
        m.PrinterFontScale = c.scale;
        m.PrintLineNo = 2;
        float h = c.h;
        PrintTableBuffer(printer, 30.0f, 0, 0, h, c.widthMode, 0);
        std::vector<double> xs;
        for (const DrawOp& op : fresh.document().pages[0])
            if (const auto* s = std::get_if<ShapeOp>(&op); s && std::abs(s->coords[0] - s->coords[2]) < 0.1)
                xs.push_back(std::round(s->coords[0] / kTwipsPerMm * 100) / 100);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        EXPECT_EQ(xs, c.rules);
        EXPECT_FLOAT_EQ(m.TableRightMm, static_cast<float>(c.rules.back()));
        EXPECT_EQ(m.PrintLineNo, 2) << "a body without header rows takes no line";
    }
}

// A body alone is one box from line PrintLineNo (5 mm lines in the main report); each cell is
// centred in its column with its bottom on its row's lower edge.
TEST_F(PageTableTest, BodyBoxAndCentredCells)
{
    body({"ab", "洪水吐"}, 3);
    m.PageText(2, 1) = "1";
    m.PrintLineNo = 4;  // top 25 + 20 = 45
    print();
    EXPECT_FLOAT_EQ(m.TableLeftMm, 30.0f);
    EXPECT_FLOAT_EQ(m.TableRightMm, 46.0f);
    EXPECT_FLOAT_EQ(m.TableBottomMm, 45.0f + 3 * 5 + 0.5f);
    EXPECT_EQ(horizontalAt(45.5).size(), 1u);
    EXPECT_EQ(horizontalAt(60.5).size(), 1u);
    const TextOp* one = text("1");
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(one->x / kTwipsPerMm, 30 + (4 - 1 * 2) / 2.0, kTolMm) << "1 byte of 2 mm centred in 4 mm";
    const TextOp* kanji = text("洪水吐");
    ASSERT_NE(kanji, nullptr);
    EXPECT_NEAR(kanji->x / kTwipsPerMm, 34.5, kTolMm) << "as wide as its column: 0.5 mm in";
    EXPECT_EQ(kanji->colour, PaletteColor(0));
}

// No printed text comes closer than half a millimetre to a column rule: a text that would (a cell
// as wide as its column, a right-aligned number filling it, a text wider than its column) moves in
// or is made smaller to fit between the paddings; a text with room keeps its place (centred, or
// half a millimetre in when as wide as its column or wider).
TEST_F(PageTableTest, NoTextTouchesARule)
{
    constexpr double kPadMm = 0.5;
    struct Case {
        const char* name;
        std::vector<std::string> row1, row2;
        bool row2Adjusted;  // row 2's first cell leaves that place or is drawn smaller
    };
    const Case cases[] = {
        {"as wide as the column", {"洪水吐", "ab"}, {"12.345", "1"}, true},
        {"number filling the column", {"  継続時間", "ab"}, {"1100.00000", "2"}, true},
        {"number with a leading blank", {"123456", "x"}, {" 12.34", "y"}, true},
        {"text wider than its column: smaller, from the padding", {"ab", "cd"}, {"流出量合計値", "e"}, true},
        {"texts with room", {" 時  刻 ", "  No  "}, {"10", "1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas fresh(metrics);
        fresh.startDoc(DocSetup{});
        PagePrinter printer(fresh, m);
        ClearTableBuffer(m);
        body(c.row1, 2);
        for (std::size_t k = 0; k < c.row2.size(); ++k) m.PageText(2, static_cast<int>(k) + 1) = c.row2[k];
        m.PrintLineNo = 2;
        float h = 4.0f;
        PrintTableBuffer(printer, 30.0f, 0, 0, h, 0, 0);
        std::vector<double> rules;
        std::vector<TextOp> drawn;
        for (const DrawOp& op : fresh.document().pages[0]) {
            if (const auto* s = std::get_if<ShapeOp>(&op); s && std::abs(s->coords[0] - s->coords[2]) < 0.1)
                rules.push_back(s->coords[0] / kTwipsPerMm);
            if (const auto* t = std::get_if<TextOp>(&op)) drawn.push_back(*t);
        }
        std::sort(rules.begin(), rules.end());
        ASSERT_EQ(drawn.size(), c.row1.size() + c.row2.size());
        for (const TextOp& t : drawn) {
            const std::size_t first = t.text.find_first_not_of(' '), last = t.text.find_last_not_of(' ');
            const double left = (t.x + metrics.width(t.text.substr(0, first), t.font)) / kTwipsPerMm;
            const double right = (t.x + metrics.width(t.text.substr(0, last + 1), t.font)) / kTwipsPerMm;
            // the rules either side of the text's middle
            const double middle = (left + right) / 2;
            const auto after = std::upper_bound(rules.begin(), rules.end(), middle);
            ASSERT_TRUE(after != rules.begin() && after != rules.end()) << t.text;
            EXPECT_GE(left, *(after - 1) + kPadMm - kTolMm) << t.text;
            EXPECT_LE(right, *after - kPadMm + kTolMm) << t.text;
        }
        // where the text would stand without the padding, at the table's text height
        const TextOp& second = drawn[c.row1.size()];
        const double room = (rules[1] - rules[0] - AnsiLenB(second.text) * h / 2) / 2;
        const double unpadded = rules[0] + (room > 0 ? room : 0.5);
        const bool smaller = second.font.pt < drawn.back().font.pt - 0.01;  // the last cell has room
        EXPECT_EQ(std::abs(second.x / kTwipsPerMm - unpadded) > kTolMm || smaller, c.row2Adjusted) << second.text;
    }
}

// Heads padded with blanks whose columns round down under their byte widths (3.8 mm type: 6 bytes
// are 11.4 mm in an 11 mm column): their printed characters fit between the paddings, so they print
// at the table's height, clear of the rules, and only their blanks pass the column.
TEST_F(PageTableTest, APaddedHeadInARoundedDownColumnKeepsTheTablesHeight)
{
    constexpr double kPadMm = 0.5;
    const std::vector<std::string> heads = {" 採用 ", "  No   ", " 流出量 ", "    浸透ます    "};
    body(heads);
    m.PrintLineNo = 2;
    const float h = print(3.8f);
    ASSERT_FLOAT_EQ(h, 3.8f);
    const std::vector<double> rules = verticalXs();
    ASSERT_EQ(rules.size(), heads.size() + 1);
    for (std::size_t k = 0; k < heads.size(); ++k) {
        SCOPED_TRACE(heads[k]);
        const TextOp* t = text(heads[k]);
        ASSERT_NE(t, nullptr);
        EXPECT_LT(rules[k + 1] - rules[k], AnsiLenB(heads[k]) * 3.8 / 2) << "the column rounds down";
        EXPECT_NEAR(t->font.pt, pp.mmToPoints(3.8f), 1e-3);
        const std::string& s = t->text;
        const std::size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
        const double left = (t->x + metrics.width(s.substr(0, first), t->font)) / kTwipsPerMm;
        const double right = (t->x + metrics.width(s.substr(0, last + 1), t->font)) / kTwipsPerMm;
        EXPECT_GE(left, rules[k] + kPadMm - kTolMm);
        EXPECT_LE(right, rules[k + 1] - kPadMm + kTolMm);
    }
}

// Header rows: decided by columns 1 and 2 only; one header row of single spans shares the body's
// frame, a spanning cell gives it a frame of its own, two header rows are framed side by side and
// the body's top side leaves out column 1.
TEST_F(PageTableTest, HeaderBandsAndTheirFrames)
{
    struct Case {
        const char* name;
        void (*fill)(Model&);
        int lines;                      // PrintLineNo taken
        int linesAtBodyTop;             // horizontal lines at the body's top + 0.5
        double bodyTopFromX;            // where the last of them (the body's top side) starts
    };
    const Case cases[] = {
        {"row -1 only in column 3", [](Model& m) { m.PageText(-1, 3) = "X"; }, 0, 1, 30},
        {"single spans share the frame",
         [](Model& m) {
             m.PageText(0, 1) = "A";
             m.PageText(0, 2) = "B";
             m.PageColumnWidths(1, 1) = 1;
             m.PageColumnWidths(1, 2) = 1;
         },
         1, 0, -1},
        {"a spanning cell frames itself",
         [](Model& m) {
             m.PageText(0, 1) = "AB";
             m.PageColumnWidths(1, 1) = 2;
         },
         1, 2, 30},  // the header row's bottom side and the body's top side
        {"two header rows",
         [](Model& m) {
             m.PageText(-1, 1) = "T";
             m.PageColumnWidths(0, 1) = 2;
             m.PageText(0, 1) = "A";
             m.PageText(0, 2) = "B";
             m.PageColumnWidths(1, 1) = 1;
             m.PageColumnWidths(1, 2) = 1;
         },
         2, 2, 34},  // row 0's bottom side, then the body's top side from column 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas fresh(metrics);
        fresh.startDoc(DocSetup{});
        PagePrinter printer(fresh, m);
        ClearTableBuffer(m);
        body({"ab", "洪水吐"}, 2);
        c.fill(m);
        m.PrintLineNo = 0;
        float h = 4.0f;
        PrintTableBuffer(printer, 30.0f, 0, 0, h, 0, 0);
        EXPECT_EQ(m.PrintLineNo, c.lines);
        const double bodyTop = 25 + 5 * c.lines + 0.5;
        int atTop = 0;
        double from = -1;
        for (const DrawOp& op : fresh.document().pages[0])
            if (const auto* s = std::get_if<ShapeOp>(&op); s && std::abs(s->coords[1] - s->coords[3]) < 0.1 &&
                                                         std::abs(s->coords[1] / kTwipsPerMm - bodyTop) < kTolMm) {
                ++atTop;
                from = std::min(s->coords[0], s->coords[2]) / kTwipsPerMm;
            }
        EXPECT_EQ(atTop, c.linesAtBodyTop);
        if (c.linesAtBodyTop > 0) {
            EXPECT_NEAR(from, c.bodyTopFromX, kTolMm);
        }
        EXPECT_FLOAT_EQ(m.TableBottomMm, static_cast<float>(bodyTop + 2 * 5));
    }
}

// Groups (3, 20) give one rule below body row 3; with rule style 1 and four groups the rules after
// groups 1 and 3 are solid and the one after group 2 dotted.
TEST_F(PageTableTest, GroupRules)
{
    body({"ab", "cd"});
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = 3;
    m.TableRuleRows(2) = 20;
    print();
    const double top = 25;
    auto inner = [&](int page) {
        std::vector<LineMm> out;
        for (const LineMm& l : lines(page))
            if (l.horizontal() && l.y1 > top + 1 && l.y1 < m.TableBottomMm - 0.1) out.push_back(l);
        std::sort(out.begin(), out.end(), [](const LineMm& a, const LineMm& b) { return a.y1 < b.y1; });
        return out;
    };
    auto rules = inner(1);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_NEAR(rules[0].y1, top + 3 * 5 + 0.5, kTolMm);

    m.TableRuleCount = 4;
    m.TableRuleRows(1) = 2;
    m.TableRuleRows(2) = 2;
    m.TableRuleRows(3) = 2;
    m.TableRuleRows(4) = 2;
    canvas.newPage();
    print(4.0f, 0, kRulesDotted);
    rules = inner(2);
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].style, PenStyle::Solid);
    EXPECT_EQ(rules[1].style, PenStyle::Dot);
    EXPECT_EQ(rules[2].style, PenStyle::Solid);
}

// "%U" underlines the rest of the cell and is consumed; "Over", and a level's "満水" with its
// emptying time, print in PenColor(7): red with the colour pens, black with the monochrome ones.
TEST_F(PageTableTest, UnderlineAndOverMarks)
{
    body({"ab", "cd"}, 3);
    m.PageText(2, 1) = "%U12";
    m.PageText(3, 2) = "Over";
    m.PageText(3, 1) = "満水(310分)";
    print();
    EXPECT_EQ(text("満水(310分)")->colour, PaletteColor(12));
    EXPECT_EQ(text("cd")->colour, text("ab")->colour) << "other cells keep the text pen";
    ASSERT_NE(text("12"), nullptr);
    EXPECT_TRUE(text("12")->font.underline);
    EXPECT_EQ(m.PageText(2, 1), "12");
    EXPECT_EQ(m.PrintUnderline, 0);
    EXPECT_EQ(text("Over")->colour, PaletteColor(12));
    EXPECT_FALSE(text("Over")->font.underline);

    canvas.newPage();
    SetPenSetMono(m);
    print();
    EXPECT_FALSE(text("12", 2)->font.underline) << "a second printing is no longer underlined";
    EXPECT_EQ(text("Over", 2)->colour, PaletteColor(0));
}

// Height 0 fits row 1 to the line: CharsPerLine × 8 / f / scale bytes must exceed its bytes.
// Portrait (37 characters) at scale 0.926: 79 bytes fit at 4.0, 80 at 3.95; nothing fits 600.
// A head row with units (under no header rows) keeps its letters at the table's height, and their
// raised 2 or 3 clear of the frame's top: the row stands lower by a quarter of the height,
// the rows under it with it, all still inside the frame.
TEST_F(PageTableTest, AHeadWithUnitsKeepsItsSizeAndItsRaisedPartsUnderTheTopRule)
{
    constexpr double kPtPerMm = 72 / 25.4;
    constexpr double kClearMm = 0.2;  // the least room between a raised part and the rule above it
    struct Case {
        const char* name;
        std::vector<std::string> heads;
        float h;
        int jobKind, rowMode;
        float y;
    };
    const Case cases[] = {
        {"level table of the main report", {"水位H(m) ", "湛水面積F(m2)", "  湛水容量V(m3)  "}, 3.7f,
         kPrintJobMainReport, kRowsFromHeight, 0},
        {"level-area table of the graph page", {" 水位H(m)  ", " 湛水面積F(m2)  ", "   湛水容量V(m3)    "}, 3.0f,
         kPrintJobIntensityTools, kRowsFromHeight, 60},
        {"a unit in 5 mm rows", {"  No  ", "流量Q(m3/s)"}, 4.0f, kPrintJobMainReport, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas fresh(metrics);
        fresh.startDoc(DocSetup{});
        PagePrinter printer(fresh, m);
        m.PrintJobKind = c.jobKind;
        ClearTableBuffer(m);
        for (std::size_t k = 0; k < c.heads.size(); ++k) {
            m.PageText(1, static_cast<int>(k) + 1) = c.heads[k];
            m.PageText(2, static_cast<int>(k) + 1) = "1.5";
            m.PageText(3, static_cast<int>(k) + 1) = "2.0";
        }
        m.TableRuleCount = 2;
        m.TableRuleRows(1) = 1;
        m.TableRuleRows(2) = 2;
        m.PrintLineNo = 2;
        float h = c.h;
        PrintTableBuffer(printer, 30.0f, c.y, 0, h, 0, c.rowMode);
        double top = 1e9, bottom = -1e9;
        for (const DrawOp& op : fresh.document().pages[0])
            if (const auto* s = std::get_if<ShapeOp>(&op); s && std::abs(s->coords[1] - s->coords[3]) < 0.1) {
                top = std::min(top, s->coords[1] / kTwipsPerMm);
                bottom = std::max(bottom, s->coords[1] / kTwipsPerMm);
            }
        int raised = 0;
        for (const DrawOp& op : fresh.document().pages[0]) {
            const auto* t = std::get_if<TextOp>(&op);
            if (t == nullptr || t->text.empty()) continue;
            const double y = t->y / kTwipsPerMm, height = t->font.pt / kPtPerMm;
            if (t->text.find_first_not_of("234") == std::string::npos) {  // a raised part
                ++raised;
                EXPECT_GE(y, top + kClearMm) << t->text;
                continue;
            }
            EXPECT_NEAR(t->font.pt, c.h * kPtPerMm, 0.05) << t->text;  // not fitted smaller
            EXPECT_GE(y, top) << t->text;
            EXPECT_LE(y + height, bottom + kTolMm) << t->text;
        }
        EXPECT_EQ(raised, static_cast<int>(c.heads.size()) - 1);
        EXPECT_NEAR(m.TableBottomMm, bottom, kTolMm);
    }
}

TEST_F(PageTableTest, HeightFitting)
{
    m.PrinterFontScale = 0.926f;
    struct Case {
        int bytes;
        float expected;
    };
    for (const Case c : {Case{79, 4.0f}, Case{80, 3.95f}, Case{10, 4.0f}, Case{600, 0.0f}}) {
        SCOPED_TRACE(c.bytes);
        ClearTableBuffer(m);
        const int cells = (c.bytes + 39) / 40;
        for (int k = 1, left = c.bytes; k <= cells; ++k, left -= 40)
            m.PageText(1, k) = std::string(static_cast<std::size_t>(std::min(40, left)), 'x');
        m.TableRuleCount = 1;
        m.TableRuleRows(1) = 1;
        float h = 0;
        PrintTableBuffer(pp, 30, 0, 0, h, 0, 0);
        EXPECT_FLOAT_EQ(h, c.expected);
    }
}

// Row height mode 1: h + 0.5 in the main report, h + h/4 in a tool report; 5 mm otherwise.
TEST_F(PageTableTest, RowHeights)
{
    struct Case {
        int job;
        int rowMode;
        float rowMm;
    };
    for (const Case c : {Case{kPrintJobMainReport, 1, 4.5f}, Case{3, 1, 5.0f}, Case{kPrintJobMainReport, 0, 5.0f}}) {
        ClearTableBuffer(m);
        body({"ab"}, 4);
        m.PrintJobKind = static_cast<int16_t>(c.job);
        m.PrintLineNo = 0;
        print(4.0f, 0, 0, c.rowMode, 50.0f);
        EXPECT_FLOAT_EQ(m.TableBottomMm, 50.0f + 4 * c.rowMm + 0.5f) << c.job << " " << c.rowMode;
    }
}

// Width mode 2 draws the fraction bars of the rainfall table under body row 2 in columns 3, 6, 7:
// 2 mm above y0 + 10, from the cell's text + 4.5, 4, 5 mm, 13.3, 7, 7 mm long.
TEST_F(PageTableTest, RainTableFractionBars)
{
    // A column whose rows 1 and 3 hold texts is a fraction: its bar, at the middle of row 2 (the
    // row's bottom less 2 mm), fills row 2's blanks after the text left of it, half a blank clear
    // of the texts beside it (measured in the font the row was printed in: "Q=   f･A" is wider
    // than its column and printed smaller), or up to half a millimetre before the column's right
    // rule when nothing follows. No bar without a numerator or a denominator.
    const std::vector<std::string> numerators = {"n", "   a      ", "  1    ", "    ", " 1 "};
    const std::vector<std::string> bars = {"n", "r=      ", "Q=   f･A", "x  y", "R=  "};
    const std::vector<std::string> denominators = {"", " t+b ", "360", "z", ""};
    body(numerators, 3);
    for (int k = 1; k <= 5; ++k) {
        m.PageText(2, k) = bars[static_cast<std::size_t>(k - 1)];
        m.PageText(3, k) = denominators[static_cast<std::size_t>(k - 1)];
    }
    m.PrintLineNo = 0;
    print(4.0f, kWidthRainTable);
    const auto drawn = horizontalAt(25 + 10 - 2);
    ASSERT_EQ(drawn.size(), 2u);
    const std::vector<double> rules = verticalXs();
    ASSERT_GE(rules.size(), 3u);
    const auto mm = [](double twips) { return twips / kTwipsPerMm; };
    ASSERT_TRUE(text("r=      ") && text("Q=   f･A"));
    const TextOp rText = *text("r=      "), qText = *text("Q=   f･A");
    const TextOp* r = &rText;
    const TextOp* q = &qText;
    EXPECT_LT(q->font.pt, r->font.pt) << "the wide row printed smaller";
    struct Want {
        double left, right;
    };
    const double rBlank = mm(metrics.width(" ", r->font)), qBlank = mm(metrics.width(" ", q->font));
    const double column2Right = rules[2];
    const Want want[] = {
        {mm(r->x + metrics.width("r=", r->font)) + rBlank / 2, column2Right - 0.5},
        {mm(q->x + metrics.width("Q=", q->font)) + qBlank / 2, mm(q->x + metrics.width("Q=   ", q->font)) - qBlank / 2},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const LineMm& b = drawn[i];
        EXPECT_NEAR(std::min(b.x1, b.x2), want[i].left, kTolMm) << i;
        EXPECT_NEAR(std::max(b.x1, b.x2), want[i].right, kTolMm) << i;
    }
}

// A table longer than the page is split: each page frames what fits above PrintBottomMm, under the
// header row and the heading group printed again; every data row prints once.
TEST_F(PageTableTest, LongTableSplitsWithItsHeadingRepeated)
{
    m.PageText(0, 1) = "時刻";
    m.PageText(0, 2) = "流量";
    m.PageColumnWidths(1, 1) = 1;
    m.PageColumnWidths(1, 2) = 1;
    m.PageText(1, 1) = "(分)";
    m.PageText(1, 2) = "m3/s";
    const int dataRows = 120;
    for (int i = 1; i <= dataRows; ++i) {
        m.PageText(1 + i, 1) = std::to_string(i);
        m.PageText(1 + i, 2) = "q" + std::to_string(i);
    }
    EXPECT_GE(m.PageText.rows(), 1 + dataRows) << "the buffer holds the whole table";
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = 1;
    m.TableRuleRows(2) = static_cast<int16_t>(dataRows);
    m.PrintLineNo = 0;
    print();
    const int pages = canvas.pageCount();
    ASSERT_GE(pages, 3);
    int printed = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_NE(text("時刻", page), nullptr);
        EXPECT_NE(text("(分)", page), nullptr);
        // clear of the page number at the foot: no row below the page's last text line
        for (const LineMm& l : lines(page))
            EXPECT_LE(std::max(l.y1, l.y2), LineTopMm(m, m.LinesPerPage) + 0.5 + kTolMm);
        for (const TextOp& t : texts(page))
            if (t.text[0] == 'q') ++printed;
    }
    EXPECT_EQ(printed, dataRows);
    EXPECT_NE(text("q" + std::to_string(dataRows), pages), nullptr);
    EXPECT_EQ(m.PrintLineNo, 1) << "the last page's header row";
    EXPECT_LE(m.TableBottomMm, m.PrintBottomMm);
}

// A record of two rows (its names, the values under them with columns 1 and 2 blank) that meets
// the page's foot is not cut: it opens the next page whole under the headings; a record taller than
// a page is still split.
TEST_F(PageTableTest, ASplitNeverCutsARecordUnlessItIsTallerThanAPage)
{
    m.PageText(1, 1) = "段目";
    m.PageText(1, 2) = "名称";
    m.PageText(1, 3) = "条件";
    const int records = 30;
    for (int i = 1; i <= records; ++i) {
        m.PageText(2 * i, 2) = std::to_string(i);
        m.PageText(2 * i, 3) = "name" + std::to_string(i);
        m.PageText(2 * i + 1, 3) = "value" + std::to_string(i);
    }
    m.TableRuleCount = 2;
    m.TableRuleRows(1) = 1;
    m.TableRuleRows(2) = static_cast<int16_t>(2 * records);
    const PageTextBuffer table = m.PageText;
    for (int start : {0, 1}) {  // the foot meets a record's first row or its second
        SCOPED_TRACE(start);
        canvas.startDoc(DocSetup{});
        m.PageText = table;
        m.PrintLineNo = static_cast<int16_t>(start);
        print();
        ASSERT_GE(canvas.pageCount(), 2);
        for (int i = 1; i <= records; ++i) {
            int namePage = 0, valuePage = 0;
            for (int page = 1; page <= canvas.pageCount(); ++page) {
                if (text("name" + std::to_string(i), page)) namePage = page;
                if (text("value" + std::to_string(i), page)) valuePage = page;
            }
            EXPECT_EQ(namePage, valuePage) << "record " << i;
        }
    }

    // one record of 60 rows: no page holds it, so it runs on over the pages
    ClearTableBuffer(m);
    canvas.startDoc(DocSetup{});
    m.PageText(1, 1) = "段目";
    m.PageText(1, 2) = "名称";
    m.PageText(1, 3) = "条件";
    m.PageText(2, 2) = "1";
    for (int r = 2; r <= 61; ++r) m.PageText(r, 3) = "line" + std::to_string(r);
    m.TableRuleRows(2) = 60;
    m.PrintLineNo = 10;
    print();
    ASSERT_GE(canvas.pageCount(), 2);
    EXPECT_NE(text("line2", 1), nullptr) << "begun on the page it met";
    EXPECT_NE(text("line61", canvas.pageCount()), nullptr);
}

// A cell is broken at a character boundary into pieces of at most the given bytes, at a blank or
// "・" past the piece's middle when there is one; nothing printed is lost.
TEST(WrapCellText, BreaksAtCharactersPreferringBlanksAndDotsPastTheMiddle)
{
    const struct {
        std::string text;
        int bytes;
        std::vector<std::string> pieces;
    } cases[] = {
        {"住宅地", 14, {"住宅地"}},
        {"住宅地        ", 14, {"住宅地        "}},  // a padded name stays as it is
        {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},
        {"ab cd efgh", 6, {"ab cd", "efgh"}},
        {"公園・緑地帯と調整池", 10, {"公園・", "緑地帯と調", "整池"}},
        {"あいう", 3, {"あ", "い", "う"}},  // a full-width character is never halved
        {"あいう", 1, {"あ", "い", "う"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapCellText(c.text, c.bytes), c.pieces) << c.text << " / " << c.bytes;
}

// Widened columns take their widest cell of any row with room for the padding, so every cell
// prints at the table's height; a long name of the wrapped column goes onto inserted rows of its
// group, its row's other cells staying on its first line.
TEST_F(PageTableTest, WidenedColumnsAndAWrappedNameKeepEveryCellAtTheTablesHeight)
{
    const std::string name = "市街化調整区域内既存宅地";  // 24 bytes
    body({"名称", "面積"}, 3);
    m.PageText(2, 1) = name;
    m.PageText(2, 2) = "12.3456";
    m.PageText(3, 1) = "道路";
    m.PageText(3, 2) = "0.5";
    float h = 4.0f;
    PrintTableBuffer(pp, 30.0f, 0, 0, h, 0, 0, CellFit{.widenThrough = 2, .wrapColumn = 1, .wrapBytes = 12});
    EXPECT_EQ(m.TableRuleRows(1), 4) << "one row inserted for the name's second piece";
    EXPECT_EQ(m.PageText(2, 1) + m.PageText(3, 1), name);
    EXPECT_EQ(m.PageText(2, 2), "12.3456");
    EXPECT_EQ(m.PageText(3, 2), "");
    EXPECT_EQ(m.PageText(4, 1), "道路");
    const std::vector<double> xs = verticalXs();
    ASSERT_EQ(xs.size(), 3u);
    for (const TextOp& t : texts()) {
        SCOPED_TRACE(t.text);
        EXPECT_DOUBLE_EQ(t.font.pt, texts().front().font.pt) << "no cell drawn smaller";
        const double left = t.x / kTwipsPerMm, right = left + AnsiLenB(t.text) * 2.0;  // 4 mm, scale 1
        const auto column = std::upper_bound(xs.begin(), xs.end(), left);
        ASSERT_NE(column, xs.begin());
        ASSERT_NE(column, xs.end());
        EXPECT_GE(left, *(column - 1) + 0.5 - kTolMm);
        EXPECT_LE(right, *column - 0.5 + kTolMm);
    }
}

// A header cell spanning several widened columns that is wider than they are widens them, so it
// prints at the table's height between the rules at its span's ends; the columns share the
// millimetres it lacks, and a head over columns left narrow keeps the writer's fit.
TEST_F(PageTableTest, AHeadSpanningWidenedColumnsWidensThemToPrintAtTheTablesHeight)
{
    struct Span {
        int row, cell, columns;
        std::string text;
    };
    const struct {
        const char* what;
        int columns;
        std::vector<Span> heads;
        int widenThrough;
        std::vector<double> rules;  // x of the body's column rules and right side, mm
    } cases[] = {
        // the columns take "1.0", 7 mm; "設計浸透量(Q×N)" 16 bytes needs 33 mm: 19 more, 10 and 9
        {"one header row", 2, {{0, 1, 2, "設計浸透量(Q×N)"}}, 2, {30, 47, 63}},
        // the lower row first: "浸透ﾄﾚﾝﾁ等" 10 bytes, 21 mm, 7 more over columns 1..2 (4, 3); then
        // "単位設計浸透量と設置数量" 24 bytes, 49 mm, over 11 + 10 + 7 mm: 21 more, 7 each
        {"a group over a head", 3, {{-1, 1, 3, "単位設計浸透量と設置数量"}, {0, 1, 2, "浸透ﾄﾚﾝﾁ等"}, {0, 2, 1, "計"}},
         3, {30, 48, 65, 79}},
        // measured on row 1 ("Q", "N": 2 mm each), the head drawn smaller
        {"columns not widened", 2, {{0, 1, 2, "設計浸透量(Q×N)"}}, 0, {30, 32, 34}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas fresh(metrics);
        fresh.startDoc(DocSetup{});
        PagePrinter printer(fresh, m);
        ClearTableBuffer(m);
        const char* heads[] = {"Q", "N", "M"};
        for (int k = 1; k <= c.columns; ++k) {
            m.PageText(1, k) = heads[k - 1];
            m.PageText(2, k) = "1.0";
        }
        m.TableRuleCount = 1;
        m.TableRuleRows(1) = 2;
        for (const Span& h : c.heads) {
            m.PageText(h.row, h.cell) = h.text;
            m.PageColumnWidths(h.row == -1 ? 0 : 1, h.cell) = static_cast<float>(h.columns);
        }
        m.PrintLineNo = 2;
        float h = 4.0f;
        PrintTableBuffer(printer, 30.0f, 0, 0, h, 0, 0, CellFit{.widenThrough = c.widenThrough});
        // the body's rules: the vertical lines reaching below its first row's text
        const TextOp* first = nullptr;
        for (const DrawOp& op : fresh.document().pages.at(0))
            if (const auto* t = std::get_if<TextOp>(&op); t && t->text == "1.0" && first == nullptr) first = t;
        ASSERT_NE(first, nullptr);
        std::vector<double> xs;
        for (const DrawOp& op : fresh.document().pages.at(0))
            if (const auto* l = std::get_if<ShapeOp>(&op); l && l->kind == ShapeOp::Line &&
                                                          std::abs(l->coords[0] - l->coords[2]) < 0.5 &&
                                                          std::max(l->coords[1], l->coords[3]) > first->y)
                xs.push_back(std::round(l->coords[0] / kTwipsPerMm * 100) / 100);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        EXPECT_EQ(xs, c.rules);
        if (c.widenThrough == 0) continue;
        for (const DrawOp& op : fresh.document().pages.at(0)) {
            if (const auto* t = std::get_if<TextOp>(&op); t && !t->text.empty()) {
                EXPECT_EQ(t->font.pt, first->font.pt) << t->text << " drawn smaller";
            }
        }
    }
}

// ClearTableBuffer empties the cells and the spans and keeps the row groups; the buffer grows for
// a row written below its end and refuses a column outside 1..20.
TEST_F(PageTableTest, ClearAndBufferBounds)
{
    m.PageText(-1, 20) = "x";
    m.PageColumnWidths(0, 14) = 3;
    m.TableRuleCount = 2;
    ClearTableBuffer(m);
    EXPECT_EQ(m.PageText(-1, 20), "");
    EXPECT_EQ(m.PageColumnWidths(0, 14), 0.0f);
    EXPECT_EQ(m.TableRuleCount, 2);
    EXPECT_EQ(m.PageText.rows(), 87);
    m.PageText(200, 3) = "far";
    EXPECT_EQ(m.PageText.rows(), 200);
    EXPECT_EQ(m.PageText(150, 3), "");
    const Model& cm = m;
    EXPECT_EQ(cm.PageText(500, 1), "");
    EXPECT_THROW(m.PageText(1, 21), VbSubscriptError);
    EXPECT_THROW(m.PageText(-2, 1), VbSubscriptError);
}

// ---- a long table in blocks

struct RowBlocksCase {
    int rows;
    bool landscape;
    int perBlock, blocks;
};

class RowsPerBlock : public PageTableTest, public ::testing::WithParamInterface<RowBlocksCase> {};

// The block size by row count; above 40 rows shared among the blocks across (2 portrait, 3
// landscape), rounded up to a multiple of 5 and capped; blocks = Int(rows / size + 0.99). The
// buffer is emptied first.
TEST_P(RowsPerBlock, SizeAndCount)
{
    const RowBlocksCase& c = GetParam();
    m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
    m.PageText(3, 2) = "old";
    const RowBlocks b = TableRowsPerBlock(m, c.rows);
    EXPECT_EQ(b.rowsPerBlock, c.perBlock) << c.rows;
    EXPECT_EQ(b.blocks, c.blocks) << c.rows;
    EXPECT_EQ(m.PageText(3, 2), "");
}

INSTANTIATE_TEST_SUITE_P(
    TableRowsPerBlock, RowsPerBlock,
    ::testing::Values(RowBlocksCase{0, false, 12, 0}, RowBlocksCase{12, false, 12, 1}, RowBlocksCase{13, false, 10, 2},
                      RowBlocksCase{20, false, 10, 2}, RowBlocksCase{21, false, 15, 2}, RowBlocksCase{30, true, 15, 2},
                      RowBlocksCase{31, false, 20, 2}, RowBlocksCase{40, false, 20, 2},
                      RowBlocksCase{41, false, 20, 3},   // 41 / 2 = 20, a multiple of 5 already
                      RowBlocksCase{45, false, 25, 2},   // 22 → 25
                      RowBlocksCase{66, true, 25, 3},    // 22 → 25
                      RowBlocksCase{61, true, 20, 4},    // 20: 61 / 20 + 0.99 = 4.04
                      RowBlocksCase{100, true, 25, 4},   // 33 → 35, capped at 25
                      RowBlocksCase{100, false, 40, 3},  // 50, capped at 40
                      RowBlocksCase{250, false, 40, 7},  // beyond 100 rows: the capped size
                      RowBlocksCase{250, true, 25, 10}));

// Blocks across from the width of the table printed last and the gap; the offset of each block in
// whole millimetres.
TEST_F(PageTableTest, BlocksAcrossThePrintableWidth)
{
    m.PrintWidthMm = 160;
    m.TableLeftMm = 30;
    m.TableRightMm = 77.5f;  // 47.5 mm wide
    EXPECT_EQ(BlocksAcross(m, 5), 3);   // 160 / 52.5 = 3.05
    EXPECT_EQ(BlocksAcross(m, 10), 2);  // 160 / 57.5 = 2.78
    m.TableRightMm = 80;                // 50 mm: 160 / 53.5 = 2.99, and the 0.1 of slack makes it 3
    EXPECT_EQ(BlocksAcross(m, 3.5f), 3);
    m.TableRightMm = 230;  // wider than the page: still one block
    EXPECT_EQ(BlocksAcross(m, 10), 1);
    m.TableRightMm = m.TableLeftMm = 0;  // nothing printed yet
    EXPECT_EQ(BlocksAcross(m, 0), 1);

    m.TableLeftMm = 30;
    m.TableRightMm = 77.5f;
    EXPECT_FLOAT_EQ(BlockOffsetMm(m, 10, 0, 6), 6);
    EXPECT_FLOAT_EQ(BlockOffsetMm(m, 10, 1, 6), 64);   // 57.5 + 6 = 63.5 → 64 (half to even)
    EXPECT_FLOAT_EQ(BlockOffsetMm(m, 10, 1, 4), 62);   // 61.5 → 62
    EXPECT_FLOAT_EQ(BlockOffsetMm(m, 5, 1, 0), 52);    // 52.5 → 52
    EXPECT_FLOAT_EQ(BlockOffsetMm(m, 5, 2, 0), 105);
}

}  // namespace
}  // namespace kelvo::report
