// Section 3 "簡便法による調整池の必要調節容量計算" and the end of the mixed-area report: the calculation
// conditions, the derivation of each zone's largest storage (the closed form of the general
// formula, or the maximum the scan found for the other forms), the pond volume V = V1 + V2, the
// reference without infiltration facilities and the definitions with their values.
#include <algorithm>
#include <string>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/pages/kanben/mixedareacommon.h"
#include "report/pages/kanben/pitchvolumetable.h"
#include "report/print/formulatext.h"
#include "report/print/pagetable.h"

namespace kelvo::report::mixedarea {
namespace {

using report::PrintTiViTable;

constexpr float kL1Mm = 10;
constexpr float kTableIndentMm = 8;
constexpr float kTableTextMm = 4.0f;
constexpr float kRootValueRiseMm = 2.5f;
constexpr double kSquareMetresPerHa = 10000;
// The factor 60 of the volume formula and its divisor 360 leave this 6: f = 0.9 on 2 ha gives F =
// 0.9×2/6 = 0.3.
constexpr double kF6Divisor = 6;
constexpr int kTiHours = 2;              // KanbenTiUnit of ti in hours
constexpr int kTimeBasisDuration = 1;    // KanbenTimeBasis "継続時間"
// Only this form gets the closed solution by a quadratic; the other forms take the maximum found
// by the scan.
constexpr int kFormGeneral = 0;
constexpr int kPitchPrintYes = 1;

constexpr const char* kVolumeMask = "##,###,##0.000";
constexpr const char* kCoefMask = "0.000";
constexpr const char* kHaMask = "###0.0000";
constexpr const char* kRcMask = "##0.000";
// F = f A / 6 with the decimals the zone volume is formed with
constexpr const char* kF6Mask = "##0.000######";
constexpr const char* kAMask = "#####0.000";

std::string Times60(const Model& m) { return m.KanbenTiUnit == kTiHours ? "× 60" : ""; }

// The zone being printed: its digit, its deduction of Fc, its coefficient and area.
struct Zone {
    int k;
    std::string K;
    // Printed as it stands right behind rc/Z, so zone 2, which has no deduction of Fc, leaves it
    // empty.
    std::string J;
    float f;
    double a;  // m2
};

// Any k but 1 gives the direct-runoff zone. The values are listed in the order of the fields of
// Zone, so a field added or moved there has to follow here.
Zone ZoneOf(const Model& m, int k)
{
    if (k == 1) return {1, "1", " -Fc", m.KanbenOffCoefInfil, m.KanbenA1Infil};
    return {2, "2", "", m.KanbenOffCoefDirect, m.KanbenA2Direct};
}

// The duration adopted for zone k and its volume: the time of the maximum, or the rainfall
// duration when the maximum lies after it and the duration is the basis.
struct Adopted {
    double t;
    double v;
    // True only when the rainfall duration replaced the time of the maximum; a cut at the longest
    // admitted duration leaves it false.
    bool limited;
};

// Time and volume are chosen together so that they belong to each other. With a duration of 60 and
// a maximum at 90, the duration basis gives t = 60 and the volume of slot 3. Any other basis gives
// t = 90, or the longest admitted duration if that is shorter, and the volume of the picked root.
// Equal times count as not limited.
Adopted AdoptedOf(const Model& m, int k)
{
    // A pick other than 1 or 2 falls back to slot 1, which also holds the scanned maximum of the
    // other formula forms.
    const int p = m.KanbenRootPick(k) >= 1 && m.KanbenRootPick(k) <= 2 ? m.KanbenRootPick(k) : 1;
    const double td = m.KanbenTFormula, tp = m.KanbenOffRootT(k, p);
    if (td < tp && m.KanbenTimeBasis == kTimeBasisDuration) return {td, m.KanbenOffRootV(k, 3), true};
    // a maximum beyond the longest duration the method admits has its volume taken there
    return {std::min(tp, kKanbenLongestDuration), m.KanbenOffRootV(k, p), false};
}

void Conditions(PagePrinter& pp, const Texts& t, Shape shape)
{
    Model& m = pp.model();
    Text(pp, m.PrintLeftMm, Y(m), Blanks(1) + "(1) 計算条件");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "○流域面積及び流出係数");
    ClearTableBuffer(m);
    auto& T = m.PageText;
    T(1, 1) = "          ";
    T(1, 2) = " 浸透処理区域 ";
    T(1, 3) = "  直接流出域  ";
    T(1, 4) = "   合　　計   ";
    T(2, 1) = "面積(ha)";
    T(2, 2) = "A1= " + VbFormat(m.KanbenA1Infil / kSquareMetresPerHa, kHaMask);
    T(2, 3) = "A2= " + VbFormat(m.KanbenA2Direct / kSquareMetresPerHa, kHaMask);
    T(2, 4) = " A= " + VbFormat(m.KanbenSumArea / kSquareMetresPerHa, kHaMask);
    T(3, 1) = "流出係数";
    T(3, 2) = FormatR(m.KanbenOffCoefInfil, kCoefMask);
    T(3, 3) = FormatR(m.KanbenOffCoefDirect, kCoefMask);
    T(3, 4) = FormatR(m.KanbenOffCoefTotal, kCoefMask);
    m.TableFontSize = kTableTextMm;
    m.TableRuleCount = 3;
    m.TableRuleRows(1) = 1;
    m.TableRuleRows(2) = 1;
    m.TableRuleRows(3) = 1;
    float h = m.TableFontSize;
    PrintTableBuffer(pp, m.PrintLeftMm + kTableIndentMm, 0, 0, h, 0, 0);
    Step(m, 3);

