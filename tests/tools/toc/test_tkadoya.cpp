// The Kadoya-formula screen's controller: the load's defaults and choices, the worked basin in
// minutes and in hours as the result panel shows it, the checks of "計算実行" in order, the fresh
// screen that says nothing, one area of 0 taking the entered C, and the failures that show
// "計算不可能" (or the bracket message) and store, write and hand over nothing.
#include <gtest/gtest.h>

#include "core/model/runvalues.h"
#include "tests/tools/toc/toc_fixture.h"
#include "tools/toc/tkadoya.h"
#include "tools/toc/tockadoya.h"

namespace kelvo::gui {
namespace {

using toctest::TocFixture;

struct Screen {
    TocFixture x;
    Tkadoya c;
    Screen() : c(make()) {}
    Tkadoya make()
    {
        x.fromBasin();
        x.m.TocFormula = kTocKadoya;
        x.m.ResultPrintOn = 2;
        return Tkadoya(x.m, x.prompt, x.preview(), toctest::kPrinters, "LP-1");
    }
    // The worked basin as the user enters it: CA1 10, CA2 30, F1 0.9, F2 0.5, I = 5000 / (ti + 40).
    void enterWorked()
    {
        Model& m = x.m;
        m.KadoyaArea1 = 10;
        m.KadoyaArea2 = 30;
        m.TocKadoyaCoef1 = 0.9f;
        m.TocKadoyaCoef2 = 0.5f;
        m.KadoyaA = 5000;
        m.KadoyaB = 40;
        m.KadoyaN = 1;
        m.KadoyaM = 1;
    }
    std::string text(const char* name) const { return c.state().text(name); }
};

TEST(Tkadoya, LoadGivesTheDefaultsAndChoosesTheOptions)
{
    Screen s;
    s.x.m.KadoyaFormulaForm = -1;
    s.x.m.FormulaFormDefault = 2;
    s.c.load();
    EXPECT_EQ(s.x.m.KadoyaCoefCMode, 1);
    EXPECT_EQ(s.x.m.TocKadoyaC, 180.0f);
    EXPECT_EQ(s.x.m.KadoyaTimeUnit, 1);
    EXPECT_EQ(s.x.m.KadoyaFormulaForm, 2);
    EXPECT_TRUE(s.c.state().checked("Option32"));
    EXPECT_EQ(s.text("Label11"), "(√ti + b)");
    EXPECT_EQ(s.c.exponentOffset(), 1640);
    EXPECT_TRUE(s.c.state().checked("Option3"));
    EXPECT_FALSE(s.c.state().shown("Text1"));
    EXPECT_FALSE(s.c.state().shown("Label7"));
    EXPECT_TRUE(s.c.state().checked("Option8"));
    EXPECT_EQ(s.text("Label24"), "(分)");
    EXPECT_EQ(s.text("Label13"), "洪水到達時間 ｔp");
    EXPECT_EQ(s.text("Command21"), "戻る");
}

TEST(Tkadoya, WorkedBasinInMinutesAndInHours)
{
    struct Case {
        const char* what;
        int16_t form, unit;
        double a, b, m;
        const char *value, *unitText;
        double stored;
    };
    const Case cases[] = {
        {"minutes, general form", 0, 1, 5000, 40, 1, " 33.5", "(分)", 33.4637},
        {"hours, Kinki form", 2, 2, 1000, 0.5, 2, " 0.216", "(時間)", 0.21645},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Screen s;
        s.enterWorked();
        s.c.load();
        s.c.chooseForm(k.form);
        s.c.chooseUnit(k.unit);
        s.x.m.KadoyaA = k.a;
        s.x.m.KadoyaB = k.b;
        s.x.m.KadoyaM = k.m;
        ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
        EXPECT_EQ(s.text("Label13"), "洪水到達時間 tp");
        EXPECT_EQ(s.text("Label19"), k.value);
        EXPECT_EQ(s.text("Label24"), k.unitText);
        EXPECT_NEAR(s.x.m.TocStoredTime, k.stored, 5e-5);
        EXPECT_EQ(s.x.m.KadoyaConvergedStep, 5);
        EXPECT_TRUE(s.c.frame().fresh());
        EXPECT_EQ(s.x.settings().rfind("5\r\n", 0), 0u);
    }
}

TEST(Tkadoya, ChecksRefuseInTheirOrder)
{
    struct Case {
        const char* what;
        void (*change)(Model&);
        const char* message;
    };
    const Case cases[] = {
        {"negative area", [](Model& m) { m.KadoyaArea2 = -1; }, "流域面積は\r\n0より大きい正数値"},
        {"F of 2", [](Model& m) { m.TocKadoyaCoef1 = 2; }, "流出係数は0～2未満の数値"},
        {"F 0 with an area", [](Model& m) { m.TocKadoyaCoef1 = 0; }, "流出係数は0より大きいこと"},
        {"C of 500 entered",
         [](Model& m) {
             m.KadoyaCoefCMode = 2;
             m.TocKadoyaC = 500;
         },
         "0＜C＜500の数値を入力のこと"},
        {"a of 1000000", [](Model& m) { m.KadoyaA = 1000000; }, "0＜a＜1000000の数値を入力のこと"},
        {"b of 100000", [](Model& m) { m.KadoyaB = 100000; }, "b＜100000の数値を入力のこと"},
        {"n of 100001", [](Model& m) { m.KadoyaN = 100001; }, "0＜n≦100000の数値を入力のこと"},
        {"m of 100001", [](Model& m) { m.KadoyaM = 100001; }, "0＜m≦100000の数値を入力のこと"},
        {"form 1, b -30: the bracket",
         [](Model& m) {
             m.KadoyaFormulaForm = 1;
             m.KadoyaB = -30;
         },
         "この降雨強度式は\r\n括弧の中が負の値になっています"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Screen s;
        s.enterWorked();
        s.c.load();
        ASSERT_EQ(s.c.calculate(), TocOutcome::Result);  // an earlier result
        s.x.prompt.events.clear();
        k.change(s.x.m);
        s.c.frame().edited();
        EXPECT_EQ(s.c.calculate(), TocOutcome::Refused);
        EXPECT_EQ(s.x.messages(), std::vector<std::string>{k.message});
        EXPECT_EQ(s.x.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
        EXPECT_EQ(s.x.m.KadoyaConvergedStep, 0) << "nothing earlier is handed over";
        EXPECT_EQ(s.text("Label19"), "");
        EXPECT_EQ(s.c.leaveMain(), std::nullopt) << "a refusal keeps the screen";
    }
}

TEST(Tkadoya, AFreshScreenSaysNothingAndLeavesWithNothing)
{
    Screen s;
    s.c.load();
    EXPECT_EQ(s.c.calculate(), TocOutcome::Nothing);
    EXPECT_TRUE(s.x.prompt.events.empty());
    EXPECT_EQ(s.c.leaveMain(), Route::to("Modelinput"));
    EXPECT_EQ(s.x.m.KadoyaConvergedStep, 0);
    EXPECT_FALSE(s.x.settingsWritten());
}

TEST(Tkadoya, OneAreaOfZeroTakesTheEnteredC)
{
    Screen s;
    s.enterWorked();
    s.x.m.KadoyaArea2 = 0;
    s.c.load();
    s.x.m.TocKadoyaC = 60;
    ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
    EXPECT_EQ(s.x.m.KadoyaCoefCMode, 2);
    EXPECT_TRUE(s.c.state().checked("Option4"));
    EXPECT_TRUE(s.c.state().shown("Text1"));
    EXPECT_EQ(s.x.m.TocKadoyaC, 60.0f);
}

// Not agreeing within the trials, or a trial with re <= 0, is a failure: "計算不可能", no tp, nothing
// stored, written or handed over.
TEST(Tkadoya, ARunThatDoesNotConvergeIsAFailure)
{
    struct Case {
        const char* what;
        int16_t unit;
        double b, n;
    };
    for (const Case k : {Case{"form 0, b -30: re <= 0", 1, -30, 1}, Case{"hours, b 0, n/m 2", 2, 0, 2}}) {
        SCOPED_TRACE(k.what);
        Screen s;
        s.enterWorked();
        s.c.load();
        ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
        std::filesystem::remove(s.x.settingsPath());
        s.c.chooseUnit(k.unit);
        s.x.m.KadoyaB = k.b;
        s.x.m.KadoyaN = k.n;
        EXPECT_EQ(s.c.calculate(), TocOutcome::Refused);
        EXPECT_EQ(s.text("Label13"), "計算不可能");
        EXPECT_EQ(s.text("Label24"), "");
        EXPECT_EQ(s.text("Label19"), "");
        EXPECT_EQ(s.x.m.KadoyaConvergedStep, 0);
        EXPECT_EQ(s.x.m.TocStoredTime, 0.0f);
        EXPECT_FALSE(s.x.settingsWritten());
        EXPECT_FALSE(TocHandOverMinutes(s.x.m).has_value());
    }
}

// A formula of a near 0, which the a box takes, agrees on an intensity near 0 and a tp far beyond
// any basin's (over the worked basin: a 0.001 gives 6892 min, in hours 100 h; a 1E-300 6E+107
// min); the result becomes the pond's arrival time, whose field takes at most 1440 min: refused
// with tp named, nothing shown, stored, written, handed over or printed. a 1 still gives a result,
// 614.2 min (trial 2: r 300, re 180, tp 19.916; r(i) 1/(19.916 + 40) = 0.016689, re 0.010013,
// tp = 0.81743 x 150 x 0.010013^-0.35 = 614.23).
TEST(Tkadoya, AConcentrationTimeBeyondADayIsRefusedNamingIt)
{
    struct Case {
        const char* what;
        int16_t unit;
        double a;
    };
    for (const Case k : {Case{"minutes, a 1E-300", 1, 1e-300}, Case{"minutes, a 0.001", 1, 0.001},
                         Case{"hours, a 0.001", 2, 0.001}}) {
        SCOPED_TRACE(k.what);
        Screen s;
        s.enterWorked();
        s.x.m.ResultPrintOn = 1;
        s.c.load();
        ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
        std::filesystem::remove(s.x.settingsPath());
        s.c.chooseUnit(k.unit);
        s.x.m.KadoyaA = k.a;
        EXPECT_EQ(s.c.calculate(), TocOutcome::Refused);
        EXPECT_EQ(s.x.messages(), std::vector<std::string>{"洪水到達時間 tpが1440分(24時間)を超えるため計算できません。"
                                                           "\r\n流域条件と降雨強度の定数(a､b､n､m)を確認のこと"});
        EXPECT_EQ(s.text("Label19"), "");
        EXPECT_EQ(s.x.m.KadoyaConvergedStep, 0);
        EXPECT_EQ(s.x.m.TocStoredTime, 0.0f);
        EXPECT_FALSE(s.x.settingsWritten());
        EXPECT_FALSE(TocHandOverMinutes(s.x.m).has_value());
        EXPECT_EQ(s.c.leaveMain(), std::nullopt);  // told again, the screen kept
        EXPECT_EQ(s.x.previews, 0);
    }
    Screen s;
    s.enterWorked();
    s.x.m.KadoyaA = 1;
    s.c.load();
    EXPECT_EQ(s.c.calculate(), TocOutcome::Result);
    EXPECT_NEAR(s.x.m.TocStoredTime, 614.23f, 0.01f);
    EXPECT_TRUE(s.x.messages().empty());
}

TEST(Tkadoya, EnterMovesByTheChoices)
{
    Screen s;
    s.c.load();
    FieldRows rows = s.c.fields();
    EXPECT_EQ(FindField(rows, "Text4_1")->entered(), "Option3");
    EXPECT_EQ(FindField(rows, "Text1")->entered(), "Option8");
    s.c.chooseCMode(2);
    s.c.chooseUnit(2);
    EXPECT_EQ(FindField(rows, "Text4_1")->entered(), "Option4");
    EXPECT_EQ(FindField(rows, "Text1")->entered(), "Option7");
    EXPECT_EQ(FindField(rows, "Text8")->next, "Command2");
    EXPECT_EQ(s.c.focusAfterForm(), "Text2_0");
}

}  // namespace
}  // namespace kelvo::gui

namespace kelvo::gui {
namespace {

// Time.$dt keeps the block of the formula calculated last only.
TEST(Tkadoya, SettingsFileHoldsTheLastFormulasBlockOnly)
{
    Screen s;
    s.x.m.TocFormula = kTocPwri;
    s.x.m.TocRowCode(1) = 1;
    s.x.m.DokenL = 1000;
    s.x.m.DokenH = 10;
    ASSERT_TRUE(TocSaveSettings(s.x.m));
    s.x.m.TocFormula = kTocKadoya;
    s.enterWorked();
    s.c.load();
    ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
    Model back;
    back.DataFolder = s.x.m.DataFolder;
    ASSERT_TRUE(ToolSettingsLoad(back, ToolFile::Time, s.x.prompt));
    EXPECT_EQ(back.TocFormula, kTocKadoya);
    EXPECT_EQ(back.KadoyaA, 5000.0);
    EXPECT_EQ(back.KadoyaArea2, 30.0);
    EXPECT_EQ(back.DokenL, 0.0);
}

}  // namespace
}  // namespace kelvo::gui
