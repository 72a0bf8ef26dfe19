// Sections 1 and 2 of the mixed-area report (see mixedareavolume.h).
#include "report/pages/kanben/mixedareavolume.h"

#include <string>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/pages/kanben/mixedareacommon.h"
#include "report/print/formulatext.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

using namespace mixedarea;

constexpr float kL1Mm = 10, kL2Mm = 100;       // the definition column's x on portrait / landscape paper
constexpr float kTableIndentPortrait = 5, kTableIndentLandscape = 4;
// Areas are stored in m2 and divided by this when a formula takes ha, so 12500 m2 prints as
// 1.2500.
constexpr float kSquareMetresPerHa = 10000;
// These are the two values of KanbenRowZone that Listed accepts; a row with another value is left
// out of the tables.
constexpr int kZoneInfil = 1, kZoneDirect = 2;
constexpr int kDiagramLines = 20;               // the diagram takes 100 mm
constexpr float kHoursFactor = 60;

constexpr const char* kAreaMask = "#######0";
constexpr const char* kCoefMask = "0.000";
constexpr const char* kFlowMask = "####0.000";
constexpr const char* kHaMask = " ###0.0000";
// The land-use column is as wide as its longest total, "浸透処理区域計", at the table's size.
constexpr const char* kLandUseHead = "   土地利用   ";


// A row counts only with a known zone, a positive area and a positive coefficient. The table code
// skips other rows without closing the gap, since row i keeps buffer row i + 3.
bool Listed(const Model& m, int i)
{
    const int zone = m.KanbenRowZone(i);
    return (zone == kZoneInfil || zone == kZoneDirect) && m.KanbenFacArea(i) > 0 && m.KanbenSubCoef(i) > 0;
}

// The area, coefficient and total rows shared by the tables with an area column.
void AreaRows(Model& m, int n)
{
    // Buffer rows 1 to 3 belong to the headings, i + 3 to facility i and n + 4 to n + 6 to the
    // totals. With n = 5 the facilities take rows 4 to 8 and the totals rows 9 to 11.
    // SubAreaTables counts on these positions for its own columns.
    auto& T = m.PageText;
    for (int i = 1; i <= n; ++i) {
        if (!Listed(m, i)) continue;
        T(i + 3, 1) = m.KanbenRowZone(i) == kZoneDirect ? "直接" : "浸透";
        T(i + 3, 2) = m.KanbenFacilityName(i);
        T(i + 3, 3) = FormatR(m.KanbenFacArea(i), kAreaMask);
        T(i + 3, 4) = FormatR(m.KanbenSubCoef(i), kCoefMask);
    }
    // The totals come from the model and are not added up from the rows above, so a row that
    // Listed drops does not alter them here.
    T(n + 4, 2) = "浸透処理区域計";
    T(n + 4, 3) = FormatR(m.KanbenA1Infil, kAreaMask);
    T(n + 4, 4) = FormatR(m.KanbenOffCoefInfil, kCoefMask);
    T(n + 5, 2) = " 直接流出域計 ";
    T(n + 5, 3) = FormatR(m.KanbenA2Direct, kAreaMask);
    T(n + 5, 4) = FormatR(m.KanbenOffCoefDirect, kCoefMask);
    T(n + 6, 2) = "      計     ";
    T(n + 6, 3) = FormatR(m.KanbenSumArea, kAreaMask);
    T(n + 6, 4) = FormatR(m.KanbenOffCoefTotal, kCoefMask);
}

