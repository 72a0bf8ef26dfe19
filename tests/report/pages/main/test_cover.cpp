// The cover of a pond's main report on the page bench: its texts and frame where the layout puts
// them (portrait and landscape, one stage and a network), the contents list, the page end, and the
// approved recordings of a one-stage pond's cover and of a network's final pond's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/pages/main/cover.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintMainCover;

constexpr double kMmTol = 0.01;

// The box of a cover: four lines, the first its top from the top-left corner.
struct Box {
    double left, top, right, bottom;
};
Box FrameOf(const PageBench& bench)
{
    const auto shapes = ShapesOf(bench);
    EXPECT_GE(shapes.size(), 4u);
    if (shapes.size() < 4) return {};
    const auto& top = shapes[0].coords;
    const auto& right = shapes[1].coords;
    return {top[0] / 56.7, top[1] / 56.7, right[0] / 56.7, right[3] / 56.7};
}

struct PlaceCase {
    const char* name;
    bool landscape;
    std::vector<int> ponds;
    int stage;  // the pond printed: pond 1 of this stage
    // where the texts stand (x, bottom, height in mm); an empty text is not looked for
    struct Want {
        std::string start;
        double x, bottom, height;
    };
    std::vector<Want> texts;
    Box frame;
};

class CoverPlaces : public ::testing::TestWithParam<PlaceCase> {};

// Titles centred by the 7 mm width estimate E = 0.926 × 7 × 2 × bytes / 4 (offset round((160 −
// E) / 2), 245 in landscape); the body 20 mm + 5 mm a line below the top, from line 6 (portrait) or
// 2 (landscape), 50 mm further right in landscape; the office name centred by 1.875 mm a
// character at 190 mm (landscape: 4 mm above the frame's foot), the date 10 mm below 190 (125) mm
// by 1 mm a character.
TEST_P(CoverPlaces, TextsAndFrame)
{
    const PlaceCase& c = GetParam();
    PageBench bench({.landscape = c.landscape});
    Model& m = bench.model();
    SetUpNetwork(m, c.ponds);
    m.CurStage = static_cast<int16_t>(c.stage);
    m.PondName(c.stage, 1) = "第一調節池";
    m.PondOfficeName(c.stage, 1) = "市役所";
    m.PrintEveryStage = 1;
    PrintMainCover(bench.printer(), 2);
    for (const auto& w : c.texts) {
        const PageText t = FindText(bench, w.start);
        ASSERT_EQ(t.text.rfind(w.start, 0), 0u) << w.start;
        EXPECT_NEAR(t.x, w.x, kMmTol) << w.start;
        EXPECT_NEAR(t.bottom, w.bottom, kMmTol) << w.start;
        EXPECT_NEAR(t.height, w.height, kMmTol) << w.start;
    }
    const Box f = FrameOf(bench);
    EXPECT_NEAR(f.left, c.frame.left, kMmTol);
    EXPECT_NEAR(f.top, c.frame.top, kMmTol);
    EXPECT_NEAR(f.right, c.frame.right, kMmTol);
    EXPECT_NEAR(f.bottom, c.frame.bottom, kMmTol);
}

