// The refined level-area-volume table and the infiltration-facility storage inserted into it.
#include "core/routing/leveltable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/routing/stacksort.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kPi = 3.1415926;            // π as the void volumes of the basins take it
constexpr int kMaxRepeatRemovals = 10;       // repeated rows removed per facility, at most
constexpr int kRowsBeyondBottom = 3;         // rows above the bottom row that the class-1 check reads

// Table values rounded to 0.001: Int(x * 1000 + 0.5) / 1000 in the refinement ...
double RoundRefined(double x) { return Round5(x, kLevelTableRound); }
// ... and Int(x * 1000 + 0.5001) / 1000 in the infiltration storage.
double RoundStorage(double x) { return Round5001(x, kLevelTableRound); }
double RoundStorageF(float x) { return Round5001f(x, static_cast<float>(kLevelTableRound)); }

// The refined table of the current pond, rows addressed 1-based.
struct PitchTable {
    Model& m;
    int st, p;
    double& H(int r) { return m.HvPitchH(st, p, r); }
    double& A(int r) { return m.HvPitchA(st, p, r); }
    double& V(int r) { return m.HvPitchV(st, p, r); }
    // Grows the three arrays to at least `rows` rows.
    void reserve(int rows)
    {
        m.HvPitchH.growLast(rows);
        m.HvPitchA.growLast(rows);
        m.HvPitchV.growLast(rows);
    }
};

// --- refinement steps --------------------------------------------------------------------------

// Area and volume of an added level h from the entered rows (H, A, V = HvUsed*, rows 1..n).
// `lastTaken` is the entered row last given out to an equal level; it carries from row to row.
// Returns false when no entered row fits (then the row keeps what it holds).
bool RefinedAreaVolume(Model& m, int st, int p, int n, double h, int& lastTaken, double& area,
                       double& volume)
{
    auto H = [&](int j) { return m.HvUsedH(st, p, j); };
    auto A = [&](int j) { return m.HvUsedA(st, p, j); };
    auto V = [&](int j) { return m.HvUsedV(st, p, j); };
    for (int j = 2; j <= n; ++j) {
        // An entered level is given out once, to the first refined row at that level.
        if (h == H(j) && j > lastTaken) {
            area = A(j);
            volume = V(j);
            lastTaken = j;
            return true;
        }
        if (H(j - 1) < h && h < H(j)) {
            const double r = (h - H(j - 1)) / (H(j) - H(j - 1));
            if (A(j - 1) > 0 && A(j) > 0) {
                // A = (√A(j-1) + r·(√A(j) − √A(j-1)))²: the square root of the area varies
                // linearly with the level.
                const double root = std::sqrt(A(j - 1)) + r * (std::sqrt(A(j)) - std::sqrt(A(j - 1)));
                area = root * root;
            } else {
                // A bank without area: the area itself varies linearly.
                area = A(j - 1) + r * (A(j) - A(j - 1));
            }
            // V = round(h − H(j-1)) × (A + A(j-1)) × 0.5 + V(j-1)
            volume = RoundRefined(h - H(j - 1)) * (area + A(j - 1)) * 0.5 + V(j - 1);
            return true;
        }
    }
    if (n >= 1 && h > H(n)) {
        // Above the last entered level: the area of the last row, the trapezoid volume from it.
        area = A(n);
        volume = RoundRefined(h - H(n)) * (area + A(n)) * 0.5 + V(n);
        return true;
    }
    return false;
}

// Appends the pitch levels H(1) + k × pitch (k = 1..extra, rounded, a level equal to an entered
// one dropped) after the n entered rows; returns the number of rows kept.
int AppendPitchLevels(Model& m, PitchTable& t, int n)
{
    const int st = t.st, p = t.p;
    const int extra = m.HvExtraRows(st, p);
    const float pitch = m.HvRecalcPitch(st, p);
    const double first = m.HvUsedH(st, p, 1);
    int kept = n;
    for (int k = 1; k <= extra; ++k) {
        // k × pitch is a single-precision product; the sum with the double level is rounded.
        const float step = static_cast<float>(k) * pitch;
        const double level = RoundRefined(first + static_cast<double>(step));
        bool duplicate = false;
        for (int j = 1; j <= n && !duplicate; ++j) duplicate = level == m.HvUsedH(st, p, j);
        if (duplicate) continue;
        t.H(++kept) = level;
    }
    return kept;
}

