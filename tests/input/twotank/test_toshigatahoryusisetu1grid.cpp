// The inflow-tank sheet's rules without widgets: the load, the kind list, and the redisplay of each
// position with its role rules and corrections (the overflow weir following the crest, the former
// overflow weir cleared, an orifice at the crest keeping its sill, the tank-HWL weir's kind, the
// range corrections, the pump's stop level, the 三重県 codes kept).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/seams/prompt.h"
#include "input/twotank/toshigatahoryusisetu1grid.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

// 10.5 is exact in binary floating point, so the float crest and the double sill copied from it
// compare equal with plain EXPECT_EQ. A crest such as 10.3 would have to be widened the same way
// on both sides.
constexpr float kCrest = 10.5f;  // m, the overflow weir's crest Hc

// Pond (1, 1) as a two-tank pond with crest Hc and empty inflow-tank tables.
void TankPond(Model& m)
{
    fixture::OneStageOfPonds(m, 1);
    m.PondType(1, 1) = 9;
    m.WeirCrest(1, 1) = kCrest;
}

// A view of one facility slot of pond (1, 1), tank 1. It owns nothing: the accessors return
// references into the model's tables, so an assignment through them changes the model at once, and
// a Slot must not outlive its Model. The number is a table slot, not a row of the sheet; the
// tank-HWL weir sits in slot 11 whatever the count is.
struct Slot {
    Model& m;
    int slot;
    // The sill and C1 are doubles while BL, DL, C2 and LenN are floats, so expected values need
    // the matching literal: 0.6 for C1 but 0.6f for C2.
    double& sill() { return m.TankOutletSill(1, 1, slot, 1); }
    std::string& name() { return m.TankOutletName(1, 1, slot, 1); }
    int16_t& kind() { return m.TankOutletKind(1, 1, slot, 1); }
    float& bl() { return m.TankOutletBL(1, 1, slot, 1); }
    float& dl() { return m.TankOutletDL(1, 1, slot, 1); }
    double& c1() { return m.TankOutletC1(1, 1, slot, 1); }
    float& c2() { return m.TankOutletC2(1, 1, slot, 1); }
    // The meaning of this value depends on the kind: for a large facility 1 stands for side and
    // bottom faces and 2 for the bottom alone, while other kinds keep an ordinary number here.
    float& lenN() { return m.TankOutletLenN(1, 1, slot, 1); }
};

// Loading fills gaps and overwrites nothing that was entered. The test loads twice: first over
// empty tables to see the defaults appear, then over edited ones to see the edits survive.
TEST(TankSheetLoad, EmptyTablesLoadAsOneOrificeTheOverflowWeirAndTheHwlWeir)
{
    Model m;
    TankPond(m);
    // A count other than 1 is planted so that the reset to a single tank case is visible after the
    // load.
    m.TankCaseCount(1, 1) = 3;
    m.TankOutletName(1, 1, 1, 2) = "other tank";
    LoadTankSheet(m);
    EXPECT_EQ(m.TankCaseCount(1, 1), 1);
    // The count covers the orifices and the overflow weir. The tank-HWL weir is left out of it, so
    // a count of 2 means three rows on the sheet.
    EXPECT_EQ(TankFacilityCount(m), 2);
    EXPECT_EQ(m.TankOutletName(1, 1, 1, 2), "other tank");  // tank 2 unshown and untouched
    Slot hwl{m, kTankHwlSlot};
    EXPECT_EQ(hwl.bl(), 10.0f);
    EXPECT_EQ(hwl.dl(), 9.9f);
    EXPECT_EQ(Slot(m, 1).name(), "施設-1");
    EXPECT_EQ(Slot(m, 2).name(), "越流堰");
    EXPECT_EQ(hwl.name(), "槽HWL");

    // Names and sizes already entered stay.
    hwl.bl() = 3.0f;
    // The width and the name were both given defaults by the first load. Changing them before the
    // second shows that a default goes in where the value is empty, not on each load.
    Slot(m, 1).name() = "主ｵﾘﾌｨｽ";
    LoadTankSheet(m);
    EXPECT_EQ(hwl.bl(), 3.0f);
    EXPECT_EQ(Slot(m, 1).name(), "主ｵﾘﾌｨｽ");
}

