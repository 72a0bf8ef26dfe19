// The mixed-area report: the whole report in the three formula shapes against approved texts, the
// sub-area table's rows, the verdict taken from the calculation (and no derivation without a pond),
// the report that stops at a zone without a root, and the runoff-system diagram as the screen draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "core/vb/vbformat.h"
#include "report/figures/runoffsystem.h"
#include "report/pages/kanben/mixedareacommon.h"
#include "report/pages/kanben/mixedareavolume.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::report {
namespace {

constexpr int kPageTextRowsMin = 21;

struct Row {
    int16_t zone;
    const char* name;
    double area;  // m2
    float coef;
    double basinQ = 0, basinN = 0, trenchQ = 0, trenchN = 0;
};

// A site of two treated sub-areas, one direct-runoff sub-area and one without an area, calculated
// by the tool: a 1000, b 10, n = m = 1, Tpch 10 min, T 1440 min, Qc 0.005 m3/s, Z 2.
void Site(Model& m, int16_t form, double b = 10, float qc = 0.005f)
{
    m.KanbenStd = 0;
    m.KanbenFormulaForm = form;
    m.KanbenKind = 3;
    m.KanbenSite = 2;
    m.KanbenA = 1000;
    m.KanbenB = b;
    m.KanbenN = 1;
    m.KanbenM = 1;
    m.FormulaBFormat = "####0.000";
    m.KanbenOffTpch = 10;
    m.KanbenDuration = 1440;
    m.KanbenQc = qc;
    m.KanbenZ = 2;
    m.KanbenTiUnit = 1;
    m.KanbenTiFactor = 1;
    m.KanbenTiUnitText = "　分";
    m.KanbenTimeBasis = kKanbenTimeBasisResult;
    m.KanbenPitchPrint = 2;
    m.FcFormula = 0;
    const Row rows[] = {{1, "住宅地", 1000, 0.9f, 0.5, 10, 0.2, 20},
                        {2, "公園", 500, 0.5f},
                        {1, "未利用地", 0, 0.9f, 0.5, 4},
                        {1, "道路", 300, 0.9f, 0, 0, 0.3, 40}};
    int r = 0;
    for (const Row& s : rows) {
        ++r;
        m.KanbenRowZone(r) = s.zone;
        m.KanbenFacilityName(r) = s.name;
        m.KanbenFacArea(r) = s.area;
        m.KanbenSubCoef(r) = s.coef;
        m.KanbenSubBasinQ(r) = s.basinQ;
        m.KanbenSubBasinN(r) = s.basinN;
        m.KanbenSubTrenchQ(r) = s.trenchQ;
        m.KanbenSubTrenchN(r) = s.trenchN;
    }
    m.KanbenFacilityRows = static_cast<int16_t>(r);
    KanbenSubAreaSums(m);
    ASSERT_TRUE(OFFSIOTKEISAN(m).ran);
}

void Print(testing::PageBench& bench)
{
    Model& m = bench.model();
    SizePageText(m, std::max<int>(kPageTextRowsMin, m.LinesPerPage));
    PrintMixedAreaVolume(bench.printer());
}

// The texts of page `page` (1-based), in drawing order.
std::vector<std::string> Texts(testing::PageBench& bench, int page)
{
    std::vector<std::string> out;
    for (const DrawOp& op : bench.canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
    return out;
}

std::string AllText(testing::PageBench& bench)
{
    std::string all;
    for (int p = 1; p <= bench.canvas().pageCount(); ++p)
        for (const std::string& t : Texts(bench, p)) all += t + "\n";
    return all;
}

bool Has(const std::string& all, const std::string& fragment) { return all.find(fragment) != std::string::npos; }

struct ShapeCase {
    const char* page;
    int16_t form;
    bool landscape;
};

class MixedAreaShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MixedAreaShapes, WholeReportAsApproved)
{
    const ShapeCase& c = GetParam();
    testing::PageBench bench({.landscape = c.landscape});
    Site(bench.model(), c.form);
    ASSERT_EQ(bench.model().KanbenOffPondNeeded, kKanbenPondNeeded);
    Print(bench);
    EXPECT_EQ(bench.approve(c.page), "");
    // the last page carries the report's last lines, and no empty page follows it
    EXPECT_FALSE(Texts(bench, bench.canvas().pageCount()).empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MixedAreaShapes,
                         ::testing::Values(ShapeCase{"mixedarea_general", kFormulaFormGeneral, false},
                                           ShapeCase{"mixedarea_general_landscape", kFormulaFormGeneral, true},
                                           ShapeCase{"mixedarea_nagano", kFormulaFormNagano, false},
                                           ShapeCase{"mixedarea_root", kFormulaFormKinki, true}));

TEST(MixedAreaVolume, ShapeTextsOfTheIntensity)
{
    struct Case {
        int16_t form;
        double b;
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        // the exponent n/m = 1 is not printed and leaves no room behind
        {kFormulaFormGeneral, 10, {"ti  +10.000", "t1 +10.000", "y =("}},
        {kFormulaFormNagano, -2.5, {"(ti  -2.500)\n", "(t1 -2.500)\n", "V1が最大となるt1とV1の値は､t1="}},
        {kFormulaFormKinki, 0, {"\n +0.000)\n", "\n1 +0.000)\n", "V2が最大となるt2とV2の値は､t2="}},
    };
    for (const Case& c : cases) {
        testing::PageBench bench;
        Site(bench.model(), c.form, c.b);
        Print(bench);
        const std::string all = AllText(bench);
        for (const std::string& p : c.fragments) EXPECT_TRUE(Has(all, p)) << c.form << ": " << p;
        // the closed form's derivative belongs to the general formula alone
        EXPECT_EQ(Has(all, "y =("), c.form == kFormulaFormGeneral) << c.form;
    }
}

TEST(MixedAreaVolume, AScannedMaximumAfterTheRainIsTakenAtTheDurationAndSoIsTheReference)
{
    // Forms 1 and 2 under "継続時間" with T 20 min: zone 2's maximum lies after the rain, so the page
    // names it, adopts t = T, prints V2 there, and the reference is taken at the same T.
    for (int16_t form : {kFormulaFormNagano, kFormulaFormKinki}) {
        testing::PageBench bench;
        Model& m = bench.model();
        Site(m, form);
        m.KanbenDuration = 20;
        m.KanbenTimeBasis = kKanbenTimeBasisDuration;
        ASSERT_TRUE(OFFSIOTKEISAN(m).ran);
        ASSERT_GT(m.KanbenOffRootT(2, 1), 20) << form;
        Print(bench);
        const std::string all = AllText(bench);
        const auto volume = [](double v) { return VbFormat(v, "##,###,##0.000"); };
        const std::string t2 = VbFormat(m.KanbenOffRootT(2, 1), "##,###,##0.000");
        EXPECT_TRUE(Has(all, "V2が最大となるt2とV2の値は､t2=" + VbFormat(m.KanbenOffRootT(2, 1), "####,##0.0") +
                                 "　分､V2=" + volume(m.KanbenOffRootV(2, 1)) + " (m"))
            << form;
        EXPECT_TRUE(Has(all, "    20.000　分(降雨継続時間)<" + t2 + "　分より、t=20.000　分を採用する。")) << form;
        EXPECT_TRUE(Has(all, "この時の必要調節容量(V2)は、")) << form;
        EXPECT_TRUE(Has(all, "= " + volume(m.KanbenV2) + " (m")) << form;
        EXPECT_TRUE(Has(all, "V = V1 + V2 = " + volume(m.KanbenV1) + " + " + volume(m.KanbenV2))) << form;
        EXPECT_TRUE(Has(all, "ここで、先に求めた直接流出域の値 t= 20.0　分(降雨継続時間)をVの式に代入す")) << form;
        EXPECT_TRUE(Has(all, "= " + VbFormat(m.KanbenOffRootV(3, 1), "##,###,##0.000 ") + " (m")) << form;
        EXPECT_GE(m.KanbenOffRootV(3, 1), m.KanbenVolumeRounded) << form;
    }
}

TEST(MixedAreaVolume, SubAreaRows)
{
    testing::PageBench bench;
    Site(bench.model(), kFormulaFormGeneral);
    Print(bench);
    const std::vector<std::string> page1 = Texts(bench, 1);
    const auto count = [&](const std::string& s) { return std::count(page1.begin(), page1.end(), s); };
    // the sub-area without an area is left out of both tables, the others stand in both
    EXPECT_EQ(count("未利用地"), 0);
    EXPECT_EQ(count("住宅地"), 2);
    EXPECT_EQ(count("公園"), 2);
    EXPECT_EQ(count("直接"), 2);
    // the direct-runoff row has no facility columns: only the two treated rows print Q and N
    const std::string qn = "   0.500    10    0.200    20    0.000     0 ";
    EXPECT_EQ(count(qn), 1);
}

TEST(MixedAreaVolume, VerdictFromTheCalculationAndNoDerivationWithoutAPond)
{
    testing::PageBench bench;
    Site(bench.model(), kFormulaFormGeneral, 10, 5.0f);  // Qc far above the outlet's flow
    Model& m = bench.model();
    ASSERT_EQ(m.KanbenOffPondNeeded, kKanbenPondNotNeeded);
    // what an earlier run left in the zone tables is not printed
    m.KanbenRootValid(1) = 2;
    m.KanbenOffRootV(1, 1) = 1234.5;
    Print(bench);
    const std::string all = AllText(bench);
    EXPECT_TRUE(Has(all, "≦ (許容放流量)"));
    EXPECT_TRUE(Has(all, "末端流量≦許容放流量を満たすので、末端の調整池は必要ない。"));
    EXPECT_TRUE(Has(all, "調整池は必要なし"));
    EXPECT_TRUE(Has(all, "必要調節容量は V = 0 (m"));
    EXPECT_FALSE(Has(all, "上式各項の値"));
    EXPECT_FALSE(Has(all, "２次方程式より"));
    EXPECT_FALSE(Has(all, "V = V1 + V2 ="));
    EXPECT_FALSE(Texts(bench, bench.canvas().pageCount()).empty());

    // a pond needed by the stored verdict prints the other sentence, whatever a scratch value says
    testing::PageBench needed;
    Site(needed.model(), kFormulaFormGeneral);
    Print(needed);
    const std::string yes = AllText(needed);
    EXPECT_TRUE(Has(yes, "＞ (許容放流量)"));
    EXPECT_TRUE(Has(yes, "▽調整池容量(V)"));
    EXPECT_FALSE(Has(yes, "調整池は必要なし"));
}

TEST(MixedAreaVolume, ZoneWithoutARootEndsTheReportOnItsPage)
{
    testing::PageBench bench;
    Site(bench.model(), kFormulaFormGeneral);
    Model& m = bench.model();
    m.KanbenRootValid(1) = 0;
    m.KanbenRootPick(1) = 0;
    Print(bench);
    const std::string all = AllText(bench);
    EXPECT_TRUE(Has(all, "(Xの２値のうち２つとも負の値で不適)"));
    EXPECT_FALSE(Has(all, "2) 直接流出域に対する必要調節容量"));
    EXPECT_FALSE(Has(all, "V = V1 + V2 ="));
    const std::vector<std::string> last = Texts(bench, bench.canvas().pageCount());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), "-" + std::to_string(bench.canvas().pageCount()) + "-");
}

