// The rule of a grid cell's text, typed or pasted: what each storage kind accepts (its largest and
// smallest values included), texts that are no number, infinities, a column's own range, full-width
// digits read as a Japanese user means them, and the message of a paste that left something out.
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

#include "gui/headless/gridcellrule.h"
#include "gui/headless/gridnumber.h"

namespace {

using kelvo::NumericRange;
using kelvo::gui::CheckGridCell;
using kelvo::gui::GridCellRule;
using kelvo::gui::GridPasteReport;
using kelvo::gui::HalfWidthNumberText;
using kelvo::gui::kGridNotNumberMessage;
using kelvo::gui::NumericRule;
using kelvo::gui::NumericStorage;
using kelvo::gui::ReadGridNumber;

constexpr const char* kCell = "No.3 流量(m3/s)";
constexpr const char* kNegative = "0以上の数値を入力してください";

// A column of `storage`; `nonNegative` adds the range check of a column that takes no negatives.
GridCellRule Column(NumericStorage storage, bool nonNegative = false)
{
    NumericRule rule("0.000", storage);
    if (nonNegative) rule.refuseOutside(NumericRange::AtLeast(0), kNegative);
    return {rule, kCell};
}

std::string Refusal(std::string_view why) { return std::string(kCell) + "\r\n" + std::string(why); }

TEST(GridCellRule, EachStorageKindTakesWhatItHoldsAndRefusesTheRestNamingTheCell)
{
    const std::string beyond(NumericRule::kBeyondStorageMessage);
    const std::string notNumber(kGridNotNumberMessage);
    struct Case {
        const char* text;
        NumericStorage storage;
        bool nonNegative;
        std::optional<double> stored;  // the stored value; none: refused with `why`
        std::string why;
    };
    using S = NumericStorage;
    const Case cases[] = {
        // plain numbers, blanks as the grid shows them, an emptied cell
        {"2.5", S::Double, false, 2.5, ""},
        {"  12.000", S::Single, false, 12.0, ""},
        {"", S::Double, true, 0.0, ""},
        {".5", S::Double, false, 0.5, ""},
        {"1E-05", S::Double, false, 1e-5, ""},
        {"1D3", S::Double, false, 1000.0, ""},
        // no number
        {"abc", S::Double, false, std::nullopt, notNumber},
        {"12abc", S::Double, false, std::nullopt, notNumber},
        {"1.2.3", S::Single, false, std::nullopt, notNumber},
        {"-", S::Integer, false, std::nullopt, notNumber},
        {"1e", S::Double, false, std::nullopt, notNumber},
        {"&H10", S::Integer, false, std::nullopt, notNumber},
        // not finite
        {"1e400", S::Double, false, std::nullopt, beyond},
        {"-1e400", S::Single, false, std::nullopt, beyond},
        // the largest and smallest values each kind holds, and the next beyond them
        {"1.7976931348623157e308", S::Double, false, DBL_MAX, ""},
        {"-1.7976931348623157e308", S::Double, false, -DBL_MAX, ""},
        {"1.7976931348623159e308", S::Double, false, std::nullopt, beyond},
        {"3.4028234663852886e38", S::Single, false, static_cast<double>(FLT_MAX), ""},
        {"-3.4028234663852886e38", S::Single, false, -static_cast<double>(FLT_MAX), ""},
        {"3.5e38", S::Single, false, std::nullopt, beyond},
        {"1e308", S::Single, false, std::nullopt, beyond},
        {"32767", S::Integer, false, 32767.0, ""},
        {"-32768", S::Integer, false, -32768.0, ""},
        {"32767.4", S::Integer, false, 32767.0, ""},
        {"32768", S::Integer, false, std::nullopt, beyond},
        {"-32769", S::Integer, false, std::nullopt, beyond},
        // the column's own range, after the storage's
        {"-5", S::Double, true, std::nullopt, kNegative},
        {"-5", S::Double, false, -5.0, ""},
        {"-0.0001", S::Single, true, std::nullopt, kNegative},
        {"1e308", S::Double, true, 1e308, ""},
        // full-width digits, signs and point read as their half-width forms
        {"１２", S::Double, false, 12.0, ""},
        {"－５", S::Double, true, std::nullopt, kNegative},
        {"＋１．２５", S::Single, false, 1.25, ""},
        {"１\u3000２", S::Integer, false, 12.0, ""},
        {"\u22123", S::Integer, false, -3.0, ""},
        {"１２ａ", S::Double, false, std::nullopt, notNumber},
    };
    for (const Case& c : cases) {
        const std::string who = std::string("\"") + c.text + "\" kind " + std::to_string(static_cast<int>(c.storage));
        const auto verdict = CheckGridCell(Column(c.storage, c.nonNegative), c.text);
        if (c.stored) {
            EXPECT_EQ(verdict.refusal, std::nullopt) << who;
            EXPECT_EQ(verdict.value, *c.stored) << who;
        } else {
            EXPECT_EQ(verdict.refusal, Refusal(c.why)) << who;
        }
    }
}

TEST(GridCellRule, AnAcceptedTextReachesTheScreenHalfWidthWithoutBlanks)
{
    const GridCellRule column = Column(NumericStorage::Double);
    EXPECT_EQ(CheckGridCell(column, "１２．５").text, "12.5");
    EXPECT_EQ(CheckGridCell(column, "  0.400 ").text, "0.400");
    EXPECT_EQ(CheckGridCell(column, "").text, "");
    EXPECT_EQ(HalfWidthNumberText("Ｅ水位１"), "E水位1") << "only a number's characters change";
    EXPECT_EQ(ReadGridNumber("1 2"), 12.0) << "blanks inside are ignored as Val ignores them";
}

TEST(GridCellRule, APasteReportNamesTheFirstRefusalTheCountAndTheLinesDropped)
{
    struct Case {
        std::optional<std::string> first;
        int refused;
        int dropped;
        std::string report;
    };
    const std::string first = Refusal(kGridNotNumberMessage);
    const Case cases[] = {
        {std::nullopt, 0, 0, ""},
        {first, 1, 0, first},
        {first, 3, 0, first + "\r\n貼り付けなかったセル：3個"},
        {std::nullopt, 0, 5, "表に入りきらない5行は貼り付けませんでした"},
        {first, 2, 1, first + "\r\n貼り付けなかったセル：2個\r\n表に入りきらない1行は貼り付けませんでした"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridPasteReport(c.first, c.refused, c.dropped), c.report) << c.refused << " " << c.dropped;
}

}  // namespace
