// The rules of the river conditions screen: basin totals, level grid rows, the Tr check and the
// channel section fields.
#include "input/river/kadojokengrid.h"

#include <gtest/gtest.h>

#include <set>

#include "core/model/modelalloc.h"

namespace kelvo::gui {
namespace {

// One stage of two ponds with the river tables sized; pond (1, 2) is the current one.
struct RiverModel {
    // The counts and the river switch are set before ModelAlloc, which gets nothing but the model
    // to size its tables from. The second pond is made current so that code which ignores the pond
    // index and works on the first one fails the tests.
    Model m;
    RiverModel()
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 2;
        m.RiverConditions = kRiverConditionsOn;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 2;
    }
};

// Rows count from the first one down to the first that lacks a positive area or a coefficient;
// what follows is left out of the totals even when complete. With no leading row the count, area
// and mean are all stored as 0.
TEST(RiverBasinTotals, CountsLeadingCompleteRowsAndStoresTheirTotals)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, float>> rows;  // CAr, fr of rows 1..
        int16_t count;
        float area, mean;
    };
    // For the first case the mean is (10 × 0.5 + 20 × 0.9) / 30 = 0.7667, kept to three decimals
    // as 0.767. 0.0625 is exact in binary, so it is a true tie: rounding half to even would give
    // 0.062 instead of 0.063.
    const Case cases[] = {
        {"two rows", {{10, 0.5f}, {20, 0.9f}}, 2, 30.0f, 0.767f},
        {"row 2 without fr", {{10, 0.5f}, {20, 0}}, 1, 10.0f, 0.5f},
        {"row 1 empty", {{0, 0}, {20, 0.9f}}, 0, 0, 0},
        {"negative area ends the rows", {{-5, 0.5f}, {20, 0.9f}}, 0, 0, 0},
        {"a mean of 0.0625 rounds half up", {{1, 0.0625f}}, 1, 1.0f, 0.063f},
        {"all ten rows", std::vector<std::pair<double, float>>(10, {1.5, 0.25f}), 10, 15.0f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RiverModel r;
        Model& m = r.m;
        m.RiverBasinAreaTotal(1, 2) = 99;  // stale totals are replaced
        m.RiverBasinCoefMean(1, 2) = 99;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            m.RiverBasinArea(1, 2, int(i) + 1) = c.rows[i].first;
            m.RiverBasinCoef(1, 2, int(i) + 1) = c.rows[i].second;
        }
        const RiverBasinSums sums = RiverBasinTotals(m, 1, 2);
        EXPECT_EQ(m.RiverBasinCount(1, 2), c.count);
        EXPECT_EQ(m.RiverBasinAreaTotal(1, 2), c.area);
        EXPECT_EQ(m.RiverBasinCoefMean(1, 2), c.mean);
        EXPECT_EQ(sums.rows, c.count);
        EXPECT_EQ(m.RiverBasinCount(1, 1), 0);  // the other pond is untouched
        // One case has a single row and so no second row to look at. Where row 2 is not counted,
        // its area must still be in the model: the totals skip it but do not erase it.
        if (c.rows.size() > 1) {
            EXPECT_EQ(m.RiverBasinArea(1, 2, 2), c.rows[1].first);  // rows stay stored
        }
    }
}

// The count is Int(5 × code × hours × 60 / pitch) + 1, the extra row being time zero, with hours
// raised to at least 24. Pitch 1, code 6 and 24 h give 43200 + 1 = 43201. A pitch of zero or below
// has no count, and neither has a result that is too large: 90001 rows pass, 100001 do not.
TEST(RiverLevelRows, CoversFiveTimesTheCutoffTimesTheDurationAndRefusesTooManyRows)
{
    struct Case {
        float pitch;
        int16_t code;
        float hours;
        std::optional<int32_t> rows;
    };
    const Case cases[] = {
        {1.0f, 6, 24.0f, 43201},   // beyond a 16-bit count, kept whole
        {10.0f, 1, 6.0f, 721},     // durations below 24 h count as 24 h
        {7.0f, 1, 24.0f, 1029},    // 7200 / 7 = 1028.57 → Int
        {2.0f, 5, 120.0f, 90001},
        {1.8f, 5, 120.0f, std::nullopt},  // 180000 / 1.8 = 100000 → 100001 rows
        {0.1f, 6, 120.0f, std::nullopt},
        {0.0f, 1, 24.0f, std::nullopt},
        {-5.0f, 1, 24.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " code " << c.code << " H " << c.hours);
        EXPECT_EQ(RiverLevelRows(c.pitch, c.code, c.hours), c.rows);
    }
    // The overload that takes the model reads the cutoff code and the rain hours of the given
    // pond: 5 × 6 × 48 × 60 / 1 + 1 = 86401. Only pond 2 has its hours set here.
    RiverModel r;
    r.m.CalcCutoffCode = 6;
    r.m.RainHours(1, 2) = 48;
    EXPECT_EQ(RiverLevelRows(r.m, 1, 2, 1.0f), 86401);
}

