// The page bench on a small page of its own in the manner of the report pages (a heading, blocks
// of lines each checked before it is printed, the section end), against its approved text; and
// the report the approved-text comparison gives on a mismatch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/format/formatr.h"
#include "tests/report/approvedtext.h"
#include "tests/report/pagebench.h"

namespace kelvo::testing {
namespace {

constexpr float kLineMm = 5;
constexpr int kBlockLines = 3;
constexpr int kBlockRestart = -1;  // a block's first advanced line is the new page's line 0

float LineY(const Model& m) { return m.PrintTopMm + kLineMm * static_cast<float>(m.PrintLineNo); }

// A list of `items` ponds, three lines each, under a numbered heading, ending its section.
void PondListPage(report::PagePrinter& pp, int heading, int items, bool lastPageOfReport)
{
    Model& m = pp.model();
    pp.prnText({.x = m.PrintLeftMm, .y = LineY(m), .text = FormatR(heading, "0") + "．調節池の一覧"});
    for (int k = 1; k <= items; ++k) {
        pp.pageCheck(kBlockLines, kBlockRestart);
        m.PrintLineNo += 1;
        pp.prnText({.x = m.PrintLeftMm + 4, .y = LineY(m), .text = "(" + FormatR(k, "#0") + ") 調節池"});
        m.PrintLineNo += 1;
        pp.prnUnitText({.x = m.PrintLeftMm + 8, .y = LineY(m), .text = "V = " + FormatR(k * 125.5, "#,##0.0") + " m3"});
        m.PrintLineNo += 1;
        pp.prnLine({.x1 = m.PrintLeftMm + 8, .y1 = LineY(m) + 1, .x2 = m.PrintLeftMm + 80, .y2 = LineY(m) + 1,
                    .width = m.ThinLineWidth});
    }
    pp.endSection(lastPageOfReport);
}

// 48 lines a page: the heading on line 0 and sixteen blocks fill the first page to line 48; the
// seventeenth block goes over to the next page, starting on its line 0. The first section ends with
// a new page; the second is the report's last and ends on its own page without an empty one.
TEST(PageBench, BlocksAcrossAPageEndAndTwoSectionEnds)
{
    PageBench bench;
    Model& m = bench.model();
    PondListPage(bench.printer(), 1, 18, false);
    EXPECT_EQ(bench.canvas().pageCount(), 3);
    EXPECT_EQ(m.PrintLineNo, 0);
    PondListPage(bench.printer(), 2, 2, true);
    EXPECT_EQ(bench.canvas().pageCount(), 3);
    EXPECT_FLOAT_EQ(m.PageCounter, 3);
    EXPECT_EQ(bench.approve("pondlist"), "");
}

// The comparison on a temporary approved file: equal texts pass and leave no received file; a
// differing or missing approved text fails with the first differing lines and leaves the received
// text beside the approved file.
TEST(ApprovedText, AMismatchReportsTheFirstDifferingLinesAndKeepsTheReceivedText)
{
    if (const char* approve = std::getenv("KELVO_APPROVE"); approve && std::string(approve) == "1")
        GTEST_SKIP() << "KELVO_APPROVE=1 rewrites approved texts";
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kelvo_approved_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string approved = (dir / "sample.approved.txt").string();
    const std::string received = (dir / "sample.received.txt").string();
    EXPECT_EQ(ReceivedPathFor(approved), received);
    EXPECT_EQ(ReceivedPathFor("x.txt"), "x.txt.received.txt");
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };

    const std::string missing = CompareWithApprovedText("a\n", approved);
    EXPECT_NE(missing.find("no approved text " + approved), std::string::npos) << missing;
    EXPECT_EQ(read(received), "a\n");

    std::ofstream(approved, std::ios::binary) << "one\ntwo\nthree\nfour\nfive\n";
    const std::string report = CompareWithApprovedText("one\ntwo\nthree\nFOUR\nfive\nsix\n", approved);
    EXPECT_NE(report.find("the text differs from " + approved), std::string::npos) << report;
    EXPECT_NE(report.find("first difference at line 4 (approved 5 lines, received 6 lines, 2 differing):\n"
                          "  2 | two\n"
                          "  3 | three\n"
                          "- 4 | four\n"
                          "+ 4 | FOUR\n"
                          "+ 6 | six\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(read(received), "one\ntwo\nthree\nFOUR\nfive\nsix\n");

    const std::string shorter = CompareWithApprovedText("one\ntwo\n", approved);
    EXPECT_NE(shorter.find("first difference at line 3"), std::string::npos) << shorter;
    EXPECT_NE(shorter.find("- 5 | five"), std::string::npos) << shorter;
    EXPECT_EQ(CompareWithApprovedText("one\ntwo\nthree\nfour\nfive", approved),
              "the text differs from " + approved + "; the received text is in " + received +
                  "\nthe texts differ only in their line ends or the end of the last line\n");

    EXPECT_EQ(CompareWithApprovedText("one\ntwo\nthree\nfour\nfive\n", approved), "");
    EXPECT_FALSE(fs::exists(received));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kelvo::testing
