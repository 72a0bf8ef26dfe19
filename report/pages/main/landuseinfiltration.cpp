// The land-use table of a pond's basin with its infiltration facilities (see
// landuseinfiltration.h).
#include "report/pages/main/landuseinfiltration.h"

#include <string>

#include "core/format/formatr.h"
#include "core/vb/cp932.h"
#include "report/pages/main/basinblocks.h"
#include "report/pages/main/conditionstext.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

using namespace conditions;
using namespace basinblocks;

namespace {

constexpr float kTableMm = 3.8f, kWideTableMm = 3.0f;
constexpr float kPondNameFitMm = 50;
constexpr int kRateHeaderRows = 3, kAmountHeaderRows = 2;
constexpr int kTotalLabelColumn = 2;
constexpr int kAmountWidenThrough = 6;

// The header texts (exact blank counts: the columns of the joined cells line up under them).
const std::string kRateHead11 = "流域";
const std::string kRateHead12Portrait = "土地利用";
const std::string kRateHead12Landscape = "   土地利用   ";
const std::string kRateHead13 = "  面 積  ";
const std::string kRateHead14 = "流出係数";
const std::string kRateHead15Portrait = "単位設計浸透量(Q)と設置数量(N) 設計浸透量(Q×N)";
const std::string kRateHead15LandscapeVoid = "単位設計浸透量(Q)と設置数量(N)       設計浸透量(Q×N)    ";
const std::string kRateHead15Landscape = "     単位設計浸透量(Q)と設置数量(N)                    設計浸透量(Q×N)           ";
const std::string kRateHead16 = "空隙貯留量(底面積･高･空隙率)";
const std::string kRateHead23 = " Ai(ha)";
const std::string kRateHead24 = "fi";
const std::string kRateHead25PortraitVoid = " 浸透ます   浸透ﾄﾚﾝﾁ等  浸透舗装等  浸透ます 浸透ﾄﾚﾝﾁ等 浸透舗装等　 計";
const std::string kRateHead25LandscapeVoid = " 浸透ます     浸透ﾄﾚﾝﾁ等  浸透舗装等  浸透ます 浸透ﾄﾚﾝﾁ等 浸透舗装等　   計 ";
const std::string kRateHead25Portrait = " 浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等  浸透ます 浸透ﾄﾚﾝﾁ等 浸透舗装等　 計";
const std::string kRateHead25Landscape = "浸透ます   浸透ﾄﾚﾝﾁ等   浸透舗装等    浸透ます  浸透ﾄﾚﾝﾁ等   浸透舗装等　  計 ";
const std::string kRateHead26 = "  底面積  高さ   体積    空隙率    貯留量";
const std::string kRateHead35Void = "(m3/hr･個) (個)   (m3/hr･m) (m)  (m3/hr･m2) (m2)    (m3/hr)      (m3/hr)        (m3/hr)       (m3/hr)";
const std::string kRateHead35Portrait = " (m3/hr･個) (個)   (m3/hr･m) (m)   (m3/hr･m2) (m2)      (m3/hr)        (m3/hr)           (m3/hr)      (m3/hr)";
const std::string kRateHead35Landscape = " (m3/hr･個) (個)  (m3/hr･m)  (m)   (m3/hr･m2)  (m2)      (m3/hr)        (m3/hr)           (m3/hr)       (m3/hr)";
const std::string kRateHead36Portrait = "   (ha)   (m)    (m3)      (％)      (m3)";
const std::string kRateHead36Landscape = "   (ha)   (m)    (m3)     (％)      (m3)";
const std::string kAmountHead11 = "流域";
const std::string kAmountHead12Portrait = "  土地利用  ";
const std::string kAmountHead12Landscape = "    土地利用    ";
const std::string kAmountHead13 = "  面 積  ";
const std::string kAmountHead14 = "流出係数";
const std::string kAmountHead15 = "浸透量(Q)";
const std::string kAmountHead16Portrait = "空隙貯留量(底面積・高さ・空隙率)";
const std::string kAmountHead16Landscape = "          空隙貯留量(底面積・高さ・空隙率)          ";
const std::string kAmountHead23 = "Ai(ha)";
const std::string kAmountHead24 = "fi";
const std::string kAmountHead25 = "(m3/s)";
const std::string kAmountHead26Portrait = "底面積(ha) 高さ(m)  体積(m3)  空隙率(％)  貯留量(m3)";
const std::string kAmountHead26Landscape = "  底面積(ha)  高さ(m) 体積(m3)  空隙率(%) 貯留量(m3)";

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
        headerRows_ = rate_ ? kRateHeaderRows : kAmountHeaderRows;
    }

    void print()
    {
        const int rows = m_.BasinRowCount.get(st_, p_);
        if (rows <= 0) return;
        ClearTableBuffer(m_);
        Placement place = PlaceBlock(m_, tallest_);
        MakeRoom(pp_, rate_, place, tallest_);
        heading(place);
        header();
        for (int i = 1; i <= rows; ++i)
            if (RowPrinted(m_, i)) landUseRow(headerRows_ + i, i);
        const int totals = totalRows(headerRows_ + rows + 1);
        m_.TableRuleCount = static_cast<int16_t>(totals > 0 ? 3 : 2);  // no empty total group under the frame
        m_.TableRuleRows(1) = static_cast<int16_t>(headerRows_);
        m_.TableRuleRows(2) = static_cast<int16_t>(rows);
        m_.TableRuleRows(3) = static_cast<int16_t>(totals);
        m_.TableFontSize = wide_ ? kWideTableMm : kTableMm;
        float h = m_.TableFontSize;
        const float x = m_.PrintLeftMm + kTableIndentMm + place.offsetMm - (wide_ ? kWideShiftMm : 0);
        PrintTableBuffer(pp_, x, 0, 0, h, 0, 0, fit(x, h));
        CloseBlock(m_, tallest_);
        if (rate_ && infil_) {
            m_.PrintLineNo += 2;
            FcLine(pp_, Space(10));
            m_.PrintLineNo += 1;
        }
        if (infil_ && void_) m_.StorageInfilNote = 1;
        BreakAfterBlock(pp_, shown_);
    }

