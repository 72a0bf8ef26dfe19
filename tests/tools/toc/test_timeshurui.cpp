// The concentration-time tool's formula choice Timeshurui: the settings file it reads (no file, a
// stored formula, a formula outside 1..5, a damaged file, a formula already chosen), and its ways
// out by route.
#include <gtest/gtest.h>

#include "core/model/runvalues.h"
#include "tests/tools/toc/toc_fixture.h"
#include "tools/toc/timeshurui.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {
namespace {

using toctest::TocFixture;

// Each row starts from a menu model in which no formula has been chosen, so load() has to take the
// formula from the settings file or fall back to the velocity method.
TEST(Timeshurui, SettingsFileDecidesTheFirstFormula)
{
    struct Case {
        const char* what;
        const char* file;  // nullptr: none
        int16_t formula;
        double dokenL;
        int messages;
    };
    // The first line of the file carries the formula and the second its inputs: "2,1000,10" puts
    // 1000 in DokenL. In the damaged row the 4 is readable, yet it is dropped together with the
    // bad second line, so a half-read file never leaves PWRI selected.
    const Case cases[] = {
        {"no file: the velocity method", nullptr, kTocVelocity, 0, 0},
        {"PWRI stored", "4\r\n2,1000,10\r\n", kTocPwri, 1000, 0},
        {"a formula outside 1..5", "7\r\n", kTocVelocity, 0, 0},
        {"damaged: refused, the defaults stand", "4\r\nabc\r\n", kTocVelocity, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TocFixture x;
        x.fromMenu();
        if (k.file) x.writeSettings(k.file);
        Timeshurui c(x.m, x.prompt);
        c.load();
        EXPECT_EQ(x.m.TocFormula, k.formula);
        EXPECT_EQ(x.m.DokenL, k.dokenL);
        // Option numbers equal formula numbers, so the loop proves that exactly one button is
        // checked, not merely that the right one is.
        for (int f = 1; f <= 5; ++f) EXPECT_EQ(c.state().checked("Option" + std::to_string(f)), f == k.formula) << f;
        // Must stop the test on a mismatch, because messages()[0] below needs an entry to exist.
        ASSERT_EQ(static_cast<int>(x.messages().size()), k.messages);
        if (k.messages) {
            EXPECT_EQ(x.messages()[0], "'Time.$dt'は､\r\n設定データを読み込めません");
        }
    }
}

// DokenL staying 0 although the file holds 1000 shows that a formula already set skips the whole
// file, not just its first line.
TEST(Timeshurui, AFormulaChosenInThisRunIsNotReadAgain)
{
    TocFixture x;
    x.fromMenu();
    x.writeSettings("4\r\n2,1000,10\r\n");
    x.m.TocFormula = kTocKadoya;
    Timeshurui c(x.m, x.prompt);
    c.load();
    EXPECT_EQ(x.m.TocFormula, kTocKadoya);
    EXPECT_EQ(x.m.DokenL, 0.0);
    EXPECT_TRUE(c.state().checked("Option5"));
}

TEST(Timeshurui, WaysOutFromABasinScreen)
{
    struct Case {
        int16_t runoff, guideline;
        const char* basin;
    };
    // The guideline picks between the first two screens; the modified RRL runoff method goes to
    // its own screen even with guideline 1.
    for (const Case k : {Case{0, 1, "Modelinput"}, Case{0, 2, "ModelinputUsui"}, Case{kRunoffModifiedRrl, 1, "RRLryuiki"}}) {
        TocFixture x;
        x.fromBasin();
        x.m.RunoffMethod = k.runoff;
        x.m.GuidelineInfiltration = k.guideline;
        Timeshurui c(x.m, x.prompt);
        c.load();
        EXPECT_EQ(c.caption(), "厳密解法データ入力 [池1]");
        EXPECT_FALSE(c.state().shown("Command4"));
        EXPECT_FALSE(c.state().shown("Command1"));
        EXPECT_EQ(c.state().text("Command20"), "戻る");
        EXPECT_EQ(c.back(), Route::to(k.basin));
        c.chooseFormula(kTocKadoya);
        // Preset to 1 so that the 0 expected below can only come from next().
        x.m.SkipMainRefresh = 1;
        EXPECT_EQ(c.next(), Route::next("Tkadoya"));
        EXPECT_EQ(x.m.SkipMainRefresh, 0);  // 0 outside the second product mode
    }
}

TEST(Timeshurui, WaysOutFromTheToolsMenu)
{
    TocFixture x;
    x.fromMenu();
    x.m.ProductMode = kProductLateral;
    Timeshurui c(x.m, x.prompt);
    c.load();
    EXPECT_EQ(c.caption(), "洪水到達時間の計算");
    EXPECT_TRUE(c.state().shown("Command4"));
    struct Case {
        int16_t formula;
        const char* screen;
    };
    // Formulas 1 and 2 share one screen, so TocFormula alone tells them apart there.
    for (const Case k : {Case{1, "Ttokraben"}, Case{2, "Ttokraben"}, Case{3, "Truciha"}, Case{4, "Tdoken"},
                         Case{5, "Tkadoya"}}) {
        c.chooseFormula(k.formula);
        // Cleared on each pass, otherwise the 1 left by the previous formula would satisfy the
        // check.
        x.m.SkipToolPrint = 0;
        EXPECT_EQ(c.next(), Route::next(k.screen));
        EXPECT_EQ(c.nextTarget(), RouteTarget(k.screen));
        EXPECT_EQ(x.m.SkipToolPrint, 1);
        EXPECT_EQ(x.m.SkipMainRefresh, 1);  // the second product mode
    }
    x.m.SkipToolPrint = 1;
    EXPECT_EQ(c.back(), Route::menu());
    EXPECT_EQ(x.m.SkipToolPrint, 0);
    // back() has just cleared the flag, so it is raised again to show that menu() clears it too.
    x.m.SkipToolPrint = 1;
    EXPECT_EQ(c.menu(), Route::menu());
    EXPECT_EQ(x.m.SkipToolPrint, 0);
    // nothing was written by the choice
    EXPECT_FALSE(x.settingsWritten());
}

}  // namespace
}  // namespace kelvo::gui
