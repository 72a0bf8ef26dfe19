// Writing, reading and deleting the per-pond result files.
#include "core/files/resultfile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/paths.h"
#include "core/files/staletemporaries.h"
#include "core/files/toolblocks.h"
#include "core/format/circlednumeral.h"
#include "core/model/model.h"
#include "core/model/pondrouting.h"
#include "core/vb/record.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxDischargeSets = kSetAfterRain;  // HqDischarge sets: as entered, and after the rain
// Cases a two-tank pond's file holds: the inflow tank and the regulating pond (the joined tanks'
// level, storage and area, case kJoinedTanksIndex of the tables, are not kept).
constexpr int kTwoTankFileCases = kRegulatingPondIndex;

// The counts that shape a result file.
struct Shape {
    int32_t steps = 0;       // ResultStepCount
    int cases = 0;           // C
    int rows = 0;            // R
    int facilities = 0;      // n
    int tankOutlets = 0;     // m
    int pondKind = 0;
    int routingOption = 0;
    int sets = 0;            // OrificeRaiseRule + 1

    bool twoTank() const { return pondKind == kPondKindTwoTank; }
    // Loop counts: a negative count runs no loop.
    int32_t stepN() const { return std::max<int32_t>(steps, 0); }
    int caseN() const { return std::max(cases, 0); }
    int rowN() const { return std::max(rows, 0); }
    int setN() const { return std::max(sets, 0); }
    // Columns of block D for case c.
    int routingColumns(int c) const
    {
        return std::max(twoTank() ? (c == 1 ? tankOutlets + 5 : facilities + 2) : facilities + 5, 0);
    }
    // Column bound RoutingResultTable needs.
    int routingColumnBound() const
    {
        return twoTank() ? std::max(tankOutlets + 5, facilities + 2) : facilities + 5;
    }
};

bool IsLateralPondType(int type) { return type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant; }

// The counts of pond (CurStage, CurPond) from the model; the set count from OrificeRaiseRule.
// Throws VbSubscriptError when the pond index lies outside the per-pond tables.
Shape CurrentShape(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    Shape s;
    s.steps = m.PondStepCount(st, p);
    s.pondKind = m.PondKind(st, p);
    s.facilities = m.OutletFacilityCount(st, p);
    s.tankOutlets = m.TankOutletCount(st, p, 1);
    s.routingOption = m.RoutingOption;
    s.sets = m.OrificeRaiseRule + 1;

    const int type = m.PondType(st, p);
    const int sectionCases = m.SectionCaseCount(st, p);
    const bool lateral = IsLateralPondType(type) && m.ProductMode == kProductLateral;
    if ((lateral && sectionCases == 0) || (type == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet))
        s.cases = 1;
    else if (s.pondKind == kPondKindTwoTank)
        s.cases = kTwoTankFileCases;
    else
        s.cases = sectionCases;
    s.rows = RoutedThroughTable(m, st, p) ? m.HqRowCount(st, p) : 1;
    return s;
}

// The tables of blocks A to D, and one value's place in them.
enum class Tbl { ResLevel, ResArea, ResStorage, HqDischarge, HqVolume, HqLevel, Routing };
struct Item {
    Tbl table;
    int i1, i2, i3, i4;
};

