// Values a hand-edited project brings that the pond check judged too loosely: a coefficient column
// of a row whose kind does not read it (a weir's or a spillway's C1, the two-tank overflow weir's and
// the inflow tank's other cases), the adopted formula's b and the intensities the formula derives;
// and a refusal that names the whole range where the field's message names one bound only.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/model/columnranges.h"
#include "core/model/rangetext.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;

constexpr int kSpill = kOutletSlots;  // the spillway's element of the entered tables

// Stage 1 of two design ponds of the fixture (a 0.4 m orifice, a rectangular spillway), the
// second a two-tank pond: an orifice in slot 1, the overflow weir in slot 2, the tank's HWL weir.
void Ponds(Model& m, const TempFolder& folder)
{
    fixture::SetNetworkSettings(m, kTwoTankDeltaT, 1);
    fixture::SizeNetwork(m, {2}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {2.0, 10.0f, 1.0f, {0.3f}});
    fixture::MakeTwoTankPond(m, 1, 2);
    m.DataFolder = folder / "data";
}

struct Row {
    const char* what;
    int pond;
    std::function<void(Model&, double)> apply;
    std::string field;
};

// A C1 (or C2) of 1E+308 or 3.5E+38, beyond a single's range, in a row whose kind does not read it:
// refused with the row named and the column's whole range, before a report meets it as an infinity.
TEST(PondCheckCoefficients, UnreadColumnsBeyondEveryFieldAreRefusedWithTheirRow)
{
    const std::vector<Row> rows = {
        {"spillway C1", 1, [](Model& m, double v) { m.OutletC1(1, 1, kSpill, 1) = v; }, "洪水吐のC1"},
        {"rectangular weir C1", 1,
         [](Model& m, double v) {
             m.OutletShape(1, 1, 1, 1) = kOutletRectWeir;
             m.OutletC1(1, 1, 1, 1) = v;
         },
         "放流施設1のC1"},
        {"trapezoidal weir C1", 1,
         [](Model& m, double v) {
             m.OutletShape(1, 1, 1, 1) = kOutletTrapWeir;
             m.OutletM2(1, 1, 1, 1) = 0.5f;
             m.OutletC2(1, 1, 1, 1) = 0.6f;
             m.OutletC1(1, 1, 1, 1) = v;
         },
         "放流施設1のC1"},
        {"tank overflow weir C1", 2, [](Model& m, double v) { m.TankOutletC1(1, 2, 2, 1) = v; }, "流入槽の放流施設2のC1"},
        {"tank HWL weir C1", 2, [](Model& m, double v) { m.TankOutletC1(1, 2, kOutletSlots, 1) = v; }, "流入槽の槽HWLのC1"},
    };
    TempFolder folder;
    for (const Row& r : rows)
        for (double v : {1e308, 3.5e38}) {
            SCOPED_TRACE(std::string(r.what) + " " + std::to_string(v));
            Model m;
            Ponds(m, folder);
            ASSERT_FALSE(CheckPondData(m, 1, r.pond)) << "the fixture passes";
            r.apply(m, v);
            const std::optional<PondFault> fault = CheckPondData(m, 1, r.pond);
            ASSERT_TRUE(fault);
            EXPECT_EQ(fault->field, r.field);
            const std::string range = fault->field.back() == '1' ? "10000000" : "1000";
            EXPECT_NE(fault->message.find(range), std::string::npos) << fault->message;
        }
    // a C2 (a single) of 1E+30 in a pond bottom's row, which reads neither column
    {
        Model m;
        Ponds(m, folder);
        m.OutletShape(1, 1, 1, 1) = kOutletBottom;
        m.OutletC2(1, 1, 1, 1) = 1e30f;
        const std::optional<PondFault> fault = CheckPondData(m, 1, 1);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->field, "放流施設1のC2");
        EXPECT_EQ(fault->message, std::string(kUnusedC2Range.message));
    }
    // what an earlier kind leaves in the column passes: an infiltration pond's area left in a weir's C1
    Model m;
    Ponds(m, folder);
    m.OutletC1(1, 1, kSpill, 1) = 4000.0;
    m.TankOutletC1(1, 2, 2, 1) = 0.6;
    EXPECT_FALSE(CheckPondData(m, 1, 1));
    EXPECT_FALSE(CheckPondData(m, 1, 2));
}

// The adopted formula's b beyond what its box holds, and formulas whose coefficients all lie within
// their fields but whose intensity over the rain's blocks is no rain (a denominator at 0 or below
// it, a bracket below 0) or more than any sky gives: refused with the formula named, before the
// pond is calculated as if no rain fell on it or under a flood that cannot be.
TEST(PondCheckCoefficients, AdoptedFormulaBAndTheIntensityItGivesAreJudged)
{
    const struct {
        const char* what;
        double a, b;
        std::string field;  // "" where the pond is calculated
    } cases[] = {
        {"b 1E+308", 1000, 1e308, "降雨強度式のb"},
        {"b -1E+5", 1000, -1e5, "降雨強度式のb"},
        {"denominator 0 at the first block", 1000, -1.0, "降雨強度式の降雨強度式の強度"},
        {"intensity beyond any sky", 1e7, 0.5, "降雨強度式の降雨強度式の強度"},
        {"an ordinary formula", 1000, 5.0, ""},
        {"a small negative b the first block still carries", 1000, -0.5, ""},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        Ponds(m, folder);
        // blocks of 1 minute: t^x + b is 1 + b at the first one
        m.ArrivalTime(1, 1) = 1.0f;
        m.FormulaAAdopted(1, 1) = c.a;
        m.FormulaBAdopted(1, 1) = c.b;
        m.FormulaNSynth(1, 1) = 3.0f;
        m.FormulaMSynth(1, 1) = 5.0f;
        const std::optional<PondFault> fault = CheckPondData(m, 1, 1);
        if (c.field.empty()) {
            EXPECT_FALSE(fault) << fault->field << " " << fault->message;
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->field, c.field);
    }
}

// A refusal of a project's value names every bound of the range: added where the field's message
// leaves one unsaid (a width above 1000 m told only "＞0"), left as it is where it names both.
TEST(RefusalText, NamesTheWholeRange)
{
    EXPECT_EQ(RangeText(NumericRange{0.0, false, 1000.0, true}), "0＜値≦1000");
    EXPECT_EQ(RangeText(NumericRange::Between(-10000, 10000)), "-10000≦値≦10000");
    EXPECT_EQ(RangeText(NumericRange::AtLeast(0.1f)), "0.1≦値");
    EXPECT_EQ(RangeText(NumericRange::Below(9.0)), "値＜9");
    // a box's least value written out as it shows it, not with an exponent
    EXPECT_EQ(RangeText(NumericRange{0.00001f, true, 1e6, false}), "0.00001≦値＜1000000");
    EXPECT_EQ(RangeText(NumericRange{0.0, false, 999.99945, false}), "0＜値＜999.99945");
    EXPECT_EQ(RefusalNamingRange(kOrificeWidthRange), std::string(kOrificeWidthRange.message) + "\r\n(入力範囲：0＜値≦1000)");
    EXPECT_EQ(RefusalNamingRange(kRectBasinLengthRange), std::string(kRectBasinLengthRange.message));

    // the pond check tells it so
    TempFolder folder;
    Model m;
    Ponds(m, folder);
    m.OutletBL(1, 1, 1, 1) = 1e30f;
    const std::optional<PondFault> fault = CheckPondData(m, 1, 1);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->message, RefusalNamingRange(kOrificeWidthRange));
}

}  // namespace
}  // namespace kelvo
