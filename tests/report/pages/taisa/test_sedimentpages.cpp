// The planned-sediment reports on the recording canvas: the item name cells, the printed values of
// both methods, the page checks before the conditions table and the result pairs of landscape
// pages, and both pages against their approved recordings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/pages/taisa/sedimentpages.h"
#include "report/pages/taisa/sedimenttext.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::report {
namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;

std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A text of the document: trimmed, its page (1..), its text line (from its top, for the 4 mm
// texts: the line whose bottom it stands on), its x (mm) and its leading blanks.
struct Placed {
    std::string text;
    int page = 0, line = 0;
    double x = 0, top = 0;
    std::size_t indent = 0;
};

std::vector<Placed> Placements(testing::PageBench& bench)
{
    const Model& m = bench.model();
    std::vector<Placed> out;
    int page = 0;
    for (const auto& ops : bench.canvas().document().pages) {
        ++page;
        for (const auto& op : ops)
            if (const auto* t = std::get_if<TextOp>(&op)) {
                const double top = t->y / kTwipsPerMm;
                const int line = static_cast<int>(std::floor((top - m.PrintTopMm) / 5.0)) + 1;
                out.push_back({Trim(t->text), page, line, t->x / kTwipsPerMm, top,
                               std::min(t->text.find_first_not_of(' '), t->text.size())});
            }
    }
    return out;
}

const Placed* Find(const std::vector<Placed>& all, const std::string& text, int nth = 1)
{
    for (const Placed& p : all)
        if (p.text == text && --nth == 0) return &p;
    return nullptr;
}

// The highest top (mm) of anything drawn on page `page`.
double HighestTopMm(testing::PageBench& bench, int page)
{
    double top = 1e9;
    for (const auto& op : bench.canvas().document().pages.at(static_cast<std::size_t>(page - 1))) {
        if (const auto* t = std::get_if<TextOp>(&op))
            top = std::min(top, t->y / kTwipsPerMm);
        else if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line)
            top = std::min({top, s->coords[1] / kTwipsPerMm, s->coords[3] / kTwipsPerMm});
    }
    return top;
}

const char* const kNames[] = {"開発地", "非開発地", "原地", "その他"};

// The schedule of the calculation's worked example: Vt 150, areas 1.0, 2.0, 0.5 in years 1..3 of
// the first item (0.5 ha a year with fewer years); the other items Vt 100 and 0.5 ha a year.
void Schedule(Model& m, int items, int years, int devYears)
{
    m.SedimentMethod = kTaisaBySchedule;
    m.SedimentItemCount = static_cast<int16_t>(items);
    m.SedimentDevYears = static_cast<int16_t>(devYears);
    m.AreaFormatWide = "###0.000";
    m.TaisaFilePath = "/home/user/data/堆砂計画.tai";
    for (int i = 1; i <= items; ++i) {
        m.TaisaAreaName(i) = kNames[i - 1];
        m.TaisaUnitVolume(i) = i == 1 ? 150 : 100;
        for (int k = 1; k <= years; ++k) m.TaisaArea(i, k) = 0.5;
    }
    if (years >= 3) m.TaisaArea(1, 1) = 1.0, m.TaisaArea(1, 2) = 2.0, m.TaisaArea(1, 3) = 0.5;
    m.SedimentYears = TaisaYearCount(m);
    PtaisaKkeisan(m);
    SizePageText(m, m.SedimentYears + 5);
}

// The removal example: Vt 150, A 2.5 for the first item, N 5; others Vt 100 and 1.0 ha.
void Removal(Model& m, int items, int years)
{
    m.SedimentMethod = kTaisaByRemoval;
    m.SedimentItemCount = static_cast<int16_t>(items);
    m.SedimentYears = static_cast<int16_t>(years);
    m.AreaFormatWide = "###0.000";
    m.TaisaFilePath = "C:\\DATA\\除去.tai";
    for (int i = 1; i <= items; ++i) {
        m.TaisaAreaName(i) = kNames[i - 1];
        m.TaisaUnitVolume(i) = i == 1 ? 150 : 100;
        m.TaisaArea(i, 1) = i == 1 ? 2.5 : 1.0;
    }
    PtaisaJkeisan(m);
    SizePageText(m, 10);
}

