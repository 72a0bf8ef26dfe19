// Routing copy of the outlets, used-table extension, table preparation and outlet order.
#include "core/routing/outletcopy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/routing/leveltable.h"
#include "core/routing/stacksort.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kPiSquare = 3.1415926;   // π of the equivalent square of a circular orifice
constexpr double kPiRim = 3.1415;         // π of the pond's circumference 2·√(π·A)
constexpr double kDefaultCircumference = 100.0;  // m, when the table gives no top area
constexpr double kHwlMargin = 0.5;        // m, height of the extension row above the HWL
constexpr double kMilli = 1000.0;         // rounding factor of levels and height steps (0.001 m)
constexpr int kSpillwayElement = 11;      // the spillway's element on the outlet sheets
constexpr int kTankLastFacility = 10;     // last facility element of the inflow tank's sheet

// Element of the outlet sheet that routing slot k (1..n+1) copies.
int EnteredElement(int k, int n) { return k <= n ? k : kSpillwayElement; }

// Side of the square with the area of a circle of diameter d: √(d² × π / 4), in double precision,
// kept as a single.
float EquivalentSquareSide(float d)
{
    const double dd = static_cast<double>(d);
    return static_cast<float>(std::sqrt(dd * dd * kPiSquare / 4));
}

// Sill of the equivalent square whose centre lies at the circle's centre, the circle's invert at
// `invert`: Int((D / 2 + invert − a / 2) × 1000 + 0.5001) / 1000.
double SquareSill(float d, double invert, float side)
{
    return Round5001(static_cast<double>(d / 2) + invert - static_cast<double>(side / 2), kMilli);
}

// --- RoutingCopyRefresh steps ------------------------------------------------------------------

// Width, height, diameter and level of routing slot k of case c from the outlet sheet. The spillway
// (slot n + 1) is a weir of its width at its crest whatever code of an opening it was entered
// under: a circle there keeps its diameter as its width and the crest as its level (the square of
// its area would move the crest above the HWL the pond is held at).
void RefreshSlot(Model& m, int st, int p, int k, int c, int n)
{
    const int e = EnteredElement(k, n);
    const int kind = m.OutletShape(st, p, e, c);
    const double entry = m.OutletEntryLevel(st, p, k);
    if (kind == kOutletCircOrifice && k == n + 1) m.OutletRtDiameter(st, p, k, c) = m.OutletBL(st, p, e, c);
    if (kind != kOutletCircOrifice || k == n + 1) {
        m.OutletRtBL(st, p, k, c) = m.OutletBL(st, p, e, c);
        m.OutletRtDL(st, p, k, c) = m.OutletDL(st, p, e, c);
        m.OutletRtLevel(st, p, k, c) = entry;
        return;
    }
    const float d = m.OutletBL(st, p, e, c);
    if (m.CircularOrificeCalc == kCircularAsSquare) {
        const float side = EquivalentSquareSide(d);
        m.OutletRtDiameter(st, p, k, c) = d;
        m.OutletRtBL(st, p, k, c) = side;
        m.OutletRtDL(st, p, k, c) = side;
        m.OutletRtLevel(st, p, k, c) = SquareSill(d, entry, side);
    } else if (m.CircularOrificeCalc == kCircularAsCircle) {
        m.OutletRtDiameter(st, p, k, c) = d;
        m.OutletRtBL(st, p, k, c) = d;
        m.OutletRtDL(st, p, k, c) = 0;
        m.OutletRtLevel(st, p, k, c) = entry;
    }
}