// The raise rule adds one entry at the front and leaves the last one in place, so the list grows
// from 4 to 5. Code that turns a list position into a kind has to allow for that shift.
TEST(TankSheetKinds, TheListStartsAtTheRaisedOrificeOnlyUnderItsRule)
{
    Model m;
    TankPond(m);
    m.OrificeRaiseRule = 0;
    auto items = TankKindItems(m);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.front(), "オリフィス呑口断面(矩形)");
    EXPECT_EQ(items.back(), "台形堰(槽HWLのみ)");
    m.OrificeRaiseRule = 1;
    items = TankKindItems(m);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items.front(), "雨降後のオリフィス高変更(榊野市)");

    // Captions are looked up by kind code, independent of what the list offers: the overflow weir
    // and the trench have captions although the user cannot pick them here. A code with no entry,
    // such as 14, gives an empty text.
    struct Case { int code; std::string caption; };
    const Case cases[] = {
        {kOutletRectOrifice, "オリフィス呑口断面(矩形)"},
        {kOutletRectWeir, "矩形堰(槽HWLのみ)"},
        {kOutletTankWeir, "越流堰"},
        {kOutletTrench, std::string(SintoKinds()[static_cast<std::size_t>(*SintoKindPosition(kOutletTrench))].text)},
        {14, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TankKindCaption(c.code), c.caption) << "kind " << c.code;
}

// One redisplay case: the tables set up, the count N, the position drawn, then a cell and a stored
// value checked.
struct DrawCase {
    // Names the case in the trace, since the failing table row cannot be told from the line of the
    // assertion.
    const char* what;
    // Facilities without the tank-HWL weir. With 2, position 1 is an orifice, position 2 the
    // overflow weir and position 3 the tank-HWL weir in slot 11; with 3 or 4 the last two roles
    // move down accordingly.
    int n;
    // Runs after LoadTankSheet, so it can plant values the load would have filled in or changed.
    std::function<void(Model&)> setup;
    int pos;
    int col;
    // Compared with its padding: sills are eight characters wide ("  10.500"), widths and
    // coefficients six (" 0.600"). A changed format fails here even when the number is right.
    std::string text;                       // what column `col` shows
    std::function<bool(Model&)> stored;     // what the tables hold afterwards
};

