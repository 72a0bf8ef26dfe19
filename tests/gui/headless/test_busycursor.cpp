// The busy pointer without widgets: a guard does nothing until the widget layer says how the pointer
// is shown; then nested guards show and restore it in pairs, and a guard keeps the restore it began
// with even when the pointer is set anew while it is alive.
#include <gtest/gtest.h>

#include <string>

#include "gui/headless/busycursor.h"

namespace kelvo::gui {
namespace {

std::string gCalls;  // what the test pointers were asked to do, in order

// Sets the recording pointers for one test and takes them away afterwards, so that no other test of
// the binary finds them.
class BusyCursorTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    void TearDown() override { SetBusyPointer({}); }
    static void Record() { SetBusyPointer({[] { gCalls += "S"; }, [] { gCalls += "R"; }}); }
};

TEST_F(BusyCursorTest, WithoutAPointerAGuardDoesNothing)
{
    {
        BusyCursor busy;
    }
    EXPECT_EQ(gCalls, "");
}

TEST_F(BusyCursorTest, NestedGuardsShowAndRestoreInPairsAlsoWhenAnErrorPasses)
{
    Record();
    {
        BusyCursor outer;
        {
            BusyCursor inner;
            EXPECT_EQ(gCalls, "SS");
        }
        EXPECT_EQ(gCalls, "SSR");
    }
    EXPECT_EQ(gCalls, "SSRR");
    try {
        BusyCursor busy;
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(gCalls, "SSRRSR");
}

TEST_F(BusyCursorTest, AGuardKeepsTheRestoreItBeganWith)
{
    {
        BusyCursor before;  // began without a pointer: restores nothing
        Record();
        BusyCursor after;
        SetBusyPointer({});
    }
    EXPECT_EQ(gCalls, "SR");
}

}  // namespace
}  // namespace kelvo::gui
