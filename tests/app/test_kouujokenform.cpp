#include <gtest/gtest.h>
#include "app/kouujokenform.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {
TEST(RainfallConditionsWindow, Draft)
{
    ScreenHarness h;
    RainfallConditionsForm form(h.prompt);
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}
}  // namespace
}  // namespace kelvo::gui
