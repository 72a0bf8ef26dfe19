// The seeded generator of whole network projects (see projectgen.h).
#include "tests/generated/projectgen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <sstream>

#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/leveltables.h"
#include "core/model/outlettables.h"
#include "core/model/projectvalues.h"
#include "tests/calc/network_fixture.h"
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

double Intensity(const PondPlan& p, double minutes)
{
    return p.formulaA / (std::pow(minutes, p.formulaN / p.formulaM) + p.formulaB);  // mm/hr
}

// The square orifice side that passes `q` m3/s under the head of a full pond `depth` m deep.
double OrificeSideFor(double q, double depth)
{
    double side = 0.3;
    for (int i = 0; i < 6; ++i)
        side = std::sqrt(q / (kOrificeC * std::sqrt(2 * kGravity * std::max(depth - side / 2, 0.1))));
    return side;
}

float Rounded(double v, double unit) { return static_cast<float>(std::round(v / unit) * unit); }

// Draws pond `p` given the basin area that drains to it through the ponds upstream (ha).
PondPlan DrawPond(fixture::Dice& dice, bool guideline, bool twoTanks, double upstreamHa)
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

    // Sized against the rational peak and the day's runoff of all that drains here, so that most
    // ponds regulate, some overtop and some stay small.
    const double ha = p.basinHa + upstreamHa;
    const double peak = p.coefficient * Intensity(p, p.arrival) * ha / 360.0;                    // m3/s
    const double runoff = p.coefficient * Intensity(p, kRainMinutes) * 24 / 1000.0 * ha * 1e4;  // m3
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
    return p;
}

// The level table from the floor to the HWL as the level screen takes it: levels and areas, the
// volumes by the trapezoid of the areas.
void FillLevels(Model& m, int st, int p, const PondPlan& plan)
{
    const int rows = plan.levelRows;
    m.HvInputMode(st, p) = kHvLevelArea;
    m.HvEntRowCount(st, p) = static_cast<int16_t>(rows);
    m.HvUsedRowCount(st, p) = static_cast<int16_t>(rows);
    m.HvStoredRowCount(st, p) = static_cast<int16_t>(rows + 1);
    double v = 0, lastH = kFloor, lastA = plan.floorArea;
    for (int r = 1; r <= rows; ++r) {
        const double h = kFloor + plan.depth * (r - 1) / (rows - 1);
        const double a = std::round(plan.floorArea * (1 + plan.areaGrowth * (h - kFloor)));
        v += (h - lastH) * (a + lastA) / 2;
        m.HvEntH(st, p, r) = m.HvUsedH(st, p, r) = h;
        m.HvEntA(st, p, r) = m.HvUsedA(st, p, r) = a;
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
    if (plan.rain == Rain::Recorded) {
        fixture::MakeRecordedRainPond(m, st, p);
        for (int r = 1; r <= m.RecRainEntryCount(st, p); ++r)
            m.RecRainValues(st, p, r) = std::round(m.RecRainValues(st, p, r) * plan.recordedScale * rainScale * 10) / 10;
        RecRainSeriesRebuild(m, st, p);
    }
    if (plan.kind == PondKind::TwoTank) {
        fixture::MakeTwoTankPond(m, st, p);
        return;
    }
    if (plan.kind == PondKind::StorageTrench) fixture::MakeGuidelineInfiltrationPond(m, st, p);
    if (plan.kind == PondKind::StorageFacilities) fixture::MakeInfiltrationFacilitiesPond(m, st, p);
    FillLevels(m, st, p, plan);

    const double hwl = kFloor + plan.depth;
    m.OutletSill(st, p, kSpillwaySlot) = hwl;
    int upper = 0;
    if (plan.upperOrifice) {
        upper = m.OutletFacilityCount(st, p) + 1;
        m.OutletFacilityCount(st, p) = static_cast<int16_t>(upper);
        m.OutletSill(st, p, upper) = Rounded(kFloor + plan.depth * plan.upperAt, 0.01);
    }
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        const float side = plan.orifices[static_cast<std::size_t>(c - 1)];
        SetRow(m, st, p, 1, c, plan.circular ? kOutletCircOrifice : kOutletRectOrifice, side, side, "ｵﾘﾌｨｽ");
        if (upper) SetRow(m, st, p, upper, c, kOutletRectOrifice, plan.upperSide, plan.upperSide, "ｵﾘﾌｨｽ2");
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
    }
    return "?";
}
const char* SpillwayName(Spillway s)
{
    return s == Spillway::Opening ? "opening" : s == Spillway::Weir ? "weir" : "trapezoid";
}
const char* RainName(Rain r)
{
    return r == Rain::Central ? "central" : r == Rain::Back ? "back" : r == Rain::Front ? "front" : "recorded";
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
    ProjectPlan plan;
    plan.seed = seed;
    plan.deltaT = dice.chance(0.5) ? 1.0f : 0.5f;
    // a network with two-tank ponds is calculated at the 0.1 min its tanks need
    const bool twoTanks = dice.chance(0.08);
    if (twoTanks) plan.deltaT = kTwoTankStep;
    plan.guideline = dice.chance(0.35);
    // the guideline sheet's ponds are routed directly (the table routing refuses them): drawn
    // through the table now and then, to hold that refusal to its message
    plan.routing = dice.chance(plan.guideline ? 0.1 : 0.5) ? kRoutingTable : kRoutingDirect;
    plan.linkTime = Rounded(dice.real(0, 30), 1);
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
            stage.push_back(DrawPond(dice, plan.guideline, twoTanks, p == 1 ? upstreamHa : 0.0));
            stageHa += stage.back().basinHa + (p == 1 ? upstreamHa : 0.0);
        }
        upstreamHa = stageHa;
        plan.stages.push_back(std::move(stage));
    }
    return plan;
}

void FillProject(Model& m, const ProjectPlan& plan, const std::string& folder, double rainScale)
{
    fixture::SetNetworkSettings(m, plan.deltaT, plan.routing);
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

std::string Describe(const ProjectPlan& plan)
{
    std::ostringstream out;
    out << "seed " << plan.seed << ": dt " << plan.deltaT << " min, "
        << (plan.routing == kRoutingTable ? "table" : "direct") << " routing, "
        << (plan.guideline ? "guideline" : "simple") << " sheet, link " << plan.linkTime << " min\n";
    for (std::size_t st = 0; st < plan.stages.size(); ++st)
        for (std::size_t p = 0; p < plan.stages[st].size(); ++p) {
            const PondPlan& d = plan.stages[st][p];
            out << "  " << st + 1 << "-" << p + 1 << " " << KindName(d.kind) << ", spillway " << SpillwayName(d.spillway)
                << " " << d.spillWidth << "x" << d.spillHeight << ", rain " << RainName(d.rain) << ", " << d.basinHa
                << " ha f " << d.coefficient << ", floor " << d.floorArea << " m2 +" << d.areaGrowth << "/m, depth "
                << d.depth << " m, " << (d.circular ? "circular " : "square ") << d.orifices[0]
                << (d.orifices.size() > 1 ? " (2 cases)" : "") << (d.upperOrifice ? ", upper orifice" : "") << ", Qc "
                << d.qc << "\n";
        }
    return out.str();
}

}  // namespace kelvo::generated
