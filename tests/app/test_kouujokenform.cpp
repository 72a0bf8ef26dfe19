/*
 * Opens the rainfall conditions window over a fresh model, with an exit that does nothing, and
 * expects no layout faults.
 */
#include <gtest/gtest.h>
#include "app/kouujokenform.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {
TEST(RainfallConditionsWindow, Draft)
{
    ScreenHarness h;
    RainfallConditions rain(h.m, h.prompt);
    RainfallConditionsForm form(rain, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}
}  // namespace
}  // namespace kelvo::gui
