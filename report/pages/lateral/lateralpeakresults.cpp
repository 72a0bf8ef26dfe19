// The lateral-overflow peak results (see lateralpeakresults.h).
#include "report/pages/lateral/lateralpeakresults.h"

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/routing/lateralrouting.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/lateral/lateralblocks.h"
#include "report/pages/lateral/weirfigures.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr int kSectionLines = 20;
constexpr int kFigureLines = 19;
constexpr int kResultView = 6;       // PreviewKind of the result-numbers view
constexpr int kSectionPeak = 3;
constexpr int kWarningColour = 12;
constexpr int kOverPen = 7;  // PenColor entry the table prints a cell holding "Over" in
constexpr int kSupercriticalLimit = 100;
constexpr float kTableDxMm = 10;
constexpr float kFigureDxMm = 15, kFigureDyMm = 15;
// the routing table's decimals: areas and volumes to 3 places
constexpr const char* kVolumeMask = "###,###,###,##0.00";  // as the level table and the main report
const std::string kLateralFailedNoValues = "   この計算の最大値･計算表･グラフは印刷しません。";
const std::string kLateralFailedRecalculate = "   計算条件を見直して再計算してください";
constexpr const char* kHead[4] = {"　　項　　目　　", "　　　最　大　値　　　", "  　許　容　値　  ", "　　備   考　　"};
// The mark of the pond-level row's remark that refers to the note under the table: the crest mark
// ("堰敷高をOver(堰敷高=…m)") is wider than the remark column, and the table draws a cell wider than
// its column smaller, so the mark stands under the table in the table's text size.
constexpr const char* kNoteMark = "※";

std::string PadTo(std::string text, int bytes)
{
    const int n = AnsiLenB(text);
    if (n < bytes) text.append(static_cast<std::size_t>(bytes - n), ' ');
    return text;
}

class PeakResults {
public:
    explicit PeakResults(PagePrinter& pp) : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond) {}

    void print()
    {
        pp_.pageCheck(kSectionLines, -2);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        if (m_.CurStage == m_.stageBound() || m_.PrintEveryStage == 1) m_.SectionIndex = kSectionPeak;
        line(m_.PreviewKind == kResultView ? "  計算結果" : "  " + std::to_string(m_.HeadingNumber) + ". 計算結果");
        if (LateralRunFailed(m_)) {
            failed();
            return;
        }
        warnings();
        const int heading = m_.PrintLineNo;
        ++m_.PrintLineNo;
        line("    (1)各項目最大値");
        ++m_.PrintLineNo;
        const std::string flood = m_.StageFloodName.get(p_);
        if (!flood.empty()) {
            ++m_.PrintLineNo;
            line("      洪水名　: " + flood);
            ++m_.PrintLineNo;
        }
        summary();
        maxima();
        figures(heading);
    }

