// The design infiltration amount of one infiltration facility and the evaluation of the field
// infiltration tests behind it:
//
//   QD (l/hr) = 1000 · K1 · K2 · K3 · K4 · K5 · α · a15 · HD · AP,   QD (m3/s) = QD (l/hr) / 3 600 000
//
// K1 from the shape of the test facility (trench 10 / L; cylinder 30 / D, times λ with side
// infiltration, times 3/4 near a trench; 1 for a full-size model), K2 from the suspended-solids load
// (X = So·A·f / L·Ro·T, y = 2.718281828^(−0.0075·X) to 0.01) or typed, a15 typed or the average of
// the test points' a15 at 15 °C (the water-viscosity table).
//
// Every function works on the tool's values in SintoTool and returns what the screen must show or
// say; none shows anything itself. Standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/fieldrange.h"
#include "core/model/toolrecords.h"

namespace kelvo {

// ---------------------------------------------------------------------------------------------
// Codes of the tool's values.
inline constexpr int16_t kSintoTestCylinder = 1;   // InfilTestKind: field test with a cylinder facility
inline constexpr int16_t kSintoTestModel = 2;      // InfilTestKind: full-size model facility
inline constexpr int16_t kSintoA15FromTests = 1;   // A15Mode: a15 evaluated from the test points
inline constexpr int16_t kSintoA15Typed = 2;       // A15Mode: a15 typed
inline constexpr int16_t kSintoShapeTrench = 1;    // InfilFacilityShape ("トレンチ型")
inline constexpr int16_t kSintoShapeCylinder = 2;  // InfilFacilityShape ("円筒型"); 0 is taken as 2
inline constexpr int16_t kSintoYes = 1;            // InfilSideOn / InfilTrenchNear(1): "あり"
inline constexpr int16_t kSintoNo = 2;             // InfilSideOn / InfilTrenchNear(1): "なし"

// Defaults set when the design-infiltration screen loads with a zero value.
inline constexpr float kSintoDefaultK3 = 0.9f;
inline constexpr float kSintoDefaultK4 = 0.95f;
inline constexpr float kSintoDefaultK5 = 1.3f;
inline constexpr float kSintoDefaultAlpha = 1.0f;
inline constexpr double kSintoDefaultLambda = 4.0;
// Defaults of the test evaluation screen: the point count 0 becomes 10, a bottom area 0 becomes 707.
inline constexpr int16_t kSintoDefaultTestRows = 10;
inline constexpr double kSintoDefaultTestArea = 707.0;

// ---------------------------------------------------------------------------------------------
// Messages (a line break is CR LF).
inline const std::string kSintoMsgTrenchWidth = "ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと";
inline const std::string kSintoMsgCylinderSide = "D＞0かつλ＞0のこと";
inline const std::string kSintoMsgCylinderDiameter = "D＞0のこと";
inline const std::string kSintoMsgInfilArea = "施設の浸透面積L(㎡)＞0のこと";
inline const std::string kSintoMsgNoTestPoint = "測点データは\r\n最低１個は入力のこと";

// Captions of the cylinder formula; SintoK1FactorText is appended, then "=".
inline const std::string kSintoCaptionCylSide = "K1=(30/D･λ)";
inline const std::string kSintoCaptionCylNoSide = "K1=(30/D)";
inline const std::string kSintoFactorText = "･3/4";

// Display masks of the results.
inline constexpr const char* kSintoMaskK1 = "##0.000";
inline constexpr const char* kSintoMaskY = "###0.00";
inline constexpr const char* kSintoMaskX = "#####0.000";
inline constexpr const char* kSintoMaskK2 = "###0.00";
inline constexpr const char* kSintoMaskK2Input = "0.00";
inline constexpr const char* kSintoMaskQDLitre = "#######0.000";
inline constexpr const char* kSintoMaskQD = "###0.0000000";
inline constexpr const char* kSintoMaskA15 = "####0.000";

// ---------------------------------------------------------------------------------------------
// Rounding of the tool: Int(v · 1000 + 0.5) / 1000 (floor, + 0.5, not the + 0.5001 of the design
// quantities), and the same to 0.01 for y.
double SintoRound3(double v);
double SintoRound2(double v);

// ---------------------------------------------------------------------------------------------
// The design infiltration amount.

// Why a calculation stopped.
enum class SintoStop {
    None,
    TrenchWidth,       // trench, L <= 0 (beep)
    CylinderSide,      // cylinder with side infiltration, D <= 0 or λ <= 0 (no beep)
    CylinderDiameter,  // cylinder without side infiltration, D <= 0 (beep)
    InfilArea,         // K2 from the formula, infiltration area L <= 0 (no beep)
    NotFinite,         // a result came out no finite number: nothing of the run is kept (beep)
    A15Range,          // the a15 evaluated from the test points lies above the a15 box's range (beep)
};

struct SintoOutcome {
    SintoStop stop = SintoStop::None;
    bool beep = false;
    std::string message;  // "" when the calculation ran through
    bool ok() const { return stop == SintoStop::None; }
};
SintoOutcome SintoStopOutcome(SintoStop stop);

// The nearness factor and its caption text: 0.75 and "･3/4" when InfilTrenchNear(1) is 1, else 1
// and "".
float SintoK1Factor(const SintoTool& t);
std::string SintoK1FactorText(const SintoTool& t);
// The caption of the cylinder formula for the current side infiltration and nearness:
// "K1=(30/D･λ)" or "K1=(30/D)", the factor text, "=".
std::string SintoCylinderCaption(const SintoTool& t);

// The whole calculation (the load of the screen, "計算実行", the navigation button before any
// calculation): step 1 K1 (cylinder test only), step 2 K2, step 3 QD; at the first missing input
// the stop and nothing after it changes. A y typed by hand that differs from the computed rate
// (SintoYInput > 0 and SintoYInput != SintoYCalc before the run) stays and is K2 (SintoSSLoad 0).
// A run whose results (K1, the SS load X, y, K2, QD) are not all finite numbers is undone and
// stops with NotFinite, its message naming the first such result (NonFiniteResultMessage). An a15
// evaluated from the test points (A15Mode 1) that the a15 rule refuses as too large, a test point's
// or the average, stops the run before K1 with A15Range, its message naming the test point that
// makes it (SintoEvaluatedA15Refusal).
SintoOutcome SintoCalculate(SintoTool& t);

// The steps one by one (SintoCalculate runs them in order).
SintoOutcome SintoCalcK1(SintoTool& t);  // step 1; does nothing for a full-size model test
SintoOutcome SintoCalcK2(SintoTool& t);  // step 2
void SintoCalcQD(SintoTool& t);          // step 3: SintoQDLitre and SintoQD, unrounded

// The clogging coefficient alone, silent (Enter in So, A, f, L, Ro, T): with a direct K2 nothing
// changes; otherwise X when L != 0 and, when X != 0, y, SintoYInput = y and K2 = y.
void SintoCalcK2Only(SintoTool& t);

// Enter actions of the input fields.
void SintoEnterTrenchWidth(SintoTool& t);    // L (cm): K1 = 10 / L when L != 0, SintoK1 = it
void SintoEnterDiameter(SintoTool& t);       // D: only without side infiltration (InfilSideOn 2)
void SintoEnterLambda(SintoTool& t);         // λ: only with side infiltration (InfilSideOn 1)
void SintoEnterSo(SintoTool& t);             // So cut to 0.001, then SintoCalcK2Only
void SintoEnterY(SintoTool& t, float y);     // K2 = y; SintoSSLoad 0 when y != SintoYCalc
void SintoEnterK2Input(SintoTool& t, float k2);  // > 0: clogging inputs and y 0, K2 = k2

// The option buttons of the shape coefficient (the screen shows or hides its controls): each sets
// its value, zeroes the other shape's inputs, sets λ 0 to 4 where λ is shown, recomputes K1 where
// its inputs are not 0 (silent) and copies SintoK1Calc into SintoK1 (cylinder test only).
void SintoSelectShape(SintoTool& t, int16_t shape);
void SintoSelectSide(SintoTool& t, int16_t side);
void SintoSelectNear(SintoTool& t, int16_t near);

// ---------------------------------------------------------------------------------------------
// The test evaluation.

// The water-temperature table: 8 rows, t (°C) and νt / ν15.
inline constexpr int kSintoWaterRows = 8;
inline constexpr float kSintoWaterTemp[kSintoWaterRows] = {0, 5, 10, 15, 20, 25, 30, 35};
inline constexpr float kSintoWaterRatio[kSintoWaterRows] = {1.58f, 1.34f, 1.16f, 1.0f,
                                                            0.89f, 0.77f, 0.71f, 0.64f};
inline constexpr float kSintoWaterTempMax = 35.0f;

// The values a test point's four inputs take, typed into the grid or read from a file; a 0 of the
// area, the depth or the infiltration is a value not entered (the point is then incomplete). The
// least is the least the column's mask shows, the top what its digits hold, so that Q15 and a15
// stay inside a single (Q15 ≤ 1.58 · 10^10, a15 ≤ 1.58 · 10^13). The water is liquid: 0 to 100 °C
// (the viscosity table's 35 °C is the evaluation's own limit, told when it runs).
inline constexpr FieldRange kSintoTestAreaRange{"浸透底面", NumericRange::Between(1, 9999999),
                                                "浸透底面(c㎡)は\r\n1～9999999の数値を入力のこと"};
inline constexpr FieldRange kSintoTestDepthRange{"湛水深", NumericRange::Between(0.001, 9999.999),
                                                 "湛水深(cm)は\r\n0.001～9999.999の数値を入力のこと"};
inline constexpr FieldRange kSintoTestQRange{"浸透量", NumericRange::Between(0.001, 9999999999.999),
                                             "浸透量(cm3/hr)は\r\n0.001～9999999999.999の数値を入力のこと"};
inline constexpr FieldRange kSintoTestTempRange{"水温", NumericRange::Between(0, 100),
                                                "水温(ﾟC)は\r\n0～100の数値を入力のこと"};

// The range of grid column `col` (1 area, 2 depth, 3 infiltration, 4 temperature); none for the
// other columns.
const FieldRange* SintoTestRange(int col);
// Whether `value` may stand in column `col`: inside its range, or 0 where 0 is a value not entered.
bool SintoTestValueHeld(int col, double value);
// The head of a point's refusal read from a file: "測点" i "の".
std::string SintoTestPointHead(int point);

// The ratio νt / ν15 at `temp` (°C), interpolated in the interval whose upper end is above temp
// (the last interval closed at 35 °C; 0 °C exactly 1.58; below 0 the first interval extended),
// rounded to 0.001; nullopt above 35 °C.
std::optional<float> SintoViscRatio(float temp);

// Whether point i (1-based) is complete: area != 0, depth != 0 and Q rounded to a whole number
// (halves to even) != 0.
bool SintoTestPointComplete(const SintoTool& t, int i);
// The number of the last complete point (0 when none).
int16_t SintoLastCompletePoint(const SintoTool& t);
// Recount: InfilTestRows = the last complete point; when none, 0 (keepWhenNone: left as it was).
void SintoRecountPoints(SintoTool& t, bool keepWhenNone);

// The message naming the first point 1..n above the table (35 °C): "測点" i "の水温は35ﾟC以下のこと".
inline const std::string kSintoMsgTempHighFirst = "測点";
inline const std::string kSintoMsgTempHighEnd = "の水温は35ﾟC以下のこと";
std::string SintoTempHighMessage(int point);
// The first point 1..InfilTestRows whose temperature lies above the table, or 0.
int SintoFirstPointAboveTable(const SintoTool& t);

// The evaluation of points 1..InfilTestRows: ratio, Q15 and (area and depth not 0) a15 of each
// point; SintoA15 = the sum over the count n (n != 0). A point above the table gets ratio, Q15 and
// a15 0 and the evaluation reports it (SintoA15 then unchanged). The results of the points after n
// become 0.
struct SintoEvalOutcome {
    int pointAboveTable = 0;  // 0, or the first point whose temperature is above 35 °C
    std::string message;      // its message, "" when the evaluation ran through
    bool ok() const { return pointAboveTable == 0; }
};
SintoEvalOutcome SintoEvaluateTests(SintoTool& t);

// Whether point i has an a15 of its own (area and depth not 0).
bool SintoTestPointHasA15(const SintoTool& t, int i);

// The rule of a15 (1/hr), typed in the kind screen's box or evaluated from the test points: above
// 0, and at most the widest value the box shows whole ("##0.000" in seven characters), so that
// a15 × K1..K5 × AP stays inside a single and a mistyped test input cannot pass as a design value.
inline const std::string kSintoA15Message = "a15は\r\n０より大きいこと";
inline constexpr NumericRange kSintoA15Accepted{0.0, false, 999.999, true};
// Whether a single-precision a15 keeps the rule (its top compared in single precision, where the
// stored 999.999 lies just above the decimal bound).
bool SintoA15Held(float a15);

// What the a15 rule says of the evaluation of points 1..InfilTestRows (SintoEvaluateTests run):
// none when every point's a15 and their average keep it. A point's a15 above the rule names the
// first such point (an average above the rule has one: the average is at most its largest term)
// and the inputs that make it; an average of 0 (points whose a15 round to 0) is told with no point.
struct SintoA15Refusal {
    int point = 0;  // the test point whose a15 breaks the rule; 0 for an average of 0
    std::string message;
};
inline const std::string kSintoMsgA15High = "a15(1/hr)は\r\n999.999以下のこと｡\r\n浸透底面･湛水深･浸透量を確かめて下さい｡";
inline const std::string kSintoMsgA15Evaluated = "測点の試験結果から求めた";  // heads a refusal of no one point
inline const std::string kSintoMsgA15Zero = "測点の試験結果から求めたa15は\r\n０より大きいこと";
// "測点" i "の" kSintoMsgA15High.
std::string SintoA15PointMessage(int point);
std::optional<SintoA15Refusal> SintoEvaluatedA15Refusal(const SintoTool& t);

// Loading the evaluation screen: InfilTestRows 0 becomes 10, a zero area of points 1..n becomes 707.
void SintoTestDefaults(SintoTool& t);

// Inserting an empty point or deleting one at point `row` (0 taken as 1): nothing when row > n,
// a delete nothing when n = 0; an insert with n = kSintoTestRows is refused (false).
bool SintoInsertPoint(SintoTool& t, int row);
bool SintoDeletePoint(SintoTool& t, int row);
// "数値消去": the four inputs of points 1..n become 0 (n and a15 unchanged).
void SintoClearPoints(SintoTool& t);

}  // namespace kelvo
