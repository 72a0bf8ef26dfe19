// The calculation conditions' outlet sub-section: the facility survey, the opening of (3) (early
// end, heading, two-tank explanation, counts, runoff-reduction model texts), the outlet tables of
// the network, the peak-cut and orifice formulas, the infiltration formula blocks with their α/β
// calls, the overflow-weir formulas and the outlet and spillway formulas; and its pages on the page
// bench for a single pond, a guideline infiltration pond, a pond with every infiltration facility
// and a two-tank pond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/format/formatr.h"
#include "core/model/modelalloc.h"
#include "report/pages/main/outletconditions.h"
#include "report/pages/main/outletsections.h"
#include "report/print/printdispatch.h"
#include "tests/report/pagebench.h"

namespace kelvo::testing {
namespace {

using report::FacilitySurvey;
using report::PageProcedures;

constexpr int kStartLine = 10;  // where the calculation conditions leave the page before (3)

// A text of the recorded document: its page, the line its bottom stands on, its x (mm from the
// printable area's left edge), its text, and whether it is underlined.
struct Printed {
    int page = 0;
    double line = 0;
    double x = 0;
    std::string text;
    bool underline = false;
};

// A page bench with a network model, the pages of the other report families as markers, and the
// texts the section printed.
struct OutletBench {
    explicit OutletBench(const PageBenchSetup& setup = {}) : bench(setup), m(bench.model()) {}

    // A network of `ponds` per stage; the current pond is pond 1 of the last stage. Every pond is
    // an ordinary storage pond with `facilities` rectangular orifices and a rectangular spillway in
    // each of `cases` assumed sections, every case printed.
    void network(const std::vector<int>& ponds, int facilities = 1, int cases = 1)
    {
        m.StageCount = static_cast<float>(ponds.size());
        m.MaxPondsPerStage = static_cast<int16_t>(*std::max_element(ponds.begin(), ponds.end()));
        ModelAlloc(m);
        for (int st = 1; st <= static_cast<int>(ponds.size()); ++st) {
            m.PondsPerStage(st) = static_cast<int16_t>(ponds[st - 1]);
            for (int p = 1; p <= ponds[st - 1]; ++p) {
                m.PondType(st, p) = kPondTypeRegulatingStorage;
                m.PondKind(st, p) = kPondKindSingle;
                m.PondFileName(st, p) = "Pond" + std::to_string(st) + std::to_string(p);
                m.OutletFacilityCount(st, p) = static_cast<int16_t>(facilities);
                m.SectionCaseCount(st, p) = static_cast<int16_t>(cases);
                m.HydroFileCase(st, p) = 1;
                for (int j = 1; j <= cases; ++j) {
                    for (int i = 1; i <= facilities; ++i) setKind(st, p, i, j, kOutletRectOrifice);
                    setKind(st, p, facilities + 1, j, kOutletRectWeir);
                }
            }
        }
        m.CurStage = static_cast<int16_t>(ponds.size());
        m.CurPond = 1;
        m.AutoHydroCalc = kHydroCalculated;
        m.OrificeCaseMode = kPrintEveryCase;
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.RiverConditions = kRiverConditionsOff;
        m.CircularOrificeCalc = kCircularAsCircle;
        m.FlowFormat = "###0.000";
        m.FlowRoundFactor = 1000;
        m.AreaFormat = "##0.000";
        m.NoOrificeCase = 2;
        m.PrintCaseCount = static_cast<int16_t>(cases);
        m.PrintLineNo = kStartLine;
        m.SectionIndex = 2;
    }

    void setKind(int st, int p, int slot, int c, int kind)
    {
        m.OutletRtShape(st, p, slot, c) = static_cast<int16_t>(kind);
        m.OutletRepShape(st, p, slot, c) = static_cast<int16_t>(kind);
    }
    void setKind(int slot, int c, int kind) { setKind(m.CurStage, m.CurPond, slot, c, kind); }

    // The pages of the other report families as markers that take their lines, each call logged.
    void stubPages()
    {
        const auto marker = [this](const std::string& name, int lines) {
            return [this, name, lines](report::PagePrinter& pp) {
                calls.push_back(name + " " + std::to_string(m.CurStage) + "-" + std::to_string(m.CurPond));
                m.PrintLineNo += 1;
                pp.prnText({.x = m.PrintLeftMm, .y = report::LineY(m), .text = "[" + name + "]"});
                m.PrintLineNo += static_cast<int16_t>(lines - 1);
            };
        };
        pages.PrintOutletTable = marker("outlet table", 3);
        pages.PrintOrificeC1Table = [this, marker](report::PagePrinter& pp) {
            marker("C1 table", 2)(pp);
            m.MieC1TablePending = 0;
        };
        pages.DrawLateralSchematic = marker("lateral schematic", 1);
        pages.PrintInflowTankPage = [this](report::PagePrinter& pp, int figure, int page, int tank, int gate, float unit,
                                           float x, float y, float h, int facility, int sectionCase) {
            calls.push_back("inflow tank " + std::to_string(figure) + " " + std::to_string(page) + " " +
                            std::to_string(tank) + std::to_string(gate) + " u" + FormatR(unit, "0.0") + " x" +
                            FormatR(x - m.PrintLeftMm, "0.0") + " y" + FormatR(y - report::LineY(m), "0.0") + " h" +
                            FormatR(h, "0.0") + " " + std::to_string(facility) + std::to_string(sectionCase));
            pp.prnText({.x = x, .y = y + 5, .text = "[two-tank sketch]"});
        };
        pages.PrintRiverGatePage = [this](report::PagePrinter& pp, int circular) {
            calls.push_back("river gate circular" + std::to_string(circular));
            m.PrintLineNo += 1;
            pp.prnText({.x = m.PrintLeftMm, .y = report::LineY(m), .text = "[outlet formulas]"});
        };
        pages.PrintAlphaBetaPage = [this](const PageProcedures::AlphaBetaArgs& a) {
            std::string faces;
            for (int f : a.faces) faces += std::to_string(f);
            const std::string call = "αβ " + std::to_string(a.facilityCode) + " L" + std::to_string(a.layout) + " " +
                                     faces + " v" + std::to_string(a.variant) + " h" + std::to_string(a.headFlag);
            calls.push_back(call);
            return "(" + call + ")@";
        };
        // The runs between the separators, one a line.
        pages.PrintAtLines = [](report::PagePrinter& pp, const std::string& text, const std::string& sep, float x,
                                float top, int line, float pitch, int step, float height) {
            std::size_t from = 0;
            for (std::size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
                line += step;
                pp.prnUnitText({.x = x, .y = top + pitch * static_cast<float>(line), .text = text.substr(from, at - from),
                                .height = height});
                from = at + sep.size();
            }
            return line;
        };
    }