// Calls value(item) for every value of blocks A to D in file order, and endRecord() after each
// record (line).
template <class Value, class EndRecord>
void ForEachItem(const Shape& s, Value value, EndRecord endRecord)
{
    const int C = s.caseN(), R = s.rowN(), n = s.facilities;
    const int32_t T = s.stepN();
    // Block A: for step, case: level, area, storage.
    for (int32_t k = 1; k <= T; ++k) {
        for (int c = 1; c <= C; ++c) {
            value(Item{Tbl::ResLevel, k, c, 0, 0});
            value(Item{Tbl::ResArea, k, c, 0, 0});
            value(Item{Tbl::ResStorage, k, c, 0, 0});
            endRecord();
        }
    }
    // Block B: for case, set, column 1..n+3, row: one discharge.
    for (int c = 1; c <= C; ++c)
        for (int set = 1; set <= s.setN(); ++set)
            for (int j = 1; j <= n + 3; ++j)
                for (int r = 1; r <= R; ++r) {
                    value(Item{Tbl::HqDischarge, c, set, j, r});
                    endRecord();
                }
    // Block C: for row, case: volume, level.
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= C; ++c) {
            value(Item{Tbl::HqVolume, c, r, 0, 0});
            value(Item{Tbl::HqLevel, c, r, 0, 0});
            endRecord();
        }
    // Block D: step, case, column for a two-tank pond; column, step, case otherwise.
    if (s.twoTank()) {
        for (int32_t k = 1; k <= T; ++k)
            for (int c = 1; c <= C; ++c)
                for (int j = 1; j <= s.routingColumns(c); ++j) {
                    value(Item{Tbl::Routing, j, k, c, 0});
                    endRecord();
                }
    } else {
        for (int j = 1; j <= s.routingColumns(1); ++j)
            for (int32_t k = 1; k <= T; ++k)
                for (int c = 1; c <= C; ++c) {
                    value(Item{Tbl::Routing, j, k, c, 0});
                    endRecord();
                }
    }
}

// Pointers to the seven tables of blocks A to D (the model's, or replacements being filled).
template <bool Const>
struct TableSet {
    template <class T>
    using Ptr = std::conditional_t<Const, const T*, T*>;
    Ptr<VbArray<double, 2>> resLevel, resArea, resStorage, hqVolume, hqLevel;
    Ptr<VbArray<double, 4>> hqDischarge;
    Ptr<VbArray<double, 3>> routing;

    // The element of `it`; throws VbSubscriptError outside a table's bounds.
    auto& at(const Item& it) const
    {
        switch (it.table) {
        case Tbl::ResLevel: return (*resLevel)(it.i1, it.i2);
        case Tbl::ResArea: return (*resArea)(it.i1, it.i2);
        case Tbl::ResStorage: return (*resStorage)(it.i1, it.i2);
        case Tbl::HqDischarge: return (*hqDischarge)(it.i1, it.i2, it.i3, it.i4);
        case Tbl::HqVolume: return (*hqVolume)(it.i1, it.i2);
        case Tbl::HqLevel: return (*hqLevel)(it.i1, it.i2);
        case Tbl::Routing: break;
        }
        return (*routing)(it.i1, it.i2, it.i3);
    }
};

// A cleared replacement for `t` when `t` is too small for indices 1..need in some dimension: each
// new upper bound is the larger of the old and the needed one. Nothing when `t` is large enough or
// the range is empty.
template <int N>
std::optional<VbArray<double, N>> Enlarged(const VbArray<double, N>& t, std::array<int, N> need)
{
    for (int k = 0; k < N; ++k)
        if (need[k] <= 0) return std::nullopt;
    bool small = !t.allocated();
    for (int k = 0; k < N && !small; ++k) small = t.lbound(k + 1) > 1 || t.ubound(k + 1) < need[k];
    if (!small) return std::nullopt;
    std::array<Dim, N> dims;
    for (int k = 0; k < N; ++k) {
        const Dim old = t.allocated() ? t.dims()[k] : Dim{1, 0};
        dims[k] = Dim{std::min(old.lo, 1), std::max(old.hi, need[k])};
    }
    VbArray<double, N> out;
    out.redimBounds(dims);
    return out;
}

void SplitDataFileName(Model& m)
{
    PathParts parts = SplitPath(m.DataFileName);
    m.PathFolder = parts.folder;
    m.PathFile = parts.file;
}

// Values of the header and lines 1 to 3, and of blocks A to D in file order.
struct FileContent {
    int16_t noOrificeCase = 0, hqvPrintPitch = 0, rainStepCount = 0;
    float resultStep = 0, rainDuration = 0;
    double peakRain = 0;
    int16_t facilityCount = 0, axisExtendPct = 0, autoHydroCalc = 0;
    double peakOutflow = 0;
    int16_t orificeRaiseRule = 0, formulaForm = 0;
    std::vector<double> values;
};