// --- infiltration storage ----------------------------------------------------------------------

// Void volume and footprint of one infiltration facility, each rounded to 0.001.
struct FacilityStorage {
    double vd = 0;  // void volume Vd (m3)
    float ab0 = 0;  // bottom area Ab0 (m2), single
    float at0 = 0;  // top area At0 (m2), single
};

FacilityStorage StorageOf(Model& m, int st, int p, int k, int c, bool guideline)
{
    const int kind = m.OutletRtShape(st, p, k, c);
    const float bl = m.OutletRtBL(st, p, k, c);
    const float d = m.OutletRtDL(st, p, k, c);
    const float lenN = m.OutletRtLenN(st, p, k, c);
    const float m2 = m.OutletRtM2(st, p, k, c);
    const double c1 = m.OutletRtC1(st, p, k, c);
    FacilityStorage f;
    switch (kind) {
    case kOutletTrench:
        // Vd = BL × M2 × LenN × D (porosity a fraction), or BL × LenN × D × M2 / 100 (percent);
        // Ab0 = At0 = BL × LenN. Single-precision products.
        f.vd = guideline ? RoundStorageF(bl * lenN * d * m2 / units::kPercentF) : RoundStorageF(bl * m2 * lenN * d);
        f.ab0 = static_cast<float>(RoundStorageF(bl * lenN));
        f.at0 = f.ab0;
        break;
    case kOutletInfilPond:
        // Vd = (LenN + C1) / 2 × D × M2 / 100; Ab0 = C1 (bottom area), At0 = LenN (top area).
        f.vd = RoundStorage((lenN + c1) / 2 * d * m2 / units::kPercent);
        f.ab0 = static_cast<float>(RoundStorage(c1));
        f.at0 = static_cast<float>(RoundStorageF(lenN));
        break;
    case kOutletCylBasin:
        // Vd = BL × π × BL / 4 × D × LenN × M2 / 100; Ab0 = At0 = BL × π × BL / 4 × LenN.
        f.vd = RoundStorage(bl * kPi * bl / 4 * d * lenN * m2 / units::kPercent);
        f.ab0 = static_cast<float>(RoundStorage(bl * kPi * bl / 4 * lenN));
        f.at0 = f.ab0;
        break;
    case kOutletRectBasin:
        // Vd = BL × C1 × D × LenN × M2 / 100; Ab0 = At0 = BL × C1 × LenN.
        f.vd = RoundStorage(bl * c1 * d * lenN * m2 / units::kPercent);
        f.ab0 = static_cast<float>(RoundStorage(bl * c1 * lenN));
        f.at0 = f.ab0;
        break;
    case kOutletLargeInfil:
        // Vd = BL × C1 × D × M2 / 100; Ab0 = At0 = BL × C1.
        f.vd = RoundStorage(bl * c1 * d * m2 / units::kPercent);
        f.ab0 = static_cast<float>(RoundStorage(bl * c1));
        f.at0 = f.ab0;
        break;
    default:
        break;
    }
    return f;
}

// Position class of a facility's bottom b against the reference level (the lower of the table's
// first level and the level of routing slot 1), compared in single precision.
enum class BottomClass { AtReference = 0, BelowTable = 1, InsideTable = 2, OnTableRow = 3 };

// First row 1..n whose level is at or above `level` (single precision when `single`); 0 when none.
int FirstRowAtOrAbove(PitchTable& t, int n, double level, bool single)
{
    for (int r = 1; r <= n; ++r) {
        const bool reached = single ? static_cast<float>(t.H(r)) >= static_cast<float>(level)
                                    : t.H(r) >= level;
        if (reached) return r;
    }
    return 0;
}