// The check for a positive value comes first: 0 divides evenly by 10 but still gets the first
// message. A pitch of 0 switches the multiple check off, so 7 and 12.4 pass. The pitch may be a
// fraction, as 1.5 is three steps of 0.5. 20000 is a multiple of 10 and yet refused, so there is
// an upper bound too, which shares the first message.
TEST(RiverArrivalRefusal, RequiresAPositiveMultipleOfTheCalculationPitch)
{
    const std::string positive = "Trは、０より大きい整数値を入力のこと";
    const std::string pitch = "洪水到達時間(tr)は\r\n計算ピッチ(Δt)で割切れる値を入力のこと";
    struct Case {
        float tr, deltaT;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {10, 10, std::nullopt}, {20, 10, std::nullopt}, {5, 10, pitch},      {15, 10, pitch},
        {0, 10, positive},      {-10, 10, positive},    {7, 0, std::nullopt}, {12.4f, 0, std::nullopt},
        {0, 0, positive},       {1.5f, 0.5f, std::nullopt}, {20000, 10, positive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tr " << c.tr << " dt " << c.deltaT);
        EXPECT_EQ(RiverArrivalRefusal(c.tr, c.deltaT), c.message);
    }
}

// Each row names the control that Enter leads to, so the table's order is also the path of the
// focus: every `next` must be the name of the row after it, and the last one leads to the button.
TEST(RiverSectionFields, EachFormChainsItsFieldsToTheNextButton)
{
    for (int16_t shape : {kSectionShapeSingle, kSectionShapeCompound}) {
        SCOPED_TRACE(shape);
        RiverModel r;
        const FieldRows rows = RiverSectionFieldRows(r.m, shape);
        // An assertion rather than an expectation, because front() and back() below are undefined
        // on an empty table.
        ASSERT_EQ(rows.size(), shape == kSectionShapeSingle ? 8u : 14u);
        for (size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_EQ(rows[i].next, rows[i + 1].name);
        EXPECT_EQ(rows.back().next, kRiverNextButton);
        EXPECT_EQ(rows.front().name, shape == kSectionShapeSingle ? "Text17" : "Text4");
        for (const FieldRow& f : rows) {
            EXPECT_EQ(f.rule.storage(), NumericStorage::Single);
            EXPECT_EQ(f.rule.typingLimit(), int(f.rule.mask().size()));
        }
    }
    RiverModel r;
    // The coordinate shape has no field rows; its points are typed into a grid.
    EXPECT_TRUE(RiverSectionFieldRows(r.m, kSectionShapeCoordinates).empty());
    // insert() reports false for a name already in the set, so a control listed twice, even under
    // two shapes, fails here.
    std::set<std::string_view> names;
    for (const RiverSectionField& f : RiverSectionFields()) EXPECT_TRUE(names.insert(f.control).second) << f.control;
}

// The two forms are views of one set of cells: Text19 and Text6 are both B, Text17 and Text4 both
// the bed level. A value typed in one form therefore shows in the other after the shape is
// changed.
TEST(RiverSectionFields, BothFormsStoreIntoTheSameCellsOfTheCurrentPond)
{
    RiverModel r;
    Model& m = r.m;
    const FieldRows single = RiverSectionFieldRows(m, kSectionShapeSingle);
    const FieldRows compound = RiverSectionFieldRows(m, kSectionShapeCompound);
    FindField(single, "Text19")->cell.set(4.5);   // B
    FindField(single, "Text17")->cell.set(-1.5);  // bed level
    FindField(compound, "Text24")->cell.set(2.0);  // HUL
    EXPECT_EQ(m.ChannelSectionB(1, 2, 1, 1), 4.5f);
    EXPECT_EQ(m.RiverBedLevel(1, 2), -1.5f);
    EXPECT_EQ(m.ChannelSectionHUL(1, 2, 1, 1), 2.0f);
    EXPECT_EQ(FindField(compound, "Text6")->cell.get(), 4.5);
    EXPECT_EQ(FindField(compound, "Text4")->cell.get(), -1.5);
    EXPECT_EQ(m.ChannelSectionB(1, 1, 1, 1), 0.0f);
    // The cells look up CurPond at each get or set and not when the rows are built. The tables
    // made above for pond 2 now read pond 1, where B is still 0.
    m.CurPond = 1;  // the rows follow the current pond
    EXPECT_EQ(FindField(single, "Text19")->cell.get(), 0.0);
}

// Follows a typed text all the way: parsed, converted to storage, set in the cell, read back and
// formatted. Text that is no number becomes 0.
TEST(RiverSectionFields, TypedTextIsStoredAsASingleAndShownWithTheMask)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
    };
    // Short values are padded to the mask's width, while 123456.7 outgrows it and is shown whole.
    // The nearest single to it is 123456.703125, yet 123456.700 is expected: digits beyond a
    // single's precision must not appear. Text15 shows one decimal and Text16 four.
    const Case cases[] = {
        {"Text19", "12.3456", "  12.346"}, {"Text19", "123456.7", "123456.700"}, {"Text17", "-1.5", "  -1.500"},
        {"Text17", "abc", "   0.000"},    {"Text15", "1500", "1500.0"},         {"Text16", "0.03", "0.0300"},
        {"Text21", "2", "  2.000"},
    };
    RiverModel r;
    const FieldRows rows = RiverSectionFieldRows(r.m, kSectionShapeSingle);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.typed);
        const FieldRow& f = *FindField(rows, c.field);
        f.cell.set(f.rule.toStorage(NumericRule::Parse(c.typed)));
        EXPECT_EQ(f.rule.display(f.cell.get()), c.shown);
    }
}

