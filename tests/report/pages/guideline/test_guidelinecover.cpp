// The cover of the guideline pond report: the approved page, its rows and frame in both
// orientations, the centring of the office name and the date, and the lines a missing title or
// date leaves out.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/pages/guideline/guidelinecover.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"

namespace kelvo::report {
namespace {

using testing::PageBench;

// Recorded positions are in twips, 1440 to the inch of 25.4 mm, so about 56.69 twips make a
// millimetre. The helpers below divide by this, which lets the expectations be written in mm from
// the printable area's edges.
constexpr double kTwipsPerMm = 1440 / 25.4;

struct Placed {
    double x = 0, top = 0, bottom = 0;  // mm: left end, the text's top and bottom
    bool found = false;
};

// Looks on the first page only and takes the first text equal to the whole string, not one that
// merely contains it. The recorded y is the text's top, so the bottom adds the height of its font.
// Without a match every position is 0 and found is false, so check found before using a position.
Placed Find(PageBench& bench, const std::string& text)
{
    for (const auto& op : bench.canvas().document().pages.at(0))
        if (const auto* t = std::get_if<TextOp>(&op); t && t->text == text)
            return {t->x / kTwipsPerMm, t->y / kTwipsPerMm,
                    (t->y + bench.canvas().metrics().height(t->font)) / kTwipsPerMm, true};
    return {};
}

// The frame: the rectangle the cover's four 0.4 mm lines close (mm: left, top, right, bottom).
struct Frame {
    // The bounds start inside out so that the first end point replaces all four; a page without
    // lines leaves them so, with a count of 0.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    int lines = 0;
};
// Takes the bounding box of the end points of every line on the first page. It does not check that
// the lines meet, and a further line on the cover would enter both the box and the count.
Frame FrameOf(PageBench& bench)
{
    Frame f;
    for (const auto& op : bench.canvas().document().pages.at(0))
        if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line) {
            ++f.lines;
            // Coordinates come as x, y pairs: even indices widen left and right, odd ones top and
            // bottom.
            for (std::size_t i = 0; i + 1 < s->coords.size(); i += 2) {
                f.left = std::min(f.left, s->coords[i] / kTwipsPerMm);
                f.right = std::max(f.right, s->coords[i] / kTwipsPerMm);
                f.top = std::min(f.top, s->coords[i + 1] / kTwipsPerMm);
                f.bottom = std::max(f.bottom, s->coords[i + 1] / kTwipsPerMm);
            }
        }
    return f;
}

// Office name of ten full-width characters, a date of ten half-width ones.
void Fill(Model& m)
{
    m.KanbenStd = 1;
    m.KanbenTitle = "東谷団地防災調整池";
    m.KanbenOfficeName = "東谷土木事務所設計課";
    m.ToolFileName = "東谷団地.knb";
    m.ToolFilePath = "/data/東谷団地.knb";
    // Of the flags tried in these tests, 1 prints the date; 0 and 2 leave it out.
    m.CoverDateFlag = 1;
    m.CoverDateText = "2026/01/05";
}

TEST(GuidelineCover, MatchesTheApprovedPage)
{
    PageBench bench;
    Fill(bench.model());
    PrintGuidelineCover(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 2);  // the report's pages start on a fresh page
    EXPECT_EQ(bench.model().PageCounter, 1);
    EXPECT_EQ(bench.approve("guidelinecover"), "");
}

TEST(GuidelineCover, RowsAndFrameOfBothOrientations)
{
    struct Case {
        bool landscape;
        double indent;  // I
        int titleRow;   // the data title's row; the other rows follow it
        double officeTop;
        // Left and top are measured from the printable area's left and top edges, the two insets
        // inward from its right and bottom edges.
        double frameLeft, frameTop, frameRightInset, frameBottomInset;
    };
    // Rows are 5 mm apart, counted from 20 mm under the printable top. The portrait title row 6
    // therefore has its bottom at 20 + 5 x 6 = 50 mm, the landscape row 2 at 30 mm.
    const Case cases[] = {{false, 5, 6, 190, 25, 40, 30, 105}, {true, 50, 2, 125, 60, 23, 65, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        Fill(m);
        PrintGuidelineCover(bench.printer());
        const struct {
            const char* text;
            int row;  // below the title row
            double offset;
        } rows[] = {{"【タイトル】　東谷団地防災調整池", 0, 25},
                    {"【データファイル名】　東谷団地.knb", 2, 25},
                    {"【プリントアウト内容】", 4, 25},
                    {"1.調整池の計算", 6, 35},
                    {"(1)許容放流量の計算", 8, 45},
                    {"(2)オリフィスの計算", 9, 45},
                    {"(3)決定オリフィスよりの放流量の計算", 10, 45},
                    {"(4)洪水調節容量の計算", 11, 45},
                    {"2.放流施設の設計基準", 13, 35},
                    {"静岡県土地利用事業の適正化に関する指導要綱", 15, 40}};
        for (const auto& r : rows) {
            const Placed p = Find(bench, r.text);
            ASSERT_TRUE(p.found) << r.text;
            EXPECT_NEAR(p.x, m.PrintLeftMm + c.indent + r.offset, 0.05) << r.text;
            EXPECT_NEAR(p.bottom, m.PrintTopMm + 20 + 5.0 * (c.titleRow + r.row), 0.05) << r.text;
        }
        const Placed heading = Find(bench, "簡便法による洪水調節容量計算");
        ASSERT_TRUE(heading.found);
        EXPECT_NEAR(heading.x, m.PrintLeftMm + c.indent + 30, 0.05);
        EXPECT_NEAR(heading.bottom, m.PrintTopMm + 20, 0.05);

        const double centre = (m.PrintLeftMm + m.PrintRightMm) / 2;
        const Placed office = Find(bench, "東谷土木事務所設計課"), date = Find(bench, "2026/01/05");
        ASSERT_TRUE(office.found && date.found);
        // Half the width of the centred text: ten full-width characters of 3.75 mm make 37.5 mm,
        // and the date's ten half-width ones of 2 mm make 20 mm. Changing either text's length in
        // Fill changes these numbers.
        EXPECT_NEAR(office.x, centre - 18.75, 0.05);
        EXPECT_NEAR(office.bottom, m.PrintTopMm + c.officeTop, 0.05);
        EXPECT_NEAR(date.x, centre - 10, 0.05);
        EXPECT_NEAR(date.bottom, m.PrintTopMm + c.officeTop + 10, 0.05);

        const Frame f = FrameOf(bench);
        EXPECT_EQ(f.lines, 4);
        EXPECT_NEAR(f.left, m.PrintLeftMm + c.frameLeft, 0.05);
        EXPECT_NEAR(f.top, m.PrintTopMm + c.frameTop, 0.05);
        EXPECT_NEAR(f.right, m.PrintRightMm - c.frameRightInset, 0.05);
        EXPECT_NEAR(f.bottom, m.PrintBottomMm - c.frameBottomInset, 0.05);
        // the office name and the date stand below the frame, clear of its line
        EXPECT_GT(office.top, f.bottom) << "office name";
    }
}

TEST(GuidelineCover, AMissingTitleOrDateLeavesTheOtherLinesWhereTheyStand)
{
    struct Case {
        const char* title;
        int16_t dateFlag;
        bool titleLine, dateLine;
    };
    // Fill's date text stays set in all three cases, so the flag alone decides whether the date
    // prints.
    const Case cases[] = {{"", 1, false, true}, {"東谷団地防災調整池", 2, true, false}, {"", 0, false, false}};
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        Fill(m);
        m.KanbenTitle = c.title;
        m.CoverDateFlag = c.dateFlag;
        PrintGuidelineCover(bench.printer());
        const auto texts = testing::pagetexts::Texts(bench);
        EXPECT_EQ(testing::pagetexts::HasPart(texts, "【タイトル】"), c.titleLine) << c.dateFlag;
        EXPECT_EQ(testing::pagetexts::Has(texts, "2026/01/05"), c.dateLine) << c.dateFlag;
        const Placed file = Find(bench, "【データファイル名】　東谷団地.knb");
        ASSERT_TRUE(file.found);
        // Row 8 is the portrait title row 6 plus 2, 60 mm under the printable top, so an absent
        // title leaves its row blank and does not pull the file name up.
        EXPECT_NEAR(file.bottom, m.PrintTopMm + 20 + 5.0 * 8, 0.05);
        EXPECT_EQ(FrameOf(bench).lines, 4);
        EXPECT_EQ(bench.canvas().pageCount(), 2);
    }
}

}  // namespace
}  // namespace kelvo::report
