// The calculation-condition start screen's window over its controller: its wiring.
#include "app/chain/filedialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/chain/filedialogform.h"
#include "core/files/optionfile.h"
#include "tests/app/chain/filedialog_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using filedialogtest::Chain;

TEST(FileDialogForm, WiringAndLayoutInEachChain)
{
    struct State {
        int16_t kind;
        int16_t mode;
        const char* frame;
    };
    const State states[] = {{kPrintJobMainReport, kProductLateral, "Frame21"},
                            {kPrintJobKanben, kProductNetwork, "Frame22"},
                            {kPrintJobRit, kProductNetwork, "Frame5"},
                            {kPrintJobSinto, kProductNetwork, ""}};
    for (const State& s : states) {
        ScreenHarness h;
        Chain(h.m, s.kind, s.mode);
        h.m.DataFileName = "/d/p.dat";
        ScriptedFileChooser files;
        std::vector<Route> left;
        FileDialogForm form(h.m, h.prompt, files, ScreenExit([&](const Route& r) { left.push_back(r); }));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << s.kind;
        for (const char* frame : {"Frame5", "Frame21", "Frame22"})
            EXPECT_EQ(h.shown(frame), std::string(frame) == s.frame) << s.kind << frame;
        h.type("Text4", QStringLiteral("題名"));
        EXPECT_EQ(ChainTitle(h.m, s.kind), "題名");
        // Leaving the title (here backwards, to the input buttons) goes on to the office name, also
        // on the second mode's pond screen, which first put the focus on "次へ".
        h.pressKey(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        h.settle();
        EXPECT_EQ(h.focused(), "Text5") << s.kind;
        if (s.kind == kPrintJobRit) {
            h.click("Option14");
            EXPECT_FLOAT_EQ(h.m.RitPlotting, 2);
        }
        if (s.kind == kPrintJobKanben) {
            h.click("Option1");
            EXPECT_EQ(h.m.KanbenStd, 1);
        }
        h.click("Command21");
        ASSERT_EQ(left.size(), 1u) << s.kind;
    }
}

// Leaving the title box, however the user leaves it, takes the focus on to the office name: on the
// second mode's pond screen too, which puts the focus on "次へ" when it opens and must not pull it
// back there on a later refresh.
TEST(FileDialogForm, LeavingTheTitleGoesOnToTheOfficeName)
{
    enum class Way { Tab, BackTab, Click };
    struct Case {
        const char* what;
        int16_t kind, mode;
        Way way;
    };
    const Case cases[] = {
        {"second mode's pond, Tab", kPrintJobMainReport, kProductLateral, Way::Tab},
        {"second mode's pond, Shift+Tab", kPrintJobMainReport, kProductLateral, Way::BackTab},
        {"second mode's pond, click on an option", kPrintJobMainReport, kProductLateral, Way::Click},
        {"simplified method, click on an option", kPrintJobKanben, kProductNetwork, Way::Click},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ScreenHarness h;
        Chain(h.m, k.kind, k.mode);
        h.m.DataFileName = "/d/p.dat";
        ScriptedFileChooser files;
        FileDialogForm form(h.m, h.prompt, files, ScreenExit());
        h.open(form);
        h.type("Text4", QStringLiteral("題名"));
        ASSERT_EQ(h.focused(), "Text4");
        switch (k.way) {
        case Way::Tab: h.leave(); break;
        case Way::BackTab: h.pressKey(Qt::Key_Backtab, {}, Qt::ShiftModifier); break;
        case Way::Click: h.click(k.kind == kPrintJobMainReport ? "Option15" : "Option6"); break;
        }
        h.settle();
        EXPECT_EQ(h.focused(), "Text5");
        // what is typed there stays there
        h.pressKey(Qt::Key_unknown, QStringLiteral("所"));
        EXPECT_EQ(h.text("Text5"), "所");
        EXPECT_EQ(ChainTitle(h.m, k.kind), "題名");
    }
}

}  // namespace
}  // namespace kelvo::gui
