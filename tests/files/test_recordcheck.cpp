// The one judgement of a tool's record values: each value against its field, the first refusal in
// the record's order, a 0 taken where it is a value not given, a head naming the value's row, and
// the file's name heading the message shown.
#include "core/files/recordcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {
namespace {

constexpr FieldRange kPositive{"A", NumericRange{0.0, false, 1e9, false}, "A＞0の数値を入力のこと"};
constexpr FieldRange kFraction{"K", NumericRange{0.0, false, 1.0, true}, "0＜K≦1の数値を入力のこと"};

TEST(RecordCheck, EachValueIsJudgedByItsFieldAndAZeroIsTakenOnlyWhereItIsAValueNotGiven)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        bool rangeTakes;  // RangeValue
        bool givenTakes;  // GivenValue: 0 taken
    };
    const Case cases[] = {{0.5, true, true},          {0, false, true},         {-1, false, false},
                          {1e9, false, false},        {3.4e38, false, false},   {1e-300, true, true},
                          {inf, false, false},        {-inf, false, false},     {std::nan(""), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<std::string> range = FirstRefusal({RangeValue(kPositive, c.value)});
        const std::optional<std::string> given = FirstRefusal({GivenValue(kPositive, c.value)});
        // the message names the lower bound only: the range follows on a line of its own
        const std::optional<std::string> refused("A＞0の数値を入力のこと\r\n(入力範囲：0＜値＜1000000000)");
        EXPECT_EQ(range, c.rangeTakes ? std::nullopt : refused);
        EXPECT_EQ(given, c.givenTakes ? std::nullopt : refused);
    }
}

TEST(RecordCheck, TheFirstValueRefusedInTheRecordsOrderIsNamedWithItsHead)
{
    const RecordValues values = {GivenValue(kPositive, 12.5), HeadedValue("No.2の", GivenValue(kFraction, 1.5)),
                                 GivenValue(kPositive, -1)};
    EXPECT_EQ(FirstRefusal(values), "No.2の0＜K≦1の数値を入力のこと");
    EXPECT_EQ(FirstRefusal({HeadedValue("No.2の", GivenValue(kFraction, 1))}), std::nullopt);
    EXPECT_EQ(FirstRefusal({{5, nullptr}, GivenValue(kFraction, 0)}), std::nullopt);  // no judgement: taken
    EXPECT_EQ(FirstRefusal({}), std::nullopt);
}

TEST(RecordCheck, ARefusalIsShownOnceWithABeepUnderTheFilesName)
{
    EXPECT_EQ(RecordRefusalHead("/data/a b/池.usi", "'は､"), "'池.usi'は､\r\n");
    EXPECT_EQ(RecordRefusalHead("Time.$dt", "'は"), "'Time.$dt'は\r\n");
    EXPECT_EQ(RefusalHeadShowing("C:\\data\\r.dat", "'は､"), "'C:\\data\\r.dat'は､\r\n");

    ScriptedPrompt prompt;
    EXPECT_TRUE(CheckRecord({GivenValue(kFraction, 0.5)}, prompt, "'a.usi'は､\r\n"));
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_FALSE(CheckRecord({GivenValue(kFraction, 2), GivenValue(kPositive, -1)}, prompt, "'a.usi'は､\r\n"));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"'a.usi'は､\r\n0＜K≦1の数値を入力のこと"});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
}

}  // namespace
}  // namespace kelvo
