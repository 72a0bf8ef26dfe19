// The seeded generator of whole network projects (see projectgen.h).
#include "tests/generated/projectgen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <sstream>

#include "core/calc/basintotals.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/leveltables.h"
#include "core/model/outlettables.h"
#include "core/model/projectvalues.h"
#include "tests/calc/network_fixture.h"
#include "tests/generated/projectgen_rain.h"
#include "tests/routing/dice.h"

namespace kelvo::generated {

namespace {

constexpr double kFloor = 10.0;           // m: the fixtures' pond floor and orifice sill
constexpr int kSpillwaySlot = 11;         // the outlet sheet's row of the spillway
constexpr double kGravity = 9.8;          // m/s2
constexpr double kOrificeC = 0.6;         // the fixtures' orifice coefficient
constexpr float kWeirC = 1.8f;            // the fixtures' weir coefficient
constexpr double kRainMinutes = 24 * 60;  // the fixtures' design rain lasts 24 hours
constexpr float kLevelPitch = 0.1f;       // m: the discharge table's pitch (HqPitchCode 1)
constexpr float kSheetCoef = 0.9f;        // Cw and Cm of the guideline sheet's rows
// The level table's rows the screens' grid holds at most; the generator draws far fewer.
constexpr int kLevelRowsMax = 6;
constexpr float kTwoTankStep = 0.1f;      // min: the step of every network that holds a two-tank pond

// The intensity formula's exponents the generator draws: n / m of r = a / (t^(n/m) + b).
constexpr float kExponents[][2] = {{1, 2}, {3, 5}, {2, 3}, {3, 4}};
// The exponents of the form a / (sqrt(t) + b)^(n/m): at or above 1, else the day's rain of a
// formula fitted to the same short intensities would be several times any recorded day's.
constexpr float kRootExponents[][2] = {{1, 1}, {6, 5}, {3, 2}};
// The new dimensions' dice: the seed's own, shifted so that the two streams never meet.
constexpr uint64_t kMoreDiceSalt = 0x5DEECE66Dull << 20;
constexpr double kShortMinutes = 10;        // the duration whose intensity the formula forms share
constexpr int kUsesMax = 4;                 // land-use rows the generator draws at most
constexpr const char* kUseNames[kUsesMax] = {"宅地", "道路", "公園", "山林"};
constexpr double kSecondsPerHour = 3600;
constexpr float kRiverPitches[] = {10, 30, 60};  // min, the entered river levels' pitches
constexpr double kRiverHours = 24;          // the entered river levels cover the design rain
constexpr float kSimpleTrenchSide = 1.0f;   // m: the simple sheet's trench, width and height
constexpr float kSimpleTrenchVoids = 0.4f;  // its porosity, as a fraction

// The mean intensity (mm/hr) of the pond's formula over `minutes` under the formula form `form`.
double Intensity(int16_t form, const PondPlan& p, double minutes)
{
    const double x = p.formulaN / p.formulaM;
    if (form == kFormulaFormNagano) return p.formulaA / std::pow(minutes + p.formulaB, x);
    if (form == kFormulaFormKinki) return p.formulaA / std::pow(std::sqrt(minutes) + p.formulaB, x);
    return p.formulaA / (std::pow(minutes, x) + p.formulaB);
}

// The square orifice side that passes `q` m3/s under the head of a full pond `depth` m deep.
double OrificeSideFor(double q, double depth)
{
    double side = 0.3;
    for (int i = 0; i < 6; ++i)
        side = std::sqrt(q / (kOrificeC * std::sqrt(2 * kGravity * std::max(depth - side / 2, 0.1))));
    return side;
}

// `v` to a whole number of `unit`, in single precision as the screens' fields hold it. The drawn
// value goes through a volatile so that it is narrowed wherever the optimiser puts the sum: GCC 12
// at -O3 vectorised two of these draws and stored them unnarrowed, which changed what a seed drew.
float Rounded(double v, double unit)
{
    const volatile float narrowed = static_cast<float>(std::round(v / unit) * unit);
    return narrowed;
}

// The dimensions built since the first version, of a pond drawn by it: the level table by volumes,
// more orifices above the upper one, a facility of the simple sheet, the river at the outlet, and
// the infiltration-type pond's trench. `peak` (m3/s), `runoff` (m3) and `share` as DrawPond sized
// the pond.
void DrawMore(fixture::Dice& more, PondPlan& p, bool guideline, double peak, double runoff, double share)
{
    if (p.kind == PondKind::Infiltration) {
        // the trench takes the allowable share of the peak and holds what the pond would have held
        p.trenchRate = Rounded(more.real(0.1, 0.6), 0.01);
        p.trenchMetres = Rounded(std::max(share * peak * kSecondsPerHour / p.trenchRate, 10.0), 1);
        p.trenchHead = Rounded(more.real(0.5, 1.5), 0.1);
        const double voids = runoff * (1 - share) * std::exp(more.real(std::log(0.1), std::log(2.0)));
        p.trenchVoid = Rounded(std::clamp(voids / p.trenchMetres, 0.05, 5.0), 0.01);
        return;
    }
    if (p.kind == PondKind::None) return;
    p.volumes = p.kind != PondKind::TwoTank && more.chance(0.3);
    if (p.kind == PondKind::TwoTank) return;
    if (p.upperOrifice && more.chance(0.5)) p.moreUppers = more.whole(1, 2);
    // the simple sheet's facilities beside the orifice (the guideline sheet has its own)
    if (!guideline && p.kind == PondKind::Storage) {
        const double f = more.real(0, 1);
        p.facility = f < 0.12   ? Facility::Pump
                     : f < 0.26 ? Facility::ConstantInfiltration
                     : f < 0.40 ? Facility::Trench
                     : f < 0.52 ? Facility::RaisedOrifice
                                : Facility::None;
        switch (p.facility) {
        case Facility::Pump:
            p.facilityAt = Rounded(more.real(0.1, 0.6), 0.01);
            p.facilityStopAt = Rounded(p.facilityAt * more.real(0.0, 0.6), 0.01);
            p.facilityQ = Rounded(std::max(p.qc * more.real(0.1, 0.6), 0.005), 0.001);
            break;
        case Facility::ConstantInfiltration:
            p.facilityAt = 0;
            p.facilityQ = Rounded(std::max(p.qc * more.real(0.02, 0.3), 0.001), 0.001);
            break;
        case Facility::Trench:
            p.facilityAt = 0;
            p.facilityLength = Rounded(more.real(20, 300), 1);
            p.facilityQ = Rounded(std::max(p.qc * more.real(0.02, 0.3) / p.facilityLength, 1e-5), 1e-5);
            break;
        case Facility::RaisedOrifice:
            if (p.circular)  // the raised orifice is rectangular: the square of the circle's area
                for (float& side : p.orifices) side = Rounded(side / std::sqrt(4 / std::numbers::pi), 0.01);
            p.circular = false;
            p.raisedAfter = Rounded(p.orifices[0] * more.real(1.2, 3.0), 0.01);
            break;
        case Facility::None: break;
        }
    }
    const double r = more.real(0, 1);
    p.river = r < 0.12 ? River::Computed : r < 0.22 ? River::Entered : River::None;
    if (p.river == River::Computed) p.riverBedBelow = Rounded(more.real(0.2, 2.0), 0.1);
    if (p.river == River::Entered) {
        // a flood wave from below the floor to a crest that may drown the orifice
        p.riverPitch = kRiverPitches[more.whole(0, 2)];
        const int rows = static_cast<int>(kRiverHours * 60 / p.riverPitch) + 1;
        const double low = kFloor - more.real(0.5, 2.0), crest = kFloor + p.depth * more.real(-0.3, 0.6);
        const double at = more.real(0.3, 0.7), width = more.real(0.05, 0.3);
        for (int k = 0; k < rows; ++k) {
            const double x = (static_cast<double>(k) / (rows - 1) - at) / width;
            p.riverLevels.push_back(Rounded(low + (crest - low) * std::exp(-x * x), 0.01));
        }
    }
}

// The formula of form `form` that gives the same intensity at kShortMinutes as the general form's
// a, b, n, m of `p` (the first version's draw), its b and exponent drawn from `more`.
void DrawFormulaForm(fixture::Dice& more, int16_t form, PondPlan& p)
{
    if (form == kFormulaFormGeneral) return;
    const double shortIntensity = Intensity(kFormulaFormGeneral, p, kShortMinutes);
    if (form == kFormulaFormNagano) {
        p.formulaB = Rounded(more.real(2, 40), 0.1);
    } else {
        const auto& e = kRootExponents[more.whole(0, 2)];
        p.formulaN = e[0];
        p.formulaM = e[1];
        p.formulaB = Rounded(more.real(0.5, 5), 0.1);
    }
    p.formulaA = 1;
    p.formulaA = Rounded(shortIntensity / Intensity(form, p, kShortMinutes), 1);
}

// The land-use rows of the basin: 1 to kUsesMax rows sharing its area, their coefficients around the
// drawn one; the pond's coefficient becomes their area-weighted mean.
void DrawLandUses(fixture::Dice& more, PondPlan& p)
{
    const int rows = more.whole(1, kUsesMax);
    std::vector<double> shares;
    double sum = 0;
    for (int r = 0; r < rows; ++r) sum += shares.emplace_back(more.real(0.2, 1.0));
    double left = p.basinHa, weighted = 0;
    for (int r = 0; r < rows; ++r) {
        const double ha = r + 1 == rows ? left : std::max(Rounded(p.basinHa * shares[static_cast<std::size_t>(r)] / sum, 0.01), 0.01f);
        left = std::max(left - ha, 0.01);
        const float f = Rounded(std::clamp(p.coefficient + more.real(-0.25, 0.15), 0.2, 0.95), 0.01);
        p.useHa.push_back(Rounded(ha, 0.01));
        p.useCoef.push_back(f);
        weighted += p.useHa.back() * f;
    }
    double area = 0;
    for (double ha : p.useHa) area += ha;
    p.basinHa = Rounded(area, 0.01);
    p.coefficient = Rounded(weighted / area, 0.01);
}

// Draws pond `p` given the basin area that drains to it through the ponds upstream (ha); `more`
// (the new dimensions' dice, none for the first version's draw) draws the dimensions built since,
// `form` the project's formula form.
PondPlan DrawPond(fixture::Dice& dice, fixture::Dice* more, int16_t form, bool guideline, bool twoTanks, double upstreamHa)
{
    PondPlan p;
    const double kindDraw = dice.real(0, 1);
    if (guideline)
        p.kind = kindDraw < 0.35 ? PondKind::Storage : kindDraw < 0.7 ? PondKind::StorageTrench : PondKind::StorageFacilities;
    else
        p.kind = twoTanks && kindDraw < 0.3 ? PondKind::TwoTank : PondKind::Storage;
    p.spillway = static_cast<Spillway>(dice.whole(0, 2));
    p.rain = dice.chance(0.2) ? Rain::Recorded : static_cast<Rain>(dice.whole(0, 2));
    p.basinHa = Rounded(p.kind == PondKind::TwoTank ? dice.real(0.3, 3.0) : dice.real(0.5, 25.0), 0.01);
    p.coefficient = Rounded(dice.real(0.5, 0.95), 0.01);
    // the recorded storm's 10-minute pitch must be a multiple of the arrival time
    p.arrival = p.rain == Rain::Recorded ? (dice.chance(0.5) ? 5.0f : 10.0f) : Rounded(dice.real(5, 30), 1);
    p.formulaA = Rounded(dice.real(500, 1500), 1);
    p.formulaB = Rounded(dice.real(2, 20), 0.1);
    const auto& e = kExponents[dice.whole(0, 3)];
    p.formulaN = e[0];
    p.formulaM = e[1];
    p.recordedScale = Rounded(dice.real(0.4, 2.5), 0.01);
    p.depth = Rounded(dice.real(1.5, 4.5), 0.1);
    p.levelRows = dice.whole(2, kLevelRowsMax);
    p.areaGrowth = dice.chance(0.3) ? 0.0 : Rounded(dice.real(0.0, 0.3), 0.01);
    if (more) {
        // the infiltration-type pond is the guideline's (on the simple sheet its type is an
        // on-site facility entered with outlets); the whole runoff area without a facility is
        // offered under either sheet. A two-tank network keeps its ponds as they were drawn.
        const double kind = more->real(0, 1);
        if (!twoTanks && guideline && kind < 0.12) p.kind = PondKind::Infiltration;
        else if (!twoTanks && kind > 0.95) p.kind = PondKind::None;
        DrawFormulaForm(*more, form, p);
        if (p.kind != PondKind::TwoTank && more->chance(0.6)) DrawLandUses(*more, p);
    }

    // Sized against the rational peak and the day's runoff of all that drains here, so that most
    // ponds regulate, some overtop and some stay small.
    const double ha = p.basinHa + upstreamHa;
    const double peak = p.coefficient * Intensity(form, p, p.arrival) * ha / 360.0;                    // m3/s
    const double runoff = p.coefficient * Intensity(form, p, kRainMinutes) * 24 / 1000.0 * ha * 1e4;  // m3
    const double share = dice.real(0.1, 0.6);  // the allowable discharge's share of the peak
    p.qc = Rounded(std::max(share * peak, 0.01), 0.001);
    const double storage = runoff * (1 - share) * std::exp(dice.real(std::log(0.1), std::log(2.0)));
    const double meanGrowth = 1 + p.areaGrowth * p.depth / 2;
    p.floorArea = Rounded(std::clamp(storage / p.depth / meanGrowth, 100.0, 100000.0), 1);
    p.circular = dice.chance(0.3);
    const double side = std::clamp(OrificeSideFor(p.qc, p.depth) * dice.real(0.7, 1.3), 0.05, 2.0);
    const double asDrawn = p.circular ? side * std::sqrt(4 / std::numbers::pi) : side;
    p.orifices = {Rounded(asDrawn, 0.01)};
    if (dice.chance(0.3)) p.orifices.push_back(Rounded(asDrawn * dice.real(0.6, 0.9), 0.01));
    p.upperOrifice = p.kind != PondKind::TwoTank && dice.chance(0.25);
    p.upperAt = Rounded(dice.real(0.3, 0.8), 0.01);
    p.upperSide = Rounded(side * dice.real(0.5, 1.5), 0.01);
    p.spillWidth = Rounded(dice.real(1.0, 10.0), 0.1);
    p.spillHeight = Rounded(dice.real(0.3, 1.0), 0.05);
    p.spillSlope = Rounded(dice.real(0.3, 1.5), 0.1);
    if (more) DrawMore(*more, p, guideline, peak, runoff, share);
    return p;
}

// The level table from the floor to the HWL as the level screen takes it: levels and areas, the
// volumes by the trapezoid of the areas.
void FillLevels(Model& m, int st, int p, const PondPlan& plan)
{
    const int rows = plan.levelRows;
    m.HvInputMode(st, p) = plan.volumes ? kHvLevelVolume : kHvLevelArea;
    m.HvEntRowCount(st, p) = static_cast<int16_t>(rows);
    m.HvUsedRowCount(st, p) = static_cast<int16_t>(rows);
    m.HvStoredRowCount(st, p) = static_cast<int16_t>(rows + 1);
    double v = 0, lastH = kFloor, lastA = plan.floorArea;
    for (int r = 1; r <= rows; ++r) {
        const double h = kFloor + plan.depth * (r - 1) / (rows - 1);
        const double a = std::round(plan.floorArea * (1 + plan.areaGrowth * (h - kFloor)));
        v += (h - lastH) * (a + lastA) / 2;
        m.HvEntH(st, p, r) = m.HvUsedH(st, p, r) = h;
        // a table entered by volumes has no areas
        m.HvEntA(st, p, r) = m.HvUsedA(st, p, r) = plan.volumes ? 0.0 : a;
        m.HvEntV(st, p, r) = m.HvUsedV(st, p, r) = v;
        lastH = h;
        lastA = a;
    }
    m.HqTableRowCount(st, p) = static_cast<int16_t>((plan.depth + 0.5) / kLevelPitch + 0.5);
}

void SetRow(Model& m, int st, int p, int k, int c, int16_t kind, float bl, float dl, const char* name)
{
    m.OutletShape(st, p, k, c) = kind;
    m.OutletBL(st, p, k, c) = bl;
    m.OutletDL(st, p, k, c) = dl;
    m.OutletC1(st, p, k, c) = kOrificeC;
    m.OutletC2(st, p, k, c) = kWeirC;
    m.OutletName(st, p, k, c) = name;
}

// The basin's rows as its screen takes them, and the totals "次画面" makes of them: the land-use
// rows, or the infiltration-type pond's one row of the infiltration zone with its trench (the
// storage-infiltration model, unit rates), or the pond without a facility. Ponds of one row of
// the first version keep the row FillDesignPond made.
void FillBasin(Model& m, int st, int p, const PondPlan& plan, bool guideline)
{
    const bool infiltration = plan.kind == PondKind::Infiltration;
    if (plan.useHa.empty() && !infiltration && plan.kind != PondKind::None) return;
    const std::vector<double> ha = plan.useHa.empty() ? std::vector<double>{plan.basinHa} : plan.useHa;
    const std::vector<float> f = plan.useCoef.empty() ? std::vector<float>{plan.coefficient} : plan.useCoef;
    m.BasinRowCount(st, p) = static_cast<int16_t>(ha.size());
    for (std::size_t r = 0; r < ha.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        m.BasinAreaName(st, p, row) = kUseNames[r];
        m.BasinRowZone(st, p, row) = infiltration ? kBasinZoneInfil : kBasinZoneDirect;
        m.BasinRowArea(st, p, row) = ha[r];
        m.BasinRowCoef(st, p, row) = f[r];
    }
    int16_t facilityClass = kFacilityClassStorage;
    if (infiltration) {
        m.PondType(st, p) = kPondTypeInfiltration;
        facilityClass = kFacilityClassInfilType;
        m.InfilModel(st, p) = kInfilModelStorage;
        m.InfilTableKind(st, p) = kInfilTableUnitRates;
        m.BasinRowNTrench(st, p, 1) = plan.trenchMetres;
        m.BasinRowQTrench(st, p, 1) = plan.trenchRate;
        m.BasinRowUnitVoidTrench(st, p, 1) = plan.trenchVoid;
        m.BasinRowHeadTrench(st, p, 1) = plan.trenchHead;
    } else if (plan.kind == PondKind::None) {
        m.PondType(st, p) = kPondTypeNoFacility;
        facilityClass = kFacilityClassNone;
    }
    m.PondTypeName(st, p) = PondTypeCaption(m.PondType(st, p));
    m.PondFacilityClass(st, p) = facilityClass;
    if (infiltration || plan.kind == PondKind::None) {
        // choosing the design type clears the outlets: the pond has no outlet section
        m.SectionCaseCount(st, p) = 0;
        m.OutletFacilityCount(st, p) = 0;
    }
    const int16_t stage = m.CurStage, pond = m.CurPond, node = m.NodeClass;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = static_cast<int16_t>(p);
    m.NodeClass = facilityClass;
    TidyAndTotal(m, guideline ? BasinScreen::Guideline : BasinScreen::General);
    m.CurStage = stage;
    m.CurPond = pond;
    m.NodeClass = node;
}

// An outlet added above the orifice: an upper orifice (0 the first) or the simple sheet's facility
// (-1), at its sill.
struct AddedOutlet {
    double sill;
    int upper;
};

// The river at the pond's outlet: computed from the river's flow through its channel, the bed
// below the pond's floor, or the entered levels; the outlets discharge under it by the submerged
// orifice formula.
void FillRiver(Model& m, int st, int p, const PondPlan& plan)
{
    if (plan.river == River::None) return;
    fixture::FillComputedRiver(m, st, p);
    if (plan.river == River::Computed) {
        m.RiverBedLevel(st, p) = Rounded(kFloor - plan.riverBedBelow, 0.01);
        return;
    }
    m.RiverLevelMethod(st, p) = kRiverLevelEntered;
    m.RiverLevelPitch(st, p) = plan.riverPitch;
    m.RiverLevelCount(st, p) = static_cast<float>(plan.riverLevels.size());
    m.RiverLevels.growLast(static_cast<int>(plan.riverLevels.size()));
    for (std::size_t k = 0; k < plan.riverLevels.size(); ++k)
        m.RiverLevels(st, p, static_cast<int>(k) + 1) = plan.riverLevels[k];
}

void FillPond(Model& m, int st, int p, const PondPlan& plan, bool guideline, double rainScale)
{
    fixture::FillDesignPond(m, st, p, {plan.basinHa, plan.arrival, plan.qc, plan.orifices});
    m.BasinRowCoef(st, p, 1) = m.CoefDirectZone(st, p) = m.CoefTotal(st, p) = plan.coefficient;
    m.FormulaA1(st, p) = m.FormulaAAdopted(st, p) = plan.formulaA * rainScale;
    m.FormulaB1(st, p) = m.FormulaBAdopted(st, p) = plan.formulaB;
    m.FormulaN1(st, p) = m.FormulaNSynth(st, p) = plan.formulaN;
    m.FormulaM1(st, p) = m.FormulaMSynth(st, p) = plan.formulaM;
    m.HyetoShape(st, p) = plan.rain == Rain::Back ? kHyetoShapeBack
                          : plan.rain == Rain::Front ? kHyetoShapeFront
                                                     : kHyetoShapeCentral;
    FillRainFamily(m, st, p, plan, rainScale);
    if (plan.rain == Rain::Recorded) {
        fixture::MakeRecordedRainPond(m, st, p);
        for (int r = 1; r <= m.RecRainEntryCount(st, p); ++r)
            m.RecRainValues(st, p, r) = std::round(m.RecRainValues(st, p, r) * plan.recordedScale * rainScale * 10) / 10;
        RecRainSeriesRebuild(m, st, p);
    }
    FillBasin(m, st, p, plan, guideline);
    FillRunoff(m, st, p, plan);
    if (plan.kind == PondKind::Infiltration || plan.kind == PondKind::None) return;
    if (plan.kind == PondKind::TwoTank) {
        fixture::MakeTwoTankPond(m, st, p);
        FillOutlets(m, st, p, plan);
        return;
    }
    if (plan.kind == PondKind::StorageTrench) fixture::MakeGuidelineInfiltrationPond(m, st, p);
    if (plan.kind == PondKind::StorageFacilities) fixture::MakeInfiltrationFacilitiesPond(m, st, p);
    FillLevels(m, st, p, plan);
    FillRiver(m, st, p, plan);

    const double hwl = kFloor + plan.depth;
    m.OutletSill(st, p, kSpillwaySlot) = hwl;
    // the outlets above the orifice, in the order of their sills as the sheet wants them
    std::vector<AddedOutlet> added;
    if (plan.upperOrifice)
        for (int u = 0; u <= plan.moreUppers; ++u) {
            const double at = plan.upperAt + (1 - plan.upperAt) * u / (plan.moreUppers + 1);
            added.push_back({Rounded(kFloor + plan.depth * at, 0.01), u});
        }
    if (plan.facility != Facility::None && plan.facility != Facility::RaisedOrifice)
        added.push_back({Rounded(kFloor + plan.depth * plan.facilityAt, 0.01), -1});
    std::stable_sort(added.begin(), added.end(), [](const AddedOutlet& a, const AddedOutlet& b) { return a.sill < b.sill; });
    const int first = m.OutletFacilityCount(st, p) + 1;
    for (std::size_t i = 0; i < added.size(); ++i) m.OutletSill(st, p, first + static_cast<int>(i)) = added[i].sill;
    m.OutletFacilityCount(st, p) = static_cast<int16_t>(first - 1 + static_cast<int>(added.size()));
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        const float side = plan.orifices[static_cast<std::size_t>(c - 1)];
        if (plan.facility == Facility::RaisedOrifice) {
            SetRow(m, st, p, 1, c, kOutletRaisedOrifice, side, side, "ｵﾘﾌｨｽ");
            m.OutletM2(st, p, 1, c) = Rounded(side * plan.raisedAfter / plan.orifices[0], 0.01);
        } else {
            SetRow(m, st, p, 1, c, plan.circular ? kOutletCircOrifice : kOutletRectOrifice, side, side, "ｵﾘﾌｨｽ");
        }
        for (std::size_t i = 0; i < added.size(); ++i) {
            const int k = first + static_cast<int>(i);
            const int u = added[i].upper;
            if (u >= 0) {
                static const char* const kUpperNames[] = {"ｵﾘﾌｨｽ2", "ｵﾘﾌｨｽ3", "ｵﾘﾌｨｽ4"};
                const float upperSide = Rounded(plan.upperSide * (1 + 0.5 * u), 0.01);
                SetRow(m, st, p, k, c, kOutletRectOrifice, upperSide, upperSide, kUpperNames[u]);
                continue;
            }
            switch (plan.facility) {
            case Facility::Pump:  // BL unused, DL its stop level, C1 its discharge
                SetRow(m, st, p, k, c, kOutletPump, 0, Rounded(kFloor + plan.depth * plan.facilityStopAt, 0.01), "ﾎﾟﾝﾌﾟ");
                m.OutletC1(st, p, k, c) = plan.facilityQ;
                m.OutletC2(st, p, k, c) = 0;
                break;
            case Facility::ConstantInfiltration:  // C1 its rate, no upper level and no slope
                SetRow(m, st, p, k, c, kOutletConstInfil, 0, 0, "一定量浸透");
                m.OutletC1(st, p, k, c) = plan.facilityQ;
                m.OutletC2(st, p, k, c) = 0;
                break;
            case Facility::Trench:  // 1 m wide and high, C1 its rate a metre, no slope, 40 % voids
                SetRow(m, st, p, k, c, kOutletTrench, kSimpleTrenchSide, kSimpleTrenchSide, "浸透ﾄﾚﾝﾁ");
                m.OutletC1(st, p, k, c) = plan.facilityQ;
                m.OutletC2(st, p, k, c) = 0;
                m.OutletLenN(st, p, k, c) = plan.facilityLength;
                m.OutletM2(st, p, k, c) = kSimpleTrenchVoids;
                break;
            case Facility::None:
            case Facility::RaisedOrifice: break;
            }
        }
        switch (plan.spillway) {
        case Spillway::Opening:
            SetRow(m, st, p, kSpillwaySlot, c, kOutletRectOrifice, plan.spillWidth, plan.spillHeight, "余水吐");
            break;
        case Spillway::Weir:
            SetRow(m, st, p, kSpillwaySlot, c, kOutletRectWeir, plan.spillWidth, plan.spillHeight, "余水吐");
            break;
        case Spillway::Trapezoid:
            SetRow(m, st, p, kSpillwaySlot, c, kOutletTrapWeir, plan.spillWidth, plan.spillHeight, "余水吐");
            m.OutletM2(st, p, kSpillwaySlot, c) = plan.spillSlope;
            break;
        }
        if (guideline)
            for (int k = 1; k <= kSpillwaySlot; ++k)
                if (k == kSpillwaySlot || k <= m.OutletFacilityCount(st, p)) {
                    m.OutletCw(st, p, k, c) = kSheetCoef;
                    m.OutletCm(st, p, k, c) = kSheetCoef;
                    if (m.OutletAddHead(st, p, k, c) == kAddHeadUnset) m.OutletAddHead(st, p, k, c) = kAddHeadConsidered;
                }
    }
    FillOutlets(m, st, p, plan);
    // what the reader derives after reading a pond
    OutletRoutingCopy(m, st, p);
    LevelExtraRows(m, st, p, kReadModeFull);
}

const char* KindName(PondKind k)
{
    switch (k) {
    case PondKind::Storage: return "storage";
    case PondKind::StorageTrench: return "storage+trench";
    case PondKind::StorageFacilities: return "storage+facilities";
    case PondKind::TwoTank: return "two-tank";
    case PondKind::Infiltration: return "infiltration-type";
    case PondKind::None: return "no facility";
    }
    return "?";
}
const char* FacilityName(Facility f)
{
    switch (f) {
    case Facility::None: return "";
    case Facility::Pump: return ", pump";
    case Facility::ConstantInfiltration: return ", constant infiltration";
    case Facility::Trench: return ", trench";
    case Facility::RaisedOrifice: return ", raised orifice";
    }
    return "?";
}
const char* FormName(int16_t form)
{
    return form == kFormulaFormNagano ? "a/(t+b)^x" : form == kFormulaFormKinki ? "a/(sqrt t+b)^x" : "a/(t^x+b)";
}
const char* SpillwayName(Spillway s)
{
    return s == Spillway::Opening ? "opening" : s == Spillway::Weir ? "weir" : "trapezoid";
}
const char* RainName(Rain r)
{
    return r == Rain::Central ? "central" : r == Rain::Back ? "back" : r == Rain::Front ? "front" : "recorded";
}

// Each pump's stop level moved above its start level: the input sheet sets a stop level below the
// start level to the start level, and the pump runs between the two (at or above the stop level it
// stops). The share of the depth drawn below the start is kept as the place above it, from
// 0.4 to 1.0 of the way up to the HWL, so that the dice draw as before.
void RaisePumpStops(ProjectPlan& plan)
{
    constexpr double kLowestShare = 0.4;  // of the way from the start level to the HWL
    for (auto& stage : plan.stages)
        for (PondPlan& p : stage) {
            if (p.facility != Facility::Pump || !(p.facilityAt > 0)) continue;
            const double drawn = p.facilityStopAt / p.facilityAt;  // 0 .. 0.6
            p.facilityStopAt = Rounded(p.facilityAt + (1 - p.facilityAt) * std::min(1.0, kLowestShare + drawn), 0.01);
        }
}

}  // namespace

