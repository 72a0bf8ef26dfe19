// The numeric input pattern without widgets (NumericRule): parsing, the stored value's precision,
// values beyond the storage or the box refused, the display, the checks' messages and the typing room.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gui/headless/numericrule.h"

namespace kelvo::gui {
namespace {

TEST(NumericRule, ParseReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    const std::vector<Case> cases = {
        {"  1.5m", 1.5}, {"   3.142", 3.142}, {"", 0}, {"abc", 0}, {"-2.25", -2.25},
        {".5", 0.5},     {"1 000", 1000},     {"12abc", 12},         {"1E3", 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(NumericRule::Parse(c.text), c.value) << "'" << c.text << "'";
}

TEST(NumericRule, StoredValueFollowsTheModelsPrecision)
{
    struct Case {
        NumericStorage storage;
        double typed;
        double stored;
    };
    const std::vector<Case> cases = {
        {NumericStorage::Double, 0.1, 0.1},
        {NumericStorage::Single, 0.1, static_cast<double>(0.1f)},
        {NumericStorage::Integer, 2.5, 2},  // halves to the even one
        {NumericStorage::Integer, 3.5, 4},
        {NumericStorage::Integer, -2.5, -2},
        {NumericStorage::Integer, 2.51, 3},
        {NumericStorage::Integer, 99999, 32767},  // held within the 16-bit range
        {NumericStorage::Integer, -99999, -32768},
    };
    for (const Case& c : cases) EXPECT_EQ(NumericRule("#0", c.storage).toStorage(c.typed), c.stored) << c.typed;
}

TEST(NumericRule, ValueBeyondWhatTheStorageHoldsIsRefusedBeforeItIsStored)
{
    // The largest and smallest values of each storage kind are held; the next ones beyond are
    // refused with the field's first refusal message (or a general one for a field without checks).
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    constexpr double kDoubleMax = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        NumericStorage storage;
        double typed;
        bool held;
    };
    const std::vector<Case> cases = {
        {NumericStorage::Double, kDoubleMax, true},
        {NumericStorage::Double, -kDoubleMax, true},
        {NumericStorage::Double, std::numeric_limits<double>::denorm_min(), true},
        {NumericStorage::Double, NumericRule::Parse("1e400"), false},
        {NumericStorage::Double, inf, false},
        {NumericStorage::Double, -inf, false},
        {NumericStorage::Double, std::nan(""), false},
        {NumericStorage::Single, kFloatMax, true},
        {NumericStorage::Single, -kFloatMax, true},
        {NumericStorage::Single, static_cast<double>(std::numeric_limits<float>::denorm_min()), true},
        {NumericStorage::Single, std::nextafter(kFloatMax, inf), false},
        {NumericStorage::Single, -std::nextafter(kFloatMax, inf), false},
        {NumericStorage::Single, 1e308, false},
        {NumericStorage::Single, inf, false},
        {NumericStorage::Single, std::nan(""), false},
        {NumericStorage::Integer, 32767, true},
        {NumericStorage::Integer, -32768, true},
        {NumericStorage::Integer, 32767.4, true},
        {NumericStorage::Integer, -32768.5, true},  // halves to the even one: -32768
        {NumericStorage::Integer, 32767.5, false},  // 32768
        {NumericStorage::Integer, 32768, false},
        {NumericStorage::Integer, -32769, false},
        {NumericStorage::Integer, 1e308, false},
        {NumericStorage::Integer, std::nan(""), false},
    };
    using O = NumericRule::Occasion;
    for (const Case& c : cases) {
        // Without a typing limit: any width is shown, only the storage refuses.
        NumericRule checked("#0", c.storage);
        checked.setTypingLimit(0).refuseOutside(NumericRange::AtLeast(0), "leave text", "enter text");
        NumericRule unchecked("#0", c.storage);
        unchecked.setTypingLimit(0);
        const auto held = [&](std::optional<std::string> text) { return c.held ? std::nullopt : text; };
        const std::string who = std::to_string(static_cast<int>(c.storage)) + " " + std::to_string(c.typed);
        EXPECT_EQ(checked.holds(c.typed), c.held) << who;
        EXPECT_EQ(checked.unheld(c.typed, O::Leave), held("leave text")) << who;
        EXPECT_EQ(checked.unheld(c.typed, O::Enter), held("enter text")) << who;
        EXPECT_EQ(unchecked.unheld(c.typed, O::Leave), held(std::string(NumericRule::kBeyondStorageMessage))) << who;
        // Whatever is typed, the conversion is defined: a single beyond its range becomes infinite.
        if (c.storage == NumericStorage::Single && !c.held && !std::isnan(c.typed)) {
            EXPECT_EQ(std::abs(unchecked.toStorage(c.typed)), inf) << who;
        }
    }
}

TEST(NumericRule, TypedValueWiderThanTheBoxIsRefused)
{
    // A typed number whose shown text would not fit the box is refused (the box would show only its
    // right-hand end: 9999999999 as "9999999.000"); a value a screen puts there is still shown whole.
    struct Case {
        const char* mask;
        NumericStorage storage;
        int typingLimit;  // -1: the mask's length
        double typed;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"#####0.000", NumericStorage::Double, -1, 9999999999, false},
        {"#####0.000", NumericStorage::Double, -1, 1e308, false},
        {"#####0.000", NumericStorage::Double, -1, 999999.999, true},
        {"#####0.000", NumericStorage::Double, -1, 999999.9996, false},  // rounds to 1000000.000
        {"#####0.000", NumericStorage::Double, -1, -99999.999, true},
        {"#####0.000", NumericStorage::Double, -1, -999999.999, false},
        {"#####0.000", NumericStorage::Single, -1, 1e10, false},
        {"##0.000", NumericStorage::Double, 10, 123456.5, true},  // a typing limit wider than the mask
        {"##0.000", NumericStorage::Double, 10, 1234567.5, false},
        {"##0.0", NumericStorage::Double, 0, 1e30, true},  // no limit: any width
        {"###0", NumericStorage::Integer, -1, 9999, true},
        {"#0", NumericStorage::Integer, -1, 100, false},
    };
    using O = NumericRule::Occasion;
    for (const Case& c : cases) {
        NumericRule rule(c.mask, c.storage);
        if (c.typingLimit >= 0) rule.setTypingLimit(c.typingLimit);
        rule.refuseOutside(NumericRange{}, "range text");
        EXPECT_EQ(rule.unheld(c.typed, O::Leave), c.shown ? std::nullopt : std::optional<std::string>("range text"))
            << c.mask << " " << c.typed;
    }
}

TEST(NumericRule, DisplayIsTheMaskRightAlignedToTheTypingLimitAndNeverCut)
{
    struct Case {
        const char* mask;
        NumericStorage storage;
        int typingLimit;  // -1: the mask's length
        double stored;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"##0.000", NumericStorage::Double, -1, 3.14159, "  3.142"},
        {"##0.000", NumericStorage::Double, 10, 3.14159, "     3.142"},
        {"##0.0", NumericStorage::Double, -1, 123456.7, "123456.7"},  // wider than the box: whole
        {"#0", NumericStorage::Double, -1, 0, " 0"},
        {"##0.0", NumericStorage::Double, 0, 1.5, "  1.5"},  // no limit: the mask's width only
        // 2.675f is 2.67499995...: a single is shown with 7 digits first, a double as it is.
        {"##0.00", NumericStorage::Single, -1, static_cast<double>(2.675f), "  2.68"},
        {"##0.00", NumericStorage::Double, -1, static_cast<double>(2.675f), "  2.67"},
        {"###0", NumericStorage::Integer, -1, 48, "  48"},
    };
    for (const Case& c : cases) {
        NumericRule rule(c.mask, c.storage);
        if (c.typingLimit >= 0) rule.setTypingLimit(c.typingLimit);
        EXPECT_EQ(rule.display(c.stored), c.text) << c.mask << " " << c.stored;
    }
    EXPECT_EQ(NumericRule("#,###,##0.00").typingLimit(), 12);  // the commas count
}

TEST(NumericRule, FirstFailingCheckGivesItsMessageForEnterOrLeaving)
{
    // The infiltration pond's bottom area S1: refused at 0 or below, with a different text on Enter;
    // a guideline below 400 only warns.
    NumericRule s1("###0.000");
    s1.refuseOutside(NumericRange::Above(0), "浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと",
                     "浸透池底面積S1(㎡)≧400の数値を入力のこと")
        .refuseUnless([](double v) { return v != 999; }, "second check")
        .warnOutside(NumericRange::AtLeast(400), "浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか");

    using O = NumericRule::Occasion;
    struct Case {
        double value;
        O occasion;
        std::optional<std::string> refusal;
        std::optional<std::string> warning;
    };
    const std::string warn = "浸透池底面積S1(㎡)≧400と規定されていますが\r\nよろしいですか";
    const std::vector<Case> cases = {
        {400, O::Leave, std::nullopt, std::nullopt},
        {399.999, O::Leave, std::nullopt, warn},
        {250, O::Enter, std::nullopt, warn},
        {0, O::Leave, "浸透池底面積S1(㎡)≧400の範囲の数値を入力のこと", warn},
        {0, O::Enter, "浸透池底面積S1(㎡)≧400の数値を入力のこと", warn},
        {999, O::Enter, "second check", std::nullopt},  // no Enter text: the same message
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s1.refusal(c.value, c.occasion), c.refusal) << c.value;
        EXPECT_EQ(s1.warning(c.value), c.warning) << c.value;
    }
    EXPECT_EQ(NumericRule("#0").refusal(-1e9, O::Leave), std::nullopt);  // no checks: all accepted
}

TEST(NumericRule, TypingRoomCountsTheSelectionAsReplaced)
{
    struct Case {
        int limit;
        int textChars;
        int selectedChars;
        int room;
    };
    const std::vector<Case> cases = {
        {5, 0, 0, 5}, {5, 3, 0, 2}, {5, 5, 0, 0}, {5, 5, 5, 5},
        {5, 8, 0, 0},  // a wider value shown by the field: nothing more can be typed ...
        {5, 8, 8, 5},  // ... until it is selected and replaced
        {5, 8, 2, 0},  {0, 100, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        NumericRule rule("#0");
        rule.setTypingLimit(c.limit);
        EXPECT_EQ(rule.typingRoom(c.textChars, c.selectedChars), c.room)
            << c.limit << " " << c.textChars << " " << c.selectedChars;
    }
}

}  // namespace
}  // namespace kelvo::gui
