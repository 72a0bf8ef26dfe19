// Saving the project file (see projectwrite.h): the containers, the network description, the
// automatic-calculation result taken over as entered data, and the save retry.
#include "core/files/projectwrite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/filestamp.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/files/pondrecord.h"
#include "core/files/projectread.h"
#include "core/files/toolblocks.h"
#include "core/model/currentpond.h"
#include "core/model/stepbudget.h"
#include "core/vb/record.h"
#include "core/vb/units.h"
#include "core/vb/vbtext.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Diagram slots per stage, facility entries of the outlet tables (the 11th the spillway), cases.
constexpr int kSlots = kMaxPondsPerStage;
constexpr int kSpillwayEntry = kOutletSlots;
constexpr int kFacilitiesMax = kOutletSlots - 1;
// PondKind of a single-tank and of a two-tank pond.
// AutoHydroCalc 2: inflow hydrographs of the first stage are given as hydrograph files.
// LatOutletPresent 2: a lateral-overflow pond without outlet facilities.
// InflowMethod 1: the channel inflow is computed from the pond's rainfall.
// Steps added for a back-loaded hyetograph of a lateral-overflow pond without outlets.
constexpr int kBackLoadedExtraSteps = 10;
// The used level table reaches this far (m) above its top for the level-discharge table.
constexpr double kHqHeadroom = 0.5;
// Automatic-calculation choice after a saved result: mode 1 (none), options 1, 0, 0, 0.
// Multiplier of the tens digit of the packed hydrograph-file flags.
constexpr int kPackTens = 10;

int16_t ClampToInt16(double v)
{
    return static_cast<int16_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int16_t>::min()),
                                           static_cast<double>(std::numeric_limits<int16_t>::max())));
}

bool FitsInt32(double v)
{
    return std::isfinite(v) && v >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
           v <= static_cast<double>(std::numeric_limits<int32_t>::max());
}

// ---------------------------------------------------------------------------------------------
// Automatic-calculation result taken over as entered data

// The entered level table of one pond as it was before the refined table replaced it, with exactly
// the rows it held.
struct LevelSnapshot {
    int st = 0, p = 0;
    int16_t count = 0;
    std::vector<double> h, a, v;
};

// Copies the outlets found by the automatic calculation back into the entered outlet tables:
// compact order (slot e) to sheet order (entry k), the slot after the facilities returning to the
// spillway entry 11.
void TakeOverOutlets(Model& m, int st, int p)
{
    if (m.PondKind(st, p) == kPondKindSingle) {
        const int n = std::clamp<int>(m.OutletFacilityCount(st, p), 0, kFacilitiesMax);
        const int cases = std::clamp<int>(m.SectionCaseCount(st, p), 0, kSectionCases);
        for (int e = 1; e <= n + 1; ++e) {
            const int k = e <= n ? e : kSpillwayEntry;
            m.OutletSill(st, p, k) = m.OutletEntryLevel(st, p, e);
            for (int c = 1; c <= cases; ++c) {
                m.OutletShape(st, p, k, c) = m.OutletRtShape(st, p, e, c);
                m.OutletDL(st, p, k, c) = m.OutletRtDL(st, p, e, c);
                m.OutletBL(st, p, k, c) = m.OutletRtBL(st, p, e, c);
                m.OutletC1(st, p, k, c) = m.OutletRtC1(st, p, e, c);
                m.OutletC2(st, p, k, c) = m.OutletRtC2(st, p, e, c);
                m.OutletLenN(st, p, k, c) = m.OutletRtLenN(st, p, e, c);
                m.OutletInfilPos(st, p, k, c) = m.OutletRtInfilPos(st, p, e, c);
                m.OutletM2(st, p, k, c) = m.OutletRtM2(st, p, e, c);
                m.OutletOrificeLen(st, p, k, c) = m.OutletRtOrificeLen(st, p, e, c);
                m.OutletEntryLoss(st, p, k, c) = m.OutletRtEntryLoss(st, p, e, c);
                m.OutletRoughness(st, p, k, c) = m.OutletRtRoughness(st, p, e, c);
                m.OutletName(st, p, k, c) = m.OutletNameSorted(st, p, e, c);
            }
        }
    } else if (m.PondKind(st, p) == kPondKindTwoTank) {
        const int n = std::clamp<int>(m.TankOutletCount(st, p, 1), 0, kFacilitiesMax);
        const int cases = std::clamp<int>(m.TankCaseCount(st, p), 0, kSectionCases);
        for (int f = 1; f <= n + 1; ++f) {
            const int k = f <= n ? f : kSpillwayEntry;
            for (int c = 1; c <= cases; ++c) {
                m.TankOutletSill(st, p, k, c) = m.TankCalcSill(st, p, f, c);
                m.TankOutletKind(st, p, k, c) = m.TankCalcKind(st, p, f, c);
                m.TankOutletDL(st, p, k, c) = m.TankCalcDL(st, p, f, c);
                m.TankOutletBL(st, p, k, c) = m.TankCalcBL(st, p, f, c);
                m.TankOutletC1(st, p, k, c) = m.TankCalcC1(st, p, f, c);
                m.TankOutletC2(st, p, k, c) = m.TankCalcC2(st, p, f, c);
                m.TankOutletName(st, p, k, c) = m.TankCalcName(st, p, f, c);
                m.TankOutletLenN(st, p, k, c) = m.TankCalcLenN(st, p, f, c);
                m.TankOutletM2(st, p, k, c) = m.TankCalcM2(st, p, f, c);
                m.TankOutletCw(st, p, k, c) = m.TankCalcCw(st, p, f, c);
                m.TankOutletCm(st, p, k, c) = m.TankCalcCm(st, p, f, c);
            }
        }
    }
}