    // The restart constant goes with the Step of 2 behind it, as at the later checks that use it.
    KanbenPageCheck(pp, 8, kKanbenRestartTwo);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(2) + "○下流許容放流量 Qc= " + VbFormat(m.KanbenQc, "##0.0000") + " (m3/s)");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "○降雨強度曲線のt1､t2における平均降雨強度 ri(mm/hr)");
    Step(m, 2);
    IntensityTerms sym{.lead = Blanks(5) + "ri= ", .numerator = "a", .general = "ti**n/m + b",
                        .nagano = "(ti + b)**n/m", .rootUnder = "ti", .rootAfter = "+ b)**n/m"};
    PrintIntensity(pp, shape, m.PrintLeftMm, Y(m), sym);
    m.PrintPosY = Y(m);
    if (PrintIntensity(pp, shape, m.PrintPosX, m.PrintPosY, Substituted(m, t, " = ", "ti")) && shape == Shape::Root)
        Step(m, 1);

    KanbenPageCheck(pp, 9, kKanbenRestartTwo);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "○下流許容放流量Qcに対応する浸透処理区域及び直接流出域での降雨強度 rc(mm/hr)");
    Step(m, 2);
    const float y = Y(m);
    // rc uses the coefficient and area of the whole catchment: Qc = 0.05, f = 0.8 and 2.5 ha give
    // 360×0.05/(0.8×2.5) = 9 mm/hr. The printed result is read from KanbenOffRc, not worked out
    // here.
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5) + "rc= ", .numerator = "360×Qc", .denominator = "f×A"});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = ", .numerator = "360×" + VbFormat(m.KanbenQc, "##0.0000"),
                   .denominator = VbFormat(m.KanbenOffCoefTotal, kCoefMask) + "×" +
                                  VbFormat(m.KanbenSumArea / kSquareMetresPerHa, kHaMask)});
    Text(pp, m.PrintPosX, y, " = " + VbFormat(m.KanbenOffRc(1), kRcMask) + " (mm/hr)");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "○浸透量(降雨換算) Fc(mm/hr)");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(5) + "Fc= " + VbFormat(m.KanbenFc, "####0.000") + " (mm/hr)");
}

// The zone's intensity with the time "t" + K (the substituted volume lines).
IntensityTerms ZoneIntensity(const Model& m, const Texts& t, const Zone& z, const std::string& lead)
{
    // The sign and the absolute value of b are joined as separate texts, so a negative b reads as
    // a subtraction. The general form raises the time alone, the nagano form the whole bracket. In
    // the root form only t goes under the root, and the digit of the zone opens the text after it.
    return {.lead = lead, .numerator = VbFormat(m.KanbenA, kAMask), .general = RaisedText("t" + z.K, t.e) + t.sign + t.absB,
            .nagano = RaisedText("(t" + z.K + t.sign + t.absB + ")", t.e), .rootUnder = "t",
            .rootAfter = RaisedText(z.K + t.sign + t.absB + ")", t.e)};
}

// Prints the intensity of a substituted line; where the formula form prints none, the line goes on
// from the left edge.
void LineIntensity(PagePrinter& pp, Shape shape, const IntensityTerms& p)
{
    Model& m = pp.model();
    const float y = Y(m);
    // The callers go on at PrintPosX and PrintPosY right after this call. Unless both are set
    // here, they would continue from wherever an earlier formula ended.
    if (!PrintIntensity(pp, shape, m.PrintLeftMm, y, p)) {
        m.PrintPosX = m.PrintLeftMm;
        m.PrintPosY = y;
    }
}