INSTANTIATE_TEST_SUITE_P(
    PrintMainCover, CoverPlaces,
    ::testing::Values(
        // The type name (38 bytes): E = 123.158, offset 18; the subtitle (16 bytes) E = 51.856, 54.
        PlaceCase{"OneStagePortrait",
                  false,
                  {1},
                  1,
                  {{"防災調節池", 25 + 18, 35, 6.5},
                   {"    施設単独計算", 25 + 54, 45, 6.0},
                   {"【タイトル】", 50, 75, 4},
                   {"第一調節池", 74, 75, 4},
                   {"【データファイル名】", 50, 85, 4},
                   {"Pnd11.kel", 90, 85, 4},
                   {"【プリントアウト内容】", 50, 95, 4},
                   {"計算条件", 60, 105, 4},
                   {"洪水調節計算結果(流入量・放流量)グラフ", 60, 145, 4},
                   {"市役所", 107.5 - 3 * 1.875, 215, 4},
                   {"2026/04/01", 107.5 - 10, 225, 4}},
                  {50, 65, 160, 172}},
        PlaceCase{"OneStageLandscape",
                  true,
                  {1},
                  1,
                  {{"防災調節池", 25 + 61, 35, 6.5},  // (245 − 123.158) / 2 = 60.9
                   {"【タイトル】", 100, 55, 4},
                   {"計算条件", 110, 85, 4},
                   {"市役所", 151 - 3 * 1.875, 146, 4},  // 4 mm above the frame's foot
                   {"2026/04/01", 151 - 10, 160, 4}},
                  {85, 48, 212, 150}},
        // A pond of stage 1 in a network: the stage title 7 mm, its foot 2.5 mm below the top so that
        // its letters start inside the printable area (a 5 mm line above the top) and end above the
        // network title (26 bytes, E = 84.266, offset 38), no subtitle.
        PlaceCase{"FirstStageOfANetwork",
                  false,
                  {2, 1},
                  1,
                  {{"1段目①(流入池)", 25, 27.5, 7}, {"雨水流出抑制施設の総合設計", 25 + 38, 35, 6.5}, {"計算条件", 60, 105, 4}},
                  {50, 65, 160, 172}},
        PlaceCase{"FirstStageLandscape",
                  true,
                  {2, 1},
                  1,
                  {{"1段目①(流入池)", 50, 27.5, 7}, {"雨水流出抑制施設の総合設計", 25 + 80, 35, 6.5}},
                  {85, 48, 212, 150}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The office name of either orientation keeps clear of the frame's lines (a millimetre at least
// between its text and a side); in landscape it stands inside the frame, below the contents list.
TEST(PrintMainCover, OfficeNameClearOfTheFrame)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.PondOfficeName(1, 1) = "国土交通省 河川事務所";
        PrintMainCover(bench.printer(), 2);
        const PageText office = FindText(bench, "国土交通省");
        ASSERT_FALSE(office.text.empty());
        const double top = office.bottom - office.height;
        const Box f = FrameOf(bench);
        for (const double side : {f.top, f.bottom})
            EXPECT_TRUE(office.bottom <= side - 1 || top >= side + 1) << side << " vs " << top << ".." << office.bottom;
        if (landscape) {
            EXPECT_GT(top, f.top);
            EXPECT_LT(office.bottom, f.bottom);
            EXPECT_GT(office.x, f.left);
            EXPECT_GT(top, FindText(bench, "洪水調節計算結果(流入量・放流量)グラフ").bottom) << "below the contents";
        }
    }
}

std::vector<std::string> Lines(const PageBench& bench)
{
    std::vector<std::string> out;
    for (const PageText& t : TextsOf(bench)) out.push_back(t.text);
    return out;
}

// The contents list names the items 2..10 the report prints (Cover) in order; item 7 reads as the
// channel sections' levels for a lateral-overflow pond. The final pond of a network with its
// network pages prints the project's file name and the line on the final pond and related
// facilities.
TEST(PrintMainCover, ContentsListFollowsThePrintedItems)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1, 1});
    for (int i : {3, 5, 8, 9, 10}) m.Cover.item[static_cast<std::size_t>(i)] = false;
    m.Cover.outletFlows = false;
    m.Cover.sectionLevels = true;
    PrintMainCover(bench.printer(), kPrintLateralPond);
    const std::vector<std::string> want = {"雨水流出抑制施設の総合設計",
                                           "【データファイル名】",
                                           "Network.prj",
                                           "【プリントアウト内容】",
                                           "最終調節池及び関連流域施設に関する",
                                           "計算条件",
                                           "時間・雨量・降雨強度・流出量",
                                           "洪水調節計算結果",
                                           "河道各断面の計算最大水位    ",
                                           "2026/04/01",
                                           "-1-"};
    EXPECT_EQ(Lines(bench), want);
    EXPECT_NEAR(FindText(bench, "計算条件").bottom, 25 + 20 + 5 * 14, kMmTol);
}

