// Outlet-facility tables of a pond: the entered outlet sheets, their routing and report copies,
// and the inflow tank of a two-tank pond.
//
// A pond discharges through up to 10 facilities and a spillway, tried for up to 5 assumed outlet
// sections (cases). Facility index: in the entered sets facility k (1..10) is the k-th row of the
// outlet sheet and element 11 is the spillway (for the inflow tank: its high-water weir). The
// routing, report and calculation copies use compact order: slots 1..n are the n facilities
// (n = OutletFacilityCount, or TankOutletCount for the inflow tank) and slot n+1 holds what element
// 11 of the entered set holds; slots after n+1 stay 0. Every table here is sized by ModelAlloc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/fieldrange.h"

#include "core/model/fieldrange.h"
#include "core/model/table.h"

namespace kelvo {

// Facility slots per pond (10 facilities + the spillway) and assumed outlet sections (cases).
inline constexpr int kOutletSlots = 11, kSectionCases = 5;
// Rows of the inflow tank's level-area-volume tables.
inline constexpr int kTankHvRows = 100;
// Accepted values of the inflow tank of a two-tank pond. Its sheet counts one assumed case (the
// tables hold five) and 2..10 facilities, the overflow weir included, which is always the last.
inline constexpr FieldRange kTankCaseCountRange{"流入槽の仮定断面数", NumericRange::Between(1.0, kSectionCases),
                                                "流入槽の仮定断面数は1～5の範囲で入力してください"};
inline constexpr FieldRange kTankOutletCountRange{"流入槽の放流施設数", NumericRange::Between(2.0, 10.0),
                                                  "流入槽の放流施設数は2～10(越流堰を含む)の範囲で入力してください"};
// Facility counts of the cases after the first, which the sheet never sets.
inline constexpr FieldRange kTankOtherCaseCountRange{"流入槽の放流施設数", NumericRange::Between(0.0, 10.0),
                                                     "流入槽の放流施設数は0～10の範囲で入力してください"};
// Openings, weirs and coefficients of the inflow tank's facilities. The fields refuse 0 and below;
// their masks hold two integer digits. The upper limits are far above any real opening (1000 m)
// or coefficient (100; C1 also takes the codes 9.0 and 9.9 of the pressure-flow rules) and keep the
// discharges finite.
inline constexpr FieldRange kTankOrificeBLRange{"呑口幅BL(m)", NumericRange{0.0f, false, 1000.0, true},
                                                "呑口幅BL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTankOrificeDLRange{"呑口高さDL(m)", NumericRange{0.0f, false, 1000.0, true},
                                                "呑口高さDL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTankOrificeDL2Range{"雨降後の呑口高さDL2(m)", NumericRange{0.0f, false, 1000.0, true},
                                                 "雨降後の呑口高さDL2(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTankOrificeC1Range{"オリフィスの流量係数(C1)", NumericRange{0.0, false, 100.0, true},
                                                "オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTankWeirBLRange{"堰幅BL(m)", NumericRange{0.0f, false, 1000.0, true},
                                             "堰幅BL(m)＞0の範囲の数値を入力のこと"};
// The tank-HWL weir's height: a rectangular weir's discharge does not use it (stored 0 by older
// sheets); a trapezoidal weir needs it above 0.
inline constexpr FieldRange kTankWeirDLRange{"堰断面高さDL(m)", NumericRange{0.0f, false, 1000.0, true},
                                             "堰断面高さDL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTankRectWeirDLRange{"堰断面高さDL(m)", NumericRange::Between(0.0, 1000.0),
                                                 "堰断面高さDL(m)は0～1000の範囲で入力してください"};
inline constexpr FieldRange kTankWeirC2Range{"堰の流量係数(C2)", NumericRange{0.0f, false, 100.0, true},
                                             "堰の流量係数(C2)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTankSlopeM2Range{"側面勾配m2", NumericRange::Between(0.0, 1000.0),
                                              "側面勾配m2は0以上の数値を入力のこと"};
// The sills of the tank's facilities: the field takes any number; the levels' range holds every
// real datum.
inline constexpr FieldRange kTankSillRange{"敷高HL(m)", NumericRange::Between(-10000.0, 10000.0),
                                           "敷高HL(m)は-10000～10000の範囲で入力してください"};
// The tank's sills rise (or stay level) up to the overflow weir and its high-water weir.
inline constexpr std::string_view kTankSillOrder = "敷高の設定が間違ってします";
// The regulating pond's flap gate (an orifice in its slot 1) is not below the tank's orifice.
inline constexpr std::string_view kFlapGateBelowTank =
    "フラップゲート(オリフィス)の敷高は\r\n流入槽のオリフィス敷高以上に\r\n設定して下さい";

// Kind code of an outlet facility (OutletKindCode), stored in OutletShape, OutletRtShape,
// OutletRepShape, TankOutletKind and TankCalcKind.
enum OutletKind : int16_t {
    kOutletRaisedOrifice = 0,    // orifice whose opening height is raised after the rain (DL2 in M2)
    kOutletRectOrifice = 1,      // rectangular orifice
    kOutletCircOrifice = 2,      // circular orifice (BL = diameter)
    kOutletConstInfil = 3,       // constant-amount infiltration (一定量差引モデル)
    kOutletPump = 4,             // pump: starts at its sill, stops at DL
    kOutletTrench = 5,           // infiltration trench (貯留浸透モデル)
    kOutletBottom = 6,           // pond bottom without outlet (穴無底)
    kOutletTrapWeir = 7,         // trapezoidal weir (spillway)
    kOutletRectWeir = 8,         // rectangular weir (spillway)
    kOutletInfilPond = 9,        // infiltration pond
    kOutletCylBasin = 10,        // cylindrical infiltration basin (浸透円筒ます)
    kOutletRectBasin = 11,       // rectangular infiltration basin (浸透矩形ます)
    kOutletLargeInfil = 12,      // large storage-infiltration facility (大型貯留浸透施設)
    kOutletTankWeir = 13,        // two-tank pond: overflow weir ("越流堰") or flap gate
};

// The kinds whose discharge is an infiltration (3, 5, 9..12): it goes into the infiltration total
// of a step, not downstream, and OutletMix counts the facility as infiltrating. Kinds 9..12 exist
// on the guideline sheet only; the pond check refuses them on the simple sheet, so no routing
// needs to ask which sheet is in use.
constexpr bool IsInfiltrationKind(int kind)
{
    return kind == kOutletConstInfil || kind == kOutletTrench || (kind >= kOutletInfilPond && kind <= kOutletLargeInfil);
}

// The orifices (0, 1, 2) and weirs (7, 8): the kinds that pass water through an opening from its
// sill up. The simple sheet's kind 8 is the spillway's weir; where a rule holds on the guideline
// sheet only, the caller says so.
constexpr bool IsOrificeOrWeirKind(int kind)
{
    return kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice ||
           kind == kOutletTrapWeir || kind == kOutletRectWeir;
}

// The kinds whose discharge follows the pond's level alone: every kind but the pump, the
// constant-amount infiltration, the pond bottom and the two-tank weir. A pond whose slots are all
// of these is a level pool: its outflow rises only while its inflow exceeds it.
constexpr bool DischargeFollowsLevel(int kind)
{
    return kind != kOutletPump && kind != kOutletConstInfil && kind != kOutletBottom && kind != kOutletTankWeir;
}
// The same under the after-rain rule (`raiseRule`): an orifice raised after the rain passes more from
// the same level once the rain is over, so its pond empties faster than any level pool (its outflow
// after the rain may exceed the peak inflow).
constexpr bool DischargeFollowsLevel(int kind, bool raiseRule)
{
    return DischargeFollowsLevel(kind) && !(raiseRule && kind == kOutletRaisedOrifice);
}

// The infiltration kinds that infiltrate from a body of their own (5, 9..12): a void volume below
// their intake, a bottom at level - DL, faces and the influence coefficients Cw and Cm. Every
// infiltration kind but the constant-amount model (3), which only subtracts its rate.
constexpr bool IsStoringInfiltrationKind(int kind)
{
    return kind == kOutletTrench || (kind >= kOutletInfilPond && kind <= kOutletLargeInfil);
}

// OutletMix: the facility mix of the case being routed.
inline constexpr int16_t kMixAllInfiltrate = 1;   // every facility infiltrates
inline constexpr int16_t kMixSomeInfiltrate = 2;  // some do
inline constexpr int16_t kMixNoneInfiltrate = 3;  // none does
inline constexpr int16_t kMixAllPumps = 4;        // every facility is a pump
inline constexpr int16_t kMixInfilPump = 5;       // infiltration with at least one pump

// OutletInfilPos, OutletRtInfilPos, OutletRepInfilPos: the infiltrating faces.
inline constexpr int32_t kInfilPosAllAndBottom = 1;  // 全側面底面
inline constexpr int32_t kInfilPosBottom = 2;        // 底面
inline constexpr int32_t kInfilPosAllSides = 3;      // 全側面
inline constexpr int32_t kInfilPosOneSideBottom = 4; // 片側面底面 (trench only)
inline constexpr int32_t kInfilPosOneSide = 5;       // 片側面 (trench only)

// OutletAddHead, OutletRtAddHead, OutletRepAddHead: the additional water head (付加水圧).
inline constexpr int32_t kAddHeadUnset = 0;       // the box never ticked: not considered
inline constexpr int32_t kAddHeadConsidered = 1;
inline constexpr int32_t kAddHeadIgnored = 2;

// --- accepted values of the outlet sheets' fields, shared by the sheets and the pond check.
// The sheets refuse 0 and below for every size and coefficient; most give no upper limit. Where
// the calculation would run away on huge values (a width of 1e30 gives a peak outflow of 1e21
// m3/s) the limits below are far beyond anything built: sizes to 1000 m (the sheet itself keeps
// weir widths to 500 m), coefficients to 10 (a coefficient is at most about 3; C1 also carries the
// codes 9.0 and 9.9 of the 三重県 flow formula), discharges to 1000 m3/s. The infiltration
// facilities of the guideline sheet take the bounds the sheet keeps for their kind (its redisplay
// replaces any other value), beyond which the guideline's formulas were never fitted.
inline constexpr double kOutletSizeMax = 1000.0;      // m
inline constexpr double kOutletCoefMax = 10.0;        // discharge and influence coefficients
inline constexpr double kOutletDischargeMax = 1000.0; // m3/s, pumps and constant infiltration
// Levels: ±10000 m holds every datum a design uses and keeps the heads and the level table's spans
// finite (the simple sheet's grid refuses a sill beyond it as typed or pasted).
inline constexpr double kOutletLevelLimit = 10000.0;  // m

inline constexpr FieldRange kOutletFacilityCountRange{"放流施設数", NumericRange::Between(1, 10), "放流施設数は\r\n１～１0の整数値を入力のこと"};
inline constexpr FieldRange kSectionCaseCountRange{"仮定断面数", NumericRange::Between(0, kSectionCases), "仮定断面数は０～５の整数値としてください"};
inline constexpr FieldRange kOutletSillRange{"敷高HL(m)", NumericRange::Between(-kOutletLevelLimit, kOutletLevelLimit), "敷高HL(m)は-10000～10000の範囲の数値を入力してください"};
inline constexpr std::string_view kOutletSillOrderMessage = "敷高の設定が間違ってします";  // a sill below the one before it
// Orifices (kinds 0, 1, 2) and weirs (7, 8).
inline constexpr FieldRange kOrificeWidthRange{"呑口幅BL(m)", {0.0, false, kOutletSizeMax, true}, "呑口幅BL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kOrificeHeightRange{"呑口断面高さDL(m)", {0.0, false, kOutletSizeMax, true}, "呑口断面高さDL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kRaisedOrificeHeightRange{"雨降中の呑口高さDL(m)", {0.0, false, kOutletSizeMax, true}, "雨降中の呑口高さDL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kRaisedOrificeHeight2Range{"雨降後の呑口高さDL2(m)", {0.0, false, kOutletSizeMax, true}, "雨降後の呑口高さDL2(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kCircOrificeDiameterRange{"呑口径R(m)", {0.0, false, kOutletSizeMax, true}, "呑口幅BL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kOrificeC1Range{"オリフィスの流量係数(C1)", {0.0, false, kOutletCoefMax, true}, "オリフィスの流量係数(C1)＞0の範囲の数値を入力のこと"};
// The circular orifice takes no code of the 三重県 flow formula.
inline constexpr FieldRange kCircOrificeC1MieRange{"オリフィスの流量係数(C1)", NumericRange::Below(9.0), "三重県基準は円形オリフィスには対応していません"};
// Without the 三重県 flow formula its codes 9.0 and 9.9 are no coefficient.
inline constexpr std::string_view kMieCodeWithoutFormula = "三重県流量公式基準を選択";
inline constexpr FieldRange kWeirC2Range{"堰の流量係数(C2)", {0.0, false, kOutletCoefMax, true}, "堰の流量係数(C2)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kSmallOrificeC2Range{"微小オリフィスの流量係数(C2)", {0.0, false, kOutletCoefMax, true}, "微小オリフィスの流量係数(C2)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kWeirWidthRange{"堰断面幅BL(m)", {0.0, false, kOutletSizeMax, true}, "堰断面幅BL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kWeirHeightRange{"堰断面高さDL(m)", {0.0, false, kOutletSizeMax, true}, "堰断面高さDL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTrapWeirWidthRange{"下幅BL(m)", {0.0, false, kOutletSizeMax, true}, "下幅BL(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kTrapWeirHeightRange{"高さDL(m)", {0.0, false, kOutletSizeMax, true}, "高さDL(m)＞0の範囲の数値を入力のこと"};
// Side slope 1 : m2; the sheet keeps 0 or more, and no slope is flatter than 1 : 100.
inline constexpr FieldRange kTrapWeirSlopeRange{"法勾配m2", NumericRange::Between(0, 100), "法勾配m2は0～100の範囲の数値を入力してください"};
// Pump (kind 4) and constant-amount infiltration (kind 3).
inline constexpr FieldRange kPumpStopLevelRange{"ポンプ停止水位Hu(m)", NumericRange::Between(-kOutletLevelLimit, kOutletLevelLimit), "ポンプ停止水位Hu(m)は-10000～10000の範囲の数値を入力してください"};
inline constexpr FieldRange kPumpCapacityRange{"ポンプ仕事量Qo", {0.0, false, kOutletDischargeMax, true}, "ポンプ仕事量Qo＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kConstInfilQoRange{"浸透量Qo", {0.0, false, kOutletDischargeMax, true}, "浸透量Qo＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kInfilUpperLevelRange{"上限水位Wm(m)", NumericRange::Between(-kOutletLevelLimit, kOutletLevelLimit), "上限水位Wm(m)は-10000～10000の範囲の数値を入力してください"};
// Slope a of the simple sheet's rate rules (m3/s per m of head); negative slopes are taken as 0.
inline constexpr FieldRange kRateSlopeRange{"勾配a", NumericRange::Between(-kOutletDischargeMax, kOutletDischargeMax), "勾配aは-1000～1000の範囲の数値を入力してください"};
// Infiltration trench of the simple sheet (kind 5): porosity as a fraction.
inline constexpr FieldRange kSimpleTrenchWidthRange{"トレンチ幅(m)", {0.0, false, kOutletSizeMax, true}, "トレンチ幅は0より大きい値を入力してください"};
inline constexpr FieldRange kSimpleTrenchHeightRange{"トレンチ高さ(m)", {0.0, false, kOutletSizeMax, true}, "トレンチ高さは0より大きい値を入力してください"};
inline constexpr FieldRange kSimpleTrenchQoRange{"浸透量Qo(m3/s/m)", NumericRange::Between(0, kOutletDischargeMax), "浸透量Qoは0以上の値を入力してください"};
inline constexpr FieldRange kSimpleTrenchLengthRange{"全長L(m)", {0.0, false, 100000.0, true}, "全長L(m)は0より大きい値を入力してください"};
inline constexpr FieldRange kSimpleTrenchPorosityRange{"空隙率", {0.0, false, 1.0, true}, "空隙率は0より大きく1以下の値を入力してください"};
// Infiltration facilities of the guideline sheet (kinds 5, 9, 10, 11, 12).
inline constexpr FieldRange kTrenchWidthRange{"トレンチ幅W(m)", {0.0, false, 10.0, true}, "トレンチ幅W(m)=1.5程度の数値を入力のこと"};
inline constexpr FieldRange kTrenchHeightRange{"トレンチ高さD(m)", {0.0, false, 5.0, true}, "トレンチ高さD(m)≦2の範囲の数値を入力のこと"};
inline constexpr FieldRange kTrenchLengthRange{"延長L(m)", {0.0, false, 100000.0, true}, "延長L(m)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kInfilPondHeightRange{"浸透池高さD(m)", NumericRange::Between(0, 5), "浸透池高さD(m)は0～5の範囲の数値を入力してください"};
// Pond areas up to 1000 ha.
inline constexpr FieldRange kInfilPondBottomRange{"池底面積S1(㎡)", {0.0, false, 1.0e7, true}, "浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと"};
inline constexpr FieldRange kInfilPondTopRange{"池上面水面積S2(㎡)", {0.0, false, 1.0e7, true}, "砕石天端水面積S2(㎡)≧S1の範囲の数値を入力のこと"};
inline constexpr FieldRange kCylBasinDiameterRange{"直径R(m)", {0.0, false, 50.0, true}, "0.2≦直径R(m)＜10の範囲の数値を入力のこと"};
inline constexpr FieldRange kBasinHeightRange{"ます高さD(m)", {0.0, false, 10.0, true}, "ます高さD(m)≦2の範囲の数値を入力のこと"};
inline constexpr FieldRange kBasinCountRange{"ますの個数N", {0.0, false, 1.0e6, true}, "ますの個数N＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kRectBasinWidthRange{"ます幅W(m)", {0.0, false, 100.0, true}, "正方形ます(W=L)の場合は､0＜ます幅W＜80、\r\n矩形ます(W<L)の場合は､幅W=4程度です"};
inline constexpr FieldRange kRectBasinLengthRange{"ます長さL(m)", {0.0, false, 300.0, true}, "ます長さL(m)は0より大きく300以下の数値を入力してください"};
inline constexpr FieldRange kLargeInfilWidthRange{"短辺幅W(m)", NumericRange::Between(5, 50), "5≦幅W≦50の値を入力のこと"};
inline constexpr FieldRange kLargeInfilHeightRange{"高さD(m)", {0.0, false, 10.0, true}, "高さD(m)≦5の範囲の数値を入力のこと"};
inline constexpr FieldRange kLargeInfilLengthRange{"長辺長L(m)", NumericRange::Between(5, 250), "5≦長さL(m)≦250\r\nの範囲の値を入力"};
inline constexpr FieldRange kSoilKoRange{"土壌飽和透水係数(m/hr)", {0.0, false, 100.0, false}, "土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kPorosityPercentRange{"空隙率(%)", {0.0, false, 100.0, true}, "空隙率(%)＞0の範囲の数値を入力のこと"};
inline constexpr FieldRange kGroundwaterCoefRange{"影響係数(地下水位)", {0.0, false, kOutletCoefMax, true}, "影響係数(地下水位)は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kCloggingCoefRange{"影響係数(目づまり)", {0.0, false, kOutletCoefMax, true}, "影響係数(目づまり)は\r\n0より大きい数値を入力のこと"};
// Conduit of an orifice under the river level (sluice formula): lengths to 10 km, entrance loss to
// 100, Manning roughness to 1.
inline constexpr FieldRange kConduitLengthRange{"ｵﾘﾌｨｽ長さL(m)", {0.0, false, 10000.0, true}, "データが、未入力"};
inline constexpr FieldRange kConduitEntryLossRange{"流入損失係数(λ)", {0.0, false, 100.0, true}, "データが、未入力"};
inline constexpr FieldRange kConduitRoughnessRange{"ｵﾘﾌｨｽ粗度係数(n)", {0.0, false, 1.0, true}, "データが、未入力"};

struct OutletTables {
    // --- pond-level counts and flags
    PondTable<int16_t> OutletFacilityCount{"OutletFacilityCount", Grp::Main};  // number of outlet facilities (1..10)
    PondTable<int16_t> SectionCaseCount{"SectionCaseCount", Grp::Main};        // assumed outlet sections (cases) 1..5; 0 = pond without outlet section
    // Facility mix of the case being routed, set by the routing engine at the start of a run:
    // 1 all infiltration kinds (3, 5, 9..12), 2 some, 3 none, 4 all pumps, 5 infiltration with at
    // least one pump (the table routing counts only kinds 3 and 5 as infiltration and never sets 5).
    PondTable<int16_t> OutletMix{"OutletMix", Grp::Main};
    // 1 when the level of entry 1 equals that of entry OutletFacilityCount+1 for the current case;
    // the level-discharge table then uses a 0.001 m pitch and 50 rows.
    PondTable<int16_t> OutletLevelsEqual{"OutletLevelsEqual", Grp::Main};
    PondTable<int16_t, 1> SectionHasTrench{"SectionHasTrench", Grp::Main, {kSectionCases}};  // per case: 1 when it holds an infiltration trench (kind 5), else 0
    PondTable<float, 1> CaseVoidVolume{"CaseVoidVolume", Grp::Main, {kSectionCases}};        // per case: sum of OutletVoidVolume over its facilities (m3)
    // The refined level table of each case (rows, levels m, areas m2, volumes m3) as that case's
    // routing prepared it: the case's facilities insert their void storage into it, so cases of
    // one pond can differ, and HvPitchH/A/V hold only the case prepared last. A case's report
    // pages print from its own; 0 rows until the case has been routed.
    PondTable<int16_t, 1> CasePitchRowCount{"CasePitchRowCount", Grp::Main, {kSectionCases}};
    PondSeries<double, 2> CasePitchH{"CasePitchH", Grp::Main, {kSectionCases, 1}};
    PondSeries<double, 2> CasePitchA{"CasePitchA", Grp::Main, {kSectionCases, 1}};
    PondSeries<double, 2> CasePitchV{"CasePitchV", Grp::Main, {kSectionCases, 1}};
    // --- the outlet sheets' screen values (not stored in the project file)
    // Assumed section (1..SectionCaseCount) shown on the outlet sheet; 1 after every load.
    int16_t SectionCase = 1;
    // Failure flags (0 or 1) of the eight tests of the outlet sheet's check before the next screen,
    // cleared at the start of each section and by the sheet's redisplay: sills in order (敷高),
    // kind (形状), width or diameter (幅･径), height / Wm / stop level, C1 or Qo, C2 or a, length
    // L (全長Lm), and the fourth value (height after the rain, porosity, side slope m2).
    int16_t OutletCheckSill = 0;
    int16_t OutletCheckShape = 0;
    int16_t OutletCheckWidth = 0;
    int16_t OutletCheckHeight = 0;
    int16_t OutletCheckC1 = 0;
    int16_t OutletCheckC2 = 0;
    int16_t OutletCheckLength = 0;
    int16_t OutletCheckM2 = 0;
    // One note per assumed section (1..5) of that check: the faulty items in test order
    // ("敷高:× 形状:× "); "" when the section passed.
    VbArray<std::string, 1> OutletCheckNotes{{kSectionCases}};

    // --- entered set (outlet-facility sheets; stored in the project file), (facility 1..11, case 1..5)
    // The numeric columns BL, DL, C1, C2, LenN, M2 are shared by the kinds; their meaning follows
    // the kind and the sheet:
    //   orifices and weirs: BL opening or weir width (m), circular orifice diameter D; DL opening or
    //     weir height (m); C1 orifice discharge coefficient; C2 weir or small-orifice coefficient;
    //     M2 trapezoidal-weir side slope m2, or for kind 0 the opening height after the rain DL2 (m).
    //     With MieFlowFormula 1, C1 also takes the codes 9.9 and 9.0 of the two pressure-flow rules.
    //   pump (4): DL stop level Hu (m); C1 pump discharge Qo (m3/s).
    //   simple outlet sheet (GuidelineInfiltration 1):
    //     kind 3 (constant-amount infiltration): DL upper level Wm (m), C1 infiltration Qo (m3/s),
    //       C2 slope a;
    //     kind 5 (trench): BL bottom width (m), DL height (m), C1 Qo per m of trench (m3/s/m),
    //       C2 slope a, LenN total length L (m), M2 porosity as a decimal.
    //   guideline outlet sheet (GuidelineInfiltration 2), infiltration kinds (5, 9..12):
    //     BL trench or basin width W (m), cylinder diameter R; DL infiltration height D (m);
    //     C1 fixed infiltration Qo, or the basin or large-facility length L (m); C2 saturated
    //     hydraulic conductivity ko of the soil (m/hr); LenN trench length L (m), number of basins N,
    //     or the pond's top area S2; M2 porosity (%).
    PondTable<double, 1> OutletSill{"OutletSill", Grp::Main, {kOutletSlots}};  // sill level (m) per facility (pump: start level; kind 6: pond bottom); 11 = HWL, the spillway crest
    PondTable<int16_t, 2> OutletShape{"OutletShape", Grp::Main, {kOutletSlots, kSectionCases}};        // kind code (OutletKind / OutletKindCode 0..13)
    PondTable<std::string, 2> OutletName{"OutletName", Grp::Main, {kOutletSlots, kSectionCases}};      // facility name as typed
    PondTable<float, 2> OutletBL{"OutletBL", Grp::Main, {kOutletSlots, kSectionCases}};                // column BL (see above)
    PondTable<float, 2> OutletDL{"OutletDL", Grp::Main, {kOutletSlots, kSectionCases}};                // column DL (see above)
    PondTable<double, 2> OutletC1{"OutletC1", Grp::Main, {kOutletSlots, kSectionCases}};               // column C1 (see above)
    PondTable<float, 2> OutletC2{"OutletC2", Grp::Main, {kOutletSlots, kSectionCases}};                // column C2 (see above)
    PondTable<float, 2> OutletLenN{"OutletLenN", Grp::Main, {kOutletSlots, kSectionCases}};            // column LenN (see above)
    PondTable<float, 2> OutletM2{"OutletM2", Grp::Main, {kOutletSlots, kSectionCases}};                // column M2 (see above)
    // Infiltrating faces of an infiltration facility (also of the large storage-infiltration
    // facility, kind 12): 1 全側面底面 (all sides and bottom), 2 底面 (bottom), 3 全側面 (all
    // sides), 4 片側面底面 (one side and bottom), 5 片側面 (one side).
    PondTable<int32_t, 2> OutletInfilPos{"OutletInfilPos", Grp::Main, {kOutletSlots, kSectionCases}};
    PondTable<float, 2> OutletCw{"OutletCw", Grp::Main, {kOutletSlots, kSectionCases}};                // groundwater-level influence coefficient Cw (infiltration kinds)
    PondTable<float, 2> OutletCm{"OutletCm", Grp::Main, {kOutletSlots, kSectionCases}};                // clogging influence coefficient Cm (infiltration kinds)
    PondTable<int32_t, 2> OutletAddHead{"OutletAddHead", Grp::Main, {kOutletSlots, kSectionCases}};    // additional water head (付加水圧) of an infiltration facility: 1 considered, 2 not
    PondTable<double, 2> OutletOrificeLen{"OutletOrificeLen", Grp::Main, {kOutletSlots, kSectionCases}};  // orifice conduit length L (m), used when the river level influences the outlet
    PondTable<float, 2> OutletEntryLoss{"OutletEntryLoss", Grp::Main, {kOutletSlots, kSectionCases}};     // orifice conduit entrance loss coefficient λ
    PondTable<float, 2> OutletRoughness{"OutletRoughness", Grp::Main, {kOutletSlots, kSectionCases}};     // orifice conduit Manning roughness n
    // Level (m) of each entry in compact order: 1..n the facilities' levels, n+1 the HWL; the
    // lateral-overflow pond sets entry 1 to the weir crest.
    PondTable<double, 1> OutletEntryLevel{"OutletEntryLevel", Grp::Main, {kOutletSlots}};

    // --- routing copy (compact order, filled from the entered set by the outlet level table
    // builder before routing), (slot 1..11, case 1..5)
    // Level (m) used by the routing: the entry level, or for orifice kinds under one option the
    // opening-centre level, rounded to 0.001 m.
    PondTable<double, 2> OutletRtLevel{"OutletRtLevel", Grp::Main, {kOutletSlots, kSectionCases}};
    PondTable<int16_t, 2> OutletRtShape{"OutletRtShape", Grp::Main, {kOutletSlots, kSectionCases}};          // kind code (OutletKind)
    PondTable<std::string, 2> OutletNameSorted{"OutletNameSorted", Grp::Main, {kOutletSlots, kSectionCases}};  // names in the order of the outlet level table
    PondTable<float, 2> OutletRtBL{"OutletRtBL", Grp::Main, {kOutletSlots, kSectionCases}};  // column BL; a circular orifice routed as a square: side √(3.1415926·D²/4)
    PondTable<float, 2> OutletRtDL{"OutletRtDL", Grp::Main, {kOutletSlots, kSectionCases}};  // column DL; a circular orifice routed as a square: side √(3.1415926·D²/4)
    // Diameter D of a circular orifice routed as its equivalent square (0 otherwise); element
    // (1, 1) is also the orifice diameter edited in the main window's automatic-calculation frame.
    PondTable<float, 2> OutletRtDiameter{"OutletRtDiameter", Grp::Main, {kOutletSlots, kSectionCases}};
    PondTable<double, 2> OutletRtC1{"OutletRtC1", Grp::Main, {kOutletSlots, kSectionCases}};              // column C1
    PondTable<float, 2> OutletRtC2{"OutletRtC2", Grp::Main, {kOutletSlots, kSectionCases}};               // column C2
    PondTable<float, 2> OutletRtLenN{"OutletRtLenN", Grp::Main, {kOutletSlots, kSectionCases}};           // column LenN
    PondTable<float, 2> OutletRtM2{"OutletRtM2", Grp::Main, {kOutletSlots, kSectionCases}};               // column M2
    PondTable<int32_t, 2> OutletRtInfilPos{"OutletRtInfilPos", Grp::Main, {kOutletSlots, kSectionCases}};  // infiltrating faces (codes of OutletInfilPos)
    PondTable<int32_t, 2> OutletRtAddHead{"OutletRtAddHead", Grp::Main, {kOutletSlots, kSectionCases}};    // additional water head: 1 considered, 2 not
    PondTable<float, 2> OutletRtCw{"OutletRtCw", Grp::Main, {kOutletSlots, kSectionCases}};               // groundwater-level influence coefficient Cw
    PondTable<float, 2> OutletRtCm{"OutletRtCm", Grp::Main, {kOutletSlots, kSectionCases}};               // clogging influence coefficient Cm
    PondTable<double, 2> OutletRtOrificeLen{"OutletRtOrificeLen", Grp::Main, {kOutletSlots, kSectionCases}};  // orifice conduit length L (m)
    PondTable<float, 2> OutletRtEntryLoss{"OutletRtEntryLoss", Grp::Main, {kOutletSlots, kSectionCases}};     // orifice conduit entrance loss λ
    PondTable<float, 2> OutletRtRoughness{"OutletRtRoughness", Grp::Main, {kOutletSlots, kSectionCases}};     // orifice conduit roughness n
    // The facility whose values slot k holds, by its number on the outlet sheet (1..n in the
    // sheet's order, n+1 the spillway): it travels with the facility when the copy is ordered by
    // level, so that the pages print every facility under its own number and in the sheet's order
    // (0: never recorded, the slot holds facility k).
    PondTable<int16_t, 2> OutletRtEntered{"OutletRtEntered", Grp::Main, {kOutletSlots, kSectionCases}};
    // Void storage of an infiltration trench = BL × porosity × LenN × DL, rounded to 0.001 (m3);
    // 0 for other kinds.
    PondTable<float, 2> OutletVoidVolume{"OutletVoidVolume", Grp::Main, {kOutletSlots, kSectionCases}};
    // Bottom level of an infiltration trench = sill − D, rounded to 0.001 (m); 0 for other kinds.
    PondTable<float, 2> OutletTrenchBottom{"OutletTrenchBottom", Grp::Main, {kOutletSlots, kSectionCases}};
    // Text of the infiltration discharge Qd at H = D per facility (11 = spillway row), printed on
    // the infiltration pages.
    PondTable<std::string, 1> OutletQdText{"OutletQdText", Grp::Main, {kOutletSlots}};

    // --- report copy (made with the routing copy; compact order), (slot 1..11, case 1..5)
    PondTable<double, 2> OutletPrintLevel{"OutletPrintLevel", Grp::Main, {kOutletSlots, kSectionCases}};  // copy of OutletRtLevel, printed as the sill ("敷高=") or a pump's stop level
    PondTable<std::string, 2> OutletNamePrint{"OutletNamePrint", Grp::Main, {kOutletSlots, kSectionCases}};  // second copy of the sorted names (OutletNameSorted)
    PondTable<int16_t, 2> OutletRepShape{"OutletRepShape", Grp::Main, {kOutletSlots, kSectionCases}};      // kind code (OutletKind)
    PondTable<float, 2> OutletRepBL{"OutletRepBL", Grp::Main, {kOutletSlots, kSectionCases}};              // column BL
    PondTable<float, 2> OutletRepDL{"OutletRepDL", Grp::Main, {kOutletSlots, kSectionCases}};              // column DL
    PondTable<float, 2> OutletRepDiameter{"OutletRepDiameter", Grp::Main, {kOutletSlots, kSectionCases}};  // circular-orifice diameter (as OutletRtDiameter)
    PondTable<float, 2> OutletRepC1{"OutletRepC1", Grp::Main, {kOutletSlots, kSectionCases}};              // column C1, held as single here (printed C1 has single precision)
    PondTable<float, 2> OutletRepC2{"OutletRepC2", Grp::Main, {kOutletSlots, kSectionCases}};              // column C2
    PondTable<float, 2> OutletRepLenN{"OutletRepLenN", Grp::Main, {kOutletSlots, kSectionCases}};          // column LenN
    PondTable<float, 2> OutletRepM2{"OutletRepM2", Grp::Main, {kOutletSlots, kSectionCases}};              // column M2
    PondTable<float, 2> OutletRepCw{"OutletRepCw", Grp::Main, {kOutletSlots, kSectionCases}};              // groundwater-level influence coefficient Cw
    PondTable<float, 2> OutletRepCm{"OutletRepCm", Grp::Main, {kOutletSlots, kSectionCases}};              // clogging influence coefficient Cm
    PondTable<int32_t, 2> OutletRepAddHead{"OutletRepAddHead", Grp::Main, {kOutletSlots, kSectionCases}};  // additional water head: 1 considered, 2 not
    PondTable<int32_t, 2> OutletRepInfilPos{"OutletRepInfilPos", Grp::Main, {kOutletSlots, kSectionCases}};  // infiltrating faces (codes of OutletInfilPos)

    // --- inflow tank of a two-tank pond: entered set (TankOutlet..., facility 1..11) and
    // calculation copy (TankCalc..., compact order), (slot, case 1..5)
    // Slot 11 of the entered set (slot n+1 of the copy) is the tank's high-water weir, "槽HWL": a
    // rectangular or trapezoidal weir at the tank's high water level ("矩形堰(槽HWLのみ)",
    // "台形堰(槽HWLのみ)"). The overflow weir into the regulating pond (kind 13, "越流堰") is always
    // the last facility of the tank; its crest is WeirCrest and its width WeirWidth.
    PondTable<int16_t, 1> TankOutletCount{"TankOutletCount", Grp::Main, {kSectionCases}};  // number of inflow-tank outlets per case (only case 1 is used)
    PondTable<int16_t> TankCaseCount{"TankCaseCount", Grp::Main};                          // number of assumed cases of the inflow tank
    PondTable<double, 2> TankOutletSill{"TankOutletSill", Grp::Main, {kOutletSlots, kSectionCases}};  // sill level (m); slot 11 = the tank's high water level
    PondTable<double, 2> TankCalcSill{"TankCalcSill", Grp::Main, {kOutletSlots, kSectionCases}};      // sill level (m); slot n+1 = the tank's high water level
    PondTable<std::string, 2> TankOutletName{"TankOutletName", Grp::Main, {kOutletSlots, kSectionCases}};  // facility name
    PondTable<std::string, 2> TankCalcName{"TankCalcName", Grp::Main, {kOutletSlots, kSectionCases}};      // facility name
    PondTable<int16_t, 2> TankOutletKind{"TankOutletKind", Grp::Main, {kOutletSlots, kSectionCases}};  // kind code (OutletKind); 13 = overflow weir "越流堰", always last
    PondTable<int16_t, 2> TankCalcKind{"TankCalcKind", Grp::Main, {kOutletSlots, kSectionCases}};      // kind code (OutletKind); 13 = overflow weir "越流堰", always last
    PondTable<float, 2> TankOutletBL{"TankOutletBL", Grp::Main, {kOutletSlots, kSectionCases}};  // width (m); circular orifice: diameter
    PondTable<float, 2> TankCalcBL{"TankCalcBL", Grp::Main, {kOutletSlots, kSectionCases}};      // width (m); equivalent-square side of a converted circular orifice
    PondTable<float, 2> TankCalcDiameter{"TankCalcDiameter", Grp::Main, {kOutletSlots, kSectionCases}};  // diameter of a circular orifice converted to a square (0 otherwise)
    PondTable<float, 2> TankOutletDL{"TankOutletDL", Grp::Main, {kOutletSlots, kSectionCases}};  // height (m)
    PondTable<float, 2> TankCalcDL{"TankCalcDL", Grp::Main, {kOutletSlots, kSectionCases}};      // height (m); equivalent-square side of a converted circular orifice
    PondTable<double, 2> TankOutletC1{"TankOutletC1", Grp::Main, {kOutletSlots, kSectionCases}};  // column C1
    PondTable<double, 2> TankCalcC1{"TankCalcC1", Grp::Main, {kOutletSlots, kSectionCases}};      // column C1
    PondTable<float, 2> TankOutletC2{"TankOutletC2", Grp::Main, {kOutletSlots, kSectionCases}};   // column C2
    PondTable<float, 2> TankCalcC2{"TankCalcC2", Grp::Main, {kOutletSlots, kSectionCases}};       // column C2
    PondTable<float, 2> TankOutletLenN{"TankOutletLenN", Grp::Main, {kOutletSlots, kSectionCases}};  // column LenN
    PondTable<float, 2> TankCalcLenN{"TankCalcLenN", Grp::Main, {kOutletSlots, kSectionCases}};      // column LenN
    PondTable<float, 2> TankOutletM2{"TankOutletM2", Grp::Main, {kOutletSlots, kSectionCases}};  // column M2
    PondTable<float, 2> TankCalcM2{"TankCalcM2", Grp::Main, {kOutletSlots, kSectionCases}};      // column M2
    PondTable<float, 2> TankOutletCw{"TankOutletCw", Grp::Main, {kOutletSlots, kSectionCases}};  // groundwater-level influence coefficient Cw
    PondTable<float, 2> TankCalcCw{"TankCalcCw", Grp::Main, {kOutletSlots, kSectionCases}};      // groundwater-level influence coefficient Cw
    PondTable<float, 2> TankOutletCm{"TankOutletCm", Grp::Main, {kOutletSlots, kSectionCases}};  // clogging influence coefficient Cm
    PondTable<float, 2> TankCalcCm{"TankCalcCm", Grp::Main, {kOutletSlots, kSectionCases}};      // clogging influence coefficient Cm

    // --- inflow tank's level-area-volume table, (row 1..100, case 1..5)
    PondTable<int16_t, 1> TankHvCount{"TankHvCount", Grp::Main, {kSectionCases}};      // rows of the table per case
    PondTable<double, 2> TankHvH{"TankHvH", Grp::Main, {kTankHvRows, kSectionCases}};  // water levels H(i) (m), rising
    PondTable<double, 2> TankHvA{"TankHvA", Grp::Main, {kTankHvRows, kSectionCases}};  // water-surface area (m2) per level
    PondTable<double, 2> TankHvV{"TankHvV", Grp::Main, {kTankHvRows, kSectionCases}};  // storage volume (m3) per level
    // The table prepared for routing (not stored), (row 1..100, 1).
    PondTable<int16_t, 1> TankHvUsedCount{"TankHvUsedCount", Grp::Main, {1}};          // row count of the prepared table
    PondTable<double, 2> TankHvUsedH{"TankHvUsedH", Grp::Main, {kTankHvRows, 1}};      // levels (m)
    PondTable<double, 2> TankHvUsedA{"TankHvUsedA", Grp::Main, {kTankHvRows, 1}};      // areas (m2)
    PondTable<double, 2> TankHvUsedV{"TankHvUsedV", Grp::Main, {kTankHvRows, 1}};      // volumes (m3)

    // --- two-tank series per time step: bound 1, enlarged to the number of calculation steps by
    // the network calculation driver before routing
    // Discharge (m3/s) over the overflow weir, signed: positive from the inflow tank into the
    // regulating pond, negative back over the weir.
    PondSeries<double> TankOverflowSeries{"TankOverflowSeries", Grp::Main, {1}};
    // Flow back from the regulating pond into the inflow tank through the flap gate (the
    // regulating pond's facility 1 when that is an orifice), stored one step later.
    PondSeries<double> TankReturnSeries{"TankReturnSeries", Grp::Main, {1}};
};

}  // namespace kelvo
