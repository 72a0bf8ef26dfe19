// Projects edited by hand or damaged: a saved network whose numbers are replaced by hostile values
// (zero, negatives, huge and tiny numbers, counts beyond every limit, codes outside their sets) is
// read and calculated. Every run either refuses with a message or ends with finite results for
// every pond, and never throws out of the calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/files/atomicfile.h"
#include "core/files/hydrograph.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/files/resultfile.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;

// A saved project: the project file first, then the files it reads beside it (the hydrographs of
// a first stage given by hand), each by its path.
struct SavedFiles {
    std::vector<std::pair<std::string, std::string>> files;
    bool hydrographsByHand = false;
    // when not empty: a project opened first, unedited, into whose pond (1, 1) the first file is
    // read as a pond's data file
    std::string openProject;
};

// The saved network: two ponds on stage 1 passing their floods to one receiving pond on stage 2,
// at a 1-minute step.
std::string SavedNetwork(const TempFolder& folder)
{
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {2, 1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {10.0, 10.0f, 1.0f, {0.4f, 0.3f}});
    fixture::FillDesignPond(m, 2, 1, {});
    m.DataFolder = folder / "data";
    m.CurStage = 2;
    m.CurPond = 1;
    ScriptedPrompt prompt;
    std::string path = folder / "network.kel";
    EXPECT_TRUE(ProjectWrite(m, path, prompt).ok);
    return *ReadWholeFile(path);
}

// The saved two-tank network: one two-tank pond beside one single-tank pond at the two-tank step of
// 0.1 minute, under a 3-hour rain so that each run stays short.
std::string SavedTwoTankNetwork(const TempFolder& folder)
{
    Model m;
    fixture::SetNetworkSettings(m, kTwoTankDeltaT, 1);
    fixture::SizeNetwork(m, {2}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {2.0, 10.0f, 1.0f, {0.3f}});
    fixture::MakeTwoTankPond(m, 1, 2);
    for (int p = 1; p <= 2; ++p) m.RainHours(1, p) = 3.0f;
    m.DataFolder = folder / "data";
    ScriptedPrompt prompt;
    std::string path = folder / "twotank.kel";
    EXPECT_TRUE(ProjectWrite(m, path, prompt).ok);
    return *ReadWholeFile(path);
}

// Saves `m` as `name` in `folder` and returns the bytes of the saved file.
std::string Saved(Model& m, const TempFolder& folder, const char* name)
{
    m.DataFolder = folder / "data";
    ScriptedPrompt prompt;
    std::string path = folder / name;
    EXPECT_TRUE(ProjectWrite(m, path, prompt).ok) << testing::PrintToString(prompt.texts(ScriptedPrompt::Kind::Message));
    return ReadWholeFile(path).value_or("");
}

// Design ponds of a 3-hour rain at a 1-minute step, `routingOption`.
void ShortDesignNetwork(Model& m, const TempFolder& folder, const std::vector<int>& pondsPerStage, int16_t routingOption)
{
    fixture::SetNetworkSettings(m, 1.0f, routingOption);
    fixture::SizeNetwork(m, pondsPerStage, folder.root(), 10.0f);
    for (int st = 1; st <= static_cast<int>(pondsPerStage.size()); ++st)
        for (int p = 1; p <= pondsPerStage[static_cast<std::size_t>(st - 1)]; ++p) {
            fixture::FillDesignPond(m, st, p, {5.0, 10.0f, 1.0f, {0.4f, 0.3f}});
            m.RainHours(st, p) = 3.0f;
        }
}