// The inflow tank's calculation copy of a two-tank pond, compact order, the overflow crest
// (element 11) in slot TankOutletCount + 1.
void RefreshTankCopy(Model& m, int st, int p)
{
    const int cases = m.TankCaseCount(st, p);
    for (int c = 1; c <= cases; ++c) {
        const int count = m.TankOutletCount(st, p, c);
        for (int k = 1; k <= kOutletSlots; ++k) {
            m.TankCalcKind(st, p, k, c) = kOutletRaisedOrifice;
            m.TankCalcSill(st, p, k, c) = 0;
            m.TankCalcBL(st, p, k, c) = 0;
            m.TankCalcDL(st, p, k, c) = 0;
            m.TankCalcDiameter(st, p, k, c) = 0;
            m.TankCalcC1(st, p, k, c) = 0;
            m.TankCalcC2(st, p, k, c) = 0;
            m.TankCalcName(st, p, k, c).clear();
            m.TankCalcLenN(st, p, k, c) = 0;
            m.TankCalcM2(st, p, k, c) = 0;
            m.TankCalcCw(st, p, k, c) = 0;
            m.TankCalcCm(st, p, k, c) = 0;
            if (count < k && k <= kTankLastFacility) continue;
            const int j = k == kSpillwayElement ? count + 1 : k;
            const int kind = m.TankOutletKind(st, p, k, c);
            m.TankCalcKind(st, p, j, c) = static_cast<int16_t>(kind);
            if (kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsSquare) {
                const float d = m.TankOutletBL(st, p, k, c);
                const float side = EquivalentSquareSide(d);
                m.TankCalcDiameter(st, p, j, c) = d;
                m.TankCalcBL(st, p, j, c) = side;
                m.TankCalcDL(st, p, j, c) = side;
                // Centre of the square at the circle's centre, not rounded here.
                m.TankCalcSill(st, p, j, c) =
                    static_cast<double>(d / 2) + m.TankOutletSill(st, p, k, c) - static_cast<double>(side / 2);
            } else {
                m.TankCalcDiameter(st, p, j, c) = 0;
                m.TankCalcDL(st, p, j, c) = m.TankOutletDL(st, p, k, c);
                m.TankCalcBL(st, p, j, c) = m.TankOutletBL(st, p, k, c);
                m.TankCalcSill(st, p, j, c) = m.TankOutletSill(st, p, k, c);
            }
            m.TankCalcC1(st, p, j, c) = m.TankOutletC1(st, p, k, c);
            m.TankCalcC2(st, p, j, c) = m.TankOutletC2(st, p, k, c);
            m.TankCalcName(st, p, j, c) = m.TankOutletName(st, p, k, c);
            m.TankCalcLenN(st, p, j, c) = m.TankOutletLenN(st, p, k, c);
            m.TankCalcM2(st, p, j, c) = m.TankOutletM2(st, p, k, c);
            m.TankCalcCw(st, p, j, c) = m.TankOutletCw(st, p, k, c);
            m.TankCalcCm(st, p, j, c) = m.TankOutletCm(st, p, k, c);
        }
    }
}

// --- OutletLevelTable steps --------------------------------------------------------------------

// The outlet sheet of case c into its routing copy (no automatic calculation), every facility in
// the slot of its own number: a circular orifice keeps the square and diameter that
// RoutingCopyRefresh gave it. Only the case about to be routed is copied: the copies of the cases
// routed before keep the order their results were routed in, which the pages read them in.
void CopySheetsToRoutingCopy(Model& m, int st, int p, int n, int c)
{
    if (c >= 1 && c <= m.SectionCaseCount(st, p)) {
        for (int e = 1; e <= kOutletSlots; ++e) {
            if (e > n && e < kSpillwayElement) continue;
            const int k = e == kSpillwayElement ? n + 1 : e;
            const int16_t kind = m.OutletShape(st, p, e, c);
            m.OutletRtEntered(st, p, k, c) = static_cast<int16_t>(k);
            m.OutletRtShape(st, p, k, c) = kind;
            if (kind != kOutletCircOrifice || k == n + 1) {
                m.OutletRtBL(st, p, k, c) = m.OutletBL(st, p, e, c);
                m.OutletRtDL(st, p, k, c) = m.OutletDL(st, p, e, c);
            }
            m.OutletRtC1(st, p, k, c) = m.OutletC1(st, p, e, c);
            m.OutletRtC2(st, p, k, c) = m.OutletC2(st, p, e, c);
            m.OutletNameSorted(st, p, k, c) = m.OutletName(st, p, e, c);
            m.OutletRtLenN(st, p, k, c) = m.OutletLenN(st, p, e, c);
            m.OutletRtInfilPos(st, p, k, c) = m.OutletInfilPos(st, p, e, c);
            m.OutletRtM2(st, p, k, c) = m.OutletM2(st, p, e, c);
            m.OutletRtCw(st, p, k, c) = m.OutletCw(st, p, e, c);
            m.OutletRtCm(st, p, k, c) = m.OutletCm(st, p, e, c);
            m.OutletRtAddHead(st, p, k, c) = m.OutletAddHead(st, p, e, c);
            m.OutletRtOrificeLen(st, p, k, c) = m.OutletOrificeLen(st, p, e, c);
            m.OutletRtEntryLoss(st, p, k, c) = m.OutletEntryLoss(st, p, e, c);
            m.OutletRtRoughness(st, p, k, c) = m.OutletRoughness(st, p, e, c);
        }
    }
}

