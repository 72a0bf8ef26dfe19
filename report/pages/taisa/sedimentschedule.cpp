// The report of the planned sediment volume by the construction schedule (see sedimentpages.h).
#include <algorithm>
#include <string>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbtext.h"
#include "report/pages/taisa/sedimentpages.h"
#include "report/pages/taisa/sedimenttext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

constexpr float kFileDxMm = 120;
constexpr int kFileFitMm = 40;
constexpr float kConditionsDxMm = 5;
constexpr float kBlockDxMm = 18;        // a result block, and a left-hand one in landscape
constexpr float kRightBlockDxMm = 126;  // a right-hand result block in landscape
constexpr int kBlockIndent = 5;         // blanks before a block's heading
constexpr int kRightBlockIndent = 58;
constexpr int kBackToPartner = 4;  // lines a right-hand block steps back, to its partner's heading
constexpr const char* kYearMask = "#0";
constexpr const char* kSumMask = "###0.000";
constexpr const char* kYearVolumeMask = "###,##0";
constexpr const char* kVolumeMask = "#,###,##0";

class Schedule {
public:
    explicit Schedule(PagePrinter& pp)
        : pp_(pp), m_(pp.model()), n_(std::clamp<int>(m_.SedimentItemCount, 0, kTaisaAreaItems - 1)),
          years_(std::clamp<int>(m_.SedimentYears, 0, kTaisaYears)), area_(SedimentAreaMask(m_)),
          landscape_(m_.PaperOrientation == kPaperLandscape)
    {
    }

