// The hand-over of a preview's job (printframe/reportjob.h): the model takes the job a screen hands
// over, and "中止" gives a design screen's job back only to a tool that was opened from it and kept it.
#include <gtest/gtest.h>

#include "core/model/model.h"
#include "printframe/reportjob.h"

namespace kelvo::gui {
namespace {

TEST(ReportJobHandOver, ADesignScreensJobComesBackOnCancelOnlyToAToolOpenedFromIt)
{
    struct Case {
        const char* what;
        bool keepsCaller;
        int16_t returnContext;
        int16_t kindAfterCancel, subAfterCancel;
    };
    const Case cases[] = {
        {"an outlet sheet's tool", true, kReturnFromInfilTool, 1, 3},
        {"the level table's tool", true, kReturnFromSedimentTool, 1, 3},
        {"the rainfall screen's conversion tool", true, kReturnFromConvTool, 1, 3},
        {"a tool of the tools menu", false, 0, 4, 2},
        {"kept, but not opened by a tool's way back", true, kReturnFromRoughVolume, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        m.PrintJobKind = 1, m.PrintJobSubKind = 3;
        m.ReturnContext = c.returnContext;
        TakeReportJob(m, ReportJob{4, 2, c.keepsCaller});
        EXPECT_EQ(m.PrintJobKind, 4);
        EXPECT_EQ(m.PrintJobSubKind, 2);
        EXPECT_EQ(m.PrintJobKindSaved, c.keepsCaller ? 1 : 0);
        EXPECT_EQ(m.PrintJobSubKindSaved, c.keepsCaller ? 3 : 0);
        GiveBackCallerJob(m);
        EXPECT_EQ(m.PrintJobKind, c.kindAfterCancel);
        EXPECT_EQ(m.PrintJobSubKind, c.subAfterCancel);
    }
}

TEST(ReportJobHandOver, AJobThatKeepsNoCallerLeavesTheKeptJobAlone)
{
    Model m;
    m.PrintJobKind = 1, m.PrintJobSubKind = 1;
    m.PrintJobKindSaved = 2, m.PrintJobSubKindSaved = 5;
    TakeReportJob(m, ReportJob{8, 1, false});
    EXPECT_EQ(m.PrintJobKind, 8);
    EXPECT_EQ(m.PrintJobSubKind, 1);
    EXPECT_EQ(m.PrintJobKindSaved, 2);
    EXPECT_EQ(m.PrintJobSubKindSaved, 5);
}

}  // namespace
}  // namespace kelvo::gui