// Pond (st, p) gets facility 2, `kind`, at its bottom beside the orifice in every case, with the
// columns (BL, DL, C1, C2, L/N, m2) given, as the reader derives the routing copy.
void AddFacility(Model& m, int st, int p, int16_t kind, std::vector<double> columns)
{
    m.OutletFacilityCount(st, p) = 2;
    m.OutletSill(st, p, 2) = 10.0;
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        m.OutletShape(st, p, 2, c) = kind;
        m.OutletBL(st, p, 2, c) = static_cast<float>(columns[0]);
        m.OutletDL(st, p, 2, c) = static_cast<float>(columns[1]);
        m.OutletC1(st, p, 2, c) = columns[2];
        m.OutletC2(st, p, 2, c) = static_cast<float>(columns[3]);
        m.OutletLenN(st, p, 2, c) = static_cast<float>(columns[4]);
        m.OutletM2(st, p, 2, c) = static_cast<float>(columns[5]);
        m.OutletInfilPos(st, p, 2, c) = kInfilPosAllAndBottom;
        m.OutletCw(st, p, 2, c) = 0.9f;
        m.OutletCm(st, p, 2, c) = 0.9f;
        m.OutletAddHead(st, p, 2, c) = kAddHeadConsidered;
        m.OutletName(st, p, 2, c) = "浸透施設";
    }
    OutletRoutingCopy(m, st, p);
}

// The saved network routed through the level-discharge-storage table: on stage 1 a pond with an
// infiltration trench under a recorded rainfall of 18 rows of 10 min, and a pond whose volume the
// automatic search makes smallest; one receiving pond on stage 2.
std::string SavedTableNetwork(const TempFolder& folder)
{
    Model m;
    ShortDesignNetwork(m, folder, {2, 1}, 2);
    AddFacility(m, 1, 1, kOutletTrench, {0.5, 1.0, 0.01, 0.0, 20.0, 0.4});
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.JisekiPitch(1, 1) = 10.0f;
    m.RecRainEntryCount(1, 1) = 18;
    m.RecRainValues.growLast(18);
    m.RecRainDates.growLast(18);
    m.RecRainTimes.growLast(18);
    for (int i = 1; i <= 18; ++i) m.RecRainValues(1, 1, i) = i <= 9 ? 1.0 * i : 1.0 * (19 - i);
    m.AllowableQc(1, 2) = 0.3f;
    m.AutoCalcMode(1, 2) = kAutoCalcMinVolume;
    return Saved(m, folder, "table.kel");
}

// The saved network of the modified-RRL runoff on the guideline's outlet sheet: two ponds, the
// first with a cylindrical infiltration basin, the second whose lowest orifice the automatic
// search makes smallest; each spillway a rectangular weir.
std::string SavedRrlNetwork(const TempFolder& folder)
{
    Model m;
    ShortDesignNetwork(m, folder, {2}, 1);
    m.RunoffMethod = kRunoffModifiedRrl;
    m.GuidelineInfiltration = kGuidelineSheet;
    for (int p = 1; p <= 2; ++p) {
        m.RrlK(1, p) = 0.522f;
        m.RrlN(1, p) = 0.7f;
        m.RrlS1Full(1, p) = 7.0f;
        m.RrlCurveCount(1, p) = 5.0f;
        for (int k = 1; k <= 5; ++k) {
            m.RrlCurveQ(1, p, k) = 5.0f * static_cast<float>(k - 1);
            for (int s = 1; s <= 3; ++s) m.RrlCurveS(1, p, k, s) = static_cast<float>(k * s);
        }
        m.RrlBandCount(1, p).set(10.0);
        for (int k = 1; k <= 10; ++k) {
            m.RrlBandTime(1, p, k) = static_cast<float>(k);
            m.RrlBandArea(1, p, k) = 0.5f;
        }
        for (int c = 1; c <= m.SectionCaseCount(1, p); ++c) m.OutletShape(1, p, kOutletSlots, c) = kOutletRectWeir;
        OutletRoutingCopy(m, 1, p);
    }
    AddFacility(m, 1, 1, kOutletCylBasin, {1.0, 1.5, 0.0, 0.05, 10.0, 40.0});
    m.AutoCalcMode(1, 2) = kAutoCalcMinOrifice;
    return Saved(m, folder, "rrl.kel");
}