// Row shift d: how many rows the table opens at the bottom row.
int RowShift(BottomClass cls, bool areaInput, bool guideline, bool firstAreaIsAb, float ab0, float at0)
{
    switch (cls) {
    case BottomClass::AtReference: return areaInput ? 1 : 0;
    case BottomClass::BelowTable:
        if (!areaInput) return 1;
        if (firstAreaIsAb) return 1;
        if (guideline && ab0 < at0) return 1;
        return 2;
    case BottomClass::InsideTable: return 2;
    case BottomClass::OnTableRow: return 0;
    }
    return 0;
}

void SetRow(PitchTable& t, int r, double h, double a, double v)
{
    t.H(r) = RoundStorage(h);
    t.A(r) = RoundStorage(a);
    t.V(r) = RoundStorage(v);
}

// Removes up to kMaxRepeatRemovals rows that repeat the row before them (level, area and volume
// each rounded); returns the new row count.
int RemoveRepeatedRows(PitchTable& t, int n)
{
    for (int pass = 0; pass < kMaxRepeatRemovals; ++pass) {
        int found = 0;
        for (int r = 2; r <= n && found == 0; ++r) {
            if (RoundStorage(t.H(r)) == RoundStorage(t.H(r - 1)) &&
                RoundStorage(t.A(r)) == RoundStorage(t.A(r - 1)) &&
                RoundStorage(t.V(r)) == RoundStorage(t.V(r - 1)))
                found = r;
        }
        if (found == 0) break;
        for (int r = found; r < n; ++r) {
            t.H(r) = t.H(r + 1);
            t.A(r) = t.A(r + 1);
            t.V(r) = t.V(r + 1);
        }
        --n;
    }
    return n;
}

// One facility's insertion into the refined table.
struct StorageInsert {
    int kind = 0;
    bool guideline = false;
    int n = 0;            // rows before the insertion
    double s = 0, b = 0;  // intake (sill) and bottom level (m)
    FacilityStorage f;
    int r0 = 0, rs = 0;   // bottom row and sill row
    BottomClass cls = BottomClass::AtReference;
    double ab = 0, vb = 0, ap = 0, vp = 0;  // areas and volumes at the bottom level
    int d = 0;            // rows opened at the bottom row
};

// Step 2: the bottom against the reference level (the lower of the first level and the level of
// slot 1), in single precision; a bottom inside the table on one of its levels is class 3.
BottomClass ClassifyBottom(PitchTable& t, int n, double b, double slot1)
{
    const double ref = t.H(1) >= slot1 ? slot1 : t.H(1);
    const float refF = static_cast<float>(ref), bF = static_cast<float>(b);
    if (refF > bF) return BottomClass::BelowTable;
    if (refF == bF) return BottomClass::AtReference;
    for (int r = 1; r <= n; ++r)
        if (static_cast<float>(t.H(r)) == bF) return BottomClass::OnTableRow;
    return BottomClass::InsideTable;
}

// Step 4: pond area Ap and volume Vp at the bottom level, and with the facility Ab and Vb.
void BottomValues(PitchTable& t, StorageInsert& ins)
{
    ins.ab = ins.f.ab0;
    ins.vb = ins.ap = ins.vp = 0;
    if (ins.r0 == 1) return;
    // f = (b − H(r0−1)) / (H(r0) − H(r0−1)); linear in both columns.
    const int r0 = ins.r0;
    const double span = t.H(r0) - t.H(r0 - 1);
    const double frac = span != 0 ? (ins.b - t.H(r0 - 1)) / span : 0.0;
    const double ap = t.A(r0 - 1) + frac * (t.A(r0) - t.A(r0 - 1));
    const double vp = t.V(r0 - 1) + frac * (t.V(r0) - t.V(r0 - 1));
    ins.ab = RoundStorage(ap + ins.f.ab0);
    ins.vb = RoundStorage(vp + ins.f.vd);
    ins.ap = RoundStorage(ap);
    ins.vp = RoundStorage(vp);
    // A bottom on the level where a facility inserted before has its two rows: the upper of them
    // already holds that facility's footprint, and this one's is added to it.
    if (ins.cls == BottomClass::OnTableRow && r0 + 1 <= ins.n &&
        static_cast<float>(t.H(r0 + 1)) == static_cast<float>(ins.b))
        ins.ab = RoundStorage(t.A(r0 + 1) + ins.f.ab0);
}

