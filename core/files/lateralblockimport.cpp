// Importing the earlier lateral-overflow pond record (see lateralblockimport.h).
#include "core/files/lateralblockimport.h"

#include <cstddef>
#include <string>

#include "core/files/dateentry.h"
#include "core/files/lateralblock.h"
#include "core/files/lateralblockparts.h"
#include "core/files/lateralsectioncopy.h"
#include "core/files/pitch.h"
#include "core/files/pondrecord.h"
#include "core/files/recordfields.h"
#include "core/vb/units.h"
#include "core/vb/utf8.h"
#include "core/model/namebytes.h"
#include "core/vb/cp932left.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

using namespace lateralblock;

// Reads an earlier pond record field by field and brings it into the model's present form.
// ReadImport runs the helpers over one RecordReader, and ImportCounts hands the checked counts
// from the early steps to the later ones, which rely on tables already sized by them. The order is
// fixed: each read takes the next field, and the version, pitch and counts stored early decide
// what is read afterwards. Where an older record lacks a value, a fixed or derived one is put in.
// A bad count throws midway, when earlier fields are already in the model.
constexpr float kImportTolerance = 0.0001f;   // TrackLevelTol and OverflowTolFactor of an import
// The constant is a single, as is the version read with numF. A stored 1.01 becomes about
// 1.00999999 as a single, which equals this constant but would fall below a double 1.01 and send
// the record down the older path.
constexpr float kImportVersionFull = 1.01f;   // earlier records from this version carry items 10 and 13
constexpr int kImportReservedCoefSingles = 4;
constexpr int kImportReservedSectionSingles = 3;
constexpr int kDateChars = 10;             // yyyy.mm.dd
constexpr int kTimeChars = 5;              // hh:mm

// Re-creates the tables that depend on the weir and section counts of an earlier record.
void RecreateImportTables(Model& m, int weirs, int sections)
{
    for (auto* t : {&m.SectionDataKind, &m.ChannelSectionCount, &m.StartTableRowCount, &m.WidthChangeRule,
                    &m.GateTableRowCount, &m.LatWeirSpare, &m.CalcSectionCount}) {
        Recreate(*t, m, {weirs});
    }
    Recreate(m.ChannelSectionName, m, {weirs, sections});
    Recreate(m.ChannelSectionDistance, m, {weirs, sections});
    Recreate(m.SectionWeirSlope, m, {weirs, sections});
    RecreateKeep(m.ChannelSectionShape, m, {weirs, sections});
    for (auto* t : {&m.ChannelSectionB, &m.ChannelSectionHL, &m.ChannelSectionHR, &m.ChannelSectionHUL,
                    &m.ChannelSectionHUR, &m.ChannelSectionBL, &m.ChannelSectionBR, &m.ChannelSectionDL,
                    &m.ChannelSectionDR, &m.ChannelSectionUL, &m.ChannelSectionUR, &m.ChannelSectionSlope,
                    &m.ChannelSectionRoughness}) {
        RecreateKeep(*t, m, {weirs, sections});
    }
    Recreate(m.StartTableLevel, m, {weirs, kLatMaxTableRows});
    Recreate(m.StartTableFlow, m, {weirs, kLatMaxTableRows});
    // These tables are sized by section alone, whereas PointDx, PointBedLevel and PointCrestLevel
    // below are sized by weir and section.
    Recreate(m.PointFlow, m, {sections});
    Recreate(m.PointHydRadius, m, {sections});
    for (auto* t : {&m.PointPerimeter, &m.PointTopWidth, &m.PointUnitOverflow, &m.PointArea, &m.PointLevelMax,
                    &m.PointLevelMaxTime}) {
        Recreate(*t, m, {sections});
    }
    Recreate(m.PointDx, m, {weirs, sections});
    Recreate(m.PointBedLevel, m, {weirs, sections});
    Recreate(m.PointCrestLevel, m, {weirs, sections});
    // The calculation sections are not re-created; they only need room for the record's sections.
    FitSectionTables(m, weirs, sections);
    // Only the weir dimension is fitted here. LateralDataClear leaves GateTripLevel alone as well.
    GrowDim(m.GateTripLevel, 3, weirs);
}

