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

Outcome ReadAndCalculate(const TempFolder& folder, const std::string& bytes)
{
    Outcome out;
    std::string path = folder / "edited.kel";
    if (!WriteFileAtomically(path, bytes)) {
        out.problem = "cannot write the edited file";
        return out;
    }
    Model m;
    fixture::PrepareForOpening(m, folder);
    ScriptedPrompt prompt;
    try {
        if (ProjectRead(m, path, kReadModeFull, prompt) != ReadOutcome::Read) {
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
    "1E+08", "100001",  "2500000", "32767",    "-32768", "3",      "7",      "99",      "1.5"};

// Replaces one number (every fourth run two) of the saved project `saved` by a hostile value,
// `runs` times, reads and calculates each; reports every unsound run.
void EditNumbers(const TempFolder& folder, const std::string& saved, int runs, unsigned seed)
{
    {
        const Outcome plain = ReadAndCalculate(folder, saved);
        ASSERT_TRUE(plain.read && !plain.refused && plain.problem.empty()) << plain.problem << plain.told;
    }
    const auto fields = NumberFields(saved);
    ASSERT_GT(fields.size(), 300u);

    std::mt19937 random(seed);
    // KELVO_HOSTILE_RUNS=<n> runs more edits (a longer search by hand).
    const char* more = std::getenv("KELVO_HOSTILE_RUNS");
    const int kRuns = more ? std::atoi(more) : runs;
    int read = 0, refused = 0;
    std::vector<std::string> problems;
    for (int run = 0; run < kRuns; ++run) {
        // one number, sometimes two, replaced
        std::string bytes = saved;
        std::vector<std::pair<std::size_t, std::size_t>> chosen;
        const int edits = run % 4 == 3 ? 2 : 1;
        for (int e = 0; e < edits; ++e) chosen.push_back(fields[random() % fields.size()]);
        std::sort(chosen.begin(), chosen.end(), [](auto a, auto b) { return a.first > b.first; });
        std::string edit;
        for (auto [at, len] : chosen) {
            const std::string& value = kHostileValues[random() % kHostileValues.size()];
            edit += "@" + std::to_string(at) + "=" + value + " ";
            bytes.replace(at, len, value);
        }
        if (std::getenv("KELVO_HOSTILE_TRACE")) {
            std::printf("run %d: %s\n", run, edit.c_str());
            std::fflush(stdout);
        }
        const auto start = std::chrono::steady_clock::now();
        const Outcome out = ReadAndCalculate(folder, bytes);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        read += out.read;
        refused += out.refused;
        if (!out.problem.empty()) problems.push_back(edit + ": " + out.problem);
        if (std::getenv("KELVO_HOSTILE_TRACE")) { std::printf("%s %.3f s %s\n", edit.c_str(), seconds, out.problem.c_str()); std::fflush(stdout); }
        if (seconds > 20.0) problems.push_back(edit + ": took " + std::to_string(seconds) + " s");
    }
    EXPECT_GT(read, kRuns / 2) << "the reader stays as tolerant as the format";
    EXPECT_GT(refused, 0);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " unsound runs:\n" << all;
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

}  // namespace
}  // namespace kelvo
