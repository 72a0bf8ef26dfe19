// Projects edited by hand or damaged: a saved network whose numbers are replaced by hostile values
// (zero, negatives, huge and tiny numbers, counts beyond every limit, codes outside their sets) is
// read and calculated. Every run either refuses with a message or ends with finite results for
// every pond, and never throws out of the calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace
}  // namespace kelvo