// The sequence of the lines is the layout of the record. Swapping two of them, or reading one
// field fewer, shifts every value that follows.
void ReadImportRainfall(Model& m, RecordReader& r, int st, int p)
{
    m.HyetoShape(st, p) = r.numI();
    m.RainDays(st, p) = r.numI();
    m.Rain48(st, p) = r.num();
    m.Rain72(st, p) = r.num();
    m.TiUnit(st, p) = r.numI();
    m.TiUnitFactor(st, p) = r.numF();
    m.TiUnitText(st, p) = r.str();
    m.DurationMode(st, p) = r.numI();
    m.RainHours(st, p) = r.numF();
    m.RainLong(st, p) = r.num();
    m.FormulaCount(st, p) = r.numI();
    m.FormulaJunction(st, p) = r.numI();
    m.FormulaA1(st, p) = r.num();
    m.FormulaB1(st, p) = r.num();
    m.FormulaN1(st, p) = r.numF();
    m.FormulaA2(st, p) = r.num();
    m.FormulaB2(st, p) = r.num();
    m.FormulaN2(st, p) = r.numF();
    m.FormulaAAdopted(st, p) = r.num();
    m.FormulaBAdopted(st, p) = r.num();
    m.FormulaNSynth(st, p) = r.numF();
    m.FormulaM1(st, p) = r.numF();
    m.FormulaM2(st, p) = r.numF();
    m.FormulaMSynth(st, p) = r.numF();
    m.RecRainEntryCount(st, p) = r.numI();
    m.PeakPosition(st, p) = r.numF();
    // The value is dropped, but the read has to stay: without it ReturnPeriod would receive the
    // reserved number.
    r.numI();  // reserved
    m.ReturnPeriod(st, p) = r.numI();
    m.RecRainStartDate(st, p) = r.str();
    m.RecRainStartTime(st, p) = r.str();
    m.RecRainEndDate(st, p) = r.str();
    m.RecRainEndTime(st, p) = r.str();
    m.FormulaMerge(st, p) = r.numI();
    r.numF();  // reserved
    // Two formulas need a rule for merging them, so an unset rule becomes least squares. With any
    // other formula count the unset code stays as it was read.
    if (m.FormulaCount(st, p) == 2 && m.FormulaMerge(st, p) == kCodeUnset) m.FormulaMerge(st, p) = kFormulaMergeLeastSquares;
}

// Depends on RecRainEntryCount, which ReadImportRainfall has just stored, and must follow it
// directly because the rows come next in the record.
void ReadImportRecordedRain(Model& m, RecordReader& r, int st, int p)
{
    // The count is checked against its limit before it serves as a table size.
    const int rows = LoopCount(m.RecRainEntryCount(st, p), kLatMaxRecRainRows, "recorded-rain rows");
    Recreate(m.RecRainDates, m, {rows});
    Recreate(m.RecRainTimes, m, {rows});
    Recreate(m.RainSeries, m, {rows});
    // RiverRainSeries is only sized along with the others; the loop below puts no values into it.
    Recreate(m.RiverRainSeries, m, {rows});
    Recreate(m.RecRainValues, m, {rows});
    for (int row = 1; row <= rows; ++row) {
        m.RecRainValues(st, p, row) = r.num();
        // Positions count from 1, so the first ten characters are kept and anything after
        // yyyy.mm.dd is cut off. The time is cut to hh:mm in the same way.
        m.RecRainDates(st, p, row) = Utf8Mid(r.str(), 1, kDateChars);
        m.RecRainTimes(st, p, row) = Utf8Mid(r.str(), 1, kTimeChars);
        m.RainSeries(st, p, row) = m.RecRainValues(st, p, row);
    }
}