// Items 4 and 7 list each section they print as it is headed: the pond's own time table (池用の
// beside a river of its own rainfall), the upstream inflow, the river's table; the per-outlet
// table of a pond with a spillway and that of a two-tank pond.
TEST(PrintMainCover, ContentsLinesOfTheRainAndOutletItems)
{
    struct Case {
        const char* what;
        bool upstream, river, ownRiverRain, outlets, tankOutlets;
        std::vector<std::string> lines;  // from item 4 to item 7
    };
    const Case cases[] = {
        {"a pond", false, false, false, true, false,
         {"時間・雨量・降雨強度・流出量", "洪水調節計算結果", "計算時刻における各放流施設､洪水吐ごとの流出量"}},
        {"a two-tank pond", false, false, false, false, true,
         {"時間・雨量・降雨強度・流出量", "洪水調節計算結果", "計算時刻における各放流施設ごとの流出量"}},
        {"a network with a two-tank pond", true, false, false, true, true,
         {"時間・雨量・降雨強度・流出量", "上流池からの流入量", "洪水調節計算結果",
          "計算時刻における各放流施設､洪水吐ごとの流出量", "計算時刻における各放流施設ごとの流出量"}},
        {"a river of its own rainfall", false, true, true, true, false,
         {"池用の時間・雨量・降雨強度・流出量", "河川用の時間・雨量・降雨強度・流出量", "洪水調節計算結果",
          "計算時刻における各放流施設､洪水吐ごとの流出量"}},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.Cover.item = {};
        for (int i : {4, 6, 7}) m.Cover.item[static_cast<std::size_t>(i)] = true;
        m.Cover.upstreamInflow = c.upstream;
        m.Cover.riverRain = c.river;
        m.RiverRainOwnUsed = c.ownRiverRain ? 1 : 0;
        m.Cover.outletFlows = c.outlets;
        m.Cover.tankOutletFlows = c.tankOutlets;
        PrintMainCover(bench.printer(), 2);
        const std::vector<std::string> lines = Lines(bench);
        const auto from = std::find(lines.begin(), lines.end(), "【プリントアウト内容】");
        ASSERT_NE(from, lines.end()) << c.what;
        EXPECT_EQ(std::vector<std::string>(from + 1, from + 1 + static_cast<long>(c.lines.size())), c.lines) << c.what;
    }
}

// The subtitle of a one-stage pond: combined use, and the peak-cut note only with 0 < Qc < 100.
TEST(PrintMainCover, SubtitleOfAOneStagePond)
{
    struct Case {
        int16_t combined, peakCut;
        float qc;
        std::string subtitle;
    };
    const Case cases[] = {
        {kYesCode, 2, 1.0f, "併用施設による総合計算"},
        {kNoCode, 1, 1.0f, "    施設単独計算(ピークカット法による調節計算)"},
        {kNoCode, 1, 100.0f, "    施設単独計算"},
        {kNoCode, 1, 0.0f, "    施設単独計算"},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.CombinedUse(1, 1) = c.combined;
        m.PeakCutMethod(1, 1) = c.peakCut;
        m.PeakCutStd = 1;
        m.AllowableQc(1, 1) = c.qc;
        PrintMainCover(bench.printer(), 2);
        EXPECT_EQ(Lines(bench).at(1), c.subtitle);
    }
}

// A main title wider than the printable width starts at the left edge.
TEST(PrintMainCover, WideTitleStartsAtTheLeftEdge)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.PondTypeName(1, 1) = "";  // 40 full-width characters: E = 259.28 > 160
    for (int i = 0; i < 40; ++i) m.PondTypeName(1, 1) += "施";
    PrintMainCover(bench.printer(), 2);
    EXPECT_NEAR(FindText(bench, "施施").x, 25, kMmTol);
}

// Nothing without item 1; the page ends with its number and a new page, except on the report's
// last page (the adopted case of the last printed pond with the cover the last chosen item). The
// cover of the report's pond marks the first page of page-list entry 1.
TEST(PrintMainCover, PageEndAndSectionMark)
{
    {
        PageBench bench;
        SetUpNetwork(bench.model(), {1});
        bench.model().PrintItemFlags(1) = kNoCode;
        PrintMainCover(bench.printer(), 2);
        EXPECT_TRUE(TextsOf(bench).empty());
        EXPECT_EQ(bench.model().PageCounter, 0);
    }
    for (const bool last : {false, true}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        m.PrintStage = 1;
        m.PrintPond = 1;
        m.LastPrintItem = last ? 1 : 2;
        PrintMainCover(bench.printer(), 2);
        EXPECT_EQ(bench.canvas().pageCount(), last ? 1 : 2) << last;
        EXPECT_EQ(m.PageCounter, 1);
        EXPECT_EQ(m.SectionStartPage(1), 1);
        if (!last) {
            EXPECT_EQ(m.PrintLineNo, 0);
        }
    }
    {
        // a pond of an earlier stage, its report's final pond selected: no mark, no office name
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1, 1});
        m.CurStage = 1;
        m.PondOfficeName(1, 1) = "市役所";
        PrintMainCover(bench.printer(), 2);
        EXPECT_EQ(m.SectionStartPage(1), 0);
        EXPECT_EQ(FindText(bench, "市役所").text, "");
    }
}