// Working level of routing slot i under automatic calculation (modes 2, 3 and 4); the spillway
// (slot n + 1) works at its crest.
void SetAutoCalcLevel(Model& m, int st, int p, int i, int c)
{
    const int kind = m.OutletRtShape(st, p, i, c);
    const double entry = m.OutletEntryLevel(st, p, i);
    if (kind != kOutletCircOrifice || i == m.OutletFacilityCount(st, p) + 1) {
        m.OutletRtLevel(st, p, i, c) = entry;
        return;
    }
    // The search itself sets the level of the circular orifice it changes.
    if (m.AutoCalcMode(st, p) == kAutoCalcGivenOrifice && i == 1 && c == 1) return;
    if (m.CircularOrificeCalc == kCircularAsSquare)
        m.OutletRtLevel(st, p, i, c) =
            SquareSill(m.OutletRtDiameter(st, p, i, c), entry, m.OutletRtDL(st, p, i, c));
    else if (m.CircularOrificeCalc == kCircularAsCircle)
        m.OutletRtLevel(st, p, i, c) = entry;
}

void CopyToReport(Model& m, int st, int p, int i, int c)
{
    m.OutletPrintLevel(st, p, i, c) = m.OutletRtLevel(st, p, i, c);
    m.OutletNamePrint(st, p, i, c) = m.OutletNameSorted(st, p, i, c);
    m.OutletRepShape(st, p, i, c) = m.OutletRtShape(st, p, i, c);
    m.OutletRepBL(st, p, i, c) = m.OutletRtBL(st, p, i, c);
    m.OutletRepDL(st, p, i, c) = m.OutletRtDL(st, p, i, c);
    m.OutletRepDiameter(st, p, i, c) = m.OutletRtDiameter(st, p, i, c);
    m.OutletRepC1(st, p, i, c) = static_cast<float>(m.OutletRtC1(st, p, i, c));
    m.OutletRepC2(st, p, i, c) = m.OutletRtC2(st, p, i, c);
    m.OutletRepLenN(st, p, i, c) = m.OutletRtLenN(st, p, i, c);
    m.OutletRepM2(st, p, i, c) = m.OutletRtM2(st, p, i, c);
    m.OutletRepCw(st, p, i, c) = m.OutletRtCw(st, p, i, c);
    m.OutletRepCm(st, p, i, c) = m.OutletRtCm(st, p, i, c);
    m.OutletRepAddHead(st, p, i, c) = m.OutletRtAddHead(st, p, i, c);
    m.OutletRepInfilPos(st, p, i, c) = m.OutletRtInfilPos(st, p, i, c);
}

// Exchanges every field of the routing copy that travels with a facility in the outlet order.
void ExchangeFacilities(Model& m, int st, int p, int c, int i, int j)
{
    auto swapIn = [&](auto& table) { std::swap(table(st, p, i, c), table(st, p, j, c)); };
    swapIn(m.OutletRtLevel);
    swapIn(m.OutletNameSorted);
    swapIn(m.OutletRtShape);
    swapIn(m.OutletRtBL);
    swapIn(m.OutletRtDL);
    swapIn(m.OutletRtDiameter);
    swapIn(m.OutletRtC1);
    swapIn(m.OutletRtC2);
    swapIn(m.OutletRtLenN);
    swapIn(m.OutletRtM2);
    swapIn(m.OutletRtCw);
    swapIn(m.OutletRtCm);
    swapIn(m.OutletRtInfilPos);
    swapIn(m.OutletRtAddHead);
    swapIn(m.OutletRtOrificeLen);  // an orifice's conduit, which the sluice formula under the river reads
    swapIn(m.OutletRtEntryLoss);
    swapIn(m.OutletRtRoughness);
    swapIn(m.OutletRtEntered);
    swapIn(m.OutletVoidVolume);
    swapIn(m.OutletTrenchBottom);
}

}  // namespace

