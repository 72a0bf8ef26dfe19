// Sub-section (3) of the calculation conditions (see outletconditions.h): its opening here (the
// block estimate, the early end, the heading, the sketch of a lateral pond or the two-tank
// explanation, the facility counts or the runoff-reduction model texts), then the blocks of
// outletsections.h in their order.
#include "report/pages/main/outletconditions.h"

#include <algorithm>
#include <string>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/main/outletsections.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// --- headings of sub-section (3), after two blanks
constexpr const char* kHeadingLateral = "(3)放流施設（オリフィス・ポンプ等）の条件";
// a lateral pond whose channel inflow is given: after "(1)調節前流量"
constexpr const char* kHeadingLateralGiven = "(2)放流施設（オリフィス・ポンプ等）の条件";
constexpr const char* kHeadingEffectiveRain = "(3)有効降雨モデルによる浸透量等の算定方法";
constexpr const char* kHeadingConstant = "(3)一定量差し引きモデルによる浸透量等の算定方法";
constexpr const char* kHeadingStorage = "(3)貯留浸透モデルによる浸透量等の算定方法";
constexpr const char* kHeadingOutlets = "(3)放流施設（オリフィス・浸透・ポンプ等）の条件";

// --- the two-tank pond
constexpr const char* kTwoTankMade = "２槽式洪水調節池－第１槽(流入槽)と第２槽(調節池)で構成される｡";
constexpr const char* kTwoTankFirst =
    "○まず､水路の流水を流入槽(オリフィスと越流堰付)に導き､許容放流量以下の流量はオリフィスから下流水路等へ放流しつつ､"
    "流入槽の越流堰から隣接設置する調節池に越流させる｡";
constexpr const char* kTwoTankWeir = "･越流堰の計算は､本間の正面越流の台形堰公式を使用(詳細は後述)";
constexpr const char* kTwoTankGate =
    "○次に､調節池(流入槽方向に流れるフラップゲート付)に貯留した水位と流入槽水位の相互関係によって､流入槽方向へ水の移動を行う｡";
constexpr const char* kTwoTankGateFormula =
    "･調節池からフラップゲート(オリフィス)による流入槽への流出計算は､札幌市建設局土木部河川課のもぐりオリフィス計算による。"
    "(詳細は後述)";
constexpr const char* kTwoTankPump = "○次に､調節池(ポンプ施設付)に貯留した水はポンプで排水する｡";

// --- the counts of facilities and cases
constexpr const char* kFacilityCount = "①放流施設の数　　　　";
// a two-tank pond counts each tank's facilities; its table lists each tank's spillway after them
constexpr const char* kCountInflowTank = "流入槽";
constexpr const char* kCountRegulatingPond = "箇所､調節池";
constexpr const char* kCountSpillwayApart = "箇所(余水吐を除く)";
constexpr const char* kCaseCount = "②放流施設断面仮定数　";
constexpr const char* kTableHeading = "敷高・呑口形状・幅(径)・高さ・流量係数-オリフィス(C1)､堰(C2)";
constexpr const char* kTableHeadingInfil = "､浸透量等";