// The same volume is written three times: in symbols, with the values of the zone put in, and with
// the constants drawn together. The three have to stay equal, so a change to one factor must be
// carried through the others. Derivative starts from the last one.
void VolumeFormulaLines(PagePrinter& pp, const Texts& t, Shape shape, const Zone& z)
{
    Model& m = pp.model();
    float y = Y(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5) + "V" + z.K + "=(ri-", .numerator = "rc", .denominator = "Z"});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = z.J + ")×60×t" + z.K + "×f" + z.K + "×A" + z.K + "×",
                   .numerator = "1", .denominator = "360"});
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(5) + "上式各項の値を以下のとおりとして最大の容量を計算する。");

    KanbenPageCheck(pp, 8, kKanbenRestartTwo);
    Step(m, 2);
    LineIntensity(pp, shape, ZoneIntensity(m, t, z, Blanks(5) + "V" + z.K + "=("));
    pp.prnFormula({.x = m.PrintPosX, .y = m.PrintPosY, .lead = " - ", .numerator = VbFormat(m.KanbenOffRc(z.k), kRcMask),
                   .denominator = VbFormat(m.KanbenZ, "0.00")});
    // Fc is deducted for zone 1 alone; this has to agree with J, which does the same in the
    // symbolic line.
    const std::string fc = z.k == 1 ? " - " + VbFormat(m.KanbenFc, "####0.000") : "";
    pp.prnFormula({.x = m.PrintPosX, .y = m.PrintPosY,
                   .lead = fc + ")×60×t" + z.K + "×" + VbFormat(z.f, kCoefMask) + "×" +
                           VbFormat(z.a / kSquareMetresPerHa, kHaMask) + "×",
                   .numerator = "1", .denominator = "360"});
    if (m.KanbenTiUnit == kTiHours) Text(pp, m.PrintPosX, m.PrintPosY, Times60(m));
    if (shape == Shape::Root) Step(m, 1);

    Step(m, 2);
    LineIntensity(pp, shape, ZoneIntensity(m, t, z, Blanks(7) + "=("));
    // Here rc/Z and Fc are merged into KanbenOffRcZFc, and 60/360 with f and A into KanbenOffFA6.
    // With rc = 9, Z = 2 and Fc = 5 the deduction is 9.5 for zone 1 and 4.5 for zone 2.
    Text(pp, m.PrintPosX, m.PrintPosY,
         " -" + VbFormat(m.KanbenOffRcZFc(z.k), kRcMask) + ")×" + VbFormat(m.KanbenOffFA6(z.k), kF6Mask) + "×t" + z.K +
             Times60(m));
    if (shape == Shape::Root) Step(m, 1);
}

// The constant factor KanbenOffFA6 is left out of y because it does not move the maximum. The
// quotient rule gives the bracket: with e for n/m, the derivative of t/(t**e + b) has t**e + b -
// e×t**e on top and the squared denominator below. This holds for the general form only.
void Derivative(PagePrinter& pp, const Texts& t, const Zone& z)
{
    Model& m = pp.model();
    KanbenPageCheck(pp, 10, kKanbenRestartTwo);
    Step(m, 2);
    float y = Y(m);
    const std::string a = VbFormat(m.KanbenA, kAMask);
    const std::string p = VbFormat(m.KanbenOffRcZFc(z.k), kRcMask);
    const std::string tk = RaisedText("t" + z.K, t.e);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5) + "y =(", .numerator = a, .denominator = tk + t.sign + t.absB});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " -" + p + ")×t" + z.K + " とおき、", .numerator = "dy",
                   .denominator = "dt" + z.K});
    Text(pp, m.PrintPosX, y, " = 0 として微分すると､");
    Step(m, 3);
    y = Y(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5),
                   .numerator = a + "×｛(" + tk + t.sign + t.absB + ")-(" + t.ratio + ")×" + tk + " ｝",
                   .denominator = "(" + tk + t.sign + t.absB + ")**2 "});
    Text(pp, m.PrintPosX, y, " -" + p + " = 0");
}

