// The PWRI-formula screen's controller: the load, "計算実行" with its checks and the result panel,
// the main button that hands over only a result of the inputs shown (an edit recalculates with the
// checks, a refusal keeps the screen and hands nothing earlier over), the settings file written by
// a calculation (a failed write told, the result standing), and the print and route of each way in.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/runvalues.h"
#include "tests/tools/toc/toc_fixture.h"
#include "tools/toc/tdoken.h"

namespace kelvo::gui {
namespace {

using toctest::TocFixture;

struct Screen {
    TocFixture x;
    Tdoken c;
    explicit Screen(bool basin = true) : c(make(basin)) {}
    Tdoken make(bool basin)
    {
        if (basin) x.fromBasin();
        else x.fromMenu();
        x.m.TocFormula = kTocPwri;
        return Tdoken(x.m, x.prompt, x.preview(), toctest::kPrinters, "LP-1");
    }
    // The field's store as the user's entry makes it.
    void store(const char* name, double v)
    {
        FieldRows rows = c.fields();
        FindField(rows, name)->cell.set(v);
    }
};

TEST(Tdoken, LoadShowsTheStoredInputsAndNoResult)
{
    Screen s;
    s.x.m.TocResult = 12;
    s.c.load();
    EXPECT_EQ(s.x.m.TocRowCode(1), kTocNaturalBasin);  // 0 becomes 1
    EXPECT_TRUE(s.c.state().checked("Option4"));
    EXPECT_EQ(s.c.state().text("Label19"), "");
    EXPECT_EQ(s.x.m.TocResult, 12.0f);  // opening leaves the result and marks no edit
    EXPECT_EQ(s.x.m.ToolEditedSinceResult, 0);
    EXPECT_EQ(s.x.m.ResultPrintOn, 1);
    EXPECT_EQ(s.c.state().text("Command21"), "印刷");
    EXPECT_FALSE(s.c.state().shown("Command4"));  // from a basin screen
    EXPECT_FALSE(s.c.state().shown("Command1"));
    EXPECT_FALSE(s.c.state().shown("Frame13"));
    EXPECT_EQ(s.c.caption(), "厳密解法データ入力 [池1]");
}

TEST(Tdoken, WorkedBasinShowsItsResultPanel)
{
    struct Case {
        int16_t kind;
        const char *label4, *label6, *label19;
    };
    const Case cases[] = {
        {kTocNaturalBasin, "落差　   H(m)=", " 10.00", " 63.2"},
        {kTocUrbanBasin, "平均勾配 Ｓ=1/", "  100.00", "  9.1"},
    };
    for (const Case& k : cases) {
        Screen s;
        s.c.load();
        s.store("Text1", 1000);
        s.store("Text2", 10);
        s.c.chooseBasin(k.kind);
        ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
        EXPECT_EQ(s.c.state().text("Label12"), " 1000.00");
        EXPECT_EQ(s.c.state().text("Label4"), k.label4);
        EXPECT_EQ(s.c.state().text("Label6"), k.label6);
        EXPECT_EQ(s.c.state().text("Label19"), k.label19);
        EXPECT_EQ(s.c.state().text("Label11"), " 10000");
        EXPECT_EQ(s.c.state().text("Label14"), "範囲内");
        EXPECT_EQ(s.c.verdictColour(), 10);
        EXPECT_EQ(s.x.m.TocStoredTime, s.x.m.TocResult);
        EXPECT_TRUE(s.c.frame().fresh());
        EXPECT_EQ(s.x.m.SkipMainRefresh, 1);
        EXPECT_EQ(s.x.settings().rfind("4\r\n", 0), 0u) << s.x.settings();
    }
}

TEST(Tdoken, ChecksOfTheCalculationRefuseWithTheirMessage)
{
    struct Case {
        double l, h;
        const char* message;
    };
    const Case cases[] = {
        {0, 10, "0＜L＜100000の数値を入力のこと"},     {100000, 10, "0＜L＜100000の数値を入力のこと"},
        {-1000, -10, "0＜L＜100000の数値を入力のこと"}, {1000, 0, "0＜H＜1000の数値を入力のこと"},
        {1000, 1000, "0＜H＜1000の数値を入力のこと"},
    };
    for (const Case& k : cases) {
        Screen s;
        s.c.load();
        s.x.m.TocResult = 55;  // an earlier result
        s.store("Text1", k.l);
        s.store("Text2", k.h);
        EXPECT_EQ(s.c.calculate(), TocOutcome::Refused);
        EXPECT_EQ(s.x.messages(), std::vector<std::string>{k.message});
        EXPECT_EQ(s.x.m.TocResult, 0.0f) << "nothing earlier is handed over";
        EXPECT_FALSE(s.x.settingsWritten());
    }
}

// Only a result of the inputs shown is handed over.
TEST(Tdoken, MainButtonHandsOverOnlyAResultOfTheInputsShown)
{
    // leaving without "計算実行" calculates and writes the file
    {
        Screen s;
        s.x.m.ResultPrintOn = 2;
        s.x.m.DokenL = 1000;
        s.x.m.DokenH = 10;
        s.c.load();
        EXPECT_EQ(s.c.leaveMain(), Route::to("Modelinput"));
        EXPECT_NEAR(s.x.m.TocResult, 63.22, 0.01);
        EXPECT_TRUE(s.x.settingsWritten());
        EXPECT_TRUE(s.c.frame().fresh());  // the way out leaves the result standing
    }
    // an edit after "計算実行": leaving recalculates with the new kind
    {
        Screen s;
        s.x.m.ResultPrintOn = 2;
        s.c.load();
        s.store("Text1", 1000);
        s.store("Text2", 10);
        ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
        s.c.chooseBasin(kTocUrbanBasin);
        EXPECT_EQ(s.c.leaveMain(), Route::to("Modelinput"));
        EXPECT_NEAR(s.x.m.TocResult, 9.09, 0.01);
    }
    // an edit that the checks refuse keeps the screen and hands nothing over
    {
        Screen s;
        s.x.m.ResultPrintOn = 2;
        s.c.load();
        s.store("Text1", 1000);
        s.store("Text2", 10);
        ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
        s.store("Text2", 0);
        EXPECT_EQ(s.c.leaveMain(), std::nullopt);
        EXPECT_EQ(s.x.messages(), std::vector<std::string>{"0＜H＜1000の数値を入力のこと"});
        EXPECT_EQ(s.x.m.TocResult, 0.0f);
        EXPECT_EQ(s.c.frame().leaveBack(), Route::back("Timeshurui"));
    }
}

TEST(Tdoken, AFailedWriteIsToldAndTheResultStands)
{
    Screen s;
    s.x.makeUnwritable();
    s.c.load();
    s.store("Text1", 1000);
    s.store("Text2", 10);
    EXPECT_EQ(s.c.calculate(), TocOutcome::Result);
    EXPECT_EQ(s.x.messages(), std::vector<std::string>{"ファイルの登録ができません"});
    EXPECT_EQ(s.c.state().text("Label19"), " 63.2");
    EXPECT_NEAR(s.x.m.TocResult, 63.22, 0.01);
}

TEST(Tdoken, PrintAndRouteOfEachWayIn)
{
    struct Case {
        const char* what;
        bool basin;
        int16_t print, scale;
        std::optional<Route> route;
        int previews;
        const char* mainCaption;
        bool menuShown;
    };
    const Case cases[] = {
        {"basin, print", true, 1, 1, Route::to("Modelinput"), 1, "印刷", false},
        {"basin, no print", true, 2, 1, Route::to("Modelinput"), 0, "戻る", false},
        {"menu, print, large preview: stays", false, 1, 1, std::nullopt, 1, "印刷", true},
        {"menu, print, small preview: to the menu", false, 1, 2, Route::done(), 0, "印刷", true},
        {"menu, no print", false, 2, 1, Route::done(), 0, "ﾒﾆｭｰ", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Screen s(k.basin);
        s.x.m.ResultPrintOn = k.print;
        s.x.m.PreviewScale = k.scale;
        s.x.m.PrintJobKind = 1;
        s.x.m.DokenL = 1000;
        s.x.m.DokenH = 10;
        s.c.load();
        EXPECT_EQ(s.c.state().text("Command21"), k.mainCaption);
        EXPECT_EQ(s.c.state().shown("Command4"), k.menuShown);
        EXPECT_EQ(s.c.leaveMain(), k.route);
        EXPECT_EQ(s.x.previews, k.previews);
        if (k.previews) {
            EXPECT_EQ(s.x.previewJob, 3);
            EXPECT_EQ(s.x.previewSub, 0);
        }
        if (k.basin && k.previews) {
            EXPECT_EQ(s.x.m.PrintJobKindSaved, 1);
        }
        if (!k.basin) {
            EXPECT_EQ(s.x.m.SkipToolPrint, 0);
        }
        if (!k.basin && k.previews) {
            EXPECT_EQ(s.x.previewSkip, 1);
        }
    }
}

TEST(Tdoken, BackAndMenuNeitherCalculateNorWrite)
{
    Screen s(false);
    s.x.m.DokenL = 1000;
    s.x.m.DokenH = 10;
    s.c.load();
    EXPECT_EQ(s.c.frame().leaveBack(), Route::back("Timeshurui"));
    EXPECT_EQ(s.x.m.SkipToolPrint, 1);
    EXPECT_EQ(s.c.frame().leaveMenu(), Route::menu());
    EXPECT_EQ(s.x.m.SkipToolPrint, 0);
    EXPECT_EQ(s.x.m.TocResult, 0.0f);
    EXPECT_FALSE(s.x.settingsWritten());
}

// A result calculated, then "前画面" or "ﾒﾆｭｰ": without an edit the result stays as it was and
// nothing runs; after an edit the inputs shown are calculated first, and a refusal (told) withdraws
// the result, so the formula choice and the menu hand nothing of earlier inputs over.
TEST(Tdoken, BackAndMenuCalculateFirstOnlyAfterAnEdit)
{
    struct Case {
        const char* what;
        std::function<void(Screen&)> edit;
        std::optional<double> minutes;  // what is handed over
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"as calculated", [](Screen&) {}, 63.22, {}},
        {"H 20: calculated again", [](Screen& s) { s.store("Text2", 20); }, 49.60, {}},
        {"an L the checks refuse",
         [](Screen& s) {
             s.x.m.DokenL = 0;
             s.c.frame().edited();
         },
         std::nullopt, {kDokenLMessage}},
    };
    for (const Case& k : cases) {
        for (const bool back : {true, false}) {
            SCOPED_TRACE(std::string(k.what) + (back ? ", back" : ", menu"));
            Screen s;
            s.x.m.ResultPrintOn = 2;
            s.c.load();
            s.store("Text1", 1000);
            s.store("Text2", 10);
            ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
            k.edit(s);
            const TocFrame::Calculate recalculate = [&s] { return s.c.calculate(); };
            if (back) s.c.frame().leaveBack(recalculate);
            else s.c.frame().leaveMenu(recalculate);
            const std::optional<double> got = TocHandOverMinutes(s.x.m);
            ASSERT_EQ(got.has_value(), k.minutes.has_value());
            if (got) {
                EXPECT_NEAR(*got, *k.minutes, 0.01);
                EXPECT_NEAR(s.x.m.TocStoredTime, *k.minutes, 0.01);
            } else {
                EXPECT_EQ(s.x.m.TocStoredTime, 0.0f);
            }
            EXPECT_EQ(s.x.messages(), k.messages);
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
