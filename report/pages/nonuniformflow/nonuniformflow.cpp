// The non-uniform flow tool's report (see nonuniformflow.h).
#include "report/pages/nonuniformflow/nonuniformflow.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/lateral/channelsectionfigure.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr float kLineMm = 5.0f;
constexpr float kTitleMm = 5.0f;       // the title's letters, as the other tools' reports set theirs
constexpr float kBlockGapMm = 10.0f;   // gap between two blocks of a row
constexpr float kBlockLeadMm = 5.0f;   // the first block stands this far right of the left margin
constexpr int kHeadingRows = 2;        // the two heading rows of each block
constexpr int kBlockSpareLines = 4;    // a block ends when its rows, its top line and these reach the last line

// Lines each block of the report needs before it starts (the page check) and the line it then
// restarts from on a new page.
constexpr int kConditionLines = 9, kConditionRestart = -2;
constexpr int kSectionTableLines = 5, kSectionTableRestart = -1;
constexpr int kResultLines = 10, kResultRestart = -2;
constexpr int kFigureLines = 12, kFigureRestart = -2;
constexpr float kFigureHeadingIndentMm = 9.0f;  // the figures' heading stands this far in
constexpr float kFigureLeftMm = 20.0f;          // the downstream figure's left edge from the margin
constexpr float kFigureGapMm = kSectionFigurePairGapMm;  // the upstream figure stands this far right of the first
constexpr float kLineRoundUp = 0.9f;            // the line below a figure: its lower end, rounded up

// Character height (mm) of the section table: the page's least text size (7.875 pt) on portrait
// paper, the results' size on landscape. A table wider than the page is split into column groups
// rather than set smaller.
float SectionTableFont(bool landscape) { return landscape ? 4.0f : 3.0f; }

struct Column {
    const char* top;
    const char* bottom;
};

// The section table: 11 columns, the last six only for a compound section.
constexpr Column kSectionColumns[] = {
    {" No ", ""},
    {" 　断面名称　 ", ""},
    {" 累加距離Lr ", "(m)"},
    {" 河床高Hd ", "(m)"},
    {" 粗度係数n ", ""},
    {" 流    量 ", "Q(m3/s)"},
    {" 河床幅B ", "(m)"},
    {"左岸側低水路", "法面勾配1:DL"},
    {"右岸側低水路", "法面勾配1:DR"},
    {"左岸側高水敷", "迄の高さHL(m)"},
    {"右岸側高水敷", "迄の高さHR(m)"},
    {"左岸側高水", "敷幅BL(m)"},
    {"右岸側高水", "敷幅BR(m)"},
    {"左岸側堤防の", "法面勾配1:UL"},
    {"右岸側堤防の", "法面勾配1:UR"},
    {"左岸側高水敷", "天端高HUL(m)"},
    {"右岸側高水敷", "天端高HUR(m)"},
};
constexpr int kSingleColumns = 11;
constexpr int kCompoundColumns = 17;
// The section table's column groups: the section itself, its low-water channel and (compound) its
// floodplains and levees. Each later group repeats the section's number and name; groups stand in
// one table as far as the printable width holds them.
constexpr int kSectionKeyColumns = 2;
constexpr int kLowWaterFirst = 8, kBermFirst = 12;

constexpr Column kResultColumns[] = {
    {" N o ", ""},
    {" 累加距離 ", "DX(m)"},
    {" 水    位 ", "H(m)"},
    {" 流    速 ", "V(m/s)"},
    {" 断 面 積 ", "A(m2)"},
    {" 水 面 幅 ", "B(m)"},
    {" 潤    辺 ", "p(m)"},
    {" 径    深 ", "R(m)"},
    {" ﾌﾙｰﾄﾞ数  ", "Fr"},
};
constexpr int kResultColumnCount = 9;

class Report {
public:
    explicit Report(PagePrinter& pp) : pp_(pp), m_(pp.model()), n_(m_.sectionCount()) {}

    void print()
    {
        title();
        conditions();
        sectionTable();
        figures();
        results();
        pp_.prnPageNo(1);
    }

private:
    void line(const std::string& text, float indentMm = 0)
    {
        pp_.printLine({.text = text, .indent = indentMm, .advance = 0});
    }

