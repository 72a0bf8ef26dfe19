// The infiltration test evaluation screen without widgets: the load, the grid texts, cell commits
// with the Enter move, the row buttons, clearing, the buttons' refusals and routes, and that
// nothing of an earlier visit is shown.
#include <gtest/gtest.h>

#include <string>

#include "chains/screennames.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tools/sinto/ssintokeisu.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {
namespace {

// The screens built on this fixture work directly on its model and prompt, so a test reads the
// effect of an edit from `m` and what the user was told from `prompt`. The fixture has to outlive
// the screen.
struct EvalFixture {
    Model m;
    ScriptedPrompt prompt;

    // Starts at the cylinder test with a15 taken from test points. The number of points in use is
    // left as a new Model has it, which is the first-use case unless a test sets InfilTestRows.
    EvalFixture()
    {
        m.JobKind = kJobSintoTool;
        m.InfilTestKind = kSintoTestCylinder;
        m.A15Mode = kSintoA15FromTests;
    }
    // Fills point `i`, counted from 1 and shown in grid row i + 1. It does not raise
    // InfilTestRows, so a test sets that count itself before the load.
    void point(int i, double area, double depth, double q, float temp)
    {
        m.SintoTestArea(i) = area, m.SintoTestDepth(i) = depth, m.SintoTestQ(i) = q, m.InfilTestTemp(i) = temp;
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    size_t beeps() const { return prompt.texts(ScriptedPrompt::Kind::Beep).size(); }
};

// Grid texts are padded with blanks to line up, so values are compared without them: "   5.000"
// has its first non-blank at 3 and its last at 7, giving 5 characters. An all-blank text gives "",
// and the early return keeps substr from being called with npos.
std::string Trimmed(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST(Ssintokeisu, FirstUseShowsTenPointsOf707)
{
    EvalFixture f;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    EXPECT_EQ(f.m.InfilTestRows, 10);
    EXPECT_EQ(s.caption(), "設計浸透量の計算");
    EXPECT_TRUE(s.state().shown("Command4"));
    EXPECT_EQ(s.cell(0, 3), "     浸透量");
    EXPECT_EQ(s.cell(1, 4), "(ﾟC) ");
    EXPECT_EQ(s.cell(51, 0), "50");
    // Rows 0 and 1 are headings, so points 1 to 10 stand in rows 2 to 11. Their temperature is
    // still 0, for which the factor in column 5 is 1.580; with no Q the corrected amount in column
    // 6 is 0.
    for (int row = 2; row <= 11; ++row) {
        EXPECT_EQ(Trimmed(s.cell(row, 1)), "707") << row;
        EXPECT_EQ(Trimmed(s.cell(row, 5)), "1.580") << row;
        EXPECT_EQ(Trimmed(s.cell(row, 6)), "0.000") << row;
    }
    EXPECT_EQ(s.cell(12, 1), "");
    EXPECT_EQ(Trimmed(s.state().text("Label5")), "0.000");
    EXPECT_EQ(s.state().text("Label3"), "各測定点における試験結果");
    EXPECT_EQ(s.takeCursor(), std::make_pair(2, 1));
    EXPECT_TRUE(f.prompt.events.empty());
}

TEST(Ssintokeisu, CaptionsOfTheModelTestAndFromASheet)
{
    EvalFixture f;
    // The kind of test chooses the labels, while the return context makes the caption come from
    // InputCaption and hides Command4, which the first-use test sees shown.
    f.m.InfilTestKind = kSintoTestModel;
    f.m.ReturnContext = kReturnFromInfilTool;
    f.m.InputCaption = "厳密解法データ入力 [池1]";
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    EXPECT_EQ(s.caption(), "厳密解法データ入力 [池1]");
    EXPECT_FALSE(s.state().shown("Command4"));
    EXPECT_EQ(s.state().text("Label1_1"), "モデル施設による現地浸透実験の場合");
    EXPECT_EQ(s.state().text("Label2"), "１．実物大モデルにおける平均浸透能力係数(a15)計算");
    EXPECT_EQ(s.state().text("Label3"), "実物大モデルにおける試験結果");
}

TEST(Ssintokeisu, CommitsStoreEvaluateAndMoveOnEnter)
{
    EvalFixture f;
    f.m.InfilTestRows = 2;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    // `move` is the cell Enter leads to: along the input columns up to 4, then to column 1 of the
    // next row, passing over the calculated columns 5 to 7.
    struct Edit {
        int row, col;
        const char* text;
        std::optional<std::pair<int, int>> move;
    };
    const Edit edits[] = {
        {2, 2, "10", std::make_pair(2, 3)}, {2, 3, "5000", std::make_pair(2, 4)}, {2, 4, "12", std::make_pair(3, 1)},
        {3, 2, "5abc", std::make_pair(3, 3)}, {3, 3, "3000", std::make_pair(3, 4)}, {3, 4, "20", std::make_pair(4, 1)},
    };
    for (const Edit& e : edits) EXPECT_EQ(s.commit(e.row, e.col, e.text, true), e.move) << e.row << "," << e.col;
    EXPECT_EQ(f.m.SintoTestDepth(2), 5);  // the leading number of the text
    EXPECT_EQ(s.cell(3, 2), "   5.000");
    EXPECT_EQ(f.m.InfilTestRows, 2);
    // At 12 ﾟC the factor is 1.096, so Q 5000 becomes 5480, and 5480 / 10 / 707 = 0.775. With
    // point 2's 0.755 the average is 0.765, which both labels below show.
    EXPECT_EQ(Trimmed(s.cell(2, 6)), "5480.000");
    EXPECT_EQ(Trimmed(s.cell(2, 7)), "0.775");
    EXPECT_EQ(Trimmed(s.cell(3, 7)), "0.755");
    EXPECT_EQ(Trimmed(s.state().text("Label5")), "0.765");
    EXPECT_EQ(Trimmed(s.state().text("Label7")), "0.765");
    // The last row's temperature stays; a move away does not move.
    EXPECT_EQ(s.commit(51, 4, "10", true), std::nullopt);
    // The same edit without Enter gives no target cell, but GridRow still follows it: row 2 is
    // point 1.
    EXPECT_EQ(s.commit(2, 2, "10", false), std::nullopt);
    EXPECT_EQ(f.m.GridRow, 1);
}

// A typed value is judged by its column's range: one outside is refused with a beep and the
// column's message, and the cell and the point keep what they had; the edges and a 0 (a value not
// entered) are taken.
TEST(Ssintokeisu, ATypedValueOutsideItsColumnsRangeIsRefusedAndTheCellKeepsItsValue)
{
    // `message` is compared for refused values only; the taken ones must leave the prompt without
    // any event.
    struct Case {
        int col;
        const char* text;
        bool taken;
        const char* message;
    };
    // Both sides of the limits are tried. A 0 passes as not entered even where the range starts
    // above it, yet 0.5 in column 1 and 1E-300 in column 2 are refused: a tiny number is not
    // treated as 0.
    const Case cases[] = {
        {1, "1", true, ""},
        {1, "9999999", true, ""},
        {1, "0", true, ""},
        {1, "0.5", false, "浸透底面(c㎡)は\r\n1～9999999の数値を入力のこと"},
        {1, "10000000", false, "浸透底面(c㎡)は\r\n1～9999999の数値を入力のこと"},
        {2, "0.001", true, ""},
        {2, "-1", false, "湛水深(cm)は\r\n0.001～9999.999の数値を入力のこと"},
        {2, "1E-300", false, "湛水深(cm)は\r\n0.001～9999.999の数値を入力のこと"},
        {2, "10000", false, "湛水深(cm)は\r\n0.001～9999.999の数値を入力のこと"},
        {3, "9999999999.999", true, ""},
        {3, "3.4E+38", false, "浸透量(cm3/hr)は\r\n0.001～9999999999.999の数値を入力のこと"},
        {3, "-5000", false, "浸透量(cm3/hr)は\r\n0.001～9999999999.999の数値を入力のこと"},
        {4, "0", true, ""},
        {4, "100", true, ""},
        {4, "-0.1", false, "水温(ﾟC)は\r\n0～100の数値を入力のこと"},
        {4, "100.1", false, "水温(ﾟC)は\r\n0～100の数値を入力のこと"},
        {4, "-32768", false, "水温(ﾟC)は\r\n0～100の数値を入力のこと"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
        EvalFixture f;
        f.point(1, 707, 10, 5000, 12);
        f.m.InfilTestRows = 1;
        Ssintokeisu s(f.m, f.prompt);
        s.load();
        const std::string before = s.cell(2, c.col);
        // The leading 0 is a filler that lets the arrays be indexed by grid column, 1 for the area
        // to 4 for the temperature.
        const double stored[] = {0, f.m.SintoTestArea(1), f.m.SintoTestDepth(1), f.m.SintoTestQ(1), f.m.InfilTestTemp(1)};
        // Starts as true so that the taken cases prove commit writes the flag; left untouched it
        // would fail them.
        bool refused = true;
        const auto move = s.commit(2, c.col, c.text, true, &refused);
        EXPECT_EQ(refused, !c.taken);
        // A refused value gives no move even with Enter, so the user stays on the cell to correct
        // it.
        EXPECT_EQ(move.has_value(), c.taken);
        const double now[] = {0, f.m.SintoTestArea(1), f.m.SintoTestDepth(1), f.m.SintoTestQ(1), f.m.InfilTestTemp(1)};
        if (c.taken) {
            EXPECT_TRUE(f.prompt.events.empty());
            continue;
        }
        EXPECT_EQ(f.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.beeps(), 1u);
        EXPECT_EQ(s.cell(2, c.col), before);
        EXPECT_EQ(now[c.col], stored[c.col]);
    }
}

// A paste leaves out the values their columns refuse, takes the others and tells the first
// refusal once.
TEST(Ssintokeisu, APasteLeavesOutTheValuesItsColumnsRefuseAndTellsTheFirst)
{
    EvalFixture f;
    f.point(1, 707, 10, 5000, 12);
    f.m.InfilTestRows = 1;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    // -1 is below the depth's range and 120 above the temperature's, with a good Q between them.
    // Nothing is told cell by cell; afterBlockEdit ends the paste, and the depth's message stands
    // for both refusals.
    s.pasteCell(2, 2, "-1");
    s.pasteCell(2, 3, "6000");
    s.pasteCell(2, 4, "120");
    s.afterBlockEdit();
    EXPECT_EQ(f.m.SintoTestDepth(1), 10);
    EXPECT_EQ(f.m.SintoTestQ(1), 6000);
    EXPECT_EQ(f.m.InfilTestTemp(1), 12);
    EXPECT_EQ(Trimmed(s.cell(2, 2)), "10.000");
    EXPECT_EQ(Trimmed(s.cell(2, 4)), "12.0");
    EXPECT_EQ(f.messages(), std::vector<std::string>{"湛水深(cm)は\r\n0.001～9999.999の数値を入力のこと"});
    EXPECT_EQ(f.beeps(), 1u);
    s.afterBlockEdit();  // told once
    EXPECT_EQ(f.beeps(), 1u);
}

TEST(Ssintokeisu, RecountAfterAnEditKeepsTheCountWhenNoneIsComplete)
{
    EvalFixture f;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    // Point 1 now has a depth but no Q, so no point is complete and the 10 rows of the first load
    // stay in use.
    s.commit(2, 2, "1", false);
    EXPECT_EQ(f.m.InfilTestRows, 10);
    s.commit(5, 2, "1", false);
    s.commit(5, 3, "0.6", false);
    // Row 5 is point 4, now complete with area, depth and Q. The count is the number of the last
    // complete point, so the unfinished points 1 to 3 before it are included.
    EXPECT_EQ(f.m.InfilTestRows, 4);
    // A point without a depth shows no a15 of its own.
    EXPECT_EQ(s.cell(3, 7), "");
}

TEST(Ssintokeisu, CalculateAndNextRefuseWithoutACompletePoint)
{
    EvalFixture f;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    // Both buttons make the check themselves, hence two messages and two beeps. Unlike a recount
    // after a cell edit, this refusal sets the count to 0 instead of keeping the 10 of the load.
    EXPECT_FALSE(s.calculate());
    EXPECT_EQ(s.next(), std::nullopt);
    EXPECT_EQ(f.messages(), (std::vector<std::string>{"測点データは\r\n最低１個は入力のこと", "測点データは\r\n最低１個は入力のこと"}));
    EXPECT_EQ(f.beeps(), 2u);
    EXPECT_EQ(f.m.InfilTestRows, 0);
}

TEST(Ssintokeisu, ATemperatureAboveTheTableIsRefusedByName)
{
    // The limit is inclusive: 35 evaluates with the factor 0.640, 35.1 is refused. The temperature
    // column itself takes up to 100, so this limit is met at the evaluation and not when typing.
    for (const float temp : {35.0f, 35.1f}) {
        EvalFixture f;
        f.point(1, 707, 10, 5000, 12);
        f.point(2, 707, 5, 3000, temp);
        f.m.InfilTestRows = 2;
        Ssintokeisu s(f.m, f.prompt);
        s.load();
        const bool warm = temp > 35;
        EXPECT_EQ(s.calculate(), !warm) << temp;
        EXPECT_EQ(s.next().has_value(), !warm) << temp;
        if (warm) {
            EXPECT_EQ(f.messages(), (std::vector<std::string>(2, "測点2の水温は35ﾟC以下のこと")));
            // No factor is shown for the refused temperature, and the cursor is sent to its cell:
            // row 3 for point 2, column 4.
            EXPECT_EQ(s.cell(3, 5), "");
            EXPECT_EQ(s.takeCursor(), std::make_pair(3, 4));
        } else {
            EXPECT_TRUE(f.prompt.events.empty());
            EXPECT_EQ(Trimmed(s.cell(3, 5)), "0.640");
        }
    }
}

TEST(Ssintokeisu, AnA15BeyondTheTypedRangeIsShownRefusedAndItsPointNamed)
{
    // Point 2's depth mistyped 0.001 cm for 10: a15 = 5480 / 0.001 / 707 = 7751.061 (1/hr), the
    // average 3875.918, where the box of a typed a15 takes at most 999.999.
    EvalFixture f;
    f.point(1, 707, 10, 5000, 12);
    f.point(2, 707, 0.001, 5000, 12);
    f.m.InfilTestRows = 2;
    f.m.SintoQD = 0;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    // Takes the position left by the load first, so that the one read after calculate is the
    // refusal's own.
    s.takeCursor();
    EXPECT_FALSE(s.calculate());
    EXPECT_EQ(Trimmed(s.cell(3, 7)), "7751.061");  // the grid shows what is refused
    // The message names three inputs that could be wrong, so the cursor goes to the first of them,
    // the area, and not to the mistyped depth.
    EXPECT_EQ(s.takeCursor(), std::make_pair(3, 1));
    // A refused calculation does not count as a fresh one, so next evaluates again and tells the
    // same message a second time.
    EXPECT_EQ(f.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.next(), std::nullopt);
    const std::string told = "測点2のa15(1/hr)は\r\n999.999以下のこと｡\r\n浸透底面･湛水深･浸透量を確かめて下さい｡";
    EXPECT_EQ(f.messages(), (std::vector<std::string>(2, told)));
    EXPECT_EQ(f.beeps(), 2u);

    // Mended, the evaluation stands and leads on.
    bool refused = true;
    s.commit(3, 2, "5", false, &refused);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(s.calculate());
    EXPECT_EQ(Trimmed(s.cell(3, 7)), "1.550");  // 5480 / 5 / 707
    EXPECT_TRUE(s.next().has_value());
    EXPECT_EQ(f.messages().size(), 2u);
}

TEST(Ssintokeisu, RoutesAndTheirFlags)
{
    EvalFixture f;
    f.point(1, 707, 10, 5000, 12);
    f.m.InfilTestRows = 1;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    // Cleared after the load so that the value checked at the end must come from the calculation.
    f.m.SintoA15 = 0;
    ASSERT_TRUE(s.calculate());
    EXPECT_EQ(f.m.ToolCalcFresh, 1);
    const std::optional<Route> next = s.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, Route::next(kInfiltrationScreen));
    // The flag calculate set is used up by next, so a later visit does not take this result for a
    // fresh one.
    EXPECT_EQ(f.m.ToolCalcFresh, 0);
    EXPECT_EQ(f.m.SkipToolPrint, 1);
    EXPECT_EQ(f.m.NavBackFlag, 0);
    // 5480 / 10 / 707 is 0.77511, so the equality with 0.775f shows that the a15 handed on is
    // rounded to three decimals.
    EXPECT_EQ(f.m.SintoA15, 0.775f);

    // Back and next both set SkipToolPrint and are told apart by NavBackFlag, -1 against 0; the
    // menu route clears SkipToolPrint.
    EXPECT_EQ(s.back(), Route::back(kSintoKindScreen));
    EXPECT_EQ(f.m.NavBackFlag, -1);
    EXPECT_EQ(f.m.SkipToolPrint, 1);
    EXPECT_EQ(s.menu(), Route::menu());
    EXPECT_EQ(f.m.SkipToolPrint, 0);
}

TEST(Ssintokeisu, NextEvaluatesWhatTheTableHoldsNow)
{
    EvalFixture f;
    f.point(1, 707, 10, 5000, 12);
    f.m.InfilTestRows = 1;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    // Cut and paste do not evaluate; "次画面" does when no calculation ran since.
    s.pasteCell(2, 3, "2500");
    s.afterBlockEdit();
    // Still the average of the old Q of 5000. With 2500 the corrected amount is 2740, and 2740 /
    // 10 / 707 = 0.388 appears once next has evaluated.
    EXPECT_EQ(Trimmed(s.state().text("Label5")), "0.775");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(f.m.SintoTestQ(1), 2500);
    EXPECT_EQ(Trimmed(s.state().text("Label5")), "0.388");
}

// The amount handed on stands through a visit; a point edited, then "ﾒﾆｭｰ" or "前画面": the points
// evaluated and QD calculated again of the new a15, or withdrawn when the points are refused (told).
TEST(Ssintokeisu, TheWaysOutKeepTheAmountOrFollowAnEditedPoint)
{
    struct Case {
        const char* what;
        bool menu;         // "ﾒﾆｭｰ", else "前画面"
        int col;           // the column edited, 0: none
        const char* text;
        bool qdStanding;   // a QD was handed on before the visit
        bool recalculated; // else QD as before, or 0 when refused or none stood
        std::vector<std::string> messages;
    };
    // 36 ﾟC is within the column's 0 to 100, so the commit takes it and the evaluation on leaving
    // refuses it. The message is told only where a QD stood to be withdrawn; without one the user
    // leaves in silence.
    const Case cases[] = {
        {"visit, ﾒﾆｭｰ", true, 0, "", true, false, {}},
        {"visit, 前画面", false, 0, "", true, false, {}},
        {"Q halved, ﾒﾆｭｰ", true, 3, "2500", true, true, {}},
        {"Q halved, 前画面", false, 3, "2500", true, true, {}},
        {"36 ﾟC, ﾒﾆｭｰ", true, 4, "36", true, false, {"測点1の水温は35ﾟC以下のこと"}},
        {"no QD, 36 ﾟC, ﾒﾆｭｰ", true, 4, "36", false, false, {}},
    };
    // Gives the tool the remaining inputs SintoCalculate needs to succeed. Both models get the
    // same ones, so their QD can differ only through the test points.
    auto design = [](Model& m) {
        SintoTool& t = m;
        t.InfilFacilityShape = kSintoShapeCylinder, t.InfilSideOn = kSintoNo, t.SintoCylDiameter = 30;
        t.SintoSo = 0.1f, t.SintoCatchArea = 1000, t.SintoCoefF = 0.9f, t.SintoInfilArea = 10;
        t.SintoAnnualRain = 1.5, t.SintoServiceLife = 20;
        t.SintoK3 = 0.9f, t.SintoK4 = 0.95f, t.SintoK5 = 1.3f, t.SintoAlpha = 1;
        t.SintoHD = 1, t.SintoAP = 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EvalFixture f;
        design(f.m);
        f.point(1, 707, 10, 5000, 12);
        f.m.InfilTestRows = 1;
        Ssintokeisu s(f.m, f.prompt);
        s.load();
        // The load has evaluated the point by now, so this QD rests on its a15 of 0.775.
        if (c.qdStanding) {
            ASSERT_TRUE(SintoCalculate(f.m).ok());
        }
        const double before = f.m.SintoQD;
        if (c.col != 0) s.commit(2, c.col, c.text, false);
        if (c.menu) s.menu();
        else s.back();

        EvalFixture fresh;  // the points edited, evaluated and calculated afresh
        design(fresh.m);
        fresh.point(1, 707, 10, 2500, 12);
        fresh.m.InfilTestRows = 1;
        Ssintokeisu again(fresh.m, fresh.prompt);
        again.load();
        ASSERT_TRUE(SintoCalculate(fresh.m).ok());
        if (c.recalculated) {
            // Checked as well as the equality below, since a QD that did not react to the halved Q
            // would otherwise go unnoticed.
            EXPECT_NE(f.m.SintoQD, before);
            EXPECT_EQ(f.m.SintoQD, fresh.m.SintoQD);
        } else {
            // An untouched visit keeps the exact amount; the refused 36 ﾟC leaves 0 whether or not
            // a QD stood before.
            EXPECT_EQ(f.m.SintoQD, c.col == 0 ? before : 0.0);
        }
        EXPECT_EQ(f.messages(), c.messages);
        // On each way out the edit has been dealt with, so no edited mark is left behind, even
        // after a refusal.
        EXPECT_EQ(f.m.ToolEditedSinceResult, 0);
    }
}

TEST(Ssintokeisu, RowButtons)
{
    EvalFixture f;
    // Q differs from point to point, so the values show which point moved where.
    for (int i = 1; i <= 3; ++i) f.point(i, 707, i, 1000 * i, 15);
    f.m.InfilTestRows = 3;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    s.touch(2);  // point 1
    // The first argument inserts and the second deletes, at the row last touched. Deleting point 1
    // moves the others up, so point 1 now has the 2000 of point 2.
    EXPECT_EQ(s.insertDelete(false, true), SintoRowEdit::Done);
    EXPECT_EQ(f.m.InfilTestRows, 2);
    EXPECT_EQ(f.m.SintoTestQ(1), 2000);
    EXPECT_EQ(s.cell(4, 1), "");  // the former third point's row is empty
    s.touch(5);  // point 4, after the points in use
    EXPECT_EQ(s.insertDelete(true, false), SintoRowEdit::Nothing);
    s.touch(3);
    // Inserting at point 2 of two moves it to point 3 with its Q of 3000. The new point is empty,
    // its area 0 and not the 707 of a first load.
    EXPECT_EQ(s.insertDelete(true, false), SintoRowEdit::Done);
    EXPECT_EQ(f.m.SintoTestQ(3), 3000);
    EXPECT_EQ(f.m.SintoTestArea(2), 0);
    EXPECT_TRUE(f.prompt.events.empty());

    // With the table full there is no room for another point, so the insert is refused with a beep
    // and the count stays.
    f.m.InfilTestRows = kSintoTestRows;
    EXPECT_EQ(s.insertDelete(true, false), SintoRowEdit::Refused);
    EXPECT_EQ(f.beeps(), 1u);
    EXPECT_EQ(f.m.InfilTestRows, kSintoTestRows);
}

TEST(Ssintokeisu, ClearKeepsTheCountAndTheNextLoadRefillsTheArea)
{
    EvalFixture f;
    // The area is 500 here so that the 707 found after the second load can only be the refill of a
    // cleared area, not a value that survived.
    for (int i = 1; i <= 3; ++i) f.point(i, 500, i, 1000 * i, 15);
    f.m.InfilTestRows = 3;
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    const float a15 = f.m.SintoA15;
    s.clearValues();
    EXPECT_EQ(f.m.InfilTestRows, 3);
    // Clearing empties the points and the grid but leaves the last a15 in the model.
    EXPECT_EQ(f.m.SintoA15, a15);
    EXPECT_EQ(f.m.SintoTestQ(2), 0);
    EXPECT_EQ(s.cell(2, 7), "");
    Ssintokeisu again(f.m, f.prompt);
    again.load();
    EXPECT_EQ(f.m.SintoTestArea(3), 707);
}

TEST(Ssintokeisu, NothingOfAnEarlierVisitIsShown)
{
    EvalFixture f;
    for (int i = 1; i <= 5; ++i) f.point(i, 707, 10, 5000, 12);
    f.m.InfilTestRows = 5;
    {
        Ssintokeisu s(f.m, f.prompt);
        s.load();
        EXPECT_NE(s.cell(6, 7), "");
    }
    // Fewer points on the next visit: the rows after them are empty, their results 0.
    f.m.InfilTestRows = 2;
    // A new screen on the same model: anything left from the first visit could only come through
    // the model, where point 5 had a result.
    Ssintokeisu s(f.m, f.prompt);
    s.load();
    for (int row = 4; row < kSintoGridRows; ++row)
        for (int col = 1; col < kSintoGridCols; ++col) ASSERT_EQ(s.cell(row, col), "") << row << "," << col;
    EXPECT_EQ(f.m.InfilTestA15(5), 0);
    EXPECT_EQ(Trimmed(s.state().text("Label5")), "0.775");
}

}  // namespace
}  // namespace kelvo::gui