void RoutingCopyRefresh(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int n = m.OutletFacilityCount(st, p);
    const int cases = m.SectionCaseCount(st, p);
    // First pass: no diameter on a circular slot, no level anywhere.
    for (int c = 1; c <= cases; ++c)
        for (int k = 1; k <= n + 1; ++k) {
            const int e = EnteredElement(k, n);
            if (m.OutletShape(st, p, e, c) == kOutletCircOrifice ||
                m.OutletRtShape(st, p, k, c) == kOutletCircOrifice)
                m.OutletRtDiameter(st, p, k, c) = 0;
            m.OutletRtLevel(st, p, k, c) = 0;
        }
    // Second pass: dimensions and levels from the sheets.
    for (int c = 1; c <= cases; ++c)
        for (int k = 1; k <= n + 1; ++k) RefreshSlot(m, st, p, k, c, n);
    if (m.PondKind(st, p) == kPondKindTwoTank) RefreshTankCopy(m, st, p);
    UnscaleLevelTable(m, st, p);
}

void UnscaleLevelTable(Model& m, int st, int p)
{
    if (m.AutoVolumeScaled(st, p) != kFlagOn) return;
    const int rows = std::min({static_cast<int>(m.HvUsedRowCount(st, p)), m.AutoHvSavedA.ubound(3),
                               m.HvUsedA.ubound(3)});
    for (int r = 1; r <= rows; ++r) {
        m.HvUsedA(st, p, r) = m.AutoHvSavedA(st, p, r);
        m.HvUsedV(st, p, r) = m.AutoHvSavedV(st, p, r);
    }
}

void HvTableExtend(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const int n = m.HvUsedRowCount(st, p);
    m.HvUsedRowCountSaved(st, p) = static_cast<int16_t>(n);
    const int facilities = m.OutletFacilityCount(st, p);
    if (facilities == 0 || n < 1) return;

    auto H = [&](int r) -> double& { return m.HvUsedH(st, p, r); };
    auto A = [&](int r) -> double& { return m.HvUsedA(st, p, r); };
    const bool areaInput = m.HvInputMode(st, p) == kHvLevelArea;

    // HWL: the table's top when it lies above the crest (both to the millimetre), else the crest.
    const double crest = m.OutletEntryLevel(st, p, facilities + 1);
    m.PondHWL(st, p) = Round5(H(n), kMilli) > Round5(crest, kMilli) ? H(n) : crest;
    // Circumference 2·√(π·A) of the circle of the top area.
    if (!areaInput)
        m.PondCircumference(st, p) = kDefaultCircumference;
    else if (A(n) > 0)
        m.PondCircumference(st, p) = 2 * std::sqrt(A(n) * kPiRim);

    // The extension row, half a metre above the HWL.
    const int count = AppendUsedTableRow(m, st, p, m.PondHWL(st, p) + kHwlMargin);
    if (areaInput) UsedTableTrapezoidVolumes(m, st, p, count);
    m.HvUsedRowCount(st, p) = static_cast<int16_t>(count);
}

int AppendUsedTableRow(Model& m, int st, int p, double level)
{
    const int n = m.HvUsedRowCount(st, p);
    auto H = [&](int r) -> double& { return m.HvUsedH(st, p, r); };
    auto A = [&](int r) -> double& { return m.HvUsedA(st, p, r); };
    auto V = [&](int r) -> double& { return m.HvUsedV(st, p, r); };
    // The used table grows when it is full.
    m.HvUsedH.growLast(n + 1);
    m.HvUsedA.growLast(n + 1);
    m.HvUsedV.growLast(n + 1);
    H(n + 1) = level;
    if (m.HvInputMode(st, p) == kHvLevelArea) {
        A(n + 1) = A(n);  // vertical walls above the top
        return n + 1;
    }
    // The last rising segment: one row down, else two.
    int back = 0;
    if (n >= 2 && H(n) > H(n - 1))
        back = 1;
    else if (n >= 3 && H(n) > H(n - 2))
        back = 2;
    if (back == 0) return n;
    // V(n+1) = V(n) + (V(n) − V(n−back)) / (H(n) − H(n−back)) × (H(n+1) − H(n))
    const double gradient = (V(n) - V(n - back)) / (H(n) - H(n - back));
    V(n + 1) = V(n) + gradient * (H(n + 1) - H(n));
    return n + 1;
}

