// The cover of the probability-rainfall report: the whole page against its approved text, the
// one-duration cover, the method line fitted to its width, and the landscape layout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/vb/cp932.h"
#include "report/pages/probrain/ritcover.h"
#include "tests/report/pagebench.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::report {
namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kMmPerPoint = 25.4 / 72;

// A text or line of the recording, coordinates in mm.
struct Op {
    char kind = 0;  // 'T' text, 'L' line
    double x = 0, y = 0, x2 = 0, y2 = 0, pt = 0;
    std::string text;
    bool underlined = false;
};

std::vector<Op> OpsOf(testing::PageBench& bench, int page)
{
    std::vector<Op> ops;
    std::istringstream in(bench.canvas().dump(page));
    for (std::string line; std::getline(in, line);) {
        Op op;
        op.kind = line.empty() ? 0 : line[0];
        if (op.kind == 'T') {
            std::istringstream head(line.substr(2));
            head >> op.x >> op.y;
            const auto a = line.find('"'), b = line.rfind('"');
            op.text = line.substr(a + 1, b - a - 1);
            std::istringstream tail(line.substr(b + 1));
            std::string font1, font2;
            tail >> font1 >> font2 >> op.pt;
            op.underlined = line.find(" U ", b) != std::string::npos;
        } else if (op.kind == 'L') {
            std::istringstream coords(line.substr(2));
            coords >> op.x >> op.y >> op.x2 >> op.y2;
            op.x2 /= kTwipsPerMm;
            op.y2 /= kTwipsPerMm;
        } else {
            continue;
        }
        op.x /= kTwipsPerMm;
        op.y /= kTwipsPerMm;
        ops.push_back(op);
    }
    return ops;
}

const Op* Find(const std::vector<Op>& ops, const std::string& text)
{
    for (const Op& op : ops)
        if (op.kind == 'T' && op.text == text) return &op;
    return nullptr;
}

void ChooseAll(Model& m)
{
    for (int i = 1; i <= kProbRainPrintItems; ++i) m.ProbRainPrintItems(i) = 1;
    m.RitTitle = "○○川流域";
    m.RitOffice = "○○県土木部";
    m.RitFileName = "sample.rid";
}

TEST(RitCover, AllItemsWithEveryMethodMatchTheApprovedPage)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m, 4, kRitFormulaTalbot, kRitMethodAll);
    ChooseAll(m);
    m.CoverDateFlag = 1;
    m.CoverDateText = "2026/01/05";
    m.LastPrintItem = 9;
    PrintProbRainCover(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 2);  // the next item starts on a new page
    EXPECT_EQ(m.SectionStartPage(1), 1);
    EXPECT_EQ(bench.approve("ritcover_allmethods"), "");
}

TEST(RitCover, OneDurationListsNoFormulaItemsAndAloneEndsWithoutDateOrEmptyPage)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m, 1);
    ChooseAll(m);
    m.RitTitle.clear();
    m.CoverDateFlag = 2;
    m.CoverDateText = "2026/01/05";
    m.LastPrintItem = 1;
    PrintProbRainCover(bench.printer());
    ASSERT_EQ(bench.canvas().pageCount(), 1);
    EXPECT_EQ(m.PageCounter, 1);
    const std::vector<Op> ops = OpsOf(bench, 1);
    EXPECT_TRUE(Find(ops, "確率雨量の計算"));
    EXPECT_FALSE(Find(ops, "確率雨量・降雨強度式の計算"));
    EXPECT_TRUE(Find(ops, "超過確率図"));
    EXPECT_FALSE(Find(ops, "確率雨量と降雨強度式の値比較表"));
    EXPECT_FALSE(Find(ops, "確率ごとの降雨強度式一覧表"));
    EXPECT_FALSE(Find(ops, "確率ごとの降雨強度式グラフ"));
    EXPECT_FALSE(Find(ops, "2026/01/05"));
    EXPECT_TRUE(Find(ops, "○○県土木部"));
    EXPECT_TRUE(Find(ops, "ガンベル法"));
    // No title line, and the file name keeps its place: five lines below the body's top.
    for (const Op& op : ops) EXPECT_EQ(op.text.find("【タイトル】"), std::string::npos);
    const Op* file = Find(ops, "【ファイル名】　");
    const Op* label = Find(ops, "【プリントアウト内容】");
    ASSERT_TRUE(file && label);
    EXPECT_NEAR(label->y - file->y, 5 * 11, 0.05);  // lines 5 and 16
}