// Multiplying the derivative by the squared denominator and writing X for the raised t leaves a
// quadratic in X. Its three coefficients are read from the model, and Roots puts the same three
// into the root formula.
void Quadratic(PagePrinter& pp, const Texts& t, const Zone& z)
{
    Model& m = pp.model();
    const double b = m.KanbenOffZoneCoefB(z.k), c = m.KanbenOffZoneCoefC(z.k);
    const std::string m1 = Blanks(5) + "となり、" + RaisedText("t" + z.K, t.e) + " = X とおいて上式を整理すると、";
    // A negative coefficient brings its own minus, so the plus is added only from zero up: b =
    // -12.5 follows X**2 with no plus, c = 3 gets one.
    const std::string m2 = VbFormat(m.KanbenOffZoneRc(z.k), "###0.000 ") + "X**2 " + (b < 0 ? "" : "+") +
                           FormatR(b, "####0.000 ") + "X" + (c < 0 ? "" : "+") + FormatR(c, "#,###,##0.000") + " = 0";
    Step(m, 2);
    if (Landscape(m)) {
        // One line, but two texts: the unit text gives a second raised part of one text no room of
        // its own, so the equation starts where the sentence, its raised n/m included, ends.
        const float y = Y(m), x2 = m.PrintLeftMm + UnitTextWidthMm(pp, m1);
        UnitText(pp, m.PrintLeftMm, y, m1);
        UnitText(pp, x2, y, m2);
        return;
    }
    UnitText(pp, m.PrintLeftMm, Y(m), m1);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm + kL1Mm, Y(m), m2);
}

// The roots are stored as text, so they are parsed with Val before they get three decimals:
// 12.34567 becomes 12.346.
std::string RootText(const std::string& text) { return VbFormat(Val(text), "####0.000"); }

// The root sentence and the root formula. Whether the zone has a root to go on with.
bool Roots(PagePrinter& pp, const Texts& t, const Zone& z)
{
    Model& m = pp.model();
    // The number of usable roots. 1 prints why a single value remains, 2 shows both values and the
    // adopted one, 0 prints the refusal and makes the function return false.
    const int valid = m.KanbenRootValid(z.k);
    const int p = m.KanbenRootPick(z.k);
    Step(m, 2);
    const std::string m1 = Blanks(5) + "２次方程式より、V" + z.K + "が最大となるt" + z.K + "の値は、";
    std::string m2;
    if (valid == 1) {
        m2 = "(Xは1値のみ、または、Xの２値のうち１つは負の値で不適)";
    } else if (valid == 2) {
        m2 = "２値存在(X=" + RootText(m.KanbenOffTableText(z.k, 1)) + "､" + RootText(m.KanbenOffTableText(z.k, 2)) +
             ")するため、" + "X=" + RootText(m.KanbenOffTableText(z.k, p >= 1 && p <= 2 ? p : 1)) + "を採用";
    } else if (valid == 0) {
        m2 = "(Xの２値のうち２つとも負の値で不適)";
    }
    if (valid == 1 || valid == 2) {
        if (Landscape(m)) {
            Text(pp, m.PrintLeftMm, Y(m), m1 + m2);
        } else {
            Text(pp, m.PrintLeftMm, Y(m), m1);
            Step(m, 2);
            Text(pp, m.PrintLeftMm + kL1Mm, Y(m), m2);
        }
    } else if (valid == 0) {
        Text(pp, m.PrintLeftMm, Y(m), m1 + m2);
    }
    // no usable root: the calculation stopped here and holds no volume
    if (p < 1 || p > 2 || valid == 0) return false;

    KanbenPageCheck(pp, 6, kKanbenRestartTwo);
    Step(m, 2);
    const double b = m.KanbenOffZoneCoefB(z.k), c = m.KanbenOffZoneCoefC(z.k);
    const std::string rc = VbFormat(m.KanbenOffZoneRc(z.k), "###0.000");
    // The numerator begins with -b and the sign of the picked root, so the formula shows one root
    // and not both. For rc = 2, b = -12 and c = 10 the square root is 8 and X is (12 + 8)/4 = 5 or
    // (12 - 8)/4 = 1.
    std::string before = VbFormat(b * -1, "######0.000") + m.KanbenOffTableSign(z.k, p);
    pp.prnFormulaMulti({.x = m.PrintLeftMm, .y = Y(m), .lead = Blanks(5) + "t" + z.K + "= ｛ ", .b = before,
                        .r = "(" + VbFormat(b, "####0.000") + ")**2 -4×(" + rc + ")×(" + VbFormat(c, "########0.000") + ")",
                        .o1 = "2×" + rc, .rootSize = 1, .rowOrder = 1});
    // The bracket gives X, which is the time raised to n/m, so the time itself is X raised to the
    // inverse: with n/m = 0.5, X = 5 gives t = 25.
    const std::string r = RaisedText(" ｝", t.eInv) + " ";
    // The time printed at the end is the stored root, not a power of the X rounded to three
    // decimals.
    const std::string q = " = " + RaisedText(RootText(m.KanbenOffTableText(z.k, p)), t.eInv) + " = " +
                          VbFormat(m.KanbenOffRootT(z.k, p), "##,##0.000 ") + m.KanbenTiUnitText;
    if (Landscape(m)) {
        UnitText(pp, m.PrintPosX, m.PrintPosY + kRootValueRiseMm, r + q);
    } else {
        UnitText(pp, m.PrintPosX, m.PrintPosY + kRootValueRiseMm, r);
        Step(m, 3);
        UnitText(pp, m.PrintLeftMm, Y(m), Blanks(7) + q);
    }
    return true;
}