// Step 5: the rows opened at the bottom row. A bottom on a single table row opens one row, so that
// the two rows at the bottom level (without and with the facility's area) never overwrite the
// next higher level.
int GapRows(PitchTable& t, const StorageInsert& ins, bool areaInput)
{
    int d = RowShift(ins.cls, areaInput, ins.guideline, t.A(1) == ins.ab, ins.f.ab0, ins.f.at0);
    if (ins.cls == BottomClass::OnTableRow) {
        const bool twoRowsAtBottom = ins.r0 + 1 <= ins.n &&
                                     static_cast<float>(t.H(ins.r0 + 1)) == static_cast<float>(ins.b);
        if (!twoRowsAtBottom) d = 1;
    }
    return d;
}

// The share of a facility's void volume that lies below level h: its voids fill as the water rises
// from its bottom b to its intake s, with its footprint (Ab0 at the bottom, At0 at the intake; the two
// are one but for an infiltration pond, whose footprint widens linearly); all of it from s up.
double VoidShareBelow(const StorageInsert& ins, double h)
{
    const double depth = ins.s - ins.b;
    if (!(depth > 0) || h >= ins.s) return 1.0;
    if (h <= ins.b) return 0.0;
    const double y = h - ins.b;
    const double ab0 = ins.f.ab0, at0 = ins.f.at0;
    const double whole = (ab0 + at0) / 2 * depth;
    if (!(whole > 0)) return y / depth;
    return (ab0 * y + (at0 - ab0) * y * y / (2 * depth)) / whole;
}

// Step 6: rows n down to r0 move up by d; the rows above row 1 up to the sill row gain the
// facility's area, every moved row its void volume.
void OpenGap(PitchTable& t, const StorageInsert& ins)
{
    const int r0 = ins.r0, rs = ins.rs, d = ins.d;
    for (int row = ins.n; row >= r0; --row) {
        double facilityArea = ins.f.ab0;
        if (ins.kind == kOutletInfilPond) {
            // From the bottom area Ab0 at the bottom b to the top area At0 at the sill s, linear in
            // the level: Ab0 + (At0 − Ab0) × (H(row) − b) / (s − b), At0 from the sill up.
            const double depth = ins.s - ins.b;
            const double share = depth > 0 ? std::clamp((t.H(row) - ins.b) / depth, 0.0, 1.0) : 1.0;
            facilityArea = ins.f.ab0 + (static_cast<double>(ins.f.at0) - ins.f.ab0) * share;
        }
        const double h = t.H(row);
        const double a = (row > 1 && row <= rs) ? t.A(row) + facilityArea : t.A(row);
        const double filled = ins.f.vd * VoidShareBelow(ins, h);
        const double v = (ins.cls == BottomClass::AtReference && row == 1) ? t.V(2) + filled : t.V(row) + filled;
        t.H(row + d) = h;
        t.A(row + d) = a;
        t.V(row + d) = v;
    }
}