// The diagram on the page is the screen's figure over a picture spread wider, moved as a whole:
// every line and every label keeps its place relative to the others, and the texts are the same;
// the pieces of a marked-up label (the raised 3 of m3 and what follows it) follow each other as the
// page measures them, the raised piece over a blank that ends the text before it, as the page's
// unit texts print an exponent.
TEST(MixedAreaVolume, DiagramAsOnTheScreen)
{
    testing::PageBench bench;
    Site(bench.model(), kFormulaFormGeneral);
    Model& m = bench.model();
    m.ColorPrint = 1;
    mixedarea::PrintKanbenFlowDiagram(bench.printer(), 100);
    const auto& page = bench.canvas().document().pages.at(0);

    FixedPitchMetrics metrics;
    RecordingCanvas screen(metrics);
    const RunoffSystemValues v = KanbenRunoffSystemValues(m);
    RunoffSystemDiagram(screen, v, 8180 * mixedarea::kFlowDiagramSpread, 5860, {.onPrinter = true, .colourPrint = true});
    const auto& drawn = screen.document().pages.at(0);

    ASSERT_EQ(page.size(), drawn.size());
    const auto origin = [](const DrawOp& op) {
        if (const auto* t = std::get_if<TextOp>(&op)) return std::pair{t->x, t->y};
        const auto& s = std::get<ShapeOp>(op);
        return std::pair{s.coords[0], s.coords[1]};
    };
    const auto [dx, dy] = std::pair{origin(page[0]).first - origin(drawn[0]).first,
                                    origin(page[0]).second - origin(drawn[0]).second};
    // the figure's origin stands 15 mm right of the left edge
    EXPECT_NEAR(dx + 1500 * mixedarea::kFlowDiagramSpread, (m.PrintLeftMm + 15) * 56.7, 1.0);
    // whether text i goes on right where text i - 1 ends, in the metrics of its surface (a blank
    // the text before a raised piece ends with is its room)
    const auto follows = [](const std::vector<DrawOp>& ops, std::size_t i, const TextMetrics& measure) {
        const auto* t = i > 0 ? std::get_if<TextOp>(&ops[i]) : nullptr;
        const auto* before = i > 0 ? std::get_if<TextOp>(&ops[i - 1]) : nullptr;
        if (!t || !before || t->y != before->y) return false;
        std::string text = before->text;
        if (t->font.pt < before->font.pt && text.ends_with(' ')) text.pop_back();
        return std::abs(t->x - (before->x + measure.width(text, before->font))) < 0.05;
    };
    int raised = 0;
    int pieces = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const bool piece = follows(drawn, i, metrics);
        EXPECT_EQ(follows(page, i, bench.canvas().metrics()), piece) << i;
        if (piece) {
            ++pieces;
        } else {
            EXPECT_NEAR(origin(page[i]).first - origin(drawn[i]).first, dx, 0.05) << i;
        }
        EXPECT_NEAR(origin(page[i]).second - origin(drawn[i]).second, dy, 0.05) << i;
        const auto* a = std::get_if<TextOp>(&page[i]);
        const auto* b = std::get_if<TextOp>(&drawn[i]);
        ASSERT_EQ(a == nullptr, b == nullptr) << i;
        if (a) {
            const bool room = i + 1 < page.size() && follows(page, i + 1, bench.canvas().metrics()) &&
                              std::get<TextOp>(page[i + 1]).font.pt < a->font.pt;
            raised += room;
            EXPECT_EQ(a->text, room ? b->text + " " : b->text) << i;
            EXPECT_EQ(a->colour, b->colour) << i;
        }
    }
    EXPECT_GT(pieces, 0) << "no marked-up label";
    EXPECT_EQ(raised, 9) << "the 3 of each of the nine results' units";
    // the title stands on the given line
    const auto* title = std::get_if<TextOp>(&page[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, kRunoffSystemTitle);
    EXPECT_NEAR(title->y, (100 - 4) * 56.7, 1.0);
}

}  // namespace
}  // namespace kelvo::report