// The sentence that names the duration adopted for zone k when its maximum lies after the rain.
void DurationSentence(PagePrinter& pp, const Zone& z)
{
    Model& m = pp.model();
    const int p = m.KanbenRootPick(z.k);
    const double td = m.KanbenTFormula, tp = m.KanbenOffRootT(z.k, p);
    const std::string& unit = m.KanbenTiUnitText;
    // This test mirrors the choice in AdoptedOf, so the two must be changed together. It picks the
    // case where the longest admitted duration is adopted; when the rainfall duration is shorter
    // than the maximum and is the basis, the sentence further down applies instead.
    if (tp > kKanbenLongestDuration && !(td < tp && m.KanbenTimeBasis == kTimeBasisDuration)) {
        KanbenPageCheck(pp, 4, kKanbenRestartTwo);
        Step(m, 2);
        pp.prnWrapped(Blanks(4) + KanbenLongestDurationSentence(tp, unit), 4);
        return;
    }
    if (!(td < tp)) return;
    // With 60 and 90 the text states 60 < 90 and then adopts 60 on the duration basis, or 90 on
    // any other.
    const std::string w = Blanks(4) + VbFormat(td, "####,##0.000") + unit + "(降雨継続時間)<" +
                          VbFormat(tp, "##,###,##0.000") + unit +
                          (m.KanbenTimeBasis == kTimeBasisDuration ? "より、t=" + VbFormat(td, "####,##0.000")
                                                                   : "であるが、t=" + VbFormat(tp, "####,##0.000")) +
                          unit + "を採用する。";
    KanbenPageCheck(pp, 4, kKanbenRestartTwo);
    Step(m, 2);
    pp.prnWrapped(w, 4);
}

void ZoneVolume(PagePrinter& pp, const Texts& t, const Zone& z)
{
    Model& m = pp.model();
    const Adopted ad = AdoptedOf(m, z.k);
    DurationSentence(pp, z);
    // Kept in the model and read back for the printed time; each zone that gets here replaces the
    // value of the one before.
    m.KanbenTAdopted = ad.t;
    KanbenPageCheck(pp, 8, kKanbenRestartTwo);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(5) + "この時の必要調節容量(V" + z.K + ")は、");
    Step(m, 2);
    const float y = Y(m);
    const std::string tt = VbFormat(m.KanbenTAdopted, "######0.000");
    // This is the condensed line of VolumeFormulaLines at the adopted time. With a = 100, n/m =
    // 0.5, b = 5, t = 25 min, a deduction of 4 and F = 0.3 it reads (100/(5 + 5) - 4)×0.3×25 = 45
    // m3. The result printed is ad.v, not this product.
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5) + "V" + z.K + " = (",
                   .numerator = VbFormat(m.KanbenA, "####0.000"), .denominator = RaisedText(tt, t.e) + t.sign + t.absB});
    const std::string l = " -" + VbFormat(m.KanbenOffRcZFc(z.k), kRcMask) + "）×" + VbFormat(m.KanbenOffFA6(z.k), kF6Mask) +
                          "×" + tt + Times60(m);
    const std::string value = " = " + VbFormat(ad.v, kVolumeMask) + " (m3)";
    if (Landscape(m)) {
        UnitText(pp, m.PrintPosX, y, l + value);
        return;
    }
    Text(pp, m.PrintPosX, y, l);
    Step(m, 2);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(8) + value);
}