// Step 7: the rows at the bottom level.
void WriteBottomRows(PitchTable& t, const StorageInsert& ins)
{
    const int r0 = ins.r0;
    switch (ins.cls) {
    case BottomClass::AtReference:
        SetRow(t, 1, ins.b, t.A(1) + ins.ab, ins.vp);
        break;
    case BottomClass::BelowTable:
        if (ins.d == 2) {
            SetRow(t, r0 + 1, t.H(1), ins.guideline ? static_cast<double>(ins.f.at0) : ins.ab,
                   ins.f.vd * VoidShareBelow(ins, t.H(1)));
            if (ins.guideline && t.H(r0 + 1) == t.H(r0 + 2) && t.H(r0 + 2) == t.H(r0 + 3) && t.A(r0 + 2) == 0)
                SetRow(t, r0 + 2, t.H(r0 + 1), t.A(r0 + 1), t.V(r0 + 1));
        }
        SetRow(t, r0, ins.b, ins.ab, ins.vb);
        break;
    case BottomClass::InsideTable:
    case BottomClass::OnTableRow:
        // Two rows at the bottom level: the lower without, the upper with the facility's area.
        SetRow(t, r0 + 1, ins.b, ins.ab, ins.vp);
        SetRow(t, r0, ins.b, ins.ap, ins.vp);
        break;
    }
}

}  // namespace

bool CountsAsInfiltration(int kind, int guideline)
{
    // the simple sheet has no storing infiltration kind but the trench
    if (guideline == kGuidelineSimpleSheet) return kind == kOutletTrench;
    return IsStoringInfiltrationKind(kind);
}

void LevelTableRefine(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    PitchTable t{m, st, p};
    const int n = m.HvUsedRowCount(st, p);
    const int mode = m.HvInputMode(st, p);
    t.reserve(n);

    // Step 1: the used table as it is. The areas are copied whatever the input mode, so that a
    // level-and-volume table never carries the areas of an earlier preparation.
    for (int r = 1; r <= n; ++r) {
        t.H(r) = m.HvUsedH(st, p, r);
        t.A(r) = m.HvUsedA(st, p, r);
        t.V(r) = m.HvUsedV(st, p, r);
    }
    // Step 2: volumes at the entered levels, or a level-and-volume table: nothing to refine.
    if (mode == 2 || (mode == 1 && m.SedimentRecalcAt(st, p) == kSedimentAtEntered)) {
        m.LevelTableRowCount(st, p) = static_cast<int16_t>(n);
        return;
    }

    // Steps 3 to 5: the pitch levels, sorted with the entered ones.
    t.reserve(n + m.HvExtraRows(st, p));
    const int rows = AppendPitchLevels(m, t, n);
    std::vector<double> keys(static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r) keys[static_cast<std::size_t>(r - 1)] = t.H(r);
    StackQuickSort(keys);
    for (int r = 1; r <= rows; ++r) t.H(r) = keys[static_cast<std::size_t>(r - 1)];
    m.LevelTableRowCount(st, p) = static_cast<int16_t>(rows);

    // Step 6: the bottom row.
    if (n >= 1) {
        t.V(1) = 0;
        t.A(1) = m.HvUsedA(st, p, 1);
    }
    // Step 7: every further row from the entered rows, then rounded.
    int lastTaken = 0;
    for (int r = 2; r <= rows; ++r) {
        double area = t.A(r), volume = t.V(r);
        RefinedAreaVolume(m, st, p, n, t.H(r), lastTaken, area, volume);
        t.H(r) = RoundRefined(t.H(r));
        t.A(r) = RoundRefined(area);
        t.V(r) = RoundRefined(volume);
    }
}