// The saved network whose first stage is given as hydrograph files (triangles over 120 steps) and
// whose receiving pond routes a given circular orifice of 0.75 m by the automatic calculation.
SavedFiles SavedHandHydrographNetwork(const TempFolder& folder)
{
    Model m;
    ShortDesignNetwork(m, folder, {2, 1}, 1);
    m.AutoHydroCalc = kHydroByHand;
    constexpr int kFlows = 120;
    m.HydroFlows.growLast(kFlows);
    SavedFiles saved;
    saved.hydrographsByHand = true;
    saved.files.push_back({folder / "edited.kem", ""});
    m.CurStage = 1;
    for (int p = 1; p <= 2; ++p) {
        m.HydroCount(1, p) = kFlows;
        for (int j = 1; j <= kFlows; ++j) m.HydroFlows(1, p, j) = p * 0.02 * (j <= 60 ? j : kFlows - j);
        m.CurPond = static_cast<int16_t>(p);
        EXPECT_TRUE(HdgWrite(m));
        const std::string path = HdgPathFor(m.PondFilePath(1, p));
        saved.files.push_back({path, ReadWholeFile(path).value_or("")});
    }
    for (int c = 1; c <= m.SectionCaseCount(2, 1); ++c) {
        m.OutletShape(2, 1, 1, c) = kOutletCircOrifice;
        m.OutletBL(2, 1, 1, c) = 0.75f;
        m.OutletDL(2, 1, 1, c) = 0.0f;
    }
    OutletRoutingCopy(m, 2, 1);
    m.AutoCalcMode(2, 1) = kAutoCalcGivenOrifice;
    m.CurStage = 2;
    m.CurPond = 1;
    saved.files.front().second = Saved(m, folder, "hydrographs.kem");
    return saved;
}

// The saved data file of one pond, read into pond (1, 1) of an open one-pond project: an orifice
// whose opening is raised after the rain, a constant infiltration and a pump beside it, a
// trapezoidal spillway; a 3-hour rain at a 1-minute step.
SavedFiles SavedSinglePond(const TempFolder& folder)
{
    Model m;
    ShortDesignNetwork(m, folder, {1}, 1);
    SavedFiles saved;
    saved.openProject = Saved(m, folder, "open.kel");
    m.SectionCaseCount(1, 1) = 1;
    m.OutletFacilityCount(1, 1) = 3;
    auto set = [&m](int slot, double sill, int16_t kind, float bl, float dl, double c1, float c2, float m2) {
        m.OutletSill(1, 1, slot) = sill;
        m.OutletShape(1, 1, slot, 1) = kind;
        m.OutletBL(1, 1, slot, 1) = bl;
        m.OutletDL(1, 1, slot, 1) = dl;
        m.OutletC1(1, 1, slot, 1) = c1;
        m.OutletC2(1, 1, slot, 1) = c2;
        m.OutletM2(1, 1, slot, 1) = m2;
        m.OutletName(1, 1, slot, 1) = "施設";
    };
    set(1, 10.0, kOutletRaisedOrifice, 0.4f, 0.3f, 0.6, 1.8f, 0.4f);
    set(2, 10.0, kOutletConstInfil, 0.0f, 0.0f, 0.01, 0.0f, 0.0f);
    set(3, 10.5, kOutletPump, 0.0f, 10.2f, 0.2, 0.0f, 0.0f);
    set(kOutletSlots, 13.0, kOutletTrapWeir, 5.0f, 0.5f, 0.0, 0.6f, 1.0f);
    OutletRoutingCopy(m, 1, 1);
    m.JobKind = kJobPondChain;
    saved.files.push_back({folder / "edited.dat", Saved(m, folder, "pond.dat")});
    return saved;
}