// Parses a whole result file against the counts `expect` of the current data (its set count is
// taken from the file). Nothing when the file does not fit them. Throws RecordError for a record
// that cannot be read.
std::optional<FileContent> ParseResultFile(RecordReader& r, Shape expect)
{
    if (r.str() != kStageResultTag) return std::nullopt;
    const float version = r.numF();
    if (!(version >= 1.0f && version <= kStageResultVersion)) return std::nullopt;
    Shape file;
    file.steps = r.numL();
    file.cases = r.numI();
    file.rows = r.numI();
    file.facilities = r.numI();
    file.tankOutlets = r.numI();
    file.pondKind = r.numI();
    const int headerRaiseRule = r.numI();
    file.routingOption = r.numI();
    if (file.steps != expect.steps || file.cases != expect.cases || file.rows != expect.rows ||
        file.facilities != expect.facilities || file.pondKind != expect.pondKind ||
        file.routingOption != expect.routingOption)
        return std::nullopt;
    if (expect.twoTank() && file.tankOutlets != expect.tankOutlets) return std::nullopt;

    FileContent fc;
    fc.noOrificeCase = r.numI();
    r.str();  // written as 0, dropped
    fc.hqvPrintPitch = r.numI();
    fc.resultStep = r.numF();
    fc.rainDuration = r.numF();
    fc.rainStepCount = r.numI();
    fc.peakRain = r.num();
    fc.facilityCount = r.numI();
    fc.axisExtendPct = r.numI();
    fc.peakOutflow = r.num();
    fc.autoHydroCalc = r.numI();
    fc.orificeRaiseRule = r.numI();
    fc.formulaForm = r.numI();
    // Block B has one set per value of the rule stored with the pond: 1 or 2.
    if (fc.orificeRaiseRule != headerRaiseRule || fc.orificeRaiseRule < 0 ||
        fc.orificeRaiseRule + 1 > kMaxDischargeSets)
        return std::nullopt;
    expect.sets = fc.orificeRaiseRule + 1;

    std::size_t count = 0;
    ForEachItem(expect, [&](const Item&) { ++count; }, [] {});
    fc.values.reserve(count);
    ForEachItem(expect, [&](const Item&) { fc.values.push_back(r.num()); }, [] {});
    if (!r.eof() || !r.decodeOk()) return std::nullopt;
    return fc;
}

// Stores `values` (blocks A to D in file order, as ForEachItem visits them) into the tables of `t`,
// each block straight into its tables.
void StoreInFileOrder(const Shape& s, const TableSet<false>& t, const std::vector<double>& values)
{
    const int C = s.caseN(), R = s.rowN(), n = s.facilities;
    const int32_t T = s.stepN();
    const double* v = values.data();
    // Block A: for step, case: level, area, storage.
    for (int32_t k = 1; k <= T; ++k)
        for (int c = 1; c <= C; ++c) {
            (*t.resLevel)(k, c) = v[0];
            (*t.resArea)(k, c) = v[1];
            (*t.resStorage)(k, c) = v[2];
            v += 3;
        }
    // Block B: for case, set, column 1..n+3, row: one discharge.
    for (int c = 1; c <= C; ++c)
        for (int set = 1; set <= s.setN(); ++set)
            for (int j = 1; j <= n + 3; ++j)
                for (int r = 1; r <= R; ++r) (*t.hqDischarge)(c, set, j, r) = *v++;
    // Block C: for row, case: volume, level.
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= C; ++c) {
            (*t.hqVolume)(c, r) = v[0];
            (*t.hqLevel)(c, r) = v[1];
            v += 2;
        }
    // Block D: step, case, column for a two-tank pond; column, step, case otherwise.
    if (s.twoTank()) {
        for (int32_t k = 1; k <= T; ++k)
            for (int c = 1; c <= C; ++c)
                for (int j = 1; j <= s.routingColumns(c); ++j) (*t.routing)(j, k, c) = *v++;
    } else {
        const int columns = s.routingColumns(1);
        for (int j = 1; j <= columns; ++j)
            for (int32_t k = 1; k <= T; ++k)
                for (int c = 1; c <= C; ++c) (*t.routing)(j, k, c) = *v++;
    }
}