// Puts the refined level table in place of the entered one when the two differ, keeping the
// entered rows in `snapshots`. The entered table grows when the refined one has more rows; a pond
// without a refined table (LevelTableRowCount 0) keeps its entered table.
void TakeOverLevelTable(Model& m, int st, int p, std::vector<LevelSnapshot>& snapshots)
{
    const int pitchRows = m.HvPitchH.ubound(3);
    const int entered = std::clamp<int>(m.HvEntRowCount(st, p), 0, m.HvEntH.ubound(3));
    bool same = true;
    for (int r = 1; r <= entered && same; ++r)
        same = r <= pitchRows && m.HvPitchH(st, p, r) == m.HvEntH(st, p, r) &&
               m.HvPitchA(st, p, r) == m.HvEntA(st, p, r) && m.HvPitchV(st, p, r) == m.HvEntV(st, p, r);
    if (same) return;
    const int refined = std::min<int>(m.LevelTableRowCount(st, p), pitchRows);
    if (refined < 1) return;

    LevelSnapshot snap;
    snap.st = st;
    snap.p = p;
    snap.count = static_cast<int16_t>(entered);
    for (int r = 1; r <= entered; ++r) {
        snap.h.push_back(m.HvEntH(st, p, r));
        snap.a.push_back(m.HvEntA(st, p, r));
        snap.v.push_back(m.HvEntV(st, p, r));
    }
    snapshots.push_back(std::move(snap));

    m.HvEntH.growLast(refined);
    m.HvEntA.growLast(refined);
    m.HvEntV.growLast(refined);
    m.HvEntRowCount(st, p) = static_cast<int16_t>(refined);
    for (int r = 1; r <= refined; ++r) {
        m.HvEntH(st, p, r) = m.HvPitchH(st, p, r);
        m.HvEntA(st, p, r) = m.HvPitchA(st, p, r);
        m.HvEntV(st, p, r) = m.HvPitchV(st, p, r);
    }
}

// Makes the automatic-calculation result the entered data of every pond of the network; the
// current pond follows the pond being changed and is put back afterwards.
void TakeOverAutoCalcResult(Model& m, std::vector<LevelSnapshot>& snapshots)
{
    CurrentPondScope guard(m);
    const int stages = std::min(m.stageBound(), kMaxStages);
    for (int st = 1; st <= stages; ++st) {
        const int ponds = std::min<int>(m.PondsPerStage(st), m.MaxPondsPerStage);
        for (int p = 1; p <= ponds; ++p) {
            m.CurStage = static_cast<int16_t>(st);
            m.CurPond = static_cast<int16_t>(p);
            TakeOverOutlets(m, st, p);
            TakeOverLevelTable(m, st, p, snapshots);
        }
    }
}