// Reads the pond totals first and then one group per basin row. It is called only for records from
// version 1.01 on, and basinRows must already have been checked against the basin tables.
void ReadImportBasinInfiltration(Model& m, RecordReader& r, int st, int p, int basinRows)
{
    m.InfilTableKind(st, p) = r.numI();
    m.AreaInfilZone(st, p) = r.num();
    m.AreaDirectZone(st, p) = r.num();
    m.CoefInfilZone(st, p) = r.numF();
    m.CoefDirectZone(st, p) = r.numF();
    // The order in this list is the order in the record, and the same holds for the row list
    // below. Sorting either list would put values into the wrong tables without any error.
    for (auto* t : {&m.BasinInfilQNBasins, &m.BasinInfilQNTrench, &m.BasinInfilQNPavement, &m.BasinInfilNBasins,
                    &m.BasinInfilNTrench, &m.BasinInfilNPavement, &m.BasinInfilFc, &m.BasinInfilQ,
                    &m.BasinInfilQNTotal, &m.BasinVoidAreaTotal, &m.BasinVoidVolumeTotal, &m.BasinVoidStorage}) {
        (*t)(st, p) = r.num();
    }
    for (int row = 1; row <= basinRows; ++row) {
        m.BasinRowZone(st, p, row) = r.numI();
        // The name is limited by bytes and not by characters, so a name in wide characters keeps
        // fewer of them.
        m.BasinAreaName(st, p, row) = LeftBytes(r.str(), kNameBytesKept);
        for (auto* t : {&m.BasinRowQBasins, &m.BasinRowQTrench, &m.BasinRowQPavement, &m.BasinRowNBasins,
                        &m.BasinRowNTrench, &m.BasinRowNPavement, &m.BasinRowQNBasins, &m.BasinRowQNTrench,
                        &m.BasinRowQNPavement, &m.BasinRowQNTotal}) {
            (*t)(st, p, row) = r.num();
        }
        m.BasinVoidArea(st, p, row) = r.numF();
        m.BasinVoidHeight(st, p, row) = r.numF();
        m.BasinVoidPorosity(st, p, row) = r.numF();
        m.BasinRowVoidVolume(st, p, row) = r.num();
        m.BasinRowVoidStorage(st, p, row) = r.num();
    }
}

// Item 15 per weir: the count line, the sections (by dimensions, with one bank height for both
// banks, or by tables) and the start table; the entered start table, its first level as river-bed
// level, no gate.
void ReadImportWeirs(Model& m, RecordReader& r, int st, int p, int weirs, int maxSections)
{
    RecordIn io(r);
    // The two flags let the level tables be created once, at the first weir that needs them. If
    // weir 1 has a width table and weir 2 a full table, level and width are created at weir 1 and
    // the perimeter at weir 2; creating them anew for each weir would lose the rows of weir 1.
    bool levelTablesSized = false;
    bool perimeterSized = false;
    for (int w = 1; w <= weirs; ++w) {
        WeirCountFields(io, m, st, p, w);
        // The kind and the three counts are available only after WeirCountFields has read this
        // weir's count line.
        const float kind = m.SectionDataKind(st, p, w);
        // The limit is the record's own largest section count, because the section tables were
        // sized by it and not by the general limit.
        const int sections = io.rows(m.ChannelSectionCount(st, p, w), maxSections, "section count");
        const int startRows = io.rows(m.StartTableRowCount(st, p, w), kLatMaxTableRows, "start-table row count");
        // Called for the check alone: the result is not used and no gate rows are read.
        io.rows(m.GateTableRowCount(st, p, w), kLatMaxTableRows, "gate-table row count");

        // Section data follows only for the kinds tested here. For any other kind, reading goes
        // straight on to the start table.
        if (kind == kSectionKindDimensions) {
            for (int k = 1; k <= sections; ++k) {
                SectionDimensionFields(io, m, st, p, w, k);
                io.reserved(kImportReservedSectionSingles, 0.0f);
                // Must come before the copy, so that the calculation section receives the right
                // bank height too.
                m.ChannelSectionHR(st, p, w, k) = m.ChannelSectionHL(st, p, w, k);
                CopyDimensionSection(m, st, p, w, k);
            }
            // These fields follow the sections of each weir given by dimensions, but the targets
            // are indexed by pond. With several such weirs, the values of the last one remain.
            io.field(m.TrackPitch(st, p)).reserved(1, 0.0).field(m.StartSectionHWL(st, p));
        } else if (kind == kSectionKindWidthTable || kind == kSectionKindFullTable) {
            if (!levelTablesSized) {
                Recreate(m.SectionTableLevel, m, {weirs, maxSections, kLatSectionTableRows});
                Recreate(m.SectionTableWidth, m, {weirs, maxSections, kLatSectionTableRows});
                levelTablesSized = true;
            }
            if (kind == kSectionKindFullTable && !perimeterSized) {
                Recreate(m.SectionTablePerimeter, m, {weirs, maxSections, kLatSectionTableRows});
                perimeterSized = true;
            }
            TableSectionFields(io, m, st, p, w, sections, kind);
        }

        m.StartTableMode(st, p) = kStartTableEntered;
        m.ChanSectionInputMode(st, p, 1) = kSectionInputDimensions;
        StartRowFields(io, m, st, p, w, startRows);
        // The level is taken from weir 1, row 1, which is filled once the start rows of the first
        // weir have been read; later passes only repeat the same value.
        m.RiverBedLevel(st, p) = m.StartTableLevel(st, p, 1, 1);
        m.GatePresent(st, p) = kNoCode;
    }
}

