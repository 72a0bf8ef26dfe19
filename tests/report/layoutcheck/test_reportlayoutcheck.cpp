// The layout check run over every approved report page recording, check by check, against the
// faults today's pages still hold; and each check shown to name its fault planted in a small page.
#include "tests/report/layoutcheck/layoutcheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/report/approvedtext.h"

namespace kelvo::testing::layoutcheck {
namespace {

std::filesystem::path RecordingsFolder() { return std::filesystem::path(KELVO_SOURCE_DIR) / "tests/report/approved"; }

std::vector<std::string> Recordings() { return ApprovedNames(RecordingsFolder()); }

// The recordings drawn on landscape paper: those named so and these.
const std::set<std::string> kLandscape = {"maincover_network", "mixedarea_root", "peakresults_network"};

// The recorded pages of `name`, on the paper its bench used.
report::PageDocument Recording(const std::string& name)
{
    std::ifstream in(RecordingsFolder() / (name + ".approved.txt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ReadRecording(text.str(), name.find("landscape") != std::string::npos || kLandscape.count(name));
}

TEST(ReportLayoutCheck, ReadsEveryRecording)
{
    const auto names = Recordings();
    ASSERT_GE(names.size(), 80u);
    for (const std::string& name : names) {
        const report::PageDocument doc = Recording(name);
        ASSERT_FALSE(doc.pages.empty()) << name;
        std::size_t texts = 0;
        for (const auto& page : doc.pages)
            texts += std::count_if(page.begin(), page.end(), [](const report::DrawOp& op) { return std::holds_alternative<report::TextOp>(op); });
        EXPECT_GT(texts, 0u) << name << ": no text read";
    }
}

// A table cell framed by its rules with its text at the body size, and an exponent set after it: a
// page none of the checks finds fault with.
const std::string kCellPage =
    "[page 1]\n"
    "R 2721.6 2721.6 5329.8 3175.2 pen #000000 5.7 0 brush #ffffff 1\n"
    "T 2835.0 2835.0 \"Qc=1.5000(m /s)\" ＭＳ ゴシック 10.5 #000000 0.0\n"
    "T 3990.0 2800.0 \"3\" ＭＳ ゴシック 5.8 #000000 0.0\n"
    "L 2721.6 3175.2 5329.8 3175.2 pen #000000 5.7 0 brush #000000 1\n";

TEST(ReportLayoutCheck, ACellWithItsRulesAndExponentIsSound)
{
    const report::PageDocument doc = ReadRecording(kCellPage, false);
    for (const Check& c : Checks()) EXPECT_EQ(RunCheck(c.name, doc), std::vector<std::string>{}) << c.name;
}

// One fault of each kind planted in the cell's page: the check that looks for it names the page,
// the text and its box (mm), and what it met; the other checks still find nothing.
TEST(ReportLayoutCheck, NamesAPlantedFaultOfEachKind)
{
    struct Planted {
        const char* check;
        const char* line;  // added to the cell's page
        const char* fault;
    };
    const Planted cases[] = {
        {"overlap", "T 2200.0 2900.0 \"Qomax(2)=0.8940\" ＭＳ ゴシック 10.5 #0000ff 0.0",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] / \"Qomax(2)=0.8940\" [38.8,51.1 66.6,54.9]"},
        {"crossed", "PL 2600.0 3100.0 3300.0 2800.0 4000.0 2600.0 pen #ff0000 14.2 0 brush #000000 1",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by curve (45.9,54.7)-(58.2,49.4)"},
        {"crossed", "L 3600.0 2500.0 3600.0 3500.0 pen #000000 28.4 0 brush #000000 1",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by line (63.5,44.1)-(63.5,61.7)"},
        {"crossed", "C 3400.0 2700.0 200.0 pen #000000 5.7 0 brush #ffffff 1",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by circle (58.2,50.7)-(58.5,50.8)"},
        {"crossed", "E 3700.0 2400.0 3900.0 2900.0 arc 3141.6 6283.2 pen #0000ff 5.7 0 brush #ffffff 1",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by ellipse (66.3,50.7)-(66.3,50.8)"},
        {"crossed", "R 3000.0 2950.0 3200.0 3100.0 pen #000000 0 5 brush #00ff00 0",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by filled rectangle [52.9,52.0 56.4,54.7]"},
        {"crossed", "P 3300.0 2000.0 3500.0 2000.0 3400.0 3300.0 pen #000000 0 5 brush #0000ff 4",
         "p.1: \"Qc=1.5000(m /s)\" [50.0,50.0 70.4,53.7] by filled polygon [58.2,35.3 61.7,58.2]"},
        {"outside", "T 1020.6 5670.0 \"(mm)\" ＭＳ ゴシック 10.5 #000000 0.0",
         "p.1: \"(mm)\" [18.0,100.0 25.4,103.7] outside [25.0,20.0 190.0,277.0]"},
        {"outside", "T 2835.0 16300.0 \"-1-\" ＭＳ ゴシック 10.5 #000000 0.0",
         "p.1: \"-1-\" [50.0,287.5 55.6,291.2] outside [25.0,20.0 190.0,277.0]"},
        {"small", "T 2835.0 5670.0 \"(㎡)\" ＭＳ ゴシック 5.2 #000000 0.0",
         "1 text at 5.2pt < 7.875pt: p.1 \"(㎡)\" [50.0,100.0 53.7,101.8]"},
    };
    for (const Planted& c : cases) {
        SCOPED_TRACE(std::string(c.check) + ": " + c.line);
        const report::PageDocument doc = ReadRecording(kCellPage + c.line + "\n", false);
        for (const Check& k : Checks()) {
            const std::vector<std::string> faults = RunCheck(k.name, doc);
            if (std::string(k.name) == c.check) {
                EXPECT_EQ(faults, std::vector<std::string>{c.fault});
            } else if (std::string(c.check) != "overlap" || std::string(k.name) != "crossed") {
                EXPECT_EQ(faults, std::vector<std::string>{}) << k.name;  // the text laid over the cell also meets its rule
            }
        }
    }
}

// What surrounds a text without crossing it: a ring about a circled number, a white box it is set
// on (drawn before it, with no visible pen), a filled swatch beside it, an arc that turns away from it.
TEST(ReportLayoutCheck, RingsAndGroundsAroundATextAreSound)
{
    const std::string page = kCellPage +
                             "C 4552.0 4605.0 150.0 pen #000000 5.7 0 brush #ffffff 1\n"
                             "T 4500.0 4500.0 \"1\" ＭＳ ゴシック 10.5 #000000 0.0\n"
                             "R 2700.0 5500.0 4200.0 6000.0 pen #ffffff 5.7 0 brush #ffffff 0\n"
                             "T 2835.0 5670.0 \"Hmax=10.850(m)\" ＭＳ ゴシック 10.5 #000000 0.0\n"
                             "R 4300.0 5670.0 4500.0 5880.0 pen #000000 5.7 0 brush #ff0000 0\n"
                             "C 3400.0 2400.0 300.0 arc 0.0 3141.6 pen #000000 5.7 0 brush #ffffff 1\n";
    const report::PageDocument doc = ReadRecording(page, false);
    for (const Check& c : Checks()) EXPECT_EQ(RunCheck(c.name, doc), std::vector<std::string>{}) << c.name;
}

class ReportLayoutEveryRecording : public ::testing::TestWithParam<Check> {};

// The faults today's recordings hold while the items that mend them are open are listed in
// expected/recordings_<check>.txt, "<recording>\t<fault>" a line.
TEST_P(ReportLayoutEveryRecording, HoldsOnlyItsExpectedFaults)
{
    const Check& c = GetParam();
    std::set<std::string> found;
    for (const std::string& name : Recordings())
        for (const std::string& f : RunCheck(c.name, Recording(name))) found.insert(name + "\t" + f);
    for (const std::string& failure : CompareWithExpected(std::string("recordings_") + c.name + ".txt", found))
        ADD_FAILURE() << "[" << c.name << ": " << c.says << "] " << failure;
}

INSTANTIATE_TEST_SUITE_P(Checks, ReportLayoutEveryRecording, ::testing::ValuesIn(Checks()),
                         [](const ::testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::testing::layoutcheck
