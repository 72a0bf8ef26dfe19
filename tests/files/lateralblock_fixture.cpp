// The lateral-overflow block's shared test pond (see lateralblock_fixture.h).
#include "tests/files/lateralblock_fixture.h"

#include "core/files/lateralblock.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"
#include "tests/files/model_fixture.h"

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
    m.InflowFlows.growLast(300);  // as the channel inflow screen does
    // This call must come before the assignments below, which replace some of its values: the
    // crest 12.25 becomes 12.34, the trip level 13.125 becomes 13.1 and the plain flood name gets
    // quotes. In the other order the block would hold the plain values again.
    fixture::FillLateralBlock(m);
    m.StageFloodName(1) = "計画洪水 \"A\"";
    m.WeirCrest(1, 1) = 12.34f;
    m.ChannelSectionHR(1, 1, 1, 2) = 2.7f;
    m.ChannelSectionHUL(1, 1, 1, 2) = 1.2f;
    m.ChannelSectionHUR(1, 1, 1, 2) = 1.4f;
    m.AllowableQc(1, 1) = 15.5f;
    m.StartSectionHWL(1, 1) = 14.256;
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
    // The reader works on the current pond, so `m` needs its tables allocated and CurStage and
    // CurPond set, as LateralModel leaves them.
    RecordReader r(bytes);
    LateralDataRead2(m, r);
}

}  // namespace kelvo::fixture
