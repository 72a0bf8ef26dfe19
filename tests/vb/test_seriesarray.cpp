// SeriesArray behaves as a VbArray to its users while each leading index holds only its own run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/vb/seriesarray.h"
#include "core/vb/vbarray.h"

namespace kelvo {
namespace {

// One operation applied alike to a VbArray and a SeriesArray of (2, 3, 4) doubles.
struct Op {
    const char* what;
    std::function<void(VbArray<double, 3>&)> dense;
    std::function<void(SeriesArray<double, 3>&)> series;
};
#define BOTH(what, ...) Op{what, [](VbArray<double, 3>& a) { __VA_ARGS__; }, [](SeriesArray<double, 3>& a) { __VA_ARGS__; }}

// Element-for-element comparison through every interface a caller reads a table by.
void ExpectSame(const VbArray<double, 3>& d, const SeriesArray<double, 3>& s, const char* after)
{
    SCOPED_TRACE(after);
    ASSERT_EQ(d.allocated(), s.allocated());
    EXPECT_EQ(d.dims(), s.dims());
    EXPECT_EQ(d.size(), s.size());
    EXPECT_EQ(d.raw(), s.raw());
    if (!d.allocated()) return;
    for (int i = d.lbound(1) - 1; i <= d.ubound(1) + 1; ++i)
        for (int j = 0; j <= d.ubound(2) + 1; ++j)
            for (int k = 0; k <= d.ubound(3) + 1; ++k) {
                EXPECT_EQ(d.get(i, j, k), s.get(i, j, k));
                EXPECT_EQ(d.valueOr(-1.0, i, j, k), s.valueOr(-1.0, i, j, k));
                EXPECT_EQ(d.inBounds({i, j, k}), s.inBounds({i, j, k}));
            }
}

// A run of operations, each followed by a comparison: a shrink clears what it cut, a later growth
// reads it as cleared, the fills touch only their run, the checked operations throw alike.
TEST(SeriesArray, EveryOperationMatchesVbArray)
{
    const std::vector<Op> ops = {
        BOTH("redim", a.redim({2, 3, 4})),
        BOTH("writes", for (int k = 1; k <= 4; ++k) { a(1, 1, k) = k; a(2, 3, k) = 10 * k; }),
        BOTH("growLast beyond the first chunk", a.growLast(1500)),
        BOTH("write far", a(2, 2, 1400) = 5; a(1, 3, 513) = -0.0),
        BOTH("growLast smaller changes nothing", a.growLast(3)),
        BOTH("redimPreserve shrinks into the first chunk", a.redimPreserve(3)),
        BOTH("redimPreserve grows again", a.redimPreserve(1500)),
        BOTH("fillLast", a.fillLast(7.0, 2, 900, 2, 1)),
        BOTH("fillLast of zero", a.fillLast(0.0, 1, 1500, 1, 1)),
        BOTH("fillFirst", a.fillFirst(3.0, 1, 2, 3, 700)),
        BOTH("assignLast across the first chunk's end", std::vector<double> v(600);
             for (std::size_t k = 0; k < v.size(); ++k) v[k] = 0.5 + static_cast<double>(k);
             a.assignLast(v.data(), 400, 999, 2, 3); a.assignLast(v.data(), 600, 1199, 2, 2)),
        BOTH("assignLast of cleared values", const std::vector<double> zeros(1100, 0.0);
             a.assignLast(zeros.data(), 300, 1399, 1, 2)),
        BOTH("copyLast of a run partly never written, stored elsewhere", std::vector<double> v(1500, -1.0);
             a.copyLast(v.data(), 1, 1500, 2, 2); a.assignLast(v.data(), 1, 1500, 1, 3)),
        BOTH("setIfInBounds", a.setIfInBounds(9.0, 2, 3, 1500); a.setIfInBounds(9.0, 2, 3, 1501)),
        BOTH("fill", a.fill(0.25)),
        BOTH("redimPreserve to an empty run", a.redimPreserve(0)),
        BOTH("grown from empty", a.redimPreserve(600); a(1, 2, 600) = 1),
        BOTH("clearValues", a.clearValues()),
        BOTH("redimBounds from 0", a.redimBounds({Dim{0, 1}, Dim{1, 2}, Dim{0, 520}}); a(0, 2, 520) = 4),
        BOTH("erase", a.erase()),
    };
    VbArray<double, 3> d;
    SeriesArray<double, 3> s;
    for (const Op& op : ops) {
        op.dense(d);
        op.series(s);
        ExpectSame(d, s, op.what);
    }
}

TEST(SeriesArray, BoundsErrorsAsVbArray)
{
    SeriesArray<std::string, 3> never;
    EXPECT_THROW(never(1, 1, 1), VbSubscriptError);
    EXPECT_THROW(never.redimPreserve(4), VbSubscriptError);
    EXPECT_FALSE(never.setIfInBounds("x", 1, 1, 1));
    EXPECT_EQ(never.get(1, 1, 1), "");

    SeriesArray<std::string, 3> a({2, 3, 4});
    const auto& c = a;
    const std::vector<std::array<int, 3>> outside = {{0, 1, 1}, {3, 1, 1}, {1, 0, 1}, {1, 4, 1}, {1, 1, 0}, {1, 1, 5}};
    for (const auto& at : outside) {
        SCOPED_TRACE(testing::PrintToString(at));
        EXPECT_THROW(a(at[0], at[1], at[2]), VbSubscriptError);
        EXPECT_THROW(c(at[0], at[1], at[2]), VbSubscriptError);
        EXPECT_THROW(a.fillLast("x", at[2], at[2], at[0], at[1]), VbSubscriptError);
        std::string text;
        EXPECT_THROW(a.assignLast(&text, at[2], at[2], at[0], at[1]), VbSubscriptError);
        EXPECT_THROW(c.copyLast(&text, at[2], at[2], at[0], at[1]), VbSubscriptError);
    }
    std::array<std::string, 5> run;
    EXPECT_THROW(c.copyLast(run.data(), 1, 5, 1, 1), VbSubscriptError);  // one end outside
    EXPECT_THROW(a.assignLast(run.data(), 0, 4, 1, 1), VbSubscriptError);
    EXPECT_THROW(a.ubound(4), VbSubscriptError);
    EXPECT_NO_THROW(a.fillLast("x", 5, 4, 1, 1));  // an empty run checks nothing, as VbArray
}

// A run read and stored whole is read and stored as get and setIfInBounds read and store each
// element: the cleared value outside the bounds, nothing stored there.
TEST(SeriesArray, RunsAsTheirElements)
{
    SeriesArray<double, 3> a({2, 2, 600});
    for (int k = 1; k <= 600; ++k) a(1, 2, k) = 0.25 * k;
    const std::vector<double> run = a.getRun(700, 1, 2);
    ASSERT_EQ(run.size(), 701u);
    for (int k = 0; k <= 700; ++k) EXPECT_EQ(run[static_cast<std::size_t>(k)], a.get(1, 2, k)) << k;
    EXPECT_EQ(a.getRun(3, 3, 1), std::vector<double>(4, 0.0));  // a stage outside the bounds
    a(2, 1, 550) = -1.5;  // the run's first chunk never written, its second is
    const std::vector<double> gap = a.getRun(600, 2, 1);
    ASSERT_EQ(gap.size(), 601u);
    for (int k = 0; k <= 600; ++k) EXPECT_EQ(gap[static_cast<std::size_t>(k)], a.get(2, 1, k)) << k;

    SeriesArray<double, 3> b({2, 2, 500});
    b.setRun(run, 700, 2, 1);  // the steps beyond 500 are not stored
    b.setRun(run, 700, 3, 1);  // nor a stage outside the bounds
    for (int k = 1; k <= 500; ++k) EXPECT_EQ(b(2, 1, k), run[static_cast<std::size_t>(k)]) << k;
    b.setRun({0.0, 7.0}, 5, 1, 1);  // no more than the run holds
    EXPECT_EQ(b(1, 1, 1), 7.0);
    EXPECT_EQ(b(1, 1, 2), 0.0);

    // steps that start above 1: those below read as cleared and are not stored
    SeriesArray<double, 3> late;
    late.redimBounds({Dim{1, 1}, Dim{1, 1}, Dim{3, 600}});
    late.setRun(run, 700, 1, 1);
    EXPECT_EQ(late(1, 1, 3), run[3]);
    EXPECT_EQ(late(1, 1, 600), run[600]);
    const std::vector<double> back = late.getRun(5, 1, 1);
    EXPECT_EQ(back, (std::vector<double>{0.0, 0.0, 0.0, run[3], run[4], run[5]}));
}

// Reading, clearing and growing allocate nothing; only a written value takes a chunk.
TEST(SeriesArray, OnlyWrittenValuesHoldMemory)
{
    SeriesArray<std::string, 3> a({10, 10, 1});
    const std::size_t table = a.bytes();
    a.growLast(100000);
    const std::size_t grownTable = a.bytes();
    EXPECT_LT(grownTable, 100 * 10 * sizeof(void*) + table);  // the chunk table, no element

    const auto& c = a;
    EXPECT_EQ(c(3, 4, 99999), "");
    EXPECT_EQ(a.get(3, 4, 5), "");
    a.fillLast("", 1, 100000, 3, 4);
    const std::vector<std::string> blanks(1000);
    a.assignLast(blanks.data(), 99001, 100000, 3, 4);
    a.fill("");
    a.clearValues();
    EXPECT_TRUE(a.setIfInBounds("", 3, 4, 7));
    EXPECT_EQ(a.bytes(), grownTable);

    a(3, 4, 1) = "2024.01.01";
    EXPECT_EQ(a.bytes(), grownTable + 512 * sizeof(std::string));
    a(3, 4, 100000) = "x";  // one more chunk, of the far end only
    EXPECT_LT(a.bytes(), grownTable + 2 * 100000 * sizeof(std::string));
    EXPECT_EQ(c(3, 4, 99999), "");

    // A run written up to n holds at most about 2n + 512 elements.
    SeriesArray<double, 2> run({1, 1});
    for (int n : {1, 512, 513, 1536, 1537, 100000}) {
        run.growLast(n);
        run.fillLast(1.0, 1, n, 1);
        EXPECT_LE(run.bytes(), (2 * static_cast<std::size_t>(n) + 512) * sizeof(double) + 64) << n;
    }
}

// A reference stays valid while other runs grow and are written and while unwritten elements are
// read, until the table is re-dimensioned.
TEST(SeriesArray, ReferencesStayValidUntilRedimensioned)
{
    SeriesArray<double, 3> a({3, 3, 1});
    a.growLast(600);
    double& held = a(1, 1, 512);  // last element of the first chunk
    held = 1.0;
    a(1, 1, 512) = a(1, 1, 513);  // the right side in a chunk not allocated yet
    EXPECT_EQ(held, 0.0);
    held = 2.0;
    const double* first = &a(2, 2, 1);
    for (int k = 1; k <= 600; ++k) (void)std::as_const(a)(1, 1, k);
    a.growLast(100000);
    for (int k = 1; k <= 100000; ++k) a(3, 3, k) = k;
    a.fill(5.0);
    a.clearValues();
    held = 3.0;
    EXPECT_EQ(std::as_const(a)(1, 1, 512), 3.0);
    EXPECT_EQ(&a(2, 2, 1), first);
    EXPECT_EQ(&a(1, 1, 512), &held);
}

// A run cursor reaches the element operator() reaches, as it walks along a run and back, jumps
// between chunks and ends at the bounds: its chunk's first and last elements, a run whose steps
// start at 0 or above 1, and a run that ends inside a chunk (the element after the last is no
// element, though its chunk holds it).
TEST(SeriesArray, RunCursorReachesTheElementsOfItsRun)
{
    struct Case {
        const char* what;
        Dim steps;
        std::vector<int> walk;  // steps visited in turn
    };
    const std::vector<Case> cases = {
        {"forward across two chunk ends", Dim{1, 1600}, {}},
        {"backward from the end", Dim{1, 1600}, {1600, 1537, 1536, 1535, 513, 512, 511, 1}},
        {"jumps between chunks", Dim{1, 4000}, {3585, 1, 3584, 512, 513, 2000, 1537, 4000}},
        {"steps from 0", Dim{0, 600}, {0, 511, 512, 513, 600, 0}},
        {"steps from 3", Dim{3, 700}, {3, 514, 515, 700, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeriesArray<double, 3> a;
        a.redimBounds({Dim{1, 2}, Dim{1, 3}, c.steps});
        std::vector<int> walk = c.walk;
        if (walk.empty())
            for (int k = c.steps.lo; k <= c.steps.hi; ++k) walk.push_back(k);
        auto run = a.runCursor(2, 3);
        for (std::size_t n = 0; n < walk.size(); ++n) {
            const int k = walk[n];
            SCOPED_TRACE(k);
            EXPECT_EQ(&run[k], &a(2, 3, k));
            run[k] = 0.5 + static_cast<double>(n);
        }
        for (std::size_t n = 0; n < walk.size(); ++n) {
            const int k = walk[n];
            const bool lastVisit = std::find(walk.begin() + static_cast<std::ptrdiff_t>(n) + 1, walk.end(), k) == walk.end();
            if (lastVisit) {
                EXPECT_EQ(std::as_const(a)(2, 3, k), 0.5 + static_cast<double>(n)) << k;
            }
        }
        EXPECT_EQ(std::as_const(a)(2, 2, c.steps.lo), 0.0);  // no other run written
        EXPECT_THROW(run[c.steps.hi + 1], VbSubscriptError);
        EXPECT_THROW(run[c.steps.lo - 1], VbSubscriptError);
        EXPECT_EQ(&run[c.steps.hi], &a(2, 3, c.steps.hi));  // still in reach after the errors
    }
    SeriesArray<double, 3> a({2, 3, 10});
    auto outside = a.runCursor(3, 1);
    EXPECT_THROW(outside[1], VbSubscriptError);
    SeriesArray<double, 3> never;
    auto none = never.runCursor(1, 1);
    EXPECT_THROW(none[1], VbSubscriptError);
}

// Copies are deep; an unwritten run compares equal to a run written with zeros.
TEST(SeriesArray, CopiesAreDeepAndCompareByValue)
{
    SeriesArray<double, 3> a({2, 2, 2000});
    a(1, 1, 1) = 2.0;
    SeriesArray<double, 3> b = a;
    b(1, 1, 1) = 3.0;
    EXPECT_EQ(a(1, 1, 1), 2.0);
    EXPECT_FALSE(a == b);
    b(1, 1, 1) = 2.0;
    b(2, 1, 1700) = 0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, a);
    b(2, 1, 1700) = 1.0;
    EXPECT_FALSE(a == b);
    a = b;
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace kelvo