// --- the effective-rainfall model
constexpr const char* kEffective1 = "①有効降雨(Ru1)：計画降雨から自然の降雨損失量を差し引く。Ru1=計画降雨×流出率";
constexpr const char* kEffective2 = "②浸透施設を考慮した有効降雨(Ru2)：有効降雨(Ru1)から浸透施設の浸透量(Fc)を差し引く｡";
constexpr const char* kEffective4 = "③流出量(Q)：②で算定した有効降雨(Ru2)を用いて流出計算を行う｡";
constexpr const char* kEffective6 = "I:浸透施設の浸透量を考慮した後の降雨強度(mm/hr)、A:浸透施設の集水面積(ha)";
// --- the constant-subtraction model
constexpr const char* kConstant1 = "①流入量：浸透施設に流入するハイドログラフを作成する｡";
constexpr const char* kConstant2 = "②浸透量：設計浸透量を浸透施設からの浸透量として設定する｡";
constexpr const char* kConstant4 = "③流出量：①から②を差し引き、浸透施設からの流出量を求める｡";
// --- the storage-infiltration model
constexpr const char* kStorage2 = "②浸透量：浸透施設の浸透量、貯留量及び越流量を次の手順で求める｡";
constexpr const char* kStorage3 = "ａ.ある時刻の流入量(Qn)が全て貯留されるとして貯留量(S'n)を求める｡";
constexpr const char* kStorage4 = "S'n=Qn×Δt＋Sn-1 (Δt:計算時間ピッチ n:時刻を表す添字)";
constexpr const char* kStorage5 = "ｂ.貯留量(S'n)を次式で水深(Hn)に換算する｡";
constexpr const char* kStorageLegendA = "   A:統合した施設の底面積(m2)";
constexpr const char* kStorageLegendSmax = "Smax:統合した施設の空隙貯留量(m3)";
constexpr const char* kStorageLegendHmax = "Hmax:統合した施設の平均設計水頭(m)";
constexpr const char* kStorage8 = "ｃ.次式により浸透量Inを計算する｡";
constexpr const char* kStorage10 = "R:統合したモデルの設計浸透量(m3/hr)";
constexpr const char* kStorage11 = "ｄ.次式で浸透施設から越流量を計算する｡";
constexpr const char* kStorage12 = "S'n≧In＋Smaxのとき  Qo=S'n－In－Smax";
constexpr const char* kStorage13 = "S'n＜In＋Smaxのとき  Qo=0";
constexpr const char* kStorage14 = "ｅ.浸透処理後の貯留量を求め、ａ．に戻る｡";
constexpr const char* kStorage15 = "Sn＝S'n－In－Qo";

constexpr int kLegendBlanks = 52;      // the storage model's legend stands right of its formulas
constexpr float kLegendGapMm = 2.0f;   // and at least a half-width blank clear of the area before it
constexpr float kTankSketchUnitMm = 3.0f;  // one unit of the two-tank sketch, and its text height
constexpr int kTankSketchLines = 12;       // lines the two-tank sketch takes
constexpr double kMinutesPerHour = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kThousandths = 1000;  // the storage model's bottom area and α, to 0.001

// InflowTankPageMode: the two-tank sketch's regulating pond empties through a flap-gate orifice or a pump.
constexpr int kTankFlapGate = 1;
constexpr int kTankPump = 2;

struct OpeningContext {
    PagePrinter& pp;
    const PageProcedures& pages;
    Model& m;
    int st, p;
    bool lateral;       // a lateral-overflow pond of the second product mode
    bool guideline;     // an infiltration-type pond of the infiltration guideline
};

// The rows the circular orifices add to the outlet table: one for each printed case and slot
// (spillway included) holding one, or 10 for the final pond of a network whose own pond has no
// section; for a two-tank pond also those of its inflow tank (`tank`).
int CircleRows(const OpeningContext& c, bool tank)
{
    const Model& m = c.m;
    const int facilities = PondFacilities(m, c.st, c.p), cases = PondCases(m, c.st, c.p);
    constexpr int kFinalPondCircleRows = 10;
    if (!tank && m.StageCount > 1 && InFinalStage(m) && cases == 0) return kFinalPondCircleRows;
    int rows = 0;
    for (int j = 1; j <= cases; ++j) {
        if (!CasePrinted(m, c.st, c.p, j)) continue;
        if (!tank) {
            for (int i = 1; i <= facilities + 1; ++i)
                if (m.OutletRepShape(c.st, c.p, i, j) == kOutletCircOrifice) ++rows;
        } else if (m.PondKind(c.st, c.p) == kPondKindTwoTank) {
            for (int i = 1; i <= TankFacilities(m, c.st, c.p) + 1; ++i)
                if (m.TankCalcKind(c.st, c.p, i, j) == kOutletCircOrifice) ++rows;
        }
    }
    return rows;
}