// The whole area's storage line with the intensity of the time text `tau`.
IntensityTerms WholeIntensity(const Model& m, const Texts& t, const std::string& lead, const std::string& tau)
{
    // Unlike in ZoneIntensity, the whole time text goes under the root, so tau may be the letter t
    // or a number with decimals.
    return {.lead = lead, .numerator = VbFormat(m.KanbenA, kAMask), .general = RaisedText(tau, t.e) + t.sign + t.absB,
            .nagano = RaisedText("(" + tau + t.sign + t.absB + ")", t.e), .rootUnder = tau,
            .rootAfter = RaisedText(t.sign + t.absB + ")", t.e)};
}

// The zone volume at the rain's duration T' that the duration basis adopts after a scanned
// maximum beyond it: the substituted line of the form's shape and its value.
void ScannedVolumeAtDuration(PagePrinter& pp, const Texts& t, Shape shape, const Zone& z)
{
    Model& m = pp.model();
    const Adopted ad = AdoptedOf(m, z.k);
    const std::string tt = VbFormat(ad.t, "######0.000");
    KanbenPageCheck(pp, 8, kKanbenRestartTwo);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(5) + "この時の必要調節容量(V" + z.K + ")は、");
    Step(m, 2);
    LineIntensity(pp, shape, WholeIntensity(m, t, Blanks(5) + "V" + z.K + " =（", tt));
    Text(pp, m.PrintPosX, m.PrintPosY,
         " -" + VbFormat(m.KanbenOffRcZFc(z.k), kRcMask) + "）×" + VbFormat(m.KanbenOffFA6(z.k), kF6Mask) + "×" + tt +
             Times60(m));
    Step(m, 3);
    UnitText(pp, m.PrintLeftMm, Y(m), Blanks(6) + "= " + VbFormat(ad.v, kVolumeMask) + " (m3)");
    if (shape == Shape::Root) Step(m, 1);
}

// Steps 3 to 9 for one zone. Whether the report goes on after it.
bool PrintZone(PagePrinter& pp, const Texts& t, Shape shape, int k)
{
    Model& m = pp.model();
    const Zone z = ZoneOf(m, k);
    // Zone 1 needs no page check of its own, since PrintMixedAreaZones makes one before the
    // heading just above it.
    if (k == 1) {
        Step(m, 2);
        Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "1) 浸透処理区域に対する必要調節容量");
    } else {
        KanbenPageCheck(pp, 8, kKanbenRestartTwo);
        Step(m, 2);
        Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "2) 直接流出域に対する必要調節容量");
    }
    // An empty zone still returns true, so the other zone and the sum are printed.
    if (z.a == 0) {
        Step(m, 2);
        Text(pp, m.PrintLeftMm, Y(m), Blanks(5) + " 流域がないので、必要調節容量 V" + z.K + "= 0");
        return true;
    }
    Step(m, 2);
    VolumeFormulaLines(pp, t, shape, z);
    // These forms go without derivative and quadratic: the maximum found by the scan stands in
    // slot 1. The sentence naming it is printed for forms 1 and 2 with KanbenStd 0; otherwise the
    // formula lines are all the zone gets.
    if (m.KanbenFormulaForm != kFormGeneral) {
        if ((m.KanbenFormulaForm == 1 || m.KanbenFormulaForm == 2) && m.KanbenStd == 0) {
            KanbenPageCheck(pp, 3, kKanbenRestartTwo);
            Step(m, 2);
            UnitText(pp, m.PrintLeftMm, Y(m),
                     Blanks(5) + "V" + z.K + "が最大となるt" + z.K + "とV" + z.K + "の値は､t" + z.K + "=" +
                         VbFormat(m.KanbenOffRootT(z.k, 1), "####,##0.0") + m.KanbenTiUnitText + "､V" + z.K + "=" +
                         VbFormat(m.KanbenOffRootV(z.k, 1), kVolumeMask) + " (m3)である。");
            // The maximum is named first, then the reason for another duration, then the volume at
            // that duration, which is printed only when the rainfall duration takes over.
            DurationSentence(pp, z);
            if (AdoptedOf(m, z.k).limited) ScannedVolumeAtDuration(pp, t, shape, z);
        }
        return true;
    }
    Derivative(pp, t, z);
    Quadratic(pp, t, z);
    if (!Roots(pp, t, z)) return false;
    ZoneVolume(pp, t, z);
    return true;
}