// An imported recorded rainfall needs a start date with a month: the table of its dates counts
// from it.
void CheckImportStartDate(const Model& m, int st, int p)
{
    // Characters 6 and 7 of yyyy.mm.dd are the month: "04" gives 4 and passes, while a text too
    // short to reach them gives 0 and is refused. The year and the day are not checked.
    const int month = CInt(Val(Utf8Mid(m.RecRainStartDate(st, p), 6, 2)));
    if (month < 1 || month > units::kMonthsPerYearInt) throw RecordError("recorded rainfall without a usable start date");
}

// Carries the counts from step to step. ReadImportHead fills all but basinRows, which stays 0
// until ReadImportBasinAndPitch has read it.
struct ImportCounts {
    int32_t storedSteps = 0;  // flood arrival times of the inflow
    int weirs = 0;
    int maxSections = 0;
    int basinRows = 0;
};

// Items 2-5: version, names, counts; re-creates the tables of the record's weirs and sections.
ImportCounts ReadImportHead(Model& m, RecordReader& r, int st, int p)
{
    ImportCounts c;
    m.DataVersion(st, p) = r.numF();
    m.PondName(st, p) = LeftBytes(r.str(), kNameBytesKept);
    m.PondOfficeName(st, p) = LeftBytes(r.str(), kNameBytesKept);
    c.storedSteps = r.numL();
    // Only the sign can be checked at this point. The upper limit depends on the steps per arrival
    // time, which ReadImportBasinAndPitch works out later.
    if (c.storedSteps < 0) throw RecordError("negative step count");
    m.HqTableRowCount(st, p) = r.numI();
    m.HvStoredRowCount(st, p) = r.numI();
    m.LatMaxSectionCount(st, p) = r.numI();
    m.LatMaxStartRowCount(st, p) = r.numI();
    m.LatMaxGateRowCount(st, p) = r.numI();
    m.RecRainSpanCount(st) = r.numL();
    m.RecRainSpanCount(st) = r.numL();
    c.maxSections = LoopCount(m.LatMaxSectionCount(st, p), kLatMaxSections, "largest section count");
    // This call and the next serve as checks only. The start tables are always created with
    // kLatMaxTableRows rows, so the stored maxima size nothing.
    LoopCount(m.LatMaxStartRowCount(st, p), kLatMaxTableRows, "largest start-table row count");
    LoopCount(m.LatMaxGateRowCount(st, p), kLatMaxTableRows, "largest gate-table row count");
    m.LatWeirCount(st, p) = r.numI();
    c.weirs = LoopCount(m.LatWeirCount(st, p), kLatMaxWeirs, "weir count");
    // Runs as soon as both counts are checked, since the weir data read at the end goes into these
    // tables.
    RecreateImportTables(m, c.weirs, c.maxSections);
    return c;
}

// Item 6, then the calculation pitch: the stored pitch, or the arrival time when that is not a
// whole multiple of it; the step counts follow from the stored count of arrival times.
void ReadImportBasinAndPitch(Model& m, RecordReader& r, int st, int p, ImportCounts& c)
{
    m.BasinRowCount(st, p) = r.numI();
    // The limit is the present size of the basin table, which the import does not enlarge.
    c.basinRows = LoopCount(m.BasinRowCount(st, p), UboundOr0(m.BasinRowArea, 3), "basin rows");
    m.AreaTotal(st, p) = r.num();
    m.CoefTotal(st, p) = r.numF();
    m.ArrivalTime(st, p) = r.numF();
    float pitch = r.numF();
    m.AllowableQc(st, p) = r.numF();
    m.SedimentLevel(st, p) = r.num();

    const float arrival = m.ArrivalTime(st, p);
    // Written as "not above 0" so that a value that is not a number is refused too; a test for 0
    // or less would let it through.
    if (!(arrival > 0.0f) || !(pitch > 0.0f)) throw RecordError("arrival time or calculation pitch not above 0");
    // With an arrival time of 10 and a pitch of 5 the pitch stays and gives 2 steps per arrival
    // time. With a pitch of 3 it becomes 10 and gives 1 step.
    if (IsNotMultiple(arrival, pitch) == 1) pitch = arrival;
    m.DeltaT = pitch;
    const int16_t arrivalSteps = StepsToInteger(Int(arrival / m.DeltaT), "arrival steps");
    // At least one step is essential: ReadImportInflow advances its loop by this number, and with
    // 0 it would never end.
    if (arrivalSteps < 1) throw RecordError("arrival time shorter than the calculation pitch");
    // Multiplied as double so that the limit is tested on the true product. A count of 2000000000
    // with 2 steps gives 4000000000, which would not fit 32 bits, and is refused below.
    const double stepCount = static_cast<double>(c.storedSteps) * arrivalSteps;
    if (!(stepCount + arrivalSteps <= kLatMaxSeriesSteps)) throw RecordError("inflow series too long");
    m.LatArrivalSteps(st, p) = arrivalSteps;
    m.LatStepCount(st, p) = static_cast<int32_t>(stepCount);
    m.PondStepCount(st, p) = m.LatStepCount(st, p);
    // The series get one arrival time more than the step count: 100 stored values at 2 steps each
    // give LatStepCount 200 and tables of 202 steps.
    const int seriesSteps = static_cast<int>(stepCount) + arrivalSteps;
    Recreate(m.InflowFlows, m, {seriesSteps});
    Recreate(m.PondInfilSeries, m, {seriesSteps});
    m.ResArea.redimBounds({Dim{1, seriesSteps}, Dim{0, 1}});
}

