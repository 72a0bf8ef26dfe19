// The calculation conditions' tables with long entered names, held to the layout check: every text
// at the least size or larger, clear of its cell's rules and of the other texts, inside the
// printable area, and each name printed whole (broken onto the next line, never cut).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "report/pages/main/landuseinfiltration.h"
#include "report/pages/outlet/outlettable.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/basinfixture.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

// Longer than any column of the tables holds on one line.
const std::string kLongLandUse = "市街化調整区域内既存宅地及び付帯道路";
const std::string kLongFacility = "第１号浸透トレンチ北側駐車場";
const std::string kLongFileName = "令和6年度_中央第二排水区_雨水調整池_修正設計.kel";
const std::string kLongFileHeading = "(" + kLongFileName + ")";
// Longer than the line: broken onto the next.
const std::string kLineLongFileName = "令和6年度_中央第二排水区_雨水調整池_修正設計_第三回協議後_河川管理者確認済み.kel";
const std::string kLineLongFileHeading = "(" + kLineLongFileName + ")";

void LandUseTable(Model& m, PageBench& bench, const BasinSetup& b)
{
    SetUpNetwork(m, {1});
    FillBasin(m, m.CurStage, 1, b);
    m.BasinAreaName(m.CurStage, 1, 1) = kLongLandUse;
    m.PrintLineNo = 4;
    m.PrintBlocksAcross = m.PrintWidthMm;
    m.ScratchE = 0;
    int tallest = 0;
    report::PrintLandUseInfiltration(bench.printer(), m.PondsPerStage(m.CurStage), m.CurStage, tallest);
}

// A stage of two ponds whose basins print side by side in a two-stage network, the first pond's
// data file named long: its heading prints at the heading's size, broken where it meets the margin.
void LongFileNameHeadings(Model& m, PageBench& bench, const BasinSetup& b, const std::string& name = kLongFileName)
{
    SetUpNetwork(m, {2, 1});
    m.CurStage = 1;
    m.PondFileName(1, 1) = name;
    m.PrintLineNo = 4;
    m.PrintBlocksAcross = m.PrintWidthMm;
    m.ScratchE = 0;
    int tallest = 0;
    for (int p = 1; p <= 2; ++p) {
        FillBasin(m, 1, p, b);
        m.CurPond = p;
        report::PrintLandUseInfiltration(bench.printer(), m.PondsPerStage(1), 1, tallest);
    }
}

// One pond, one case: facilities of the given kinds and a rectangular spillway, the first named long.
void OutletTable(Model& m, PageBench& bench, int16_t sheet, const std::vector<int>& kinds)
{
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.CurStage = 1;
    m.CurPond = 1;
    m.PondKind(1, 1) = kPondKindSingle;
    m.PondFileName(1, 1) = "Pond11";
    const int n = static_cast<int>(kinds.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    m.SectionCaseCount(1, 1) = 1;
    m.HydroFileCase(1, 1) = 1;
    m.AreaTotal(1, 1) = 2.5;
    m.CaseSelect(1, 1, 1) = 1;
    for (int i = 1; i <= n + 1; ++i) {
        const auto kind = static_cast<int16_t>(i <= n ? kinds[static_cast<std::size_t>(i - 1)] : kOutletRectWeir);
        m.OutletRepShape(1, 1, i, 1) = kind;
        m.OutletRtShape(1, 1, i, 1) = kind;
        m.OutletNamePrint(1, 1, i, 1) = i == 1 ? kLongFacility : "施設" + std::to_string(i);
        m.OutletPrintLevel(1, 1, i, 1) = 10.0 + 0.1 * i;
        m.OutletRepBL(1, 1, i, 1) = 1.5f;
        m.OutletRepDL(1, 1, i, 1) = 1.0f;
        m.OutletRepC1(1, 1, i, 1) = 0.6f;
        m.OutletRepC2(1, 1, i, 1) = 0.05f;
        m.OutletRepM2(1, 1, i, 1) = 40.0f;
        m.OutletRepLenN(1, 1, i, 1) = 80.0f;
        m.OutletRepInfilPos(1, 1, i, 1) = 1;
        m.OutletRepCw(1, 1, i, 1) = 0.9f;
        m.OutletRepCm(1, 1, i, 1) = 1.0f;
    }
    m.AutoHydroCalc = kHydroCalculated;
    m.OrificeCaseMode = kPrintEveryCase;
    m.GuidelineInfiltration = sheet;
    m.CircularOrificeCalc = kCircularAsCircle;
    m.NoOrificeCase = 1;
    m.PrintCaseCount = 1;
    m.PrintJobKind = kPrintJobMainReport;
    m.PrintLineNo = 4;
    report::PrintOutletTable(bench.printer(), {});
}

// The texts that are parts of `name` (blanks left out), joined from the top of the first page down:
// a name broken onto the lines of its cell comes out whole.
std::string NameParts(const report::PageDocument& doc, const std::string& name)
{
    std::vector<std::tuple<std::size_t, double, std::string>> parts;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const auto& op : doc.pages[p])
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                std::string ink;
                for (char c : t->text)
                    if (c != ' ') ink += c;
                if (!ink.empty() && name.find(ink) != std::string::npos) parts.emplace_back(p, t->y, ink);
            }
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) < std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
    });
    std::string all;
    for (const auto& part : parts) all += std::get<2>(part);
    return all;
}

