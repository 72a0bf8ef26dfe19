// The pond's level-area-volume section of the calculation conditions, with its sediment and
// void-storage data and the river conditions.
#include "report/pages/main/pondhvdata.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/files/resultfile.h"
#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {

namespace {

constexpr float kLevelTableFontMm = 3.7f;     // character height of every level table here
constexpr float kVoidLinePortraitMm = 3.2f;   // the void-storage lines on portrait paper
constexpr float kRefinedGapMm = 5.0f;         // gap between the refined table's blocks
constexpr float kRefinedLeadMm = 10.0f;       // the refined table stands this far right of the margin
constexpr float kFigureLeadMm = 20.0f;        // a channel figure's x from the left margin
constexpr float kFigureLabelMm = 10.0f;       // its label stands this far left of it
constexpr int kRiverHeadingLines = 16;        // room the river conditions' heading asks for
constexpr int kUpstreamNameLines = 5;         // room of an upstream pond's name before its table
constexpr int kItemConditions = 2, kItemPeak = 3;
constexpr int kPorosityPercent = 100;         // porosity entered in per cent (the infiltration guideline)
constexpr double kPi = 3.1415926;             // π of the cylindrical basin, in the product and its text

constexpr const char* kLevelMask = "###0.000";
constexpr const char* kAreaMask = "#,###,##0.00";
constexpr const char* kVolumeMask = "#,###,###,##0.00";
constexpr const char* kUnderline = "%U";
constexpr const char* kFinalPondMark = "(最終池)";
constexpr const char* kVolumeSentence =
    "･湛水容量は、対象水位とその前の水位における湛水面積を加えて半分した値に水位間長を掛けた値を前の水位の容量に加えたものである。";
// The refined table of a case with void storage: the area column holds each interval's mean area,
// which the volume column adds up.
constexpr const char* kMeanAreaHeader = "平均面積F(m2)";
constexpr const char* kMeanAreaSentence =
    "･湛水容量は、前の水位の容量に、前の水位からの平均面積F(浸透施設内は施設面積×空隙率)に水位間長を掛けた値を加えたものである。";
constexpr int kMeanAreaSentenceLines = 2;     // room the sentence asks for
constexpr double kLevelRound = 1000.0;        // levels compared to 0.001 m
constexpr double kVolumeRound = 1000.0;       // volumes compared to 0.001 m3

// Table block x offsets (mm from the left margin) of blocks 1..4 by columns and paper; a further
// block takes the offset of the block one row of blocks before it.
constexpr std::array<float, 4> kOffsetsThreePortrait{10, 88, 10, 88};
constexpr std::array<float, 4> kOffsetsThreeLandscape{10, 88, 164, 10};
constexpr std::array<float, 4> kOffsetsTwoPortrait{10, 65, 10, 65};
constexpr std::array<float, 4> kOffsetsTwoLandscape{10, 65, 120, 10};

bool Landscape(const Model& m) { return m.PaperOrientation == kPaperLandscape; }

int PorosityDivisor(const Model& m) { return m.GuidelineInfiltration == kGuidelineSheet ? kPorosityPercent : 1; }

std::string PondName(int st, int p)
{
    return FormatR(st, "#0") + kStageResultStageWord + kCircledNumerals[static_cast<std::size_t>(std::clamp(p, 1, 10) - 1)];
}

// Which of a level table's rows a block layout is printing.
enum class LevelRows { Entered, Used };

class PondHvSection {
public:
    PondHvSection(PagePrinter& pp, const PageProcedures& pages)
        : pp_(pp), pages_(pages), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), c_(m_.CurSectionCase)
    {
        word_ = m_.GuidelineInfiltration == kGuidelineSheet ? "浸透施設" : "トレンチ";
        const int16_t type = m_.PondType.get(st_, p_);
        lateral_ = (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m_.ProductMode == kProductLateral;
        caseCount_ = m_.SectionCaseCount.get(st_, p_);
        if (caseCount_ == 0 && lateral_) caseCount_ = 1;
        areas_ = m_.HvInputMode.get(st_, p_) == kHvLevelArea;
        sediment_ = m_.SedimentRecalc.get(st_, p_) == kYesCode;
        at_ = m_.SedimentRecalcAt.get(st_, p_);
        trench_ = m_.SectionHasTrench.get(st_, p_, c_);
        finalOfNetwork_ = m_.stageBound() > 1 && st_ == m_.stageBound();
    }

    void print()
    {
        if (caseCount_ > 0) {
            tables();
        }
        riverConditions();
        end();
    }

private:
    // --- text lines
    float lineY() const { return pp_.lineY(); }
    // The first text line whose body text stands clear below `bottomMm` (a line pitch's blank
    // between them at least: the text's top kBodyTextMm above its line's foot).
    int lineBelow(float bottomMm) const
    {
        constexpr float kBlankMm = kReportLineMm - kBodyTextMm;
        return static_cast<int>(std::ceil((bottomMm + kBlankMm + kBodyTextMm - m_.PrintTopMm) / kReportLineMm));
    }
    void text(const std::string& t)
    {
        pp_.printLine({.text = t, .advance = 0});
    }
    void unitText(const std::string& t, float height = kBodyTextMm)
    {
        m_.PrintText = t;
        pp_.prnUnitText({.x = m_.PrintLeftMm, .y = lineY(), .text = m_.PrintText, .height = height});
    }
    int rowsPerBlock(int rows) { return TableRowsPerBlock(m_, rows).rowsPerBlock; }

    // Steps 2 to 12 of the section: everything up to the river conditions.
    void tables()
    {
        // 2. Room for the section's start.
        if (sediment_)
            pp_.pageCheck(rowsPerBlock(m_.HvEntRowCount.get(st_, p_)) + 13, -2);
        else
            pp_.pageCheck(rowsPerBlock(m_.HvUsedRowCountBase.get(st_, p_)) + (areas_ ? 6 : 4), -2);
        // 3. The heading.
        m_.PrintLineNo += 2;
        text("  " + sectionNumber() + "池の水位・容量");
        // 4. The upstream ponds' tables and the final pond's name.
        if (finalOfNetwork_) {
            m_.PrintLineNo += 2;
            upstreamPonds();
            int rows = sediment_ ? m_.HvEntRowCount.get(st_, p_) + 4 : m_.LevelTableRowCount.get(st_, p_) + 2;
            if (areas_) rows += 2;
            pp_.pageCheck(LevelTableLines(m_, rows), 0, BlockFit::ReachesLastLine);
            if (volumeSentenceApplies()) volumeSentenceHere();
            text(Blanks(4) + PondName(st_, p_) + kFinalPondMark + "(" + m_.PondFileName.get(st_, p_) + ")");
            // with the sentence above the names, the table follows the name as an upstream pond's does
            const bool twoTank = m_.PondKind.get(st_, p_) == kPondKindTwoTank && pages_.PrintHVTableB;
            if (volumeSentenceDone_ && areas_ && !sediment_ && !twoTank) m_.PrintLineNo -= 1;
        }
        // 5. A two-tank pond: the inflow tank's table, then the regulating pond's.
        if (m_.PondKind.get(st_, p_) == kPondKindTwoTank && pages_.PrintHVTableB) {
            m_.PrintLineNo += 1;
            if (volumeSentenceApplies()) volumeSentenceHere();
            text(Blanks(4) + "(流入槽)");
            pages_.PrintHVTableB(pp_);
            pp_.pageCheck(rowsPerBlock(m_.HvUsedRowCountBase.get(st_, p_)) + (areas_ ? 3 : 1), -1,
                          BlockFit::ReachesLastLine);
            m_.PrintLineNo += 1;
            text(Blanks(4) + "(調節池)");
            m_.PrintLineNo -= 1;
        }
        // 6, 7.
        m_.PrintLineNo += 1;
        if (sediment_) sedimentPart();
        inputDataTable();
        computedData();
    }

    // The sentence on how the volumes of a table of levels and areas are summed stands once in the
    // section, before the first table it applies to: this pond's own table of entered levels and
    // areas, or an upstream pond's table of levels and areas listed before it.
    bool volumeSentenceApplies() const { return areas_ && at_ == kSedimentAtEntered; }
    // The sentence (once in the section) from the current line on, PrintLineNo left on the line
    // under it, where the name of the pond it applies to goes.
    void volumeSentenceHere()
    {
        if (volumeSentenceDone_) return;
        volumeSentenceDone_ = true;
        m_.PrintLineNo -= 1;
        pp_.printWrappedLine(kVolumeSentence, 4, 5);
        m_.PrintLineNo += 1;
    }

    std::string sectionNumber() const
    {
        if (!lateral_) return "(4)";
        const bool outlets = m_.LatOutletPresent.get(st_, p_) == 1;
        const bool rain = m_.InflowMethod.get(st_, p_) == 1;
        return outlets ? (rain ? "(6)" : "(5)") : (rain ? "(5)" : "(4)");
    }

    // Step 4.1: the entered tables of the upstream ponds (every stage's ponds calculated).
    void upstreamPonds()
    {
        if (m_.AutoHydroCalc != kYesCode || !pages_.PrintHVTableA) return;
        m_.TableFontSize = kLevelTableFontMm;
        int counter = 0;
        for (int s = 1; s <= m_.stageBound() - 1; ++s)
            for (int q = 1; q <= m_.PondsPerStage.get(s); ++q) {
                const int rows = m_.HvEntRowCount.get(s, q);
                if (rows == 0) continue;
                ++counter;
                if (counter > 1)
                    pp_.pageCheck(kUpstreamNameLines, 0, BlockFit::ReachesLastLine);
                else
                    m_.PrintBlockLines = kUpstreamNameLines;
                m_.CurStage = static_cast<int16_t>(s);
                m_.CurPond = static_cast<int16_t>(q);
                std::string name = Blanks(4) + PondName(s, q) + "(" + m_.PondFileName.get(s, q) + ")";
                if (m_.HvEntV.get(s, q, rows) == 0.0) name += "(池無し)";
                if (m_.HvInputMode.get(s, q) == kHvLevelArea) volumeSentenceHere();
                text(name);
                const int16_t kind = m_.PondKind.get(s, q);
                if (kind == kPondKindSingle) {
                    pages_.PrintHVTableA(pp_, 1);
                } else if (kind == kPondKindTwoTank) {
                    m_.PrintLineNo += 1;
                    text(Blanks(4) + "(流入槽)");
                    pages_.PrintHVTableA(pp_, 2);
                    pp_.pageCheck(rows + 3, -1, BlockFit::ReachesLastLine);
                    m_.PrintLineNo += 1;
                    text(Blanks(4) + "(調節池)");
                    pages_.PrintHVTableA(pp_, 1);
                }
            }
        m_.CurStage = static_cast<int16_t>(st_);
        m_.CurPond = static_cast<int16_t>(p_);
    }

    // --- the level tables in blocks

    // One level-table row into PageText row `row`: level, area (three-column tables) and volume.
    void levelRow(int row, double h, double a, double v, const std::string& mark = "")
    {
        m_.PageText(row, 1) = mark + FormatR(h, kLevelMask);
        if (areas_) {
            m_.PageText(row, 2) = mark + FormatR(a, kAreaMask);
            m_.PageText(row, 3) = mark + FormatR(v, kVolumeMask);
        } else {
            m_.PageText(row, 2) = mark + FormatR(v, kVolumeMask);
        }
    }

    float blockOffset(int block) const
    {
        const bool land = Landscape(m_);
        const std::array<float, 4>& o = areas_ ? (land ? kOffsetsThreeLandscape : kOffsetsThreePortrait)
                                               : (land ? kOffsetsTwoLandscape : kOffsetsTwoPortrait);
        const int across = land ? 3 : 2;
        return o[static_cast<std::size_t>((block - 1) % across)];
    }

    // Prints a level table of `n` rows in blocks of `k` rows: `cells(i, row)` writes table row i into
    // PageText row `row`. Blocks stand side by side, two across a portrait page and three across a
    // landscape one, further rows of blocks under the first; PrintLineNo ends below the table.
    template <class Cells>
    void blockTable(int n, int k, LevelRows variant, Cells cells)
    {
        if (n <= 0 || k <= 0) return;
        const int across = Landscape(m_) ? 3 : 2;
        const int blocks = (n + k - 1) / k;
        int row = 1;
        HVTableHeader(m_);
        for (int i = 1; i <= n; ++i) {
            cells(i, ++row);
            if (i % k != 0 && i != n) continue;
            const int block = (i - 1) / k + 1;
            const int firstOfRow = (block - 1) / across * across + 1;  // the first block of this row of blocks
            m_.TableFontSize = kLevelTableFontMm;
            m_.TableRuleCount = 2;
            m_.TableRuleRows(1) = 1;
            m_.TableRuleRows(2) = static_cast<int16_t>(row - 1);
            float h = m_.TableFontSize;
            PrintTableBuffer(pp_, m_.PrintLeftMm + blockOffset(block), 0, 0, h, 0, kRowsFromHeight);
            if (i == n) {
                // the tallest block of the last row of blocks is its first
                const int tallest = std::min(k, n - (firstOfRow - 1) * k);
                const bool single = blocks == 1 && variant == LevelRows::Used;
                m_.PrintLineNo += LevelTableLines(m_, 1 + tallest + (single ? 1 : 0));
                return;
            }
            if (block % across == 0) {  // the next block opens a row of blocks under this one
                m_.PrintLineNo += 1 + k;
                if (!pp_.pageCheck(k, 0)) m_.PrintLineNo += 1;
            }
            row = 1;
            ClearTableBuffer(m_);
            HVTableHeader(m_);
        }
    }

    // Steps 8 to 11: the table given to the routing.
    void inputDataTable()
    {
        const int base = m_.HvUsedRowCountBase.get(st_, p_);
        if (!(sediment_ && !Landscape(m_))) {
            const int k = rowsPerBlock(base);
            const int need = areas_ && at_ == kSedimentAtEntered ? base + 4 : (areas_ ? k + 3 : k + 1);
            pp_.pageCheck(need, -1);
        }
        if (areas_) {
            if (at_ == kSedimentAtEntered) {
                if (!volumeSentenceDone_) pp_.printWrappedLine(kVolumeSentence, 4, 5);
                volumeSentenceDone_ = true;
            } else if (at_ == kSedimentAtPitch) {
                m_.PrintLineNo += 1;
                text(Blanks(6) + (sediment_ ? "○堆砂量考慮データ" : "○入力データ"));
            }
        }
        const int k = rowsPerBlock(base);
        if (m_.HvUsedRowCountSaved.get(st_, p_) == 0) m_.HvUsedRowCountSaved(st_, p_) = static_cast<int16_t>(base);
        const int n = m_.HvUsedRowCountSaved.get(st_, p_);
        blockTable(n, k, LevelRows::Used, [&](int i, int row) {
            levelRow(row, m_.HvUsedH.get(st_, p_, i), m_.HvUsedA.get(st_, p_, i), m_.HvUsedV.get(st_, p_, i));
        });
    }

    int voidFacilities() const
    {
        int n = 0;
        for (int f = 1; f <= m_.OutletFacilityCount.get(st_, p_); ++f)
            if (IsStoringInfiltrationKind(m_.OutletRepShape.get(st_, p_, f, c_))) ++n;
        return n;
    }

    // Step 12: the table refined at the level pitch.
    void computedData()
    {
        if (!(trench_ != 0 || (at_ != kSedimentAtEntered && m_.HvInputMode.get(st_, p_) != kHvLevelVolume))) return;
        // a case with void storage prints a row a level, and the sentence of its volumes over it
        const bool voids = trench_ == 1;
        const int pitchRows = voids ? static_cast<int>(VoidStorageRows(m_, st_, p_, m_.HvTopRow).size())
                                    : m_.LevelTableRowCount.get(st_, p_);
        const int sentence = voids && areas_ ? kMeanAreaSentenceLines : 0;
        int need = (at_ == kSedimentAtPitch ? 5 : 0) + (voids ? voidFacilities() : 0) + sentence + 3 + 2;
        if (!Landscape(m_)) need += rowsPerBlock(pitchRows) + 1;
        pp_.pageCheck(need, -2);
        m_.PrintLineNo += 2;
        if (sediment_)
            text(Blanks(6) + "○単位ピッチごとに計算したデータ");
        else
            text(Blanks(6) + "○計算データ" + (trench_ == 1 ? "(" + word_ + "による空隙貯留を考慮した場合)" : ""));
        if (at_ == kSedimentAtPitch) {
            pp_.printWrappedLine("･水位は、入力データ水位をそのままに最低水位から" +
                                     VbFormat(m_.HvRecalcPitch.get(st_, p_), "#0.000") + "ｍピッチ毎に計算した水位を追加した。",
                                 7, 8);
            pp_.printWrappedLine("･上記追加水位における湛水面積は、入力データの水位・面積から比例按分で求めたものである。", 7, 8);
            pp_.printWrappedLine("･湛水容量は､まず、入力データ水位における容量を求める。対象水位とその前の水位における湛水面積"
                                 "を加えて半分した値に水位間長を掛けた値を前の水位の容量に加えたものである。",
                                 7, 8);
            pp_.printWrappedLine("次に、追加水位における容量を求める。対象水位とその前の入力データ水位における湛水面積を加えて半分"
                                 "した値に水位間長を掛けた値を対象水位の前の入力データ水位の容量に加えたものである。",
                                 8, 9);
        }
        if (voids) voidStorage();
        if (Landscape(m_)) pp_.pageCheck(rowsPerBlock(pitchRows) + 1 + sentence, -1);
        if (sentence > 0) pp_.printWrappedLine(kMeanAreaSentence, 7, 8);
        m_.PrintLineNo += 1;
        refinedTable();
    }

    // The header of the refined table: a case with void storage names its area column the mean area.
    void refinedHeader()
    {
        HVTableHeader(m_);
        if (trench_ == 1 && areas_) m_.PageText(1, 2) = kMeanAreaHeader;
    }

    // Refined row i (0-based) into PageText row `row`: a case with void storage prints one row per
    // level with the mean area of the interval below it; another case every row, those at the
    // entered levels underlined.
    void refinedRow(const std::vector<VoidTableRow>& voids, int i, int row)
    {
        if (trench_ == 1) {
            const VoidTableRow& v = voids[static_cast<std::size_t>(i)];
            levelRow(row, v.level, v.meanArea, v.volume);
            if (areas_ && !v.hasArea) m_.PageText(row, 2).clear();
            return;
        }
        const int r = i + 1;
        const double h = m_.HvPitchH.get(st_, p_, r);
        bool entered = false;
        const int base = m_.HvUsedRowCountBase.get(st_, p_);
        for (int j = 1; j <= base && !entered; ++j) entered = h == m_.HvUsedH.get(st_, p_, j);
        levelRow(row, h, m_.HvPitchA.get(st_, p_, r), m_.HvPitchV.get(st_, p_, r), entered ? kUnderline : "");
    }

    // Step 12.7: the refined table over the rows up to the used table's top; blocks side by side as
    // many as fit, further ones on new pages.
    void refinedTable()
    {
        ClearTableBuffer(m_);
        m_.TableFontSize = kLevelTableFontMm;
        refinedHeader();
        const std::vector<VoidTableRow> voids =
            trench_ == 1 ? VoidStorageRows(m_, st_, p_, m_.HvTopRow) : std::vector<VoidTableRow>{};
        const int top = trench_ == 1 ? static_cast<int>(voids.size()) : static_cast<int>(m_.HvTopRow);
        int count = 0, block = 0, tallest = 0, across = 1;
        for (int r = 1; r <= top; ++r) {
            ++count;
            refinedRow(voids, r - 1, count + 1);
            if (count + m_.PrintLineNo + 3 < m_.LinesPerPage && r != top) continue;
            ++block;
            if (block == 2) across = BlocksAcross(m_, kRefinedGapMm);
            m_.TableRuleCount = 2;
            m_.TableRuleRows(1) = 1;
            m_.TableRuleRows(2) = static_cast<int16_t>(count);
            if (block > across) {
                block = 1;
                pp_.breakPage(0);
                tallest = 0;
            }
            tallest = std::max(tallest, 1 + count);
            float hgt = m_.TableFontSize;
            PrintTableBuffer(pp_, m_.PrintLeftMm + BlockOffsetMm(m_, kRefinedGapMm, block - 1, kRefinedLeadMm), 0, 0,
                             hgt, 0, kRowsFromHeight);
            count = 0;
            if (block % across == 0 && block > 1 && r < top) {
                m_.PrintLineNo = 0;
                tallest = 0;
            }
            ClearTableBuffer(m_);
            refinedHeader();
        }
        m_.PrintLineNo += LevelTableLines(m_, tallest + 3);
    }

    // --- sediment and void storage

    // The table as entered without the sediment, and the sediment data.
    void sedimentPart()
    {
        const std::string first = finalOfNetwork_ ? "①" : "(4)-①";
        const std::string second = finalOfNetwork_ ? "②" : "(4)-②";
        m_.PrintLineNo += 1;
        text(Blanks(4) + first + " 堆砂量を考慮しない場合の水位・容量データ");
        const int n = m_.HvEntRowCount.get(st_, p_);
        blockTable(n, rowsPerBlock(n), LevelRows::Entered, [&](int i, int row) {
            levelRow(row, m_.HvEntH.get(st_, p_, i), m_.HvEntA.get(st_, p_, i), m_.HvEntV.get(st_, p_, i));
        });
        int need = 8;
        if (!Landscape(m_)) need += (areas_ ? 3 : 1) + rowsPerBlock(m_.HvUsedRowCountBase.get(st_, p_));
        pp_.pageCheck(need, -2);
        m_.PrintLineNo += 2;
        text(Blanks(4) + second + " ①に堆砂量を考慮した場合の水位・容量データ");
        m_.PrintLineNo += 2;
        unitText(Blanks(11) + "堆砂量=" + VbFormat(m_.SedimentVolume.get(st_, p_), "#######0.000") + "(m3)");
        const double pit = m_.PitArea.get(st_, p_);
        if (pit > 0) {
            m_.PrintLineNo += 1;
            unitText(Blanks(11) + "ｵﾘﾌｨｽに通じる桝の内面積=" + VbFormat(pit, "####0.000") + "(m2)");
        }
        m_.PrintLineNo += 1;
        std::string top = Blanks(11) + "堆砂上面の水位=" + VbFormat(m_.SedimentLevel.get(st_, p_), "##0.000") + "(m)   ";
        if (areas_) top += "堆砂上面の水面積=" + VbFormat(m_.SedimentLevelArea.get(st_, p_), kAreaMask) + "(m2)";  // as the table below
        unitText(top);
        m_.PrintLineNo += 1;
        text(Blanks(11) + "･" + first + "の池底に堆砂量を設置したものである。");
        m_.PrintLineNo += 1;
    }

    // The void-storage sentence and one line per facility that stores water in its pores.
    void voidStorage()
    {
        pp_.printWrappedLine("･" + word_ + "による空隙貯留量は" + word_ + "の容積に空隙率を乗じた容量とし、この" + word_ +
                                 "を敷高以深に設置する｡",
                             7, 8);
        for (int f = 1; f <= m_.OutletFacilityCount.get(st_, p_); ++f) {
            const std::string line = VoidStorageLine(m_, st_, p_, c_, f);
            if (line.empty()) continue;
            m_.PrintLineNo += 1;
            unitText(line, Landscape(m_) ? kBodyTextMm : kVoidLinePortraitMm);
        }
    }

    // --- river conditions

    bool hasFigure(int s, int q) const { return RiverLevelComputed(m_.PondRiverMark.get(s, q)); }

    // Figure height (lines) of section 1 of the current pond; `height` stays when the section has no
    // bottom width.
    void measure(int& height) const
    {
        const int st = m_.CurStage, p = m_.CurPond;
        const float hl = m_.ChannelSectionHL.get(st, p, 1, 1), hr = m_.ChannelSectionHR.get(st, p, 1, 1);
        float a = hl, b = hr, scale = 20.0f;
        if (m_.ChannelSectionShape.get(st, p, 1, 1) != 1) {
            a = hl + m_.ChannelSectionHUL.get(st, p, 1, 1);
            b = hr + m_.ChannelSectionHUR.get(st, p, 1, 1);
            scale = Landscape(m_) ? 20.0f : 15.0f;
        }
        const float width = m_.ChannelSectionB.get(st, p, 1, 1);
        if (width != 0.0f)
            height = static_cast<int>(Int(static_cast<double>(std::max(a, b) * scale / width / 5.0f) + 2 + 0.9));
    }

    // Calls f(stage, pond) for the ponds whose figures the section draws, each made current.
    template <class F>
    void forFigurePonds(bool allPonds, F f)
    {
        if (allPonds) {
            for (int s = 1; s <= m_.stageBound(); ++s)
                for (int q = 1; q <= m_.PondsPerStage.get(s); ++q) {
                    m_.CurStage = static_cast<int16_t>(s);
                    m_.CurPond = static_cast<int16_t>(q);
                    if (caseCount_ > 0) f(s, q);
                }
        } else {
            f(st_, p_);
        }
        m_.CurStage = static_cast<int16_t>(st_);
        m_.CurPond = static_cast<int16_t>(p_);
    }

    // The pond after (s, q), in the order forFigurePonds takes them, whose figure is drawn; (0, 0)
    // when none.
    std::pair<int, int> nextFigurePond(int s, int q) const
    {
        for (int t = s; t <= m_.stageBound(); ++t)
            for (int r = t == s ? q + 1 : 1; r <= m_.PondsPerStage.get(t); ++r)
                if (hasFigure(t, r)) return {t, r};
        return {0, 0};
    }

    // Step 13: "河川条件" and the channel figures of the ponds whose river level is computed.
    void riverConditions()
    {
        if (m_.RiverRainOwnUsed != 1 && m_.RiverRainSameUsed != 1) return;
        if (!pages_.DrawChannelSection) return;
        const int stages = m_.stageBound();
        // the final pond of a network lists every pond's channel; any other report the pond's own
        const bool allPonds = stages > 1 && st_ >= stages;
        const bool pairs = allPonds && Landscape(m_);
        int total = 1;
        if (allPonds) {
            total = 0;
            for (int s = 1; s <= stages; ++s)
                for (int q = 1; q <= m_.PondsPerStage.get(s); ++q)
                    if (hasFigure(s, q)) ++total;
        }
        std::vector<int> heights(static_cast<std::size_t>(total) + 3, 0);  // 1-based, two spare
        auto pairHeight = [&](int k) { return k == 1 ? heights[1] : std::max(heights[k], heights[k - 1]); };
        int counter = 0, height = 0, sum = 0;
        forFigurePonds(allPonds, [&](int s, int q) {
            if (!hasFigure(s, q) || counter >= total) return;
            ++counter;
            measure(height);
            heights[static_cast<std::size_t>(counter)] = height;
            if (pairs) {
                if (counter % 2 == 1 && counter != total) return;
                sum += pairHeight(counter) + 3;
            } else {
                sum = height;
            }
        });
        const int figures = counter;
        if (m_.PrintLineNo + sum > m_.LinesPerPage)
            pp_.breakPage(0);
        else
            m_.PrintLineNo += 1;
        if (figures == 0) return;
        pp_.pageCheck(kRiverHeadingLines, -1);
        m_.PrintLineNo += 1;
        text("  " + std::string(lateral_ && m_.InflowMethod.get(st_, p_) == 1 ? "(7)" : "(5)") + "河川条件");
        m_.PrintLineNo += 2;
        counter = 0;
        int drawn = 0;
        float nextX = 0;
        float rowBottom = 0;  // the lowest text of the row's figures drawn so far (mm)
        if (!allPonds) m_.PrintLineNo -= 1;
        forFigurePonds(allPonds, [&](int s, int q) {
            if (!hasFigure(s, q) || counter >= figures) return;
            ++counter;
            const float x = Landscape(m_) && counter % 2 == 0 ? nextX : m_.PrintLeftMm + kFigureLeadMm;
            // a figure of its own row, drawn as it prints (its legends under the channel included),
            // opens the next page when it would run past this one's foot
            if (!pairs)
                KeepBlockOnPage(pp_, 0, [&](PagePrinter& dry) {
                    Model& c = dry.model();
                    const float top = LineTopMm(c, c.PrintLineNo);
                    if (allPonds) dry.prnText({.x = x - kFigureLabelMm, .y = top, .text = PondName(s, q)});
                    pages_.DrawChannelSection(dry, 1, 1, x, top, figures, drawn == 0 ? 0 : 1);
                });
            const float y = lineY();
            const int16_t row = m_.PrintLineNo;  // the line of the figures' labels
            if (allPonds) {
                m_.PrintText = PondName(s, q) + (stages > 1 && s == stages ? kFinalPondMark : " 　　　 ");
                pp_.prnText({.x = x - kFigureLabelMm, .y = y, .text = m_.PrintText});
                m_.PrintLineNo += 1;
            }
            ++drawn;
            const int reuse = drawn == 1 ? 0 : 1;
            const bool firstOfPair = pairs && counter % 2 == 1 && counter != total;
            const auto [partnerStage, partnerPond] = firstOfPair ? nextFigurePond(s, q) : std::pair{0, 0};
            const auto draw = [&](PagePrinter& to) {
                if (firstOfPair && partnerStage > 0 && pages_.DrawFirstChannelSectionOfPair)
                    return pages_.DrawFirstChannelSectionOfPair(to, 1, 1, x, y, figures, reuse, partnerStage, partnerPond);
                return pages_.DrawChannelSection(to, 1, 1, x, y, figures, reuse);
            };
            rowBottom = std::max(rowBottom, MeasuredBottomMm(pp_, [&](PagePrinter& dry) { draw(dry); }));
            nextX = draw(pp_);
            int next = 0;
            if (pairs) {
                if (firstOfPair) {
                    // the second figure of the row stands on the first's line, whatever lines the
                    // first took
                    m_.PrintLineNo = row;
                    return;
                }
                m_.PrintLineNo += pairHeight(counter) + 1;
                next = std::max(heights[static_cast<std::size_t>(counter) + 1], heights[static_cast<std::size_t>(counter) + 2]);
            } else {
                m_.PrintLineNo += heights[static_cast<std::size_t>(counter)] + 2;
                next = counter < total ? heights[static_cast<std::size_t>(counter) + 1] : 0;
            }
            // the lines counted for a figure are an estimate from its depth and bed width: a figure
            // whose texts reach further down (a bank's height label longer than the bank, the bed
            // texts moved under it) has the next line start below its lowest text
            m_.PrintLineNo = static_cast<int16_t>(std::max<int>(m_.PrintLineNo, lineBelow(rowBottom)));
            rowBottom = 0;
            if (m_.PrintLineNo + next > m_.LinesPerPage) pp_.breakPage(0);
        });
        m_.PrintLineNo += 2;
        figuresDrawn_ = drawn;
    }

    // Step 14: the peak results go on on this page; else the page ends (the report's last ends
    // with its page number only).
    void end()
    {
        if (m_.PrintItemFlags(kItemPeak) == kYesCode) {
            if (figuresDrawn_ > 0 && m_.PrintLineNo > 0) m_.PrintLineNo += 1;
            return;
        }
        pp_.endSection(pp_.endsReport(kItemConditions));
    }

    PagePrinter& pp_;
    const PageProcedures& pages_;
    Model& m_;
    int st_, p_, c_;
    std::string word_;
    bool lateral_ = false, areas_ = true, sediment_ = false, finalOfNetwork_ = false;
    bool volumeSentenceDone_ = false;  // the sentence on the volumes of a table of areas is printed
    int caseCount_ = 0, at_ = 0, trench_ = 0, figuresDrawn_ = 0;
};

// The dimensions of a void-storing facility, by its kind.
struct VoidDims {
    double a = 0, b = 0, depth = 0, count = 0, porosity = 0;
};
VoidDims Dims(const Model& m, int st, int p, int c, int f)
{
    VoidDims d;
    const int kind = m.OutletRepShape.get(st, p, f, c);
    const double bl = m.OutletRepBL.get(st, p, f, c), c1 = m.OutletRepC1.get(st, p, f, c);
    const double lenN = m.OutletRepLenN.get(st, p, f, c);
    d.depth = m.OutletRepDL.get(st, p, f, c);
    d.porosity = static_cast<double>(m.OutletRepM2.get(st, p, f, c)) / PorosityDivisor(m);
    switch (kind) {
    case kOutletTrench: d.a = bl, d.b = lenN; break;           // W, L
    case kOutletInfilPond: d.a = c1, d.b = lenN; break;        // S1, S2
    case kOutletCylBasin: d.a = bl, d.count = lenN; break;     // R, N
    case kOutletRectBasin: d.a = bl, d.b = c1, d.count = lenN; break;  // W, L, N
    case kOutletLargeInfil: d.a = bl, d.b = c1; break;         // W, L
    default: break;
    }
    return d;
}

}  // namespace