// The box of a recorded text (mm): full-width characters as wide as the text is high, half-width
// ones half as wide.
struct TextBox {
    std::string text;
    double left, top, right, bottom;
};
TextBox BoxOf(const PageText& t)
{
    double width = 0;
    for (std::size_t i = 0; i < t.text.size();) {
        const auto c = static_cast<unsigned char>(t.text[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // U+FF61..U+FF9F, the half-width katakana, are EF BD A1..EF BE 9F
        const bool halfKana = len == 3 && c == 0xEF && (static_cast<unsigned char>(t.text[i + 1]) == 0xBD ||
                                                         static_cast<unsigned char>(t.text[i + 1]) == 0xBE);
        width += (len == 1 || halfKana) ? t.height / 2 : t.height;
        i += len;
    }
    return {t.text, t.x, t.bottom - t.height, t.x + width, t.bottom};
}

// A network's final pond with the longest contents list (every item, the upstream inflow, the
// river's rainfall and every per-outlet line) in either orientation: the list moves the office
// name and the date down, no two texts overlap, no frame line crosses a text, the office name
// stays inside the frame and every text inside the printable area.
TEST(PrintMainCover, LongestContentsListKeepsClearOfTheOfficeName)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        SetUpNetwork(m, {2, 3, 1});
        m.PondName(3, 1) = "最終調節池";
        m.PondOfficeName(3, 1) = "○○県○○土木事務所";
        m.CoverDateFlag = kYesCode;
        m.Cover.upstreamInflow = m.Cover.riverRain = true;
        m.Cover.sectionLevels = m.Cover.outletFlows = m.Cover.tankOutletFlows = true;
        PrintMainCover(bench.printer(), 2);
        ASSERT_FALSE(FindText(bench, "最終調節池及び関連流域施設に関する").text.empty());
        std::vector<TextBox> boxes;
        for (const PageText& t : TextsOf(bench))
            if (t.text.find_first_not_of(' ') != std::string::npos && t.text.rfind("-", 0) != 0)
                boxes.push_back(BoxOf(t));
        ASSERT_GE(boxes.size(), 20u);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const TextBox& a = boxes[i];
            EXPECT_GE(a.left, m.PrintLeftMm - kMmTol) << a.text;
            EXPECT_LE(a.right, m.PrintRightMm + kMmTol) << a.text;
            EXPECT_GE(a.top, m.PrintTopMm - kMmTol) << a.text;
            EXPECT_LE(a.bottom, m.PrintBottomMm + kMmTol) << a.text;
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const TextBox& b = boxes[j];
                // boxes that only meet (the pond's name right after "【タイトル】") do not overlap
                const bool overlap = a.left < b.right - kMmTol && b.left < a.right - kMmTol && a.top < b.bottom - kMmTol &&
                                     b.top < a.bottom - kMmTol;
                EXPECT_FALSE(overlap) << a.text << " over " << b.text;
            }
        }
        const Box f = FrameOf(bench);
        for (const TextBox& t : boxes) {
            const bool acrossX = t.left < f.right && f.left < t.right;
            const bool acrossY = t.top < f.bottom && f.top < t.bottom;
            EXPECT_FALSE(acrossX && t.top < f.top && f.top < t.bottom) << t.text << " on the frame's top";
            EXPECT_FALSE(acrossX && t.top < f.bottom && f.bottom < t.bottom) << t.text << " on the frame's foot";
            EXPECT_FALSE(acrossY && t.left < f.left && f.left < t.right) << t.text << " on the frame's left";
            EXPECT_FALSE(acrossY && t.left < f.right && f.right < t.right) << t.text << " on the frame's right";
        }
        const PageText last = FindText(bench, "計算時刻における各放流施設ごとの流出量");
        const PageText office = FindText(bench, "○○県");
        ASSERT_FALSE(last.text.empty());
        EXPECT_GE(office.bottom - office.height, last.bottom + 1) << "the office name below the list";
        if (landscape) {
            EXPECT_LT(office.bottom, f.bottom) << "the office name inside the frame";
        }
    }
}

TEST(PrintMainCover, OneStagePondRecording)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.PondName(1, 1) = "第一調節池";
    m.PondOfficeName(1, 1) = "○○市建設部";
    m.PrintStage = 1;
    m.PrintPond = 1;
    PrintMainCover(bench.printer(), 2);
    EXPECT_EQ(bench.approve("maincover_onestage"), "");
}

TEST(PrintMainCover, FinalPondOfANetworkRecording)
{
    PageBench bench({.landscape = true});
    Model& m = bench.model();
    SetUpNetwork(m, {2, 3, 1});
    m.PondName(3, 1) = "最終調節池";
    m.PondOfficeName(3, 1) = "○○市建設部";
    m.Cover.item[7] = false;
    PrintMainCover(bench.printer(), 2);
    EXPECT_EQ(bench.approve("maincover_network"), "");
}

}  // namespace
}  // namespace kelvo::testing