TEST(SedimentNameCell, LabelCentredInTenBytes)
{
    struct Case {
        const char* name;
        const char* cell;
    };
    const Case cases[] = {
        {"開発地", "  開発地  "},             // 6 bytes: 2 blanks each side
        {"その他", "  その他  "},
        {"その他A", " その他A  "},            // 7 bytes: the odd blank goes right
        {"ｶｲﾊﾂ", "   ｶｲﾊﾂ   "},              // half-width katakana count one byte
        {"項目１　開発地", "  開発地  "},     // the part after the full-width blank
        {"Ａ　Ｂ　住宅地", "  住宅地  "},     // after the last one
        {"開発地域ABC", "開発地域AB"},        // 11 bytes: cut to 10
        {"開発地域住宅", "開発地域住"},       // 12 bytes: five full-width characters
        {"A開発地域住", "A開発地域 "},        // a full-width character never halved
        {"", "          "},
        {"　", "          "},
    };
    for (const Case& c : cases) EXPECT_EQ(SedimentNameCell(c.name), c.cell) << c.name;
    // the blank must stand within the first 10 characters; after a later one the label starts at 11
    EXPECT_EQ(SedimentItemLabel("あいうえおかきくけこさ　し"), "さ　し");
    EXPECT_EQ(SedimentItemLabel("開発地域住宅"), "開発地域住宅");  // the headings print it whole
}

TEST(SedimentRemoval, PrintsTheCalculatedVolumes)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Removal(m, 1, 5);
    ASSERT_EQ(m.TaisaVolume(1, 1), 727);
    PrintSedimentRemoval(bench.printer());
    // the last table in the buffer is the result table
    EXPECT_EQ(m.PageText(1, 2), "  開発地  ");
    EXPECT_EQ(m.PageText(4, 2), "      727");
    EXPECT_EQ(m.PageText(4, 3), "      727");
    EXPECT_EQ(m.PageText(3, 3), "   2.500");
    const auto all = Placements(bench);
    ASSERT_NE(Find(all, "ファイル名 除去.tai"), nullptr);
    ASSERT_NE(Find(all, "設計堆積年数  N= 5(年)"), nullptr);
    EXPECT_EQ(Find(all, "設計堆積年数  N= 5(年)")->line, 11);
    EXPECT_EQ(Find(all, "３．計算結果")->line, 16);
    EXPECT_EQ(bench.canvas().pageCount(), 1);
    EXPECT_EQ(m.PageCounter, 1);
}

TEST(SedimentSchedule, PrintsTheWorkedExample)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Schedule(m, 1, 3, 2);
    ASSERT_EQ(m.SedimentYears, 3);
    PrintSedimentSchedule(bench.printer());
    const auto all = Placements(bench);
    for (const char* v : {"150", "375", "75", "525", "600", "3.500", "1.000", "2.000", "0.500"})
        EXPECT_NE(Find(all, v), nullptr) << v;
    const Placed* vnmax = Find(all, "年間最大堆砂量 Vnmax=      375(m )  ( 2 年目)");  // the 3 of m3 raised
    ASSERT_NE(vnmax, nullptr);
    const Placed* vmax = Find(all, "最大堆砂量　　  Vmax=      600(m )");
    ASSERT_NE(vmax, nullptr);
    EXPECT_EQ(vmax->line, vnmax->line + 1);
    // one item: no "3-" number, no total block, Vnmax 4 lines below the block's last row (year 3)
    const Placed* heading = Find(all, "開発地", 2);  // after its name cell in the conditions table
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->indent, 9u);
    EXPECT_EQ(Find(all, "求める計画堆砂量（各項目の計）"), nullptr);
    const Placed* lastRow = Find(all, "75");  // V(3), in the last row of the result table
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(vnmax->line, lastRow->line + 4);
}