// Where the unquoted numbers of a project file lie: (offset, length) of each.
std::vector<std::pair<std::size_t, std::size_t>> NumberFields(const std::string& bytes)
{
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    std::size_t k = 0;
    while (k < bytes.size()) {
        if (bytes[k] == '"') {
            k = bytes.find('"', k + 1);
            if (k == std::string::npos) break;
            ++k;
            continue;
        }
        if (bytes[k] == ',' || bytes[k] == '\r' || bytes[k] == '\n') {
            ++k;
            continue;
        }
        const std::size_t end = bytes.find_first_of(",\r\n", k);
        const std::size_t stop = end == std::string::npos ? bytes.size() : end;
        fields.emplace_back(k, stop - k);
        k = stop;
    }
    return fields;
}

struct Outcome {
    bool read = false;
    bool refused = false;  // the calculation stopped with a message
    std::string problem;   // what went wrong; empty when the run was sound
    std::string told;      // the messages shown
};

Outcome ReadAndCalculate(const TempFolder& folder, const SavedFiles& saved)
{
    Outcome out;
    for (const auto& [path, bytes] : saved.files)
        if (!WriteFileAtomically(path, bytes)) {
            out.problem = "cannot write the edited file";
            return out;
        }
    std::string path = saved.files.front().first;
    Model m;
    fixture::PrepareForOpening(m, folder);
    if (saved.hydrographsByHand) m.AutoHydroCalc = kHydroByHand;
    ScriptedPrompt prompt;
    try {
        if (!saved.openProject.empty()) {
            std::string open = folder / "open.kel";
            if (!WriteFileAtomically(open, saved.openProject) || ProjectRead(m, open, kReadModeFull, prompt) != ReadOutcome::Read) {
                out.problem = "cannot open the project";
                return out;
            }
            m.JobKind = kJobPondChain;
            m.CurStage = 1;
            m.CurPond = 1;
        }
        if (ProjectRead(m, path, kReadModeFull, prompt) != ReadOutcome::Read) {
            for (const std::string& text : prompt.texts(ScriptedPrompt::Kind::Message)) out.told += text + "\n";
            if (prompt.texts(ScriptedPrompt::Kind::Message).empty() && prompt.texts(ScriptedPrompt::Kind::Question).empty())
                out.problem = "refused to read without a message";
            return out;
        }
        out.read = true;
        m.CurStage = 1;
        m.CurPond = 1;
        NullCalcView view;
        MainCalc(m, view, kCalcAll, prompt);
    } catch (const std::exception& e) {
        out.problem = std::string("exception: ") + e.what();
        return out;
    }
    const bool told = !prompt.texts(ScriptedPrompt::Kind::Message).empty();
    for (const std::string& text : prompt.texts(ScriptedPrompt::Kind::Message)) out.told += text + "\n";
    if (m.ReadStatus != kReadStatusOk) {
        out.refused = true;
        if (!told) out.problem = "stopped without a message";
        return out;
    }
    for (int st = 1; st <= m.stageBound(); ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p)
            if (auto fault = CheckPondResults(m, st, p)) out.problem = "not finite: " + PondFaultText(m, *fault);
    return out;
}

// Values no input screen would let through.
const std::vector<std::string> kHostileValues = {
    "0",     "-1",      "-0.5",  "0.001",      "1E+30", "-1E+30",  "1E+300", "-1E+300", "2147483648",
    "1E+08", "100001",  "2500000", "32767",    "-32768", "3",      "7",      "99",      "1.5",
    "1E-30", "0.0001",  "65536",   "1E+05",    "4E+38"};

