// The simplified-method data block's resets and shared helpers (see kanbenblock.h).
#include "tools/kanben/kanbenblock.h"

#include <algorithm>

#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Rounding unit of the adopted volumes (m3).
constexpr double kHundreds = 100.0;

// Empties row r of every row table.
void ClearRow(KanbenTool& t, int r)
{
    t.KanbenRowZone(r) = 0;
    t.KanbenSubCoef(r) = 0;
    t.KanbenSubBasinQ(r) = 0;
    t.KanbenSubTrenchQ(r) = 0;
    t.KanbenSubBasinN(r) = 0;
    t.KanbenSubTrenchN(r) = 0;
    t.KanbenSubPavementQ(r) = 0;
    t.KanbenSubPavementN(r) = 0;
    t.KanbenFacilityName(r).clear();
    t.KanbenFacArea(r) = 0;
    t.KanbenFacVolume(r) = 0;
    t.KanbenFacQ(r) = 0;
    t.KanbenFacRc(r) = 0;
}

}  // namespace

// The rows to empty start after the current KanbenFacilityRows, so a caller has to put the final
// count in place first.
void KanbenClearRowsAfterCount(KanbenTool& t)
{
    // The clamp keeps the loop inside the tables: a count of 3 empties rows 4 to 20, -1 is taken
    // as 0 and empties all of them, and 25 is taken as 20, so the loop would start at 21 and does
    // nothing.
    const int first = std::clamp<int>(t.KanbenFacilityRows, 0, kKanbenRows) + 1;
    for (int r = first; r <= kKanbenRows; ++r) ClearRow(t, r);
}

void KanbenResetOnRecordRead(Model& m)
{
    m.KanbenRootX1 = 0;
    m.KanbenRootX2 = 0;
    m.KanbenRootX = 0;
    m.KanbenTiMax = 0;
    m.KanbenDiscriminant(1) = 0;
    m.KanbenRcZFc = 0;
    m.KanbenFA6 = 0;
    KanbenClearRowsAfterCount(m);
}

void KanbenResetForNewData(Model& m)
{
    m.KanbenPitch = 0;
    m.KanbenFileVersion = 0;
    m.KanbenArea = 0;
    m.KanbenCoefF = 0;
    m.KanbenA = 0;
    m.KanbenB = 0;
    m.KanbenN = 0;
    m.KanbenM = 0;
    m.KanbenDuration = 0;
    m.KanbenGuideTi = 0;
    m.KanbenQc = 0;
    m.KanbenZ = 0;
    // Has to be 0 before the closing call, which then starts at row 1; with an old count of 5 left
    // here, rows 1 to 5 would survive.
    m.KanbenFacilityRows = 0;
    m.KanbenKind = 0;
    m.KanbenInfilPondArea = 0;
    m.KanbenInfilK = 0;
    // The factor and the unit text keep their old values until KanbenApplyTiUnit turns this 0 into
    // minutes.
    m.KanbenTiUnit = 0;
    // The prefectural guideline's inputs.
    m.KanbenCoefF1 = m.KanbenCoefF2 = 0;
    m.KanbenAreaInside = m.KanbenAreaOutside = m.KanbenAreaDirect = 0;
    m.KanbenA50 = m.KanbenA1y = m.KanbenA100 = 0;
    m.KanbenB50 = m.KanbenB1y = m.KanbenB100 = 0;
    m.KanbenN50 = m.KanbenN1y = m.KanbenN100 = 0;
    m.KanbenM50 = m.KanbenM1y = m.KanbenM100 = 0;
    m.KanbenHeadH = m.KanbenOverflowHh = 0;
    m.KanbenSpillB0 = m.KanbenSpillB1 = 0;
    m.KanbenTitle.clear();
    m.KanbenOfficeName.clear();
    KanbenClearRowsAfterCount(m);
}

void KanbenApplyTiUnit(KanbenTool& t)
{
    if (t.KanbenTiUnit != kKanbenTiHours) t.KanbenTiUnit = kKanbenTiMinutes;
    const bool hours = t.KanbenTiUnit == kKanbenTiHours;
    t.KanbenTiFactor = hours ? kKanbenHoursFactor : kKanbenMinutesFactor;
    t.KanbenTiUnitText = hours ? kKanbenHoursText : kKanbenMinutesText;
}

// For 12345 the sum 123.45 + 0.5 is cut to 123 and gives 12300, while 12350 gives 12400; 9999.9 is
// below the limit and comes back unrounded.
double KanbenAdoptedVolume(double v)
{
    // Int(V / 100 + 0.5) * 100 from 10000 up.
    if (v >= kKanbenHundredsFrom) return Int(v / kHundreds + 0.5) * kHundreds;
    return v;
}

}  // namespace kelvo