int ProjectPlan::pondCount() const
{
    int n = 0;
    for (const auto& s : stages) n += static_cast<int>(s.size());
    return n;
}

ProjectPlan DrawProject(uint64_t seed, const Limits& limits)
{
    fixture::Dice dice(seed);
    fixture::Dice moreDice(seed ^ kMoreDiceSalt);
    fixture::Dice* more = limits.dimensions == Dimensions::All ? &moreDice : nullptr;
    ProjectPlan plan;
    plan.seed = seed;
    plan.dimensions = limits.dimensions;
    plan.deltaT = dice.chance(0.5) ? 1.0f : 0.5f;
    // a network with two-tank ponds is calculated at the 0.1 min its tanks need
    const bool twoTanks = dice.chance(0.08);
    if (twoTanks) plan.deltaT = kTwoTankStep;
    plan.guideline = dice.chance(0.35);
    // the guideline sheet's ponds are routed directly (the table routing refuses them): drawn
    // through the table now and then, to hold that refusal to its message
    plan.routing = dice.chance(plan.guideline ? 0.1 : 0.5) ? kRoutingTable : kRoutingDirect;
    plan.linkTime = Rounded(dice.real(0, 30), 1);
    if (more) {
        // every kind of pond at the finest pitch now and then, not only the two-tank networks
        if (more->chance(0.15)) plan.deltaT = kTwoTankStep;
        const double form = more->real(0, 1);
        plan.formulaForm = form < 0.5 ? kFormulaFormGeneral : form < 0.75 ? kFormulaFormNagano : kFormulaFormKinki;
    }
    // Few stages and ponds are drawn more often than many.
    const int stages = std::min(limits.maxStages, 1 + static_cast<int>(std::floor(std::pow(dice.real(0, 1), 2) * 9)));
    int left = limits.maxTotal;
    double upstreamHa = 0;
    for (int st = 1; st <= stages && left > 0; ++st) {
        const int want = std::min(limits.maxPonds, 1 + static_cast<int>(std::floor(std::pow(dice.real(0, 1), 2) * 10)));
        const int ponds = std::max(1, std::min(want, left - (stages - st)));
        left -= ponds;
        std::vector<PondPlan> stage;
        double stageHa = 0;
        for (int p = 1; p <= ponds; ++p) {
            // the first pond of a stage above the first receives the whole stage before
            stage.push_back(DrawPond(dice, more, plan.formulaForm, plan.guideline, twoTanks, p == 1 ? upstreamHa : 0.0));
            stageHa += stage.back().basinHa + (p == 1 ? upstreamHa : 0.0);
        }
        upstreamHa = stageHa;
        plan.stages.push_back(std::move(stage));
    }
    if (limits.pumpsRun) RaisePumpStops(plan);
    if (limits.outlets) DrawOutlets(plan);
    // the runoff methods before the rain family: the triangular method's recorded storm leaves no
    // formula to draw a second one or the hours for
    if (more && limits.runoffMethods) DrawRunoff(plan);
    if (more && limits.rainFamily) DrawRainFamily(plan);
    return plan;
}

