// The cover of the simplified-method report: its rows in both orientations, the contents lines of
// each kind, the file name, and the page that ends the report when no calculation page follows.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/pages/kanben/kanbencover.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"

namespace kelvo::report {
namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;

struct Placed {
    double x = 0, y = 0;  // mm
    bool found = false;
};

// Returns the first text on the page whose whole string equals text; a mere part of a longer line
// does not match. Without a match both coordinates are 0, so test found before using them. Pages
// count from 1.
Placed Find(testing::PageBench& bench, const std::string& text, int page = 1)
{
    for (const auto& op : bench.canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* t = std::get_if<TextOp>(&op); t && t->text == text)
            return {t->x / kTwipsPerMm, t->y / kTwipsPerMm, true};
    return {};
}

// Loads the values the cases share, including a title and date flag 1, so a test that needs
// another value must assign it after this call.
void Fill(Model& m, int kind, int site)
{
    m.KanbenKind = static_cast<int16_t>(kind);
    m.KanbenSite = static_cast<int16_t>(site);
    m.KanbenTitle = "○○調整池";
    m.KanbenOfficeName = "○○県土木部";
    m.ToolFilePath = "C:\\KELVO\\DATA\\sample.kan";
    m.CoverDateFlag = 1;
    m.CoverDateText = "2026/01/05";
}

TEST(KanbenCover, OnSiteStorageMatchesTheApprovedPage)
{
    testing::PageBench bench;
    Fill(bench.model(), 1, 1);
    PrintKanbenCover(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 2);  // the calculation page starts on a fresh page
    EXPECT_EQ(bench.model().PageCounter, 1);
    EXPECT_EQ(bench.approve("kanbencover_onsite"), "");
}

TEST(KanbenCover, RowsOfBothOrientations)
{
    struct Case {
        bool landscape;
        int title, file, heading, first;
        float indent;
    };
    const Case cases[] = {{false, 6, 8, 10, 12, 0}, {true, 2, 4, 6, 8, 40}};
    double baseline = 0;  // recorded y - the row's bottom: one value for every 4 mm line
    bool haveBaseline = false;
    for (const Case& c : cases) {
        testing::PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        Fill(m, 1, 2);
        PrintKanbenCover(bench.printer());
        const struct {
            const char* text;
            int row;
            float indent;
        } lines[] = {{"【タイトル】　○○調整池", c.title, 30},
                     {"【データファイル名】　sample.kan", c.file, 30},
                     {"【プリントアウト内容】", c.heading, 30},
                     {"貯留施設(オフサイト)の計算", c.first, 35}};
        for (const auto& l : lines) {
            const Placed p = Find(bench, l.text);
            ASSERT_TRUE(p.found) << l.text;
            EXPECT_NEAR(p.x, m.PrintLeftMm + c.indent + l.indent, 0.05) << l.text;
            // Row 6 in portrait gives PrintTopMm + 20 + 30 mm. What is left after subtracting that
            // is the text's offset within its row; the first portrait line sets it, and the
            // landscape rows must meet the same value.
            const double off = p.y - (m.PrintTopMm + 20 + 5.0 * l.row);
            if (!haveBaseline) baseline = off, haveBaseline = true;
            EXPECT_NEAR(off, baseline, 0.05) << l.text << (c.landscape ? " landscape" : " portrait");
        }
        EXPECT_EQ(m.PrintLineNo, c.first);
        EXPECT_TRUE(Find(bench, "簡便法による洪水調節容量計算").found);
    }
}

TEST(KanbenCover, CombinedFacilitiesListTheirReductionLines)
{
    const std::string storage = "・貯留施設による容量低減量", infil = "・浸透施設による容量低減量";
    struct Case {
        int reduction;
        bool storage, infil;
    };
    // 1 and 2 print one reduction line each, 3 prints both, and values outside that range, here 0
    // and 7, act like 3.
    const Case cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, true, true}, {7, true, true}};
    for (const Case& c : cases) {
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, 4, 0);
        m.KanbenReductionKind = static_cast<int16_t>(c.reduction);
        PrintKanbenCover(bench.printer());
        const auto texts = testing::pagetexts::Texts(bench);
        EXPECT_EQ(testing::pagetexts::Has(texts, storage), c.storage) << c.reduction;
        EXPECT_EQ(testing::pagetexts::Has(texts, infil), c.infil) << c.reduction;
        // With both reduction lines the contents take 6 rows and end on row 17; with one left out
        // the list closes up and ends on row 16, so no blank row remains.
        const int lines = (c.storage && c.infil) ? 6 : 5;
        EXPECT_EQ(m.PrintLineNo, 12 + lines - 1) << c.reduction;  // consecutive rows from 12
        EXPECT_TRUE(Find(bench, "調節池の必要調節容量計算").found);
    }
}

TEST(KanbenCover, FileNameAndEmptyTitle)
{
    struct Case {
        const char* path;
        const char* line;
    };
    // The name is whatever follows the last slash or backslash. A path without a separator, or
    // with nothing after the last one, still prints the label, but with no name behind it.
    const Case cases[] = {{"/home/user/Lunetra/KELVO-1/DATA/pond.kan", "【データファイル名】　pond.kan"},
                          {"pond.kan", "【データファイル名】　"},
                          {"C:\\DATA\\", "【データファイル名】　"},
                          {"", "【データファイル名】　"}};
    for (const Case& c : cases) {
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, 2, 0);
        m.KanbenTitle.clear();
        m.ToolFilePath = c.path;
        PrintKanbenCover(bench.printer());
        const auto texts = testing::pagetexts::Texts(bench);
        EXPECT_TRUE(testing::pagetexts::Has(texts, c.line)) << c.path;
        EXPECT_FALSE(testing::pagetexts::HasPart(texts, "【タイトル】")) << c.path;
        EXPECT_FALSE(testing::pagetexts::HasPart(texts, "/home")) << c.path;
    }
}

TEST(KanbenCover, ACoverWithoutCalculationPagesEndsTheReport)
{
    struct Case {
        int kind, site, pages;
    };
    // Kind 3 gets a second page with site 2 but not with site 0, while kinds 1 and 2 get one even
    // with site 0. PageCounter must stay 1 in either case.
    const Case cases[] = {{3, 0, 1}, {1, 0, 2}, {3, 2, 2}, {2, 0, 2}, {9, 0, 1}};
    for (const Case& c : cases) {
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, c.kind, c.site);
        m.CoverDateFlag = 2;
        PrintKanbenCover(bench.printer());
        EXPECT_EQ(bench.canvas().pageCount(), c.pages) << c.kind << "/" << c.site;
        EXPECT_EQ(m.PageCounter, 1);
        const auto texts = testing::pagetexts::Texts(bench);
        EXPECT_FALSE(testing::pagetexts::Has(texts, "2026/01/05"));
        EXPECT_TRUE(testing::pagetexts::Has(texts, "【プリントアウト内容】"));
    }
}

}  // namespace
}  // namespace kelvo::report