// Portrait paper gets two tables that repeat the first two columns, landscape paper one table of
// six columns. The caller must have cleared PageText, because cells that get no text are not
// blanked here. On return the line number stands below the last table.
void SubAreaTables(PagePrinter& pp)
{
    Model& m = pp.model();
    auto& T = m.PageText;
    const int n = m.KanbenFacilityRows;
    const auto infil = [&](int i) { return Listed(m, i) && m.KanbenRowZone(i) == kZoneInfil; };
    if (!Landscape(m)) {
        T(1, 1) = "流域 ";
        T(1, 2) = kLandUseHead;
        T(1, 3) = "  面積   ";
        T(1, 4) = "流出係数";
        T(1, 5) = "          単位設計浸透量(Q)と設置数量(N)         ";
        T(2, 3) = "Ai(m2)";
        T(2, 4) = "fi";
        T(2, 5) = "浸透ます     浸透ﾄﾚﾝﾁ等     浸透舗装等";
        T(3, 5) = "  (m3/hr･個)  (個) (m3/hr･m)   (m) (m3/hr･m2)  (m2) ";
        AreaRows(m, n);
        for (int i = 1; i <= n; ++i)
            if (infil(i)) T(i + 3, 5) = KanbenFacilityQandN(m, i);
        KanbenPrintTable(pp, m.PrintLeftMm + kTableIndentPortrait, 3, n, 3);
        // The second table reuses the same cells. Uncleared, it would keep columns 4 and 5 of the
        // first, and its direct-runoff rows would show the old areas in column 3, where no new
        // text is written for them.
        ClearTableBuffer(m);
        // The position is moved by hand: the rows of the table plus one line, 12 lines when n is
        // 5.
        Step(m, 3 + n + 3 + 1);

        T(1, 1) = "流域 ";
        T(1, 2) = kLandUseHead;
        T(1, 3) = "               設計浸透量(Q×N)              ";
        T(2, 3) = "浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等　　 計";
        T(3, 3) = "  (m3/hr)    (m3/hr)     (m3/hr)    (m3/hr)";
        for (int i = 1; i <= n; ++i) {
            if (!Listed(m, i)) continue;
            T(i + 3, 1) = m.KanbenRowZone(i) == kZoneDirect ? "直接" : "浸透";
            T(i + 3, 2) = m.KanbenFacilityName(i);
            if (infil(i)) T(i + 3, 3) = KanbenFacilityQtimesN(m, i);
        }
        T(n + 4, 2) = "浸透処理区域計";
        T(n + 4, 3) = KanbenQtimesNTotals(m);
        T(n + 5, 2) = " 直接流出域計 ";
        T(n + 6, 2) = "     計      ";
        KanbenPrintTable(pp, m.PrintLeftMm + kTableIndentPortrait, 3, n, 2);
        Step(m, 3 + n + 2 + 2);
        return;
    }
    T(1, 1) = "流域 ";
    T(1, 2) = kLandUseHead;
    T(1, 3) = "  面積   ";
    T(1, 4) = "流出係数";
    T(1, 5) = "         単位設計浸透量(Qi)と設置数量(Ni)        ";
    T(1, 6) = "             設計浸透量(Qi×Ni)           ";
    T(2, 3) = "Ai(m2)";
    T(2, 4) = "fi";
    T(2, 5) = "浸透ます     浸透ﾄﾚﾝﾁ等     浸透舗装等";
    T(2, 6) = "浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等　　 計";
    T(3, 5) = "  (m3/hr･個)  (個) (m3/hr･m)   (m) (m3/hr･m2)   (m2)";
    T(3, 6) = "  (m3/hr)    (m3/hr)     (m3/hr)    (m3/hr)";
    AreaRows(m, n);
    for (int i = 1; i <= n; ++i) {
        if (!infil(i)) continue;
        T(i + 3, 5) = KanbenFacilityQandN(m, i);
        T(i + 3, 6) = KanbenFacilityQtimesN(m, i);
    }
    T(n + 4, 6) = KanbenQtimesNTotals(m);
    KanbenPrintTable(pp, m.PrintLeftMm + kTableIndentLandscape, 3, n, 3);
    Step(m, 3 + n + 3 + 2);
}

void InfiltrationIntensity(PagePrinter& pp)
{
    Model& m = pp.model();
    // y is read once so that the parts of the formula share one height. Each part starts at the
    // PrintPosX the part before it left, so their order matters.
    const float y = Y(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(3) + "浸透降雨強度　Fc(mm/hr)=",
                   .numerator = "総浸透量(m3/hr)×1000", .denominator = "f1×集水面積(m2)"});
    // The area stays in m2 here. Dividing m3/hr by m2 gives m/hr, and the factor 1000 makes it
    // mm/hr: 12.5 m3/hr over 2500 m2 gives 12.5×1000/2500 = 5 mm/hr when FcFormula is 0.
    const std::string area = VbFormat(m.KanbenA1Infil, kAreaMask);
    // FcFormula 0 divides by the area alone; with another value f1 goes into the denominator as
    // well, and f1 = 0.8 turns the 5 mm/hr into 6.25.
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = ", .numerator = VbFormat(m.KanbenRm, "#####0.000  ") + "×1000",
                   .denominator = m.FcFormula == 0 ? area : VbFormat(m.KanbenOffCoefInfil, kCoefMask) + "×" + area});
    const std::string fc = VbFormat(m.KanbenFc, "####0.000") + " (mm/hr)";
    if (Landscape(m)) {
        Text(pp, m.PrintPosX, y, " = " + fc);
        return;
    }
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(26) + "= " + fc);
    Step(m, 1);
}