// Replaces one number (every fourth run two) of the saved files `saved` by a hostile value, `runs`
// times, reads and calculates each; reports every unsound run.
void EditNumbers(const TempFolder& folder, const SavedFiles& saved, int runs, unsigned seed)
{
    {
        const Outcome plain = ReadAndCalculate(folder, saved);
        ASSERT_TRUE(plain.read && !plain.refused && plain.problem.empty()) << plain.problem << plain.told;
    }
    // every number of every file: (file, offset, length)
    struct Field {
        std::size_t file, at, length;
    };
    std::vector<Field> fields;
    for (std::size_t f = 0; f < saved.files.size(); ++f)
        for (auto [at, length] : NumberFields(saved.files[f].second)) fields.push_back({f, at, length});
    ASSERT_GT(fields.size(), 300u);

    std::mt19937 random(seed);
    // KELVO_HOSTILE_RUNS=<n> runs more edits (a longer search by hand).
    const char* more = std::getenv("KELVO_HOSTILE_RUNS");
    const char* replay = std::getenv("KELVO_HOSTILE_REPLAY");
    // KELVO_HOSTILE_ALL=1: every value in place of every number, one at a time.
    const bool every = std::getenv("KELVO_HOSTILE_ALL") != nullptr;
    const int kRuns = replay ? 1 : every ? static_cast<int>(fields.size() * kHostileValues.size()) : more ? std::atoi(more) : runs;
    int read = 0, refused = 0;
    std::vector<std::string> problems;
    for (int run = 0; run < kRuns; ++run) {
        // one number, sometimes two, replaced
        SavedFiles edited = saved;
        std::vector<Field> chosen;
        const int edits = run % 4 == 3 ? 2 : 1;
        for (int e = 0; e < edits; ++e) chosen.push_back(fields[random() % fields.size()]);
        std::vector<std::string> values;
        for (int e = 0; e < edits; ++e) values.push_back(kHostileValues[random() % kHostileValues.size()]);
        if (every) {
            chosen = {fields[static_cast<std::size_t>(run) / kHostileValues.size()]};
            values = {kHostileValues[static_cast<std::size_t>(run) % kHostileValues.size()]};
        }
        if (replay) {
            // KELVO_HOSTILE_REPLAY=<file>@<offset>=<value>: that one edit alone
            const std::string r = replay;
            const std::size_t file = std::stoul(r), at = std::stoul(r.substr(r.find('@') + 1));
            for (const Field& f : fields)
                if (f.file == file && f.at == at) chosen = {f};
            values = {r.substr(r.find('=') + 1)};
        }
        std::sort(chosen.begin(), chosen.end(), [](Field a, Field b) { return a.file != b.file ? a.file < b.file : a.at > b.at; });
        std::string edit;
        for (std::size_t e = 0; e < chosen.size(); ++e) {
            const Field& f = chosen[e];
            const std::string& value = values[e];
            edit += (f.file == 0 ? "" : "file" + std::to_string(f.file)) + "@" + std::to_string(f.at) + "=" + value + " ";
            if (std::getenv("KELVO_HOSTILE_TRACE")) {
                // where the edit lies: the line number and the line as saved
                const std::string& text = saved.files[f.file].second;
                const std::size_t from = text.rfind('\n', f.at) == std::string::npos ? 0 : text.rfind('\n', f.at) + 1;
                const std::size_t line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(f.at), '\n')) + 1;
                edit += "(line " + std::to_string(line) + ": " + text.substr(from, std::min<std::size_t>(60, text.find_first_of("\r\n", from) - from)) + ") ";
            }
            edited.files[f.file].second.replace(f.at, f.length, value);
        }
        if (std::getenv("KELVO_HOSTILE_TRACE")) {
            std::printf("run %d: %s\n", run, edit.c_str());
            std::fflush(stdout);
        }
        const auto start = std::chrono::steady_clock::now();
        const Outcome out = ReadAndCalculate(folder, edited);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        read += out.read;
        refused += out.refused;
        if (!out.problem.empty()) problems.push_back(edit + ": " + out.problem);
        if (std::getenv("KELVO_HOSTILE_TRACE")) { std::printf("%s %.3f s %s\n", edit.c_str(), seconds, out.problem.c_str()); std::fflush(stdout); }
        if (replay) std::printf("told: %s\n", out.told.c_str());
        if (seconds > 20.0) problems.push_back(edit + ": took " + std::to_string(seconds) + " s");
    }
    EXPECT_GT(read, kRuns / 2) << "the reader stays as tolerant as the format";
    EXPECT_GT(refused, 0);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " unsound runs:\n" << all;
}

