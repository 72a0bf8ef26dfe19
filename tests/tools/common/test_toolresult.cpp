// The rule of a stand-alone tool's result: only a stored edit withdraws it, and then only when the
// calculation a way out runs first refuses; the load's own choices are no edit.
#include <gtest/gtest.h>

#include "tools/common/toolresult.h"

namespace kelvo::gui {
namespace {

struct Tool {
    Model m;
    int calculations = 0;
    bool refuses = false;
    ToolResultRule rule{m, [this] { m.TocResult = 0; }};

    // The tool's calculation: 42 unless it refuses.
    bool calculate()
    {
        ++calculations;
        if (refuses) return false;
        m.TocResult = 42;
        return true;
    }
};

TEST(ToolResultRule, AWayOutCalculatesOnlyAfterAnEditAndARefusalWithdraws)
{
    struct Case {
        const char* what;
        bool edit, refuses;
        ToolLeave left;
        int calculations;
        float result;
    };
    const Case cases[] = {
        {"a visit without an edit: nothing runs, the result stands", false, false, ToolLeave::Unchanged, 0, 7},
        {"... even where a calculation would refuse", false, true, ToolLeave::Unchanged, 0, 7},
        {"an edit: calculated again", true, false, ToolLeave::Recalculated, 1, 42},
        {"an edit the calculation refuses: withdrawn", true, true, ToolLeave::Withdrawn, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Tool t;
        t.m.TocResult = 7;
        t.refuses = k.refuses;
        if (k.edit) t.rule.edited();
        EXPECT_EQ(t.rule.leave([&t] { return t.calculate(); }), k.left);
        EXPECT_EQ(t.calculations, k.calculations);
        EXPECT_EQ(t.m.TocResult, k.result);
        EXPECT_FALSE(t.rule.editedSinceResult());  // settled either way: a second way out runs nothing
        EXPECT_EQ(t.rule.leave([&t] { return t.calculate(); }), ToolLeave::Unchanged);
    }
}

TEST(ToolResultRule, ALoadIsNoEditAndAResultOrAWithdrawalClearsTheMark)
{
    Tool t;
    t.rule.loading([&t] { t.rule.edited(); });  // an option chosen from code while loading
    EXPECT_FALSE(t.rule.editedSinceResult());
    t.rule.edited();
    t.rule.loading([] {});
    EXPECT_TRUE(t.rule.editedSinceResult());  // a real edit before stays marked
    t.rule.resulted();
    EXPECT_FALSE(t.rule.editedSinceResult());
    t.rule.edited();
    t.m.TocResult = 5;
    t.rule.withdraw();
    EXPECT_FALSE(t.rule.editedSinceResult());
    EXPECT_EQ(t.m.TocResult, 0.0f);
    // without a calculation to run (a screen with nothing to calculate the edit with) it withdraws
    t.m.TocResult = 5;
    t.rule.edited();
    EXPECT_EQ(t.rule.leave({}), ToolLeave::Withdrawn);
    EXPECT_EQ(t.m.TocResult, 0.0f);
}

}  // namespace
}  // namespace kelvo::gui