// A redisplay is not read-only: TankDrawPosition first corrects the stored values by the role of
// the position, then formats them. That is why each case checks both a cell's text and the tables.
TEST(TankSheetRedisplay, EachPositionIsDrawnByItsRoleAndCorrected)
{
    const auto nothing = [](Model&) {};
    const auto any = [](Model&) { return true; };
    const DrawCase cases[] = {
        {"an orifice is named and corrected", 2, nothing, 1, 2, "施設-1",
         [](Model& m) { return Slot{m, 1}.kind() == kOutletRectOrifice; }},
        {"an empty orifice's C1 becomes 0.6", 2, nothing, 1, 8, " 0.600", [](Model& m) { return Slot{m, 1}.c1() == 0.6; }},
        {"an empty orifice's C2 becomes 1.8", 2, nothing, 1, 9, " 1.800", [](Model& m) { return Slot{m, 1}.c2() == 1.8f; }},
        {"the overflow weir's sill is the crest", 2, nothing, 2, 1, "  10.500",
         [](Model& m) { return Slot{m, 2}.sill() == static_cast<double>(kCrest); }},
        {"the overflow weir's kind text", 2, nothing, 2, 3, "越流堰",
         [](Model& m) { return Slot{m, 2}.kind() == kOutletTankWeir && Slot{m, 2}.name() == "越流堰"; }},
        {"the overflow weir follows a new crest", 2, [](Model& m) { Slot{m, 2}.sill() = 9.0; m.WeirCrest(1, 1) = 11.25f; },
         2, 1, "  11.250", any},
        {"the tank-HWL weir is a rectangular weir", 2, nothing, 3, 3, "矩形堰(槽HWLのみ)",
         [](Model& m) { return Slot{m, 11}.kind() == kOutletRectWeir; }},
        {"the tank-HWL weir shows its width", 2, nothing, 3, 12, "10.000", any},
        {"the tank-HWL weir shows its height", 2, nothing, 3, 13, " 9.900", any},
        {"a tank-HWL weir stored as a rectangular orifice becomes a weir", 2,
         [](Model& m) { Slot{m, 11}.kind() = kOutletRectOrifice; }, 3, 3, "矩形堰(槽HWLのみ)", any},
        {"a tank-HWL weir stored as a circular orifice stays one", 2,
         [](Model& m) { Slot{m, 11}.kind() = kOutletCircOrifice; }, 3, 3, "オリフィス呑口断面(円形)", any},
        {"a circular orifice's C2 is a small orifice's", 2, [](Model& m) { Slot{m, 1}.kind() = kOutletCircOrifice; },
         1, 9, " 0.600", [](Model& m) { return Slot{m, 1}.c2() == 0.6f; }},
        {"the raised orifice without its rule is rectangular", 2, [](Model& m) { Slot{m, 1}.kind() = 0; }, 1, 3,
         "オリフィス呑口断面(矩形)", any},
        {"the raised orifice under its rule", 2, [](Model& m) { m.OrificeRaiseRule = 1; Slot{m, 1}.kind() = 0; }, 1, 3,
         "雨降後のオリフィス高変更(榊野市)", any},
        {"a name typed as the overflow weir's goes", 2, [](Model& m) { Slot{m, 1}.name() = "越流堰"; }, 1, 2, "施設-1", any},
        // Lowered from 4 to 3: slot 3 becomes the overflow weir, slot 4 keeps its values.
        {"lowered: the former orifice is the overflow weir", 3,
         [](Model& m) { Slot{m, 3}.kind() = 1; Slot{m, 3}.name() = "施設-3"; Slot{m, 3}.sill() = 2.0;
                        // With a count of 3, slot 4 is past the last facility. Drawing position 3
                        // turns slot 3 into the overflow weir, and the old weir's kind and name in
                        // slot 4 must come through unchanged.
                        Slot{m, 4}.kind() = 13; Slot{m, 4}.name() = "越流堰"; Slot{m, 4}.sill() = kCrest; },
         3, 1, "  10.500", [](Model& m) { return Slot{m, 4}.kind() == 13 && Slot{m, 4}.name() == "越流堰"; }},
        // Raised from 3 to 4: the former overflow weir in slot 3 is an orifice again.
        {"raised: the former overflow weir gives up its sill", 4,
         [](Model& m) { Slot{m, 3}.kind() = 13; Slot{m, 3}.name() = "越流堰"; Slot{m, 3}.sill() = kCrest; },
         3, 1, "   0.000", [](Model& m) { return Slot{m, 3}.kind() == kOutletRectOrifice; }},
        {"raised: the former overflow weir takes the default name", 4,
         [](Model& m) { Slot{m, 3}.kind() = 13; Slot{m, 3}.name() = "越流堰"; Slot{m, 3}.sill() = kCrest; },
         3, 2, "施設-3", any},
        // An orifice entered at the crest is no former overflow weir: it keeps its sill.
        {"an orifice at the crest keeps its sill", 2, [](Model& m) { Slot{m, 1}.sill() = kCrest; }, 1, 1, "  10.500", any},
        {"the tank-HWL weir at the crest keeps its sill", 2, [](Model& m) { Slot{m, 11}.sill() = kCrest; }, 3, 1,
         "  10.500", any},
        {"an infiltration pond's S1 of 300 goes", 2,
         [](Model& m) { Slot{m, 1}.kind() = kOutletInfilPond; Slot{m, 1}.c1() = 300.0; Slot{m, 1}.lenN() = 300.5f; },
         1, 31, "      0.000", [](Model& m) { return Slot{m, 1}.lenN() == 300.5f; }},
        {"a large facility's faces default to all faces", 2, [](Model& m) { Slot{m, 1}.kind() = kOutletLargeInfil; },
         1, 33, "側面･底面浸透", [](Model& m) { return Slot{m, 1}.lenN() == 1.0f; }},
        {"a large facility on the bottom only", 2,
         [](Model& m) { Slot{m, 1}.kind() = kOutletLargeInfil; Slot{m, 1}.lenN() = 2.0f; }, 1, 33, "底面浸透", any},
        {"a 三重県 code stays under the formula", 2,
         [](Model& m) { m.MieFlowFormula = 1; Slot{m, 1}.kind() = 1; Slot{m, 1}.c1() = 9.9; }, 1, 8, " 9.900", any},
        {"a 三重県 code without the formula is corrected", 2,
         [](Model& m) { Slot{m, 1}.kind() = 1; Slot{m, 1}.c1() = 9.9; }, 1, 8, " 0.600", any},
        {"an orifice column stays empty for a weir", 2, nothing, 3, 4, "", any},
        {"a trench shows its own caption", 2, [](Model& m) { Slot{m, 1}.kind() = kOutletTrench; }, 1, 34, "0.000", any},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        TankPond(m);
        // The count goes in before the load because the load names the slots by their role, and
        // the role of a slot depends on the count: slot 2 is the overflow weir at 2 but an orifice
        // at 4.
        m.TankOutletCount(1, 1, 1) = static_cast<int16_t>(c.n);
        LoadTankSheet(m);
        c.setup(m);
        ScriptedPrompt prompt;
        const auto texts = TankDrawPosition(m, c.pos, prompt);
        ASSERT_TRUE(texts.has_value());
        // The sheet's column number indexes the returned texts directly, without an offset.
        EXPECT_EQ((*texts)[static_cast<std::size_t>(c.col)], c.text);
        EXPECT_TRUE(c.stored(m));
        // None of these corrections may speak to the user; the pump's stop level, tested below, is
        // the one that does.
        EXPECT_TRUE(prompt.events.empty());
    }
}