void EditNumbers(const TempFolder& folder, const std::string& saved, int runs, unsigned seed)
{
    SavedFiles files;
    files.files.push_back({folder / "edited.kel", saved});
    EditNumbers(folder, files, runs, seed);
}

TEST(HostileProjects, EditedNumbersAreRefusedOrCalculatedFinite)
{
    TempFolder folder;
    EditNumbers(folder, SavedNetwork(folder), 160, 20261217);
}

TEST(HostileProjects, EditedTwoTankNumbersAreRefusedOrCalculatedFinite)
{
    TempFolder folder;
    EditNumbers(folder, SavedTwoTankNetwork(folder), 30, 1217);
}

// ---- the measured cases, one a row --------------------------------------------------------------

// The network of SavedNetwork built in memory, saved to `path` after `edit` changed it.
void SaveEdited(const TempFolder& folder, const std::string& path, const std::function<void(Model&)>& edit)
{
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {2, 1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {10.0, 10.0f, 1.0f, {0.4f, 0.3f}});
    fixture::FillDesignPond(m, 2, 1, {});
    m.DataFolder = folder / "data";
    m.CurStage = 2;
    m.CurPond = 1;
    if (edit) edit(m);
    ScriptedPrompt prompt;
    std::string target = path;
    ASSERT_TRUE(ProjectWrite(m, target, prompt).ok);
}

// Opens `path` into `m` as the main window does and calculates every pond; the messages shown.
std::vector<std::string> OpenAndCalculate(Model& m, const TempFolder& folder, const std::string& path,
                                          const std::function<void(Model&)>& afterRead)
{
    fixture::PrepareForOpening(m, folder);
    ScriptedPrompt prompt;
    std::string opened = path;
    EXPECT_EQ(ProjectRead(m, opened, kReadModeFull, prompt), ReadOutcome::Read);
    if (afterRead) afterRead(m);
    m.CurStage = 1;
    m.CurPond = 1;
    NullCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    return prompt.texts(ScriptedPrompt::Kind::Message);
}