// rc over the value of Z, then the rest of the storage formula of one zone.
void ZoneVolumeFormula(PagePrinter& pp, const std::string& lead, const std::string& rest)
{
    Model& m = pp.model();
    const float y = Y(m);
    // The denominator is the value of Z while rc stays a symbol; the second call continues at the
    // PrintPosX this one leaves.
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = lead, .numerator = "rc", .denominator = VbFormat(m.KanbenZ, "0.00")});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = rest, .numerator = "1", .denominator = "360"});
}

// The symbolic intensity formula in `time` ("ti" or "t") with its lead.
void SymbolicIntensity(PagePrinter& pp, Shape shape, const std::string& lead, const std::string& time)
{
    Model& m = pp.model();
    // The texts for all shapes are filled and PrintIntensity picks by shape. With the time ti the
    // general form reads ti**n/m + b and the nagano form (ti + b)**n/m; the root form is split
    // into the part under the root and the part after it.
    IntensityTerms p;
    p.lead = lead;
    p.numerator = "a";
    p.general = time + "**n/m + b";
    p.nagano = "(" + time + " + b)**n/m";
    p.rootUnder = time;
    p.rootAfter = "+ b)**n/m";
    PrintIntensity(pp, shape, m.PrintLeftMm, Y(m), p);
    // The substituted formula that follows takes its height from PrintPosY, so it is set back to
    // the current line after the symbolic one.
    m.PrintPosY = Y(m);
}

void HydrologicalConditions(PagePrinter& pp, const Texts& t, Shape shape)
{
    Model& m = pp.model();
    pp.pageCheck(6, -2);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), "(2) 水文水理等の条件");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "1) 必要調節容量算定式");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(4) + "V = V1 + V2   ");
    pp.pageCheck(6, -2);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(4) + "○浸透施設と貯留施設を併用した場合");
    Step(m, 2);
    ZoneVolumeFormula(pp, Blanks(5) + "V1=(ri-", " -Fc)×60×t1×f1×A1×");
    pp.pageCheck(6, -2);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(4) + "○貯留施設のみの場合");
    Step(m, 2);
    ZoneVolumeFormula(pp, Blanks(5) + "V2=(ri-", ")×60×t2×f2×A2×");
    pp.pageCheck(6, -2);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "2) 降雨強度式");
    Step(m, 2);
    SymbolicIntensity(pp, shape, Blanks(5) + "ri= ", "ti");
    if (PrintIntensity(pp, shape, m.PrintPosX, m.PrintPosY, Substituted(m, t, " = ", "ti")) && shape == Shape::Root)
        Step(m, 1);
    pp.pageCheck(6, -2);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "3) 降雨継続時間" + FormatR(m.KanbenDuration, "####0") + "分");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "4) 洪水到達時間 tc=" + FormatR(m.KanbenOffTpch, "##0") + "分");
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "5) 下流許容放流量 Qc=" + FormatR(m.KanbenQc, "##0.0000") + " (m3/s)");
}

void Definitions(PagePrinter& pp)
{
    Model& m = pp.model();
    float x;
    int line;
    if (!Landscape(m)) {
        pp.pageCheck(12, -1);
        line = m.PrintLineNo + 1;
        x = m.PrintLeftMm + kL1Mm;
    } else {
        line = 0;
        x = m.PrintLeftMm + kL2Mm;
    }
    struct Def {
        bool unit;
        std::string text;
    };
    const Def defs[] = {
        {true, "V :必要調節容量 (m3)"},
        {true, "V1,V2 :浸透処理区域及び直接流出域からの流入に対応する必要調節容量 (m3)"},
        {false, "f1 :浸透処理区域の流出係数"},
        {false, "f2 :直接流出域の流出係数"},
        {false, "A1 :浸透処理区域の流域面積(ha)"},
        {false, "A2 :直接流出域の流域面積(ha)"},
        {false, "ri :降雨強度曲線のt1､t2における平均降雨強度(mm/hr)"},
        {false, "rc :下流許容放流量Qcに対応する浸透処理区域及び直接流出域での降雨強度(mm/hr)"},
        {false, "t1,t2 :浸透処理区域及び直接流出域の最大容量を与える時間 " + KanbenTiUnitInParentheses(m)},
        {false, "Fc :浸透量(降雨換算)(mm/hr)"},
        {false, "a,b,n,m :降雨強度曲線式の定数"},
    };
    for (const Def& d : defs) {
        ++line;
        const float y = LineTopMm(m, line);
        if (d.unit) UnitText(pp, x, y, d.text);
        else Text(pp, x, y, d.text);
    }
    if (m.PrintLineNo < line) m.PrintLineNo = static_cast<int16_t>(line + 1);
}