// A pump must not stop below its own sill. The redisplay raises the stop level to the sill and
// says so; the other corrections are silent.
TEST(TankSheetRedisplay, APumpAboveItsStopLevelIsToldAndItsStopLevelRaised)
{
    struct Case { float stop; bool told; std::string shown; };
    // The sill is 10.5. A stop at 10.2 is raised to 10.5 with a message, a stop equal to the sill
    // passes silently, and 11.0 is kept as it is.
    const Case cases[] = {{10.2f, true, "  10.500"}, {10.5f, false, "  10.500"}, {11.0f, false, "  11.000"}};
    for (const Case& c : cases) {
        Model m;
        TankPond(m);
        LoadTankSheet(m);
        Slot pump{m, 1};
        pump.kind() = kOutletPump;
        pump.sill() = 10.5;
        pump.dl() = c.stop;
        ScriptedPrompt prompt;
        const auto texts = TankDrawPosition(m, 1, prompt);
        ASSERT_TRUE(texts.has_value());
        // Column 10 shows DL, which for a pump holds the stop level.
        EXPECT_EQ((*texts)[10], c.shown) << c.stop;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), c.told ? 1u : 0u) << c.stop;
        if (c.told) {
            EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message)[0], std::string(kTankPumpStop));
        }
    }
}

// Three facilities make four drawable positions: 1 to 3 and the tank-HWL weir at 4. Positions 0
// and 5 give no texts at all, which callers must tell apart from a row of empty cells.
TEST(TankSheetRedisplay, PositionsBeyondTheHwlWeirAndUnusedSlotsAreNotDrawn)
{
    Model m;
    TankPond(m);
    m.TankOutletCount(1, 1, 1) = 3;
    LoadTankSheet(m);
    // Position 5 and slot 5 are different things. The slot is unused at this count, and the name
    // planted in it shows that neither the refused position nor the four drawn ones write there.
    Slot(m, 5).name() = "kept";
    ScriptedPrompt prompt;
    EXPECT_FALSE(TankDrawPosition(m, 0, prompt).has_value());
    EXPECT_FALSE(TankDrawPosition(m, 5, prompt).has_value());
    for (int pos = 1; pos <= 4; ++pos) EXPECT_TRUE(TankDrawPosition(m, pos, prompt).has_value());
    EXPECT_EQ(Slot(m, 5).name(), "kept");
    EXPECT_EQ(Slot(m, 11).name(), "槽HWL");
}

// A loaded pond with `n` facilities: orifices 0.3 × 0.2 (C1 0.6, C2 1.8) at sills 1.0, 1.5, ...,
// the overflow weir at the crest and the tank-HWL weir at 11.0 (10 × 1, C2 1.8).
void Entered(Model& m, int n)
{
    // The order matters: the count decides the roles that the load fills in, and the load has to
    // come before the entered values so that these replace its defaults.
    TankPond(m);
    m.TankOutletCount(1, 1, 1) = static_cast<int16_t>(n);
    LoadTankSheet(m);
    // Stops before slot n, which belongs to the overflow weir and takes its sill from the crest.
    for (int j = 1; j < n; ++j) {
        Slot o{m, j};
        o.kind() = kOutletRectOrifice;
        // For n = 4 this gives 1.0, 1.5 and 2.0 below the crest of 10.5. At the largest count of
        // 10 the last orifice is at 5.0, so the sills still rise in order.
        o.sill() = 1.0 + 0.5 * (j - 1);
        o.bl() = 0.3f;
        o.dl() = 0.2f;
        o.c1() = 0.6;
        o.c2() = 1.8f;
    }
    Slot hwl{m, kTankHwlSlot};
    hwl.kind() = kOutletRectWeir;
    hwl.sill() = 11.0;
    hwl.bl() = 10.0f;
    hwl.dl() = 1.0f;
    hwl.c2() = 1.8f;
    ScriptedPrompt prompt;
    // The texts are dropped; the drawing is done for its corrections, which put the crest and the
    // kind into the overflow weir's slot. Going to n + 1 includes the tank-HWL weir.
    for (int pos = 1; pos <= n + 1; ++pos) TankDrawPosition(m, pos, prompt);
}