void FillProject(Model& m, const ProjectPlan& plan, const std::string& folder, double rainScale)
{
    fixture::SetNetworkSettings(m, plan.deltaT, plan.routing);
    ApplySettings(m, plan);  // before the model is sized: the river conditions size the river's tables
    std::vector<int> sizes;
    for (const auto& s : plan.stages) sizes.push_back(static_cast<int>(s.size()));
    fixture::SizeNetwork(m, sizes, folder, plan.linkTime);
    if (plan.guideline) m.GuidelineInfiltration = kGuidelineSheet;
    for (std::size_t st = 0; st < plan.stages.size(); ++st)
        for (std::size_t p = 0; p < plan.stages[st].size(); ++p)
            FillPond(m, static_cast<int>(st) + 1, static_cast<int>(p) + 1, plan.stages[st][p], plan.guideline, rainScale);
    m.InputCaptionHead = "厳密解法データ入力";
    m.JobKind = kJobProject;
    m.CurStage = static_cast<int16_t>(plan.stages.size());
    m.CurPond = 1;
}

void ApplySettings(Model& m, const ProjectPlan& plan)
{
    m.RoutingOption = plan.routing;
    if (plan.dimensions == Dimensions::First) return;
    bool river = false, raised = false;
    for (const auto& stage : plan.stages)
        for (const PondPlan& p : stage) {
            river = river || p.river != River::None;
            raised = raised || p.facility == Facility::RaisedOrifice;
        }
    m.FormulaForm = plan.formulaForm;
    m.RunoffMethod = m.RunoffMethodDefault = plan.runoffMethod;
    m.RiverConditions = river ? kRiverConditionsOn : kRiverConditionsOff;
    m.RiverHeadFormula = river ? kRiverHeadSubmergedOrifice : kRiverHeadNone;
    m.OrificeRaiseRule = raised ? kOrificeRaiseOn : 0;
    ApplyOutletSettings(m, plan);
}