private:
    // The amount layout widens its facility columns too, the rate layout only its key columns (its
    // facility columns hold the packed numbers under their unit rows, wider than any page).
    // A widening that would run the table past the right margin is given up, the facility columns'
    // first.
    CellFit fit(float x, float height)
    {
        CellFit f = kLandUseCellFit;
        if (!rate_) f.widenThrough = kAmountWidenThrough;
        for (;;) {
            if (x + TableBodyWidthMm(pp_, height, f) <= m_.PrintRightMm) return f;
            if (f.widenThrough > kLandUseCellFit.widenThrough) f.widenThrough = kLandUseCellFit.widenThrough;
            else return {.wrapColumn = f.wrapColumn, .wrapBytes = f.wrapBytes};
        }
    }

    void heading(const Placement& place)
    {
        if (Stages(m_) <= 1) return;
        m_.PrintLineNo += 1;
        const float x = HeadingX(m_, place, wide_), y = LineY(m_);
        m_.PrintText = PondMark(st_, p_);
        pp_.prnUnitText({.x = x, .y = y, .text = m_.PrintText, .height = kHeadingMm});
        const float dx = 2.0f * static_cast<float>(AnsiLenB(m_.PrintText));
        m_.PrintText = "(" + m_.PondFileName(st_, p_) + ")" + (stage_ == Stages(m_) ? "(最終池)" : "");
        pp_.prnUnitText({.x = x + dx, .y = y, .fitWidth = static_cast<int>(kPondNameFitMm), .text = m_.PrintText,
                         .height = kHeadingMm});
    }

    void header()
    {
        auto& t = m_.PageText;
        if (rate_) {
            t(1, 1) = kRateHead11;
            t(1, 2) = portrait_ ? kRateHead12Portrait : kRateHead12Landscape;
            t(1, 3) = kRateHead13;
            t(1, 4) = kRateHead14;
            t(2, 3) = kRateHead23;
            t(2, 4) = kRateHead24;
            if (!infil_) return;
            if (portrait_) t(1, 5) = kRateHead15Portrait;
            else t(1, 5) = void_ ? kRateHead15LandscapeVoid : kRateHead15Landscape;
            if (void_) {
                t(1, 6) = kRateHead16;
                t(2, 5) = portrait_ ? kRateHead25PortraitVoid : kRateHead25LandscapeVoid;
                t(2, 6) = kRateHead26;
                t(3, 5) = kRateHead35Void;
                t(3, 6) = portrait_ ? kRateHead36Portrait : kRateHead36Landscape;
            } else {
                t(2, 5) = portrait_ ? kRateHead25Portrait : kRateHead25Landscape;
                t(3, 5) = portrait_ ? kRateHead35Portrait : kRateHead35Landscape;
            }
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
        if (void_) {
            t(1, 6) = portrait_ ? kAmountHead16Portrait : kAmountHead16Landscape;
            t(2, 6) = portrait_ ? kAmountHead26Portrait : kAmountHead26Landscape;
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
        if (rate_) {
            t(r, 5) = FormatR(m_.BasinRowQBasins.get(st_, p_, i), "###0.000") +
                      FormatR(m_.BasinRowNBasins.get(st_, p_, i), void_ ? Mask("####0", 8) : Mask("####0", 6)) +
                      FormatR(m_.BasinRowQTrench.get(st_, p_, i), Mask("###0.000", 9)) +
                      FormatR(m_.BasinRowNTrench.get(st_, p_, i), void_ ? Mask("####0", 7) : Mask("####0", 6)) +
                      FormatR(m_.BasinRowQPavement.get(st_, p_, i), void_ ? Mask("###0.000", 9) : Mask("###0.000", 10)) +
                      FormatR(m_.BasinRowNPavement.get(st_, p_, i), void_ ? Mask("####0", 7) : Mask("####0", 8)) +
                      FormatR(m_.BasinRowQNBasins.get(st_, p_, i), Mask("#####0.000", 13)) +
                      FormatR(m_.BasinRowQNTrench.get(st_, p_, i), void_ ? Mask("#####0.000", 15) : Mask("#####0.000", 16)) +
                      FormatR(m_.BasinRowQNPavement.get(st_, p_, i), void_ ? Mask("#####0.000", 14) : Mask("#####0.000", 13)) +
                      FormatR(m_.BasinRowQNTotal.get(st_, p_, i), "#####0.000");
        } else if (infil_) {
            t(r, 5) = FormatR(m_.BasinRowQNTotal.get(st_, p_, i), "###0.000");
        }
        if (void_) {
            t(r, 6) = FormatR(m_.BasinVoidArea.get(st_, p_, i), rate_ ? Mask("####0.000", 12) : Mask("#0.000", 10)) +
                      FormatR(m_.BasinVoidHeight.get(st_, p_, i), rate_ ? Mask("0.0", 6) : Mask("0.0", 5)) +
                      FormatR(m_.BasinRowVoidVolume.get(st_, p_, i), Mask("####0.000", 13)) +
                      FormatR(m_.BasinVoidPorosity.get(st_, p_, i), rate_ ? Mask("#0", 6) : Mask("#0", 5)) +
                      FormatR(m_.BasinRowVoidStorage.get(st_, p_, i), "#####0.000");
        }
    }

    // The zone totals from row r on; the number of rows written.
    int totalRows(int r)
    {
        auto& t = m_.PageText;
        int n = 0;
        if (infil_) {
            const int row = r + n++;
            t(row, kTotalLabelColumn) = "浸透処理区域計";
            t(row, 3) = FormatR(m_.AreaInfilZone.get(st_, p_), m_.AreaFormat);
            t(row, 4) = FormatR(m_.CoefInfilZone.get(st_, p_), "0.000");
            if (rate_) {
                t(row, 5) = Space(void_ ? 48 : 47) + FormatR(m_.BasinInfilQNBasins.get(st_, p_), Mask("#####0.000", 13)) +
                            FormatR(m_.BasinInfilQNTrench.get(st_, p_), void_ ? Mask("#####0.000", 15) : Mask("#####0.000", 16)) +
                            FormatR(m_.BasinInfilQNPavement.get(st_, p_), void_ ? Mask("#####0.000", 14) : Mask("#####0.000", 13)) +
                            FormatR(m_.BasinInfilQNTotal.get(st_, p_), "#####0.000");
                if (void_)
                    t(row, 6) = FormatR(m_.BasinVoidAreaTotal.get(st_, p_), Mask("####0.000", 17)) +
                                FormatR(m_.BasinVoidVolumeTotal.get(st_, p_), Mask("#####0.000", 20)) +
                                FormatR(m_.BasinVoidStorage.get(st_, p_), "#####0.000");
            } else {
                t(row, 5) = FormatR(m_.BasinInfilQ.get(st_, p_), "###0.000");
                if (void_)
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
    int headerRows_ = 0;
};

}  // namespace

void PrintLandUseInfiltration(PagePrinter& pp, int pondsShown, int stage, int& tallest)
{
    LandUsePage(pp, pondsShown, stage, tallest).print();
}

}  // namespace kelvo::report