void PondVolume(PagePrinter& pp)
{
    Model& m = pp.model();
    KanbenPageCheck(pp, 6, kKanbenRestartTwo);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(2) + "3) 調整池の必要調節容量");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(5) + "以上より、調整池の必要調節容量(V)は、以下のようになる。");
    Step(m, 2);
    // The total is a value of its own in the model, so it can differ in the decimals from the sum
    // of the two volumes printed before it.
    UnitText(pp, m.PrintLeftMm, Y(m),
             Blanks(5) + "V = V1 + V2 = " + VbFormat(m.KanbenV1, kVolumeMask) + " + " + VbFormat(m.KanbenV2, kVolumeMask) +
                 " = " + VbFormat(m.KanbenVolumeRounded, kVolumeMask) + "(m3)");
}

void Reference(PagePrinter& pp, const Texts& t, Shape shape)
{
    Model& m = pp.model();
    // The reference borrows the time of the direct-runoff zone and compares with a mixed area, so
    // it is printed only when both zones have an area.
    if (!(m.KanbenA1Infil > 0 && m.KanbenA2Direct > 0)) return;
    // Fw = f A / 6 of the whole area, unrounded as the reference volume is formed with it
    const double g2 = SingleValue(m.KanbenOffCoefTotal) * m.KanbenSumArea / kSquareMetresPerHa / kF6Divisor;
    // Zone 2 takes no Fc off, so its deduction is rc/Z alone, which is what an area without
    // infiltration needs.
    const std::string rcz = VbFormat(m.KanbenOffRcZFc(2), kRcMask);
    KanbenPageCheck(pp, 14, kKanbenRestartTwo);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(1) + "(3) (参考)浸透施設を設置しない場合");
    Step(m, 2);
    float y = Y(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Blanks(5) + "V=(ri-", .numerator = "rc", .denominator = "Z"});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = ")×60×t×f×A×", .numerator = "1", .denominator = "360"});

    Step(m, 2);
    LineIntensity(pp, shape, WholeIntensity(m, t, Blanks(5) + "V=（", "t"));
    pp.prnFormula({.x = m.PrintPosX, .y = m.PrintPosY, .lead = " - ", .numerator = VbFormat(m.KanbenOffRc(2), kRcMask),
                   .denominator = VbFormat(m.KanbenZ, "0.00")});
    pp.prnFormula({.x = m.PrintPosX, .y = m.PrintPosY,
                   .lead = "）×60×t×" + VbFormat(m.KanbenOffCoefTotal, kCoefMask) + "×" +
                           VbFormat(m.KanbenSumArea / kSquareMetresPerHa, kHaMask) + "×",
                   .numerator = "1", .denominator = "360"});
    if (m.KanbenTiUnit == kTiHours) Text(pp, m.PrintPosX, m.PrintPosY, Times60(m));
    if (shape == Shape::Root) Step(m, 1);

    Step(m, 2);
    LineIntensity(pp, shape, WholeIntensity(m, t, Blanks(6) + "=（", "t"));
    Text(pp, m.PrintPosX, m.PrintPosY, " -" + rcz + "）×" + VbFormat(g2, kF6Mask) + "×t" + Times60(m));
    if (shape == Shape::Root) Step(m, 1);

    // the time the reference volume was computed at: the direct-runoff zone's adopted duration
    const double t2 = AdoptedOf(m, 2).t;
    // The general form prints the time with three decimals in both places. The other forms show it
    // whole in the formula and with one decimal in the sentence: 37.4 becomes 37 and 37.4.
    const std::string t2Text = VbFormat(t2, shape == Shape::General ? "##,###,##0.000" : "##,###,##0");
    const std::string t2Sentence = VbFormat(t2, shape == Shape::General ? "##,###,##0.000" : "##,###,##0.0");
    KanbenPageCheck(pp, 8, kKanbenRestartTwo);
    Step(m, 2);
    pp.prnWrapped(Blanks(5) + "ここで、先に求めた直接流出域の値 t= " + t2Sentence + m.KanbenTiUnitText +
                      (AdoptedOf(m, 2).limited ? "(降雨継続時間)" : "") + "をVの式に代入すると、調整池の容量は、",
                  5);
    Step(m, 2);
    LineIntensity(pp, shape, WholeIntensity(m, t, Blanks(5) + "V=（", t2Text));
    Text(pp, m.PrintPosX, m.PrintPosY, " -" + rcz + "）×" + VbFormat(g2, kF6Mask) + "×" + t2Text + Times60(m));
    Step(m, 3);
    m.PrintPosY = Y(m);
    // Index 3 stands for the whole area here, not for a zone. The volume is read from there and is
    // not worked out from the printed line.
    UnitText(pp, m.PrintLeftMm, m.PrintPosY,
             Blanks(6) + "= " + VbFormat(m.KanbenOffRootV(3, 1), "##,###,##0.000 ") + " (m3)");
    if (shape == Shape::Root) Step(m, 1);
}

