// The small shared routines of the widget layer (the report text helpers are tested in
// tests/format/test_reporttext.cpp).
#include <gtest/gtest.h>

#include "gui/smallroutines.h"

namespace kelvo::gui {
namespace {

TEST(SmallRoutines, NotADevelopmentBuild)
{
    EXPECT_FALSE(InDevEnvironment());
}

}  // namespace
}  // namespace kelvo::gui