void UsedTableTrapezoidVolumes(Model& m, int st, int p, int count)
{
    // Trapezoid volumes with the height steps rounded to the millimetre.
    auto H = [&](int r) { return m.HvUsedH(st, p, r); };
    auto A = [&](int r) { return m.HvUsedA(st, p, r); };
    auto V = [&](int r) -> double& { return m.HvUsedV(st, p, r); };
    V(1) = 0;
    for (int i = 2; i <= count; ++i) V(i) = Round5(H(i) - H(i - 1), kMilli) * (A(i) + A(i - 1)) * 0.5 + V(i - 1);
}

void OutletTableCopy(Model& m) { HvTableExtend(m); }

void TablePrep(Model& m)
{
    LevelTableRefine(m);
    OutletLevelTable(m);
}

void OutletSort(Model& m, int pass)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    const int n = m.OutletFacilityCount(st, p);
    std::vector<float> keys(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int k = 1; k <= n; ++k) {
        const double level = m.OutletRtLevel(st, p, k, c);
        double key = level;
        // Pass 1 orders an infiltration facility by its bottom, round(level − D).
        if (pass == 1 && IsStoringInfiltrationKind(m.OutletRtShape(st, p, k, c)))
            key = Round5001(level - m.OutletRtDL(st, p, k, c), kMilli);
        keys[static_cast<std::size_t>(k - 1)] = static_cast<float>(key);
    }
    StackQuickSort(keys, [&](int i, int j) { ExchangeFacilities(m, st, p, c, i, j); });
}

void OutletLevelTable(Model& m)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    const int n = m.OutletFacilityCount(st, p);
    const int autoMode = m.AutoCalcMode(st, p);
    m.SectionHasTrench(st, p, c) = 0;

    // Step 2: the sheets into the routing copy, only without automatic calculation.
    if (autoMode == kAutoCalcNone) CopySheetsToRoutingCopy(m, st, p, n, c);
    // Step 3: the lowest level at entry, read by the storage insertion's last adjustment.
    m.ResultFacilityCount = static_cast<int16_t>(n);
    const double lowestAtEntry = m.OutletRtLevel(st, p, 1, c);
    // Step 4: working levels under automatic calculation, then the report copy.
    for (int i = 1; i <= n + 1; ++i) {
        if (autoMode >= kAutoCalcMinOrifice && autoMode <= kAutoCalcGivenOrifice) SetAutoCalcLevel(m, st, p, i, c);
        CopyToReport(m, st, p, i, c);
    }
    // Step 5: only a case with an infiltration facility is reordered.
    bool infiltration = false;
    for (int i = 1; i <= n + 1 && !infiltration; ++i)
        infiltration = CountsAsInfiltration(m.OutletRtShape(st, p, i, c), m.GuidelineInfiltration);
    if (!infiltration) return;
    m.SectionHasTrench(st, p, c) = kFlagOn;

    // Steps 6 to 9.
    OutletSort(m, 1);
    bool pondProcessed = false;
    for (int k = 1; k <= n; ++k) {
        const bool inserted = InfilStorageStep(m, k);
        pondProcessed = pondProcessed || (inserted && m.OutletRtShape(st, p, k, c) == kOutletInfilPond);
    }
    OutletSort(m, 2);
    for (int k = 1; k <= n; ++k) {
        m.OutletRtLevel(st, p, k, c) = Round5001(m.OutletRtLevel(st, p, k, c), kMilli);
        m.OutletTrenchBottom(st, p, k, c) =
            static_cast<float>(Round5001f(m.OutletTrenchBottom(st, p, k, c), static_cast<float>(kMilli)));
    }
    // Step 10: the last area adjustment under the guideline, unless an infiltration pond was met.
    if (m.GuidelineInfiltration != kGuidelineSimpleSheet && !pondProcessed) InfilAreaAdjust(m, lowestAtEntry);
}

}  // namespace kelvo