    void print(int lateral = kPrintOtherPond) { report::PrintOutletConditionSections(bench.printer(), lateral, pages); }

    std::vector<Printed> printed()
    {
        std::vector<Printed> out;
        const report::PageDocument& doc = bench.canvas().document();
        const report::FixedPitchMetrics metrics;
        for (std::size_t page = 0; page < doc.pages.size(); ++page)
            for (const report::DrawOp& op : doc.pages[page]) {
                const auto* t = std::get_if<report::TextOp>(&op);
                if (!t) continue;
                const double bottomMm = report::TwipsToMm(static_cast<float>(t->y + metrics.height(t->font)));
                const double line = std::round((bottomMm - m.PrintTopMm) / report::kSectionLineMm * 10) / 10;
                const double x = std::round((report::TwipsToMm(static_cast<float>(t->x)) - m.PrintLeftMm) * 10) / 10;
                out.push_back({static_cast<int>(page) + 1, line, x, t->text, t->font.underline});
            }
        return out;
    }
    // The first printed text that holds `part`, or an empty one.
    Printed find(const std::string& part)
    {
        for (const Printed& p : printed())
            if (p.text.find(part) != std::string::npos) return p;
        return {};
    }
    bool has(const std::string& part) { return !find(part).text.empty(); }
    Printed findLast(const std::string& part)
    {
        Printed last;
        for (const Printed& p : printed())
            if (p.text.find(part) != std::string::npos) last = p;
        return last;
    }
    std::vector<std::string> logged(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& s : calls)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }

    PageBench bench;
    Model& m;
    PageProcedures pages;
    std::vector<std::string> calls;
};

// --- the facility survey

TEST(OutletSurvey, FlagsTheKindsAndFacesOfThePrintedCasesOnly)
{
    OutletBench b;
    b.network({1}, 4, 2);
    b.setKind(1, 1, kOutletRaisedOrifice);
    b.setKind(2, 1, kOutletTrench);
    b.m.OutletRtInfilPos(1, 1, 2, 1) = kInfilPosOneSide;
    b.setKind(3, 1, kOutletCylBasin);
    b.m.OutletRtInfilPos(1, 1, 3, 1) = kInfilPosAllSides;
    b.setKind(4, 1, kOutletTankWeir);
    b.setKind(1, 2, kOutletCircOrifice);  // only in case 2
    b.m.OrificeCaseMode = kPrintHydroFileCase;
    FacilitySurvey s = report::SurveyFacilities(b.m, 1, 1);
    EXPECT_EQ(s.kindPresent[kOutletRectOrifice], 1) << "kind 0 shares the rectangular orifice's flag";
    EXPECT_EQ(s.kindPresent[kOutletRaisedOrifice], 0);
    EXPECT_EQ(s.kindPresent[kOutletCircOrifice], 0) << "case 2 is not printed";
    EXPECT_EQ(s.kindPresent[kOutletTrench], 1);
    EXPECT_EQ(s.trenchFace, (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(s.cylinderFace, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(s.kindPresent[kOutletTankWeir], 1);
    EXPECT_EQ(s.kindPresent[kOutletRectWeir], 0) << "the spillway is not surveyed";

    b.m.OrificeCaseMode = kPrintEveryCase;
    s = report::SurveyFacilities(b.m, 1, 1);
    EXPECT_EQ(s.kindPresent[kOutletCircOrifice], 1);
}

// Width 2.0 and length 2.0 or 2.0004 are a square basin (equal to the millimetre); 2.001 is oblong.
TEST(OutletSurvey, RectangularBasinIsSquareWhenWidthAndLengthAgreeToTheMillimetre)
{
    struct Case {
        double length;
        int square, oblong;
    };
    for (const Case& c : {Case{2.0, 1, 0}, Case{2.0004, 1, 0}, Case{2.001, 0, 1}}) {
        OutletBench b;
        b.network({1}, 1, 1);
        b.setKind(1, 1, kOutletRectBasin);
        b.m.OutletRtBL(1, 1, 1, 1) = 2.0f;
        b.m.OutletRtC1(1, 1, 1, 1) = c.length;
        const FacilitySurvey s = report::SurveyFacilities(b.m, 1, 1);
        EXPECT_EQ(s.squareBasin, c.square) << c.length;
        EXPECT_EQ(s.oblongBasin, c.oblong) << c.length;
    }
}

// Ten trenches in five printed cases are fifty facilities of one kind: the survey keeps one head
// setting for the kind (the first 1 or 2 met), however many there are; a kind without a setting
// gives "β=1" (2), never another kind's or pond's setting.
TEST(OutletSurvey, OneHeadSettingPerKindWhateverTheFacilityCount)
{
    OutletBench b;
    b.network({1}, 10, 5);
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 10; ++i) b.setKind(i, j, kOutletTrench);
    b.m.OutletRtAddHead(1, 1, 9, 5) = 7;  // not a setting
    b.m.OutletRtAddHead(1, 1, 10, 5) = kAddHeadConsidered;
    FacilitySurvey s = report::SurveyFacilities(b.m, 1, 1);
    EXPECT_EQ(s.facilities[kOutletTrench], 50);
    EXPECT_EQ(report::InfilHeadFlag(s, kOutletTrench), kAddHeadConsidered);
    EXPECT_EQ(report::InfilHeadFlag(s, kOutletCylBasin), kAddHeadIgnored);

    b.m.OutletRtAddHead(1, 1, 1, 1) = kAddHeadIgnored;
    s = report::SurveyFacilities(b.m, 1, 1);
    EXPECT_EQ(report::InfilHeadFlag(s, kOutletTrench), kAddHeadIgnored) << "the first setting met counts";
}

TEST(OutletSurvey, TwoTankPondSurveysItsInflowTank)
{
    OutletBench b;
    b.network({1}, 1, 1);
    b.m.PondKind(1, 1) = kPondKindTwoTank;
    b.m.TankOutletCount(1, 1, 1) = 2;
    b.m.TankCaseCount(1, 1) = 1;
    b.m.TankCalcKind(1, 1, 1, 1) = kOutletCircOrifice;
    b.m.TankCalcKind(1, 1, 2, 1) = kOutletTankWeir;
    const FacilitySurvey s = report::SurveyFacilities(b.m, 1, 1);
    EXPECT_EQ(s.kindPresent[kOutletCircOrifice], 1);
    EXPECT_EQ(s.kindPresent[kOutletTankWeir], 1);
    EXPECT_EQ(s.kindPresent[kOutletRectOrifice], 0) << "the regulating pond's own facilities are not surveyed";
}

// --- the opening of (3)

// A lateral pond without outlets and an ordinary pond without facilities end the section after the
// block estimate: no heading, nothing else; the section's first page is recorded when none was.
TEST(OutletConditions, PondWithNothingToReportEndsTheSection)
{
    struct Case {
        const char* what;
        int facilities;
        int lateral;
        int latOutlets;
        int16_t recordedPage;
        int16_t startPageAfter;
    };
    for (const Case& c : {Case{"no facility", 0, kPrintOtherPond, 0, 0, 1}, Case{"recorded", 0, kPrintOtherPond, 0, 3, 3},
                          Case{"lateral without outlets", 2, kPrintLateralPond, kNoCode, 0, 1}}) {
        OutletBench b;
        b.network({1}, c.facilities, 1);
        b.stubPages();
        b.m.PondType(1, 1) = c.lateral == kPrintLateralPond ? kPondTypeLateralStorage : kPondTypeRegulatingStorage;
        b.m.LatOutletPresent(1, 1) = static_cast<int16_t>(c.latOutlets);
        b.m.SectionStartPage(2) = c.recordedPage;
        b.print(c.lateral);
        EXPECT_TRUE(b.printed().empty()) << c.what;
        EXPECT_TRUE(b.calls.empty()) << c.what;
        EXPECT_EQ(b.m.PrintLineNo, kStartLine + 2) << c.what;
        EXPECT_EQ(b.m.SectionStartPage(2), c.startPageAfter) << c.what;
        EXPECT_FLOAT_EQ(b.m.PageCounter, 0) << c.what;
    }
}

// The block estimate of ten facilities in five printed sections (5 × 11 + 8 = 63 lines) is taller
// than a page: from line 10 the page ends and the heading opens the next page on line 0; on a page
// that has nothing on it yet (line -1) no empty page is left behind and the heading is on line 1.
TEST(OutletConditions, BlockEstimateTallerThanAPageLeavesNoEmptyPage)
{
    struct Case {
        int start;
        int page;
        double line;
    };
    for (const Case& c : {Case{10, 2, 0}, Case{-1, 1, 1}}) {
        OutletBench b;
        b.network({1}, 10, 5);
        b.m.PrintLineNo = static_cast<int16_t>(c.start);
        b.print();
        const Printed heading = b.find("(3)");
        EXPECT_EQ(heading.page, c.page) << c.start;
        EXPECT_DOUBLE_EQ(heading.line, c.line) << c.start;
    }
}

// The block estimate counts a row for each circular orifice of a printed case (spillway slot
// included): four facilities in five sections from line 10 take 5 × 5 + 8 = 33 lines and the page
// holds 38 more; the final pond of a network without sections of its own counts 10 such rows.
TEST(OutletConditions, BlockEstimateCountsTheCircularOrifices)
{
    struct Case {
        const char* what;
        std::vector<int> ponds;
        int facilities, cases, circles, start;
        int page;
    };
    const std::vector<Case> table = {
        {"5 circles fit", {1}, 4, 5, 5, 10, 1},
        {"6 circles do not", {1}, 4, 5, 6, 10, 2},
        {"final pond without sections: 18 lines fit from 30", {1, 1}, 1, 0, 0, 30, 1},
        {"... not from 31", {1, 1}, 1, 0, 0, 31, 2},
    };
    for (const Case& c : table) {
        OutletBench b;
        b.network(c.ponds, c.facilities, c.cases);
        for (int k = 0; k < c.circles; ++k) b.setKind(k % 5 + 1, k / 5 + 1, kOutletCircOrifice);
        b.m.PrintLineNo = static_cast<int16_t>(c.start);
        b.print();
        EXPECT_EQ(b.find("(3)").page, c.page) << c.what;
    }
}

TEST(OutletConditions, HeadingFollowsThePondAndItsModel)
{
    struct Case {
        int type, infilModel, lateral, latOutlets;
        int16_t inflow;  // a lateral pond's channel inflow: from the rainfall, or given after "(1)調節前流量"
        const char* heading;
    };
    const std::vector<Case> table = {
        {kPondTypeRegulatingStorage, 0, kPrintOtherPond, 0, kInflowFromRain, "(3)放流施設（オリフィス・浸透・ポンプ等）の条件"},
        {kPondTypeLateralStorage, 0, kPrintLateralPond, kYesCode, kInflowFromRain, "(3)放流施設（オリフィス・ポンプ等）の条件"},
        {kPondTypeLateralStorage, 0, kPrintLateralPond, kYesCode, 2, "(2)放流施設（オリフィス・ポンプ等）の条件"},
        {kPondTypeInfiltration, kInfilModelEffectiveRain, kPrintOtherPond, 0, kInflowFromRain, "(3)有効降雨モデルによる浸透量等の算定方法"},
        {kPondTypeInfiltration, kInfilModelConstant, kPrintOtherPond, 0, kInflowFromRain, "(3)一定量差し引きモデルによる浸透量等の算定方法"},
        {kPondTypeInfiltration, kInfilModelStorage, kPrintOtherPond, 0, kInflowFromRain, "(3)貯留浸透モデルによる浸透量等の算定方法"},
        {kPondTypeInfiltration, 4, kPrintOtherPond, 0, kInflowFromRain, "(3)放流施設（オリフィス・浸透・ポンプ等）の条件"},
    };
    for (const Case& c : table) {
        OutletBench b;
        b.network({1}, 1, 1);
        b.m.PondType(1, 1) = static_cast<int16_t>(c.type);
        b.m.InfilModel(1, 1) = static_cast<int16_t>(c.infilModel);
        b.m.LatOutletPresent(1, 1) = static_cast<int16_t>(c.latOutlets);
        b.m.InflowMethod(1, 1) = c.inflow;
        b.m.GuidelineInfiltration = kGuidelineSheet;
        b.print(c.lateral);
        const Printed heading = b.find(std::string(c.heading).substr(0, 3));
        EXPECT_EQ(heading.text, "  " + std::string(c.heading));
        EXPECT_DOUBLE_EQ(heading.line, kStartLine + 2);
    }
}

// Five facilities, three sections, every case printed: both counts right-aligned in the mask "#0"
// and the table heading numbered ③; with the adopted case only or one section, no case count and
// ②. "､浸透量等" only when NoOrificeCase is 1.
TEST(OutletConditions, CountsOfFacilitiesAndCases)
{
    struct Case {
        int cases;
        int mode;
        int noOrifice;
        std::vector<std::string> lines;
    };
    const std::vector<Case> table = {
        {3, kPrintEveryCase, 1,
         {"    ①放流施設の数　　　　 5箇所", "    ②放流施設断面仮定数　 3ケース",
          "    ③敷高・呑口形状・幅(径)・高さ・流量係数-オリフィス(C1)､堰(C2)､浸透量等"}},
        {3, kPrintHydroFileCase, 2,
         {"    ①放流施設の数　　　　 5箇所", "    ②敷高・呑口形状・幅(径)・高さ・流量係数-オリフィス(C1)､堰(C2)"}},
        {1, kPrintEveryCase, 2,
         {"    ①放流施設の数　　　　 5箇所", "    ②敷高・呑口形状・幅(径)・高さ・流量係数-オリフィス(C1)､堰(C2)"}},
    };
    for (const Case& c : table) {
        OutletBench b;
        b.network({1}, 5, c.cases);
        b.m.OrificeCaseMode = static_cast<int16_t>(c.mode);
        b.m.NoOrificeCase = static_cast<int16_t>(c.noOrifice);
        b.m.MieC1TablePending = 1;  // the section ends after the tables
        b.print();
        std::vector<std::string> lines;
        for (const Printed& p : b.printed())
            if (p.text.find("(3)") == std::string::npos && p.text.front() != '-') lines.push_back(p.text);
        EXPECT_EQ(lines, c.lines);
    }
}

// The final pond of a network of several stages gets its heading but no counts; the outlet tables
// of every pond follow, each under its stage and pond (only the final stage's with given
// hydrographs, none of a pond without sections); an upstream pond gets its own table alone, and so
// does a pond of a one-stage network of several ponds (its own report, with no pond it receives).
TEST(OutletConditions, OutletTablesOfTheNetwork)
{
    struct Case {
        int curStage;
        int autoHydro;
        std::vector<std::string> tables;
        std::vector<std::string> stageLines;
        std::vector<int> network = {2, 1, 1};
        int curPond = 1;
    };
    const std::vector<Case> table = {
        {3, kHydroCalculated, {"outlet table 1-1", "outlet table 2-1", "outlet table 3-1"},
         {"     1段目①(Pond11)", "     2段目①(Pond21)", "     3段目①(Pond31)"}},
        {3, kHydroByHand, {"outlet table 3-1"}, {"     3段目①(Pond31)"}},
        {2, kHydroCalculated, {"outlet table 2-1"}, {}},
        {1, kHydroCalculated, {"outlet table 1-3"}, {}, {3}, 3},
        {1, kHydroCalculated, {"outlet table 1-1"}, {}, {3}, 1},
    };
    for (const Case& c : table) {
        OutletBench b;
        b.network(c.network);
        b.stubPages();
        b.m.CurStage = static_cast<int16_t>(c.curStage);
        b.m.CurPond = static_cast<int16_t>(c.curPond);
        b.m.AutoHydroCalc = static_cast<int16_t>(c.autoHydro);
        b.m.SectionCaseCount(1, 2) = 0;
        b.print();
        EXPECT_EQ(b.logged("outlet table"), c.tables);
        std::vector<std::string> stageLines;
        for (const Printed& p : b.printed())
            if (p.text.find("段目") != std::string::npos) stageLines.push_back(p.text);
        EXPECT_EQ(stageLines, c.stageLines);
        EXPECT_EQ(b.has("①放流施設の数"), c.curStage != 3);
        EXPECT_EQ(b.m.CurStage, c.curStage);
        EXPECT_EQ(b.m.CurPond, c.curPond);
    }
}

// An orifice whose C1 comes from the C1 table ends the section with that table: no peak-cut text,
// no formulas, no spillway.
TEST(OutletConditions, C1TableEndsTheSectionAfterTheTables)
{
    OutletBench b;
    b.network({1}, 2, 1);
    b.stubPages();
    b.m.PeakCutStd = kPeakCutKumamoto;
    b.m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    b.m.AllowableQc(1, 1) = 0.5f;
    b.m.MieC1TablePending = 1;
    b.print();
    EXPECT_EQ(b.calls, (std::vector<std::string>{"outlet table 1-1", "C1 table 1-1"}));
    EXPECT_FALSE(b.has("（ピークカット法による計算）"));
    EXPECT_FALSE(b.has("（矩形オリフィスの放流量）"));
    EXPECT_FALSE(b.has("放流量）－四角堰"));
}

// The peak-cut text needs the standard, the pond's method and 0 < Qc < 100; its legend stands
// 115 mm in on the four lines after the method line.
TEST(OutletConditions, PeakCutTextOnlyWithAnAllowableDischarge)
{
    for (float qc : {0.0f, 100.0f, 0.5f}) {
        OutletBench b;
        b.network({1}, 1, 1);
        b.m.PeakCutStd = kPeakCutKumamoto;
        b.m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
        b.m.AllowableQc(1, 1) = qc;
        b.print();
        EXPECT_EQ(b.has("（ピークカット法による計算）"), qc == 0.5f) << qc;
        if (qc != 0.5f) continue;
        const Printed method = b.find("許容放流量以上の流入量を調節池に貯留する方法");
        const std::vector<std::string> legend = {"Qi(t):調節池流入量", "Qo(t):調節池放流量", "   Qc:許容放流量",
                                                 " V(t):調節池貯留量"};
        for (std::size_t k = 0; k < legend.size(); ++k) {
            const Printed p = b.find(legend[k]);
            EXPECT_EQ(p.text, legend[k]);
            EXPECT_DOUBLE_EQ(p.x, 115);
            EXPECT_DOUBLE_EQ(p.line, method.line + 1 + static_cast<double>(k));
        }
        EXPECT_DOUBLE_EQ(b.find("○ Qi(t)-Qc＜0のとき  V(t)=0").line, method.line + 4);
    }
}

// Orifice formulas by kind: kinds 0 and 1 one rectangular block; a circular one as the equivalent
// square (formula lines at 15 blanks, DL before BL) or as strips.
TEST(OutletConditions, OrificeFormulasByKindAndCircleRule)
{
    struct Case {
        int kind1, kind2;
        int circleRule;
        std::vector<std::string> present, absent;
    };
    const std::vector<Case> table = {
        {kOutletRaisedOrifice, kOutletRectOrifice, kCircularAsCircle,
         {"        （矩形オリフィスの放流量）", "            ○ H≦HL+1.2･DL のとき", "                  Q = C2･BL(H-HL)",
          "                  Q = C1･BL･DL･"},
         {"（円形オリフィスの放流量）"}},
        {kOutletCircOrifice, kOutletPump, kCircularAsSquare,
         {"        （円形オリフィスの放流量）-円の中心と断面積を同じくした正方形断面に換算",
          "            ○ H≦HL+1.2･DL のとき", "               Q = C2･BL(H-HL)", "               Q = C1･DL･BL･"},
         {"（矩形オリフィスの放流量）", "Q=ΣdQ=Σ(C2･BL･dZ･"}},
        {kOutletCircOrifice, kOutletPump, kCircularAsCircle,
         {"        （円形オリフィスの放流量）", "               Q=ΣdQ=Σ(C2･BL･dZ･", "               Q = C1･π･(R/2)"},
         {"（矩形オリフィスの放流量）", "正方形断面に換算"}},
    };
    for (const Case& c : table) {
        OutletBench b;
        b.network({1}, 2, 1);
        b.setKind(1, 1, c.kind1);
        b.setKind(2, 1, c.kind2);
        b.m.CircularOrificeCalc = static_cast<int16_t>(c.circleRule);
        b.print();
        for (const std::string& t : c.present) EXPECT_EQ(b.find(t).text.rfind(t, 0), 0u) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(b.has(t)) << t;
    }
}

// --- the runoff-reduction model texts of a guideline infiltration pond

// A guideline infiltration pond without facilities or sections: Fc 5 mm/hr, a rain pitch of 10
// minutes, R 36 m3/hr, Smax 8 m3, Hmax 0.5 m.
void GuidelinePond(OutletBench& b, int model)
{
    Model& m = b.m;
    b.network({1}, 0, 0);
    b.stubPages();
    m.PondType(1, 1) = kPondTypeInfiltration;
    m.GuidelineInfiltration = kGuidelineSheet;
    m.InfilModel(1, 1) = static_cast<int16_t>(model);
    m.BasinInfilFc(1, 1) = 5;
    m.RainPitch(1, 1) = 10;
    m.BasinInfilQNTotal(1, 1) = 36;
    m.AreaInfilZone(1, 1) = 0.72;
    m.BasinInfilQ(1, 1) = 0.01;
    m.BasinVoidFacilitiesTotal(1, 1) = 8;
    m.BasinMeanHead(1, 1) = 0.5;
}

// Fc a rain pitch of 10 minutes from 5 mm/hr: 0.833 with three-decimal flows, 0.8333 with four.
TEST(OutletConditions, EffectiveRainFcPerStepFollowsTheFlowDecimals)
{
    struct Case {
        const char* mask;
        float factor;
        const char* fc;
    };
    for (const Case& c : {Case{"###0.000", 1000.0f, "0.833"}, Case{"###0.0000", 10000.0f, "0.8333"}}) {
        OutletBench b;
        GuidelinePond(b, kInfilModelEffectiveRain);
        b.m.FlowFormat = c.mask;
        b.m.FlowRoundFactor = c.factor;
        b.print();
        EXPECT_EQ(b.find("(mm/").text, std::string("×10=") + c.fc + "(mm/10分)");
    }
}

// The storage-infiltration model: A = 8 / 0.5 = 16.000 m2, α = 36 / 0.5 / 3600 = 0.020 m2/s, the
// legend on the formula line and the two below it; the section ends after the texts.
TEST(OutletConditions, StorageModelTextsWithoutSections)
{
    OutletBench b;
    GuidelinePond(b, kInfilModelStorage);
    b.print();
    EXPECT_TRUE(b.has("(3)貯留浸透モデルによる浸透量等の算定方法"));
    EXPECT_TRUE(b.has("=16.000(m"));
    EXPECT_TRUE(b.has("=0.020(m"));
    const Printed step = b.find("ｂ.貯留量(S'n)を次式で水深(Hn)に換算する｡");
    EXPECT_DOUBLE_EQ(b.find("A:統合した施設の底面積(m").line, step.line + 2);
    EXPECT_DOUBLE_EQ(b.find("Hmax:統合した施設の平均設計水頭(m)").line, step.line + 4);
    EXPECT_DOUBLE_EQ(b.find("ｃ.次式により浸透量Inを計算する｡").line, step.line + 4);
    EXPECT_TRUE(b.calls.empty()) << "no outlet table for a guideline infiltration pond";
    EXPECT_FALSE(b.has("放流量）－"));
    EXPECT_EQ(b.bench.approve("outletconditions_storagemodel"), "");
}

// --- the infiltration formula blocks

// Facilities 1..7 of one case: trenches (faces 1, 2; heads 1, unset), infiltration pond, cylinder
// (all sides), square and oblong basin (face 1; head 2 on the square one), large facility
// (bottom).
void EveryInfiltrationKind(OutletBench& b)
{
    b.network({1}, 7, 1);
    b.m.GuidelineInfiltration = kGuidelineSheet;
    b.stubPages();
    const auto facility = [&b](int slot, int kind, int face, int head, float w = 1, double l = 1) {
        b.setKind(slot, 1, kind);
        b.m.OutletRtInfilPos(1, 1, slot, 1) = face;
        b.m.OutletRtAddHead(1, 1, slot, 1) = head;
        b.m.OutletRtBL(1, 1, slot, 1) = w;
        b.m.OutletRtC1(1, 1, slot, 1) = l;
    };
    facility(1, kOutletTrench, kInfilPosAllAndBottom, kAddHeadConsidered);
    facility(2, kOutletTrench, kInfilPosBottom, 0);
    facility(3, kOutletInfilPond, 0, 0);
    facility(4, kOutletCylBasin, kInfilPosAllSides, 0);
    facility(5, kOutletRectBasin, kInfilPosAllAndBottom, kAddHeadIgnored, 2.0f, 2.0);
    facility(6, kOutletRectBasin, kInfilPosAllAndBottom, 0, 2.0f, 3.0);
    facility(7, kOutletLargeInfil, kInfilPosBottom, 0);
}

TEST(InfiltrationFormulas, AlphaBetaCallsFollowTheFacesAndHeadSettings)
{
    OutletBench b;
    EveryInfiltrationKind(b);
    b.print();
    EXPECT_EQ(b.logged("αβ"), (std::vector<std::string>{
                                  "αβ 5 L7 11000 v0 h2",   // trench H≦D: always β=1
                                  "αβ 5 L9 11000 v0 h1",   // trench H＞D: the trenches' setting
                                  "αβ 8 L7 01000 v0 h2",   // infiltration pond: no setting, β=1
                                  "αβ 10 L7 00100 v0 h2",  // cylinder, all sides
                                  "αβ 11 L7 10000 v1 h2",  // square basin
                                  "αβ 11 L7 10000 v2 h2",  // oblong basin H≦D
                                  "αβ 11 L9 10000 v2 h2",  // oblong basin H＞D
                                  "αβ 12 L7 01000 v0 h2",  // large facility, bottom
                              }));
    EXPECT_TRUE(b.has("（中小型矩形ますの設計浸透量Q(m"));
    EXPECT_DOUBLE_EQ(b.find("(αβ 5 L7").x, 27);
    EXPECT_DOUBLE_EQ(b.find("(αβ 8 L7").x, 26);
    EXPECT_DOUBLE_EQ(b.find("(αβ 12 L7").x, 33);
    // A width line of the large facility: its second piece 73 mm in, on the first piece's line.
    const Printed first = b.find("W(m)=5  Q=ko×{1.94χ");
    const Printed second = b.find("×H + 7.57}×L×Cw×Cm/3600");
    EXPECT_DOUBLE_EQ(second.x, 73);
    EXPECT_DOUBLE_EQ(second.line, first.line);
    // The cylinder with its all-sides face: numbered sub-titles ① ② ③.
    EXPECT_TRUE(b.has("①側面･底面浸透の場合"));
    EXPECT_TRUE(b.has("③側面浸透の場合"));
    EXPECT_EQ(b.bench.approve("outletconditions_infiltration"), "");
}

TEST(InfiltrationFormulas, SimpleSheetPrintsNone)
{
    OutletBench b;
    EveryInfiltrationKind(b);
    b.m.GuidelineInfiltration = kGuidelineSimpleSheet;
    b.print();
    EXPECT_TRUE(b.logged("αβ").empty());
    EXPECT_FALSE(b.has("設計浸透量Q(m"));
    EXPECT_TRUE(b.has("（洪水吐の放流量）－四角堰"));
}

// Face 1 alone prints only the unnumbered side-and-bottom part.
TEST(InfiltrationFormulas, SideAndBottomAloneIsNotNumbered)
{
    OutletBench b;
    EveryInfiltrationKind(b);
    b.m.OutletRtInfilPos(1, 1, 4, 1) = kInfilPosAllAndBottom;
    b.print();
    EXPECT_FALSE(b.has("①側面･底面浸透の場合"));
    EXPECT_FALSE(b.has("③側面浸透の場合"));
    EXPECT_TRUE(b.has("○ 0≦R(m)≦1  Q=ko×{(0.475×R+0.945)×H"));
    EXPECT_FALSE(b.has("○ 0≦R(m)≦1  Q=ko×{(1.497×R-0.100)×H")) << "no bottom part";
}

// A split formula: two lines in portrait (the continuation after 31 blanks), one in landscape;
// the block takes the same lines in both.
TEST(InfiltrationFormulas, SplitFormulaIsOneLineInLandscape)
{
    for (bool landscape : {false, true}) {
        OutletBench b({.landscape = landscape});
        EveryInfiltrationKind(b);
        b.print();
        const Printed formula = b.find("○ 0≦R(m)≦1  Q=ko×{(0.475×R+0.945)×H");
        const Printed continuation = b.find("+2.570×R-0.188}×Cw×Cm×N/3600");
        EXPECT_DOUBLE_EQ(continuation.line, formula.line + (landscape ? 0 : 1)) << landscape;
        EXPECT_EQ(continuation.text.rfind(std::string(31, ' '), 0) == 0, !landscape) << continuation.text;
    }
}

// --- the two-tank pond: its explanation, the overflow weir, the outlet formulas and the crest

void TwoTankPond(OutletBench& b, int regulatingOutlet)
{
    Model& m = b.m;
    b.network({1}, 1, 1);
    b.stubPages();
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.GuidelineInfiltration = kGuidelineSheet;
    b.setKind(1, 1, regulatingOutlet);
    m.TankOutletCount(1, 1, 1) = 2;
    m.TankCaseCount(1, 1) = 1;
    m.TankCalcKind(1, 1, 1, 1) = kOutletRectOrifice;
    m.TankCalcKind(1, 1, 2, 1) = kOutletTankWeir;
    m.WeirCoefCase(1, 1) = 2;
    m.WeirM2(1, 1) = 3;
    m.WeirN2(1, 1) = 5;
    m.WeirM1(1, 1) = 1;
    m.WeirN1(1, 1) = 12;
}

std::vector<std::string> Underlined(OutletBench& b)
{
    std::vector<std::string> out;
    for (const Printed& p : b.printed())
        if (p.underline) out.push_back(p.text);
    return out;
}

TEST(TwoTankConditions, FlapGatePond)
{
    OutletBench b;
    TwoTankPond(b, kOutletRectOrifice);
    b.print();
    EXPECT_EQ(b.calls.front(), "inflow tank 1 1 11 u3.0 x0.0 y0.0 h3.0 11");
    EXPECT_TRUE(b.has("２槽式洪水調節池－第１槽(流入槽)と第２槽(調節池)で構成される｡"));
    EXPECT_TRUE(b.has("○次に､調節池(流入槽方向に流れるフラップゲート付)"));
    EXPECT_FALSE(b.has("ポンプで排水する｡"));
    EXPECT_TRUE(b.has("（流入槽）"));
    EXPECT_TRUE(b.has("（天端の放流量）－四角堰"));
    EXPECT_EQ(b.logged("river gate"), (std::vector<std::string>{"river gate circular0"}));
    EXPECT_EQ(b.find("下流面勾配 m2/n2=").text, std::string(14, ' ') + "下流面勾配 m2/n2=003/005  上流面勾配 m1/n1=001/012");
    EXPECT_EQ(Underlined(b), (std::vector<std::string>{"②", "1/1付近", "0～3/2", "     0.45    0.8     ", "0.29+0.32･h1/W",
                                                       "  0.200  1.090 ", "2.6"}));
    EXPECT_EQ(b.bench.approve("outletconditions_twotank"), "");
}

// A pump in the regulating pond gives the pump text alone; the weir's case ④ (a rectangular
// section) has no slope line; a case outside 1..4 underlines nothing; the simple sheet prints the
// weir block the explanation promises as the guideline sheet does.
TEST(TwoTankConditions, PumpPondAndTheWeirCases)
{
    struct Case {
        int weirCase;
        int guideline;
        std::vector<std::string> underlined;
        bool slopes, weir;
    };
    const std::vector<Case> table = {
        {4, kGuidelineSheet, {"④", "長方形断面", "h1/L<1/2", "     2/3     2/3     ", "0.35", "    -      -   ", "2.6"}, false, true},
        {0, kGuidelineSheet, {}, true, true},
        {1, kGuidelineSimpleSheet, {"①", "3/5以下", "0～3/4", "     0.6     0.7     ", "0.31+0.23･h1/W", "  0.030  1.018 ", "2.6"},
         true, true},
    };
    for (const Case& c : table) {
        OutletBench b;
        TwoTankPond(b, kOutletPump);
        b.m.WeirCoefCase(1, 1) = static_cast<int16_t>(c.weirCase);
        b.m.GuidelineInfiltration = static_cast<int16_t>(c.guideline);
        b.print();
        EXPECT_EQ(b.calls.front().substr(0, 15), "inflow tank 1 2");
        EXPECT_TRUE(b.has("○次に､調節池(ポンプ施設付)に貯留した水はポンプで排水する｡"));
        EXPECT_FALSE(b.has("フラップゲート付"));
        EXPECT_EQ(Underlined(b), c.underlined) << c.weirCase;
        EXPECT_EQ(b.has("下流面勾配 m2/n2="), c.slopes) << c.weirCase;
        EXPECT_EQ(b.has("（越流堰の放流量）"), c.weir) << c.weirCase;
    }
}

// The coefficient table goes to a new page when fewer than 10 lines are left after the formulas,
// which stay with their legend on the page before: the formulas from line 36 end on line 45.
TEST(TwoTankConditions, CoefficientTableStartsANewPageWhenShortOfRoom)
{
    struct Case {
        int start;
        int titlePage;
        double titleLine;
    };
    for (const Case& c : {Case{36, 2, 0}, Case{10, 1, 21}}) {
        OutletBench b;
        TwoTankPond(b, kOutletRectOrifice);
        b.m.PrintLineNo = static_cast<int16_t>(c.start);
        report::PrintOverflowWeirFormulas(b.bench.printer(), report::SurveyFacilities(b.m, 1, 1));
        const Printed formula = b.find("○潜り越流");
        const Printed legend = b.find("h1,h2:堰頂を基準とする上流及び下流");
        const Printed title = b.find("台形堰の流量係数");
        EXPECT_EQ(formula.page, 1);
        EXPECT_DOUBLE_EQ(formula.line, c.start + 9);
        EXPECT_EQ(legend.page, 1);
        EXPECT_DOUBLE_EQ(legend.line, formula.line - 1);
        EXPECT_DOUBLE_EQ(b.find("q:単位あたり越流量").line, c.start + 4) << "the complete-overflow line";
        EXPECT_EQ(title.page, c.titlePage) << c.start;
        EXPECT_DOUBLE_EQ(title.line, c.titleLine) << c.start;
    }
}

// The coefficient table's title stays with the table when the page's foot comes before its last
// line (margins that leave fewer lines than the line count): the page ends before the title, and
// the title, every row and the slopes' line stand on the next page from its top.
TEST(TwoTankConditions, CoefficientTitleStaysWithItsTableAboveThePagesFoot)
{
    struct Case {
        float bottomMm;  // PrintBottomMm; the table of a start at line 10 ends on line 28 (165 mm)
        int page;
        double titleLine;
    };
    for (const Case& c : {Case{160, 2, 0}, Case{185, 1, 21}, Case{166, 1, 21}}) {
        OutletBench b;
        TwoTankPond(b, kOutletRectOrifice);
        b.m.WeirCoefCase(1, 1) = 1;
        b.m.PrintBottomMm = c.bottomMm;
        b.m.PrintLineNo = 10;
        report::PrintOverflowWeirFormulas(b.bench.printer(), report::SurveyFacilities(b.m, 1, 1));
        const Printed title = b.find("台形堰の流量係数");
        EXPECT_EQ(title.page, c.page) << c.bottomMm;
        EXPECT_DOUBLE_EQ(title.line, c.titleLine) << c.bottomMm;
        for (const char* part : {" 越流状態の境界(h2/h1) ", "①", "④", "下流面勾配 m2/n2="})
            EXPECT_EQ(b.findLast(part).page, c.page) << c.bottomMm << " " << part;
        EXPECT_DOUBLE_EQ(b.findLast("④").line, c.titleLine + 6) << c.bottomMm;
    }
}

// --- the outlet formulas and the spillway

// The outlet-formula block needs a river level, a lateral pond's outlets or a two-tank pond on both
// counts; the spillway is trapezoidal when a printed case's spillway is.
TEST(OutletConditions, OutletFormulasAndSpillway)
{
    struct Case {
        int riverConditions, riverInfluence, spillwayCase2, mode;
        bool gate;
        const char* title;
    };
    const std::vector<Case> table = {
        {kRiverConditionsOff, kYesCode, kOutletRectWeir, kPrintEveryCase, false, "        （洪水吐の放流量）－四角堰"},
        {kRiverConditionsOn, kNoCode, kOutletRectWeir, kPrintEveryCase, false, "        （洪水吐の放流量）－四角堰"},
        {kRiverConditionsOn, kYesCode, kOutletTrapWeir, kPrintEveryCase, true, "        （洪水吐の放流量）－台形堰"},
        {kRiverConditionsOn, kYesCode, kOutletTrapWeir, kPrintHydroFileCase, true, "        （洪水吐の放流量）－四角堰"},
    };
    for (const Case& c : table) {
        OutletBench b;
        b.network({1}, 1, 2);
        b.stubPages();
        b.m.RiverConditions = static_cast<int16_t>(c.riverConditions);
        b.m.RiverLevelInfluence(1, 1) = static_cast<int16_t>(c.riverInfluence);
        b.m.OrificeCaseMode = static_cast<int16_t>(c.mode);
        b.setKind(2, 2, c.spillwayCase2);
        b.print();
        EXPECT_EQ(b.logged("river gate").size(), c.gate ? 1u : 0u) << c.title;
        const Printed title = b.find("放流量）－");
        EXPECT_EQ(title.text, c.title);
        const bool trapezoid = std::string(c.title).find("台形") != std::string::npos;
        EXPECT_EQ(b.has("(3･BL+2･BH)(H-HL)"), trapezoid) << c.title;
        EXPECT_DOUBLE_EQ(b.findLast(trapezoid ? "Q =" : "Q = C2･BL(H-HL)").line, title.line + 2) << c.title;
    }
}

// A lateral pond with outlets: its schematic, its table, then straight to the outlet formulas under
// their heading and the spillway; no peak cut, no orifice formulas.
TEST(OutletConditions, LateralPondGoesFromItsTablesToTheOutletFormulas)
{
    OutletBench b;
    b.network({1}, 1, 1);
    b.stubPages();
    b.m.PondType(1, 1) = kPondTypeLateralStorage;
    b.m.LatOutletPresent(1, 1) = kYesCode;
    b.m.InflowMethod(1, 1) = kInflowFromRain;  // after the basin and rainfall: "(3)"
    b.m.PeakCutStd = kPeakCutKumamoto;
    b.m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    b.m.AllowableQc(1, 1) = 0.5f;
    b.setKind(1, 1, kOutletCircOrifice);
    b.print(kPrintLateralPond);
    EXPECT_EQ(b.calls, (std::vector<std::string>{"lateral schematic 1-1", "outlet table 1-1", "river gate circular1"}));
    EXPECT_TRUE(b.has("(3)放流施設（オリフィス・ポンプ等）の条件"));
    EXPECT_TRUE(b.has("（放流口の流量公式と係数）"));
    EXPECT_FALSE(b.has("（ピークカット法による計算）"));
    EXPECT_FALSE(b.has("（円形オリフィスの放流量）"));
    EXPECT_TRUE(b.has("（洪水吐の放流量）－四角堰"));
}

// Pages of the other families that do not exist yet are left out with their lines.
TEST(OutletConditions, MissingPagesTakeNoLines)
{
    OutletBench b;
    b.network({1}, 1, 1);
    b.m.RiverConditions = kRiverConditionsOn;
    b.m.RiverLevelInfluence(1, 1) = kYesCode;
    b.print();
    // (3) on line 12, the count on 14, the heading of the tables on 15, the orifice block from 17
    // to 24, the spillway title on 26 and its formula on 28.
    EXPECT_DOUBLE_EQ(b.find("(3)").line, 12);
    EXPECT_DOUBLE_EQ(b.find("①放流施設の数").line, 14);
    EXPECT_DOUBLE_EQ(b.find("（矩形オリフィスの放流量）").line, 17);
    EXPECT_DOUBLE_EQ(b.find("Q = C1･BL･DL･").line, 24);
    EXPECT_DOUBLE_EQ(b.find("（洪水吐の放流量）").line, 26);
    EXPECT_EQ(b.m.PrintLineNo, 28);
}

// A single storage pond of two sections on the page bench: counts, the tables, peak cut, both
// orifice formulas, the outlet formulas under the river level and a trapezoidal spillway.
TEST(OutletConditions, SinglePondPage)
{
    OutletBench b;
    b.network({1}, 2, 2);
    b.stubPages();
    b.setKind(2, 1, kOutletCircOrifice);
    b.setKind(3, 2, kOutletTrapWeir);
    b.m.PeakCutStd = kPeakCutKumamoto;
    b.m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    b.m.AllowableQc(1, 1) = 0.35f;
    b.m.RiverConditions = kRiverConditionsOn;
    b.m.RiverLevelInfluence(1, 1) = kYesCode;
    b.m.RiverLevelMethod(1, 1) = 1;
    b.print();
    EXPECT_EQ(b.bench.canvas().pageCount(), 2);
    EXPECT_EQ(b.bench.approve("outletconditions_single"), "");
}

}  // namespace
}  // namespace kelvo::testing
