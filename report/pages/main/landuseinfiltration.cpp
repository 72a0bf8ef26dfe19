// The land-use table of a pond's basin with its infiltration facilities (see
// landuseinfiltration.h).
#include "report/pages/main/landuseinfiltration.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "core/vb/cp932.h"
#include "report/pages/main/basinblocks.h"
#include "report/pages/main/conditionstext.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

using namespace conditions;
using namespace basinblocks;

namespace {

constexpr float kTableMm = 3.8f;
constexpr int kRateHeaderRows = 3, kAmountHeaderRows = 2;
constexpr int kTotalLabelColumn = 2;
constexpr int kAmountWidenThrough = 6;

// The header texts (exact blank counts: the columns of the joined cells line up under them).
const std::string kRateHead11 = "流域";
const std::string kRateHead12Portrait = "土地利用";
const std::string kRateHead12Landscape = "   土地利用   ";
const std::string kRateHead13 = "  面 積  ";
const std::string kRateHead14 = "流出係数";
const std::string kRateHead23 = " Ai(ha)";
const std::string kRateHead24 = "fi";
const std::string kAmountHead11 = "流域";
const std::string kAmountHead12Portrait = "  土地利用  ";
const std::string kAmountHead12Landscape = "    土地利用    ";
const std::string kAmountHead13 = "  面 積  ";
const std::string kAmountHead14 = "流出係数";
const std::string kAmountHead15 = "浸透量(Q)";
// portrait: the group heading over the void storage's columns
const std::string kAmountHead16Portrait = "空隙貯留量(底面積・高さ・空隙率)";
const std::string kAmountHead16Landscape = "          空隙貯留量(底面積・高さ・空隙率)          ";
const std::string kAmountHead23 = "Ai(ha)";
const std::string kAmountHead24 = "fi";
const std::string kAmountHead25 = "(m3/s)";
const std::string kAmountHead26Landscape = "  底面積(ha)  高さ(m) 体積(m3)  空隙率(%) 貯留量(m3)";

// The rate layout of a basin with infiltration land, in tables one under the other, each with the
// zone and land-use columns: the unit rates and counts, the design infiltration, and the void
// storage where there is any. Their group headings (row -1 over row 0) and column headings.
const std::string kWideRatesGroup = "単位設計浸透量(Q)と設置数量(N)";
const std::string kWideAmountGroup = "設計浸透量(Q×N)";
const std::string kWideVoidGroup = "空隙貯留量(底面積･高･空隙率)";
const char* const kWideFacilities[] = {"浸透ます", "浸透ﾄﾚﾝﾁ等", "浸透舗装等"};
const char* const kWideRateUnits[] = {"(m3/hr･個)", "(個)", "(m3/hr･m)", "(m)", "(m3/hr･m2)", "(m2)"};
const char* const kWideVoidHeads[] = {"底面積", "高さ", "体積", "空隙率", "貯留量"};
const char* const kWideVoidUnits[] = {"(ha)", "(m)", "(m3)", "(％)", "(m3)"};
constexpr int kWideHeaderRows = 2;
constexpr int kWideTableGapLines = 1;  // blank lines between the tables

// A number mask `base` filled with blanks on the right to `width` characters.
std::string Mask(const char* base, int width)
{
    std::string m = base;
    return m + Space(width - static_cast<int>(m.size()));
}

class LandUsePage {
public:
    LandUsePage(PagePrinter& pp, int pondsShown, int stage, int& tallest)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), shown_(pondsShown), stage_(stage), tallest_(tallest)
    {
        rate_ = m_.InfilTableKind.get(st_, p_) == kRateLayout;
        infil_ = m_.InfilZonePresent.get(st_, p_) == 1;
        void_ = m_.InfilRatePresent.get(st_, p_) == 1;
        direct_ = m_.DirectZonePresent.get(st_, p_) == 1;
        portrait_ = m_.PaperOrientation == kPaperPortrait;
        wide_ = rate_ && portrait_ && infil_ && void_;
        voidColumns_ = !rate_ && portrait_ && infil_ && void_;
        headerRows_ = rate_ ? kRateHeaderRows : kAmountHeaderRows;
    }