void Diagram(PagePrinter& pp)
{
    Model& m = pp.model();
    // after a break the diagram's title stands on line 0, inside the top margin
    pp.pageCheck(19, -1);
    Step(m, 1);
    PrintKanbenFlowDiagram(pp, Y(m));
    Step(m, kDiagramLines);
}

// "lead = f×r×A/360 = value (m3/s)" of one flow.
void FlowLine(PagePrinter& pp, const std::string& lead, const std::string& symbolic, float coef, float ri, double area,
              float value)
{
    Model& m = pp.model();
    // mm/hr times ha divided by 360 gives m3/s: 0.900×50.000×2.0000/360 = 0.250 for 20000 m2. The
    // result is the value handed in, not worked out from the printed figures, so the rounding of
    // the factors does not reach it.
    const float y = Y(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5) + lead, .numerator = symbolic, .denominator = "360"});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = ",
                   .numerator = VbFormat(coef, kCoefMask) + "×" + VbFormat(ri, kFlowMask) + "×" +
                                VbFormat(area / kSquareMetresPerHa, kHaMask),
                   .denominator = "360"});
    UnitText(pp, m.PrintPosX, y, " = " + VbFormat(value, kFlowMask) + " (m3/s)");
}

void NecessityCheck(PagePrinter& pp, const Texts& t, Shape shape)
{
    Model& m = pp.model();
    pp.pageCheck(18, -2);
    ++m.HeadingNumber;
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), FormatR(m.HeadingNumber, "0") + ". 調整池の必要性の確認");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), "(1) 浸透施設を設置する場合");
    Step(m, 2);
    // The time as the intensity formula takes it: 30 minutes give 0.5 with a factor of 60 and 30
    // with a factor of 1. A factor of 0 gives 0 instead of a division by zero, and the substituted
    // formula below is then not printed.
    const float t0 = m.KanbenTiFactor != 0 ? m.KanbenOffTpch / m.KanbenTiFactor : 0.0f;
    UnitText(pp, m.PrintLeftMm, Y(m),
             Blanks(2) + "1) 浸透処理区域の流量 Qi(m3/s)  (t=" + FormatR(m.KanbenOffTpch, "###0") + "分" +
                 (m.KanbenTiFactor == kHoursFactor ? " = " + FormatR(t0, "####0.000") + "時間)" : std::string(")")));
    Step(m, 2);
    FlowLine(pp, "Qi= ", "f1×r×A1", m.KanbenOffCoefInfil, m.KanbenOffRi, m.KanbenA1Infil, m.KanbenOffFlow1);
    Step(m, 2);
    SymbolicIntensity(pp, shape, Blanks(5) + " r= ", "t");
    if (m.KanbenTiFactor > 0 && shape != Shape::None) {
        const float y = Y(m);
        PrintIntensity(pp, shape, m.PrintPosX, y, Substituted(m, t, " = ", VbFormat(t0, "####0.000")));
        if (shape == Shape::Root) Step(m, 1);
        else m.PrintPosY = y;
        Text(pp, m.PrintPosX, m.PrintPosY, " = " + VbFormat(m.KanbenOffRi, kFlowMask));
    }
    pp.pageCheck(8, -2);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "2) 浸透処理効果 Qo1(m3/s) {浸透量 Ir(m3/s)}");
    Step(m, 2);
    {
        const float y = Y(m);
        // Fc applies to A1 with no coefficient: 5 mm/hr on 2 ha gives Ir = 5×2/360 = 0.028, and a
        // Qi of 0.250 then leaves Qo1 = 0.222.
        pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5) + "Ir= ", .numerator = "Fc×A1", .denominator = "360"});
        pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = ",
                       .numerator = VbFormat(m.KanbenFc, kFlowMask) + "×" +
                                    VbFormat(m.KanbenA1Infil / kSquareMetresPerHa, kHaMask),
                       .denominator = "360"});
        UnitText(pp, m.PrintPosX, y, " = " + VbFormat(m.KanbenOffFc, kFlowMask) + " (m3/s)");
    }
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m),
             Blanks(5) + "Qo1= Qi - Ir = " + VbFormat(m.KanbenOffFlow1, kFlowMask) + " - " +
                 VbFormat(m.KanbenOffFc, kFlowMask) + " = " + VbFormat(m.KanbenOffFlow2, kFlowMask) + " (m3/s)");
    pp.pageCheck(6, -2);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "3) 直接流出域からの流量 Qo2(m3/s)");
    Step(m, 2);
    FlowLine(pp, "Qo2= ", "f2×r×A2", m.KanbenOffCoefDirect, m.KanbenOffRi, m.KanbenA2Direct, m.KanbenOffFlow3(1));
    pp.pageCheck(6, -2);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "4) 地区末端の流量  Qo(m3/s)");
    Step(m, 2);
    // The sign, the closing sentence and later the choice in PrintMixedAreaZones rest on this one
    // stored flag, not on a comparison of the printed flows. Qc has three decimals here and four
    // in the conditions, so 0.1234 shows as 0.123.
    const bool needed = m.KanbenOffPondNeeded == kPondNeeded;
    UnitText(pp, m.PrintLeftMm, Y(m),
             Blanks(5) + "Qo=Qo1+Qo2 = " + VbFormat(m.KanbenOffFlow2, kFlowMask) + " + " +
                 VbFormat(m.KanbenOffFlow3(1), kFlowMask) + " = " + VbFormat(m.KanbenOffFlow4, kFlowMask) + " (m3/s) " +
                 (needed ? "＞ (許容放流量)" : "≦ (許容放流量)") + VbFormat(m.KanbenQc, " ####0.000") + " (m3/s)");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m),
         Blanks(5) + (needed ? "末端流量が、許容放流量より大きいので、調整池の併用について検討する。"
                             : "末端流量≦許容放流量を満たすので、末端の調整池は必要ない。"));
}