    // The tool's title on the first line, as the other tools' reports start.
    void title()
    {
        pp_.prnText({.x = m_.PrintLeftMm, .y = pp_.lineY(), .text = kFutoTitle, .height = kTitleMm});
    }

    void conditions()
    {
        pp_.pageCheck(kConditionLines, kConditionRestart);
        m_.PrintLineNo += 2;
        pp_.printLine({.text = kFutoReportHeading, .advance = 2});
        pp_.printLine({.text = "  ○河道断面数=" + VbFormat(m_.FutoSectionCount, "##00")});
        pp_.printLine({.text = std::string("  ○河道断面=") + (m_.FutoSectionType == kFutoCompound ? "複断面" : "単断面")});
        pp_.printLine({.text = "  ○射流判別フルード数 Fr=" + VbFormat(m_.FutoFroudeLimit, "0.00") +
                               (m_.FutoFroudeDepthMode == kFutoDepthAT ? kFutoDepthATText : kFutoDepthRText)});
        pp_.printLine({.text = "  ○流速水頭の補正係数=" + VbFormat(m_.FutoAlpha, "0.00")});
        std::string start;
        switch (m_.FutoStartMode) {
        case kFutoStartNormal: start = "常流水深"; break;
        case kFutoStartCritical: start = "限界水深"; break;
        default: start = VbFormat(m_.FutoStartLevel, "###0.000") + "(m)"; break;
        }
        line("  ○計算開始水位 (下流側)=" + start + "から計算");
    }

