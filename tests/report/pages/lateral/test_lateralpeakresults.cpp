// The lateral-overflow peak results: the two warnings and when they print, the rows of the table
// of maxima by outlets and areas, the strict "Over" tests, the remarks at the table's text size,
// the weir figures' texts by slope mode and start-section mode, the figures beside the tables on
// landscape paper, and the approved recording.
#include "report/pages/lateral/lateralpeakresults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/vb/cp932.h"
#include "report/pages/lateral/weirfigures.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/lateral/lateralpagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintLateralPeakResults;

constexpr const char* kSupercriticalStart = "    射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大";
constexpr const char* kNonConvergeStart = "   不等流計算収れん無しが";

TEST(LateralPeakResults, Warnings)
{
    struct Case {
        int16_t msgMode, previewKind;
        int32_t count;
        float froude;
        int16_t nonConverge;
        std::string supercritical;  // the warning's text, "" none
        bool nonConvergeShown;
    };
    const std::vector<Case> cases = {
        {1, 0, 100, 1.26f, 0, "", false},
        {1, 0, 101, 1.0f, 0, "", false},
        {1, 0, 101, 1.26f, 0, "    射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大1.3､射流水位数101)", false},
        {2, 6, 101, 1.26f, 0, "    射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大1.3､射流水位数101)", false},
        // a run that met a step without a solution says so, whatever the message setting, and
        // prints nothing else of its results
        {2, 0, 101, 1.26f, 5, "", true},
        {2, 6, 101, 1.26f, 5, "", true},
        {1, 0, 0, 0, 7, "", true},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m);
        m.SupercriticalMsgMode = c.msgMode;
        m.PreviewKind = c.previewKind;
        m.SupercriticalCount = c.count;
        m.FroudeMax = c.froude;
        m.NonConvergeCount = c.nonConverge;
        PrintLateralPeakResults(bench.printer());
        EXPECT_EQ(FindText(bench, kSupercriticalStart).text, c.supercritical) << c.count << " " << c.froude;
        EXPECT_EQ(FindText(bench, kNonConvergeStart).text.empty(), !c.nonConvergeShown);
        EXPECT_EQ(FindText(bench, "    (1)各項目最大値").text.empty(), c.nonConvergeShown);
        EXPECT_EQ(FindText(bench, "  ").text.rfind(c.previewKind == 6 ? "  計算結果" : "  3. 計算結果", 0), 0u);
    }
}

// Rows of the maxima table (heading included): with outlets 9, 10 with the area row; without 7, 8;
// "Over" only where a value passes its limit, a value equal to it carries none.
TEST(LateralPeakResults, MaximaRowsAndOverMarks)
{
    struct Case {
        bool outlets, areas;
        double channelMax;  // (Qo+Q)max with outlets, Qomax without; Qc is 25
        int rows;
        int overs;
    };
    for (const Case c : {Case{true, false, 25.0, 9, 0}, Case{true, true, 25.5, 10, 1}, Case{false, false, 25.0, 7, 0},
                         Case{false, true, 26.0, 8, 1}}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.outlets = c.outlets, .areas = c.areas});
        (c.outlets ? m.DownRiverFlowMax(1, 1, 1) : m.CaseQoMax(1, 1, 1)) = c.channelMax;
        PrintLateralPeakResults(bench.printer());
        int rows = 0;
        while (rows < 20 && !m.PageText(rows + 1, 1).empty()) ++rows;
        EXPECT_EQ(rows, c.rows) << c.outlets << c.areas;
        int overs = 0;
        for (int r = 1; r <= rows; ++r) overs += m.PageText(r, 4).find("Over") != std::string::npos;
        EXPECT_EQ(overs, c.overs);
    }
}

// The remark of the pond-level row prints as large as the table's other texts: "Over" in its cell,
// and the crest mark, wider than the remark column, under the table in red, the cell pointing to it.
TEST(LateralPeakResults, RemarksPrintAtTheTableTextSize)
{
    const std::string crest = "堰敷高をOver(堰敷高=101.500m)";
    struct Case {
        double hmax;  // the HWL is 103.2
        std::string crest, remark;
    };
    const std::vector<Case> cases = {
        {102.0, "", ""},
        {103.5, "", " Over"},
        {102.0, crest, " ※"},
        {103.5, crest, " Over ※"},
    };
    for (const bool landscape : {false, true}) {
        for (const Case& c : cases) {
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            SetUpLateralPond(m);
            m.CaseHMax(1, 1, 1) = c.hmax;
            m.LatCrestOverMark = c.crest;
            PrintLateralPeakResults(bench.printer());
            const std::string what = std::to_string(c.hmax) + " " + c.crest + (landscape ? " landscape" : "");
            int row = 1;
            while (row < 20 && m.PageText(row, 1) != "遊水池水位　　") ++row;
            EXPECT_EQ(m.PageText(row, 4), c.remark) << what;
            const double tableText = FindText(bench, "河道調節前流量").height;
            for (const PageText& t : TextsOf(bench))
                if (t.text.find("Over") != std::string::npos || t.text.find("※") != std::string::npos) {
                    EXPECT_NEAR(t.height, tableText, 0.01) << t.text << " " << what;
                }
            const PageText note = FindText(bench, "※" + c.crest);
            EXPECT_EQ(note.text.empty(), c.crest.empty()) << what;
            if (c.crest.empty()) continue;
            EXPECT_GT(note.bottom - note.height, m.TableBottomMm - 0.01) << "under the table: " << what;
            EXPECT_NEAR(note.x, m.TableLeftMm, 0.01) << what;
            if (!landscape) {
                EXPECT_LT(note.bottom, FindText(bench, "横越流堰縦断面図").bottom - 5) << what;
            }
            for (const auto& op : bench.canvas().document().pages.front()) {
                if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == note.text) {
                    EXPECT_EQ(t->colour, report::PaletteColor(m.PenColor(7))) << "as red as the table's Over";
                }
            }
        }
    }
}

