// The check of a pond's data before it is calculated. A project file may hold values that no input
// screen accepts (an old file, a careless edit, a damaged file); the calculation then would crash,
// run without end or give numbers nobody can sign. Every value the calculation of a pond uses is
// checked here against the range its input field accepts (declared once beside its table as a
// FieldRange), every code against its set, every table for the order the calculation assumes
// (levels rising, volumes not falling) and for being present and sized for the pond's kind.
//
// Used by the network calculation and the automatic search before anything is calculated, and by
// any later caller that calculates a pond (reports, simulation).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/resultfile.h"
#include "core/model/fieldrange.h"
#include "core/model/model.h"

namespace kelvo {

// What is wrong with a pond: where, which value, and the message of its input field.
struct PondFault {
    int stage = 0;
    int pond = 0;
    std::string field;    // the value as the user knows it, with its row or facility ("放流施設2の幅")
    std::string message;  // why it is refused (the input field's own message where one fits)
};

// Collects the first fault of one pond. Each check returns whether the value passed; after the
// first fault every further check passes without looking, so a checker may go on without testing.
class PondCheck {
public:
    PondCheck(const Model& model, int stage, int pond) : m(model), st(stage), p(pond) {}

    const Model& m;
    const int st;
    const int p;

    // `value` lies in the field's range and is finite; `where` is put before the caption
    // ("放流施設2の"), `row` after it when above 0 ("水位 (3行目)").
    bool range(double value, const FieldRange& field, std::string_view where = {}, int row = 0);
    // `value` is one of `codes`.
    bool code(int value, std::initializer_list<int> codes, std::string_view caption, std::string_view where = {});
    // `value` is finite (any value the calculation takes that has no field range of its own).
    bool finite(double value, std::string_view caption, std::string_view where = {}, int row = 0);
    // A fault found by the checker itself.
    bool fail(std::string field, std::string message);