// Step 1: the lines the outlet sub-section is expected to take, then two lines down.
void BlockEstimate(const OpeningContext& c)
{
    Model& m = c.m;
    const int facilities = PondFacilities(m, c.st, c.p), cases = PondCases(m, c.st, c.p);
    constexpr int kOpeningLines = 8;
    const int perCase = facilities + 1;
    const int lines =
        (m.OrificeCaseMode == kPrintEveryCase ? cases * perCase : perCase) + kOpeningLines + CircleRows(c, false);
    if (!SectionBlockCheck(c.pp, lines, -1)) m.PrintLineNo += 1;
    m.PrintLineNo += 1;
}

// Step 2: whether the pond has nothing to report (a lateral pond without outlets, or no outlet
// facility on a pond that is neither a guideline infiltration pond nor a lateral pond).
bool NothingToReport(const OpeningContext& c)
{
    const Model& m = c.m;
    if (c.lateral && m.LatOutletPresent(c.st, c.p) == kNoCode) return true;
    return m.OutletFacilityCount(c.st, c.p) == 0 && !c.guideline && !c.lateral;
}

// Step 3: the heading of (3) with the block check of a model's texts.
void Heading(const OpeningContext& c)
{
    const Model& m = c.m;
    constexpr int kEffectiveRainLines = 15, kConstantLines = 11, kStorageLines = 22;
    const char* heading = kHeadingOutlets;
    int block = 0;
    if (c.lateral && m.LatOutletPresent(c.st, c.p) == kYesCode) {
        heading = m.InflowMethod(c.st, c.p) == kInflowFromRain ? kHeadingLateral : kHeadingLateralGiven;
    } else if (c.guideline && m.InfilModel(c.st, c.p) == kInfilModelEffectiveRain) {
        heading = kHeadingEffectiveRain, block = kEffectiveRainLines;
    } else if (c.guideline && m.InfilModel(c.st, c.p) == kInfilModelConstant) {
        heading = kHeadingConstant, block = kConstantLines;
    } else if (c.guideline && m.InfilModel(c.st, c.p) == kInfilModelStorage) {
        heading = kHeadingStorage, block = kStorageLines;
    }
    // (the heading prints on the line it finds: a page ended for the model's texts opens on line 0)
    if (block > 0) SectionBlockCheck(c.pp, block, 0);
    PrintLine(c.pp, 2, heading);
    c.m.PrintLineNo += 1;
}

// Step 4 for a two-tank pond: its sketch and how the two tanks work.
void TwoTankExplanation(const OpeningContext& c)
{
    Model& m = c.m;
    PagePrinter& pp = c.pp;
    // The regulating pond's first facility: an orifice behind a flap gate, or a pump (any other kind
    // is drawn and described as a pump, as the sketch draws it).
    const int first = m.OutletRtShape(c.st, c.p, 1, 1);
    const int mode = first == kOutletRaisedOrifice || first == kOutletRectOrifice || first == kOutletCircOrifice
                         ? kTankFlapGate
                         : kTankPump;
    if (c.pages.PrintInflowTankPage) {
        SectionBlockCheck(pp, kTankSketchLines, 0);
        c.pages.PrintInflowTankPage(pp, 1, mode, 1, 1, kTankSketchUnitMm, m.PrintLeftMm, LineY(m), kTankSketchUnitMm, 1,
                                    1);
        m.PrintLineNo += kTankSketchLines;
    }
    constexpr int kPortraitLines = 11, kLandscapeLines = 10;
    SectionBlockCheck(pp, m.PaperOrientation == kPaperPortrait ? kPortraitLines : kLandscapeLines, -2);
    m.PrintLineNo += 2;
    PrintLine(pp, 4, kTwoTankMade);
    pp.printWrappedLine(kTwoTankFirst, 6, 8);
    PrintNextLine(pp, 8, kTwoTankWeir);
    if (mode == kTankFlapGate) {
        pp.printWrappedLine(kTwoTankGate, 6, 8);
        pp.printWrappedLine(kTwoTankGateFormula, 8, 9);
    } else {
        pp.printWrappedLine(kTwoTankPump, 6, 8);
    }
    m.PrintLineNo += 1;
}

