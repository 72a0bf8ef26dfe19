// The printer of "@"-lined texts: how a text splits into printed lines, and where the lines stand.
#include "report/pages/infiltration/atlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/print/pageprinter.h"
#include "tests/report/pagebench.h"

namespace kelvo::report {
namespace {

using Pieces = std::vector<std::string>;

// n separators, piece i being "p<i>", and `tail` after the last one.
std::string Separated(int n, const std::string& tail)
{
    std::string t;
    for (int i = 1; i <= n; ++i) t += "p" + std::to_string(i) + "@";
    return t + tail;
}

TEST(AtLinePieces, SplitsAtTheSeparatorCollapsingTheFirstDoubledOne)
{
    struct Case {
        std::string text;
        Pieces pieces;
        std::string textAfter;  // the caller's text afterwards
    };
    const Case cases[] = {
        {"A@B@", {"A", "B"}, "A@B@"},
        {"A@B", {"A", "B"}, "A@B"},
        {"AB", {"AB"}, "AB"},
        {"@", {""}, "@"},
        {"", {""}, ""},
        {"A@@B", {"A", "B"}, "A@B"},
        {"A@@B@@C", {"A", "B", "", "C"}, "A@B@@C"},
        {"α=1@ β=(D+h)/D@", {"α=1", " β=(D+h)/D"}, "α=1@ β=(D+h)/D@"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(AtLinePieces(text, "@"), c.pieces) << c.text;
        EXPECT_EQ(text, c.textAfter) << c.text;
    }
}

TEST(AtLinePieces, PrintsAtMostTwentyPieces)
{
    // 19 separators and a tail: 20 pieces; 20 separators: only the first 19 pieces
    std::string nineteen = Separated(19, "tail");
    const Pieces a = AtLinePieces(nineteen, "@");
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a.front(), "p1");
    EXPECT_EQ(a.back(), "tail");
    std::string twenty = Separated(20, "tail");
    const Pieces b = AtLinePieces(twenty, "@");
    ASSERT_EQ(b.size(), 19u);
    EXPECT_EQ(b.back(), "p19");
}

TEST(AtLinePieces, CutsTheOpenLastPieceAndTheTextAfterACollapseByCharacters)
{
    const std::string wide(250, 'x');
    std::string open = "A@" + wide;
    EXPECT_EQ(AtLinePieces(open, "@").back(), std::string(200, 'x'));
    // full-width characters count one each
    std::string kanji = "A@";
    for (int i = 0; i < 210; ++i) kanji += "浸";
    const std::string last = AtLinePieces(kanji, "@").back();
    EXPECT_EQ(last.size(), 200u * 3);
    std::string collapsed = "A@@" + std::string(400, 'x');
    AtLinePieces(collapsed, "@");
    EXPECT_EQ(collapsed, "A@" + std::string(299, 'x'));  // 300 characters from the second separator on
}

// The bottoms (mm) of the texts the bench recorded, and their texts.
std::vector<std::pair<double, std::string>> Bottoms(testing::PageBench& bench)
{
    std::vector<std::pair<double, std::string>> out;
    const FixedPitchMetrics metrics;
    for (const DrawOp& op : bench.canvas().document().pages.at(0))
        if (const auto* t = std::get_if<TextOp>(&op))
            out.emplace_back(std::round(TwipsToMm(static_cast<float>(t->y + metrics.height(t->font))) * 100) / 100,
                             t->text);
    return out;
}

TEST(PrintAtLines, PrintsEachPieceOneStepFurtherDown)
{
    testing::PageBench bench;
    std::string text = "A@B";
    // line 10, step 2, pitch 5 mm, top 25 mm: lines 12 and 14 at 85 and 95 mm
    EXPECT_EQ(PrintAtLines(bench.printer(), text, "@", 30, 25, 10, 5, 2, 4), 14);
    const auto texts = Bottoms(bench);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].first, 85, 0.05);
    EXPECT_EQ(texts[0].second, "A");
    EXPECT_NEAR(texts[1].first, 95, 0.05);
    EXPECT_EQ(bench.model().PrintText, "B");
}

TEST(PrintAtLines, AnEmptyTextStillTakesItsLine)
{
    for (const std::string t : {"", "@"}) {
        testing::PageBench bench;
        std::string text = t;
        EXPECT_EQ(PrintAtLines(bench.printer(), text, "@", 30, 25, 3, 5, 1, 4), 4) << t;
    }
}

}  // namespace
}  // namespace kelvo::report
