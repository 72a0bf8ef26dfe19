// The outlet dimensions of the generated projects (see projectgen_outlets.h).
#include "tests/generated/projectgen_outlets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/files/readprep.h"
#include "core/model/leveltables.h"
#include "core/model/outlettables.h"
#include "core/model/projectvalues.h"
#include "core/model/rivertables.h"
#include "core/routing/miecoef.h"
#include "tests/generated/projectgen.h"
#include "tests/routing/dice.h"

namespace kelvo::generated {

namespace {

// The outlets' dice: the seed's own, shifted apart from the other dimensions' streams.
constexpr uint64_t kOutletsSalt = 0x4F55544C4554ull;
// The river channel's section, as its screen addresses it (weir 1, section 1).
constexpr int kChannelWeir = 1, kChannelSection = 1;
constexpr int kSpillwaySlot = 11;           // the outlet sheet's row of the spillway
constexpr float kFlapGateSide = 0.3f;       // m: the two-tank fixture's square flap gate

// `v` to a whole number of `unit`, in single precision as the screens' fields hold it (through a
// volatile, as projectgen.cpp's Rounded, so that the optimiser cannot keep it unnarrowed).
float Rounded(double v, double unit)
{
    const volatile float narrowed = static_cast<float>(std::round(v / unit) * unit);
    return narrowed;
}

bool TakesConduit(int kind)
{
    return kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice ||
           kind == kOutletTrapWeir || kind == kOutletRectWeir;
}

// The compound section of the computed river: a main channel that the river's flood (some 10 to
// 15 m3/s from the fixtures' 100 ha) overtops onto berms on one or both banks.
void DrawCompound(fixture::Dice& later, PondOutlets& o)
{
    o.compound = true;
    o.chB = Rounded(later.real(3, 8), 0.1);
    o.chHL = Rounded(later.real(0.5, 1.5), 0.1);
    o.chHR = later.chance(0.5) ? o.chHL : Rounded(later.real(0.5, 1.5), 0.1);
    o.chHUL = Rounded(later.real(1, 3), 0.1);
    o.chHUR = Rounded(later.real(1, 3), 0.1);
    o.chBL = Rounded(later.real(3, 15), 0.1);
    o.chBR = Rounded(later.real(3, 15), 0.1);
    o.chDL = Rounded(later.real(0.3, 1.5), 0.1);
    o.chDR = Rounded(later.real(0.3, 1.5), 0.1);
    o.chUL = Rounded(later.real(0.5, 2.0), 0.1);
    o.chUR = Rounded(later.real(0.5, 2.0), 0.1);
    o.chRoughness = Rounded(later.real(0.025, 0.04), 0.001);
}

// Slots 1..n of the entered set, every case, move one row down: slot 1 is left for a facility below
// them (the sheet's rows in the order of their sills).
void ShiftFacilitiesDown(Model& m, int st, int p)
{
    const int n = m.OutletFacilityCount(st, p);
    for (int k = n; k >= 1; --k) {
        m.OutletSill(st, p, k + 1) = m.OutletSill(st, p, k);
        for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
            m.OutletShape(st, p, k + 1, c) = m.OutletShape(st, p, k, c);
            m.OutletName(st, p, k + 1, c) = m.OutletName(st, p, k, c);
            m.OutletBL(st, p, k + 1, c) = m.OutletBL(st, p, k, c);
            m.OutletDL(st, p, k + 1, c) = m.OutletDL(st, p, k, c);
            m.OutletC1(st, p, k + 1, c) = m.OutletC1(st, p, k, c);
            m.OutletC2(st, p, k + 1, c) = m.OutletC2(st, p, k, c);
            m.OutletLenN(st, p, k + 1, c) = m.OutletLenN(st, p, k, c);
            m.OutletM2(st, p, k + 1, c) = m.OutletM2(st, p, k, c);
            m.OutletInfilPos(st, p, k + 1, c) = m.OutletInfilPos(st, p, k, c);
            m.OutletCw(st, p, k + 1, c) = m.OutletCw(st, p, k, c);
            m.OutletCm(st, p, k + 1, c) = m.OutletCm(st, p, k, c);
            m.OutletAddHead(st, p, k + 1, c) = m.OutletAddHead(st, p, k, c);
            m.OutletOrificeLen(st, p, k + 1, c) = m.OutletOrificeLen(st, p, k, c);
            m.OutletEntryLoss(st, p, k + 1, c) = m.OutletEntryLoss(st, p, k, c);
            m.OutletRoughness(st, p, k + 1, c) = m.OutletRoughness(st, p, k, c);
        }
    }
    m.OutletFacilityCount(st, p) = static_cast<int16_t>(n + 1);
}

}  // namespace

