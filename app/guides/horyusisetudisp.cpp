// The choice of the outlet facilities' help window (see horyusisetudisp.h).
#include "app/guides/horyusisetudisp.h"

#include <string>

#include "core/model/runvalues.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// The window captions of the frames.
const std::string kFrameCaptions[kOutletHelpFrames] = {
    "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)",
    "１．矩形オリフィス",
    "２．円形オリフィス",
    "３．浸透(一定量差引モデル)",
    "４．ポンプ",
    "５．浸透トレンチ(貯留浸透モデル)",
    "６．穴無底(施設のない池底)",
    "７．台形オリフィス(洪水吐のみ)",
};
// The lateral-overflow pond's list numbers the pump third.
const std::string kLateralPumpCaption = "３．ポンプ";

// These pond types count as lateral only together with kProductLateral; see
// IsSecondModeLateralPond.
constexpr int16_t kLateralPondTypeStorage = 11, kLateralPondTypeInfiltration = 12;

}  // namespace

std::optional<OutletHelpChoice> ChooseOutletHelp(int n, bool lateralPond, bool orificeRaiseRule)
{
    // The lateral list is numbered differently, so its indexes are mapped one by one: 4 gives
    // frame 4 under the caption numbered ３, while 5 gives frame 6 with its usual caption.
    if (lateralPond) {
        switch (n) {
        case 2: return OutletHelpChoice{1, kFrameCaptions[1]};
        case 3: return OutletHelpChoice{2, kFrameCaptions[2]};
        case 4: return OutletHelpChoice{4, kLateralPumpCaption};
        case 5: return OutletHelpChoice{6, kFrameCaptions[6]};
        default: return std::nullopt;
        }
    }
    // Index 1 is the one entry tied to a rule; 2 to 8 ignore orificeRaiseRule.
    if (n == 1 && !orificeRaiseRule) return std::nullopt;
    if (n < 1 || n > kOutletHelpFrames) return std::nullopt;
    // List indexes start at 1 and frames at 0: n = 3 gives frame 2, the circular orifice.
    return OutletHelpChoice{n - 1, kFrameCaptions[n - 1]};
}

bool IsSecondModeLateralPond(const Model& m)
{
    const int16_t type = m.PondType(m.CurStage, m.CurPond);
    return m.ProductMode == kProductLateral && (type == kLateralPondTypeStorage || type == kLateralPondTypeInfiltration);
}

std::optional<OutletHelpChoice> OutletHelpForTag(const Model& m, const std::string& tag)
{
    // Text without a leading number gives 0, which passes the whole-number test and is then turned
    // down by ChooseOutletHelp.
    const double n = Val(tag);
    const bool whole = n == static_cast<int>(n);
    if (!whole) return std::nullopt;
    return ChooseOutletHelp(static_cast<int>(n), IsSecondModeLateralPond(m), m.OrificeRaiseRule != 0);
}

}  // namespace kelvo::gui