    void print()
    {
        SedimentTitleLine(pp_, "計画堆砂量の計算(工事工区面積により算出する場合)", kFileDxMm, kFileFitMm);
        formulas();
        conditions();
        results();
        closing();
        pp_.prnPageNo(1);
    }

private:
    void at(int line, const std::string& text)
    {
        m_.PrintLineNo = static_cast<int16_t>(line);
        SedimentLine(pp_, text);
    }
    void step(int lines, const std::string& text, bool unit = false)
    {
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + lines);
        SedimentLine(pp_, text, unit);
    }

    void formulas()
    {
        at(3, Blanks(1) + "１．年間堆砂量の計算方法");
        at(5, Blanks(2) + "(1)１年目(k=1)");
        at(7, Blanks(6) + "V(k)=Vt×A(k)");
        at(9, Blanks(2) + "(2)２年目以降(k=2～)");
        m_.PrintLineNo = 12;
        pp_.prnFormula({.x = m_.PrintLeftMm, .y = pp_.lineY(), .lead = Blanks(6) + "開発期間　V(k)＝Vt×{A(k)+Σ[(",
                        .numerator = "1", .denominator = "2"});
        m_.PrintText = ")^^i ×A(k-i)]}" + Blanks(5) + "開発後　V(k)＝Vt×A(k)";
        pp_.prnUnitText({.x = m_.PrintPosX, .y = pp_.lineY(), .text = m_.PrintText});
        SedimentSigmaLimits(pp_, 12, Blanks(6) + "開発期間　V(k)＝Vt×{A(k)+", "k-1", "i=1");
        m_.PrintLineNo = 13;
    }

    void conditions()
    {
        SedimentBlockCheck(pp_, 6, kSedimentRestartHeading);
        step(2, Blanks(1) + "２．計算条件");
        step(2, Blanks(2) + "設計堆積年数   N=" + FormatR(m_.SedimentYears, kYearMask) + "(年)");
        step(1, Blanks(2) + "開発年数　　　NK=" + FormatR(m_.SedimentDevYears, kYearMask) + "(年)");

        SedimentBlockCheck(pp_, years_ + 5, kSedimentRestartTable);
        ClearTableBuffer(m_);
        m_.PageText(1, 1) = "     土地利用       ";  // as wide as the year rows' head
        m_.PageText(1, 2) = "   年数    ";
        m_.PageText(2, 1) = "単位堆砂量Vt";
        m_.PageText(2, 2) = "(m3/ha･年)";
        for (int i = 1; i <= n_; ++i) {
            m_.PageText(1, i + 2) = SedimentNameCell(m_.TaisaAreaName(i));
            m_.PageText(2, i + 2) = FormatR(m_.TaisaUnitVolume(i), "###0.000");
        }
        m_.PageText(1, n_ + 3) = "    計    ";
        for (int k = 1; k <= years_; ++k) {
            const int row = k + 2;
            if (k == 1) m_.PageText(row, 1) = "年造成面積A(k)(ha)";
            m_.PageText(row, 2) = FormatR(k, kYearMask) + "年目";
            for (int i = 1; i <= n_; ++i) m_.PageText(row, i + 2) = FormatR(m_.TaisaArea(i, k), area_);
            m_.PageText(row, n_ + 3) = FormatR(m_.TaisaYearArea(k), kSumMask);
        }
        const int last = years_ + 3;
        m_.PageText(last, 2) = "計";
        if (years_ > 0) {
            for (int i = 1; i <= n_; ++i) m_.PageText(last, i + 2) = FormatR(m_.TaisaCumArea(i, years_), kSumMask);
            m_.PageText(last, n_ + 3) = FormatR(m_.TaisaYearCumArea(years_), kSumMask);
        }
        SedimentPrintTable(pp_, kConditionsDxMm, {1, 1, years_, 1});
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + years_ + 3);
    }

    // Blocks 1..n of the items and, with two items or more, block n + 1 of their totals. In
    // landscape an odd block stands on the left and the even block after it on the right, on the
    // lines of its partner: the block check before the left-hand block reserves the lines of the
    // pair (the right-hand block is never taller), and none stands between the two, so a page never
    // breaks inside a pair.
    void results()
    {
        SedimentBlockCheck(pp_, years_ + 8, kSedimentRestartHeading);
        step(2, Blanks(1) + "３．計算結果");
        m_.PrintLineNo += 2;
        const int blocks = n_ >= 2 ? n_ + 1 : n_;
        int pairEnd = 0;  // the line of the last row of a left-hand block's table
        for (int b = 1; b <= blocks; ++b) {
            const bool total = b == n_ + 1;
            const bool right = landscape_ && b % 2 == 0;
            const bool leftOfPair = landscape_ && b % 2 == 1 && b < blocks;
            if (right) m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo - kBackToPartner);
            const int indent = right ? kRightBlockIndent : kBlockIndent;
            if (n_ >= 2)
                heading(Blanks(indent) + "3-" + std::to_string(b) + "." +
                        (total ? std::string("求める計画堆砂量（各項目の計）") : SedimentItemLabel(m_.TaisaAreaName(b))));
            else
                heading(Blanks(indent + 4) + SedimentItemLabel(m_.TaisaAreaName(b)));
            m_.PrintLineNo += 1;
            if (!total)
                step(1, Blanks(indent + 4) + "設計単位堆砂量　Vt=" + FormatR(m_.TaisaUnitVolume(b), "###0.000") + "(m3/ha･年)",
                     true);
            resultTable(b, total);
            SedimentPrintTable(pp_, right ? kRightBlockDxMm : kBlockDxMm, {2, years_});
            if (leftOfPair) {
                pairEnd = m_.PrintLineNo + years_ + 2;  // stays on its Vt line for the partner
            } else {
                m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + years_ + 2);
                // after a pair, below the taller of the two
                if (right) m_.PrintLineNo = static_cast<int16_t>(std::max<int>(m_.PrintLineNo, pairEnd));
                SedimentBlockCheck(pp_, total ? 3 : years_ + 6, kSedimentRestartHeading);
            }
            m_.PrintLineNo += 2;
        }
        if (n_ < 2) m_.PrintLineNo += 2;  // the place of the total block that one item does without
    }

    void heading(const std::string& text)
    {
        m_.PrintText = text;
        pp_.prnText({.x = m_.PrintLeftMm, .y = pp_.lineY(), .text = text});
    }

    void resultTable(int item, bool total)
    {
        ClearTableBuffer(m_);
        const char* const top[] = {"年数", "年造成面積", "累計造成面積", "年間堆砂量", "累計堆砂量"};
        const char* const units[] = {"k", "A(k)(ha)", "A(ha)", "V(k)(m3)", "V(m3)"};
        for (int c = 1; c <= 5; ++c) {
            m_.PageText(1, c) = top[c - 1];
            m_.PageText(2, c) = units[c - 1];
        }
        for (int k = 1; k <= years_; ++k) {
            const int row = k + 2;
            m_.PageText(row, 1) = FormatR(k, kYearMask);
            if (total) {
                m_.PageText(row, 2) = FormatR(m_.TaisaYearArea(k), kSumMask);
                m_.PageText(row, 3) = FormatR(m_.TaisaYearCumArea(k), kSumMask);
                m_.PageText(row, 4) = FormatR(m_.TaisaYearVolume(k), kYearVolumeMask);
                m_.PageText(row, 5) = FormatR(m_.TaisaYearCumVolume(k), kVolumeMask);
            } else {
                m_.PageText(row, 2) = FormatR(m_.TaisaArea(item, k), area_);
                m_.PageText(row, 3) = FormatR(m_.TaisaCumArea(item, k), kSumMask);
                m_.PageText(row, 4) = FormatR(m_.TaisaVolume(item, k), kYearVolumeMask);
                m_.PageText(row, 5) = FormatR(m_.TaisaCumVolume(item, k), kVolumeMask);
            }
        }
    }

    void closing()
    {
        SedimentLine(pp_,
                     Blanks(9) + "年間最大堆砂量 Vnmax=" + FormatR(m_.SedimentMaxYearVolume, kVolumeMask) + "(m3)  (" +
                         FormatR(m_.SedimentMaxYear, "#0 ") + "年目)",
                     true);
        m_.PrintLineNo += 1;
        if (years_ > 0)
            SedimentLine(pp_, Blanks(9) + "最大堆砂量　　  Vmax=" + FormatR(m_.TaisaYearCumVolume(years_), kVolumeMask) + "(m3)",
                         true);
    }

    PagePrinter& pp_;
    Model& m_;
    const int n_;
    const int years_;
    const std::string area_;
    const bool landscape_;
};

}  // namespace

void PrintSedimentSchedule(PagePrinter& pp) { Schedule(pp).print(); }

}  // namespace kelvo::report