std::vector<std::string> NewDimensionsOf(const ProjectPlan& plan, const PondPlan& d)
{
    std::vector<std::string> names;
    if (plan.dimensions == Dimensions::First) return names;
    if (plan.formulaForm != kFormulaFormGeneral) names.push_back(std::string("formula ") + FormName(plan.formulaForm));
    if (plan.deltaT == kTwoTankStep && d.kind != PondKind::TwoTank) names.push_back("0.1 min");
    if (d.kind == PondKind::Infiltration || d.kind == PondKind::None) names.push_back(KindName(d.kind));
    if (d.volumes) names.push_back("levels and volumes");
    if (d.useHa.size() > 1) names.push_back("land uses");
    if (d.moreUppers > 0) names.push_back("more upper orifices");
    if (d.facility != Facility::None) names.push_back(std::string(FacilityName(d.facility)).substr(2));  // without ", "
    if (d.river == River::Computed) names.push_back("river computed");
    if (d.river == River::Entered) names.push_back("river entered");
    OutletDimensionsOf(plan, d, names);
    AppendRainDimensions(names, d);
    RunoffDimensions(plan, d, names);
    return names;
}

std::string Describe(const ProjectPlan& plan)
{
    std::ostringstream out;
    out << "seed " << plan.seed << ": dt " << plan.deltaT << " min, "
        << (plan.routing == kRoutingTable ? "table" : "direct") << " routing, "
        << (plan.guideline ? "guideline" : "simple") << " sheet, link " << plan.linkTime << " min"
        << (plan.dimensions == Dimensions::All ? std::string(", formula ") + FormName(plan.formulaForm) : "") << "\n";
    for (std::size_t st = 0; st < plan.stages.size(); ++st)
        for (std::size_t p = 0; p < plan.stages[st].size(); ++p) {
            const PondPlan& d = plan.stages[st][p];
            if (d.kind == PondKind::Infiltration || d.kind == PondKind::None) {
                out << "  " << st + 1 << "-" << p + 1 << " " << KindName(d.kind) << ", rain " << RainName(d.rain)
                    << ", " << d.basinHa << " ha f " << d.coefficient << " in " << std::max<std::size_t>(d.useHa.size(), 1)
                    << " rows, a " << d.formulaA << " b " << d.formulaB << " x " << d.formulaN << "/" << d.formulaM;
                if (d.kind == PondKind::Infiltration)
                    out << ", trench " << d.trenchMetres << " m of " << d.trenchRate << " m3/hr/m, voids " << d.trenchVoid
                        << " m3/m, head " << d.trenchHead << " m";
                out << RainFamilyText(d) << DescribeRunoff(plan, d) << ", Qc " << d.qc << "\n";
                continue;
            }
            out << "  " << st + 1 << "-" << p + 1 << " " << KindName(d.kind) << ", spillway " << SpillwayName(d.spillway)
                << " " << d.spillWidth << "x" << d.spillHeight << ", rain " << RainName(d.rain) << ", " << d.basinHa
                << " ha f " << d.coefficient << ", floor " << d.floorArea << " m2 +" << d.areaGrowth << "/m, depth "
                << d.depth << " m, " << (d.circular ? "circular " : "square ") << d.orifices[0]
                << (d.orifices.size() > 1 ? " (2 cases)" : "") << (d.upperOrifice ? ", upper orifice" : "");
            if (d.moreUppers > 0) out << " and " << d.moreUppers << " more";
            out << FacilityName(d.facility);
            if (d.facility == Facility::Pump)
                out << " " << d.facilityQ << " m3/s from " << d.facilityAt << " to " << d.facilityStopAt << " of the depth";
            if (d.facility == Facility::ConstantInfiltration) out << " " << d.facilityQ << " m3/s";
            if (d.facility == Facility::Trench) out << " " << d.facilityLength << " m of " << d.facilityQ << " m3/s/m";
            if (d.facility == Facility::RaisedOrifice) out << " to " << d.raisedAfter << " m after the rain";
            if (d.volumes) out << ", levels and volumes";
            if (d.useHa.size() > 1) out << ", " << d.useHa.size() << " land uses";
            if (plan.dimensions == Dimensions::All)
                out << ", a " << d.formulaA << " b " << d.formulaB << " x " << d.formulaN << "/" << d.formulaM;
            if (d.river == River::Computed) out << ", river computed (bed " << d.riverBedBelow << " m below the floor)";
            if (d.river == River::Entered) {
                const auto top = std::max_element(d.riverLevels.begin(), d.riverLevels.end());
                out << ", river entered (" << d.riverLevels.size() << " levels at " << d.riverPitch << " min, up to "
                    << (top == d.riverLevels.end() ? 0.0 : *top) << " m)";
            }
            DescribeOutlets(out, d);
            out << RainFamilyText(d) << DescribeRunoff(plan, d) << ", Qc " << d.qc << "\n";
        }
    return out.str();
}

}  // namespace kelvo::generated