// Items 7-8: the basin and its rainfall, or the flow series (one value per arrival time).
// Returns true for a recorded rainfall.
bool ReadImportInflow(Model& m, RecordReader& r, int st, int p, const ImportCounts& c)
{
    m.InflowMethod(st, p) = r.numI();
    const int16_t method = m.InflowMethod(st, p);
    if (method == kInflowFromRain) {
        for (int row = 1; row <= c.basinRows; ++row) {
            m.BasinRowArea(st, p, row) = r.num();
            m.BasinRowCoef(st, p, row) = r.numF();
        }
        ReadImportRainfall(m, r, st, p);
        // Only a recorded rainfall has rows of its own in the record; for the other shapes the
        // level table comes next.
        if (m.HyetoShape(st, p) != kHyetoShapeRecorded) return false;
        ReadImportRecordedRain(m, r, st, p);
        return true;
    }
    if (method == kInflowSeries || method == kInflowSeriesAlt) {
        m.StageFloodName(p) = LeftBytes(r.str(), kNameBytesKept);
        m.InflowCount(st, p) = r.numI();
        m.InflowPitch(st, p) = r.numI();
        // A pitch of 0 means the flows are spaced by the arrival time, rounded to whole minutes
        // because the pitch is an integer.
        if (m.InflowPitch(st, p) == 0) m.InflowPitch(st, p) = CInt(m.ArrivalTime(st, p));
        const int32_t flowMinutes = static_cast<int32_t>(m.InflowCount(st, p)) * m.InflowPitch(st, p);
        // The rainfall duration is derived from the flow series: 144 flows at 10 minutes are 1440
        // minutes, giving 24 hours.
        m.RainHours(st, p) = static_cast<float>(flowMinutes / units::kMinutesPerHour);
        const int16_t every = m.LatArrivalSteps(st, p);
        // Each flow is stored at the last step of its arrival time. With 2 steps and LatStepCount
        // 6, three values go to steps 2, 4 and 6, and the steps between are not written here. The
        // number of values read follows from the stored step count, not from InflowCount.
        for (int32_t i = every; i <= m.LatStepCount(st, p); i += every) m.InflowFlows(st, p, i) = r.num();
    }
    return false;
}