    bool ok() const { return !fault_; }
    const std::optional<PondFault>& fault() const { return fault_; }

private:
    std::optional<PondFault> fault_;
};

// Messages of the check.
inline const std::string kCodeOutsideSet = "この項目の値が選択肢にありません";
inline const std::string kValueNotFinite = "数値ではありません(無限大または非数)";
inline const std::string kPondRefusedHead = "のデータに誤りがあるため計算できません。";
inline const std::string kPondFieldSeparator = "：";
inline const std::string kPondFaultLineBreak = "\r\n";
// The infiltration-type pond's model outside its codes: where it is chosen again.
inline const std::string kInfilModelField = "浸透量の算定方法";
inline const std::string kInfilModelHint =
    "\r\n「１．流域条件」画面の「浸透量の算定方法」で、有効降雨モデル・一定量差し引きモデル・貯留浸透モデルの"
    "いずれかを選んでください";
// The additional head of a guideline sheet's infiltration facility outside its codes: where it is
// set again.
inline const std::string kAddHeadCaption = "付加水圧";
inline const std::string kAddHeadRefusedHint =
    "\r\n「放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力」画面で、この施設の「個別入力シート表示」を開き、"
    "付加水圧の「考慮する」を選び直してください";
// Message when the network's shape does not fit its tables (a damaged or hand-edited project):
// nothing of such a network is calculated.
inline const std::string kNetworkShapeFault = "池の配置データに誤りがあるため計算できません。";
inline const std::string kNetworkShapeField = "池の配置";

// The first fault of pond (st, p), or nothing when the calculation can take its data. A network
// whose shape does not fit its tables (NetworkShapeFits), or a pond outside that shape, is a fault
// of kNetworkShapeField before anything of the pond is looked at.
std::optional<PondFault> CheckPondData(const Model& m, int st, int p);
// The input pitch of pond (st, p)'s recorded rainfall suits the calculation: in the free mode of the
// rational formula it is the calculation pitch, or a multiple of it that the arrival time is a
// multiple of (an arrival time of 0 counts as one); in the other modes any pitch in range suits.
bool RecordedPitchAccepted(const Model& m, int st, int p);

// The parts of the check, each in a file of its own:
// rainfall, hyetograph, basin, runoff (rational formula, modified RRL), flood arrival time,
// calculation and print pitches, recorded rain, hydrographs and river conditions (pondcheck_rain);
void CheckRainAndRunoff(PondCheck& c);
// the pond's kind and type, its level-area-volume tables and the two-tank data (pondcheck_levels);
void CheckPondKindAndLevels(PondCheck& c);
// its outlet facilities, spillway and infiltration facilities (pondcheck_outlets).
void CheckOutletFacilities(PondCheck& c);
// the river's channel section, the project's settings, the automatic search's limits and the
// travel times between stages (pondcheck_river).
void CheckRiverSectionAndNetwork(PondCheck& c);

// a lateral-overflow pond of the second product mode: its weir, reach, start table and sections
// (pondcheck_lateral).
void CheckLateralPond(PondCheck& c);
inline const std::string kLateralPitchField = "計算距離ピッチ(m)";
inline const std::string kLateralPitchMessage = "計算距離ピッチは0より大きい数値を入力のこと";
inline const std::string kLateralTooManySections = "計算断面数が200を超えます。計算距離ピッチを大きくしてください";
inline const std::string kLateralWeirEndField = "越流堰下流端の断面";
inline const std::string kLateralNoWeirEndSection = "越流堰下流端の位置に断面がありません";
inline const std::string kLateralReachField = "堰上下流端間距離";
inline const std::string kLateralReachNotWeir = "一定率の断面変化では、堰幅Lと等しくなる距離を入力のこと";
inline const std::string kLateralWeirNotWithin = "堰幅Lより長く、No.1が越流堰下流端より下流になる距離を入力のこと";
inline const std::string kLateralEndShapesField = "上下流端の断面形状";
inline const std::string kLateralEndShapesDiffer = "上下流端とも単断面か複断面のどちらかに統一すること";
inline const std::string kLateralDistancesField = "河道断面の距離";
inline const std::string kLateralDistancesFall = "No1からNonへ大きくなるように入力のこと";
inline const std::string kLateralStartStepField = "始端断面の水位刻み";
inline const std::string kLateralStartStepMessage = "水位刻みが0です。設定を見直してください";
inline const std::string kLateralStartHwlField = "始端断面のHWL";
inline const std::string kLateralStartHwlMessage = "始端断面のHWLは河床敷高より高くすること";
inline const std::string kLateralZeroSlope = "河道縦断勾配が0では始端断面の水位-流量表を計算できません";
inline const std::string kLateralZeroRoughness = "粗度係数が0では始端断面の水位-流量表を計算できません";
inline const std::string kLateralStartTableField = "始端断面の水位-流量表";
inline const std::string kLateralStartTableRows = "2行以上入力のこと";
inline const std::string kLateralStartTableRising = "流量は上の行より大きくすること";
inline const std::string kLateralCoordinatePoints = "座標は3点以上入力のこと";
inline const std::string kLateralCoordinateBottom = "最も低い点が両端の点にあります。河床は両端の点の間に入力のこと";
inline const std::string kLateralVariantRefused = "この種類の横越流施設は計算できません";
inline const std::string kLateralWeirCountField = "越流堰の数";
inline const std::string kLateralOneWeir = "越流堰は1箇所のみ計算できます";
inline const std::string kLateralSectionsField = "河道断面";
inline const std::string kLateralTwoSections = "河道断面は2断面以上入力のこと";
inline const std::string kLateralCrestField = "堰敷高Hc(m)";
inline const std::string kLateralCrestAboveBed = "堰敷高は河床敷高より高くすること";
inline const std::string kLateralInflowCount = "流入量データの数が流入量の表を超えます";

// The guard behind the check: the first result of pond (st, p) that is not a finite number (its
// cases' maxima, its peak inflow, its inflow and outflow series), or nothing. Such a result is never
// shown, written or passed on to the next stage. A pond under the river's level also has its river
// level per step scanned.
std::optional<PondFault> CheckPondResults(const Model& m, int st, int p);
inline const std::string kResultNotFinite = "計算結果が数値になりません(無限大または非数)。入力値を確認してください。";
// A lateral-overflow pond of the second product mode whose outlets discharge more than could
// reach the pond and leave its storage (its peak inflow and overflow, plus twice its largest
// storage over one step, beyond a rounding of kOutflowTolerance): the outlets stand where the pond
// holds no water that could feed them (a sill below the pond's bottom), and no number of the run is
// one to sign. Part of CheckPondResults.
std::optional<PondFault> LateralOutflowBeyondInflow(const Model& m, int st, int p);
inline constexpr double kOutflowTolerance = 1e-4;
inline const std::string kPondOutflowField = "池からの最大放流量";
inline const std::string kPondOutflowBeyondInflow =
    "池への流入量と貯留量を超える放流量になりました。放流施設・洪水吐の敷高が池の底より低くないか確認してください。";

// Any other pond (a pond of the network, single or two-tank, however routed): each case's peak
// outflow to the downstream side, its peak discharge through the facilities and its peak in-pond
// infiltration may not pass the pond's peak inflow plus what its storage can release within one
// step (twice its largest storage over a step: the pond starts every case empty at its lowest
// facility, so all it can drain is what came in), and its largest storage may not pass the whole
// volume that flowed into it over the run (the trapezoid of the inflow series). Both bounds take
// the routing's own rounding: single-precision flows of four decimals, kOutflowTolerance of the
// bound and the last decimal of every step's flow. A river above the outlets only holds water
// back (a gate under the river discharges nothing), so neither bound changes with it. The field
// names the case ("ケース2の") or the tank ("流入槽の", "調節池の"). Part of CheckPondResults.
std::optional<PondFault> PondOutflowBeyondInflow(const Model& m, int st, int p);
// An orifice or weir of a case whose sill stands below the pond's floor (the first level of its
// level table): the pond holds nothing, its inflow leaving as it comes. Part of CheckPondResults.
inline const std::string kPondSillBelowFloor =
    "放流施設の敷高が池の底(水位-容量表の最低水位)より低いため、池に水がたまりません。放流施設の敷高を池の底以上にしてください。";
inline const std::string kPondVolumeField = "最大貯留量";
inline const std::string kPondVolumeBeyondInflow =
    "池への総流入量を超える貯留量になりました。池の水位-容量表と放流施設の敷高を確認してください。";
// A constant infiltration (or the simple sheet's trench) whose fixed amount alone passes more than
// the pond's peak inflow: the pond never holds the water it would take, and its outflow is refused
// above. The fault names the facility ("ケース1の放流施設2の浸透量") and says what to make smaller.
inline const std::string kFacilityWord = "放流施設";
inline const std::string kInfiltrationAmountField = "浸透量";
inline const std::string kInfiltrationBeyondInflow1 = "一定の浸透量";
inline const std::string kInfiltrationBeyondInflow2 = "m3/sが池への最大流入量";
inline const std::string kInfiltrationBeyondInflow3 =
    "m3/sを超えるため、池に水がたまりません。この施設の浸透量(一定量、またはトレンチの単位長さ当たりの浸透量×延長)を最大流入量より小さくしてください。";
inline const std::string kCaseWord1 = "ケース";
inline const std::string kCaseWord2 = "の";
inline const std::string kInflowTankWord = "流入槽の";
inline const std::string kRegulatingPondWord = "調節池の";

// PondName (core/files/resultfile.h) names the pond of a fault.
// The whole message of a fault: PondName + kPondRefusedHead, a line break, field + "：" + message.
std::string PondFaultText(const Model& m, const PondFault& fault, const std::string& head = kPondRefusedHead);
// The faults of several ponds in one message: the first kShownPondFaults of them (each as
// PondFaultText with `head`), a blank line between two, then how many more ponds fail.
inline constexpr std::size_t kShownPondFaults = 5;
inline const std::string kMoreFaultsText1 = "ほかに";
inline const std::string kMoreFaultsText2 = "個の池にも誤りがあります。";
std::string PondFaultsText(const Model& m, const std::vector<PondFault>& faults, const std::string& head = kPondRefusedHead);

}  // namespace kelvo