TEST(ConditionTables, LongNamesPrintWholeAtTheLeastSizeOrLargerInsideTheirCells)
{
    const std::vector<int> infiltration = {kOutletRectOrifice, kOutletTrench, kOutletCylBasin, kOutletInfilPond,
                                           kOutletRectBasin, kOutletLargeInfil};
    const struct {
        const char* what;
        bool landscape;
        std::function<void(Model&, PageBench&)> print;
        const std::string& name;
    } cases[] = {
        {"land use, rate layout, direct runoff only", false,
         [](Model& m, PageBench& b) { LandUseTable(m, b, {.infiltration = false}); }, kLongLandUse},
        {"land use, amount layout with void storage, landscape", true,
         [](Model& m, PageBench& b) { LandUseTable(m, b, {.tableKind = 2}); }, kLongLandUse},
        {"land use, amount layout with void storage, portrait", false,
         [](Model& m, PageBench& b) { LandUseTable(m, b, {.tableKind = 2}); }, kLongLandUse},
        {"land use, a long data file name in the pond heading", false,
         [](Model& m, PageBench& b) { LongFileNameHeadings(m, b, {.infiltration = false}); }, kLongFileHeading},
        {"land use, a long data file name, landscape", true,
         [](Model& m, PageBench& b) { LongFileNameHeadings(m, b, {.infiltration = false}); }, kLongFileHeading},
        {"land use, a data file name longer than the line", false,
         [](Model& m, PageBench& b) { LongFileNameHeadings(m, b, {.infiltration = false}, kLineLongFileName); },
         kLineLongFileHeading},
        {"land use, a long data file name over infiltration tables", false,
         [](Model& m, PageBench& b) { LongFileNameHeadings(m, b, {}); }, kLongFileHeading},
        {"land use, amount layout without void storage", false,
         [](Model& m, PageBench& b) { LandUseTable(m, b, {.tableKind = 2, .voidStorage = false}); }, kLongLandUse},
        {"outlets, guideline sheet with every infiltration kind", false,
         [&](Model& m, PageBench& b) { OutletTable(m, b, kGuidelineSheet, infiltration); }, kLongFacility},
        {"outlets, guideline sheet, landscape", true,
         [&](Model& m, PageBench& b) { OutletTable(m, b, kGuidelineSheet, infiltration); }, kLongFacility},
        {"outlets, simple sheet", false,
         [](Model& m, PageBench& b) {
             OutletTable(m, b, kGuidelineSimpleSheet, {kOutletRectOrifice, kOutletCircOrifice, kOutletPump});
         },
         kLongFacility},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PageBench bench({.landscape = c.landscape});
        c.print(bench.model(), bench);
        const report::PageDocument& doc = bench.canvas().document();
        for (const auto& check : layoutcheck::Checks())
            EXPECT_EQ(layoutcheck::RunCheck(check.name, doc), std::vector<std::string>{}) << check.name;
        EXPECT_NE(NameParts(doc, c.name).find(c.name), std::string::npos) << "the name is not printed whole";
    }
}

}  // namespace
}  // namespace kelvo::testing
