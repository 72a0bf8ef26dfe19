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

TEST(NumericRule, TypedValueWiderThanTheBoxIsRefusedWithWhatTheBoxHolds)
{
    // A typed number whose shown text would not fit the box is refused (the box would show only its
    // right-hand end: 9999999999 as "9999999.000"); a value a screen puts there is still shown whole.
    // The refusal names the widest value of that sign the box shows whole.
    const auto atMost = [](const char* bound) { return "この欄には " + std::string(bound) + " 以下の数値を入力してください"; };
    const auto atLeast = [](const char* bound) { return "この欄には " + std::string(bound) + " 以上の数値を入力してください"; };
    struct Case {
        const char* mask;
        NumericStorage storage;
        int typingLimit;  // -1: the mask's length
        double typed;
        std::optional<std::string> refused;
    };
    const std::vector<Case> cases = {
        {"#####0.000", NumericStorage::Double, -1, 9999999999, atMost("999999.999")},
        {"#####0.000", NumericStorage::Double, -1, 1e308, atMost("999999.999")},
        {"#####0.000", NumericStorage::Double, -1, 999999.999, std::nullopt},
        {"#####0.000", NumericStorage::Double, -1, 999999.9996, atMost("999999.999")},  // rounds to 1000000.000
        {"#####0.000", NumericStorage::Double, -1, -99999.999, std::nullopt},
        {"#####0.000", NumericStorage::Double, -1, -999999.999, atLeast("-99999.999")},
        {"#####0.000", NumericStorage::Single, -1, 1e10, atMost("99999.999")},  // a single shows 7 digits
        {"##0.000", NumericStorage::Double, 10, 123456.5, std::nullopt},  // a typing limit wider than the mask
        {"##0.000", NumericStorage::Double, 10, 1234567.5, atMost("999999.999")},
        {"##0.000", NumericStorage::Single, -1, 1000, atMost("999.999")},
        {"0.000", NumericStorage::Single, 5, 12.34, atMost("9.999")},
        {"#######0", NumericStorage::Double, 8, 123456789, atMost("99999999")},
        {"##0.0", NumericStorage::Double, 0, 1e30, std::nullopt},  // no limit: any width
        {"###0", NumericStorage::Integer, -1, 9999, std::nullopt},
        {"#0", NumericStorage::Integer, -1, 100, atMost("99")},
        {"#0", NumericStorage::Integer, -1, -10, atLeast("-9")},
        {"#######0", NumericStorage::Integer, -1, 32767, std::nullopt},
    };
    using O = NumericRule::Occasion;
    for (const Case& c : cases) {
        NumericRule rule(c.mask, c.storage);
        if (c.typingLimit >= 0) rule.setTypingLimit(c.typingLimit);
        rule.refuseOutside(NumericRange{}, "range text");
        EXPECT_EQ(rule.unheld(c.typed, O::Leave), c.refused) << c.mask << " " << c.typed;
        EXPECT_EQ(rule.unheld(c.typed, O::Enter), c.refused) << c.mask << " " << c.typed;
    }
}

TEST(NumericRule, AWideValueTheFieldRefusesAnywayHearsTheFieldsOwnMessage)
{
    // AP ("##0.000", 7 characters) takes values above 0: -1000 is told "AP＞0のこと" (for Enter its
    // own text), 1000 what the box holds; a field without checks tells its limit.
    NumericRule ap("##0.000", NumericStorage::Single);
    ap.setTypingLimit(7).refuseOutside(NumericRange::Above(0), "AP＞0のこと", "AP＞0のこと(Enter)");
    using O = NumericRule::Occasion;
    EXPECT_EQ(ap.unheld(-1000, O::Leave), std::optional<std::string>("AP＞0のこと"));
    EXPECT_EQ(ap.unheld(-1000, O::Enter), std::optional<std::string>("AP＞0のこと(Enter)"));
    EXPECT_EQ(ap.unheld(1000, O::Leave), std::optional<std::string>("この欄には 999.999 以下の数値を入力してください"));
    EXPECT_EQ(ap.unheld(999.999, O::Enter), std::nullopt);
    EXPECT_EQ(ap.unheld(-1, O::Enter), std::nullopt);  // fits: its check is judged once stored
    EXPECT_EQ(NumericRule("#0").unheld(-100, O::Leave),
              std::optional<std::string>("この欄には -9 以上の数値を入力してください"));
}

TEST(NumericRule, ABlankForZeroBoxShowsZeroEmptyAndReadsItBack)
{
    NumericRule k2("0.00", NumericStorage::Single);
    k2.setTypingLimit(5);
    EXPECT_EQ(k2.display(0), " 0.00");
    k2.setBlankForZero(true);
    EXPECT_TRUE(k2.blankForZero());
    EXPECT_EQ(k2.display(0), "");
    EXPECT_EQ(k2.display(-0.0), "");
    EXPECT_EQ(k2.display(0.8), " 0.80");
    EXPECT_EQ(k2.display(0.001), " 0.00");  // not 0: shown through the mask
    EXPECT_EQ(k2.toStorage(NumericRule::Parse(k2.display(0))), 0);
    EXPECT_TRUE(k2.fits(0));
}

// A typed text is a number or it is refused: letters, a second point or an empty box are not
// numbers (an empty box is 0 only where the box shows 0 blank), told by the field's own message or
// "数値を入力してください"; full-width digits are read as half-width ones.
TEST(NumericRule, ATypedTextThatIsNotANumberIsRefused)
{
    struct Case {
        const char* typed;
        bool blankForZero;
        bool refused;
        double value;  // ReadTyped of an accepted text
    };
    const Case cases[] = {
        {"abc", false, true, 0},   {"12abc", false, true, 0}, {"1.2.3", false, true, 0},
        {"", false, true, 0},      {"   ", false, true, 0},   {"-", false, true, 0},
        {"", true, false, 0},      {"abc", true, true, 0},    {"  0.25", false, false, 0.25},
        {"-1", false, false, -1},  {"1E3", false, false, 1000},
        {"\xef\xbc\x90\xef\xbc\x8e\xef\xbc\x93", false, false, 0.3},  // ０．３
    };
    for (const Case& c : cases) {
        NumericRule rule("##0.0000");
        rule.setBlankForZero(c.blankForZero);
        const auto refusal = rule.notNumber(c.typed);
        EXPECT_EQ(refusal.has_value(), c.refused) << "'" << c.typed << "'";
        if (refusal) EXPECT_EQ(*refusal, NumericRule::kNotNumberMessage);
        else EXPECT_EQ(NumericRule::ReadTyped(c.typed), c.value) << "'" << c.typed << "'";
    }
    // a field with checks says its own message, for Enter its Enter message
    NumericRule start("###0");
    start.refuseOutside(NumericRange::Above(0), "0より大きい正の数値を入力のこと", "開始番号は正の数値");
    EXPECT_EQ(start.notNumber("abc"), std::optional<std::string>("0より大きい正の数値を入力のこと"));
    EXPECT_EQ(start.notNumber("", NumericRule::Occasion::Enter), std::optional<std::string>("開始番号は正の数値"));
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
