// The reach screens' controller (Ttokraben, Truciha): the load of an empty table (50 reaches of
// 0.00, no result, no message), the worked results in the result block with the settings file
// written, the captions by method, "計算実行"'s refusals, and the hand-over of only a result of the
// inputs shown: an edit makes leaving calculate again with the checks, a refused reach keeps the
// screen and leaves nothing earlier to hand over, an insertion recalculates without a message.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/model/runvalues.h"
#include "tests/tools/toc/toc_fixture.h"
#include "tools/toc/truciha.h"
#include "tools/toc/ttokraben.h"

namespace kelvo::gui {
namespace {

using toctest::TocFixture;

struct Reach {
    double length, second;
    int16_t code = 0;
};

// A reach screen opened from a basin screen (result print off) on `reaches` and t1.
template <class Screen>
struct Opened {
    TocFixture x;
    Screen c;
    Opened(int16_t formula, const std::vector<Reach>& reaches, float t1) : c(make(formula, reaches, t1)) {}
    Screen make(int16_t formula, const std::vector<Reach>& reaches, float t1)
    {
        x.fromBasin();
        x.m.ResultPrintOn = 2;
        x.m.TocFormula = formula;
        x.m.TocInflowTime = t1;
        x.m.TocRowCount = static_cast<int16_t>(reaches.size());
        for (size_t i = 0; i < reaches.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            x.m.TocSectionLength(k) = reaches[i].length;
            (formula == kTocVelocity ? x.m.TocSectionVelocity(k) : x.m.TocSectionDrop(k)) = reaches[i].second;
            x.m.TocRowCode(k) = reaches[i].code;
        }
        return Screen(x.m, x.prompt, x.preview(), toctest::kPrinters, "LP-1");
    }
    std::string text(const char* name) const { return c.state().text(name); }
};

TEST(TocReachScreen, EmptyTableLoadsAsFiftyReachesWithoutAResultOrAMessage)
{
    Opened<Ttokraben> s(kTocVelocity, {}, 0);
    s.c.load();
    EXPECT_EQ(s.x.m.TocRowCount, 50);
    EXPECT_EQ(s.c.table().cell(49, 1), "    0.00");
    EXPECT_EQ(s.c.table().cell(49, 2), "    0.00");
    EXPECT_EQ(s.c.table().cell(49, 0), "50");
    EXPECT_EQ(s.c.activate(), TocOutcome::Nothing);
    EXPECT_TRUE(s.x.prompt.events.empty());
    EXPECT_EQ(s.text("Label19"), "");
    EXPECT_FALSE(s.x.settingsWritten());
    // "計算実行" says what is missing
    EXPECT_EQ(s.c.calculate(), TocOutcome::Refused);
    EXPECT_EQ(s.x.messages(), std::vector<std::string>{"距離と流速または標高差を\r\n少なくとも１つは入力のこと"});
    // leaving an untouched table hands nothing over and says nothing more
    EXPECT_EQ(s.c.leaveMain(), Route::to("Modelinput"));
    EXPECT_EQ(s.x.messages().size(), 1u);
    EXPECT_FALSE(TocHandOverMinutes(s.x.m).has_value());
}

TEST(TocReachScreen, WorkedResultsFillTheResultBlockAndTheSettingsFile)
{
    struct Case {
        int16_t formula;
        std::vector<Reach> reaches;
        float t1;
        const char *title, *length, *t1Text, *t2, *t, *settingsHead;
    };
    const Case cases[] = {
        {kTocVelocity, {{300, 1.5}}, 5, "等流流速法による洪水到達時間の計算", "  300.00", "  5.0", "  3.3", "  8.3",
         "1\r\n1,5\r\n300\r\n1.5\r\n"},
        {kTocKraven, {{1000, 10}}, 0, "クラーヘン公式による洪水到達時間の計算", " 1000.00", "  0.0", "  4.8", "  4.8",
         "2\r\n1,0\r\n1000\r\n10\r\n"},
        {kTocRziha, {{1000, 10, 1}, {500, 5, 2}}, 5, "ルチハ公式による洪水到達時間の計算", " 1500.00", "  5.0", " 15.0",
         " 20.0", "3\r\n2,5\r\n1000\r\n500\r\n10\r\n5\r\n1\r\n2\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        auto check = [&](auto& s) {
            s.c.load();
            ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
            EXPECT_EQ(s.text("Label1_1"), k.title);
            EXPECT_EQ(s.text("Label12"), k.length);
            EXPECT_EQ(s.text("Label17"), k.t1Text);
            EXPECT_EQ(s.text("Label18"), k.t2);
            EXPECT_EQ(s.text("Label19"), k.t);
            EXPECT_FLOAT_EQ(s.x.m.TocStoredTime, s.x.m.TocResult);
            EXPECT_TRUE(s.c.frame().fresh());
            EXPECT_EQ(s.x.settings(), k.settingsHead);
            EXPECT_TRUE(s.x.prompt.events.empty());
            EXPECT_EQ(s.c.leaveMain(), Route::to("Modelinput"));
            ASSERT_TRUE(TocHandOverMinutes(s.x.m).has_value());
            EXPECT_FLOAT_EQ(static_cast<float>(*TocHandOverMinutes(s.x.m)), s.x.m.TocResult);
        };
        if (k.formula == kTocRziha) {
            Opened<Truciha> s(k.formula, k.reaches, k.t1);
            check(s);
        } else {
            Opened<Ttokraben> s(k.formula, k.reaches, k.t1);
            check(s);
        }
    }
}

// The table's caption names the quantities its columns hold: the Kraven formula's second column
// is the drop, not a velocity, so its caption says 標高差 and names no velocity.
TEST(TocReachScreen, TableAndColumnCaptionsFollowTheMethod)
{
    Opened<Ttokraben> v(kTocVelocity, {}, 0);
    v.c.load();
    EXPECT_EQ(v.text("Label3"), "２．区間距離(m)と区間平均流速(m/s)");
    EXPECT_EQ(v.text("Label28"), "      区間距離       (m)");
    EXPECT_EQ(v.text("Label29"), "     平均流速     (m/s)");
    Opened<Ttokraben> k(kTocKraven, {}, 0);
    k.c.load();
    EXPECT_EQ(k.text("Label3"), "２．区間距離(m)と標高差(m)");
    EXPECT_EQ(k.text("Label3").find("流速"), std::string::npos);
    EXPECT_EQ(k.text("Label28"), "      区間距離       L(m)");
    EXPECT_EQ(k.text("Label29"), "     標高差      H(m)");
    Opened<Truciha> r(kTocRziha, {}, 0);
    r.c.load();
    EXPECT_EQ(r.text("Label3"), "２．区間水平距離(m)、標高差(m)、流域条件(1.自然流域 2 .都市化流域の選択)");
    EXPECT_EQ(r.text("Label29"), "      標高差        H(m)");
    EXPECT_EQ(r.text("Label30"), " 1.自然 2.都市");
}

TEST(TocReachScreen, InflowTimeOutOfRangeIsToldAndNothingIsCalculated)
{
    Opened<Ttokraben> s(kTocVelocity, {{300, 1.5}}, 100);
    s.c.load();
    EXPECT_TRUE(s.x.prompt.events.empty());  // the load's calculation says nothing
    EXPECT_EQ(s.c.activate(), TocOutcome::Refused);
    EXPECT_EQ(s.x.messages(), std::vector<std::string>{"流入時間は\r\n正の整数で100より小さい数値を入力のこと"});
    EXPECT_EQ(s.text("Label19"), "");
    EXPECT_FALSE(s.x.settingsWritten());
    EXPECT_EQ(s.c.leaveMain(), std::nullopt);  // a refusal keeps the screen
}

// Only a result of the inputs shown is handed over: a calculated result, then an edit that makes a
// reach unusable; leaving calculates with the checks, names the reach and stays, and the earlier
// result is no longer there to take.
TEST(TocReachScreen, EditAfterAResultIsCheckedOnLeavingAndNothingEarlierIsHandedOver)
{
    struct Case {
        int16_t formula;
        int col;
        const char* typed;
        std::string message;
    };
    const Case cases[] = {
        {kTocVelocity, 2, "-1.5", "河道区間No.1の平均流速は\r\n0より大きい数値を入力のこと"},
        {kTocRziha, 2, "-10", "河道区間No.1の標高差は\r\n0より大きい数値を入力のこと"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        auto check = [&](auto& s) {
            s.c.load();
            ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
            const std::string written = s.x.settings();
            s.c.table().commit(0, k.col, k.typed, false);
            EXPECT_EQ(s.x.m.ToolEditedSinceResult, 1);
            EXPECT_EQ(s.c.leaveMain(), std::nullopt);
            EXPECT_EQ(s.x.messages(), std::vector<std::string>{k.message});
            EXPECT_EQ(s.text("Label19"), "");
            EXPECT_FALSE(TocHandOverMinutes(s.x.m).has_value());
            EXPECT_EQ(s.x.settings(), written);  // the file keeps the last result's inputs
        };
        if (k.formula == kTocRziha) {
            Opened<Truciha> s(k.formula, {{1000, 10, 1}}, 5);
            check(s);
        } else {
            Opened<Ttokraben> s(k.formula, {{300, 1.5}}, 5);
            check(s);
        }
    }
}

TEST(TocReachScreen, InsertedReachRecalculatesSilentlyAndIsNamedOnLeaving)
{
    Opened<Truciha> s(kTocRziha, {{1000, 10, 1}, {500, 5, 2}, {300, 3, 1}}, 5);
    s.c.load();
    ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
    s.x.m.GridRow = 2;
    EXPECT_EQ(s.c.insertDelete(true, false), TocRowEdit::Done);
    EXPECT_EQ(s.x.m.TocRowCount, 4);
    EXPECT_EQ(s.c.table().cell(1, 3), "0");
    EXPECT_TRUE(s.x.prompt.events.empty());
    EXPECT_EQ(s.text("Label19"), "");
    EXPECT_EQ(s.c.leaveMain(), std::nullopt);
    EXPECT_EQ(s.x.messages(), std::vector<std::string>{"河道区間No.2の区間距離は\r\n0より大きい数値を入力のこと"});
    // filled in, the four reaches calculate and the screen can be left
    s.c.table().commit(1, 1, "200", false);
    s.c.table().commit(1, 2, "2", false);
    s.c.table().commit(1, 3, "2", false);
    EXPECT_EQ(s.c.leaveMain(), Route::to("Modelinput"));
    EXPECT_FLOAT_EQ(s.x.m.TocResult, 5 + (13.2f + 0.7f + 1.8f + 3.9f));
}

TEST(TocReachScreen, ClearedValuesLeaveNothingToHandOver)
{
    Opened<Ttokraben> s(kTocKraven, {{1000, 10}}, 5);
    s.c.load();
    ASSERT_EQ(s.c.calculate(), TocOutcome::Result);
    s.c.clearValues();
    EXPECT_EQ(s.x.m.TocRowCount, 1);
    EXPECT_EQ(s.c.leaveMain(), Route::to("Modelinput"));
    EXPECT_FALSE(TocHandOverMinutes(s.x.m).has_value());
    EXPECT_TRUE(s.x.prompt.events.empty());
}

TEST(TocReachScreen, RzihaWithoutReachesSaysItsOwnMessage)
{
    Opened<Truciha> s(kTocRziha, {{1000, 10, 1}}, 5);
    s.c.load();
    s.x.m.GridRow = 1;
    EXPECT_EQ(s.c.insertDelete(false, true), TocRowEdit::Done);
    EXPECT_EQ(s.x.m.TocRowCount, 0);
    EXPECT_EQ(s.c.calculate(), TocOutcome::Refused);
    EXPECT_EQ(s.x.messages(), std::vector<std::string>{"距離､標高差､流域の選択を\r\n少なくとも１つは入力のこと"});
}

}  // namespace
}  // namespace kelvo::gui
