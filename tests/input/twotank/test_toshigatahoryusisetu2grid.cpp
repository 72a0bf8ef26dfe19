// The regulating pond's outlet sheet's rules without widgets: the check before the next screen over a
// table of its edge cases, the redisplay with its role rules and corrections, cell editing, cut and
// paste (rows below the pond-HWL weir addressing nothing), the kind tables and the load.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/outlettables.h"
#include "core/seams/prompt.h"
#include "input/twotank/toshigatahoryusisetu2grid.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

// Both levels are exact in binary (10.5 and 9.0), so a float crest copied into a double sill still
// compares equal. The cases placed exactly on a limit rely on that; a crest such as 10.4f would
// differ from the double 10.4.
constexpr float kCrest = 10.5f;        // m, the overflow weir's crest Hc
constexpr double kTankOrifice = 9.0;   // m, the inflow tank's orifice sill

// A handle on one outlet slot of pond (1, 1). It holds a reference to the model and looks the
// element up at every call, so copies write to the same model and later reads see what the tested
// function changed. Inside the EXPECT macros it is built as Slot(m, 1), because the preprocessor
// would split Slot{m, 1} at its comma.
struct Slot {
    Model& m;
    int slot;
    int sec = 1;
    // The sill has no section index: one level serves all sections of the slot, whereas the other
    // accessors depend on sec.
    double& sill() { return m.OutletSill(1, 1, slot); }
    std::string& name() { return m.OutletName(1, 1, slot, sec); }
    int16_t& kind() { return m.OutletShape(1, 1, slot, sec); }
    float& bl() { return m.OutletBL(1, 1, slot, sec); }
    float& dl() { return m.OutletDL(1, 1, slot, sec); }
    double& c1() { return m.OutletC1(1, 1, slot, sec); }
    float& c2() { return m.OutletC2(1, 1, slot, sec); }
    float& lenN() { return m.OutletLenN(1, 1, slot, sec); }
    float& m2() { return m.OutletM2(1, 1, slot, sec); }
    float& cw() { return m.OutletCw(1, 1, slot, sec); }
    float& cm() { return m.OutletCm(1, 1, slot, sec); }
    int32_t& faces() { return m.OutletInfilPos(1, 1, slot, sec); }
};

// Taking the Slot by value is enough, since its reference member carries the writes through to the
// model.
void Soil(Slot s)  // ko, porosity and both influence coefficients of an infiltrating kind
{
    s.c2() = 0.05f;
    s.m2() = 40.0f;
    s.cw() = 0.9f;
    s.cm() = 0.9f;
}

// Pond (1, 1): a two-tank pond as the sheet leaves it, whose check passes: a rectangular flap gate at
// the inflow tank's orifice level, the overflow weir at the crest, a rectangular weir at HWL 11.
void ValidPond(Model& m, int sections = 1)
{
    // The sheet's rows are not the slot numbers: row 1 is slot 1, row 2 is slot 2 and row 3 is
    // slot 11. A fault in slot 11 is therefore reported as No3, and edits of the pond HWL address
    // position 3.
    fixture::OneStageOfPonds(m, 1);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.WeirCrest(1, 1) = kCrest;
    m.TankOutletSill(1, 1, 1, 1) = kTankOrifice;
    // The count covers slots 1 and 2 only. The pond-HWL weir in slot 11 is filled in below without
    // being counted.
    m.OutletFacilityCount(1, 1) = 2;
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(sections);
    m.OutletSill(1, 1, 1) = kTankOrifice;
    m.OutletSill(1, 1, 2) = kCrest;
    m.OutletSill(1, 1, 11) = 11.0;
    // Every section gets the same valid dimensions, so a case that spoils one section leaves the
    // others without faults of their own.
    for (int c = 1; c <= sections; ++c) {
        Slot gate{m, 1, c};
        gate.kind() = kOutletRectOrifice;
        gate.bl() = gate.dl() = 0.3f;
        gate.c1() = 0.6;
        gate.c2() = 1.8f;
        Slot{m, 2, c}.kind() = kOutletTankWeir;
        Slot hwl{m, 11, c};
        hwl.kind() = kOutletRectWeir;
        hwl.bl() = 5.0f;
        hwl.dl() = 0.5f;
        hwl.c2() = 1.8f;
    }
}

// --- The check before the next screen -------------------------------------------------------------

struct CheckCase {
    // One change to the valid pond and the result expected from it. Refusal and notices are
    // separate: a sheet can pass and still return notices, as the infiltration pond with S1 =
    // 399.9 does.
    const char* what;
    std::function<void(Model&)> change;
    std::string refusal;                // "" passes
    std::vector<std::string> notices;   // in order
};

