// The main window's own work on the model without widgets: the size check of the simulation, the
// release of the hydrograph cases, the window state it keeps, the second mode's pond it opens on
// the start screen, and the flag that keeps the frames over one load.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/network/mainwindowrules.h"
#include "core/model/model.h"
#include "tests/calc/network_fixture.h"

namespace kelvo::gui {
namespace {

// Both limits are inclusive and apply independently: 5 stages with 5 ponds pass, while 6 stages of
// one pond or one stage of 6 ponds is enough for a refusal. A network within the limits gives an
// empty optional, so a caller tests for a value before reading the text.
TEST(MainWindowRules, SimulationRefusesANetworkBeyondFiveStagesOrFivePondsAStage)
{
    struct Case {
        float stages;
        int16_t mostPonds;
        bool refused;
    };
    // StageCount is a float and is compared unrounded: 5.4 stages are refused, although rounding
    // or truncating would give the permitted 5.
    const Case cases[] = {
        {1, 1, false}, {5, 5, false}, {6, 1, true}, {1, 6, true}, {6, 6, true}, {5.4f, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stages << " stages, " << c.mostPonds << " ponds");
        Model m;
        m.StageCount = c.stages;
        m.MaxPondsPerStage = c.mostPonds;
        const std::optional<std::string> refusal = SimulationRefusal(m);
        EXPECT_EQ(refusal.has_value(), c.refused);
        if (refusal) {
            EXPECT_EQ(*refusal, kSimulationTooLarge);
        }
    }
}

// The release is all or nothing. When it returns true, the case and end time of every pond in both
// stages are 0, not just those of the current pond; when it returns false, every pond keeps its 2
// and 120.
TEST(MainWindowRules, HydrographCasesReleasedOnlyWithACurrentPondThatHasItsFile)
{
    struct Case {
        const char* name;
        int16_t stage, pond;
        bool withFile;
        bool released;
    };
    // The first row leaves the files in place, so its refusal comes from the missing current pond
    // alone.
    const Case cases[] = {
        {"no pond current", 0, 0, true, false},
        {"the current pond without its file", 2, 3, false, false},
        {"the current pond with its file", 2, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        fixture::SizeNetwork(m, {1, 3}, "/data/", 10.0f);
        for (int st = 1; st <= 2; ++st)
            for (int p = 1; p <= (st == 1 ? 1 : 3); ++p) {
                // Nonzero start values let the checks below tell a table that was reset from one
                // that was left alone.
                m.HydroFileCase(st, p) = 2;
                m.HydroFileEndTime(st, p) = 120.0f;
            }
        m.CurStage = c.stage;
        m.CurPond = c.pond;
        // Only pond 2-3 loses its path. The other ponds keep theirs, so the refusal shows that the
        // current pond's own file decides.
        if (!c.withFile) m.PondFilePath(2, 3).clear();
        EXPECT_EQ(ReleaseHydroCases(m), c.released);
        for (int st = 1; st <= 2; ++st)
            for (int p = 1; p <= (st == 1 ? 1 : 3); ++p) {
                SCOPED_TRACE(testing::Message() << "pond " << st << "-" << p);
                EXPECT_EQ(m.HydroFileCase(st, p), c.released ? 0 : 2);
                EXPECT_EQ(m.HydroFileEndTime(st, p), c.released ? 0.0f : 120.0f);
            }
    }
}

// The load's completion of the values still unset: a volume multiple outside 2..5 becomes 3, a
// pitch of 0 becomes 10 min (and the last applied pitch follows it), a pitch given stays.
TEST(MainWindowRules, LoadCompletesTheUnsetValuesAndKeepsTheGivenOnes)
{
    struct Case {
        int16_t multiple, multipleAfter;
        float deltaT, deltaTAfter;
    };
    // Multiples 1 and 6 lie just outside the range and 2 and 5 on its edges, so a bound shifted by
    // one fails a row.
    const Case cases[] = {
        {1, 3, 0.0f, kDefaultDeltaT}, {2, 2, 5.0f, 5.0f}, {5, 5, 0.5f, 0.5f}, {6, 3, 0.0f, kDefaultDeltaT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "multiple " << c.multiple << ", pitch " << c.deltaT);
        Model m;  // no data folder: the settings take their start-up defaults
        m.AutoVolumeMaxMultiple = c.multiple;
        m.DeltaT = c.deltaT;
        // Set beforehand so that the check below sees the load clear a pending exit request.
        m.ExitRequested = 1;
        m.KeepFramesOnLoad = kFlagOn;
        LoadWindowValues(m);
        EXPECT_EQ(m.AutoVolumeMaxMultiple, c.multipleAfter);
        EXPECT_EQ(m.DeltaT, c.deltaTAfter);
        EXPECT_EQ(m.LastDeltaT, c.deltaTAfter);
        EXPECT_EQ(m.ExitRequested, 0);
        EXPECT_EQ(m.KeepFramesOnLoad, kFlagOn);  // the window takes it after its frames
        EXPECT_EQ(m.PageNumberStyleStored, m.PageNumberStyle);
    }
}

// One table checks both the code computed from the two flags and the code stored in the model, so
// the two cannot drift apart.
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

// Whatever was current before, stage and pond become 1-1 and the data file name is taken from that
// pond's path. An empty path is copied too: in the third row old.ike gives way to an empty name
// rather than staying behind.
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
        // Pond 3-2 is the current pond of the second row. If the file name were read from the
        // current pond before the switch to 1-1, that row would end with other.ike instead of
        // pond.ike.
        m.PondFilePath(3, 2) = "C:/data/other.ike";
        OpenLateralPond(m);
        EXPECT_EQ(m.CurStage, 1);
        EXPECT_EQ(m.CurPond, 1);
        EXPECT_EQ(m.PrintJobKind, kPrintJobMainReport);
        EXPECT_EQ(m.PrintJobSubKind, kPrintSubPondInput);
        EXPECT_EQ(m.DataFileName, c.dataFileAfter);
        EXPECT_EQ(m.PondFilePath(1, 1), c.pondFile);  // read, never written
    }
}

// Taking the flag reads and clears it in one call, so a request lasts for a single load.
// LoadWindowValues must leave it standing, or the request would be gone before the window takes
// it.
TEST(MainWindowRules, FramesKeptOverOneLoadOnlyWhenAsked)
{
    struct Case {
        int16_t flag;
        bool keep;
    };
    // Only kFlagOn itself counts as a request: 2 is nonzero yet keeps nothing, and it is cleared
    // all the same.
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