// Step 6: the numbers of facilities and assumed sections, and the heading of the outlet tables.
void FacilityCounts(const OpeningContext& c)
{
    Model& m = c.m;
    PagePrinter& pp = c.pp;
    const int facilities = PondFacilities(m, c.st, c.p), cases = PondCases(m, c.st, c.p);
    constexpr int kCountLines = 10;
    SectionBlockCheck(pp, kCountLines, -1);
    m.PrintLineNo += 1;
    if (m.PondKind(c.st, c.p) == kPondKindTwoTank)
        PrintLine(pp, 4, std::string(kFacilityCount) + kCountInflowTank + FormatR(TankFacilities(m, c.st, c.p), "#0") +
                             kCountRegulatingPond + FormatR(m.OutletFacilityCount(c.st, c.p), "#0") + kCountSpillwayApart);
    else
        PrintLine(pp, 4, std::string(kFacilityCount) + FormatR(m.OutletFacilityCount(c.st, c.p), "#0") + "箇所");
    std::string mark = "②";
    if (cases > 1 && m.OrificeCaseMode == kPrintEveryCase) {
        PrintNextLine(pp, 4, std::string(kCaseCount) + FormatR(m.PrintCaseCount, "#0") + "ケース");
        mark = "③";
    }
    const int circleRows = CircleRows(c, false), tankCircleRows = CircleRows(c, true);
    int lines = 0;
    if (m.PondKind(c.st, c.p) == kPondKindTwoTank)
        lines = (facilities + 1) * 2 + 2 + (TankFacilities(m, c.st, c.p) + 1) * 2 + circleRows + tankCircleRows;
    else if (m.OrificeCaseMode == kPrintEveryCase)
        lines = cases * 2 * (facilities + 1) + 2 + circleRows;
    else
        lines = (facilities + 1) * 2 + 2 + circleRows;
    SectionBlockCheck(pp, lines, -1);
    m.PrintLineNo += 1;
    PrintLine(pp, 4, mark + kTableHeading + (m.NoOrificeCase == 1 ? kTableHeadingInfil : ""));
}

// Step 7, effective-rainfall model: Fc a rain pitch and the runoff of the reduced rain.
void EffectiveRainTexts(const OpeningContext& c)
{
    Model& m = c.m;
    PagePrinter& pp = c.pp;
    const int st = c.st, p = c.p;
    const double pitch = m.RainPitch(st, p);
    // Fc per rain pitch (mm): Fc (mm/hr) × pitch / 60, rounded to the flows' decimals (when set).
    const double fc = m.BasinInfilFc(st, p) * pitch / kMinutesPerHour;
    const double fcStep = m.FlowRoundFactor > 0 ? Round5001(fc, m.FlowRoundFactor) : fc;
    const std::string pitchText = VbFormat(m.RainPitch(st, p), "###0");
    const std::string area = VbFormat(m.AreaInfilZone(st, p), m.AreaFormat);

    PrintLine(pp, 4, kEffective1);
    m.PrintLineNo += 2;
    PrintLine(pp, 4, kEffective2);
    m.PrintLineNo += 2;
    pp.prnFormula({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(6, ' ') + "Ru2=Ru1-Fc , Fc=",
                   .numerator = VbFormat(m.BasinInfilQNTotal(st, p), "####0.000"),
                   .denominator = area + "×10×60"});
    pp.prnText({.x = m.PrintPosX, .y = LineY(m),
                .text = "×" + pitchText + "=" + VbFormat(fcStep, m.FlowFormat) + "(mm/" + pitchText + "分)"});
    m.PrintLineNo += 2;
    PrintLine(pp, 4, kEffective4);
    m.PrintLineNo += 2;
    pp.prnFormula({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(6, ' ') + "Q=", .numerator = "1",
                   .denominator = "360"});
    const std::string ia = "×I×A";
    pp.prnText({.x = m.PrintPosX, .y = LineY(m), .text = ia});
    m.PrintPosX += 2.0f * static_cast<float>(AnsiLenB(ia));
    pp.prnFormula({.x = m.PrintPosX, .y = LineY(m), .lead = "=", .numerator = "1", .denominator = "360"});
    const double perHour = pitch > 0 ? kMinutesPerHour / pitch : 0;
    pp.prnText({.x = m.PrintPosX, .y = LineY(m), .text = "×(Ru2×" + VbFormat(perHour, "###0.000") + ")×" + area});
    m.PrintLineNo += 2;
    PrintLine(pp, 6, kEffective6);
}