void DrawOutlets(ProjectPlan& plan)
{
    if (plan.dimensions != Dimensions::All) return;
    fixture::Dice later(plan.seed ^ kOutletsSalt);
    bool river = false, raised = false;
    for (const auto& stage : plan.stages)
        for (const PondPlan& p : stage) {
            river = river || p.river != River::None;
            raised = raised || p.facility == Facility::RaisedOrifice;
        }
    // The Mie standard excludes the after-rain rule of the orifices (one standard of the outlets);
    // under it the river's formula is the Mie one, else the sluice gate's now and then.
    plan.outlets.mie = !raised && later.chance(0.2);
    const bool sluice = later.chance(0.3);
    if (river) plan.outlets.riverHead = plan.outlets.mie ? kRiverHeadMie : sluice ? kRiverHeadSluiceGate : kRiverHeadSubmergedOrifice;
    for (auto& stage : plan.stages)
        for (PondPlan& p : stage) {
            PondOutlets& o = p.outlets;
            o.riverHead = p.river != River::None ? plan.outlets.riverHead : 0;
            // every value drawn for every pond, used where the pond has what it fills
            const float length = Rounded(later.real(2, 30), 0.1);
            const float loss = Rounded(later.real(0.2, 1.0), 0.01);
            const float roughness = Rounded(later.real(0.012, 0.03), 0.001);
            if (o.riverHead == kRiverHeadSluiceGate) {
                o.conduitLength = length;
                o.entryLoss = loss;
                o.conduitRoughness = roughness;
            }
            const bool code = later.chance(0.5);
            const bool bellMouth = later.chance(0.3);
            if (plan.outlets.mie && code) o.mieCode = bellMouth ? kMieBellMouthCode : kMieCoefCode;
            if (later.chance(0.3) && p.river == River::Computed) DrawCompound(later, o);
            const double upper = later.real(0.2, 0.9), slope = later.real(0.2, 1.5);
            if (later.chance(0.4) && p.facility == Facility::ConstantInfiltration) {
                // the slope adds 0.2 to 1.5 times the rate between the floor and the upper level
                o.infilUpperAt = Rounded(upper, 0.01);
                o.infilSlope = Rounded(std::max(p.facilityQ * slope / (p.depth * o.infilUpperAt), 1e-4), 1e-4);
            }
            const double raise = later.real(0.05, 0.2);
            if (later.chance(0.2) && p.kind == PondKind::Storage && p.facility == Facility::None) o.bottomRaise = Rounded(raise, 0.01);
            if (later.chance(0.3) && p.kind == PondKind::TwoTank) o.circularFlapGate = true;
        }
}

void ApplyOutletSettings(Model& m, const ProjectPlan& plan)
{
    if (plan.dimensions != Dimensions::All) return;
    if (plan.outlets.mie) m.MieFlowFormula = kMieFormulaOn;
    if (plan.outlets.riverHead != 0) m.RiverHeadFormula = plan.outlets.riverHead;
}