private:
    const std::string& flow() const { return m_.FlowFormat; }

    void line(const std::string& t, int colour = 0)
    {
        pp_.printLine({.text = t, .colour = colour, .advance = 0});
    }

    // A routing refused for its results: what happened, in place of every value.
    void failed()
    {
        ++m_.PrintLineNo;
        line("   " + LateralFailedText(m_), kWarningColour);
        ++m_.PrintLineNo;
        line(kLateralFailedNoValues, kWarningColour);
        ++m_.PrintLineNo;
        line(kLateralFailedRecalculate, kWarningColour);
        ++m_.PrintLineNo;
    }

    // (a run with steps without a solution prints failed() in place of these)
    void warnings()
    {
        if (m_.FroudeMax > 1.0f && (m_.PreviewKind == kResultView || m_.SupercriticalMsgMode == 1) &&
            m_.SupercriticalCount > kSupercriticalLimit) {
            ++m_.PrintLineNo;
            line("    射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大" + VbFormat(m_.FroudeMax, "###0.0") + "､射流水位数" +
                     VbFormat(static_cast<double>(m_.SupercriticalCount), "######0") + ")",
                 kWarningColour);
            ++m_.PrintLineNo;
        }
    }

    void printTable(int rules1, int rules2)
    {
        m_.TableRuleCount = 2;
        m_.TableRuleRows(1) = static_cast<int16_t>(rules1);
        m_.TableRuleRows(2) = static_cast<int16_t>(rules2);
        float height = 4.0f;
        m_.TableFontSize = height;
        PrintTableBuffer(pp_, m_.PrintLeftMm + kTableDxMm, 0, 0, height, 0, 0);
    }

    void summary()
    {
        ClearTableBuffer(m_);
        const int n = static_cast<int>(RoundHalfEven(m_.CalcSectionCount.get(st_, p_, 1)));
        const std::string slope = m_.WeirSlopeMode.get(st_, p_) == 2
                                      ? WeirSlopeRatio(m_.WeirSlope.get(st_, p_))
                                      : std::string("河道勾配");
        m_.PageText(1, 1) = "越流堰延長L=" + VbFormat(m_.WeirWidth.get(st_, p_), "##0.000") + "(m)､堰下流端天端高Hc=" +
                            VbFormat(m_.WeirCrest.get(st_, p_), "##0.000") + "(m)､縦断勾配is=" + slope + "    ";
        const std::string first = m_.CalcSectionName.get(st_, p_, 1, 1);
        const std::string place =
            first.empty() ? std::string() : "地点=" + first + "～" + m_.CalcSectionName.get(st_, p_, 1, n) + "､";
        m_.PageText(2, 1) = "河　道　: " + place + "河床幅B=" + VbFormat(m_.CalcSectionB.get(st_, p_, 1, 1), "##0.000") +
                            "～" + VbFormat(m_.CalcSectionB.get(st_, p_, 1, n), "##0.000") + "(m)";
        printTable(1, 1);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 3);
    }

    void maxima()
    {
        ClearTableBuffer(m_);
        const int w2 = AnsiLenB(kHead[1]), w3 = AnsiLenB(kHead[2]) - 1;
        for (int k = 0; k < 4; ++k) m_.PageText(1, k + 1) = kHead[k];
        int r = 1;
        const auto row = [&](const std::string& item, const std::string& value, const std::string& allowed,
                             const std::string& remark, bool padAllowed = true) {
            ++r;
            m_.PageText(r, 1) = item;
            m_.PageText(r, 2) = PadTo(value, w2);
            m_.PageText(r, 3) = padAllowed && !allowed.empty() ? PadTo(allowed, w3) : allowed;
            m_.PageText(r, 4) = remark;
        };
        const bool outlets = m_.LatOutletPresent.get(st_, p_) == 1;
        const float qc = m_.AllowableQc.get(st_, p_);
        const std::string qcText = " Qc=" + VbFormat(qc, flow()) + "(m3/s)";
        const double hwl = m_.StartSectionHWL.get(st_, p_);
        const std::string hwlText = " HWL=" + VbFormat(hwl, "##0.000") + "(m)";

        std::string qi = " Ｑimax=" + VbFormat(m_.PeakInflow.get(st_, p_), flow()) + "(m3/s)";
        if (m_.InfilZonePresent.get(st_, p_) == 1) {
            const int step = m_.PeakInflowStep.get(st_, p_);
            qi += "(全流出量" + VbFormat(m_.InflowFlows.get(st_, p_, step), flow()) + "-浸透量" +
                  VbFormat(m_.PondInfilSeries.get(st_, p_, step), flow()) + ")";
        }
        row("河道調節前流量", qi, "", "");
        const double qo = m_.CaseQoMax.get(st_, p_, 1);
        row("河道調節後流量", " Ｑomax=" + VbFormat(qo, flow()) + "(m3/s)", outlets ? "" : qcText,
            !outlets && static_cast<float>(qo) > qc ? " Over" : "");
        row("池への越流量　", " Σqmax=" + VbFormat(m_.OverflowSumMax.get(st_, p_), flow()) + "(m3/s)",
            m_.OverflowStatus.get(st_, p_).str(), "", false);
        const double ho = m_.ChanDownLevelMax.get(st_, p_);
        const std::string level = LateralLevelMask(m_.LevelDecimals);  // the routing table's levels
        row("最下流河道水位", " Ｈomax=" + VbFormat(ho, level) + "(m)", hwlText, ho > hwl ? " Over" : "");
        if (outlets)
            row("遊水池放流量　", " Ｑmax=" + VbFormat(m_.LatOutletQMax.get(st_, p_, 1), flow()) + "(m3/s)", "", "");
        const double h = m_.CaseHMax.get(st_, p_, 1);
        const bool crest = !m_.LatCrestOverMark.empty();
        // "Over" also above the top of the pond's own level table, where its walls end: the
        // routing holds the level there or continues the top row's area above it
        const int rows = m_.HvUsedRowCount.get(st_, p_);
        const bool aboveTable = rows >= 1 && static_cast<float>(h) > static_cast<float>(m_.HvUsedH.get(st_, p_, rows));
        row("遊水池水位　　", " Ｈmax=" + VbFormat(h, level) + "(m)", hwlText,
            std::string(h > hwl || aboveTable ? " Over" : "") + (crest ? std::string(" ") + kNoteMark : std::string()));
        if (m_.HvInputMode.get(st_, p_) == kHvLevelArea)
            row("遊水池貯留面積", " Ｆmax=" + VbFormat(m_.CaseFMax.get(st_, p_, 1), kVolumeMask) + "(m2)", "", "");
        row("遊水池貯留量　", " Ｖmax=" + VbFormat(m_.CaseVMax.get(st_, p_, 1), kVolumeMask) + "(m3)", "", "");
        if (outlets) {
            const double qq = m_.DownRiverFlowMax.get(st_, p_, 1);
            row("河道最大流量　", " (Qo+Q)max=" + VbFormat(qq, flow()) + "(m3/s)", qcText,
                static_cast<float>(qq) > qc ? " Over" : "");
        }
        printTable(1, r - 1);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + r);
        if (crest) crestNote();
    }

    // The crest mark of the pond-level row's remark, in red under the table and as large as its text.
    void crestNote()
    {
        ++m_.PrintLineNo;
        pp_.printLine({.text = kNoteMark + m_.LatCrestOverMark, .indent = kTableDxMm, .height = m_.TableFontSize,
                       .colour = m_.PenColor(kOverPen), .advance = 0});
    }

    // The figures: below the tables on portrait paper; beside them, level with the item heading, on
    // landscape paper when they fit left of the printable area's right edge there.
    void figures(int heading)
    {
        const float besideX = m_.PrintLeftMm + (m_.TableRightMm - m_.TableLeftMm) + kFigureDxMm;
        const bool beside = m_.PaperOrientation == kPaperLandscape && besideX + kWeirFiguresWidthMm <= m_.PrintRightMm;
        float x = 0, y = 0;
        if (beside) {
            x = besideX;
            y = LineTopMm(m_, heading) + kFigureDyMm;
        } else {
            pp_.pageCheck(kFigureLines, -2);
            m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
            x = m_.PrintLeftMm + kFigureDxMm;
            y = LineTopMm(m_, m_.PrintLineNo) + kFigureDyMm;
        }
        DrawLateralWeirFigures(pp_, x, y);
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_;
};

}  // namespace

void PrintLateralPeakResults(PagePrinter& pp) { PeakResults(pp).print(); }

}  // namespace kelvo::report