// Stores a parsed file in the model. Every table that must grow is allocated before the first
// value is stored, so that a failed allocation (the only failure left) changes nothing.
void Commit(Model& m, const Shape& s, FileContent& fc)
{
    const int C = s.caseN(), R = s.rowN(), n = s.facilities;
    const int T = static_cast<int>(s.stepN());
    auto resLevel = Enlarged<2>(m.ResLevel, {T, C});
    auto resArea = Enlarged<2>(m.ResArea, {T, C});
    auto resStorage = Enlarged<2>(m.ResStorage, {T, C});
    auto hqDischarge = Enlarged<4>(m.HqDischarge, {C, s.setN(), n + 3, R});
    auto hqVolume = Enlarged<2>(m.HqVolume, {C, R});
    auto hqLevel = Enlarged<2>(m.HqLevel, {C, R});
    auto routing = Enlarged<3>(m.RoutingResultTable, {s.routingColumnBound(), T, C});

    auto target = [](auto& replacement, auto& own) { return replacement ? &*replacement : &own; };
    TableSet<false> t{target(resLevel, m.ResLevel),     target(resArea, m.ResArea),
                      target(resStorage, m.ResStorage), target(hqVolume, m.HqVolume),
                      target(hqLevel, m.HqLevel),       target(hqDischarge, m.HqDischarge),
                      target(routing, m.RoutingResultTable)};
    StoreInFileOrder(s, t, fc.values);

    auto install = [](auto& replacement, auto& own) {
        if (replacement) own = std::move(*replacement);
    };
    install(resLevel, m.ResLevel);
    install(resArea, m.ResArea);
    install(resStorage, m.ResStorage);
    install(hqDischarge, m.HqDischarge);
    install(hqVolume, m.HqVolume);
    install(hqLevel, m.HqLevel);
    install(routing, m.RoutingResultTable);

    m.NoOrificeCase = fc.noOrificeCase;
    m.HqvPrintPitch = fc.hqvPrintPitch;
    m.RoutingResultStep = fc.resultStep;
    m.RainDurationMin = fc.rainDuration;
    m.RainStepCount = fc.rainStepCount;
    m.PeakRain = fc.peakRain;
    m.ResultFacilityCount = fc.facilityCount;
    m.GraphAxisExtendPct = fc.axisExtendPct;
    m.PeakOutflow = fc.peakOutflow;
    m.AutoHydroCalc = fc.autoHydroCalc;
    m.OrificeRaiseRule = fc.orificeRaiseRule;
    m.FormulaForm = fc.formulaForm;
    m.ResultStepCount = s.steps;
}

}  // namespace

std::string PondName(const Model& m, int st, int p)
{
    std::string name = std::to_string(st) + kStageResultStageWord + CircledNumeral(p) + "の池";
    if (m.PondFilePath.inBounds({st, p}) && !m.PondFilePath(st, p).empty())
        name += "(" + fs::path(m.PondFilePath(st, p)).filename().string() + ")";
    return name;
}

std::string StageResultFileName(int stage, int pond)
{
    const std::string mark = CircledNumeral(pond);
    if (mark.empty()) return {};
    return std::to_string(stage) + kStageResultStageWord + mark + kStageResultSuffix;
}

std::string StageResultPath(const Model& m, int stage, int pond)
{
    const std::string name = StageResultFileName(stage, pond);
    if (name.empty()) return {};
    return m.DataFolder + "/" + kStageResultFolder + "/" + name;
}

int DeleteStageResultFiles(const Model& m)
{
    std::set<std::string> names;
    for (int st = 1; st <= kStageResultMaxStage; ++st)
        for (int p = 1; p <= kStageResultMaxPond; ++p) names.insert(StageResultFileName(st, p));
    const std::string suffix = kStageResultSuffix;

    std::vector<fs::path> doomed;
    std::error_code ec;
    const fs::path folder = fs::path(m.DataFolder) / kStageResultFolder;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        const std::string name = it->path().filename().string();
        if (names.count(name) != 0 || name.ends_with(suffix)) doomed.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& file : doomed) {
        std::error_code removeEc;
        if (fs::remove(file, removeEc)) ++removed;
    }
    return removed;
}

