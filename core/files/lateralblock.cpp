// Writing and reading the lateral-overflow block of a pond record (see lateralblock.h).
#include "core/files/lateralblock.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/files/lateralblockparts.h"
#include "core/files/lateralsectioncopy.h"
#include "core/files/recordfields.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

using namespace lateralblock;

constexpr double kLeadRound = 0.5001;      // rounding of the lead L of the inflow series

// The per-weir tables hold at least `weirs` weirs (contents kept).
// The per-weir tables hold at least `weirs` weirs, the per-section tables at least `sections`
// sections (contents kept).
void FitWeirTables(Model& m, int weirs)
{
    GrowDim(m.SectionDataKind, 3, weirs);
    GrowDim(m.ChannelSectionCount, 3, weirs);
    GrowDim(m.StartTableRowCount, 3, weirs);
    GrowDim(m.WidthChangeRule, 3, weirs);
    GrowDim(m.GateTableRowCount, 3, weirs);
    GrowDim(m.LatWeirSpare, 3, weirs);
    GrowDim(m.GateTripLevel, 3, weirs);
    GrowDim(m.CalcSectionCount, 3, weirs);
    GrowDim(m.StartTableLevel, 3, weirs);
    GrowDim(m.StartTableFlow, 3, weirs);
    GrowDim(m.GateTableLevel, 3, weirs);
    GrowDim(m.GateTableFlow, 3, weirs);
}

// The largest section, start-table and gate-table counts over the weirs, starting from weir 1's,
// stored in LatMaxSectionCount, LatMaxStartRowCount and LatMaxGateRowCount before a write.
std::array<int16_t, 3> LargestCounts(Model& m, int st, int p)
{
    const int weirs = WriteCount(m.LatWeirCount.get(st, p));
    int maxSections = WriteCount(m.ChannelSectionCount.get(st, p, 1));
    int maxStart = WriteCount(m.StartTableRowCount.get(st, p, 1));
    int maxGate = WriteCount(m.GateTableRowCount.get(st, p, 1));
    for (int w = 2; w <= weirs; ++w) {
        maxSections = std::max(maxSections, WriteCount(m.ChannelSectionCount.get(st, p, w)));
        maxStart = std::max(maxStart, WriteCount(m.StartTableRowCount.get(st, p, w)));
        maxGate = std::max(maxGate, WriteCount(m.GateTableRowCount.get(st, p, w)));
    }
    m.LatMaxSectionCount.setIfInBounds(maxSections, st, p);
    m.LatMaxStartRowCount.setIfInBounds(maxStart, st, p);
    m.LatMaxGateRowCount.setIfInBounds(maxGate, st, p);
    return {static_cast<int16_t>(maxSections), static_cast<int16_t>(maxStart), static_cast<int16_t>(maxGate)};
}

// LatStepCount of a read block: the steps of the channel inflow.
int32_t BlockStepCount(const Model& m, int st, int p)
{
    const float dt = m.DeltaT;
    if (!(dt > 0.0f)) return 0;
    if (m.InflowMethod(st, p) == kInflowFromRain) {
        if (m.HyetoShape(st, p) == kHyetoShapeRecorded) {
            const float pitch = m.JisekiPitch(st, p);
            const float steps = static_cast<float>(m.RecRainEntryCount(st, p)) * pitch / dt + pitch / dt - 1.0f;
            return CLng(steps);
        }
        const float span = (m.RainHours(st, p) * units::kMinutesPerHourF + m.ArrivalTime(st, p)) / dt + 1.0f;
        const double whole = Int(span);
        if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) throw RecordError("step count out of range");
        return static_cast<int32_t>(whole);
    }
    const int32_t flowMinutes = static_cast<int32_t>(m.InflowCount(st, p)) * m.InflowPitch(st, p);
    return CLng(static_cast<float>(flowMinutes) / dt);
}

