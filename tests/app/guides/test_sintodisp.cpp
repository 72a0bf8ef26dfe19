// The combined-facility guides' cases without widgets: the remembered case or the first on loading,
// and a choice remembered.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/guides/sintodisp.h"

namespace kelvo::gui {
namespace {

TEST(GuideCases, LoadTakesTheRememberedCaseOrTheFirstAndAChoiceIsRemembered)
{
    int16_t remembered = 0;
    GuideCases first(remembered, 5);
    EXPECT_EQ(first.caseOnLoad(), 1);
    EXPECT_EQ(first.shown(), 0);
    first.choose(first.caseOnLoad());
    EXPECT_EQ(remembered, 1);
    first.choose(4);
    EXPECT_EQ(first.shown(), 4);
    first.choose(6);  // no such case
    first.choose(0);
    EXPECT_EQ(first.shown(), 4);
    EXPECT_EQ(remembered, 4);
    EXPECT_EQ(GuideCases(remembered, 5).caseOnLoad(), 4);
}

}  // namespace
}  // namespace kelvo::gui