std::vector<VoidTableRow> VoidStorageRows(const Model& m, int st, int p, int top)
{
    std::vector<VoidTableRow> rows;
    for (int r = 1; r <= top; ++r) {
        VoidTableRow row{.level = m.HvPitchH.get(st, p, r), .volume = m.HvPitchV.get(st, p, r)};
        if (!rows.empty()) {
            const VoidTableRow& before = rows.back();
            const bool sameLevel = Round5(row.level, kLevelRound) == Round5(before.level, kLevelRound);
            if (sameLevel && Round5(row.volume, kVolumeRound) == Round5(before.volume, kVolumeRound)) continue;
            if (!sameLevel) {
                row.hasArea = true;
                row.meanArea = (row.volume - before.volume) / (row.level - before.level);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

void HVTableHeader(Model& m)
{
    const bool areas = m.HvInputMode.get(m.CurStage, m.CurPond) == kHvLevelArea;
    m.PageText(1, 1) = "水位H(m) ";
    if (areas) {
        m.PageText(1, 2) = "湛水面積F(m2)";
        m.PageText(1, 3) = "  湛水容量V(m3)  ";
    } else {
        m.PageText(1, 2) = "  湛水容量V(m3)  ";
    }
}

int LevelTableLines(const Model& m, int rows)
{
    return static_cast<int>(RoundHalfEven(static_cast<double>(rows) * m.TableFontSize / 4 * m.PrinterFontScale));
}

double VoidStorageVolume(const Model& m, int st, int p, int c, int f)
{
    const VoidDims d = Dims(m, st, p, c, f);
    double v = 0;
    switch (m.OutletRepShape.get(st, p, f, c)) {
    case kOutletTrench: v = d.a * d.b * d.depth * d.porosity; break;
    case kOutletInfilPond: v = (d.a + d.b) / 2 * d.depth * d.porosity; break;
    case kOutletCylBasin: v = d.a * kPi * d.a / 4 * d.depth * d.count * d.porosity; break;
    case kOutletRectBasin: v = d.a * d.b * d.depth * d.count * d.porosity; break;
    case kOutletLargeInfil: v = d.a * d.b * d.depth * d.porosity; break;
    default: return 0;
    }
    return Round5001(v, 1000);
}

std::string VoidStorageLine(const Model& m, int st, int p, int c, int f)
{
    const int kind = m.OutletRepShape.get(st, p, f, c);
    if (!IsStoringInfiltrationKind(kind)) return "";
    const VoidDims d = Dims(m, st, p, c, f);
    const std::string depth = VbFormat(d.depth, kind == kOutletInfilPond ? "###0.000" : "#0.000");
    const std::string porosity = VbFormat(d.porosity, "0.000");
    std::string product;
    switch (kind) {
    case kOutletTrench:
        product = ") 貯留可能容量=" + VbFormat(d.a, "###0.000") + "×" + VbFormat(d.b, "####0.000") + "×" + depth + "×" + porosity;
        break;
    case kOutletInfilPond:
        product = ") 貯留可能容量=(" + VbFormat(d.a, "######0.000") + "+" + VbFormat(d.b, "######0.000") + ")/2×" + depth +
                  "×" + porosity;
        break;
    case kOutletCylBasin:
        product = ") 貯留可能容量=3.1415926×" + VbFormat(d.a, "###0.000") + "×" + VbFormat(d.a, "###0.000") + "/4×" + depth +
                  "×" + VbFormat(d.count, "#####0") + "×" + porosity;
        break;
    case kOutletRectBasin:
        product = ") 貯留可能容量=" + VbFormat(d.a, "###0.000") + "×" + VbFormat(d.b, "###0.000") + "×" + depth + "×" +
                  VbFormat(d.count, "#####0") + "×" + porosity;
        break;
    default:
        product = ") 貯留可能容量=" + VbFormat(d.a, "###0.000") + "×" + VbFormat(d.b, "###0.000") + "×" + depth + "×" + porosity;
        break;
    }
    const double sill = m.OutletPrintLevel.get(st, p, f, c);
    return std::string(13, ' ') + "敷高=" + VbFormat(sill, "##0.000") + "(新敷高=" + VbFormat(sill - d.depth, "##0.000") +
           product + "=" + VbFormat(VoidStorageVolume(m, st, p, c, f), "####0.000") + " (m3)";
}

void PrintPondHVData(PagePrinter& pp, const PageProcedures& pages) { PondHvSection(pp, pages).print(); }

}  // namespace kelvo::report