// Arrival steps, and the inflow and infiltration series re-created with PondStepCount + L steps,
// L = Int((ArrivalTime + RainPitch) / DeltaT + 0.5001) (0 without a pitch).
void RecreateInflowSeries(Model& m, int st, int p)
{
    const float dt = m.DeltaT;
    const float arrival = m.ArrivalTime(st, p);
    double lead = 0;
    if (dt > 0.0f) {
        m.LatArrivalSteps(st, p) = StepsToInteger(Int(arrival / dt), "arrival steps");
        lead = Int(static_cast<double>((arrival + m.RainPitch(st, p)) / dt) + kLeadRound);
    } else {
        m.LatArrivalSteps(st, p) = 0;
    }
    const double length = static_cast<double>(m.PondStepCount(st, p)) + lead;
    if (!(length <= kLatMaxSeriesSteps)) {
        throw RecordError("inflow series longer than " + std::to_string(kLatMaxSeriesSteps) + " steps");
    }
    const int steps = length > 0 ? static_cast<int>(length) : 0;
    Recreate(m.InflowFlows, m, {steps});
    Recreate(m.PondInfilSeries, m, {steps});
}

// Record 4: the entered flow series (inflow methods 2 and 3); a series longer than the
// re-created table enlarges it.
template <class IO>
void FlowSeriesFields(IO& io, Model& m, int st, int p)
{
    const int16_t method = m.InflowMethod.get(st, p);
    if (method != kInflowSeries && method != kInflowSeriesAlt) return;
    io.nameCell(m.StageFloodName, kNameBytesKept, p).cell(m.InflowCount, st, p).cell(m.InflowPitch, st, p).endLine();
    const int count = io.rows(m.InflowCount.get(st, p), kRecordRowLimit, "inflow count");
    if constexpr (IO::reading) m.InflowFlows.growLast(count);
    for (int j = 1; j <= count; ++j) io.cell(m.InflowFlows, st, p, j).endLine();
}

// Record 9.2: sections of weir w entered by dimensions or coordinates, each copied into its
// calculation section with its points, then the reach values.
template <class IO>
void DimensionSectionFields(IO& io, Model& m, int st, int p, int w, int sections)
{
    io.cell(m.ChanSectionInputMode, st, p, 1).endLine();
    if constexpr (IO::reading) {
        m.LatSectionX.redimPreserve(kLatMaxPoints);
        m.LatSectionY.redimPreserve(kLatMaxPoints);
        m.ChannelSectionX.redimPreserve(kLatMaxPoints);
        m.ChannelSectionY.redimPreserve(kLatMaxPoints);
    }
    for (int k = 1; k <= sections; ++k) {
        SectionDimensionFields(io, m, st, p, w, k);
        io.cell(m.ChannelSectionHR, st, p, w, k).cell(m.ChannelSectionHUL, st, p, w, k);
        io.cell(m.ChannelSectionHUR, st, p, w, k).endLine();
        if constexpr (IO::reading) CopyDimensionSection(m, st, p, w, k);
        io.cell(m.LatSectionPointCount, st, p, w, k).endLine();
        if constexpr (IO::reading) m.ChannelSectionPointCount(st, p, w, k) = m.LatSectionPointCount(st, p, w, k);
        const int points = io.rows(m.LatSectionPointCount.get(st, p, w, k), kLatMaxPoints, "point count");
        for (int j = 1; j <= points; ++j) {
            io.cell(m.LatSectionX, st, p, w, k, j).cell(m.LatSectionY, st, p, w, k, j).endLine();
            if constexpr (IO::reading) {
                m.ChannelSectionX(st, p, w, k, j) = m.LatSectionX(st, p, w, k, j);
                m.ChannelSectionY(st, p, w, k, j) = m.LatSectionY(st, p, w, k, j);
            }
        }
    }
    io.cell(m.TrackPitch, st, p).cell(m.AllowableQc, st, p).cell(m.StartSectionHWL, st, p).endLine();
}