// Gives every replaced pond its entered level table back.
void RestoreLevelTables(Model& m, const std::vector<LevelSnapshot>& snapshots)
{
    for (const LevelSnapshot& s : snapshots) {
        m.HvEntRowCount(s.st, s.p) = s.count;
        for (int r = 1; r <= s.count; ++r) {
            m.HvEntH(s.st, s.p, r) = s.h[static_cast<std::size_t>(r - 1)];
            m.HvEntA(s.st, s.p, r) = s.a[static_cast<std::size_t>(r - 1)];
            m.HvEntV(s.st, s.p, r) = s.v[static_cast<std::size_t>(r - 1)];
        }
    }
}

// A used level table a volume search scaled (AutoVolumeScaled 1), kept while the file holds the
// table as entered.
struct ScaledTable {
    int st = 0, p = 0;
    std::vector<double> a, v;
};

// Gives every pond whose used table a volume search scaled its table as entered (the areas and
// volumes saved before the search), keeping the scaled rows in `scaled`: a save that keeps no
// automatic result stores the pond as it was entered, and the next search starts from that table.
void UnscaleSearchedTables(Model& m, std::vector<ScaledTable>& scaled)
{
    const int stages = std::min(m.stageBound(), kMaxStages);
    for (int st = 1; st <= stages; ++st) {
        const int ponds = std::min<int>(m.PondsPerStage(st), m.MaxPondsPerStage);
        for (int p = 1; p <= ponds; ++p) {
            if (m.AutoVolumeScaled.get(st, p) != kFlagOn) continue;
            const int rows = std::min({static_cast<int>(m.HvUsedRowCount.get(st, p)), m.AutoHvSavedA.ubound(3),
                                       m.AutoHvSavedV.ubound(3), m.HvUsedA.ubound(3), m.HvUsedV.ubound(3)});
            ScaledTable t{st, p, {}, {}};
            for (int r = 1; r <= rows; ++r) {
                t.a.push_back(m.HvUsedA(st, p, r));
                t.v.push_back(m.HvUsedV(st, p, r));
                m.HvUsedA(st, p, r) = m.AutoHvSavedA(st, p, r);
                m.HvUsedV(st, p, r) = m.AutoHvSavedV(st, p, r);
            }
            scaled.push_back(std::move(t));
        }
    }
}

// Gives the ponds of `scaled` their scaled tables back.
void RescaleSearchedTables(Model& m, const std::vector<ScaledTable>& scaled)
{
    for (const ScaledTable& t : scaled)
        for (std::size_t k = 0; k < t.a.size(); ++k) {
            const int r = static_cast<int>(k) + 1;
            m.HvUsedA(t.st, t.p, r) = t.a[k];
            m.HvUsedV(t.st, t.p, r) = t.v[k];
        }
}

// ---------------------------------------------------------------------------------------------
// Containers

// C3b of one pond: the hydrograph-file options, one flag line per facility, and the flags of the
// two slots after the facilities packed into one number (tens and units). A slot beyond the
// table's 11 (the second one of a pond with 10 facilities) counts as 0. A pond written without a
// record (a first-stage hydrograph file) has no facilities for the reader, so none are written.
void WriteHydroFileFlags(Model& m, RecordWriter& w, int st, int p, bool hasRecord)
{
    RecordLine(w).i16(m.HydroFileOut(st, p)).f32(m.HydroFileEndTime(st, p)).i16(m.HydroFileCase(st, p)).end();
    const int n = hasRecord ? static_cast<int>(m.OutletFacilityCount(st, p)) : 0;
    for (int k = 1; k <= n; ++k) RecordLine(w).i16(m.HydroFileFacilityOut(st, p, k)).end();
    const int slots = m.HydroFileFacilityOut.ubound(3);
    auto flag = [&](int k) { return k >= 1 && k <= slots ? static_cast<int>(m.HydroFileFacilityOut(st, p, k)) : 0; };
    RecordLine(w).i16(static_cast<int16_t>(flag(n + 1) * kPackTens + flag(n + 2))).end();
}