void Definitions(PagePrinter& pp)
{
    Model& m = pp.model();
    // Fifteen entries take 16 lines: the Step of 2 before the first and 14 steps of 1. A new entry
    // has to raise this number.
    KanbenPageCheck(pp, 16, kKanbenRestartTwo);
    Step(m, 2);
    const auto ha = [](double a) { return VbFormat(a / kSquareMetresPerHa, kHaMask); };
    struct Def {
        bool unit;
        std::string text;
    };
    const Def defs[] = {
        {true, "V :必要調節容量 (m3)"},
        {true, "V1,V2 :浸透処理区域及び直接流出域からの流入に対応する必要調節容量 (m3)"},
        {false, "f  :全区域の流出係数　f=" + FormatR(m.KanbenOffCoefTotal, kCoefMask)},
        {false, "f1 :浸透処理区域の流出係数　f1=" + FormatR(m.KanbenOffCoefInfil, kCoefMask)},
        {false, "f2 :直接流出域の流出係数　f2=" + FormatR(m.KanbenOffCoefDirect, kCoefMask)},
        {false, "A  :全区域の流域面積 (ha)  A=" + ha(m.KanbenSumArea)},
        {false, "A1 :浸透処理区域の流域面積 (ha)  A1=" + ha(m.KanbenA1Infil)},
        {false, "A2 :直接流出域の流域面積 (ha)  A2=" + ha(m.KanbenA2Direct)},
        {false, "ri :降雨強度曲線のt1､t2における平均降雨強度 (mm/hr)"},
        {false, "rc :下流許容放流量Qcに対応する浸透処理区域及び直接流出域での降雨強度 (mm/hr)"},
        {false, "t1,t2 :浸透処理区域及び直接流出域の最大容量を与える時間 " + KanbenTiUnitInParentheses(m)},
        {false, "Fc :浸透量(降雨換算) (mm/hr)"},
        {false, "a,b,n,m :降雨強度曲線式の定数"},
        {false, "Z  :定数  Z=" + FormatR(m.KanbenZ, "0.00")},
        {true, "Qc :下流許容放流量 (m3/s)  Qc=" + VbFormat(m.KanbenQc, "##0.0000")},
    };
    bool first = true;
    for (const Def& d : defs) {
        if (!first) Step(m, 1);
        first = false;
        if (d.unit) UnitText(pp, m.PrintLeftMm + kL1Mm, Y(m), d.text);
        else Text(pp, m.PrintLeftMm + kL1Mm, Y(m), d.text);
    }
}

}  // namespace

// Three ways lead out: no pond needed, no usable root in a zone, and the full report. Each ends
// its page with KanbenEndPage, so the caller has nothing left to print or close. The texts come
// from the caller, while the shape is read again from the model.
void PrintMixedAreaZones(PagePrinter& pp, const Texts& t)
{
    Model& m = pp.model();
    const Shape shape = ShapeOf(m);
    KanbenPageCheck(pp, 9, kKanbenRestartTwo);
    ++m.HeadingNumber;
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), FormatR(m.HeadingNumber, "0") + ". 簡便法による調整池の必要調節容量計算");
    Step(m, 2);
    if (m.KanbenOffPondNeeded != kPondNeeded) {
        // without a pond the calculation derived no volume: the section says so and ends the report
        UnitText(pp, m.PrintLeftMm, Y(m),
                 Blanks(2) + "末端流量≦許容放流量を満たすので、調整池は必要なく、必要調節容量は V = 0 (m3) である。");
        KanbenEndPage(pp, false);
        return;
    }
    Conditions(pp, t, shape);
    KanbenPageCheck(pp, 10, kKanbenRestartTwo);
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Y(m), Blanks(1) + "(2) 浸透施設を設置した場合");
    for (int k = 1; k <= 2; ++k) {
        if (!PrintZone(pp, t, shape, k)) {
            // no usable root: the report ends with the number of this page
            KanbenEndPage(pp, false, kKanbenRestartOne);
            return;
        }
    }
    PondVolume(pp);
    Reference(pp, t, shape);
    Definitions(pp);
    const bool pitchTable = m.KanbenPitchPrint == kPitchPrintYes;
    // The flag is true only when the pitch table still follows; PrintTiViTable must run after this
    // page has been ended.
    KanbenEndPage(pp, pitchTable);
    if (pitchTable) PrintTiViTable(pp);
}

}  // namespace kelvo::report::mixedarea