// A typed value meets its range before it is stored, so the redisplay has nothing to correct
// afterwards. A paste, tested further down, takes the other way: stored first, corrected when
// drawn.
TEST(TankSheetCells, TypedValuesAreStoredWithinTheRangeTheRedisplayKeeps)
{
    struct Case {
        const char* what;
        int pos, col;
        std::string typed;
        bool stored;
        // What the cell shows after the edit. A refusal brings back the stored value in its
        // format, and a column that the kind does not use, or a row that does not exist, gives an
        // empty text.
        std::string shown;
        std::string message;
    };
    // The count is 2, so position 3 is the tank-HWL weir and position 4 is off the sheet. Text is
    // read up to where it stops being a number: "2.5m" gives 2.5 and "abc" gives 0, which a sill
    // accepts while a typed width of 0 is refused.
    const Case cases[] = {
        {"letters read as 0 in the sill", 1, 1, "abc", true, "   0.000", ""},
        {"a sill with a unit", 1, 1, "2.5m", true, "   2.500", ""},
        {"a sill beyond the levels' range", 1, 1, "20000", false, "   1.000", std::string(kTankSillRange.message)},
        {"an orifice width as a single", 1, 4, "1.23456", true, " 1.235", ""},
        {"an orifice width of 0", 1, 4, "0", false, " 0.300", "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"},
        {"an orifice width above 10", 1, 4, "10.5", false, " 0.300", "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"},
        {"C1 below 0.3", 1, 8, "0.2", false, " 0.600", "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"},
        {"C2 of 2.5 for a rectangular orifice", 1, 9, "2.5", false, " 1.800", "1≦堰の流量係数(C2)≦2の範囲の数値を入力のこと"},
        {"a 三重県 code without the formula", 1, 8, "9", false, " 0.600", "三重県流量公式基準を選択"},
        {"a column of another kind is read-only", 1, 12, "3", false, "", ""},
        {"the overflow weir stores nothing", 2, 1, "3", false, "  10.500", ""},
        {"the tank-HWL weir's width", 3, 12, "20", true, "20.000", ""},
        {"the tank-HWL weir's width above 500", 3, 12, "600", false, "10.000", "0＜堰断面幅BL(m)≦500の範囲の数値を入力のこと"},
        {"a name as typed", 1, 2, " 主 ", true, " 主 ", ""},
        {"a row below the tank-HWL weir", 4, 1, "3", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Entered(m, 2);
        int listIndex = 1;
        const TankCommit r = TankCommitCell(m, c.pos, c.col, c.typed, listIndex);
        EXPECT_EQ(r.stored, c.stored);
        EXPECT_EQ(r.cellText, c.shown);
        // An empty message next to stored = false is the silent refusal of cells that cannot be
        // edited, as opposed to a value out of range, which gets its text.
        EXPECT_EQ(r.message.value_or(""), c.message);
    }
}

// 9.9 is far above the limit of 1 for C1 and gets in only because the formula is switched on
// before the commit. The redisplay has to make the same exception, or it would put the value back
// to 0.6.
TEST(TankSheetCells, A三重県CodeIsStoredUnderItsFormulaAndKeptByTheRedisplay)
{
    Model m;
    Entered(m, 2);
    m.MieFlowFormula = 1;
    int listIndex = 1;
    const TankCommit r = TankCommitCell(m, 1, 8, "9.9", listIndex);
    EXPECT_TRUE(r.stored);
    EXPECT_EQ(Slot(m, 1).c1(), 9.9);
    ScriptedPrompt prompt;
    TankDrawPosition(m, 1, prompt);
    EXPECT_EQ(Slot(m, 1).c1(), 9.9);
}

// An emptied name stays empty until the next stored edit of the row, even one in another column.
// The name it then takes, "槽天端", is not the "槽HWL" that the load gives.
TEST(TankSheetCells, AnEmptiedHwlNameTakesItsEditNameAtTheNextStoredEdit)
{
    Model m;
    Entered(m, 2);
    int listIndex = 3;
    TankCommitCell(m, 3, 2, "", listIndex);
    EXPECT_EQ(Slot(m, 11).name(), "");
    TankCommitCell(m, 3, 12, "12", listIndex);
    EXPECT_EQ(Slot(m, 11).name(), "槽天端");
    // GridRow holds the edited position afterwards, and TankInsertDelete picks its row from the
    // same field.
    EXPECT_EQ(m.GridRow, 3);
}

// Pasting checks the kind and whether the cell can be edited, but not the range: a C1 of 0.05 is
// stored and becomes 0.6 when drawn.
TEST(TankSheetClipboard, PastesAreStoredAndPutInOrderByTheRedisplayCutsEmpty)
{
    struct Case {
        const char* what;
        int pos, col;
        const char* pasted;   // nullptr: a cut
        bool stored;
        std::string shownAfterRedisplay;
    };
    // What a cut leaves depends on the column. A width stays at 0 because the redisplay has no
    // default for it, while an emptied name or kind is filled again from the position's role.
    const Case cases[] = {
        {"a C1 below the range", 1, 8, "0.05", true, " 0.600"},
        {"a width", 1, 4, "1.5", true, " 1.500"},
        {"a kind by its text", 1, 3, "オリフィス呑口断面(円形)", true, "オリフィス呑口断面(円形)"},
        {"an unknown kind text", 1, 3, "ゲート", false, "オリフィス呑口断面(矩形)"},
        {"a weir refused at position 1", 1, 3, "矩形堰(槽HWLのみ)", false, "オリフィス呑口断面(矩形)"},
        {"the overflow weir's sill", 2, 1, "3", false, "  10.500"},
        {"a cut width", 1, 4, nullptr, true, " 0.000"},
        {"a cut name", 1, 2, nullptr, true, "施設-1"},
        {"a cut weir kind", 3, 3, nullptr, true, "矩形堰(槽HWLのみ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Entered(m, 2);
        // The stored flag is compared for pastes only; for a cut it is the redisplayed text that
        // counts.
        if (c.pasted) EXPECT_EQ(TankPasteCell(m, c.pos, c.col, c.pasted), c.stored);
        else TankCutCell(m, c.pos, c.col);
        ScriptedPrompt prompt;
        const auto texts = TankDrawPosition(m, c.pos, prompt);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ((*texts)[static_cast<std::size_t>(c.col)], c.shownAfterRedisplay);
    }
}

// A refused choice in the grid leaves the stored kind as it was. Each group of positions has its
// own refusal text: the first, the further orifices and the tank-HWL weir.
TEST(TankSheetKinds, EachPositionRefusesTheKindsThatDoNotBelongThere)
{
    struct Case {
        const char* what;
        int pos;
        // A place in the offered list, not a kind code: 2 picks the circular orifice and 4 the
        // trapezoidal weir.
        int listPos;
        std::string refusal;  // "" for accepted
        int16_t kindAfter;
    };
    const Case cases[] = {
        {"a weir at position 1", 1, 3, std::string(kTankKindRefusedFirst), kOutletRectOrifice},
        {"a circular orifice at position 1", 1, 2, "", kOutletCircOrifice},
        {"a weir at an orifice position", 2, 4, std::string(kTankKindRefusedOrifice), kOutletRectOrifice},
        {"an orifice at the tank-HWL weir", 4, 2, std::string(kTankKindRefusedHwl), kOutletRectWeir},
        {"a trapezoidal weir at the tank-HWL weir", 4, 4, "", kOutletTrapWeir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Entered(m, 3);
        EXPECT_EQ(TankChooseKindInGrid(m, c.pos, c.listPos).value_or(""), c.refusal);
        // With three facilities, position 4 translates to slot 11. Reading slot 4 instead would
        // look at an unused slot.
        EXPECT_EQ(Slot(m, TankSlotOfPosition(c.pos, 3)).kind(), c.kindAfter);
    }
}

// The combo differs from the grid in what a refusal leaves behind: a stored kind that belongs to
// the position stays, one that does not is replaced by the position's default.
TEST(TankSheetKinds, TheComboFallsBackToAKindThatBelongs)
{
    struct Case {
        const char* what;
        int pos;
        int16_t before;
        int listPos;
        bool refused;
        int16_t after;
    };
    // A circle at the tank-HWL weir survives a redisplay but not a refused choice here, which
    // makes it a rectangular weir. At an orifice position the fallback is the rectangular orifice.
    const Case cases[] = {
        {"a circular orifice for an orifice", 1, kOutletRectOrifice, 2, false, kOutletCircOrifice},
        {"a weir for an orifice", 1, kOutletCircOrifice, 3, true, kOutletCircOrifice},
        {"a weir for an orifice stored as a weir", 1, kOutletRectWeir, 3, true, kOutletRectOrifice},
        {"anything for the overflow weir", 3, kOutletTankWeir, 1, true, kOutletTankWeir},
        {"an orifice for the tank-HWL weir", 4, kOutletTrapWeir, 1, true, kOutletTrapWeir},
        {"an orifice for a tank-HWL weir stored as a circle", 4, kOutletCircOrifice, 1, true, kOutletRectWeir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Entered(m, 3);
        Slot s{m, TankSlotOfPosition(c.pos, 3)};
        // Set after Entered, whose redisplay would otherwise get the chance to correct a kind that
        // does not belong.
        s.kind() = c.before;
        EXPECT_EQ(TankChooseKindInCombo(m, c.pos, c.listPos).has_value(), c.refused);
        EXPECT_EQ(s.kind(), c.after);
    }
}

// The row commands shift table slots and touch the count, but do not redraw. The sills compared
// are therefore the raw ones, before the redisplay gives the last slot its role as the overflow
// weir.
TEST(TankSheetRows, InsertAndDeleteMoveWholeSlotsAndKeepTheLimits)
{
    struct Case {
        const char* what;
        int n;
        // Taken from GridRow; 0, when no row has been noted, inserts at the top as 1 would.
        int gridRow;
        bool insert;
        TankRowResult result;
        int nAfter;
        std::vector<double> sills;  // slots 1..nAfter afterwards
    };
    // Inserting at 2 turns 1.0, 1.5, 2.0, 10.5 into 1.0, 0.0, 1.5, 2.0, 10.5. Inserting at the
    // tank-HWL weir adds the empty slot after the old crest, and deleting the overflow weir leaves
    // 2.0 last, so in both the last slot waits for the redisplay to get the crest.
    const Case cases[] = {
        {"insert at 2 with 4", 4, 2, true, TankRowResult::Done, 5, {1.0, 0.0, 1.5, 2.0, kCrest}},
        {"insert at the tank-HWL weir", 4, 5, true, TankRowResult::Done, 5, {1.0, 1.5, 2.0, kCrest, 0.0}},
        {"insert with no row noted", 3, 0, true, TankRowResult::Done, 4, {0.0, 1.0, 1.5, kCrest}},
        {"insert at 10 is refused", 10, 1, true, TankRowResult::Full, 10, {}},
        {"delete at 1 with 4", 4, 1, false, TankRowResult::Done, 3, {1.5, 2.0, kCrest}},
        {"delete at the overflow weir", 4, 4, false, TankRowResult::Done, 3, {1.0, 1.5, 2.0}},
        {"delete at 2 is refused", 2, 1, false, TankRowResult::AtLeastTwo, 2, {1.0, kCrest}},
        {"delete at the tank-HWL weir deletes nothing", 3, 4, false, TankRowResult::Outside, 3, {1.0, 1.5, kCrest}},
        {"a row beyond the tank-HWL weir", 3, 6, true, TankRowResult::Outside, 3, {1.0, 1.5, kCrest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Entered(m, c.n);
        m.GridRow = static_cast<int16_t>(c.gridRow);
        EXPECT_EQ(TankInsertDelete(m, c.insert), c.result);
        EXPECT_EQ(TankFacilityCount(m), c.nAfter);
        for (std::size_t j = 0; j < c.sills.size(); ++j)
            EXPECT_DOUBLE_EQ(Slot(m, static_cast<int>(j) + 1).sill(), c.sills[j]) << "slot " << j + 1;
        // Shifting stops short of slot 11, so this sill must survive the refused commands as well
        // as the ones carried out.
        EXPECT_EQ(Slot(m, kTankHwlSlot).sill(), 11.0);  // the tank-HWL weir never moves
    }
}

// Clearing keeps the count and the roles: the slots are emptied, then names, kinds and the crest
// are set again. Tank 2 holds a marker to show that the clearing stays within tank 1.
TEST(TankSheetRows, ClearingEmptiesTankOneAndSetsTheOverflowWeirAgain)
{
    Model m;
    Entered(m, 5);
    m.TankOutletName(1, 1, 1, 2) = "other";
    TankClearValues(m);
    EXPECT_EQ(TankFacilityCount(m), 5);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(Slot(m, j).name(), "施設-" + std::to_string(j));
        EXPECT_EQ(Slot(m, j).sill(), 0.0);
        EXPECT_EQ(Slot(m, j).kind(), kOutletRectOrifice);
    }
    EXPECT_EQ(Slot(m, 5).name(), "越流堰");
    EXPECT_EQ(Slot(m, 5).kind(), kOutletTankWeir);
    EXPECT_EQ(Slot(m, 5).sill(), static_cast<double>(kCrest));
    EXPECT_EQ(Slot(m, 11).name(), "槽HWL");
    // Unlike a load over empty tables, which gives the tank-HWL weir a width of 10, clearing
    // leaves it at 0.
    EXPECT_EQ(Slot(m, 11).bl(), 0.0f);
    EXPECT_EQ(m.TankOutletName(1, 1, 1, 2), "other");
}

// The check looks at stored values and not at what a redisplay would make of them, so each change
// is made after Entered and left undrawn.
TEST(TankSheetCheck, TheSillOrderTheNeededValuesAndThe三重県Refusal)
{
    struct Case {
        const char* what;
        std::function<void(Model&)> change;
        bool pass;
        std::string refusal;
        std::size_t notices;
    };
    // The starting sills are 1.0, 1.5, the crest 10.5 and 11.0 for the tank-HWL weir. They may be
    // equal but not fall: 11.0 in slot 2 lies above the crest and 10.0 in slot 11 below it. Faults
    // are numbered by position, so slot 11 is reported as No4.
    const Case cases[] = {
        {"an entered tank passes", [](Model&) {}, true, "", 0},
        {"equal sills pass", [](Model& m) { Slot{m, 2}.sill() = 1.0; }, true, "", 0},
        {"an orifice above the crest", [](Model& m) { Slot{m, 2}.sill() = 11.0; }, false, "敷高の設定が間違ってします", 0},
        {"the tank-HWL weir below the crest", [](Model& m) { Slot{m, 11}.sill() = 10.0; }, false,
         "敷高の設定が間違ってします", 0},
        {"a missing width is listed once", [](Model& m) { Slot{m, 2}.bl() = 0; Slot{m, 2}.dl() = 0; }, false,
         " No2 に入力不備あり", 0},
        {"two faulty facilities", [](Model& m) { Slot{m, 1}.c2() = 0; Slot{m, 11}.bl() = 0; }, false,
         " No1 No4 に入力不備あり", 0},
        {"a circular orifice with a 三重県 code", [](Model& m) {
             // Facility 1 lacks its width as well, which shows the precedence: the refusal of the
             // circular orifice replaces the list of faulty facilities.
             Slot{m, 1}.bl() = 0;
             Slot{m, 2}.kind() = kOutletCircOrifice;
             Slot{m, 2}.c1() = 9.9;
         }, false, std::string(kTankMieCircular), 0},
        {"a circular orifice with C1 8.99", [](Model& m) {
             // 8.99 is not taken for a code, so the check lets it through although it is above the
             // limit of 1 that typed values have to meet.
             Slot{m, 2}.kind() = kOutletCircOrifice;
             Slot{m, 2}.c1() = 8.99;
         }, true, "", 0},
        {"a stored trench gives its notices", [](Model& m) {
             // The trench is complete, so it passes, yet its dimensions still raise two notices: a
             // notice informs and does not block.
             Slot s{m, 2};
             s.kind() = kOutletTrench;
             s.bl() = 2.1f;
             s.dl() = 2.5f;
             s.lenN() = 10.0f;
             s.c2() = 0.1f;
             m.TankOutletM2(1, 1, 2, 1) = 30.0f;
             m.TankOutletCw(1, 1, 2, 1) = 0.9f;
             m.TankOutletCm(1, 1, 2, 1) = 0.9f;
         }, true, "", 2},
        {"a large facility of width 0 is faulty without a ratio", [](Model& m) {
             // Depth and coefficients are left at usable values, so the zero width alone makes the
             // facility faulty.
             Slot s{m, 2};
             s.kind() = kOutletLargeInfil;
             s.bl() = 0.0f;
             s.c1() = 100.0;
             s.lenN() = 1.0f;
         }, false, " No2 に入力不備あり", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Entered(m, 3);
        c.change(m);
        const TankCheck r = CheckTankSheet(m);
        EXPECT_EQ(r.pass, c.pass);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.notices.size(), c.notices);
    }
}

// A passing check also writes to the model: it zeroes the columns that a facility's kind has no
// use for. Values left over from an earlier kind are planted first, and the orifice's own width
// must remain.
TEST(TankSheetCheck, APassingCheckClearsWhatTheKindsDoNotUse)
{
    Model m;
    Entered(m, 3);
    Slot(m, 1).lenN() = 5.0f;
    m.TankOutletM2(1, 1, 1, 1) = 2.0f;
    m.TankOutletC1(1, 1, 11, 1) = 3.0;
    // Asserted rather than expected, because the clearing below is tied to a check that passes.
    ASSERT_TRUE(CheckTankSheet(m).pass);
    EXPECT_EQ(Slot(m, 1).lenN(), 0.0f);
    EXPECT_EQ(m.TankOutletM2(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(Slot(m, 11).c1(), 0.0);
    EXPECT_EQ(Slot(m, 1).bl(), 0.3f);
}

// Notices and a refusal can come together. The width of 2.1 differs from the 1.5 in the text and
// gives the one notice, while the length and the other trench values, left unset here, make the
// same facility faulty.
TEST(TankSheetCheck, NoticesNameTheTankAndThePosition)
{
    Model m;
    Entered(m, 3);
    Slot s{m, 2};
    s.kind() = kOutletTrench;
    s.bl() = 2.1f;
    s.dl() = 1.0f;
    const TankCheck r = CheckTankSheet(m);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0], "仮定断面1･No2 トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか");
    EXPECT_EQ(r.refusal, " No2 に入力不備あり");
}

}  // namespace
}  // namespace kelvo::gui