bool InfilStorageStep(Model& m, int k)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    const int kind = m.OutletRtShape(st, p, k, c);
    auto notCounting = [&]() {
        m.OutletVoidVolume(st, p, k, c) = 0;
        m.OutletTrenchBottom(st, p, k, c) = 0;
        return false;
    };
    if (!CountsAsInfiltration(kind, m.GuidelineInfiltration)) return notCounting();

    PitchTable t{m, st, p};
    StorageInsert ins;
    ins.kind = kind;
    ins.guideline = m.GuidelineInfiltration != kGuidelineSimpleSheet;
    ins.n = m.LevelTableRowCount(st, p);
    ins.s = m.OutletRtLevel(st, p, k, c);
    // b = round(s − D): the facility's bottom level.
    ins.b = RoundStorage(ins.s - m.OutletRtDL(st, p, k, c));
    ins.f = StorageOf(m, st, p, k, c, ins.guideline);

    // Step 1 (guideline only): the first level and the level of slot 1 rounded in place.
    if (ins.guideline) {
        t.H(1) = RoundStorage(t.H(1));
        m.OutletRtLevel(st, p, 1, c) = RoundStorage(m.OutletRtLevel(st, p, 1, c));
    }
    // Step 3: bottom row r0 (single precision) and sill row rs.
    ins.r0 = FirstRowAtOrAbove(t, ins.n, ins.b, true);
    ins.rs = FirstRowAtOrAbove(t, ins.n, ins.s, false);
    if (ins.r0 == 0 || ins.rs == 0) return notCounting();
    m.OutletVoidVolume(st, p, k, c) = static_cast<float>(ins.f.vd);
    m.OutletTrenchBottom(st, p, k, c) = static_cast<float>(ins.b);

    // Steps 2, 4 and 5, then the gap and the bottom rows (6, 7).
    ins.cls = ClassifyBottom(t, ins.n, ins.b, m.OutletRtLevel(st, p, 1, c));
    BottomValues(t, ins);
    ins.d = GapRows(t, ins, m.HvInputMode(st, p) == kHvLevelArea);
    t.reserve(std::max(ins.n + ins.d, ins.r0 + kRowsBeyondBottom));
    OpenGap(t, ins);
    WriteBottomRows(t, ins);

    // Steps 8 to 10.
    int n = ins.n + ins.d;
    if (ins.guideline) n = RemoveRepeatedRows(t, n);
    m.LevelTableRowCount(st, p) = static_cast<int16_t>(n);
    m.OutletRtLevel(st, p, k, c) = ins.b;
    return true;
}

void KeepCaseLevelTable(Model& m)
{
    const int st = m.CurStage, p = m.CurPond, c = m.CurSectionCase;
    if (!m.CasePitchRowCount.inBounds({st, p, c})) return;
    const int rows = std::min<int>(m.LevelTableRowCount(st, p), m.HvPitchH.ubound(3));
    m.CasePitchRowCount(st, p, c) = static_cast<int16_t>(std::max(rows, 0));
    if (rows < 1) return;
    m.CasePitchH.growLast(rows);
    m.CasePitchA.growLast(rows);
    m.CasePitchV.growLast(rows);
    for (int r = 1; r <= rows; ++r) {
        m.CasePitchH(st, p, c, r) = m.HvPitchH(st, p, r);
        m.CasePitchA(st, p, c, r) = m.HvPitchA(st, p, r);
        m.CasePitchV(st, p, c, r) = m.HvPitchV(st, p, r);
    }
}

bool UseCaseLevelTable(Model& m, int st, int p, int c)
{
    const int rows = m.CasePitchRowCount.inBounds({st, p, c}) ? m.CasePitchRowCount(st, p, c) : 0;
    if (rows < 1) return false;
    PitchTable t{m, st, p};
    t.reserve(rows);
    for (int r = 1; r <= rows; ++r) {
        t.H(r) = m.CasePitchH(st, p, c, r);
        t.A(r) = m.CasePitchA(st, p, c, r);
        t.V(r) = m.CasePitchV(st, p, c, r);
    }
    m.LevelTableRowCount(st, p) = static_cast<int16_t>(rows);
    return true;
}

void InfilAreaAdjust(Model& m, double lowestAtEntry)
{
    PitchTable t{m, m.CurStage, m.CurPond};
    const int n = m.LevelTableRowCount(t.st, t.p);
    for (int r = 1; r <= n - 2; ++r)
        if (t.H(r) == t.H(r + 1) && t.H(r) < lowestAtEntry) t.A(r + 1) = t.A(r + 2);
}

}  // namespace kelvo
