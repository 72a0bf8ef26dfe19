// The flow time of a channel split into reaches, by the three reach methods of the
// concentration-time tool: the uniform-flow velocity method (Ttoryukeisan), the Kraven formula
// (Tkrabenkeisan) and the Rziha formula (Trucihakeisan). Each reads the reaches 1..TocRowCount of
// the reach data (TocTool) and the inflow time t1, and writes the reach times, the channel length
// L, the flow time t2 and the concentration time t = t1 + t2 (TocResult, min).
//
// A counted reach that the method cannot take (a length outside its range; a velocity outside its
// range for the velocity method; a drop the method does not take for Kraven and Rziha; a basin code
// other than 1 or 2 for Rziha) stops the
// calculation before anything is changed, with a message naming the reach. The hand-over to the
// basin screen and the tools menu (TocStoredTime, the settings file) is the screen's.
// Standard library only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/toolrecords.h"

namespace kelvo {

// Velocities of the Kraven table (m/s) and the slope bounds between them.
inline constexpr double kKravenSteepVelocity = 3.5;   // S >= 1/100
inline constexpr double kKravenMiddleVelocity = 3.0;  // 1/200 <= S < 1/100
inline constexpr double kKravenFlatVelocity = 2.1;    // S < 1/200, zero and negative slopes too
inline constexpr double kKravenSteepSlope = 1.0 / 100;
inline constexpr double kKravenMiddleSlope = 1.0 / 200;

// Coefficients and exponents of the Rziha formula (t in min, L and H in m).
inline constexpr double kRzihaNaturalCoef = 0.83;
inline constexpr double kRzihaNaturalExp = 0.6;
inline constexpr double kRzihaUrbanCoef = 0.36;
inline constexpr double kRzihaUrbanExp = 0.5;
inline constexpr double kMetresPerKm = 1000;

// Basin codes of the Rziha reaches (TocRowCode).
inline constexpr int16_t kRzihaNatural = 1;  // "自然流域"
inline constexpr int16_t kRzihaUrban = 2;    // "都市化流域"

// Seconds of a minute, and the resolution (1/10 min) of the reach times and of t1.
inline constexpr double kTocSecondsPerMinute = 60;
inline constexpr float kTocTimeSteps = 10.0f;

// The accepted inflow time: 0 <= t1 < 100 (min).
inline constexpr float kTocInflowTimeLimit = 100.0f;

// Messages of the calculations. A reach is named "河道区間No." + its number.
inline const std::string kTocReachName = "河道区間No.";
// The accepted values of a reach's length, velocity and drop, for the reach table's calculation and
// for the settings file's check after a read. A reach cell shows its value as "####0.00": its own
// bounds are the least value it shows above 0.00 and the widest it shows, so a reach time L/v and
// a slope H/L stay well inside single precision.
inline constexpr double kTocReachValueLeast = 0.01;
inline constexpr double kTocReachValueLimit = 99999.99;
inline constexpr FieldRange kTocReachLengthRange{"区間距離",
                                                 NumericRange::Between(kTocReachValueLeast, kTocReachValueLimit),
                                                 "の区間距離は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kTocReachVelocityRange{"平均流速",
                                                   NumericRange::Between(kTocReachValueLeast, kTocReachValueLimit),
                                                   "の平均流速は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kTocReachDropRange{"標高差", NumericRange::Between(kTocReachValueLeast, kTocReachValueLimit),
                                               "の標高差は\r\n0より大きい数値を入力のこと"};
// The Kraven formula also takes a level or rising reach (a drop of 0 or below: the flattest
// velocity), down to the widest value its cell shows.
inline constexpr NumericRange kKravenLevelDropAccepted = NumericRange::Between(-kTocReachValueLimit, 0.0);
inline constexpr FieldRange kTocInflowTimeRange{"流入時間", NumericRange{0.0, true, kTocInflowTimeLimit, false},
                                                "流入時間は\r\n正の整数で100より小さい数値を入力のこと"};
inline const std::string kTocReachLengthRule{kTocReachLengthRange.message};
inline const std::string kTocReachVelocityRule{kTocReachVelocityRange.message};
inline const std::string kTocReachDropRule{kTocReachDropRange.message};
inline const std::string kTocReachCodeRule = "の流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと";
// The inflow time out of range, and no reach at all (the velocity / Kraven screen and the Rziha
// screen word it apart).
inline const std::string kTocInflowTimeMessage{kTocInflowTimeRange.message};
inline const std::string kTocNoReachMessage = "距離と流速または標高差を\r\n少なくとも１つは入力のこと";
inline const std::string kRzihaNoReachMessage = "距離､標高差､流域の選択を\r\n少なくとも１つは入力のこと";

// Why a reach calculation did not run: the reach (1..50; 0 when the refusal names no reach) and
// the message to show.
struct TocReachStop {
    int reach = 0;
    std::string message;
};

// The Kraven velocity (m/s) of a reach of slope S = H / L: 3.5 from 1/100 up, 3.0 from 1/200 up,
// 2.1 below (the bounds are the double quotients, so S = 0.01 gives 3.5 and 0.005 gives 3.0).
double KravenVelocity(double slope);

// Whether the inflow time t1 (min) is accepted: 0 <= t1 < 100.
bool TocInflowTimeAccepted(float t1);

// Whether no reach 1..TocRowCount holds any value (lengths, second values and, for Rziha, codes
// all 0): a table the user has not filled in yet. `formula` is TocFormula (1, 2 or 3).
bool TocReachesEmpty(const TocTool& t, int formula);

// The first counted reach the method of `formula` (1 velocity, 2 Kraven, 3 Rziha) cannot take,
// as the calculation would refuse it; nothing when every reach 1..TocRowCount is usable.
std::optional<TocReachStop> TocReachRefusal(const TocTool& t, int formula);

// Whether the method of `formula` takes `drop` (kTocReachDropRange; for Kraven also
// kKravenLevelDropAccepted).
bool TocDropAccepted(int formula, double drop);

// The refusal of a drop read from a file that the method of `formula` does not take: the drop's
// message with the range the method takes (the Kraven formula also a level or rising reach).
std::string TocDropRefusal(int formula);

// The values of the reach settings just read (TocFormula 1, 2 or 3: t1 and the counted reaches),
// each judged as the reach screen judges it, a reach's refusal naming the reach; a reach value 0 is
// one not given yet (the screen asks for it when calculating). None for the other formulas.
RecordValues TocReachSettingsValues(const TocTool& t);

// Ttoryukeisan, the uniform-flow velocity method: t1 = Int(t1·10 + 0.5)/10 (stored back), then for
// each counted reach TocSectionTime(i) = L/v/60 min, rounded to 0.1 (Int(·10 + 0.5)/10, the
// product in single precision), TocFlowTime t2 = the sum of the reach times (single),
// TocChannelLength = the sum of L (m), TocResult = t1 + t2. Refused (nothing changes) as
// TocReachRefusal says. TocRowCount 0 gives t2 = 0 and t = t1.
std::optional<TocReachStop> TocVelocityCalc(TocTool& t);

// Tkrabenkeisan, the Kraven formula: as TocVelocityCalc, with TocSectionSlope(i) = H/L,
// TocSectionVelocity(i) = KravenVelocity(S) (over the typed velocities) and the reach time
// Int(L/v/60·10 + 0.5)/10 in double precision. Refuses a length of 0 or less.
std::optional<TocReachStop> TocKravenCalc(TocTool& t);

// Trucihakeisan, the Rziha formula with the unrounded t1: S = H/L (TocSectionSlope), the reach
// time Int(0.83·L/S^0.6/1000·10 + 0.5)/10 for code 1 (natural) or Int(0.36·L/S^0.5/1000·10 + 0.5)/10
// for code 2 (urbanised) min, in double precision and stored as a single; t2, L and t as above.
// Refuses a length or drop of 0 or less and a code other than 1 or 2.
std::optional<TocReachStop> TocRzihaCalc(TocTool& t);

// The calculation of `formula` (1, 2 or 3); any other formula gives a stop without a message. A
// result that is no finite number (a reach's time or slope, t2, L or t) is a stop naming it
// (NonFiniteResultMessage) that leaves `t` as it was.
std::optional<TocReachStop> TocReachCalc(TocTool& t, int formula);
inline constexpr std::string_view kTocResultCaption = "洪水到達時間";
inline constexpr std::string_view kTocFlowTimeCaption = "流下時間t2";
inline constexpr std::string_view kTocChannelLengthCaption = "流路長";
inline constexpr std::string_view kTocSectionTimeCaption = "各区間の流下時間";
inline constexpr std::string_view kTocSectionSlopeCaption = "各区間の勾配";

}  // namespace kelvo
