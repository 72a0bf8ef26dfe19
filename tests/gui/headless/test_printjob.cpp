// A print job's name in the print queue, the pages a chosen range holds and the order the pages go
// to the printer in their copies.
#include "gui/headless/printjob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo::gui {
namespace {

// The title wins over the file name, but only after trimming: a title of three blanks counts as
// empty, so "walked pond.dat" is shown instead. With neither left, the name is the bare program
// name without the " - " separator.
TEST(PrintJob, TheQueueShowsTheProgramAndTheTitleOrTheFile)
{
    struct Case {
        const char* title;
        const char* file;
        const char* name;
    };
    const Case cases[] = {
        {"調節池1-1", "net.kel", "KELVO - 調節池1-1"},
        {"  調節池 A  ", "net.kel", "KELVO - 調節池 A"},  // blanks at the ends trimmed
        {"　調節池　", "", "KELVO - 調節池"},          // also the wide ones
        {"", "net.kel", "KELVO - net.kel"},
        {"   ", "walked pond.dat", "KELVO - walked pond.dat"},
        {"", "", "KELVO"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintJobName(c.title, c.file), c.name) << c.title << "|" << c.file;
}

// Runs are 1-based with both ends included, so {5, 12} in a 7-page document becomes {5, 7}.
TEST(PrintJob, TheChosenPagesAreHeldToTheDocument)
{
    struct Case {
        const char* name;
        std::vector<PageRun> chosen;
        int pages;
        std::vector<PageRun> printed;
    };
    // An empty choice means every page, yet a choice lying wholly outside, such as {-3, 0}, yields
    // no runs and must not fall back to the whole document.
    const Case cases[] = {
        {"nothing chosen: every page", {}, 7, {{1, 7}}},
        {"a range inside", {{2, 4}}, 7, {{2, 4}}},
        {"a range running past the end", {{5, 12}}, 7, {{5, 7}}},
        {"a range given backwards", {{4, 2}}, 7, {{2, 4}}},
        {"several, one beyond the end dropped", {{1, 1}, {9, 10}, {3, 3}}, 7, {{1, 1}, {3, 3}}},
        {"below the first page", {{-3, 0}}, 7, {}},
        {"a document without pages", {}, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PagesToPrint(c.chosen, c.pages), c.printed) << c.name;
}

// PrintOrder expands runs into single page numbers; here an empty run list stays empty, unlike in
// PagesToPrint.
TEST(PrintJob, CopiesAreWholeCopiesOrRepeatedPages)
{
    struct Case {
        const char* name;
        std::vector<PageRun> runs;
        int copies;
        bool collate;
        std::vector<int> order;
    };
    // Collated, pages 1 to 3 repeat as a set; otherwise each page repeats before the next. A count
    // of 0 still prints once.
    const Case cases[] = {
        {"one copy", {{2, 3}, {5, 5}}, 1, true, {2, 3, 5}},
        {"two copies collated", {{1, 3}}, 2, true, {1, 2, 3, 1, 2, 3}},
        {"two copies not collated", {{1, 3}}, 2, false, {1, 1, 2, 2, 3, 3}},
        {"no copy asked for: one", {{4, 4}}, 0, true, {4}},
        {"no pages", {}, 3, true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintOrder(c.runs, c.copies, c.collate), c.order) << c.name;
}

}  // namespace
}  // namespace kelvo::gui
