// The navigation values a route sets by the way a screen is left, in both product modes and in a
// tool's chain.
#include "gui/headless/route.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/runvalues.h"

namespace kelvo::gui {
namespace {

constexpr int16_t kUnset = 7;  // a value no navigation step writes

TEST(NavigationValues, SetByTheWayAScreenIsLeft)
{
    struct Case {
        RouteKind kind;
        int16_t navBack;     // kUnset: left alone
        bool skipsMainRefresh;
        int16_t skipTool;    // in a tool's chain
    };
    const Case cases[] = {
        {RouteKind::Next, 0, true, 1},        {RouteKind::Back, -1, true, 1},
        {RouteKind::First, -1, true, 1},      {RouteKind::Goto, kUnset, true, 1},
        {RouteKind::Menu, -1, false, 0},      {RouteKind::Done, 0, false, 0},
        {RouteKind::Closed, kUnset, false, kUnset},
    };
    for (const Case& c : cases)
        for (int16_t mode : {kProductNetwork, kProductLateral})
            for (bool tool : {false, true}) {
                RunValues v;
                v.ProductMode = mode;
                v.NavBackFlag = v.SkipMainRefresh = v.SkipToolPrint = kUnset;
                v.JobKind = 14;
                SetNavigationValues(v, c.kind, tool);
                const std::string at = "kind " + std::to_string(static_cast<int>(c.kind)) + " mode " +
                                       std::to_string(mode) + (tool ? " tool" : "");
                EXPECT_EQ(v.NavBackFlag, c.navBack) << at;
                EXPECT_EQ(v.SkipMainRefresh, c.skipsMainRefresh && mode == kProductLateral ? 1 : kUnset) << at;
                EXPECT_EQ(v.SkipToolPrint, tool ? c.skipTool : kUnset) << at;
                EXPECT_EQ(v.JobKind, 14) << at;
            }
}

}  // namespace
}  // namespace kelvo::gui