// Items 9-10: the level table, sediment and basin infiltration; a record before version 1.01 uses
// the entered level table and counts every basin row as direct runoff.
void ReadImportLevels(Model& m, RecordReader& r, int st, int p, const ImportCounts& c)
{
    m.HvEntRowCount(st, p) = r.numI();
    m.HvInputMode(st, p) = r.numI();
    m.SedimentRecalcAt(st, p) = r.numI();
    m.HvRecalcPitch(st, p) = r.numF();
    const int entRows = LoopCount(m.HvEntRowCount(st, p), UboundOr0(m.HvEntH, 3), "level-table rows");
    for (int row = 1; row <= entRows; ++row) {
        m.HvEntH(st, p, row) = r.num();
        m.HvEntA(st, p, row) = r.num();
        m.HvEntV(st, p, row) = r.num();
    }
    if (m.DataVersion(st, p) >= kImportVersionFull) {
        m.HvUsedRowCount(st, p) = r.numI();
        m.SedimentRecalc(st, p) = r.numI();
        m.SedimentVolume(st, p) = r.num();
        m.PitArea(st, p) = r.num();
        m.SedimentLevelArea(st, p) = r.num();
        m.SedimentLevelVolume(st, p) = r.num();
        const int usedRows = LoopCount(m.HvUsedRowCount(st, p), UboundOr0(m.HvUsedH, 3), "used level-table rows");
        for (int row = 1; row <= usedRows; ++row) {
            m.HvUsedH(st, p, row) = r.num();
            m.HvUsedA(st, p, row) = r.num();
            m.HvUsedV(st, p, row) = r.num();
        }
        ReadImportBasinInfiltration(m, r, st, p, c.basinRows);
        m.RainPitch(st, p) = r.numF();
    } else {
        // The entered and the used table can differ in size, so the room is checked before the
        // rows are taken over.
        if (entRows > UboundOr0(m.HvUsedH, 3)) throw RecordError("level-table rows above the used table");
        UsedLevelTableFromEntered(m, st, p, entRows);
        for (int row = 1; row <= c.basinRows; ++row) m.BasinRowZone(st, p, row) = kBasinZoneDirect;
        // An older record has no rainfall pitch of its own, so the arrival time takes its place.
        m.RainPitch(st, p) = m.ArrivalTime(st, p);
    }

    // Rows added above the used table at the recalculation pitch:
    // Int((top level - bottom level) / pitch + 0.5), for areas recalculated at a pitch.
    const int usedTop = m.HvUsedRowCount(st, p);
    const bool atPitch = m.HvInputMode(st, p) == kHvLevelArea && m.SedimentRecalcAt(st, p) == kSedimentAtPitch;
    // A pitch of 0 would divide by zero, and without a used row there is no top or bottom level to
    // read.
    if (atPitch && m.HvRecalcPitch(st, p) != 0.0f && usedTop >= 1) {
        const double span = m.HvUsedH(st, p, usedTop) - m.HvUsedH(st, p, 1);
        // Adding 0.5 rounds to the nearest whole row: a span of 2.3 at a pitch of 0.5 gives
        // Int(5.1) = 5, and a span of 2.1 gives Int(4.7) = 4.
        m.HvExtraRows(st, p) = StepsToInteger(Int(span / m.HvRecalcPitch(st, p) + 0.5), "extra level rows");
    } else {
        m.HvExtraRows(st, p) = 0;
    }
}

// Items 11-14: the weir; the stored pond side is not taken over; the weir coefficients from 1.01 on
// (before: weir-coefficient case 4).
void ReadImportWeir(Model& m, RecordReader& r, int st, int p)
{
    RecordIn io(r);
    // WeirFields needs a target for the side, so it goes into this local and is dropped, and
    // PondSide keeps the value it had.
    int16_t storedSide = 0;
    WeirFields(io, m, st, p, storedSide);
    // Set after WeirFields, so both tolerances end at the import's fixed value whatever the model
    // held before.
    m.TrackLevelTol = kImportTolerance;
    m.OverflowTolFactor = kImportTolerance;
    if (m.DataVersion(st, p) >= kImportVersionFull) {
        WeirCoefFields(io, m, st, p);
        io.reserved(kImportReservedCoefSingles, 0.0f);
    } else {
        m.WeirCoefCase(st, p) = kWeirCoefCaseRectangular;
    }
    WeirTailFields(io);
}

void ReadImport(Model& m, RecordReader& r)
{
    const int st = m.CurStage, p = m.CurPond;
    ImportCounts c = ReadImportHead(m, r, st, p);
    ReadImportBasinAndPitch(m, r, st, p, c);
    // The answer is kept until the end, because the start date is checked only after the whole
    // record has been read.
    const bool recordedRain = ReadImportInflow(m, r, st, p, c);
    ReadImportLevels(m, r, st, p, c);
    ReadImportWeir(m, r, st, p);
    ReadImportWeirs(m, r, st, p, c.weirs, c.maxSections);

    m.PondType(st, p) = kPondTypeLateralStorage;
    m.PondTypeName(st, p) = kLateralImportCaption;
    // Since the stored side is dropped, a side already set in the model stays, and the right side
    // is filled in only when none is set.
    if (m.PondSide == kCodeUnset) m.PondSide = kPondSideRight;
    m.StageCount = 1;

    if (recordedRain) CheckImportStartDate(m, st, p);
}

}  // namespace

// Runs ReadImport through Refusing under the name of this record. The target is whatever CurStage
// and CurPond point to, so the caller must set them first.
void LateralDataRead(Model& m, RecordReader& r)
{
    Refusing("earlier lateral-overflow record", [&] { ReadImport(m, r); });
}

}  // namespace kelvo