    void headings(const Column* columns, const std::vector<int>& shown)
    {
        ClearTableBuffer(m_);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const int c = static_cast<int>(k) + 1;
            m_.PageText(1, c) = columns[shown[k] - 1].top;
            m_.PageText(2, c) = columns[shown[k] - 1].bottom;
        }
    }

    // A table of n rows in blocks side by side, of the columns `shown` (1-based in `columns`):
    // `cells(row, i)` fills buffer row `row` for section i. A block holds the rows that fit between its top line and the page's last line; the first
    // block's width fixes how many stand side by side, and a full row of blocks sends the next
    // block to a new page. Leaves PrintLineNo below the tallest block of the last row of blocks.
    void blocks(const Column* columns, const std::vector<int>& shown, const std::function<void(int, int)>& cells)
    {
        headings(columns, shown);
        int block = 0, rows = 0, tallest = 0, across = 1;
        int top = m_.PrintLineNo;  // top line of the current row of blocks
        int measure = top;         // top line the next block is measured from
        bool first = true;
        m_.PrintBlocksAcross = 1;
        for (int i = 1; i <= n_; ++i) {
            ++rows;
            cells(rows + kHeadingRows, i);
            const bool last = i == n_;
            if (!last && rows + measure + kHeadingRows + kBlockSpareLines < m_.LinesPerPage) continue;
            if (++block > across) {
                block = 1;
                pp_.breakPage(0);
                top = 0;
                tallest = 0;
            }
            m_.TableRuleCount = 2;
            m_.TableRuleRows(1) = kHeadingRows;
            m_.TableRuleRows(2) = static_cast<int16_t>(rows);
            m_.PrintLineNo = top;
            float h = m_.TableFontSize;
            // every column as wide as its widest cell: no cell prints smaller than the table
            PrintTableBuffer(pp_, m_.PrintLeftMm + BlockOffsetMm(m_, kBlockGapMm, block - 1, kBlockLeadMm), 0, 0, h, 0, 0,
                             CellFit{.widenThrough = static_cast<int>(shown.size())});
            if (first) {
                across = BlocksAcross(m_, kBlockGapMm);
                m_.PrintBlocksAcross = static_cast<float>(across);
                first = false;
            }
            tallest = std::max(tallest, kHeadingRows + rows);
            measure = block % across == 0 ? 0 : top;
            rows = 0;
            headings(columns, shown);
        }
        m_.PrintLineNo = top + tallest;
    }

    // The text of section table column c (1..17) for section i.
    std::string sectionCell(int c, int i) const
    {
        switch (c) {
        case 1: return VbFormat(i, "##0 ");
        case 2: return m_.FutoSecName(i);
        case 3: return VbFormat(m_.FutoSecDistance(i), "###0.000");
        case 4: return VbFormat(m_.FutoSecBedLevel(i), "###0.000");
        case 5: return VbFormat(m_.FutoSecRoughness(i), "#0.0000");
        case 6: return FormatR(m_.FutoSecQ(i), "###0.000");
        case 7: return VbFormat(m_.FutoSecB(i), "###0.000");
        case 8: return VbFormat(m_.FutoSecDL(i), "##0.000");
        case 9: return VbFormat(m_.FutoSecDR(i), "##0.000");
        case 10: return VbFormat(m_.FutoSecHL(i), "##0.000");
        case 11: return VbFormat(m_.FutoSecHR(i), "##0.000");
        case 12: return VbFormat(m_.FutoSecBL(i), "##0.000");
        case 13: return VbFormat(m_.FutoSecBR(i), "##0.000");
        case 14: return VbFormat(m_.FutoSecUL(i), "##0.000");
        case 15: return VbFormat(m_.FutoSecUR(i), "##0.000");
        case 16: return VbFormat(m_.FutoSecHUL(i), "##0.000");
        case 17: return VbFormat(m_.FutoSecHUR(i), "##0.000");
        default: return {};
        }
    }

    // Width (mm) of the section table of columns `shown` with every section's row.
    float sectionTableWidth(const std::vector<int>& shown)
    {
        headings(kSectionColumns, shown);
        for (int i = 1; i <= n_; ++i)
            for (std::size_t k = 0; k < shown.size(); ++k)
                m_.PageText(i + kHeadingRows, static_cast<int>(k) + 1) = sectionCell(shown[k], i);
        return TableBodyWidthMm(pp_, m_.TableFontSize, CellFit{.widenThrough = static_cast<int>(shown.size())});
    }

    // The tables the section columns print as: the groups joined while the table stays within
    // the printable width (a group too wide alone stands alone).
    std::vector<std::vector<int>> sectionTables(bool compound)
    {
        std::vector<std::vector<int>> groups = {{}, {}, {}};
        for (int c = 1; c < kLowWaterFirst; ++c) groups[0].push_back(c);
        for (int c = kLowWaterFirst; c < kBermFirst; ++c) groups[1].push_back(c);
        if (compound)
            for (int c = kBermFirst; c <= kCompoundColumns; ++c) groups[2].push_back(c);
        else
            groups.pop_back();
        std::vector<std::vector<int>> tables{groups[0]};
        for (std::size_t g = 1; g < groups.size(); ++g) {
            std::vector<int> joined = tables.back();
            joined.insert(joined.end(), groups[g].begin(), groups[g].end());
            if (sectionTableWidth(joined) <= m_.PrintWidthMm) {
                tables.back() = joined;
            } else {
                std::vector<int> next;
                for (int c = 1; c <= kSectionKeyColumns; ++c) next.push_back(c);
                next.insert(next.end(), groups[g].begin(), groups[g].end());
                tables.push_back(next);
            }
        }
        return tables;
    }

    void sectionTable()
    {
        const bool compound = m_.FutoSectionType == kFutoCompound;
        m_.TableFontSize = SectionTableFont(m_.PaperOrientation == kPaperLandscape);
        bool first = true;
        for (const std::vector<int>& shown : sectionTables(compound)) {
            pp_.pageCheck(kSectionTableLines, kSectionTableRestart);
            m_.PrintLineNo += first ? 1 : 2;
            first = false;
            m_.TableFontSize = SectionTableFont(m_.PaperOrientation == kPaperLandscape);
            blocks(kSectionColumns, shown, [this, &shown](int row, int i) {
                for (std::size_t k = 0; k < shown.size(); ++k)
                    m_.PageText(row, static_cast<int>(k) + 1) = sectionCell(shown[k], i);
            });
        }
    }

    // Section i of the case as the figure draws it: its form, dimensions, bed level and roughness
    // (a non-uniform flow section has no bed-slope line).
    ChannelSectionOutline outline(int i) const
    {
        ChannelSectionOutline o;
        o.shape = m_.FutoSectionType == kFutoCompound ? kSectionCompound : kSectionSingle;
        o.B = m_.FutoSecB(i);
        o.HL = m_.FutoSecHL(i), o.HR = m_.FutoSecHR(i);
        o.DL = m_.FutoSecDL(i), o.DR = m_.FutoSecDR(i);
        if (o.shape == kSectionCompound) {
            o.BL = m_.FutoSecBL(i), o.BR = m_.FutoSecBR(i);
            o.HUL = m_.FutoSecHUL(i), o.HUR = m_.FutoSecHUR(i);
            o.UL = m_.FutoSecUL(i), o.UR = m_.FutoSecUR(i);
        }
        o.bedLevel = m_.FutoSecBedLevel(i);
        o.showSlope = false;
        o.roughness = m_.FutoSecRoughness(i);
        return o;
    }

    // The downstream-end section on the left and the upstream-end section beside it at one scale,
    // the scale at which both fit; a case whose two ends are one section (a single section, or
    // ends alike in form, dimensions, bed level and roughness) draws it once, at its own scale.
    // The text goes on below the lower figure.
    void figures()
    {
        pp_.pageCheck(kFigureLines, kFigureRestart);
        m_.PrintLineNo += 2;
        const ChannelSectionOutline down = outline(1), up = outline(n_);
        const bool one = n_ == 1 || SameSection(down, up);
        line(one ? kFutoFigureHeadingOne : kFutoFigureHeading, kFigureHeadingIndentMm);
        const float y0 = pp_.lineY();
        const float x1 = m_.PrintLeftMm + kFigureLeftMm;
        float below = 0;
        if (one) {
            below = DrawChannelSection(pp_, down, 0, x1, y0, false).y;
        } else {
            m_.SectionFigureScale = SectionPairScale(pp_, down, up, x1, y0);
            const SectionFigureEnd first = DrawChannelSection(pp_, down, SectionTopWidth(up), x1, y0, true);
            const float x2 = NextSectionFigureX(first, kFigureGapMm);
            const SectionFigureEnd second = DrawChannelSection(pp_, up, SectionTopWidth(down), x2, y0, true);
            below = std::max(first.y, second.y);
        }
        m_.PrintLineNo = static_cast<int16_t>(RoundHalfEven((below - m_.PrintTopMm) / kLineMm + kLineRoundUp));
    }

    static bool SameSection(const ChannelSectionOutline& a, const ChannelSectionOutline& b)
    {
        return a.shape == b.shape && a.B == b.B && a.HL == b.HL && a.HR == b.HR && a.DL == b.DL && a.DR == b.DR &&
               a.BL == b.BL && a.BR == b.BR && a.HUL == b.HUL && a.HUR == b.HUR && a.UL == b.UL && a.UR == b.UR &&
               a.bedLevel == b.bedLevel && a.roughness == b.roughness;
    }

    void results()
    {
        pp_.pageCheck(kResultLines, kResultRestart);
        m_.PrintLineNo += 2;
        pp_.printLine({.text = kFutoResultHeading});
        const bool landscape = m_.PaperOrientation == kPaperLandscape;
        m_.TableFontSize = landscape ? 4.0f : 3.8f;
        std::vector<int> all;
        for (int c = 1; c <= kResultColumnCount; ++c) all.push_back(c);
        blocks(kResultColumns, all, [this](int row, int i) {
            auto& t = m_.PageText;
            t(row, 1) = FormatR(i, "##0");
            t(row, 2) = FormatR(m_.FutoSecDistance(i), "##0.000");
            t(row, 3) = FormatR(m_.FutoSecLevel(i), "##0.000");
            t(row, 4) = FormatR(m_.FutoSecVelocity(i), "##0.000");
            t(row, 5) = FormatR(m_.FutoSecArea(i), "##0.000");
            t(row, 6) = FormatR(m_.FutoSecWidth(i), "##0.000");
            t(row, 7) = FormatR(m_.FutoSecPerimeter(i), "###0.000");
            t(row, 8) = FormatR(m_.FutoSecRadius(i), "###0.000");
            t(row, 9) = FormatR(m_.FutoSecFroude(i), "###0.000");
        });
    }

    PagePrinter& pp_;
    Model& m_;
    int n_;
};

}  // namespace

void PrintNonUniformFlow(PagePrinter& pp) { Report(pp).print(); }

}  // namespace kelvo::report
