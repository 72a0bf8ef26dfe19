// The cover of a pond's main design report (see cover.h).
#include "report/pages/main/cover.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "core/files/resultfile.h"
#include "core/format/circlednumeral.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {

namespace {

constexpr int kItemCover = 1;
constexpr int kCentreSlot = 5;  // the slot of a stage's inflow pond

// Layout (mm); the landscape cover moves its text block this far right.
constexpr float kLandscapeShiftMm = 50;
constexpr float kLineMm = 5;
constexpr float kStageTitleMm = 7.0f, kMainTitleMm = 6.5f, kSubtitleMm = 6.0f;
constexpr float kMainTitleTopMm = 10, kSubtitleTopMm = 20, kBodyTopMm = 20;
// The pond's stage title stands with its foot this far below the top margin: its letters, taller
// than a text line, then start inside the printable area (a line pitch above the margin) as every
// page's first line does, and end above the main title.
constexpr float kStageTitleDropMm = kStageTitleMm - kLineMm + 0.5f;
constexpr float kTitleWidthFontMm = 7;  // the font height the centring of both titles estimates with
constexpr int kBodyStartPortrait = 6, kBodyStartLandscape = 2;
constexpr float kLabelIndentMm = 25, kFinalPondIndentMm = 30, kItemIndentMm = 35;
constexpr int kPondNameFitMm = 85, kFileNameFitMm = 70;
constexpr float kOfficeTopPortraitMm = 190, kOfficeTopLandscapeMm = 125, kDateBelowMm = 10;
// The landscape frame's foot comes up to the office line: the office name stands this far above it,
// inside the frame and below the contents list.
constexpr float kOfficeAboveFrameMm = 4;
// The office name stands at least two body lines below the last contents line: a longer list moves
// it, the date and the landscape frame's foot down.
constexpr float kOfficeBelowListMm = 2 * kLineMm;
// The frame's foot stands at least a body line below the last contents line.
constexpr float kFrameBelowListMm = kLineMm;
constexpr float kOfficeHalfCharMm = 1.875f, kDateHalfCharMm = 1.0f;
constexpr float kFrameWidthMm = 0.4f;
struct FrameInset {
    float left, top, right, bottom;
};
constexpr FrameInset kFramePortrait{25, 40, 30, 105};
constexpr FrameInset kFrameLandscape{60, 23, 65, 40};

const std::array<const char*, 9> kItemLines = {
    "計算条件",
    "計算結果（計算ピーク値）",
    "時間・雨量・降雨強度・流出量",
    "水位・放流量・貯留量",
    "洪水調節計算結果",
    "計算時刻における各放流施設､洪水吐ごとの流出量",
    "Ｈ－Ｖ曲線グラフ",
    "洪水調節計算結果(雨量・水位・流量)グラフ",
    "洪水調節計算結果(流入量・放流量)グラフ",
};
constexpr int kItemRainTable = 4, kItemOutletTable = 7;
// The lines of item 4 beside the pond's own time table, as their sections are headed.
constexpr const char* kPondRainLine = "池用の時間・雨量・降雨強度・流出量";
constexpr const char* kUpstreamLine = "上流池からの流入量";
constexpr const char* kRiverRainLine = "河川用の時間・雨量・降雨強度・流出量";
// The lines of item 7: a lateral pond's channel levels, the two-tank pond's per-outlet table.
constexpr const char* kItem7Lateral = "河道各断面の計算最大水位    ";
constexpr const char* kTankOutletLine = "計算時刻における各放流施設ごとの流出量";

// The contents list: the lines of the items the report prints for the ponds of this cover.
std::vector<std::string> ContentsLines(const Model& m)
{
    const CoverContents& c = m.Cover;
    std::vector<std::string> lines;
    for (int item = 2; item <= kPrintItems; ++item) {
        if (!c.item[static_cast<std::size_t>(item)]) continue;
        const std::string plain = kItemLines[static_cast<std::size_t>(item - 2)];
        if (item == kItemRainTable) {
            lines.push_back(m.RiverRainOwnUsed == 1 ? kPondRainLine : plain);
            if (c.upstreamInflow) lines.emplace_back(kUpstreamLine);
            if (c.riverRain) lines.emplace_back(kRiverRainLine);
        } else if (item == kItemOutletTable) {
            if (c.sectionLevels) lines.emplace_back(kItem7Lateral);
            if (c.outletFlows) lines.push_back(plain);
            if (c.tankOutletFlows) lines.emplace_back(kTankOutletLine);
        } else {
            lines.push_back(plain);
        }
    }
    return lines;
}

float CentredOffset(const Model& m, const std::string& title) { return CoverTitleOffset(m, title, kTitleWidthFontMm); }

}  // namespace

float CoverTitleOffset(const Model& m, const std::string& title, float fontMm)
{
    const double estimate = static_cast<double>(m.PrinterFontScale) * fontMm * 2 * AnsiLenB(title) / 4;
    const double room = m.PrintWidthMm - estimate;
    return room < 0 ? 0.0f : static_cast<float>(RoundHalfEven(room / 2));
}

std::string TodayShortDate()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