// The section label is part of a notice even when the pond has one section, unlike the refusal
// text, which names sections only in the two-section case. The item brings its own leading space,
// so Notice(1, 1, " X") starts with 仮定断面1･No1 X.
std::string Notice(int sec, int pos, const std::string& item, const std::string& tail = "よろしいですか")
{
    return "仮定断面" + std::to_string(sec) + "･No" + std::to_string(pos) + item + "\r\n" + tail;
}

// Many cases stand on either side of a limit, so that a changed comparison operator shows up: an
// HWL of 10.5 at the crest passes and 10.4 is refused; a large facility's width of 4.999 is
// refused and 5 passes.
const CheckCase kCheckCases[] = {
    {"the pond as left", [](Model&) {}, "", {}},
    {"a pump of capacity 0",
     [](Model& m) {
         Slot s{m, 1};
         // For a pump, C1 holds the capacity and DL the level at which it stops. The stop level of
         // 9.5 lies above the sill of 9.0, which leaves the capacity as the only value under test;
         // 0 is accepted and -0.001 is not.
         s.kind() = kOutletPump, s.c1() = 0, s.dl() = 9.5f;
     },
     "", {}},
    {"a pump of negative capacity", [](Model& m) { Slot s{m, 1}; s.kind() = kOutletPump, s.c1() = -0.001, s.dl() = 9.5f; },
     " No1 に入力不備あり", {}},
    {"a pump below the tank's orifice is not compared",
     [](Model& m) {
         Slot s{m, 1};
         // The sill of 8.0 is a full metre below the inflow tank's orifice at 9.0. The same
         // comparison refuses a rectangular flap gate that is only 1 mm too low, so the pass here
         // depends on the kind being a pump.
         s.kind() = kOutletPump, s.c1() = 0.1, s.sill() = 8.0, s.dl() = 9.0f;
     },
     "", {}},
    {"the flap gate 1 mm below the tank's orifice", [](Model& m) { m.OutletSill(1, 1, 1) = kTankOrifice - 0.001; },
     std::string(kFlapGateBelowTank), {}},
    {"the pond HWL at the crest", [](Model& m) { m.OutletSill(1, 1, 11) = kCrest; }, "", {}},
    {"the pond HWL below the crest", [](Model& m) { m.OutletSill(1, 1, 11) = 10.4; }, "敷高の設定が間違ってします", {}},
    {"a pond bottom without outlet is never noted", [](Model& m) { Slot{m, 1}.kind() = kOutletBottom; }, "", {}},
    {"the HWL weir of width 0", [](Model& m) { Slot{m, 11}.bl() = 0; }, " No3 に入力不備あり", {}},
    {"a facility with every value 0 is noted once",
     [](Model& m) {
         Slot s{m, 1};
         // Four values are at fault, yet the expected text holds No1 a single time: faults are
         // gathered per row, not per value.
         s.bl() = s.dl() = s.c2() = 0, s.c1() = 0;
     },
     " No1 に入力不備あり", {}},
    {"a circular C1 code 9.0", [](Model& m) { Slot s{m, 1}; s.kind() = kOutletCircOrifice, s.c1() = 9.0; },
     "三重県基準は円形オリフィス\r\nには対応していません", {}},
    {"a circular C1 code 9.9 under the formula",
     [](Model& m) {
         // The formula makes codes of this size acceptable for a rectangular orifice in the
         // redisplay and in cell editing, but the circular kind is refused with the formula on or
         // off. The next case, 8.999, fixes the lower side of the limit.
         m.MieFlowFormula = 1;
         Slot s{m, 1};
         s.kind() = kOutletCircOrifice, s.c1() = 9.9;
     },
     "三重県基準は円形オリフィス\r\nには対応していません", {}},
    {"a circular C1 of 8.999", [](Model& m) { Slot s{m, 1}; s.kind() = kOutletCircOrifice, s.c1() = 8.999; }, "", {}},
    {"a square basin W 80.0004 with L 80 (rounded to mm)",
     [](Model& m) {
         Slot s{m, 1};
         // W and L differ by 0.4 mm. Rounded to millimetres both are 80.000, so the basin counts
         // as square, while the width itself is still above 80 and draws the notice. With W
         // exactly 80 the next case expects none.
         s.kind() = kOutletRectBasin, s.bl() = 80.0004f, s.c1() = 80.0, s.dl() = 1.0f, s.lenN() = 1.0f;
         Soil(s);
     },
     "", {Notice(1, 1, " 正方形ます(W=L)の場合は､ます幅W＜80", "と規定されていますがよろしいですか")}},
    {"a square basin of width exactly 80",
     [](Model& m) {
         Slot s{m, 1};
         s.kind() = kOutletRectBasin, s.bl() = 80.0f, s.c1() = 80.0, s.dl() = 1.0f, s.lenN() = 1.0f;
         Soil(s);
     },
     "", {}},
    {"an oblong basin of width exactly 4",
     [](Model& m) {
         Slot s{m, 1};
         // With W = 4 and L = 10 the basin is not square, so the rule for square basins does not
         // come into play; a width of exactly 4 draws no notice.
         s.kind() = kOutletRectBasin, s.bl() = 4.0f, s.c1() = 10.0, s.dl() = 1.0f, s.lenN() = 1.0f;
         Soil(s);
     },
     "", {}},
    {"an infiltration pond with S1 = S2",
     [](Model& m) {
         Slot s{m, 1};
         // S1 is a double and S2 a float, and the two forms of 400.3 are not equal: 400.3f widens
         // to about 400.29999, slightly less than the double. A raw S1 > S2 would refuse this
         // pond, so the comparison has to absorb the float's rounding.
         s.kind() = kOutletInfilPond, s.c1() = 400.3, s.lenN() = 400.3f, s.dl() = 1.0f;
         Soil(s);
     },
     "", {}},
    {"an infiltration pond with S1 > S2",
     [](Model& m) {
         Slot s{m, 1};
         // S1 is held in C1 and S2 in LenN. Here 500 > 450 breaks the order and is refused,
         // whereas an S1 below 400 only leads to a notice.
         s.kind() = kOutletInfilPond, s.c1() = 500.0, s.lenN() = 450.0f, s.dl() = 1.0f;
         Soil(s);
     },
     " No1 に入力不備あり", {}},
    {"an infiltration pond with S1 399.9 is only warned about",
     [](Model& m) {
         Slot s{m, 1};
         s.kind() = kOutletInfilPond, s.c1() = 399.9, s.lenN() = 450.0f, s.dl() = 1.0f;
         Soil(s);
     },
     "", {Notice(1, 1, " 浸透池底面積S1(㎡)≧400と規定されていますが")}},
    {"a large facility W 5", [](Model& m) { Slot s{m, 1}; s.kind() = kOutletLargeInfil, s.bl() = 5, s.dl() = 1, s.c1() = 20, s.faces() = 1; Soil(s); },
     "", {}},
    {"a large facility W 50", [](Model& m) { Slot s{m, 1}; s.kind() = kOutletLargeInfil, s.bl() = 50, s.dl() = 1, s.c1() = 60, s.faces() = 2; Soil(s); },
     "", {}},
    {"a large facility W 4.999",
     [](Model& m) { Slot s{m, 1}; s.kind() = kOutletLargeInfil, s.bl() = 4.999f, s.dl() = 1, s.c1() = 20, s.faces() = 1; Soil(s); },
     " No1 に入力不備あり", {}},
    {"a large facility with face 0 (its faces are OutletInfilPos)",
     [](Model& m) { Slot s{m, 1}; s.kind() = kOutletLargeInfil, s.bl() = 5, s.dl() = 1, s.c1() = 20, s.lenN() = 1, s.faces() = 0; Soil(s); },
     " No1 に入力不備あり", {}},
    {"a large facility of width 0 is noted without a ratio",
     [](Model& m) { Slot s{m, 1}; s.kind() = kOutletLargeInfil, s.bl() = 0, s.dl() = 1, s.c1() = 20, s.faces() = 1; Soil(s); },
     " No1 に入力不備あり", {}},
    {"two sections: faults labelled by section",
     [](Model& m) {
         // The test has already built a one-section pond, so it is built again to give section 2
         // its valid values before the faults go in.
         ValidPond(m, 2);
         // The faults sit in different sections and rows, which shows how the refusal is joined:
         // each section label is followed by its rows, and the closing words appear once at the
         // end.
         Slot{m, 1, 1}.c2() = 0;
         Slot{m, 11, 2}.dl() = 0;
     },
     "仮定断面1･ No1仮定断面2･ No3 に入力不備あり", {}},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description for a
// failing case instead of the struct's raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class PondSheetCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PondSheetCheck, PassesRefusesAndNotices)
{
    Model m;
    ValidPond(m);
    GetParam().change(m);
    Slot gate{m, 1};
    // The assignments run from right to left: the gate's LenN is written first, then remembered. A
    // rectangular orifice has no use for LenN, so 3.0 is planted as a leftover value; other kinds
    // get their own value back, since some of them need it to pass. It must come after the case's
    // change, which may set the kind.
    const float lenBefore = gate.lenN() = gate.kind() == kOutletRectOrifice ? 3.0f : gate.lenN();
    const PondCheck check = CheckPondSheet(m);
    // Only the refusal decides the pass; a case that expects notices must still pass.
    EXPECT_EQ(check.pass, GetParam().refusal.empty());
    EXPECT_EQ(check.refusal, GetParam().refusal);
    EXPECT_EQ(check.notices, GetParam().notices);
    if (gate.kind() == kOutletRectOrifice) {
        // a passing check clears what the kind does not use; a failing one changes nothing
        EXPECT_EQ(gate.lenN(), check.pass ? 0.0f : lenBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PondSheetCheck, ::testing::ValuesIn(kCheckCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // descriptions cannot serve. The index does, which means that a case
                             // inserted in the middle renames those after it.
                             return "case" + std::to_string(info.index);
                         });

// --- The redisplay -------------------------------------------------------------------------------

struct DrawCase {
    // The change is applied to the valid pond before the row is drawn; expect then checks both the
    // corrected model and the shown texts, which are indexed by sheet column (1 the sill, 2 the
    // name, 3 the kind). The message count is the total over both redisplays.
    const char* what;
    int pos;
    std::function<void(Model&)> change;
    std::function<void(Model&, const PondRowTexts&)> expect;
    int messages = 0;
};

const DrawCase kDrawCases[] = {
    {"a former overflow weir in slot 1 with the after-rain rule", 1,
     [](Model& m) {
         m.OrificeRaiseRule = 1;
         Slot s{m, 1};
         s.kind() = kOutletTankWeir, s.name() = "越流堰", s.sill() = kCrest;
     },
     [](Model& m, const PondRowTexts& t) {
         EXPECT_EQ(Slot(m, 1).kind(), kOutletRaisedOrifice);
         EXPECT_EQ(Slot(m, 1).name(), "施設-1");
         // The slot does not inherit the weir's level: the crest of 10.5 is dropped to 0 together
         // with the old name and kind.
         EXPECT_EQ(Slot(m, 1).sill(), 0.0);
         EXPECT_EQ(t[3], "雨降後のオリフィス高変更(榊野市)");
     }},
    {"a former overflow weir in slot 1 without the rule", 1,
     [](Model& m) { Slot{m, 1}.kind() = kOutletTankWeir; },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(Slot(m, 1).kind(), kOutletRectOrifice); }},
    {"a flap gate at the crest keeps its sill", 1, [](Model& m) { m.OutletSill(1, 1, 1) = kCrest; },
     [](Model& m, const PondRowTexts& t) {
         EXPECT_EQ(m.OutletSill(1, 1, 1), kCrest);
         // Levels are shown with three decimals, padded to eight characters, and the padding is
         // part of the comparison.
         EXPECT_EQ(t[1], "  10.500");
     }},
    {"the pond HWL at the crest stays", 3, [](Model& m) { m.OutletSill(1, 1, 11) = kCrest; },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(m.OutletSill(1, 1, 11), kCrest); }},
    {"the HWL row of kind 13 becomes a rectangular weir", 3, [](Model& m) { Slot{m, 11}.kind() = kOutletTankWeir; },
     [](Model& m, const PondRowTexts& t) {
         EXPECT_EQ(Slot(m, 11).kind(), kOutletRectWeir);
         EXPECT_EQ(t[3], "矩形堰(池HWLのみ)");
     }},
    {"the HWL row of kind 0 becomes a rectangular weir", 3, [](Model& m) { Slot{m, 11}.kind() = kOutletRaisedOrifice; },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(Slot(m, 11).kind(), kOutletRectWeir); }},
    {"the overflow weir follows the crest", 2,
     [](Model& m) {
         Slot s{m, 2};
         // Kind, name and sill are all wrong on purpose. The row is derived from the pond's crest,
         // so the 3.0 is overwritten with 10.5 and the columns after the name are shown blank.
         s.kind() = kOutletRectOrifice, s.name() = "x", s.sill() = 3.0;
     },
     [](Model& m, const PondRowTexts& t) {
         EXPECT_EQ(Slot(m, 2).kind(), kOutletTankWeir);
         EXPECT_EQ(t[2], "越流堰");
         EXPECT_EQ(t[3], "");
         EXPECT_EQ(t[1], "  10.500");
         for (int c = 4; c < kSintoGridCols; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], "") << c;
     }},
    {"a rectangular orifice's C1 and C2 of 0 take 0.6 and 1.8", 1,
     [](Model& m) { Slot s{m, 1}; s.c1() = 0, s.c2() = 0; },
     [](Model& m, const PondRowTexts& t) {
         // A zero coefficient is treated as not set and takes the default for the kind. The
         // default goes into the model and not only into the shown text.
         EXPECT_EQ(Slot(m, 1).c1(), 0.6);
         EXPECT_EQ(Slot(m, 1).c2(), 1.8f);
         EXPECT_EQ(t[8], " 0.600");
     }},
    {"a C1 of 1 and a BL of 10 stay", 1, [](Model& m) { Slot s{m, 1}; s.c1() = 1.0, s.bl() = 10.0f; },
     [](Model& m, const PondRowTexts&) {
         // Both values lie on the upper limit of what is kept, so the limits are inclusive; the
         // next case shows a BL of 10.5 being replaced by 0.
         EXPECT_EQ(Slot(m, 1).c1(), 1.0);
         EXPECT_EQ(Slot(m, 1).bl(), 10.0f);
     }},
    {"a BL of 10.5 becomes 0", 1, [](Model& m) { Slot{m, 1}.bl() = 10.5f; },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(Slot(m, 1).bl(), 0.0f); }},
    {"a 三重県 C1 code stays under the formula", 1,
     [](Model& m) {
         // 9.9 is far outside the usual C1 range, which ends at 1, and survives only because the
         // formula is on. Without it a code of 9.0 is replaced by the default 0.6.
         m.MieFlowFormula = 1;
         Slot{m, 1}.c1() = 9.9;
     },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(Slot(m, 1).c1(), 9.9); }},
    {"a 三重県 C1 code without the formula becomes 0.6", 1, [](Model& m) { Slot{m, 1}.c1() = 9.0; },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(Slot(m, 1).c1(), 0.6); }},
    {"a circular orifice keeps C2 0.3, not 1.2", 1,
     [](Model& m) { Slot s{m, 1}; s.kind() = kOutletCircOrifice, s.c2() = 1.2f; },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(Slot(m, 1).c2(), 0.6f); }},
    {"a trapezoidal weir keeps C2 0.7, not 0.8", 3,
     [](Model& m) { Slot s{m, 11}; s.kind() = kOutletTrapWeir, s.c2() = 0.8f; },
     [](Model& m, const PondRowTexts&) { EXPECT_EQ(Slot(m, 11).c2(), 0.6f); }},
    {"a pump stopping below its sill is raised once, with its message", 1,
     [](Model& m) {
         Slot s{m, 1};
         // The stop level of 1.5 is below the sill of 2.0 and is raised to it. Once the two are
         // equal the correction has nothing left to do, so the second redisplay must not repeat
         // the message.
         s.kind() = kOutletPump, s.sill() = 2.0, s.dl() = 1.5f, s.c1() = 0.0125;
     },
     [](Model& m, const PondRowTexts& t) {
         EXPECT_EQ(Slot(m, 1).dl(), 2.0f);
         EXPECT_EQ(t[10], "   2.000");
         // The capacity is shown with six decimals, unlike the levels, so that small values such
         // as 0.0125 stay readable.
         EXPECT_EQ(t[11], " 0.012500");
     },
     1},
    {"a large facility's faces 3 become 1", 1,
     [](Model& m) { Slot s{m, 1}; s.kind() = kOutletLargeInfil, s.faces() = 3; },
     [](Model& m, const PondRowTexts& t) {
         EXPECT_EQ(Slot(m, 1).faces(), 1);
         EXPECT_EQ(t[33], "側面･底面浸透");
     }},
    {"an infiltration pond's S1 of 300 becomes 0, 300.5 stays", 1,
     [](Model& m) { Slot s{m, 1}; s.kind() = kOutletInfilPond, s.c1() = 300.0, s.lenN() = 300.5f; },
     [](Model& m, const PondRowTexts&) {
         // The S1 of exactly 300 is cleared while the S2 of 300.5 in LenN is kept, so 300 itself
         // is already outside the range.
         EXPECT_EQ(Slot(m, 1).c1(), 0.0);
         EXPECT_EQ(Slot(m, 1).lenN(), 300.5f);
     }},
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.what; }

