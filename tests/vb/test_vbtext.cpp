// Val and the number text of the data files.
#include "core/vb/vbtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kelvo {
namespace {

struct ValCase {
    const char* text;
    double expected;
};

TEST(VbTextVal, ReadsTheLeadingNumber)
{
    const ValCase cases[] = {
        {"", 0},           {"abc", 0},         {"-", 0},          {".", 0},         {"+.", 0},
        {"12", 12},        {"  \t 12", 12},    {"12abc", 12},     {"1,000", 1},     {".5", 0.5},
        {"0.5", 0.5},      {"-.25", -0.25},    {"+7", 7},         {"5.", 5},        {"1.2.3", 1.2},
        {"1E3", 1000},     {"1e-2", 0.01},     {"2D2", 200},      {"2d+2", 200},    {"1.5E+20", 1.5e20},
        {"1e", 1},         {"1e+", 1},         {"1ex", 1},        {"007", 7},       {"-0", 0},
        {"6.02", 6.02},    {"1E-05", 1e-05},   {"1 000", 1000},        {"1.#INF", 1},    {"&H10", 0},
        {"\"5\"", 0},      {"- 2 .5 e 1x", -25}, {"\n7\n", 7},
        {"0.000000000000000000000000000001", 1e-30},
    };
    for (const ValCase& c : cases) EXPECT_EQ(Val(c.text), c.expected) << "Val(\"" << c.text << "\")";
}

// Val reads a text that is a number alone in place; what it reads must be what the general
// reading gives, bit for bit (a "-0" that reads +0 and an underflow that reads -0 included): texts
// at the edges of that form, of the exact products (2^53, 10^22) and of the double range, and many
// numbers written as the data files and the libraries write them.
TEST(VbTextVal, FastReadingIsTheGeneralReadingBitForBit)
{
    std::vector<std::string> texts = {
        "0", "-0", "+0", "0.000", "-0.0E+5", "0e99999999", "00012.50", "5.", ".5", "-.5e1", "+.5",
        "1e", "1e+", "1E+05", "1e-05", "2D2", "1.2.3", "1 000", " 1", "1 ", "12abc", "1,5", "-", "+", ".",
        "9007199254740991", "9007199254740992", "9007199254740993", "18014398509481985",
        "9999999999999999999", "10000000000000000000", "123456789012345678901234567890",
        "1e22", "1e23", "123e-22", "123e-23", "0.0000000000000000000001", "4.9406564584124654e-324",
        "2.4703282292062327e-324", "2.2250738585072011e-308", "1.7976931348623157e308",
        "1.7976931348623159e308", "1e-400", "-1e-400", "1E400", "3.4028235e38", "3.4028236e38",
        "1.0000000596046447753906250001", "0.1", "0.3", "18.5575472588814", "10.000017", "1E+15",
    };
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> decade(-30, 30), digits(1, 20);
    std::uniform_int_distribution<int64_t> wide(0, std::numeric_limits<int64_t>::max());
    for (int k = 0; k < 20000; ++k) {
        const double v = unit(rng) * std::pow(10.0, decade(rng));
        texts.push_back(NumText(v));                   // as the data files write a double
        texts.push_back(NumText(static_cast<float>(v)));  // and a single
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", digits(rng), v);
        texts.push_back(buf);
        std::snprintf(buf, sizeof buf, "%.17E", v);
        texts.push_back(buf);
        // a long integer of digits with a point and an exponent somewhere
        std::string n = std::to_string(wide(rng));
        n.insert(static_cast<std::size_t>(k) % (n.size() + 1), ".");
        texts.push_back(n + "e" + std::to_string(decade(rng)));
    }
    auto bits = [](auto x) {
        if constexpr (sizeof x == 8)
            return std::bit_cast<uint64_t>(x);
        else
            return static_cast<uint64_t>(std::bit_cast<uint32_t>(x));
    };
    int mismatches = 0;
    for (const std::string& t : texts) {
        if (bits(Val(t)) != bits(ValGeneral(t)) && ++mismatches <= 5) ADD_FAILURE() << "Val(\"" << t << "\")";
        if (bits(ValF(t)) != bits(ValFGeneral(t)) && ++mismatches <= 5) ADD_FAILURE() << "ValF(\"" << t << "\")";
    }
    EXPECT_EQ(mismatches, 0);
}

// A reader reads a number where it stands: ValPlainNumber gives the end of the number a data file
// writes and its value, or nothing where the text does not start with one the plain way.
TEST(VbTextVal, PlainNumberEndsWhereItsFormEnds)
{
    struct Case {
        const char* text;
        int length;  // characters of the number; -1 for none
        double value;
    };
    const Case cases[] = {
        {"1.5,2", 3, 1.5}, {"-0\r\n", 2, 0.0}, {"1E+05 ", 5, 1e5}, {"7x", 1, 7}, {"2.5.1", 3, 2.5},
        {"\"4\"", -1, 0}, {" 3", -1, 0}, {"1e,", -1, 0}, {"e5", -1, 0}, {"-,", -1, 0}, {"1E400", -1, 0},
        {"-1e-400", -1, 0}, {"", -1, 0},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        double v = 99;
        const char* end = ValPlainNumber(text.data(), text.data() + text.size(), v);
        if (c.length < 0) {
            EXPECT_EQ(end, nullptr) << c.text;
            EXPECT_EQ(v, 99) << c.text;
        } else {
            ASSERT_NE(end, nullptr) << c.text;
            EXPECT_EQ(end - text.data(), c.length) << c.text;
            EXPECT_EQ(std::bit_cast<uint64_t>(v), std::bit_cast<uint64_t>(c.value)) << c.text;
        }
    }
}

TEST(VbTextVal, OutOfRangeMagnitudes)
{
    EXPECT_EQ(Val("1E400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("-1E400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("1E-400"), 0.0);
    EXPECT_EQ(Val("1E99999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ValF("1E39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ValF("3.4E38"), 3.4e38f);
}

// ValF rounds once, straight to single precision. 1.00000005960464477539... lies exactly halfway
// between 1 and the next single up; the decimal just above it must round up, although the nearest
// double of that decimal lies on the halfway point and would round down (to even) a second time.
TEST(VbTextVal, SingleReadRoundsOnce)
{
    const char* justAboveHalfway = "1.0000000596046447753906250001";
    EXPECT_EQ(ValF(justAboveHalfway), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(static_cast<float>(Val(justAboveHalfway)), 1.0f);  // what double rounding would give
}

struct SingleCase {
    float value;
    const char* expected;
};

TEST(VbTextNumText, Singles)
{
    const SingleCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.5f, "0.5"},
        {-0.25f, "-0.25"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {6.02f, "6.02"},
        {3.53f, "3.53"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {16777215.0f, "1.677722E+07"},  // an 8-digit whole number keeps only 7 digits
        {10000000.0f, "1E+07"},
        {9999999.0f, "9999999"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {-0.000015f, "-1.5E-05"},
        {1.5e20f, "1.5E+20"},
        {1e-30f, "1E-30"},
        {3.4028235e38f, "3.402823E+38"},
        {0.99999994f, "0.9999999"},
        {9.9999997e-5f, "0.0001"},   // 9.9999997e-05 rounds up into the plain range
        {99999.992f, "99999.99"},
        {1.1f + 2.2f, "3.3"},
        {0.1f * 3.0f, "0.3"},
        {std::numeric_limits<float>::infinity(), "1.#INF"},
        {-std::numeric_limits<float>::infinity(), "-1.#INF"},
    };
    for (const SingleCase& c : cases) EXPECT_EQ(NumText(c.value), c.expected) << "single " << c.value;
}

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(VbTextNumText, Doubles)
{
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounds up out of the plain range
        {12345678.0, "12345678"},  // a double keeps its eighth digit
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e100, "1E+100"},
        {-1.5e-300, "-1.5E-300"},
        {static_cast<double>(0.1f), "0.100000001490116"},  // a single widened to a double shows its error
        {std::nan(""), "-1.#IND"},
    };
    for (const DoubleCase& c : cases) EXPECT_EQ(NumText(c.value), c.expected) << "double " << c.value;
}

TEST(VbTextNumText, Integers)
{
    EXPECT_EQ(NumText(int16_t{-32768}), "-32768");
    EXPECT_EQ(NumText(int16_t{0}), "0");
    EXPECT_EQ(NumText(int32_t{2147483647}), "2147483647");
    EXPECT_EQ(NumText(12), "12");
}

// The decimal point stays "." whatever locale the program runs under.
TEST(VbTextNumText, IgnoresTheLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(NumText(0.5f), "0.5");
    EXPECT_EQ(NumText(1.5e20), "1.5E+20");
    EXPECT_EQ(Val("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) GTEST_SKIP() << "no comma-decimal locale installed; checked under the C locale only";
}

// A single entered as a decimal of at most 7 significant digits is written and read back as the same
// single: NumText gives the 7-digit decimal nearest the single, which is no farther from it than the
// decimal it came from.
TEST(VbTextNumText, SingleRoundTripThroughValF)
{
    std::vector<float> values = {0.1f,   0.2f,    0.3f,     0.7f,   1.1f,      3.53f,  6.02f,   0.001f,
                                 0.0001f, 1e-5f,  1.5e-5f,  9.999999e-5f, 123.4567f, 1234.567f, 0.3333333f,
                                 1677722e1f, 8388607.0f, 1e7f,  9.999999e6f, 3.402823e38f, 1.175494e-38f,
                                 -2.5e-3f, -999999.9f, 65504.0f, 4.294967e9f};
    std::mt19937 rng(20240101);
    std::uniform_int_distribution<int> mantissa(1000000, 9999999);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int k = 0; k < 20000; ++k) {
        std::string decimal = std::to_string(mantissa(rng)) + "E" + std::to_string(exponent(rng) - 6);
        values.push_back(ValF(decimal));
    }
    // Singles just beside powers of two, where the spacing of singles halves.
    for (int e = -20; e <= 30; ++e) {
        float p = std::ldexp(1.0f, e);
        values.push_back(ValF(NumText(std::nextafter(p, 0.0f))));
        values.push_back(ValF(NumText(std::nextafter(p, 1e30f))));
    }
    for (float v : values) {
        ASSERT_EQ(ValF(NumText(v)), v) << NumText(v);
        ASSERT_EQ(ValF(NumText(-v)), -v) << NumText(-v);
    }
}

TEST(VbTextSingleValue, IsTheDecimalTheSingleWasReadFrom)
{
    // a decimal of at most 6 significant digits (every one a Single tells apart) read into a Single
    // comes back as that decimal's Double, not as the Single's binary value
    EXPECT_EQ(SingleValue(0.8f), 0.8);
    EXPECT_NE(static_cast<double>(0.8f), 0.8);
    EXPECT_EQ(SingleValue(23.8f), 23.8);
    EXPECT_EQ(SingleValue(-0.001f), -0.001);
    EXPECT_EQ(SingleValue(1e-5f), 1e-5);
    EXPECT_EQ(SingleValue(0.0f), 0.0);
    EXPECT_EQ(SingleValue(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
    // over the magnitudes of the tools' inputs, 1e-9 to 999999
    std::mt19937 rng(84);
    std::uniform_int_distribution<int> mantissa(1, 999999);
    std::uniform_int_distribution<int> exponent(-15, 0);
    for (int k = 0; k < 20000; ++k) {
        const std::string decimal = std::to_string(mantissa(rng)) + "E" + std::to_string(exponent(rng));
        ASSERT_EQ(SingleValue(ValF(decimal)), std::stod(decimal)) << decimal;
    }
}

TEST(VbTextNumText, DoubleRoundTripOfFifteenDigitDecimals)
{
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int64_t> mantissa(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int k = 0; k < 20000; ++k) {
        double v = Val(std::to_string(mantissa(rng)) + "E" + std::to_string(exponent(rng)));
        ASSERT_EQ(Val(NumText(v)), v) << NumText(v);
    }
}

}  // namespace
}  // namespace kelvo