// Step 7, constant-subtraction model: the design infiltration taken off the inflow.
void ConstantTexts(const OpeningContext& c)
{
    Model& m = c.m;
    PagePrinter& pp = c.pp;
    PrintLine(pp, 4, kConstant1);
    m.PrintLineNo += 2;
    PrintLine(pp, 4, kConstant2);
    m.PrintLineNo += 2;
    pp.prnFormula({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(6, ' ') + "浸透量=",
                   .numerator = VbFormat(m.BasinInfilQNTotal(c.st, c.p), m.FlowFormat), .denominator = "3600"});
    pp.prnUnitText(
        {.x = m.PrintPosX, .y = LineY(m), .text = "=" + VbFormat(m.BasinInfilQ(c.st, c.p), "####0.000") + "(m3/s)"});
    m.PrintLineNo += 2;
    PrintLine(pp, 4, kConstant4);
}

// Step 7, storage-infiltration model: the merged facility's bottom area A and infiltration factor α.
void StorageTexts(const OpeningContext& c)
{
    Model& m = c.m;
    PagePrinter& pp = c.pp;
    const double voids = m.BasinVoidFacilitiesTotal(c.st, c.p), head = m.BasinMeanHead(c.st, c.p);
    const double qn = m.BasinInfilQNTotal(c.st, c.p);
    // A = Smax / Hmax (m2), α = R / Hmax / 3600 (m2/s); both 0 without a mean design head.
    const double bottomArea = head > 0 ? Round5001(voids / head, kThousandths) : 0;
    const double alpha = head > 0 ? Round5001(qn / head / kSecondsPerHour, kThousandths) : 0;
    const std::string headText = VbFormat(head, "####0.000");

    PrintLine(pp, 4, kConstant1);
    PrintNextLine(pp, 4, kStorage2);
    PrintNextLine(pp, 6, kStorage3);
    PrintNextLine(pp, 10, kStorage4);
    PrintNextLine(pp, 6, kStorage5);
    const int legendLine = m.PrintLineNo + 2;
    m.PrintLineNo += 2;
    pp.prnFormula({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(10, ' ') + "Hn=", .numerator = "S'n",
                   .denominator = "A"});
    pp.prnFormula({.x = m.PrintPosX, .y = LineY(m), .lead = "  A=", .numerator = "Smax", .denominator = "Hmax"});
    pp.prnFormula({.x = m.PrintPosX, .y = LineY(m), .lead = "=", .numerator = VbFormat(voids, "####0.000"),
                   .denominator = headText});
    const std::string areaText = "=" + VbFormat(bottomArea, "###0.000") + "(m2)";
    pp.prnUnitText({.x = m.PrintPosX, .y = LineY(m), .text = areaText});
    const float areaEnd = m.PrintPosX + pp.unitTextWidthMm(areaText);
    const std::string legendIndent(kLegendBlanks, ' ');
    const auto legendY = [&m](int line) { return LineTopMm(m, line); };
    // the legend column moves right where a long area would reach its first line, as far as its
    // widest line stays inside the right margin
    const std::string first = legendIndent + kStorageLegendA;
    const float legendInk = m.PrintLeftMm + pp.unitTextWidthMm(first) - pp.unitTextWidthMm(first.substr(first.find_first_not_of(' ')));
    float widest = 0;
    for (const char* line : {kStorageLegendA, kStorageLegendSmax, kStorageLegendHmax})
        widest = std::max(widest, pp.unitTextWidthMm(legendIndent + line));
    const float legendX = m.PrintLeftMm + std::clamp(areaEnd + kLegendGapMm - legendInk, 0.0f,
                                                     std::max(0.0f, m.PrintRightMm - m.PrintLeftMm - widest));
    pp.prnUnitText({.x = legendX, .y = legendY(legendLine), .text = first});
    pp.prnUnitText({.x = legendX, .y = legendY(legendLine + 1), .text = legendIndent + kStorageLegendSmax});
    pp.prnText({.x = legendX, .y = legendY(legendLine + 2), .text = legendIndent + kStorageLegendHmax});
    m.PrintLineNo += 2;
    PrintLine(pp, 6, kStorage8);
    m.PrintLineNo += 2;
    pp.prnFormula({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(10, ' ') + "In=α×Hn  α=", .numerator = "R",
                   .denominator = "Hmax"});
    pp.prnFormula({.x = m.PrintPosX, .y = LineY(m), .lead = "=", .numerator = VbFormat(qn, "####0.000"),
                   .denominator = headText + "×3600"});
    pp.prnUnitText({.x = m.PrintPosX, .y = LineY(m), .text = "=" + VbFormat(alpha, "###0.000") + "(m2/s)"});
    m.PrintLineNo += 2;
    PrintLine(pp, 12, kStorage10, Markup::Unit);
    PrintNextLine(pp, 6, kStorage11);
    PrintNextLine(pp, 10, kStorage12);
    PrintNextLine(pp, 10, kStorage13);
    PrintNextLine(pp, 6, kStorage14);
    PrintNextLine(pp, 10, kStorage15);
}