void FillOutlets(Model& m, int st, int p, const PondPlan& plan)
{
    const PondOutlets& o = plan.outlets;
    // the river's fixture chose the submerged orifice formula: the project's choice again
    if (o.riverHead != 0) m.RiverHeadFormula = o.riverHead;
    if (o.compound) {
        const int w = kChannelWeir, s = kChannelSection;
        m.ChannelSectionShape(st, p, w, s) = kSectionShapeCompound;
        m.ChannelSectionB(st, p, w, s) = o.chB;
        m.ChannelSectionHL(st, p, w, s) = o.chHL;
        m.ChannelSectionHR(st, p, w, s) = o.chHR;
        m.ChannelSectionHUL(st, p, w, s) = o.chHUL;
        m.ChannelSectionHUR(st, p, w, s) = o.chHUR;
        m.ChannelSectionBL(st, p, w, s) = o.chBL;
        m.ChannelSectionBR(st, p, w, s) = o.chBR;
        m.ChannelSectionDL(st, p, w, s) = o.chDL;
        m.ChannelSectionDR(st, p, w, s) = o.chDR;
        m.ChannelSectionUL(st, p, w, s) = o.chUL;
        m.ChannelSectionUR(st, p, w, s) = o.chUR;
        m.ChannelSectionRoughness(st, p, w, s) = o.chRoughness;
    }
    if (plan.kind == PondKind::Infiltration || plan.kind == PondKind::None) return;
    const double floor = m.HvEntH(st, p, 1);
    if (o.circularFlapGate) {
        // the flap gate of the same area as the fixture's square one
        m.OutletShape(st, p, 1, 1) = kOutletCircOrifice;
        m.OutletBL(st, p, 1, 1) = m.OutletDL(st, p, 1, 1) = Rounded(kFlapGateSide * std::sqrt(4 / std::numbers::pi), 0.01);
    }
    if (o.bottomRaise > 0) {
        // the pond's bottom entered as a facility, the orifice above it: the water below the
        // orifice stays in the pond
        ShiftFacilitiesDown(m, st, p);
        m.OutletSill(st, p, 1) = floor;
        m.OutletSill(st, p, 2) = Rounded(floor + plan.depth * o.bottomRaise, 0.01);
        for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
            m.OutletShape(st, p, 1, c) = kOutletBottom;
            m.OutletName(st, p, 1, c) = "池底";
            m.OutletBL(st, p, 1, c) = m.OutletDL(st, p, 1, c) = 0;
            m.OutletC1(st, p, 1, c) = 0;
            m.OutletC2(st, p, 1, c) = 0;
        }
    }
    const int n = m.OutletFacilityCount(st, p);
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c)
        for (int k = 1; k <= n; ++k) {
            const int16_t kind = m.OutletShape(st, p, k, c);
            if (o.conduitLength > 0 && TakesConduit(kind)) {
                m.OutletOrificeLen(st, p, k, c) = o.conduitLength;
                m.OutletEntryLoss(st, p, k, c) = o.entryLoss;
                m.OutletRoughness(st, p, k, c) = o.conduitRoughness;
            }
            if (o.mieCode > 0 && kind == kOutletRectOrifice) m.OutletC1(st, p, k, c) = o.mieCode;
            if (o.infilUpperAt > 0 && kind == kOutletConstInfil) {
                m.OutletDL(st, p, k, c) = Rounded(floor + plan.depth * o.infilUpperAt, 0.01);
                m.OutletC2(st, p, k, c) = o.infilSlope;
            }
        }
    if (plan.kind == PondKind::TwoTank) {
        // what the reader derives after reading the pond, made again over the values above
        OutletRoutingCopy(m, st, p);
        LevelExtraRows(m, st, p, kReadModeFull);
    }
}

void OutletDimensionsOf(const ProjectPlan& plan, const PondPlan& pond, std::vector<std::string>& names)
{
    const PondOutlets& o = pond.outlets;
    if (o.riverHead == kRiverHeadSluiceGate) names.push_back("river sluice gate");
    if (o.riverHead == kRiverHeadMie) names.push_back("river Mie");
    if (plan.outlets.mie) names.push_back(o.mieCode > 0 ? "Mie code" : "Mie standard");
    if (o.compound) names.push_back("compound river section");
    if (o.infilUpperAt > 0) names.push_back("infiltration upper level");
    if (o.bottomRaise > 0) names.push_back("pond bottom");
    if (o.circularFlapGate) names.push_back("circular flap gate");
}

void DescribeOutlets(std::ostream& out, const PondPlan& pond)
{
    const PondOutlets& o = pond.outlets;
    if (o.conduitLength > 0)
        out << ", sluice conduits L " << o.conduitLength << " m loss " << o.entryLoss << " n " << o.conduitRoughness;
    if (o.riverHead == kRiverHeadMie) out << ", river by the Mie formula";
    if (o.mieCode > 0) out << ", Mie C1 " << o.mieCode;
    if (o.compound)
        out << ", compound channel B " << o.chB << " H " << o.chHL << "/" << o.chHR << " upper " << o.chHUL << "/" << o.chHUR
            << " berms " << o.chBL << "/" << o.chBR << " slopes " << o.chDL << "/" << o.chDR << " " << o.chUL << "/" << o.chUR
            << " n " << o.chRoughness;
    if (o.infilUpperAt > 0) out << ", infiltration Wm at " << o.infilUpperAt << " of the depth, a " << o.infilSlope;
    if (o.bottomRaise > 0) out << ", pond bottom, orifice raised " << o.bottomRaise << " of the depth";
    if (o.circularFlapGate) out << ", circular flap gate";
}

}  // namespace kelvo::generated