    void print()
    {
        const int rows = m_.BasinRowCount.get(st_, p_);
        if (rows <= 0) return;
        ClearTableBuffer(m_);
        Placement place = PlaceBlock(m_, tallest_);
        const int nameLines = static_cast<int>(headingName(HeadingX(m_, place, wide_)).size());
        MakeRoom(pp_, rate_, place, tallest_, (nameLines > 1 ? nameLines - 1 : 0) + (voidColumns_ ? 1 : 0));
        heading(place);
        if (rate_ && infil_) {
            wideTables(place, rows);
            closeBlock();
            return;
        }
        header();
        for (int i = 1; i <= rows; ++i)
            if (RowPrinted(m_, i)) landUseRow(headerRows_ + i, i);
        const int totals = totalRows(headerRows_ + rows + 1);
        m_.TableRuleCount = static_cast<int16_t>(totals > 0 ? 3 : 2);  // no empty total group under the frame
        m_.TableRuleRows(1) = static_cast<int16_t>(headerRows_);
        m_.TableRuleRows(2) = static_cast<int16_t>(rows);
        m_.TableRuleRows(3) = static_cast<int16_t>(totals);
        const float x = m_.PrintLeftMm + kTableIndentMm + place.offsetMm;
        m_.TableFontSize = voidColumns_ && x + TableBodyWidthMm(pp_, kTableMm, fit(x, kTableMm)) > m_.PrintRightMm
                               ? kLeastTextMm
                               : kTableMm;
        float h = m_.TableFontSize;
        PrintTableBuffer(pp_, x, 0, 0, h, 0, 0, fit(x, h));
        CloseBlock(m_, tallest_);
        // a heading wider than its table leaves no room for a block beside it
        if (headingRight_ > m_.TableRightMm + kBlockGapMm) m_.PrintBlocksAcross = 0;
        closeBlock();
    }

private:
    // The Fc line of the rate layout and the storage-infiltration note's flag after the tables.
    void closeBlock()
    {
        if (rate_ && infil_) {
            m_.PrintLineNo += 2;
            FcLine(pp_, Space(10));
            m_.PrintLineNo += 1;
        }
        if (infil_ && void_) m_.StorageInfilNote = 1;
        BreakAfterBlock(pp_, shown_);
    }

    // --- the rate layout of a basin with infiltration land

    // The zone and land-use cells (with `keys` the area and runoff coefficient too) of the printed
    // rows from table row `first` on, a row left out keeping its line; the infiltration-zone rows
    // into `zoneRows`; the table row after the last.
    int wideKeyRows(int first, int rows, bool keys, std::vector<int>& zoneRows)
    {
        auto& t = m_.PageText;
        zoneRows.clear();
        for (int i = 1; i <= rows; ++i) {
            if (!RowPrinted(m_, i)) continue;
            const int r = first + i - 1;
            const int16_t zone = m_.BasinRowZone.get(st_, p_, i);
            t(r, 1) = zone == kZoneDirect ? "直接" : "浸透";
            t(r, 2) = LandUseName(m_.BasinAreaName.get(st_, p_, i));
            if (keys) {
                t(r, 3) = FormatR(m_.BasinRowArea.get(st_, p_, i), m_.AreaFormat);
                t(r, 4) = FormatR(m_.BasinRowCoef.get(st_, p_, i), "0.000");
            }
            if (zone == kZoneInfiltration) zoneRows.push_back(i);
        }
        return first + rows;
    }