TEST(HostileProjects, EachMeasuredCaseIsRefusedNamingItsPondAndValue)
{
    struct Row {
        const char* what;
        std::function<void(Model&)> beforeSave;  // the value as the file holds it
        std::function<void(Model&)> afterRead;   // a setting the project file does not hold
        std::string field;                       // the value as the message names it
        bool everyPond = false;                  // a value of the whole project: every pond refused
    };
    const Row rows[] = {
        {"arrival time 1e8 min", [](Model& m) { m.ArrivalTime(1, 2) = 1e8f; }, {}, "洪水到達時間"},
        {"arrival time 2^31 min", [](Model& m) { m.ArrivalTime(1, 2) = 2147483648.0f; }, {}, "洪水到達時間"},
        {"arrival time 1e30 min", [](Model& m) { m.ArrivalTime(1, 2) = 1e30f; }, {}, "洪水到達時間"},
        {"rain duration 1e30 h", [](Model& m) { m.RainHours(1, 2) = 1e30f; }, {}, "降雨継続時間"},
        {"kind 2 without tank data", [](Model& m) { m.PondKind(1, 2) = kPondKindTwoTank; }, {}, ""},
        {"outlet width 1e30 m", [](Model& m) { m.OutletBL(1, 2, 1, 1) = 1e30f; }, {}, "放流施設1の"},
        {"basin area 1e300 ha", [](Model& m) { m.BasinRowArea(1, 2, 1) = 1e300; }, {}, "面積"},
        {"formula coefficient 1e300", [](Model& m) { m.FormulaA1(1, 2) = m.FormulaAAdopted(1, 2) = 1e300; }, {}, ""},
        {"descending level table",
         [](Model& m) { std::swap(m.HvEntH(1, 2, 2), m.HvEntH(1, 2, 3)); std::swap(m.HvUsedH(1, 2, 2), m.HvUsedH(1, 2, 3)); },
         {}, "水位"},
        {"outlet shape 99", [](Model& m) { m.OutletShape(1, 2, 1, 1) = 99; }, {}, "放流施設1の"},
        {"pond kind 7", [](Model& m) { m.PondKind(1, 2) = 7; }, {}, ""},
        {"hyetograph shape 9", [](Model& m) { m.HyetoShape(1, 2) = 9; }, {}, "降雨波形"},
        {"runoff method 5", {}, [](Model& m) { m.RunoffMethod = 5; }, "", true},
        {"modified RRL without RRL data", {}, [](Model& m) { m.RunoffMethod = kRunoffModifiedRrl; }, "", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TempFolder folder;
        const std::string path = folder / "network.kel";
        // a first calculation leaves every pond's result file
        SaveEdited(folder, path, {});
        Model clean;
        ASSERT_TRUE(OpenAndCalculate(clean, folder, path, {}).empty());
        std::map<std::string, std::string> results;
        for (auto [st, p] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
            const std::string file = StageResultPath(clean, st, p);
            ASSERT_TRUE(ReadWholeFile(file)) << file;
            results[file] = *ReadWholeFile(file);
        }

        SaveEdited(folder, path, r.beforeSave);
        Model m;
        const std::vector<std::string> messages = OpenAndCalculate(m, folder, path, r.afterRead);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(m.ReadStatus, kReadStatusOtherKind);
        EXPECT_NE(messages[0].find(PondName(m, 1, 2)), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(r.field), std::string::npos) << messages[0];
        // the refused pond has no result; the others keep theirs
        for (const auto& [file, bytes] : results) {
            const auto now = ReadWholeFile(file);
            if (file == StageResultPath(m, 1, 2) || r.everyPond) {
                EXPECT_FALSE(now) << "no result for a refused pond: " << file;
            } else {
                EXPECT_TRUE(now && *now == bytes) << "the other pond's result stays: " << file;
            }
        }
        EXPECT_EQ(m.CaseQoMax(1, 2, 1), 0.0);
    }
}

// A step count edited far beyond the limit opens (kept at the limit, one pond's series only) and
// calculates with finite results.
TEST(HostileProjects, AHugeStoredStepCountOpensAndCalculates)
{
    TempFolder folder;
    const std::string path = folder / "network.kel";
    SaveEdited(folder, path, [](Model& m) { m.PondStepCount(1, 2) = 2500000; });
    Model m;
    const std::vector<std::string> messages = OpenAndCalculate(m, folder, path, {});
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(m.ReadStatus, kReadStatusOk);
    EXPECT_LE(m.PondStepCount(1, 2), kMaxPondSteps);
    for (auto [st, p] : {std::pair{1, 1}, {1, 2}, {2, 1}}) EXPECT_FALSE(CheckPondResults(m, st, p));
    EXPECT_LT(m.tableBytes(), 256u * 1024 * 1024) << "a few ponds' series, not a rectangle of the longest";
}

TEST(HostileProjects, EditedTableRoutingNumbersAreRefusedOrCalculatedFinite)
{
    TempFolder folder;
    EditNumbers(folder, SavedTableNetwork(folder), 120, 1218);
}

TEST(HostileProjects, EditedRrlNumbersAreRefusedOrCalculatedFinite)
{
    TempFolder folder;
    EditNumbers(folder, SavedRrlNetwork(folder), 30, 1219);
}

TEST(HostileProjects, EditedSinglePondNumbersAreRefusedOrCalculatedFinite)
{
    TempFolder folder;
    EditNumbers(folder, SavedSinglePond(folder), 120, 1221);
}

TEST(HostileProjects, EditedHandHydrographNumbersAreRefusedOrCalculatedFinite)
{
    TempFolder folder;
    EditNumbers(folder, SavedHandHydrographNetwork(folder), 200, 1220);
}

}  // namespace
}  // namespace kelvo