void WithoutFacilities(PagePrinter& pp)
{
    Model& m = pp.model();
    pp.pageCheck(8, -2);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), "(2)（参考）浸透施設を設置しない場合");
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "1) 浸透処理区域の流量 Qo1(m3/s)");
    Step(m, 2);
    // Here Qo1 is the full flow of the zone, the value printed as Qi in section (1); with no
    // facilities no Ir is taken off.
    FlowLine(pp, "Qo1= ", "f1×r×A1", m.KanbenOffCoefInfil, m.KanbenOffRi, m.KanbenA1Infil, m.KanbenOffFlow1);
    pp.pageCheck(6, -2);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "2) 直接流出域からの流量 Qo2(m3/s)");
    Step(m, 2);
    FlowLine(pp, "Qo2= ", "f2×r×A2", m.KanbenOffCoefDirect, m.KanbenOffRi, m.KanbenA2Direct, m.KanbenOffFlow3(1));
    pp.pageCheck(4, -2);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "3) 地区末端の流量 Qo(m3/s)");
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m),
             Blanks(5) + "Qo= Qo1 + Qo2 = " + VbFormat(m.KanbenOffFlow1, kFlowMask) + " + " +
                 VbFormat(m.KanbenOffFlow3(1), kFlowMask) + " = " + VbFormat(m.KanbenOffFlow3(2), kFlowMask) + " (m3/s)");
}

}  // namespace

// Each section goes on from the line number the one before it left, so the order of the calls is
// the order on paper. The texts of the intensity formula and its shape are read once and handed
// down. PrintMixedAreaZones comes last because it ends the page.
void PrintMixedAreaVolume(PagePrinter& pp)
{
    Model& m = pp.model();
    m.HeadingNumber = 1;
    const Texts t = TextsOf(m);
    const Shape shape = ShapeOf(m);
    m.PrintLineNo = 0;
    Text(pp, m.PrintLeftMm, Y(m), "浸透処理区域と直接流出域が混在する場合の簡易式による必要調節容量を計算する。");
    Step(m, 1);
    Text(pp, m.PrintLeftMm, Y(m), "まず、浸透施設の設計浸透量、浸透降雨強度等及び与えられた条件の整理を行い、");
    Step(m, 1);
    Text(pp, m.PrintLeftMm, Y(m), "下流許容放流量の値まで浸透処理できるか、つまり、調整池が必要性を確認し、");
    Step(m, 1);
    Text(pp, m.PrintLeftMm, Y(m), "もし、調整池が必要であれば、必要調節容量計算を行う。");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), FormatR(m.HeadingNumber, "0") + ". 設計条件");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), "(1) 浸透処理区域及び直接流出域の諸元");
    Step(m, 1);
    // Texts left in the buffer by an earlier table would show in cells that SubAreaTables leaves
    // untouched.
    ClearTableBuffer(m);
    SubAreaTables(pp);
    InfiltrationIntensity(pp);
    HydrologicalConditions(pp, t, shape);
    Definitions(pp);
    Diagram(pp);
    NecessityCheck(pp, t, shape);
    WithoutFacilities(pp);
    PrintMixedAreaZones(pp, t);
}

}  // namespace kelvo::report
