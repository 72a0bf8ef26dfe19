// The evaluation diagram page with its values drawn with the report fonts' metrics, written as a
// PDF and checked with the report check (every word inside the printable area, no two words
// overlapping) and with the layout check (no text over another, crossed by a line, outside the
// printable area or below the least size), for networks of one to nine stages, up to nine stages
// under a first stage of ten ponds, a last stage of up to ten ponds, nine stages over a last stage
// of several ponds, with short and with long pond names; nine stages in landscape go over two
// pages, or three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/graphs/evaluationdiagram.h"
#include "report/pages/graphs/evaluationvalues.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/layoutcheck/layoutcheck.h"

namespace kelvo::gui {
namespace {

// A calculated network whose stage st holds ponds in the stagesSlots stagesSlots[st - 1]; classes vary, the
// first stage's ponds have infiltration, flows of a few m3/s and a total without facilities of
// 12.3456 m3/s.
void Network(Model& m, const std::vector<std::vector<int>>& stagesSlots, bool longNames)
{
    m.StageCount = static_cast<float>(stagesSlots.size());
    m.MaxPondsPerStage = 1;
    for (const auto& s : stagesSlots) m.MaxPondsPerStage = std::max<int16_t>(m.MaxPondsPerStage, static_cast<int16_t>(s.size()));
    ModelAlloc(m);
    m.AutoHydroCalc = kYesCode;
    m.FlowFormat = "###0.000";
    m.LevelFormat = "##0.000";
    m.RoundFactor4 = 10000;
    m.UsedSlotMin = 5;
    m.UsedSlotMax = 5;
    for (auto* t : {&m.InflowFlows, &m.PondInflowSeries}) t->growLast(5);
    m.UpstreamInflowSum.growLast(5);
    for (auto* t : {&m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) t->growLast(2);
    const int classes[] = {kFacilityClassStorage, kFacilityClassMixed, kFacilityClassInfilType, kFacilityClassNone};
    for (int st = 1; st <= static_cast<int>(stagesSlots.size()); ++st) {
        const auto& row = stagesSlots[static_cast<std::size_t>(st - 1)];
        m.PondsPerStage(st) = static_cast<int16_t>(row.size());
        for (int p = 1; p <= static_cast<int>(row.size()); ++p) {
            const int slot = row[static_cast<std::size_t>(p - 1)];
            m.PondSlot(st, p) = static_cast<int16_t>(slot);
            m.SlotPond(st, slot) = static_cast<int16_t>(p);
            m.UsedSlotMin = std::min<int16_t>(m.UsedSlotMin, static_cast<int16_t>(slot));
            m.UsedSlotMax = std::max<int16_t>(m.UsedSlotMax, static_cast<int16_t>(slot));
            m.PondFacilityClass(st, p) = static_cast<int16_t>(classes[(st + p) % 4]);
            m.PondFilePath(st, p) = "/home/user/data/" + std::string(longNames ? "北部第" : "pond") + std::to_string(st) +
                                    (longNames ? "調整池_" : "_") + std::to_string(p) + ".kel";
            m.PondType(st, p) = kPondTypeRegulatingStorage;
            m.PondKind(st, p) = kPondKindSingle;
            m.PeakInflowStep(st, p) = 3;
            m.InflowFlows(st, p, 3) = 1.2345 + 0.1 * p;
            m.PondInflowSeries(st, p, 3) = 2.3456 * st;
            m.PondQoDiagram(st, p) = 0.5432 * st;
            m.PondQsDiagram(st, p) = 0.0123;
            m.UpstreamQAtPeak(st, p) = 0.4321 * st;
            m.UpstreamQsAtPeak(st, p) = 0.0111;
            m.AllowableQc(st, p) = 1.5f;
            m.OutletFacilityCount(st, p) = 1;
            m.OutletEntryLevel(st, p, 2) = 12.5;
            m.HvInputMode(st, p) = kHvLevelArea;
            m.NoOutletPond(st, p) = 1;
            m.CaseHMax(st, p, 1) = 12.345678;
            m.CaseFMax(st, p, 1) = 12345.67;
            m.CaseVMax(st, p, 1) = 23456.78;
        }
        m.StageInflowTotals(st, 1) = 1.1111 * st;
        m.StageInflowTotals(st, 2) = 12.3456 * st / static_cast<double>(stagesSlots.size());
        m.UpstreamInflowSum(st, 3) = 2.2222 * st;
    }
    m.CurStage = static_cast<int16_t>(stagesSlots.size());
    m.CurPond = 1;
}

report::PageDocument Page(bool landscape, const std::vector<std::vector<int>>& stagesSlots, bool longNames,
                          const report::TextMetrics& metrics)
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    Network(m, stagesSlots, longNames);
    report::PrintEvaluationDiagram(doc.pp, m.UsedSlotMin, m.UsedSlotMax);
    report::PrintEvaluationValues(doc.pp);
    return doc.finish();
}

TEST(EvaluationPdf, EveryWordInsideThePrintableAreaAndNoneOverlapping)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    struct Case {
        const char* name;
        bool landscape;
        std::vector<std::vector<int>> stagesSlots;
        bool longNames = false;
        int pages = 1;
    };
    const std::vector<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, three = {4, 5, 6}, two = {4, 5}, five = {3, 4, 5, 6, 7};
    // nine stages over a last stage of several ponds
    const auto tall = [&](const std::vector<int>& last) {
        return std::vector<std::vector<int>>{three, {5}, {4, 5}, {5}, {5}, {5}, {5}, {5}, last};
    };
    const Case cases[] = {
        {"evaluation_one", false, {{5}}},
        {"evaluation_three", false, {{4, 5, 6}, {5}, {5}}},
        {"evaluation_wide", true, {{3, 4, 5, 6, 7}, {4, 5}, {5}}},
        {"evaluation_five", false, {{5, 6}, {5}, {4, 5}, {5}, {5}}},
        {"evaluation_nine", false, {{5, 6}, {5}, {4, 5}, {5}, {5}, {5}, {5}, {5}, {5}}},
        {"evaluation_nine_wide", false, {{1, 2, 3, 4, 5, 6, 7, 8}, {4, 5, 6}, {5}, {5}, {5}, {5}, {5}, {3, 4, 5}, {5}}},
        {"evaluation_nine_ten", false, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {4, 5, 6}, {5}, {5}, {5}, {5}, {5}, {4, 5}, {5}}, false, 2},
        {"evaluation_nine_landscape", true, {{5, 6}, {5}, {4, 5}, {5}, {5}, {5}, {5}, {5}, {5}}, false, 2},
        {"evaluation_long_names", false, {ten, three, {5}, {4, 5}, {5}, ten, {5}, {3, 4, 5}, {5}}, true, 2},
        {"evaluation_long_names_landscape", true, {ten, three, {5}, {4, 5}, {5}, ten, {5}, {3, 4, 5}, {5}}, true, 3},
        {"evaluation_last_three", false, {ten, three}},
        {"evaluation_last_ten", false, {three, ten}},
        {"evaluation_last_ten_landscape", true, {three, ten}, true},
        // The connector down to the collector shorter than the flow label over it: the label starts
        // past the foot of the infiltration box beside it.
        {"evaluation_short_connectors", false, {three, two, {5}, {5}, two}},
        {"evaluation_short_connectors_landscape", true, {three, two, {5}, {5}}},
        // Nine stages over a last stage of 2, 5 and 10 ponds. The last stage keeps its final pond's
        // result lines room at the foot of the last page, so in portrait the rows that would just
        // fit one page go over two (five and four stages). In landscape they take two as nine
        // stages of one pond do, and three with long names, which wrap over the later stages
        // in two lines and lengthen every row's connectors (three stages a page).
        {"evaluation_tall_last_two", false, tall(two), false, 2},
        {"evaluation_tall_last_two_long", false, tall(two), true, 2},
        {"evaluation_tall_last_two_landscape", true, tall(two), false, 2},
        {"evaluation_tall_last_two_long_landscape", true, tall(two), true, 2},
        {"evaluation_tall_last_five", false, tall(five), false, 2},
        {"evaluation_tall_last_five_long", false, tall(five), true, 2},
        {"evaluation_tall_last_five_landscape", true, tall(five), false, 2},
        {"evaluation_tall_last_five_long_landscape", true, tall(five), true, 3},
        {"evaluation_tall_last_ten", false, tall(ten), false, 2},
        {"evaluation_tall_last_ten_long", false, tall(ten), true, 2},
        {"evaluation_tall_last_ten_landscape", true, tall(ten), false, 2},
        {"evaluation_tall_last_ten_long_landscape", true, tall(ten), true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const report::PageDocument doc = Page(c.landscape, c.stagesSlots, c.longNames, metrics);
        for (const auto& check : testing::layoutcheck::Checks())
            for (const std::string& f : testing::layoutcheck::RunCheck(check.name, doc, metrics))
                ADD_FAILURE() << check.name << ": " << f;
        const testing::WrittenPdf pdf(doc, c.name);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.info().pages, c.pages);
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    }
}

// A last stage of one to ten ponds under a first stage of three, portrait and landscape, short and
// long names: the legend and the final results find a place clear of the last stage's nodes and
// labels, inside the printable area.
TEST(EvaluationPdf, LastStageOfOneToTenPondsKeepsLegendAndResultsClear)
{
    const QtTextMetrics metrics;
    const std::vector<std::vector<int>> lastStages = {{5},          {4, 5},          {4, 5, 6},          {3, 4, 5, 6},
                                                      {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7},
                                                      {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    for (const auto& last : lastStages)
        for (const bool landscape : {false, true})
            for (const bool longNames : {false, true}) {
                SCOPED_TRACE(std::to_string(last.size()) + (landscape ? " ponds, landscape" : " ponds, portrait") +
                             (longNames ? ", long names" : ""));
                const report::PageDocument doc = Page(landscape, {{4, 5, 6}, last}, longNames, metrics);
                EXPECT_EQ(doc.pages.size(), 1u);
                for (const auto& check : testing::layoutcheck::Checks())
                    for (const std::string& f : testing::layoutcheck::RunCheck(check.name, doc, metrics))
                        ADD_FAILURE() << check.name << ": " << f;
            }
}

}  // namespace
}  // namespace kelvo::gui