// C3: per stage the diagram slots, then per pond its network line (C3a) and hydrograph-file
// flags (C3b).
void WriteNetworkDescription(Model& m, RecordWriter& w, int stages, bool firstStageFromFiles)
{
    for (int st = 1; st <= stages; ++st) {
        for (int j = 1; j <= kSlots; ++j) RecordLine(w).i16(m.SlotUsed(st, j)).end();
        for (int p = 1; p <= m.PondsPerStage(st); ++p) RecordLine(w).i16(m.PondSlot(st, p)).end();
        for (int j = 1; j <= kSlots; ++j) RecordLine(w).i16(m.SlotPond(st, j)).end();
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            RecordLine(w)
                .i16(m.PondFacilityClass(st, p))
                .text(m.HydroFloodName(st, p))
                .text(m.PondFilePath(st, p))
                .f64(m.PondQiDiagram(st, p))
                .f64(m.PondQoDiagram(st, p))
                .f64(m.PondQsDiagram(st, p))
                .f32(m.PondLinkTime(st, p))
                .end();
            WriteHydroFileFlags(m, w, st, p, !(st == 1 && firstStageFromFiles));
        }
    }
}

// C4..C8: the tools' last results, the tool blocks, the graph line and the page numbering.
void WriteProjectTail(Model& m, RecordWriter& w)
{
    RecordLine(w)
        .f64(m.RoughVolume)
        .f32(m.TocStoredTime)
        .f64(m.TaisaPlanVolume)
        .i16(m.OrificeToolShape)
        .i16(m.SpillAdoptedRow)
        .end();
    KanbnRecWrite(m, w, kPlaceProject);
    TimeSettingsWrite(m, w, kPlaceProject);
    OrifisSettingsWrite(m, w, kPlaceProject);
    TaisaRecWrite(m, w, kPlaceProject);
    KouzibakiSettingsWrite(m, w, kPlaceProject);
    RitRecWrite(m, w, kPlaceProject);
    Kyod1SettingsWrite(m, w, kPlaceProject);
    Kyod2SettingsWrite(m, w, kPlaceProject);
    SintoRecWrite(m, w, kPlaceProject);
    RecordLine(w)
        .i16(m.GraphScaleMode)
        .f32(m.GraphHourMax)
        .f32(m.GraphRainMax)
        .f32(m.GraphLevelMin)
        .f32(m.GraphLevelMax)
        .f32(m.GraphFlowMax)
        .end();
    RecordLine(w).i16(m.PageNumberStart).end();
    RecordLine(w).i16(m.PageNumberFromPage).end();
    RecordLine(w).i16(m.PageNumberStyle).i16(m.PageNumberPosition).end();
}

// The whole network, "全データ" (C1..C8).
void WriteWholeNetwork(Model& m, RecordWriter& w)
{
    const int stages = m.stageBound();
    RecordLine(w)
        .f32(m.StageCount)
        .text(kWholeNetworkTag)
        .i16(m.MaxPondsPerStage)
        .i16(m.AutoHydroCalc)
        .f32(m.DeltaT)
        .end();
    // A two-stage network whose first stage is given as hydrograph files keeps those ponds' data in
    // their hydrograph files: only their count (and below their slots and lines) is written.
    const bool firstStageFromFiles = m.StageCount == 2.0f && m.AutoHydroCalc == kHydroByHand;
    for (int st = 1; st <= stages; ++st) {
        RecordLine(w).i16(m.PondsPerStage(st)).end();
        if (st == 1 && firstStageFromFiles) continue;
        for (int p = 1; p <= m.PondsPerStage(st); ++p) PondRecordWrite(m, w, st, p);
    }
    WriteNetworkDescription(m, w, stages, firstStageFromFiles);
    WriteProjectTail(m, w);
}

// One pond, "個データ".
void WriteSinglePond(Model& m, RecordWriter& w)
{
    RecordLine(w).i16(int16_t{1}).text(kSinglePondTag).f32(m.DeltaT).end();
    PondRecordWrite(m, w, m.CurStage, m.CurPond);
}