TEST(SedimentSchedule, ConditionsTableNeedsNPlusFiveLines)
{
    // landscape (31 lines): the NK line stands on line 18, so N + 5 lines fit up to N 8
    struct Case {
        int years;
        int page, firstRowLine;
    };
    const Case cases[] = {{8, 1, 19}, {9, 2, 0}, {10, 2, 0}};
    for (const Case& c : cases) {
        testing::PageBench bench({.landscape = true});
        Model& m = bench.model();
        Schedule(m, 2, c.years, 2);
        ASSERT_EQ(m.SedimentYears, c.years);
        PrintSedimentSchedule(bench.printer());
        const auto all = Placements(bench);
        EXPECT_EQ(Find(all, "開発年数　　　NK= 2(年)")->line, 18);
        const Placed* head = Find(all, "土地利用");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->page, c.page) << c.years;
        EXPECT_EQ(head->line, c.firstRowLine) << c.years;
        // a table after a break starts on line 0, nothing above it
        if (c.page == 2) {
            EXPECT_GE(HighestTopMm(bench, 2), m.PrintTopMm - 5.01) << c.years;
        }
    }
}

TEST(SedimentSchedule, LandscapePairsStayTogether)
{
    // Every item count and year count: each right-hand block stands on its partner's page and
    // heading line, nothing above line 0 of any page; in portrait every block below the previous.
    for (bool landscape : {true, false})
        for (int items = 2; items <= 4; ++items)
            for (int years = 1; years <= 12; ++years) {
                testing::PageBench bench({.landscape = landscape});
                Model& m = bench.model();
                Schedule(m, items, years, 2);
                PrintSedimentSchedule(bench.printer());
                const auto all = Placements(bench);
                const std::string at = std::to_string(items) + " items, " + std::to_string(years) + " years";
                std::vector<const Placed*> headings;
                for (int b = 1; b <= items + 1; ++b) {
                    const std::string text = "3-" + std::to_string(b) + "." +
                                             (b > items ? std::string("求める計画堆砂量（各項目の計）") : kNames[b - 1]);
                    headings.push_back(Find(all, text));
                    ASSERT_NE(headings.back(), nullptr) << text << " " << at;
                }
                for (std::size_t i = 1; i < headings.size(); ++i) {
                    const Placed& prev = *headings[i - 1];
                    const Placed& cur = *headings[i];
                    if (landscape && i % 2 == 1) {  // block i + 1 even: the right-hand partner
                        EXPECT_EQ(cur.page, prev.page) << cur.text << " " << at;
                        EXPECT_EQ(cur.line, prev.line) << cur.text << " " << at;
                        EXPECT_EQ(cur.indent, 58u) << cur.text << " " << at;
                    } else {
                        EXPECT_TRUE(cur.page > prev.page || cur.line > prev.line + years + 2) << cur.text << " " << at;
                    }
                }
                for (int p = 1; p <= bench.canvas().pageCount(); ++p)
                    EXPECT_GE(HighestTopMm(bench, p), m.PrintTopMm - 5.01) << "page " << p << " " << at;
            }
}

TEST(SedimentSchedule, APairAtThePageEnd)
{
    // Two items, one year, landscape: the first pair's tables end on the page's last line (31) and
    // the pair stays on page 1; the total block opens page 2 on line 0.
    testing::PageBench bench({.landscape = true});
    Model& m = bench.model();
    Schedule(m, 2, 1, 1);
    PrintSedimentSchedule(bench.printer());
    const auto all = Placements(bench);
    const Placed* left = Find(all, "3-1.開発地");
    const Placed* right = Find(all, "3-2.非開発地");
    const Placed* total = Find(all, "3-3.求める計画堆砂量（各項目の計）");
    ASSERT_TRUE(left && right && total);
    EXPECT_EQ(left->page, 1);
    EXPECT_EQ(right->page, 1);
    EXPECT_EQ(right->line, left->line);
    EXPECT_EQ(total->page, 2);
    EXPECT_EQ(total->line, 0);
    EXPECT_EQ(bench.canvas().pageCount(), 2);
    EXPECT_EQ(m.PageCounter, 2);
}

