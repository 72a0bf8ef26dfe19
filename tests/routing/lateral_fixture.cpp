// Lateral-overflow ponds built in code (see lateral_fixture.h).
#include "tests/routing/lateral_fixture.h"

#include <algorithm>

#include "core/model/modelalloc.h"
#include "core/routing/outletcopy.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo::fixture {

namespace {
constexpr int kColumns = 8;     // RoutingResultTable columns: a facility, the spillway and the five totals
constexpr int kHqRows = 200;    // level-discharge-storage rows (0.05 m)
}  // namespace

void BuildLateralPond(Model& m, const LateralPond& d)
{
    m.ProductMode = kProductLateral;
    SizeOnePond(m);
    SetEndlessRun(m, d.dt, d.steps);
    SetSingleTankDesign(m);
    FillLateralPond(m, d);
    SizeLateralRun(m, d);
}

void FillLateralPond(Model& m, const LateralPond& d)
{
    const int st = 1, p = 1;
    m.PondType(st, p) = kPondTypeLateralStorage;
    m.FlowDecimals = kDecimalsFour;
    m.OrificeRaiseRule = 0;
    m.MieFlowFormula = 0;
    m.RiverHeadFormula = 2;
    m.LatRevetmentOverMode = 2;
    m.LatStartLevelPitchIndex = 1;
    m.HyetoShape(st, p) = kHyetoShapeFront;
    m.RainHours(st, p) = 1;
    m.ArrivalTime(st, p) = d.dt;
    m.RainDurationMin = 60;

    // the pond: vertical walls, levels and areas entered every metre
    m.SedimentRecalcAt(st, p) = kSedimentAtEntered;
    m.HvInputMode(st, p) = kHvLevelArea;
    std::vector<Row> rows;
    for (double h = d.pondBottom; h <= d.pondTop + 1e-9; h += 1.0) rows.push_back({h, d.pondArea, (h - d.pondBottom) * d.pondArea});
    FillUsedTable(m, rows);
    m.HvUsedRowCountBase(st, p) = static_cast<int16_t>(rows.size());
    m.HvEntH(st, p, 1) = d.pondBottom;
    m.SedimentLevel(st, p) = d.pondBottom;

    // the outlets: an orifice at the bottom and the spillway weir at the HWL
    m.LatOutletPresent(st, p) = d.outlets ? kYesCode : kNoCode;
    m.LatRiverInfluence(st, p) = kNoCode;
    m.SectionCaseCount(st, p) = d.outlets ? 1 : 0;
    m.OutletFacilityCount(st, p) = 1;
    m.OutletShape(st, p, 1, 1) = kOutletRectOrifice;
    m.OutletBL(st, p, 1, 1) = d.orificeB;
    m.OutletDL(st, p, 1, 1) = d.orificeD;
    m.OutletC1(st, p, 1, 1) = 0.6;
    m.OutletC2(st, p, 1, 1) = 1.8f;
    m.OutletShape(st, p, 11, 1) = kOutletRectOrifice;
    m.OutletBL(st, p, 11, 1) = 5.0f;
    m.OutletDL(st, p, 11, 1) = 0.5f;
    m.OutletC1(st, p, 11, 1) = 0.6;
    m.OutletC2(st, p, 11, 1) = 1.8f;
    m.OutletEntryLevel(st, p, 1) = d.pondBottom;
    m.OutletEntryLevel(st, p, 2) = d.hwl;
    m.PondHWL(st, p) = d.hwl;
    m.AutoCalcMode(st, p) = kAutoCalcNone;
    m.DischargePitch(st, p) = 0.05f;
    m.HqTableRowCount(st, p) = kHqRows;
    RoutingCopyRefresh(m);

    // the weir and the reach: two entered sections at the weir's ends
    m.PondSide = d.pondSide;
    m.LatWeirCount(st, p) = 1;
    m.WeirCrest(st, p) = d.crest;
    m.WeirWidth(st, p) = d.weirLength;
    m.WeirCoefCase(st, p) = kWeirCoefCaseRectangular;
    m.GatePresent(st, p) = 2;
    m.WeirVelocityHeadFactor(st, p) = 1.0f;
    m.WeirFroude(st, p) = 1.0f;
    m.TrackPitch(st, p) = d.pitch;
    m.StartTableMode(st, p) = kStartTableComputed;
    m.RiverBedLevel(st, p) = d.bedLevel;
    m.StartSectionHWL(st, p) = d.bedLevel + d.bankHeight - 1.0;
    m.WidthChangeRule(st, p, 1) = 1;
    m.SectionDataKind(st, p, 1) = kSectionKindDimensions;
    m.ChanSectionInputMode(st, p, 1) = d.coordinates ? kSectionInputCoordinates : kSectionInputDimensions;
    m.ChannelSectionCount(st, p, 1) = 2;
    const float widths[2] = {d.width1, d.width2};
    for (int k = 1; k <= 2; ++k) {
        m.ChannelSectionName(st, p, 1, k) = k == 1 ? "越流堰下流端" : "越流堰上流端";
        m.ChannelSectionDistance(st, p, 1, k) = k == 1 ? 0.0 : d.weirLength;
        m.ChannelSectionSlope(st, p, 1, k) = d.bedSlope;
        m.SectionWeirSlope(st, p, 1, k) = d.bedSlope;
        m.ChannelSectionRoughness(st, p, 1, k) = d.roughness;
        m.ChannelSectionShape(st, p, 1, k) = d.coordinates ? kSectionShapeCoordinates : kSectionShapeSingle;
        const float B = widths[k - 1];
        m.ChannelSectionB(st, p, 1, k) = B;
        m.ChannelSectionHL(st, p, 1, k) = d.bankHeight;
        m.ChannelSectionHR(st, p, 1, k) = d.bankHeight;
        m.ChannelSectionDL(st, p, 1, k) = d.sideSlope;
        m.ChannelSectionDR(st, p, 1, k) = d.sideSlope;
        if (d.coordinates) {
            m.LatSectionX.growLast(4);
            m.LatSectionY.growLast(4);
            m.ChannelSectionX.growLast(50);
            m.ChannelSectionY.growLast(50);
            const float top = d.bedLevel + d.bankHeight;
            const float xs[4] = {0, d.sideSlope * d.bankHeight, d.sideSlope * d.bankHeight + B, 2 * d.sideSlope * d.bankHeight + B};
            const float ys[4] = {top, d.bedLevel, d.bedLevel, top};
            m.LatSectionPointCount(st, p, 1, k) = 4;
            for (int j = 1; j <= 4; ++j) {
                m.LatSectionX(st, p, 1, k, j) = xs[j - 1];
                m.LatSectionY(st, p, 1, k, j) = ys[j - 1];
            }
        }
    }

    // the channel flood: a triangle given one value per step
    m.InflowMethod(st, p) = kInflowSeries;
    const int count = d.riseSteps + d.fallSteps + 1;
    m.InflowFlows.growLast(std::max(count, d.steps));
    for (int j = 1; j <= count; ++j) {
        const int i = j - 1;
        m.InflowFlows(st, p, j) = i <= d.riseSteps ? d.peak * i / d.riseSteps : d.peak * (count - 1 - i) / d.fallSteps;
    }
    m.InflowCount(st, p) = static_cast<int16_t>(count);
    m.InflowPitch(st, p) = static_cast<int16_t>(d.dt);
    m.LatArrivalSteps(st, p) = 1;
    m.LatStepCount(st, p) = d.steps;
    m.PondStepCount(st, p) = d.steps;
}

void SizeLateralRun(Model& m, const LateralPond& d)
{
    // the run's tables, as the network calculation sizes them
    m.PondInflowSeries.growLast(d.steps);
    m.PondInfilSeries.growLast(d.steps);
    m.PondSummarySeries.growLast(d.steps);
    SizeResultTables(m, kColumns, d.steps, 1);
    m.HqLevel.redim({1, kHqRows});
    m.HqVolume.redim({1, kHqRows});
    m.HqDischarge.redim({1, 2, kColumns, kHqRows});
    GrowCaseMaxima(m, 1);
}

}  // namespace kelvo::fixture