// A pond that held more than its level table reaches says so in place of its results; a pond level
// above the top of its level table, below the channel's HWL (103.2 m), is marked "Over" as one
// above the HWL is, a level at the table's top is not.
TEST(LateralPeakResults, APondAboveItsLevelTable)
{
    {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m);
        m.PondAboveTableStep = 62;
        PrintLateralPeakResults(bench.printer());
        EXPECT_EQ(FindText(bench, "   遊水池の").text, "   遊水池の貯留量が池の水位・容量の表を超え､結果は不適");
        EXPECT_TRUE(FindText(bench, "    (1)各項目最大値").text.empty());
    }
    for (const auto& [hmax, remark] : {std::pair{103.1, " Over"}, std::pair{103.0, ""}}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m);
        m.HvUsedH.growLast(2);
        m.HvUsedH(1, 1, 1) = 100.0;
        m.HvUsedH(1, 1, 2) = 103.0;
        m.HvUsedRowCount(1, 1) = 2;
        m.CaseHMax(1, 1, 1) = hmax;
        PrintLateralPeakResults(bench.printer());
        int row = 1;
        while (row < 20 && m.PageText(row, 1) != "遊水池水位　　") ++row;
        EXPECT_EQ(m.PageText(row, 4), remark) << hmax;
    }
}

// The weir figures: the slope text by WeirSlopeMode, the note and the section labels by the
// start-section mode (No1 at the weir's downstream end, or a section further right); every text of
// the page at the least size, clear of the others and of the figures' lines.
TEST(LateralPeakResults, WeirFigureTexts)
{
    struct Case {
        int16_t slopeMode;
        float slope, startMode;
        std::string slopeText, note;
        int gap;
        std::string summarySlope;  // in the summary line above the figures
    };
    const std::vector<Case> cases = {
        {2, 500, 1, "堰縦断勾配1/is=1/500.0", "No1=越流堰下流端に固定", 20, "縦断勾配is=1/500.0"},
        {1, 500, 2, "堰縦断勾配=河道勾配", "No1=越流堰下流端か､その下流点", 27, "縦断勾配is=河道勾配"},
        {2, 0, 1, "堰縦断勾配=なし", "No1=越流堰下流端に固定", 20, "縦断勾配is=なし"},  // a level weir, not 1/0.0
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m);
        m.WeirSlopeMode(1, 1) = c.slopeMode;
        m.WeirSlope(1, 1) = c.slope;
        m.WidthChangeRule(1, 1, 1) = c.startMode;
        PrintLateralPeakResults(bench.printer());
        EXPECT_EQ(FindText(bench, "堰縦断勾配").text, c.slopeText);
        EXPECT_EQ(FindText(bench, "No1=").text, c.note);
        EXPECT_NE(FindText(bench, "越流堰延長L=").text.find(c.summarySlope), std::string::npos) << c.summarySlope;
        // the section labels: the upstream end left of the first section line (20 mm right of the
        // figure's origin), the first right of the last line (59 mm), or a section further (6.5 mm)
        // when the first section may lie downstream of the weir's end; each row's name beyond them
        const double x0 = FindText(bench, "横越流堰縦断面図").x - 25;
        const double shift = c.gap == 20 ? 0 : 6.5;
        const auto exactly = [&](const std::string& t) {
            for (const PageText& p : TextsOf(bench))
                if (p.text == t) return p;
            return PageText{};
        };
        for (const char* t : {"Non", "No3", "No2", "No1", "計算断面", "Lr1", "ir1", "S1", "粗度係数"})
            EXPECT_EQ(exactly(t).text, t);
        EXPECT_LT(exactly("Non").x + 4.5, x0 + 20);
        EXPECT_NEAR(exactly("No1").x, x0 + 59 + shift + 0.6, 0.01);
        EXPECT_GT(exactly("計算断面").x, exactly("No1").x + 4.5);
        for (const char* check : {"overlap", "crossed", "small"})
            EXPECT_EQ(layoutcheck::RunCheck(check, bench.canvas().document()), std::vector<std::string>{}) << check;
    }
}

// On landscape paper the figures stand beside the tables, level with the item heading, inside the
// printable width; on portrait paper below them.
TEST(LateralPeakResults, FigureOrigin)
{
    for (const bool landscape : {false, true}) {
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        SetUpLateralPond(m);
        PrintLateralPeakResults(bench.printer());
        const PageText title = FindText(bench, "横越流堰縦断面図");
        const PageText heading = FindText(bench, "    (1)各項目最大値");
        if (landscape) {
            EXPECT_GT(title.x, m.TableRightMm);
            EXPECT_LT(title.bottom, heading.bottom + 15);
        } else {
            EXPECT_GT(title.bottom, m.TableBottomMm);
        }
        for (const PageText& t : TextsOf(bench))
            EXPECT_LE(t.x + static_cast<double>(AnsiLenB(t.text)) * t.height / 2 * m.PrinterFontScale,
                      m.PrintRightMm + 1)
                << t.text;
    }
}

TEST(LateralPeakResults, ApprovedRecording)
{
    PageBench bench;
    SetUpLateralPond(bench.model());
    bench.model().StageFloodName(1) = "S57.8";
    PrintLateralPeakResults(bench.printer());
    EXPECT_EQ(bench.approve("lateralpeakresults"), "");
}

}  // namespace
}  // namespace kelvo::testing