class PondSheetRedisplay : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PondSheetRedisplay, PutsTheRowInOrderAndShowsIt)
{
    Model m;
    ValidPond(m);
    GetParam().change(m);
    // The scripted prompt records messages instead of showing them, which lets the test count
    // them.
    ScriptedPrompt prompt;
    const auto texts = PondDrawPosition(m, GetParam().pos, prompt);
    // An ASSERT, because the following lines dereference the result; an EXPECT would carry on into
    // an empty optional.
    ASSERT_TRUE(texts.has_value());
    GetParam().expect(m, *texts);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), static_cast<std::size_t>(GetParam().messages));
    // a second redisplay changes nothing and says nothing
    const auto again = PondDrawPosition(m, GetParam().pos, prompt);
    EXPECT_EQ(*again, *texts);
    // The prompt keeps its record across both calls, so an unchanged total means that the second
    // call added no message.
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), static_cast<std::size_t>(GetParam().messages));
}

INSTANTIATE_TEST_SUITE_P(Cases, PondSheetRedisplay, ::testing::ValuesIn(kDrawCases),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// An empty result means that there is no row to show, either because the position lies past row 3
// or because the slot's kind code is unknown.
TEST(PondSheetRedisplay, NothingBelowTheHwlRowAndNoKindOutsideTheCodes)
{
    Model m;
    ValidPond(m);
    ScriptedPrompt prompt;
    EXPECT_FALSE(PondDrawPosition(m, 4, prompt).has_value());
    Slot{m, 1}.kind() = 20;
    EXPECT_FALSE(PondDrawPosition(m, 1, prompt).has_value());
}

// --- Cell editing ---------------------------------------------------------------------------------

struct EditCase {
    // An edit can end in three ways: stored without a message, refused with a message, or ignored
    // with neither. The third covers rows that take no input, captions that match no entry and
    // cells that the kind does not offer.
    const char* what;
    int pos, col;
    const char* text;
    std::function<void(Model&)> change;
    std::function<void(Model&)> expect;
    std::string message;  // "" none
    bool stored;
};

// A typed C1 of 9 and one of 9.5 are refused for different reasons: the first is a code that needs
// the formula, the second is simply out of range. The two height cases edit row 1 but check slot
// 11, because an edit anywhere also limits that height: 12.0 becomes 9.9 and 9.5 stays.
const EditCase kEditCases[] = {
    {"a sill typed", 1, 1, "2.5", [](Model&) {}, [](Model& m) { EXPECT_EQ(m.OutletSill(1, 1, 1), 2.5); }, "", true},
    {"letters only as a sill store 0", 1, 1, "abc", [](Model&) {}, [](Model& m) { EXPECT_EQ(m.OutletSill(1, 1, 1), 0.0); },
     "", true},
    {"a 三重県 C1 code without the formula is refused", 1, 8, "9", [](Model&) {},
     [](Model& m) { EXPECT_EQ(Slot(m, 1).c1(), 0.6); }, std::string(kPondMieWithoutFormula), false},
    {"a 三重県 C1 code under the formula", 1, 8, "9", [](Model& m) { m.MieFlowFormula = 1; },
     [](Model& m) { EXPECT_EQ(Slot(m, 1).c1(), 9.0); }, "", true},
    {"a C1 of 9.5 is outside the kept range", 1, 8, "9.5", [](Model&) {},
     [](Model& m) { EXPECT_EQ(Slot(m, 1).c1(), 0.6); }, "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと", false},
    {"a rectangular orifice on the HWL slot gets a height of 9.9 on any edit", 1, 1, "9",
     [](Model& m) { Slot s{m, 11}; s.kind() = kOutletRectOrifice, s.dl() = 12.0f; },
     [](Model& m) { EXPECT_EQ(Slot(m, 11).dl(), 9.9f); }, "", true},
    {"its height of 9.5 stays", 1, 1, "9", [](Model& m) { Slot s{m, 11}; s.kind() = kOutletRectOrifice, s.dl() = 9.5f; },
     [](Model& m) { EXPECT_EQ(Slot(m, 11).dl(), 9.5f); }, "", true},
    {"a weir refused at the flap gate", 1, 3, "矩形堰(池HWLのみ)", [](Model&) {},
     [](Model& m) { EXPECT_EQ(Slot(m, 1).kind(), kOutletRectOrifice); }, std::string(kPondKindRefusedFirst), false},
    {"a pump refused on the HWL row", 3, 3, "ポンプ", [](Model&) {},
     [](Model& m) { EXPECT_EQ(Slot(m, 11).kind(), kOutletRectWeir); }, std::string(kPondKindRefusedHwl), false},
    {"a trapezoidal weir on the HWL row", 3, 3, "台形堰(池HWLのみ)", [](Model&) {},
     [](Model& m) { EXPECT_EQ(Slot(m, 11).kind(), kOutletTrapWeir); }, "", true},
    {"a pump at the flap gate", 1, 3, "ポンプ", [](Model&) {},
     [](Model& m) { EXPECT_EQ(Slot(m, 1).kind(), kOutletPump); }, "", true},
    {"a caption matching no entry keeps the kind", 1, 3, "", [](Model&) {},
     [](Model& m) { EXPECT_EQ(Slot(m, 1).kind(), kOutletRectOrifice); }, "", false},
    {"the overflow weir's row stores nothing typed", 2, 1, "3", [](Model&) {},
     [](Model& m) { EXPECT_EQ(m.OutletSill(1, 1, 2), kCrest); }, "", false},
    {"a blank row below the HWL row stores nothing", 4, 1, "3", [](Model&) {},
     [](Model& m) { EXPECT_EQ(m.OutletSill(1, 1, 11), 11.0); }, "", false},
    {"a negative pump capacity is refused", 1, 11, "-0.001", [](Model& m) { Slot{m, 1}.kind() = kOutletPump; },
     [](Model& m) { EXPECT_EQ(Slot(m, 1).c1(), 0.6); }, std::string(kPondPumpQoMessage), false},
    {"a value of a kind the list lacks is not typed", 1, 20, "1",
     [](Model& m) { Slot{m, 1}.kind() = kOutletTrench; }, [](Model& m) { EXPECT_EQ(Slot(m, 1).bl(), 0.3f); }, "", false},
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

class PondSheetEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(PondSheetEdit, StoresWhatTheRowTakes)
{
    Model m;
    ValidPond(m);
    GetParam().change(m);
    int kindIndex = 1;
    const PondCommit r = PondCommitCell(m, GetParam().pos, GetParam().col, GetParam().text, kindIndex);
    GetParam().expect(m);
    // A missing message and an empty one count as equal here.
    EXPECT_EQ(r.message.value_or(""), GetParam().message);
    EXPECT_EQ(r.stored, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, PondSheetEdit, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// --- Cut and paste ----------------------------------------------------------------------------------

TEST(PondSheetClipboard, BlankRowsAndTheOverflowWeirTakeNothing)
{
    Model m;
    ValidPond(m);
    // blank rows address no slot: a cut leaves the pond HWL, a paste is refused
    PondCutCell(m, 4, 1);
    // 11.0 is the value in slot 11, which belongs to row 3. A position that was mapped to the last
    // slot instead of to none would overwrite it.
    EXPECT_EQ(m.OutletSill(1, 1, 11), 11.0);
    EXPECT_FALSE(PondPasteCell(m, 4, 1, "3"));
    EXPECT_EQ(m.OutletSill(1, 1, 11), 11.0);
    // Row 2 does have a slot, but its level comes from the pond's crest, so the paste is refused
    // for another reason than in the blank row.
    EXPECT_FALSE(PondPasteCell(m, 2, 1, "3"));
    EXPECT_EQ(m.OutletSill(1, 1, 2), kCrest);
    // the rows in use take pasted numbers, names and kinds
    EXPECT_TRUE(PondPasteCell(m, 3, 1, "12.5"));
    EXPECT_EQ(m.OutletSill(1, 1, 11), 12.5);
    // A kind is pasted by its caption and obeys the same limits per row as a typed one: the pump
    // is taken by row 1 and refused by row 3, and an unknown caption leaves the kind alone.
    EXPECT_TRUE(PondPasteCell(m, 1, 3, "ポンプ"));
    EXPECT_EQ(Slot(m, 1).kind(), kOutletPump);
    EXPECT_FALSE(PondPasteCell(m, 1, 3, "何か"));
    EXPECT_EQ(Slot(m, 1).kind(), kOutletPump);
    EXPECT_FALSE(PondPasteCell(m, 3, 3, "ポンプ"));
    EXPECT_EQ(Slot(m, 11).kind(), kOutletRectWeir);
    // a cut of the kind gives the flap gate a rectangular orifice and keeps the weir's kind
    PondCutCell(m, 1, 3);
    // At this point slot 1 is still the pump pasted above, so its return to a rectangular orifice
    // really comes from the cut. Row 3 cannot hold that kind and keeps its weir.
    PondCutCell(m, 3, 3);
    EXPECT_EQ(Slot(m, 1).kind(), kOutletRectOrifice);
    EXPECT_EQ(Slot(m, 11).kind(), kOutletRectWeir);
    PondCutCell(m, 3, 12);
    EXPECT_EQ(Slot(m, 11).bl(), 0.0f);
}

// --- Kind tables and the load ------------------------------------------------------------------------

TEST(PondSheetKinds, ListIndexOfEachCodeAndTheHwlRowsNormalisation)
{
    struct Case {
        int code;
        std::optional<int> index;
    };
    // The index does not follow the order of the codes: 8 comes before 7. Code 13 has index 13,
    // beyond the list of at most six entries, because the overflow weir is not a kind the user can
    // choose. Codes 5 and 12 have no index at all.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{4, 3}, Case{8, 4}, Case{7, 5}, Case{13, 13},
                         Case{5, std::nullopt}, Case{12, std::nullopt}}) {
        EXPECT_EQ(PondKindIndex(c.code), c.index) << c.code;
        if (c.index) {
            EXPECT_EQ(PondKindOfIndex(*c.index), c.code);
        }
    }
    Model m;
    ValidPond(m);
    struct Norm {
        int slot;
        int16_t kind, stored;
        std::optional<int> index;
    };
    // Slot 11 turns codes 0 and 1 into 8 but keeps the weir kinds 7 and 2, while slot 1 keeps its
    // 0. An unknown code such as 5 gives no index and stays stored as it was, so a kind the sheet
    // cannot show is not lost.
    for (const Norm n : {Norm{11, 0, 8, 4}, Norm{11, 1, 8, 4}, Norm{11, 7, 7, 5}, Norm{11, 2, 2, 2}, Norm{1, 0, 0, 0},
                         Norm{2, 13, 13, 13}, Norm{1, 5, 5, std::nullopt}}) {
        Slot{m, n.slot}.kind() = n.kind;
        EXPECT_EQ(PondNormaliseKind(m, n.slot), n.index) << n.slot << " " << n.kind;
        EXPECT_EQ(Slot(m, n.slot).kind(), n.stored);
    }
    m.OrificeRaiseRule = 1;
    EXPECT_EQ(PondKindItems(m).size(), 6u);
    // The rule adds its entry at the front and shifts the others down by one. A row in the shown
    // list therefore equals the kind index only while the rule is on; without it, row 0 is another
    // kind.
    EXPECT_EQ(PondKindItems(m)[0], "雨降後のオリフィス高変更(榊野市)");
    m.OrificeRaiseRule = 0;
    EXPECT_EQ(PondKindItems(m).size(), 5u);
    EXPECT_EQ(PondKindItems(m)[0], "プラップゲート-オリフィス呑口断面(矩形)");
}

TEST(PondSheetLoad, FixesTheShapeAndGivesTheHwlWeirItsDefaults)
{
    Model m;
    ValidPond(m);
    // Both counts are more than the sheet handles, so the load has to bring them down to two
    // facilities and one section.
    m.OutletFacilityCount(1, 1) = 5;
    m.SectionCaseCount(1, 1) = 3;
    Slot{m, 4}.name() = "kept";
    Slot hwl{m, 11};
    hwl.bl() = 0, hwl.dl() = 0, hwl.name() = "";
    Slot{m, 1}.name() = "";
    EXPECT_TRUE(LoadPondSheet(m));  // a count above 2 lowered
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 2);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 1);
    EXPECT_EQ(hwl.bl(), 10.0f);
    EXPECT_EQ(hwl.dl(), 9.9f);
    EXPECT_EQ(hwl.name(), "池HWL");
    EXPECT_EQ(Slot(m, 1).name(), "施設-1");
    EXPECT_EQ(Slot(m, 4).name(), "kept");  // slots beyond the sheet keep what they hold
    // The defaults are applied value by value: the width of 2.5 is kept and only the height of 0
    // becomes 9.9. The load returns false even so, because its result does not report filled-in
    // dimensions.
    hwl.bl() = 2.5f, hwl.dl() = 0;
    EXPECT_FALSE(LoadPondSheet(m));
    EXPECT_EQ(hwl.bl(), 2.5f);
    EXPECT_EQ(hwl.dl(), 9.9f);
}

