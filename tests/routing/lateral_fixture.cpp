// Lateral-overflow ponds built in code (see lateral_fixture.h).
#include "tests/routing/lateral_fixture.h"

#include <algorithm>

#include "core/model/modelalloc.h"
#include "core/routing/outletcopy.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo::fixture {

namespace {
constexpr int kColumns = 8;     // RoutingResultTable columns: a facility, the spillway and the five totals
// Both the row count entered in FillLateralPond and the table extents in SizeLateralRun come from
// this constant, so they change together. At 0.05 m a row, 200 rows span about 10 m, twice the
// default pond depth of 5 m.
constexpr int kHqRows = 200;    // level-discharge-storage rows (0.05 m)
}  // namespace

// The product mode and the sizing come first because the fill writes by stage, pond and section
// index into arrays that must already exist. The run's tables follow from d.steps alone.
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
    // The arrival time is one calculation step, in agreement with LatArrivalSteps = 1 at the end
    // of this function.
    m.ArrivalTime(st, p) = d.dt;
    m.RainDurationMin = 60;

    // the pond: vertical walls, levels and areas entered every metre
    m.SedimentRecalcAt(st, p) = kSedimentAtEntered;
    m.HvInputMode(st, p) = kHvLevelArea;
    std::vector<Row> rows;
    // The 1e-9 keeps the top row when repeated addition lands just above pondTop. The defaults
    // give six rows, 100 to 105 m, with volumes from 0 to 20000 m3. A depth that is no whole
    // number of metres ends the table below pondTop.
    for (double h = d.pondBottom; h <= d.pondTop + 1e-9; h += 1.0) rows.push_back({h, d.pondArea, (h - d.pondBottom) * d.pondArea});
    FillUsedTable(m, rows);
    m.HvUsedRowCountBase(st, p) = static_cast<int16_t>(rows.size());
    m.HvEntH(st, p, 1) = d.pondBottom;
    m.SedimentLevel(st, p) = d.pondBottom;

    // the outlets: an orifice at the bottom and the spillway weir at the HWL
    m.LatOutletPresent(st, p) = d.outlets ? kYesCode : kNoCode;
    m.LatRiverInfluence(st, p) = kNoCode;
    // Without outlets the case count is 0, although the outlet dimensions below are still entered.
    m.SectionCaseCount(st, p) = d.outlets ? 1 : 0;
    m.OutletFacilityCount(st, p) = 1;
    m.OutletShape(st, p, 1, 1) = kOutletRectOrifice;
    m.OutletBL(st, p, 1, 1) = d.orificeB;
    m.OutletDL(st, p, 1, 1) = d.orificeD;
    m.OutletC1(st, p, 1, 1) = 0.6;
    m.OutletC2(st, p, 1, 1) = 1.8f;
    // The spillway takes facility slot 11 for its shape and coefficients, but slot 2 for its entry
    // level below.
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

    // the weir and the reach: two entered sections at the weir's ends, or with a start offset
    // every section from the start section up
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
    const bool entered = d.startOffset > 0;
    std::vector<double> distances = {0.0};  // from the weir's downstream end (the start section below it)
    // With an offset of 30 and the default weir and pitch, the list becomes -30, 0, 2, ... 18, 20,
    // twelve sections; without one it is just 0 and 20. The 1e-6 margin stops a pitch multiple
    // that falls on the weir's end from duplicating the section added after the loop. The pitch
    // must be above 0 for the loop to end.
    if (entered) {
        for (int j = 1; j * static_cast<double>(d.pitch) < d.weirLength - 1e-6; ++j) distances.push_back(j * static_cast<double>(d.pitch));
        distances.insert(distances.begin(), -d.startOffset);
    }
    distances.push_back(d.weirLength);
    const int count = static_cast<int>(distances.size());
    m.WidthChangeRule(st, p, 1) = entered ? 2 : 1;
    m.SectionDataKind(st, p, 1) = kSectionKindDimensions;
    m.ChanSectionInputMode(st, p, 1) = d.coordinates ? kSectionInputCoordinates : kSectionInputDimensions;
    m.ChannelSectionCount(st, p, 1) = static_cast<float>(count);
    // The loop below writes four points per section, so the point dimension has to be widened
    // before it.
    if (d.coordinates) {
        m.LatSectionX.growLast(4);
        m.LatSectionY.growLast(4);
        m.ChannelSectionX.growLast(50);
        m.ChannelSectionY.growLast(50);
    }
    for (int k = 1; k <= count; ++k) {
        const double x = distances[static_cast<std::size_t>(k - 1)];
        // The exact comparison with 0 holds because 0.0 is put in the list as a literal, not
        // computed.
        m.ChannelSectionName(st, p, 1, k) = x == 0 ? "越流堰下流端" : k == count ? "越流堰上流端" : "";
        // Adding the offset moves the origin from the weir's downstream end to the start section,
        // so -30 is entered as 0 and 0 as 30.
        m.ChannelSectionDistance(st, p, 1, k) = x + d.startOffset;
        m.ChannelSectionSlope(st, p, 1, k) = d.bedSlope;
        m.SectionWeirSlope(st, p, 1, k) = d.bedSlope;
        m.ChannelSectionRoughness(st, p, 1, k) = d.roughness;
        m.ChannelSectionShape(st, p, 1, k) = d.coordinates ? kSectionShapeCoordinates : kSectionShapeSingle;
        // the width changes at a constant rate along the weir
        const float B = x <= 0 ? d.width1 : k == count ? d.width2 : d.width1 + (d.width2 - d.width1) * static_cast<float>(x / d.weirLength);
        // Widths 5 and 3 on a 20 m weir give 4 at x = 10. The last section takes width2 itself,
        // free of rounding, and a section below the weir keeps width1.
        m.ChannelSectionB(st, p, 1, k) = B;
        m.ChannelSectionHL(st, p, 1, k) = d.bankHeight;
        m.ChannelSectionHR(st, p, 1, k) = d.bankHeight;
        m.ChannelSectionDL(st, p, 1, k) = d.sideSlope;
        m.ChannelSectionDR(st, p, 1, k) = d.sideSlope;
        if (d.coordinates) {
            const float top = d.bedLevel + d.bankHeight;
            // The points run from one bank top down, across the bed and up again: side slope 1,
            // bank height 6 and B = 5 give x = 0, 6, 11, 17. Every section uses the same bedLevel;
            // the bed slope is entered only through the slope fields.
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
    const std::vector<double> flood = LateralFlood(d);
    const int values = static_cast<int>(flood.size());
    // The series must hold the longer of flood and run: by default 181 flood values against 400
    // steps. InflowCount still gives only the values entered.
    m.InflowFlows.growLast(std::max(values, d.steps));
    for (int j = 1; j <= values; ++j) m.InflowFlows(st, p, j) = flood[static_cast<std::size_t>(j - 1)];
    m.InflowCount(st, p) = static_cast<int16_t>(values);
    // The cast drops fractions, so dt has to be a whole number of minutes here.
    m.InflowPitch(st, p) = static_cast<int16_t>(d.dt);
    m.LatArrivalSteps(st, p) = 1;
    m.LatStepCount(st, p) = d.steps;
    m.PondStepCount(st, p) = d.steps;
}

LateralPond UnsolvableLateralPond()
{
    LateralPond d;
    d.width1 = d.width2 = 1;
    d.weirLength = 50;
    d.crest = 100.5f;
    d.peak = 10;
    // Below the crest this pond holds only 2000 x 0.5 = 1000 m3, against a flood of 10 x 180 x 60
    // / 2 = 54000 m3.
    d.pondArea = 2000;
    return d;
}

std::vector<double> LateralFlood(const LateralPond& d)
{
    // The peak belongs to both limbs and the extra value is the zero at the start. By default
    // index 0 gives 0, index 60 gives 30, index 61 gives 29.75 and index 180 gives 0. riseSteps
    // must be above 0, since index 0 already divides by it.
    const int count = d.riseSteps + d.fallSteps + 1;
    std::vector<double> flows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        flows[static_cast<std::size_t>(i)] = i <= d.riseSteps ? d.peak * i / d.riseSteps : d.peak * (count - 1 - i) / d.fallSteps;
    return flows;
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