TEST(RitCover, EveryMethodLineShrinksToFit115Millimetres)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m, 4, kRitFormulaTalbot, kRitMethodAll);
    ChooseAll(m);
    m.LastPrintItem = 1;
    PrintProbRainCover(bench.printer());
    const std::string names = "トーマスプロット法,ガンベル法,対数正規法,岩井法(片側),岩井法(両側)";
    const std::vector<Op> ops = OpsOf(bench, 1);
    const Op* line = Find(ops, names);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->underlined);
    // The bench's text metrics: a byte of the code page is half an em.
    const double widthMm = AnsiLenB(names) * line->pt / 2 * kMmPerPoint;
    EXPECT_LE(widthMm, 115.0);
    EXPECT_GT(widthMm, 112.0);  // shrunk by 0.1 mm steps, no further than needed
    EXPECT_LT(line->pt, bench.printer().mmToPoints(4.0f));
}

TEST(RitCover, LandscapeRaisesTheBlockAndMovesItAndTheFrameRight)
{
    const auto draw = [](testing::PageBench& bench) {
        Model& m = bench.model();
        fixture::PutRitRecord(m);
        ChooseAll(m);
        m.LastPrintItem = 1;
        PrintProbRainCover(bench.printer());
        return OpsOf(bench, 1);
    };
    testing::PageBench portraitBench, landscapeBench({.landscape = true});
    const std::vector<Op> portrait = draw(portraitBench), landscape = draw(landscapeBench);
    const Model& pm = portraitBench.model();
    const Model& lm = landscapeBench.model();

    const Op* pTitle = Find(portrait, "確率雨量・降雨強度式の計算");
    const Op* lTitle = Find(landscape, "確率雨量・降雨強度式の計算");
    const Op* pFile = Find(portrait, "【ファイル名】　");
    const Op* lFile = Find(landscape, "【ファイル名】　");
    const Op* pOffice = Find(portrait, "○○県土木部");
    const Op* lOffice = Find(landscape, "○○県土木部");
    ASSERT_TRUE(pTitle && lTitle && pFile && lFile && pOffice && lOffice);
    // the title raised with the block as far as the printable area allows: its top just inside the
    // area's top (the first line's 5 mm above PrintTopMm)
    EXPECT_NEAR(lTitle->y - pTitle->y, -23.5, 0.05);
    EXPECT_GE(lTitle->y, lm.PrintTopMm - 5);
    EXPECT_LT(lTitle->y, lm.PrintTopMm - 4);
    EXPECT_NEAR(pFile->x, pm.PrintLeftMm + 5, 0.05);
    EXPECT_NEAR(lFile->x, lm.PrintLeftMm + 45, 0.05);
    EXPECT_NEAR(lFile->y - pFile->y, -30, 0.05);
    EXPECT_NEAR(lOffice->y - pOffice->y, -50, 0.05);  // 140 instead of 190 mm below the top

    // The frame's top edge is its first line.
    const auto frameOf = [](const std::vector<Op>& ops) {
        for (const Op& op : ops)
            if (op.kind == 'L') return op;
        return Op{};
    };
    const Op p = frameOf(portrait), l = frameOf(landscape);
    EXPECT_NEAR(p.x, pm.PrintLeftMm + 5, 0.05);
    EXPECT_NEAR(p.x2, pm.PrintRightMm - 10, 0.05);
    EXPECT_NEAR(p.y, pm.PrintTopMm + 43, 0.05);
    EXPECT_NEAR(l.x, lm.PrintLeftMm + 40, 0.05);
    EXPECT_NEAR(l.x2, lm.PrintRightMm - 45, 0.05);
    EXPECT_NEAR(l.y, lm.PrintTopMm + 13, 0.05);
    const Op* lRight = nullptr;
    for (const Op& op : landscape)
        if (op.kind == 'L' && !lRight && op.x == l.x2 && op.x2 == l.x2) lRight = &op;
    ASSERT_TRUE(lRight);
    EXPECT_NEAR(lRight->y2, lm.PrintBottomMm - 22, 0.05);
}

TEST(RitCover, NotChosenDrawsNothing)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m);
    m.ProbRainPrintItems(1) = 2;
    PrintProbRainCover(bench.printer());
    EXPECT_EQ(bench.canvas().dump(1).find("T "), std::string::npos);
    EXPECT_EQ(m.PageCounter, 0);
}

}  // namespace
}  // namespace kelvo::report
