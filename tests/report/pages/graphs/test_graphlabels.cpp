// Where a graph's labels stand: a label whose rows on both sides of its panel are crossed by the
// curves finds a column between them, and a label with room at its own place keeps it.
#include "report/pages/graphs/graphlabels.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvo::report {
namespace {

// A panel 100 x 40 mm with steep curves (vertical paths every `pitch` mm from x0 to x1).
CurveTraces Spikes(float x0, float x1, float pitch)
{
    CurveTraces t;
    for (float x = x0; x <= x1; x += pitch) t.push_back({{x, 0.0f}, {x, 40.0f}});
    return t;
}

TEST(GraphLabelPlacer, ALabelHemmedInOnBothSidesFindsAColumnClearOfTheCurves)
{
    const GraphBox panel{.left = 0, .top = 0, .right = 100, .bottom = 40};
    const GraphBox label = LabelBox(2, 10, "Qohor=0.3458(m3/s)", 3, true);
    struct Case {
        const char* what;
        CurveTraces ink;
    } cases[] = {
        // both sides' columns are crossed, the middle is open
        {"ink at both sides", [] {
             CurveTraces t = Spikes(1, 25, 1);
             for (auto& p : Spikes(75, 99, 1)) t.push_back(p);
             return t;
         }()},
        // the label's own place is clear: it stays
        {"no ink", {}},
    };
    for (const Case& c : cases) {
        GraphLabelPlacer placer(c.ink);
        const GraphBox at = placer.place(LabelPlaces(label, panel, 3));
        EXPECT_FALSE(TracesCross(c.ink, at)) << c.what;
        EXPECT_GE(at.left, panel.left) << c.what;
        EXPECT_LE(at.right, panel.right) << c.what;
        if (c.ink.empty()) {
            EXPECT_FLOAT_EQ(at.left, label.left);
            EXPECT_FLOAT_EQ(at.top, label.top);
        }
    }
}

}  // namespace
}  // namespace kelvo::report