// The head of both reports: the report's title, the record's title and office as entered when it
// was saved, and its file name; a record not yet saved (no folder in its path) prints no file line,
// and neither an empty title nor an empty office leaves a caption behind.
TEST(SedimentPages, TitleOfficeAndFileNameOfTheHead)
{
    struct Case {
        const char* path;
        const char* file;  // "" none printed
        const char* title;
        const char* office;
    };
    const Case cases[] = {{"/home/user/KELVO/DATA/造成.tai", "ファイル名 造成.tai", "〇〇団地調整池", "□□設計事務所"},
                          {"C:\\KELVO\\造成.tai", "ファイル名 造成.tai", "", ""},
                          {"造成.tai", "", "〇〇団地調整池", ""},  // never saved with a folder
                          {"", "", "", "□□設計事務所"}};
    for (const Case& c : cases)
        for (bool schedule : {true, false}) {
            SCOPED_TRACE(std::string(c.path) + (schedule ? " schedule" : " removal"));
            testing::PageBench bench;
            Model& m = bench.model();
            if (schedule)
                Schedule(m, 2, 3, 1);
            else
                Removal(m, 2, 5);
            m.TaisaFilePath = c.path;
            m.TaisaTitle = c.title;
            m.TaisaOfficeName = c.office;
            if (schedule)
                PrintSedimentSchedule(bench.printer());
            else
                PrintSedimentRemoval(bench.printer());
            const auto all = Placements(bench);
            const auto texts = testing::pagetexts::Texts(bench);
            ASSERT_NE(Find(all, schedule ? "計画堆砂量の計算(工事工区面積により算出する場合)" : "計画堆砂量の計算(毎年堆積土砂を除去する場合)"),
                      nullptr);
            EXPECT_FALSE(testing::pagetexts::HasPart(texts, "/home"));
            const Placed* file = Find(all, c.file);
            if (*c.file) {
                ASSERT_NE(file, nullptr);
                EXPECT_EQ(file->page, 1);
                EXPECT_NEAR(file->x, m.PrintLeftMm + (schedule ? 120 : 113), 0.1);
            } else {
                EXPECT_FALSE(testing::pagetexts::HasPart(texts, "ファイル名"));
            }
            const Placed* title = Find(all, std::string("【タイトル】　") + c.title);
            if (*c.title) {
                ASSERT_NE(title, nullptr);
                EXPECT_EQ(title->page, 1);
                EXPECT_EQ(title->line, 1);
                EXPECT_NEAR(title->x, m.PrintLeftMm, 0.1);
            } else {
                EXPECT_FALSE(testing::pagetexts::HasPart(texts, "【タイトル】"));
            }
            if (*c.office) {
                const Placed* office = Find(all, c.office);
                ASSERT_NE(office, nullptr);
                EXPECT_EQ(office->page, 1);
                EXPECT_EQ(office->line, 2);
                EXPECT_GT(office->x, m.PrintLeftMm + 100);  // it ends at the right margin
            }
        }
}

TEST(SedimentSchedule, NoYears)
{
    // N 0: a conditions table of 3 rows without area values in its total row, result tables of
    // their two header rows, no Vmax line
    testing::PageBench bench;
    Model& m = bench.model();
    Schedule(m, 2, 0, 1);
    ASSERT_EQ(m.SedimentYears, 0);
    PrintSedimentSchedule(bench.printer());
    const auto texts = testing::pagetexts::Texts(bench);
    EXPECT_FALSE(testing::pagetexts::HasPart(texts, " 1年目"));
    EXPECT_FALSE(testing::pagetexts::HasPart(texts, "Vmax="));
    EXPECT_TRUE(testing::pagetexts::HasPart(texts, "Vnmax="));
    EXPECT_TRUE(testing::pagetexts::HasPart(texts, "3-3.求める計画堆砂量（各項目の計）"));
    EXPECT_EQ(m.PageText(3, 1), "");  // the total block's table: its header rows only
    EXPECT_EQ(m.PageText(2, 5), "V(m3)");
    EXPECT_EQ(bench.canvas().pageCount(), 1);
}

TEST(SedimentPages, MatchTheApprovedRecordings)
{
    {
        testing::PageBench bench;
        Schedule(bench.model(), 3, 4, 2);
        PrintSedimentSchedule(bench.printer());
        EXPECT_EQ(bench.approve("sedimentschedule_three_items"), "");
    }
    {
        testing::PageBench bench({.landscape = true});
        Schedule(bench.model(), 3, 4, 2);
        PrintSedimentSchedule(bench.printer());
        EXPECT_EQ(bench.approve("sedimentschedule_three_items_landscape"), "");
    }
    {
        testing::PageBench bench;
        Removal(bench.model(), 4, 5);
        PrintSedimentRemoval(bench.printer());
        EXPECT_EQ(bench.approve("sedimentremoval_four_items"), "");
    }
}

}  // namespace
}  // namespace kelvo::report