TEST(PondSheetClear, EmptiesOnlyWhatTheSheetShows)
{
    Model m;
    ValidPond(m);
    // The 7.0 values are markers outside the visible rows and section; they must survive, which
    // shows that the clearing does not run over the whole pond.
    Slot{m, 3}.bl() = 7.0f;             // a slot the sheet does not show
    m.OutletBL(1, 1, 1, 2) = 7.0f;      // a section it does not show
    PondClearValues(m);
    EXPECT_EQ(Slot(m, 1).kind(), kOutletRectOrifice);
    EXPECT_EQ(Slot(m, 1).bl(), 0.0f);
    EXPECT_EQ(Slot(m, 1).name(), "施設-1");
    EXPECT_EQ(Slot(m, 2).kind(), kOutletTankWeir);
    // The overflow weir's sill stays at the crest it is derived from, while the pond HWL's sill,
    // which the user types in, goes to 0. Kinds are kept or reset to valid ones and names return
    // to their defaults, so the cleared sheet can still be drawn.
    EXPECT_EQ(m.OutletSill(1, 1, 2), kCrest);
    EXPECT_EQ(m.OutletSill(1, 1, 11), 0.0);
    EXPECT_EQ(Slot(m, 11).name(), "池HWL");
    EXPECT_EQ(Slot(m, 3).bl(), 7.0f);
    EXPECT_EQ(m.OutletBL(1, 1, 1, 2), 7.0f);
}

}  // namespace
}  // namespace kelvo::gui