void PrintMainCover(PagePrinter& pp, int /*lateralFlag*/)
{
    Model& m = pp.model();
    if (m.PrintItemFlags(kItemCover) != kYesCode) return;
    const bool landscape = m.PaperOrientation == kPaperLandscape;
    const float x0 = landscape ? kLandscapeShiftMm : 0;
    const int stages = static_cast<int>(RoundHalfEven(m.StageCount));
    const int st = m.CurStage, p = m.CurPond;
    const bool finalStage = st == stages;
    m.PrintLineNo = 0;
    if (!finalStage) {
        std::string title = std::to_string(st) + "段目" + kCircledNumerals.at(static_cast<std::size_t>(p - 1));
        if (m.PondSlot(st, p) == kCentreSlot) title += "(流入池)";
        pp.prnText({.x = m.PrintLeftMm + x0 / 2, .y = m.PrintTopMm + kStageTitleDropMm, .text = title,
                    .height = kStageTitleMm});
    }
    const std::string mainTitle = stages != 1 ? "雨水流出抑制施設の総合設計" : m.PondTypeName.get(st, p);
    pp.prnText({.x = m.PrintLeftMm + CentredOffset(m, mainTitle), .y = m.PrintTopMm + kMainTitleTopMm,
                .text = mainTitle, .height = kMainTitleMm});
    if (stages == 1) {
        std::string sub = m.CombinedUse(st, p) == kYesCode ? "併用施設による総合計算" : "    施設単独計算";
        const float qc = m.AllowableQc.get(st, p);
        if (m.PeakCutMethod.get(st, p) == 1 && m.PeakCutStd == 1 && qc > 0 && qc < kNoAllowableLimit)
            sub += "(ピークカット法による調節計算)";
        pp.prnText({.x = m.PrintLeftMm + CentredOffset(m, sub), .y = m.PrintTopMm + kSubtitleTopMm, .text = sub,
                    .height = kSubtitleMm});
    }
    m.PrintLineNo += landscape ? kBodyStartLandscape : kBodyStartPortrait;
    const float x = m.PrintLeftMm + x0 + kLabelIndentMm;
    const auto bodyY = [&] { return m.PrintTopMm + kBodyTopMm + kLineMm * static_cast<float>(m.PrintLineNo); };
    const auto label = [&](const std::string& text) { pp.prnText({.x = x, .y = bodyY(), .text = text}); };
    const auto after = [&](const std::string& labelText, const std::string& value, int fit) {
        label(labelText);
        pp.prnText({.x = x + 2 * static_cast<float>(AnsiLenB(labelText)), .y = bodyY(), .fitWidth = fit, .text = value});
    };
    if (!m.PondName.get(st, p).empty()) after("【タイトル】", m.PondName.get(st, p), kPondNameFitMm);
    m.PrintLineNo += 2;
    const bool networkPages = PrintsWholeNetwork(m, st);
    after("【データファイル名】", networkPages ? SplitPath(m.ProjectFilePath).file : m.ProjectFileTitle,
          kFileNameFitMm);
    m.PrintLineNo += 2;
    label("【プリントアウト内容】");
    m.PrintLineNo += 1;
    if (networkPages) {
        m.PrintLineNo += 1;
        pp.prnText({.x = m.PrintLeftMm + x0 + kFinalPondIndentMm, .y = bodyY(), .text = "最終調節池及び関連流域施設に関する"});
        m.PrintLineNo += 1;
    }
    for (const std::string& line : ContentsLines(m)) {
        m.PrintLineNo += 1;
        pp.prnText({.x = m.PrintLeftMm + x0 + kItemIndentMm, .y = bodyY(), .text = line});
    }
    const bool coverOfReport = finalStage || m.PrintEveryStage == 1;
    const FrameInset& f = landscape ? kFrameLandscape : kFramePortrait;
    // Laid out from the top down: the frame's foot stays below the contents list, and the office
    // line (with the date) keeps its usual height unless the list reaches it, when both move down.
    const float listEnd = bodyY();
    const float y0 = m.PrintTopMm + (landscape ? kOfficeTopLandscapeMm : kOfficeTopPortraitMm);
    float frameBottom = std::max(m.PrintBottomMm - f.bottom, listEnd + kFrameBelowListMm);
    const float officeUsual = landscape ? std::min(y0, m.PrintBottomMm - f.bottom - kOfficeAboveFrameMm) : y0;
    const float officeY = std::max(officeUsual, listEnd + kOfficeBelowListMm);
    if (landscape && coverOfReport) frameBottom = std::max(frameBottom, officeY + kOfficeAboveFrameMm);
    if (coverOfReport) {
        const float centre = (m.PrintLeftMm + m.PrintRightMm) / 2;
        const float y = y0 + (officeY - officeUsual);
        const std::string& office = m.PondOfficeName.get(st, p);
        if (!office.empty())
            pp.prnText({.x = centre - kOfficeHalfCharMm * static_cast<float>(Utf8CharCount(office)), .y = officeY,
                        .text = office});
        if (m.CoverDateFlag == kYesCode) {
            const std::string date = m.CoverDateText.empty() ? TodayShortDate() : m.CoverDateText;
            pp.prnText({.x = centre - kDateHalfCharMm * static_cast<float>(Utf8CharCount(date)), .y = y + kDateBelowMm,
                        .text = date});
        }
    }
    pp.prnBox({.x1 = m.PrintLeftMm + f.left, .y1 = m.PrintTopMm + f.top, .x2 = m.PrintRightMm - f.right,
               .y2 = frameBottom, .width = kFrameWidthMm});
    const bool finalPondUnselected = m.PrintPondSelect(stages, m.PondsPerStage(stages)) != kYesCode;
    m.SectionIndex = (coverOfReport || (finalPondUnselected && m.PageCounter <= 1)) ? 1 : 0;
    pp.endSection(pp.endsReport(kItemCover));
}

}  // namespace kelvo::report