namespace {

// Writes the values of blocks A to D in the order of ForEachItem, a record (line) each as there,
// reading the model's tables directly. Every table's range is checked before a value is written
// (VbSubscriptError, as TableSet::at throws it for a value outside it). The per-step columns keep
// the text of their last value (NumTextMemo): a column's value held from step to step is formatted
// once.
void WriteBlocks(RecordWriter& w, const Shape& s, const Model& m)
{
    const int C = s.caseN(), R = s.rowN(), n = s.facilities;
    const int32_t T = s.stepN();
    if (T >= 1 && C >= 1) {
        struct Column {
            const double* steps;
            NumTextMemo memo;
        };
        std::vector<std::array<Column, 3>> cases;
        for (int c = 1; c <= C; ++c)
            cases.push_back({Column{FirstIndexRun(m.ResLevel, T, c), {}}, Column{FirstIndexRun(m.ResArea, T, c), {}},
                             Column{FirstIndexRun(m.ResStorage, T, c), {}}});
        for (int32_t k = 1; k <= T; ++k) {
            for (auto& [level, area, storage] : cases)
                w.num(level.steps[k], level.memo).num(area.steps[k], area.memo).num(storage.steps[k], storage.memo).endLine();
        }
    }
    for (int c = 1; c <= C; ++c)
        for (int set = 1; set <= s.setN(); ++set)
            for (int j = 1; j <= n + 3; ++j)
                for (int r = 1; r <= R; ++r) w.num(m.HqDischarge(c, set, j, r)).endLine();
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= C; ++c) w.num(m.HqVolume(c, r)).num(m.HqLevel(c, r)).endLine();
    const VbArray<double, 3>& routing = m.RoutingResultTable;
    if (s.twoTank()) {
        for (int32_t k = 1; k <= T; ++k)
            for (int c = 1; c <= C; ++c)
                for (int j = 1; j <= s.routingColumns(c); ++j) w.num(routing(j, k, c)).endLine();
        return;
    }
    const int columns = s.routingColumns(1);
    if (T < 1 || C < 1 || columns < 1) return;
    // column j of step k of case c: the steps of a case `stride` apart
    static_cast<void>(routing(columns, T, C));
    const double* first = &routing(1, 1, 1);
    const std::size_t stride = static_cast<std::size_t>(routing.dims()[0].count());
    const std::size_t caseStride = stride * static_cast<std::size_t>(routing.dims()[1].count());
    std::vector<NumTextMemo> memos(static_cast<std::size_t>(C));  // column j of each case
    // The columns of one step mostly hold one value among them (the total is the orifice's flow
    // while the spillway passes nothing, the flow downstream the total where nothing infiltrates):
    // each step of each case keeps where the file holds the text it formed last, which a later
    // column of that step takes where its own column's last value differs.
    struct StepText {
        std::uint64_t bits = 0;
        std::uint32_t offset = 0;
        std::uint32_t size = 0;  // 0: nothing formed yet
    };
    std::vector<StepText> stepTexts(static_cast<std::size_t>(T) * static_cast<std::size_t>(C));
    for (int j = 1; j <= columns; ++j)
        for (int32_t k = 1; k <= T; ++k)
            for (int c = 1; c <= C; ++c) {
                const std::size_t at = static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(k - 1) * stride +
                                       static_cast<std::size_t>(c - 1) * caseStride;
                const double value = first[at];
                const auto bits = std::bit_cast<std::uint64_t>(value);
                NumTextMemo& column = memos[static_cast<std::size_t>(c - 1)];
                StepText& step = stepTexts[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(C) +
                                           static_cast<std::size_t>(c - 1)];
                if (column.holds(value)) {
                    w.num(value, column);
                } else if (step.size != 0 && step.bits == bits) {
                    w.numWritten(value, step.offset, step.size, column);
                } else {
                    // formed here; its place kept for the step's later columns (a line starts the text)
                    const std::size_t start = w.size();
                    w.num(value, column);
                    if (start <= std::numeric_limits<std::uint32_t>::max())
                        step = {bits, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(w.size() - start)};
                }
                w.endLine();
            }
}

}  // namespace