    // Prints the table in PageText with `rows` land-use rows and `totals` total rows at height h,
    // every column as wide as its widest cell; the last closes the block, the others move below
    // themselves and a blank line.
    void wideTable(float x, float h, int rows, int totals, bool last)
    {
        m_.TableRuleCount = static_cast<int16_t>(totals > 0 ? 3 : 2);
        m_.TableRuleRows(1) = static_cast<int16_t>(kWideHeaderRows);
        m_.TableRuleRows(2) = static_cast<int16_t>(rows);
        m_.TableRuleRows(3) = static_cast<int16_t>(totals);
        m_.TableFontSize = h;
        PrintTableBuffer(pp_, x, 0, 0, h, 0, 0, wideFit());
        if (last) {
            CloseBlock(m_, tallest_);
            return;
        }
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + m_.TableRuleRows(1) + m_.TableRuleRows(2) +
                                              m_.TableRuleRows(3) + kWideTableGapLines);
        ClearTableBuffer(m_);
    }

    static CellFit wideFit()
    {
        return {.widenThrough = kPageTextColumns, .wrapColumn = kLandUseCellFit.wrapColumn,
                .wrapBytes = kLandUseCellFit.wrapBytes};
    }

    // A group heading over `span` columns of header row `row` (-1 or 0), at cell `cell`.
    void group(int row, int cell, const std::string& text, int span)
    {
        m_.PageText(row, cell) = text;
        m_.PageColumnWidths(row == -1 ? 0 : 1, cell) = static_cast<float>(span);
    }

    // Fills the tables in turn; each is measured first, and all print at the table height when
    // every one fits the line, else at the least height.
    void wideTables(const Placement& place, int rows)
    {
        const float x = m_.PrintLeftMm + kTableIndentMm + place.offsetMm - (wide_ ? kWideShiftMm : 0);
        const int parts = void_ ? 3 : 2;
        float h = kTableMm;
        for (int part = 0; part < parts; ++part) {
            fillWide(part, rows);
            if (x + TableBodyWidthMm(pp_, kTableMm, wideFit()) > m_.PrintRightMm) h = kLeastTextMm;
            ClearTableBuffer(m_);
        }
        for (int part = 0; part < parts; ++part) {
            if (part > 0 && pp_.pageCheck(rows + kWideHeaderRows + 3, -1, BlockFit::ReachesLastLine)) tallest_ = 0;
            const int totals = fillWide(part, rows);
            wideTable(x, h, rows, totals, part == parts - 1);
        }
    }

    // Table `part` (0 rates and counts, 1 design infiltration, 2 void storage) into PageText; the
    // number of its total rows.
    int fillWide(int part, int rows)
    {
        auto& t = m_.PageText;
        std::vector<int> zoneRows;
        const int first = kWideHeaderRows + 1;
        const int totalRow = wideKeyRows(first, rows, part == 0, zoneRows);
        if (part == 0) {
            group(-1, 1, " ", 4);
            group(-1, 2, kWideRatesGroup, 6);
            const char* keys[] = {"流域", "土地利用", "  面 積  ", "流出係数"};
            for (int k = 1; k <= 4; ++k) group(0, k, keys[k - 1], 1);
            for (int f = 0; f < 3; ++f) group(0, 5 + f, kWideFacilities[f], 2);
            t(1, 3) = kRateHead23;
            t(1, 4) = kRateHead24;
            for (int k = 0; k < 6; ++k) {
                t(1, 5 + k) = k % 2 == 0 ? "Q" : "N";
                t(2, 5 + k) = kWideRateUnits[k];
            }
            for (int i : zoneRows) {
                const int r = first + i - 1;
                t(r, 5) = FormatR(m_.BasinRowQBasins.get(st_, p_, i), "###0.000");
                t(r, 6) = FormatR(m_.BasinRowNBasins.get(st_, p_, i), "####0");
                t(r, 7) = FormatR(m_.BasinRowQTrench.get(st_, p_, i), "###0.000");
                t(r, 8) = FormatR(m_.BasinRowNTrench.get(st_, p_, i), "####0");
                t(r, 9) = FormatR(m_.BasinRowQPavement.get(st_, p_, i), "###0.000");
                t(r, 10) = FormatR(m_.BasinRowNPavement.get(st_, p_, i), "####0");
            }
            return totalRows(totalRow, false);
        }
        const char* keys[] = {"流域", "土地利用"};
        for (int k = 1; k <= 2; ++k) group(0, k, keys[k - 1], 1);
        t(totalRow, kTotalLabelColumn) = "浸透処理区域計";
        if (part == 1) {
            group(0, 3, kWideAmountGroup, 4);
            for (int k = 0; k < 4; ++k) {
                t(1, 3 + k) = k < 3 ? kWideFacilities[k] : "計";
                t(2, 3 + k) = "(m3/hr)";
            }
            for (int i : zoneRows) {
                const int r = first + i - 1;
                t(r, 3) = FormatR(m_.BasinRowQNBasins.get(st_, p_, i), "#####0.000");
                t(r, 4) = FormatR(m_.BasinRowQNTrench.get(st_, p_, i), "#####0.000");
                t(r, 5) = FormatR(m_.BasinRowQNPavement.get(st_, p_, i), "#####0.000");
                t(r, 6) = FormatR(m_.BasinRowQNTotal.get(st_, p_, i), "#####0.000");
            }
            t(totalRow, 3) = FormatR(m_.BasinInfilQNBasins.get(st_, p_), "#####0.000");
            t(totalRow, 4) = FormatR(m_.BasinInfilQNTrench.get(st_, p_), "#####0.000");
            t(totalRow, 5) = FormatR(m_.BasinInfilQNPavement.get(st_, p_), "#####0.000");
            t(totalRow, 6) = FormatR(m_.BasinInfilQNTotal.get(st_, p_), "#####0.000");
            return 1;
        }
        group(0, 3, kWideVoidGroup, 5);
        for (int k = 0; k < 5; ++k) {
            t(1, 3 + k) = kWideVoidHeads[k];
            t(2, 3 + k) = kWideVoidUnits[k];
        }
        for (int i : zoneRows) {
            const int r = first + i - 1;
            t(r, 3) = FormatR(m_.BasinVoidArea.get(st_, p_, i), "####0.000");
            t(r, 4) = FormatR(m_.BasinVoidHeight.get(st_, p_, i), "0.0");
            t(r, 5) = FormatR(m_.BasinRowVoidVolume.get(st_, p_, i), "####0.000");
            t(r, 6) = FormatR(m_.BasinVoidPorosity.get(st_, p_, i), "#0");
            t(r, 7) = FormatR(m_.BasinRowVoidStorage.get(st_, p_, i), "#####0.000");
        }
        t(totalRow, 3) = FormatR(m_.BasinVoidAreaTotal.get(st_, p_), "####0.000");
        t(totalRow, 5) = FormatR(m_.BasinVoidVolumeTotal.get(st_, p_), "#####0.000");
        t(totalRow, 7) = FormatR(m_.BasinVoidStorage.get(st_, p_), "#####0.000");
        return 1;
    }

    // The amount layout widens its facility columns too, the rate layout of direct runoff only has
    // none. A widening that would run the table past the right margin is given up, the facility columns'
    // first.
    CellFit fit(float x, float height)
    {
        if (voidColumns_) return wideFit();  // its height is chosen to fit the line instead
        CellFit f = kLandUseCellFit;
        if (!rate_) f.widenThrough = kAmountWidenThrough;
        for (;;) {
            if (x + TableBodyWidthMm(pp_, height, f) <= m_.PrintRightMm) return f;
            if (f.widenThrough > kLandUseCellFit.widenThrough) f.widenThrough = kLandUseCellFit.widenThrough;
            else return {.wrapColumn = f.wrapColumn, .wrapBytes = f.wrapBytes};
        }
    }

    // The width (mm) of `text` at the heading's size.
    float headingWidth(const std::string& text)
    {
        pp_.canvas().setFontSize(pp_.mmToPoints(kHeadingMm));
        return TwipsToMm(static_cast<float>(pp_.canvas().textWidth(text)));
    }

    // The heading's left part, the stage and the pond's numeral.
    float markWidth() { return 2.0f * static_cast<float>(AnsiLenB(PondMark(st_, p_))); }

    // The data file's name of the heading standing at x, in brackets, in the lines it takes at the
    // heading's size: one where it fits before the right margin, else broken onto the lines below.
    // None without stages.
    std::vector<std::string> headingName(float x)
    {
        if (Stages(m_) <= 1) return {};
        const std::string name = "(" + m_.PondFileName(st_, p_) + ")" + (stage_ == Stages(m_) ? "(最終池)" : "");
        const float room = m_.PrintRightMm - (x + markWidth());
        const auto fits = [&](const std::vector<std::string>& pieces) {
            for (const std::string& piece : pieces)
                if (headingWidth(piece) > room) return false;
            return true;
        };
        std::vector<std::string> pieces{name};
        for (int bytes = AnsiLenB(name) - 1; bytes >= 2 && !fits(pieces); --bytes) pieces = WrapCellText(name, bytes);
        return pieces;
    }

    void heading(const Placement& place)
    {
        headingRight_ = 0;
        if (Stages(m_) <= 1) return;
        m_.PrintLineNo += 1;
        const float x = HeadingX(m_, place, wide_);
        m_.PrintText = PondMark(st_, p_);
        pp_.prnUnitText({.x = x, .y = LineY(m_), .text = m_.PrintText, .height = kHeadingMm});
        const float dx = markWidth();
        const std::vector<std::string> pieces = headingName(x);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) m_.PrintLineNo += 1;
            m_.PrintText = pieces[i];
            pp_.prnUnitText({.x = x + dx, .y = LineY(m_), .text = m_.PrintText, .height = kHeadingMm});
            headingRight_ = std::max(headingRight_, x + dx + headingWidth(pieces[i]));
        }
    }

    void header()
    {
        auto& t = m_.PageText;
        if (rate_) {  // direct runoff only: the tables of infiltration land print apart
            t(1, 1) = kRateHead11;
            t(1, 2) = portrait_ ? kRateHead12Portrait : kRateHead12Landscape;
            t(1, 3) = kRateHead13;
            t(1, 4) = kRateHead14;
            t(2, 3) = kRateHead23;
            t(2, 4) = kRateHead24;
            return;
        }
        t(1, 1) = kAmountHead11;
        t(1, 2) = portrait_ ? kAmountHead12Portrait : kAmountHead12Landscape;
        t(1, 3) = kAmountHead13;
        t(1, 4) = kAmountHead14;
        t(2, 3) = kAmountHead23;
        t(2, 4) = kAmountHead24;
        if (!infil_) return;
        t(1, 5) = kAmountHead15;
        t(2, 5) = kAmountHead25;
        if (voidColumns_) {
            // the void storage's columns one by one under a group heading over them all, the key
            // columns' heads raised onto the heading's row
            for (int k = 1; k <= 5; ++k) {
                group(0, k, t(1, k), 1);
                t(1, k) = t(2, k);
                t(2, k).clear();
            }
            group(0, 6, kAmountHead16Portrait, 5);
            for (int k = 0; k < 5; ++k) {
                t(1, 6 + k) = kWideVoidHeads[k];
                t(2, 6 + k) = kWideVoidUnits[k];
            }
            return;
        }
        if (void_) {
            t(1, 6) = kAmountHead16Landscape;
            t(2, 6) = kAmountHead26Landscape;
        }
    }

    void landUseRow(int r, int i)
    {
        auto& t = m_.PageText;
        const int16_t zone = m_.BasinRowZone.get(st_, p_, i);
        t(r, 1) = zone == kZoneDirect ? "直接" : "浸透";
        t(r, 2) = LandUseName(m_.BasinAreaName.get(st_, p_, i));
        t(r, 3) = FormatR(m_.BasinRowArea.get(st_, p_, i), m_.AreaFormat);
        t(r, 4) = FormatR(m_.BasinRowCoef.get(st_, p_, i), "0.000");
        if (zone != kZoneInfiltration) return;
        if (infil_) {
            t(r, 5) = FormatR(m_.BasinRowQNTotal.get(st_, p_, i), "###0.000");
        }
        if (voidColumns_) {
            t(r, 6) = FormatR(m_.BasinVoidArea.get(st_, p_, i), "####0.000");
            t(r, 7) = FormatR(m_.BasinVoidHeight.get(st_, p_, i), "0.0");
            t(r, 8) = FormatR(m_.BasinRowVoidVolume.get(st_, p_, i), "####0.000");
            t(r, 9) = FormatR(m_.BasinVoidPorosity.get(st_, p_, i), "#0");
            t(r, 10) = FormatR(m_.BasinRowVoidStorage.get(st_, p_, i), "#####0.000");
        } else if (void_) {
            t(r, 6) = FormatR(m_.BasinVoidArea.get(st_, p_, i), Mask("#0.000", 10)) +
                      FormatR(m_.BasinVoidHeight.get(st_, p_, i), Mask("0.0", 5)) +
                      FormatR(m_.BasinRowVoidVolume.get(st_, p_, i), Mask("####0.000", 13)) +
                      FormatR(m_.BasinVoidPorosity.get(st_, p_, i), Mask("#0", 5)) +
                      FormatR(m_.BasinRowVoidStorage.get(st_, p_, i), "#####0.000");
        }
    }

    // The zone totals from row r on; the number of rows written.
    int totalRows(int r, bool facilities = true)
    {
        auto& t = m_.PageText;
        int n = 0;
        if (infil_) {
            const int row = r + n++;
            t(row, kTotalLabelColumn) = "浸透処理区域計";
            t(row, 3) = FormatR(m_.AreaInfilZone.get(st_, p_), m_.AreaFormat);
            t(row, 4) = FormatR(m_.CoefInfilZone.get(st_, p_), "0.000");
            if (facilities) {
                t(row, 5) = FormatR(m_.BasinInfilQ.get(st_, p_), "###0.000");
                if (voidColumns_) {
                    t(row, 6) = FormatR(m_.BasinVoidAreaTotal.get(st_, p_), "####0.000");
                    t(row, 8) = FormatR(m_.BasinVoidVolumeTotal.get(st_, p_), "#####0.000");
                    t(row, 10) = FormatR(m_.BasinVoidStorage.get(st_, p_), "#####0.000");
                } else if (void_)
                    t(row, 6) = FormatR(m_.BasinVoidAreaTotal.get(st_, p_), Mask("#0.000", 14)) +
                                FormatR(m_.BasinVoidVolumeTotal.get(st_, p_), Mask("#####0.000", 19)) +
                                FormatR(m_.BasinVoidStorage.get(st_, p_), "#####0.000");
            }
        }
        if (direct_) {
            const int row = r + n++;
            t(row, kTotalLabelColumn) = "直接流出域計　";
            t(row, 3) = FormatR(m_.AreaDirectZone.get(st_, p_), m_.AreaFormat);
            t(row, 4) = FormatR(m_.CoefDirectZone.get(st_, p_), "0.000");
        }
        if (direct_ && infil_) {
            const int row = r + n++;
            t(row, kTotalLabelColumn) = "　　　計　　　";
            t(row, 3) = FormatR(m_.AreaTotal.get(st_, p_), m_.AreaFormat);
            t(row, 4) = FormatR(m_.CoefTotal.get(st_, p_), "0.000");
        }
        return n;
    }

    PagePrinter& pp_;
    Model& m_;
    const int st_, p_;
    const int shown_, stage_;
    int& tallest_;
    bool rate_ = false, infil_ = false, void_ = false, direct_ = false, portrait_ = true, wide_ = false;
    // the amount layout on portrait paper with void storage: its void cells in columns of their own
    bool voidColumns_ = false;
    int headerRows_ = 0;
    float headingRight_ = 0;  // the right end (mm) of the pond heading printed last
};

}  // namespace

void PrintLandUseInfiltration(PagePrinter& pp, int pondsShown, int stage, int& tallest)
{
    LandUsePage(pp, pondsShown, stage, tallest).print();
}

}  // namespace kelvo::report
