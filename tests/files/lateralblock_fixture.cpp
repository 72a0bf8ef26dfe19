// The lateral-overflow block's shared test pond (see lateralblock_fixture.h).
#include "tests/files/lateralblock_fixture.h"

#include "core/files/lateralblock.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"

namespace kelvo::fixture {

Model LateralModel()
{
    Model m;
    m.ProductMode = kProductLateral;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.DeltaT = 10.0f;
    m.ArrivalTime(1, 1) = 30.0f;
    m.RainPitch(1, 1) = 10.0f;
    m.PondStepCount(1, 1) = 100;
    m.RecRainSpanCount(1) = 37;
    // the channel screen works with 50 coordinate points
    m.LatSectionX.redimPreserve(kLatMaxPoints);
    m.LatSectionY.redimPreserve(kLatMaxPoints);
    m.ChannelSectionX.redimPreserve(kLatMaxPoints);
    m.ChannelSectionY.redimPreserve(kLatMaxPoints);
    return m;
}

void FillPond(Model& m)
{
    m.LatWeirCount(1, 1) = 1;
    m.InflowMethod(1, 1) = kInflowSeries;
    m.StageFloodName(1) = "計画洪水 \"A\"";
    m.InflowCount(1, 1) = 4;
    m.InflowPitch(1, 1) = 10;
    m.InflowFlows.growLast(300);  // as the channel inflow screen does
    const double flows[] = {0.5, 12.25, 30.125, 8.0};
    for (int j = 1; j <= 4; ++j) m.InflowFlows(1, 1, j) = flows[j - 1];
    m.PondSide = 2;
    m.LatOutletPresent(1, 1) = kYesCode;
    m.WeirSlopeMode(1, 1) = 2;
    m.WeirWidth(1, 1) = 45.5f;
    m.WeirSlope(1, 1) = 800.0f;
    m.WeirCrest(1, 1) = 12.34f;
    m.GatePresent(1, 1) = 1;
    m.WeirFroude(1, 1) = 1.0f;
    m.WeirVelocityHeadFactor(1, 1) = 1.1f;
    m.WeirCoefCase(1, 1) = 3;
    m.WeirCrestLength(1, 1) = 2.5f;
    m.WeirM1(1, 1) = 1.0f;
    m.WeirN1(1, 1) = 2.0f;
    m.WeirM2(1, 1) = 1.0f;
    m.WeirN2(1, 1) = 3.0f;
    m.LatRiverInfluence(1, 1) = kNoCode;

    m.SectionDataKind(1, 1, 1) = 1;
    m.ChannelSectionCount(1, 1, 1) = 2;
    m.StartTableRowCount(1, 1, 1) = 3;
    m.WidthChangeRule(1, 1, 1) = 1;
    m.GateTableRowCount(1, 1, 1) = 2;
    m.ChanSectionInputMode(1, 1, 1) = 2;

    // section 1: coordinates
    m.ChannelSectionName(1, 1, 1, 1) = "越流堰下流端";
    m.ChannelSectionDistance(1, 1, 1, 1) = 0.0;
    m.ChannelSectionSlope(1, 1, 1, 1) = 1200.0f;
    m.ChannelSectionRoughness(1, 1, 1, 1) = 0.035f;
    m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCoordinates;
    m.SectionWeirSlope(1, 1, 1, 1) = 800.0f;
    m.LatSectionPointCount(1, 1, 1, 1) = 4;
    const float xs[] = {0.0f, 2.0f, 8.0f, 10.0f};
    const float ys[] = {14.5f, 10.0f, 10.0f, 14.5f};
    for (int j = 1; j <= 4; ++j) {
        m.LatSectionX(1, 1, 1, 1, j) = xs[j - 1];
        m.LatSectionY(1, 1, 1, 1, j) = ys[j - 1];
    }
    // section 2: compound section by dimensions
    m.ChannelSectionName(1, 1, 1, 2) = "越流堰上流端";
    m.ChannelSectionDistance(1, 1, 1, 2) = 45.5;
    m.ChannelSectionSlope(1, 1, 1, 2) = 1200.0f;
    m.ChannelSectionRoughness(1, 1, 1, 2) = 0.03f;
    m.ChannelSectionShape(1, 1, 1, 2) = kSectionShapeCompound;
    m.ChannelSectionB(1, 1, 1, 2) = 6.0f;
    m.ChannelSectionHL(1, 1, 1, 2) = 2.5f;
    m.ChannelSectionHR(1, 1, 1, 2) = 2.7f;
    m.ChannelSectionDL(1, 1, 1, 2) = 1.5f;
    m.ChannelSectionDR(1, 1, 1, 2) = 2.0f;
    m.ChannelSectionBL(1, 1, 1, 2) = 3.0f;
    m.ChannelSectionBR(1, 1, 1, 2) = 4.0f;
    m.ChannelSectionUL(1, 1, 1, 2) = 2.0f;
    m.ChannelSectionUR(1, 1, 1, 2) = 2.5f;
    m.ChannelSectionHUL(1, 1, 1, 2) = 1.2f;
    m.ChannelSectionHUR(1, 1, 1, 2) = 1.4f;
    m.SectionWeirSlope(1, 1, 1, 2) = 800.0f;

    m.TrackPitch(1, 1) = 2.0f;
    m.AllowableQc(1, 1) = 15.5f;
    m.StartSectionHWL(1, 1) = 14.256;
    m.StartTableMode(1, 1) = 2.0f;
    m.RiverBedLevel(1, 1) = 10.0f;
    const float levels[] = {10.0f, 12.0f, 14.5f};
    const double qs[] = {0.0, 20.5, 61.25};
    for (int j = 1; j <= 3; ++j) {
        m.StartTableLevel(1, 1, 1, j) = levels[j - 1];
        m.StartTableFlow(1, 1, 1, j) = qs[j - 1];
    }
    m.GateTableLevel(1, 1, 1, 1) = 12.0f;
    m.GateTableFlow(1, 1, 1, 1) = 0.0;
    m.GateTableLevel(1, 1, 1, 2) = 13.0f;
    m.GateTableFlow(1, 1, 1, 2) = 4.75;
    m.GateTripLevel(1, 1, 1) = 13.1f;
}

std::string BlockBytes(Model& m)
{
    RecordWriter w;
    LateralDataWrite(m, w);
    return w.bytes();
}

void ReadBlockBytes(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    LateralDataRead2(m, r);
}

}  // namespace kelvo::fixture
