// The main window's own writes of the model without widgets: the window state it keeps, the
// second mode's pond it opens on the start screen, and the flag that keeps the frames over one load.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/chain/pondchains.h"
#include "app/network/mainwindowrules.h"
#include "core/model/model.h"

namespace kelvo::gui {
namespace {

TEST(MainWindowRules, WindowStateKeptWithMinimisedBeforeMaximised)
{
    struct Case {
        bool minimized, maximized;
        int16_t code;
    };
    const Case cases[] = {
        {false, false, kWindowNormal},
        {false, true, kWindowMaximized},
        {true, false, kWindowMinimized},
        {true, true, kWindowMinimized},  // minimised from the maximised state
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "minimized " << c.minimized << ", maximized " << c.maximized);
        EXPECT_EQ(WindowStateCode(c.minimized, c.maximized), c.code);
        Model m;
        m.MainWindowState = 7;  // whatever the last resize left
        KeepWindowState(m, c.minimized, c.maximized);
        EXPECT_EQ(m.MainWindowState, c.code);
    }
}

TEST(MainWindowRules, LateralPondOpensAsTheSinglePondWithItsPrintJobAndFile)
{
    struct Case {
        const char* name;
        int16_t stage, pond, jobKind, jobSubKind;
        std::string dataFile, pondFile;
        std::string dataFileAfter;
    };
    const Case cases[] = {
        {"nothing current, no data file named", 0, 0, 0, 0, "", "C:/data/pond.ike", ""},
        {"another pond current, a data file named", 3, 2, 5, 2, "C:/data/old.ike", "C:/data/pond.ike",
         "C:/data/pond.ike"},
        {"a data file named, the pond without its file", 1, 1, 1, 1, "C:/data/old.ike", "", ""},
        {"already the pond, its file named", 1, 1, 1, 1, "C:/data/pond.ike", "C:/data/pond.ike",
         "C:/data/pond.ike"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.CurStage = c.stage;
        m.CurPond = c.pond;
        m.PrintJobKind = c.jobKind;
        m.PrintJobSubKind = c.jobSubKind;
        m.DataFileName = c.dataFile;
        m.PondFilePath(1, 1) = c.pondFile;
        m.PondFilePath(3, 2) = "C:/data/other.ike";
        OpenLateralPond(m);
        EXPECT_EQ(m.CurStage, 1);
        EXPECT_EQ(m.CurPond, 1);
        EXPECT_EQ(m.PrintJobKind, kPrintJobLateralPond);
        EXPECT_EQ(m.PrintJobSubKind, kPrintJobLateralPondSub);
        EXPECT_EQ(m.DataFileName, c.dataFileAfter);
        EXPECT_EQ(m.PondFilePath(1, 1), c.pondFile);  // read, never written
    }
}

TEST(MainWindowRules, FramesKeptOverOneLoadOnlyWhenAsked)
{
    struct Case {
        int16_t flag;
        bool keep;
    };
    for (const Case& c : {Case{0, false}, Case{kFlagOn, true}, Case{2, false}}) {
        SCOPED_TRACE(c.flag);
        Model m;
        m.KeepFramesOnLoad = c.flag;
        EXPECT_EQ(TakeKeepFramesOnLoad(m), c.keep);
        EXPECT_EQ(m.KeepFramesOnLoad, 0);
        EXPECT_FALSE(TakeKeepFramesOnLoad(m));  // the next load closes them again
    }
}

}  // namespace
}  // namespace kelvo::gui