// The limits depend on the shape as well as the quantity: a ＤＬ of 0 passes in the single form and
// is refused in the compound one. Bed levels may be zero or negative. Messages are compared
// exactly, line breaks included, and those for the roughness differ between the two forms.
TEST(RiverSectionFields, RefuseWhatTheFormRefuses)
{
    struct Case {
        int16_t shape;
        const char* field;
        double value;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {kSectionShapeSingle, "Text21", 0, std::nullopt},  // a vertical wall
        {kSectionShapeCompound, "Text11", 0, "ＤＬは､0より大きい数値を入力のこと"},
        {kSectionShapeSingle, "Text21", -1, "ＤＬは､0以上の数値を入力のこと"},
        {kSectionShapeSingle, "Text19", 0, "Ｂは､0より大きい数値を入力のこと"},
        {kSectionShapeSingle, "Text15", 0, "河床勾配の分母は\r\n0より大きい数値を入力のこと"},
        {kSectionShapeSingle, "Text16", 0, "粗度係数は､0より大きい数値を入力のこと"},
        {kSectionShapeCompound, "Text2", 0, "粗度係数は\r\n0より大きい数値を入力のこと"},
        {kSectionShapeCompound, "Text8", 0, "ＨRは､0より大きい数値を入力のこと"},
        {kSectionShapeCompound, "Text4", -1.5, std::nullopt},
        {kSectionShapeSingle, "Text17", 0, std::nullopt},
        {kSectionShapeSingle, "Text19", 1e30, "Ｂは､0より大きい数値を入力のこと"},  // beyond any channel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        RiverModel r;
        const FieldRows rows = RiverSectionFieldRows(r.m, c.shape);
        const FieldRow& f = *FindField(rows, c.field);
        // The answer must be the same whether the user presses Enter or leaves the field another
        // way.
        for (auto occasion : {NumericRule::Occasion::Enter, NumericRule::Occasion::Leave})
            EXPECT_EQ(f.rule.refusal(c.value, occasion), c.message);
    }
}

}  // namespace
}  // namespace kelvo::gui