bool StageResultWrite(Model& m)
{
    SplitDataFileName(m);
    const std::string path = StageResultPath(m, m.CurStage, m.CurPond);
    if (path.empty()) return false;
    RecordWriter w;
    try {
        const Shape s = CurrentShape(m);
        m.ResultStepCount = s.steps;
        if (s.sets < 1 || s.sets > kMaxDischargeSets) return false;

        w.str(kStageResultTag).num(kStageResultVersion).num(s.steps).num(s.cases).num(s.rows);
        w.num(s.facilities).num(s.tankOutlets).num(s.pondKind).num(m.OrificeRaiseRule).num(s.routingOption).endLine();
        w.num(m.NoOrificeCase).num(0).num(m.HqvPrintPitch).num(m.RoutingResultStep).num(m.RainDurationMin);
        w.num(m.RainStepCount).num(m.PeakRain).endLine();
        w.num(m.ResultFacilityCount).num(m.GraphAxisExtendPct).num(m.PeakOutflow).num(m.AutoHydroCalc).endLine();
        w.num(m.OrificeRaiseRule).num(m.FormulaForm).endLine();

        WriteBlocks(w, s, m);
    } catch (const VbSubscriptError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(fs::path(m.DataFolder) / kStageResultFolder, ec);
    // every pond of a run writes here: the folder is swept for stale temporaries once an hour
    SweepFolderHourly(fs::path(path).parent_path());
    // a work file that the next calculation rebuilds: replaced whole, but not flushed to disk
    WriteFileOptions options;
    options.durable = false;
    return WriteFileAtomically(path, w.view(), options);
}

std::string StageResultRefusal(int stage, int pond, const std::string& place)
{
    return std::to_string(stage) + kStageResultStageWord + CircledNumeral(pond) + kStageResultRefusedFirst + place +
           kStageResultRefusedSecond;
}

StageResultStatus StageResultRead(Model& m, std::string* place)
{
    SplitDataFileName(m);
    const std::string path = StageResultPath(m, m.CurStage, m.CurPond);
    if (path.empty()) return StageResultStatus::Refused;
    std::error_code ec;
    if (!fs::exists(path, ec)) return ec ? StageResultStatus::Refused : StageResultStatus::Missing;
    try {
        const std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes) return StageResultStatus::Refused;
        Shape s = CurrentShape(m);
        RecordReader r(*bytes);
        std::optional<FileContent> fc = ParseResultFile(r, s);
        if (!fc) return StageResultStatus::Refused;
        s.sets = fc->orificeRaiseRule + 1;
        Commit(m, s, *fc);
    } catch (const NumberOutOfRange& e) {
        if (place) *place = ValuePlaceText(e);
        return StageResultStatus::Refused;
    } catch (const RecordError&) {
        return StageResultStatus::Refused;
    } catch (const VbSubscriptError&) {
        return StageResultStatus::Refused;
    } catch (const VbOverflow&) {
        return StageResultStatus::Refused;
    } catch (const std::bad_alloc&) {
        return StageResultStatus::Refused;
    } catch (const std::length_error&) {
        return StageResultStatus::Refused;
    }
    return StageResultStatus::Read;
}

void SizeResultTables(Model& m, const ResultTableBounds& b)
{
    const int K = b.cases, F = b.facilities, T = b.steps, rows = b.hqRows;
    m.ResLevel.redim({T, K});
    m.ResArea.redim({T, K});
    m.ResStorage.redim({T, K});
    m.RoutingResultTable.redim({F + 5, T, K});
    m.HqLevel.redim({K, rows});
    m.HqVolume.redim({K, rows});
    m.HqDischarge.redim({K, kMaxDischargeSets, F + 3, rows});
}

StageResultStatus ReadPondResults(Model& m, const ResultTableBounds& bounds, std::string* place)
{
    SizeResultTables(m, bounds);
    return StageResultRead(m, place);
}

}  // namespace kelvo