// Step 7: the method texts of the guideline infiltration pond's runoff-reduction model.
void ModelTexts(const OpeningContext& c)
{
    c.m.PrintLineNo += 1;
    switch (c.m.InfilModel(c.st, c.p)) {
        case kInfilModelEffectiveRain: EffectiveRainTexts(c); break;
        case kInfilModelConstant: ConstantTexts(c); break;
        case kInfilModelStorage: StorageTexts(c); break;
        default: break;
    }
    c.m.PrintLineNo += 1;
}

// The opening of (3); false when the section ends here (nothing to report).
bool PrintOpening(const OpeningContext& c)
{
    Model& m = c.m;
    BlockEstimate(c);
    if (NothingToReport(c)) {
        constexpr int kConditionsSection = 2;
        if (m.SectionStartPage(kConditionsSection) == kNoSectionPage) c.pp.prnPageNo(3);
        return false;
    }
    Heading(c);
    const bool lateralWithOutlets = c.lateral && m.LatOutletPresent(c.st, c.p) == kYesCode;
    if (lateralWithOutlets) {
        if (c.pages.DrawLateralSchematic) c.pages.DrawLateralSchematic(c.pp);
    } else if (m.PondKind(c.st, c.p) == kPondKindTwoTank) {
        TwoTankExplanation(c);
    }
    // Step 5: the final pond of a network (whose tables follow for every pond) and a pond without
    // assumed sections get no counts, unless a guideline infiltration pond without sections.
    const int cases = m.SectionCaseCount(c.st, c.p);
    const bool tablesFollow = (m.StageCount > 1 && InFinalStage(m)) || cases <= 0;
    if (tablesFollow && !(c.guideline && cases == 0)) return true;
    if (c.guideline)
        ModelTexts(c);
    else
        FacilityCounts(c);
    return true;
}

}  // namespace

void PrintOutletConditionSections(PagePrinter& pp, int lateralPondPrint, const PageProcedures& pages)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const OpeningContext opening{pp, pages, m, st, p, lateralPondPrint == kPrintLateralPond,
                                 GuidelineInfiltrationPond(m, st, p)};
    if (!PrintOpening(opening)) return;
    if (!PrintOutletTablesStep(pp, pages)) return;
    if (opening.lateral && m.LatOutletPresent(st, p) == kYesCode) {
        PrintOutletAndSpillwayFormulas(pp, pages, lateralPondPrint);
        return;
    }
    const FacilitySurvey survey = PrintOrificeFormulas(pp);
    PrintInfiltrationFormulas(pp, pages, survey);
    PrintOverflowWeirFormulas(pp, survey);
    PrintOutletAndSpillwayFormulas(pp, pages, lateralPondPrint);
}

}  // namespace kelvo::report