// The file's bytes in `bytes`; false when the model could not be written (a count beyond its
// table, a table never sized).
bool BuildProjectFile(Model& m, std::string& bytes, bool& encodeOk)
{
    CurrentPondScope guard(m);
    try {
        RecordWriter w;
        if (m.JobKind == kJobProject)
            WriteWholeNetwork(m, w);
        else
            WriteSinglePond(m, w);
        bytes = w.bytes();
        encodeOk = w.encodeOk();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// What an existing file holds

enum class FileData { None, Whole, Single, Foreign, OtherMode };

// Listens to a trial read: every question answered No, and whether a message said that the data
// belong to the other product mode.
class TrialReadPrompt : public Prompt {
public:
    void message(const std::string& text, const std::string&) override
    {
        for (const std::string& other :
             {kReadNotExactData, kReadSetFirstMode, kReadSetSecondMode,
              kReadLateralBlock1 + kReadLineBreak + kReadLateralBlock2,
              kReadFirstModeData1 + kReadLineBreak + kReadFirstModeData2})
            if (text == other) otherMode = true;
    }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void beep() override {}

    bool otherMode = false;
};

// The kind of data in the file `path` by its first line, and by a trial read of it (into a copy of
// `m` that keeps no last-folder file) whether it is data of the other product mode.
FileData ExistingFileData(const Model& m, const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return FileData::None;
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return FileData::Foreign;
    if (bytes->empty()) return FileData::None;

    FileData kind = FileData::Foreign;
    try {
        RecordReader r(*bytes);
        r.numF();
        const std::string tag = r.str();
        if (tag == kWholeNetworkTag)
            kind = FileData::Whole;
        else if (tag == kSinglePondTag || tag == kReadRecordTag || tag == kReadLateralTag)
            kind = FileData::Single;
    } catch (const std::exception&) {
        return FileData::Foreign;
    }

    auto trial = std::make_unique<Model>(m);
    trial->DataFolder.clear();
    trial->JobKind = kJobProject;
    trial->ReadStatus = kReadStatusOk;
    trial->CurStage = 1;
    trial->CurPond = 1;
    TrialReadPrompt listen;
    std::string readPath = path;
    try {
        ProjectRead(*trial, readPath, 1, listen);
    } catch (const std::exception&) {
        // The trial could not even be set up: the first line decides alone.
    }
    if (listen.otherMode) return FileData::OtherMode;
    return kind;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string OtherKindOverwriteMessage(const std::string& fileName) { return fileName + kOtherKindOverwriteTail; }

bool SaveMayReplace(const Model& m, const std::string& path)
{
    const FileData held = ExistingFileData(m, path);
    if (held == FileData::None) return true;
    if (held == FileData::Foreign || held == FileData::OtherMode) return false;
    const bool onePond = m.stageBound() == 1 && m.PondsPerStage(1) <= 1;
    if (onePond) return true;
    return (held == FileData::Whole) == (m.JobKind == kJobProject);
}

void ProjectDerivedStepCount(Model& m, int st, int p)
{
    if (!m.PondStepCount.inBounds({st, p})) return;

    // Steps of the routing: those of the cut-off.
    const float rainHours = m.RainHours(st, p);
    if (const int32_t steps = CutoffStepCount(m, st, p); steps > 0) m.PondStepCount(st, p) = steps;

    // A lateral-overflow pond without outlets is routed over its rainfall or inflow series only.
    const bool lateral = IsLateralPondType(m.PondType(st, p)) && m.ProductMode == kProductLateral;
    if (lateral && m.LatOutletPresent(st, p) == kNoCode) {
        if (m.InflowMethod(st, p) != kInflowFromRain) {
            m.PondStepCount(st, p) = m.InflowCount(st, p);
        } else if (m.HyetoShape(st, p) == kHyetoShapeRecorded) {
            m.PondStepCount(st, p) = m.RecRainEntryCount(st, p);
        } else if (m.ArrivalTime(st, p) > 0.0f) {
            // Int(T × 60 / t + 0.99): the product and quotient single, the sum double.
            const float rainSteps = rainHours * units::kMinutesPerHourF / m.ArrivalTime(st, p);
            double n = Int(static_cast<double>(rainSteps) + 0.99);
            if (m.HyetoShape(st, p) == kHyetoShapeBack) n += kBackLoadedExtraSteps;
            if (FitsInt32(n)) m.PondStepCount(st, p) = static_cast<int32_t>(n);
        }
    }
}

void ProjectDerivedCounts(Model& m, int st, int p)
{
    if (!m.PondStepCount.inBounds({st, p})) return;
    ProjectDerivedStepCount(m, st, p);
    const bool lateral = IsLateralPondType(m.PondType(st, p)) && m.ProductMode == kProductLateral;

    // Rows of the level-discharge table: from the first level of the used table to 0.5 m above
    // its top, one row per DischargePitch (capped to the 16-bit count).
    const int top = m.HvUsedRowCount(st, p) != 0 ? m.HvUsedRowCount(st, p) : m.HvEntRowCount(st, p);
    const float pitch = m.DischargePitch(st, p);
    if ((lateral || m.SectionCaseCount(st, p) != 0) && pitch != 0.0f && top >= 1 && top <= m.HvUsedH.ubound(3)) {
        const double rows = Int((m.HvUsedH(st, p, top) + kHqHeadroom - m.HvUsedH(st, p, 1)) / pitch + 0.5);
        if (std::isfinite(rows)) m.HqTableRowCount(st, p) = ClampToInt16(rows);
    }

    m.HvStoredRowCount(st, p) = static_cast<int16_t>(m.HvUsedRowCount(st, p) + 1);
}

std::string ReadOnlyOverwriteQuestion(const std::string& fileName) { return fileName + kReadOnlyOverwriteQuestionTail; }

std::string ReplaceQuestion(const std::string& fileName) { return fileName + kReplaceQuestionTail; }

bool ReplaceConfirmed(Prompt& prompt, const std::string& chosen, const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path target(path);
    if (path.empty() || !std::filesystem::exists(target, ec)) return true;
    const std::string named = Trim(chosen);
    if (!named.empty() && std::filesystem::equivalent(std::filesystem::path(named), target, ec)) return true;
    return prompt.askYesNo(ReplaceQuestion(target.filename().string()));
}

std::string SaveFailureReason(WriteFailure kind)
{
    switch (kind) {
    case WriteFailure::NoFileName: return kSaveReasonNoFileName;
    case WriteFailure::NotAFile: return kSaveReasonNotAFile;
    case WriteFailure::ReadOnly: return kSaveReasonReadOnly;
    case WriteFailure::FolderMissing: return kSaveReasonFolderMissing;
    case WriteFailure::NoPermission: return kSaveReasonNoPermission;
    case WriteFailure::NoSpace: return kSaveReasonNoSpace;
    case WriteFailure::NameTooLong: return kSaveReasonNameTooLong;
    case WriteFailure::LinkLoop: return kSaveReasonLinkLoop;
    case WriteFailure::None:
    case WriteFailure::Other: break;
    }
    return {};
}

ProjectWriteResult ProjectWrite(Model& m, std::string& path, Prompt& prompt)
{
    ProjectWriteResult result;
    if (path.empty()) return result;
    if (!SaveMayReplace(m, path)) {
        prompt.refuse(OtherKindOverwriteMessage(std::filesystem::path(path).filename().string()));
        return result;
    }
    // another instance of the program (or another program) saved the file since this one read or
    // wrote it: its work is replaced only with the user's Yes
    if (ChangedSinceKnown(m, path) && !prompt.askYesNo(ChangedSinceQuestion(std::filesystem::path(path).filename().string())))
        return result;

    CurrentPondScope guard(m);
    const int st = m.CurStage, p = m.CurPond;
    const std::string folderBefore = m.ProjectFolder, titleBefore = m.ProjectFileTitle;
    const bool saveAutoCalc = m.AutoCalcSaveResult == kFlagOn;
    std::vector<LevelSnapshot> snapshots;
    std::vector<ScaledTable> scaled;

    bool written = false;
    bool encodeOk = true;
    try {
        if (saveAutoCalc) TakeOverAutoCalcResult(m, snapshots);
        else UnscaleSearchedTables(m, scaled);
        // The file holds pond (1, 1) only when that pond is the whole network. A whole-project save
        // leaves the pond a file of its own (one it was saved as, not the project's file): the
        // pond keeps its own name.
        const std::string& own = m.PondFilePath(1, 1);
        const bool ownFile = m.JobKind == kJobProject && !own.empty() && own != m.ProjectFilePath;
        if (m.StageCount == 1.0f && m.PondsPerStage(1) <= 1 && !ownFile) m.PondFilePath(1, 1) = path;
        const PathParts parts = SplitPath(path);
        m.ProjectFolder = parts.folder;
        m.ProjectFileTitle = parts.file;
        // Every pond of the network keeps the step count of the same end rule, not the current pond
        // alone: a pond saved with the count its last run left would be routed over its rain only
        // once the project is opened again.
        if (m.JobKind == kJobProject) {
            const bool firstStageFromFiles = m.StageCount == 2.0f && m.AutoHydroCalc == kHydroByHand;
            for (int s = firstStageFromFiles ? 2 : 1; s <= std::min(m.stageBound(), kMaxStages); ++s)
                for (int q = 1; q <= std::clamp<int>(m.PondsPerStage(s), 0, kMaxPondsPerStage); ++q)
                    ProjectDerivedStepCount(m, s, q);
        }
        ProjectDerivedCounts(m, st, p);

        // Build the whole file, then replace the old one in one step; a read-only file only with the
        // user's Yes; on any other failure say why and ask to try again.
        const std::filesystem::path target(path);
        WriteFileOptions options;
        for (;;) {
            std::string bytes;
            WriteFileError failure;
            if (BuildProjectFile(m, bytes, encodeOk)) {
                if (WriteFileAtomically(target, bytes, options, &failure)) {
                    written = true;
                    break;
                }
                if (failure.kind == WriteFailure::ReadOnly) {
                    if (!prompt.askYesNo(ReadOnlyOverwriteQuestion(target.filename().string()))) break;
                    options.replaceReadOnly = true;
                    continue;
                }
            }
            prompt.beep();
            if (const std::string reason = SaveFailureReason(failure.kind); !reason.empty()) prompt.message(reason);
            if (!prompt.askYesNo(kSaveRetryQuestion)) break;
        }
    } catch (const std::exception&) {
        // The model could not be prepared for writing (a table never sized): nothing was written.
        prompt.refuse(kSaveFailedMessage);
    }
    guard.restore();
    RescaleSearchedTables(m, scaled);

    if (!written) {
        // A failed save names nothing: the folder and file in use stay those before it, and the
        // last-folder file keeps the folder that was last written (never one that refused the file).
        m.ProjectFolder = folderBefore;
        m.ProjectFileTitle = titleBefore;
        RestoreLevelTables(m, snapshots);
        return result;
    }
    RememberFileStamp(m, path);
    // The last-folder file lives in the data folder; without one there is nowhere to keep it.
    if (!m.DataFolder.empty()) SaveLastDir(m);

    if (m.JobKind == kJobProject) {
        m.PageNumberStartStored = m.PageNumberStart;
        m.PageNumberFromPageStored = m.PageNumberFromPage;
        m.PageNumberStyleStored = m.PageNumberStyle;
        m.PageNumberPositionStored = m.PageNumberPosition;
    }
    m.InputCaption = m.InputCaptionHead + kCaptionGap + m.ProjectFileTitle;
    result.ok = true;
    result.caption = m.InputCaption;

    if (saveAutoCalc) {
        if (m.AutoCalcMode.inBounds({st, p})) {
            m.AutoCalcMode(st, p) = kAutoCalcNone;
            for (int k = 1; k <= kAutoCalcModes; ++k) m.AutoCalcOption(st, p, k) = k == 1 ? 1 : 0;
        }
        m.AutoCalcActive = 0;
        RestoreLevelTables(m, snapshots);
    }
    if (!encodeOk) prompt.message(kUnencodableWarning);
    return result;
}

}  // namespace kelvo