// Record 9 of weir w: counts, sections, start table and, with a gate, the gate table. A read sizes
// the section tables for the weir's sections; table sections may not exceed the block's largest
// section count.
template <class IO>
void WeirBlockFields(IO& io, Model& m, int st, int p, int w, int weirs, int maxSections)
{
    WeirCountFields(io, m, st, p, w);
    const float kind = m.SectionDataKind.get(st, p, w);
    const int sections = io.rows(m.ChannelSectionCount.get(st, p, w), kLatMaxSections, "section count");
    const int startRows = io.rows(m.StartTableRowCount.get(st, p, w), kLatMaxTableRows, "start-table row count");
    const int gateRows = io.rows(m.GateTableRowCount.get(st, p, w), kLatMaxTableRows, "gate-table row count");
    if constexpr (IO::reading) FitSectionTables(m, weirs, sections);

    if (kind == kSectionKindDimensions) {
        DimensionSectionFields(io, m, st, p, w, sections);
    } else if (kind == kSectionKindWidthTable || kind == kSectionKindFullTable) {
        if constexpr (IO::reading)
            if (sections > maxSections) throw RecordError("section count above the block's largest section count");
        TableSectionFields(io, m, st, p, w, sections, kind);
    }

    io.cell(m.StartTableMode, st, p).cell(m.RiverBedLevel, st, p).endLine();
    StartRowFields(io, m, st, p, w, startRows);
    if (m.GatePresent.get(st, p) == kYesCode) {
        for (int j = 1; j <= gateRows; ++j)
            io.cell(m.GateTableLevel, st, p, w, j).cell(m.GateTableFlow, st, p, w, j).endLine();
        io.cell(m.GateTripLevel, st, p, w).endLine();
    }
}

// The block of the current pond (st, p): records 1-3 (largest counts, recorded-rain span, weirs,
// inflow method), 4 (flow series), 5-8 (weir), then record 9 per weir. The writer writes 0 for a
// cell outside its table; the reader re-creates and sizes the tables as it goes.
template <class IO>
void BlockFields(IO& io, Model& m, int st, int p)
{
    std::array<int16_t, 3> largest{};
    if constexpr (!IO::reading) largest = LargestCounts(m, st, p);
    io.field(largest[0]).field(largest[1]).field(largest[2]);
    io.cell(m.RecRainSpanCount, st).cell(m.RecRainSpanCount, st).endLine();
    int maxSections = 0;
    if constexpr (IO::reading) {
        m.LatMaxSectionCount(st, p) = largest[0];
        m.LatMaxStartRowCount(st, p) = largest[1];
        m.LatMaxGateRowCount(st, p) = largest[2];
        maxSections = io.rows(largest[0], kLatMaxSections, "largest section count");
        io.rows(largest[1], kLatMaxTableRows, "largest start-table row count");
        io.rows(largest[2], kLatMaxTableRows, "largest gate-table row count");
    }
    io.cell(m.LatWeirCount, st, p).endLine();
    const int weirs = io.rows(m.LatWeirCount.get(st, p), kLatMaxWeirs, "weir count");
    io.cell(m.InflowMethod, st, p).endLine();
    if constexpr (IO::reading) RecreateInflowSeries(m, st, p);

    FlowSeriesFields(io, m, st, p);
    if constexpr (IO::reading) m.LatStepCount(st, p) = BlockStepCount(m, st, p);

    WeirFields(io, m, st, p, m.PondSide);
    WeirCoefFields(io, m, st, p);
    io.cell(m.LatRiverInfluence, st, p).reserved(kReservedCoefSingles, 0.0f).endLine();
    if constexpr (IO::reading)
        if (m.LatRiverInfluence(st, p) == kCodeUnset) m.LatRiverInfluence(st, p) = kYesCode;
    WeirTailFields(io);

    if constexpr (IO::reading) {
        Recreate(m.SectionTableLevel, m, {weirs, maxSections, kLatSectionTableRows});
        Recreate(m.SectionTableWidth, m, {weirs, maxSections, kLatSectionTableRows});
        Recreate(m.SectionTablePerimeter, m, {weirs, maxSections, kLatSectionTableRows});
        FitWeirTables(m, weirs);
    }
    for (int w = 1; w <= weirs; ++w) WeirBlockFields(io, m, st, p, w, weirs, maxSections);
}

}  // namespace

void LateralDataWrite(Model& m, RecordWriter& w)
{
    RecordOut io(w);
    BlockFields(io, m, m.CurStage, m.CurPond);
}

void LateralDataRead2(Model& m, RecordReader& r)
{
    RecordIn io(r);
    Refusing("lateral-overflow block", [&] { BlockFields(io, m, m.CurStage, m.CurPond); });
}

}  // namespace kelvo
