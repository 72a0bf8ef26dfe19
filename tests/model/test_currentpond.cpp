// The current-pond scope: the pond the user works on comes back however a scope is left.
#include "core/model/currentpond.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/model/model.h"

namespace kelvo {
namespace {

// Moves the current stage and pond through two nested scopes, one left by an exception and one
// restored by hand before its end.
TEST(CurrentPondScope, GivesThePondBackAlsoWhenAnErrorLeavesTheScope)
{
    Model m;
    m.CurStage = 2;
    m.CurPond = 3;
    {
        CurrentPondScope outer(m, 1, 1);
        EXPECT_EQ(m.CurStage, 1);
        EXPECT_EQ(m.CurPond, 1);
        try {
            // Opened without a pair, this scope must bring back 1/1, the pair current at its
            // opening.
            CurrentPondScope inner(m);
            m.CurStage = 4;
            m.CurPond = 5;
            throw std::out_of_range("pond 5 of stage 4");
        } catch (const std::out_of_range&) {
        }
        EXPECT_EQ(m.CurStage, 1) << "the inner scope gave back the outer scope's pond";
        EXPECT_EQ(m.CurPond, 1);
        m.CurPond = 2;
        outer.restore();
        EXPECT_EQ(m.CurStage, 2);
        EXPECT_EQ(m.CurPond, 3);
        // Gives the scope's end something to undo: with 2/3 still in place, the last checks would
        // pass anyway.
        m.CurStage = 7;
    }
    EXPECT_EQ(m.CurStage, 2) << "the scope's end restores again after an early restore";
    EXPECT_EQ(m.CurPond, 3);
}

}  // namespace
}  // namespace kelvo
