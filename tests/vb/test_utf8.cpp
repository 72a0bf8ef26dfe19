// UTF-8 text as characters: stepping, counting, cutting and decoding, on texts of every sequence
// length and on broken ones.
#include "core/vb/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo {
namespace {

struct StepCase {
    const char* what;
    std::string text;
    std::vector<std::size_t> bytes;  // each character's length, in order
    std::u32string codes;
};

// Every text is stepped character by character; the steps, the count, the decoded code points and
// the text written back from them must agree.
TEST(Utf8, StepsCountsAndDecodesEveryKindOfCharacter)
{
    const StepCase cases[] = {
        {"empty", "", {}, U""},
        {"ASCII", "Q=a1", {1, 1, 1, 1}, U"Q=a1"},
        {"two bytes", "a\xC2\xB1\xC3\x97", {1, 2, 2}, U"a\u00B1\u00D7"},  // a±×
        {"three bytes", "池の", {3, 3}, U"\u6C60\u306E"},
        {"four bytes", "x\xF0\x9F\x98\x80y", {1, 4, 1}, U"x\U0001F600y"},
        {"half-width katakana", "ﾒｯｾｰｼﾞ", {3, 3, 3, 3, 3, 3}, U"\uFF92\uFF6F\uFF7E\uFF70\uFF7C\uFF9E"},
        {"full-width forms", "１－Ａ", {3, 3, 3}, U"\uFF11\uFF0D\uFF21"},
        // Broken: a stray continuation byte, a lead cut off by the next lead, a lead cut off by the
        // end, and a byte that starts nothing; each is one character of one byte, the well-formed
        // characters around them stay whole.
        {"stray continuation", "a\x80" "b", {1, 1, 1}, U"a\uFFFDb"},
        {"lead without continuation", "\xE6" "池", {1, 3}, U"\uFFFD\u6C60"},
        {"cut off at the end", "a\xE6\xB1", {1, 1, 1}, U"a\uFFFD\uFFFD"},
        {"no lead byte", "\xFF" "a", {1, 1}, U"\uFFFDa"},
    };
    for (const StepCase& c : cases) {
        std::vector<std::size_t> steps;
        for (std::size_t i = 0; i < c.text.size(); i += Utf8CharBytes(c.text, i)) steps.push_back(Utf8CharBytes(c.text, i));
        EXPECT_EQ(steps, c.bytes) << c.what;
        EXPECT_EQ(Utf8CharCount(c.text), c.bytes.size()) << c.what;
        EXPECT_EQ(DecodeUtf8(c.text), c.codes) << c.what;
        bool wellFormed = true;
        for (std::size_t i = 0; i < c.text.size(); i += Utf8CharBytes(c.text, i))
            wellFormed = wellFormed && Utf8CharAt(c.text, i).wellFormed;
        if (wellFormed) EXPECT_EQ(EncodeUtf8(c.codes), c.text) << c.what;
        else EXPECT_NE(c.codes.find(kReplacementChar), std::u32string::npos) << c.what;
    }
}

struct CutCase {
    std::string text;
    std::size_t n;
    std::string left;   // the first n characters
    std::string right;  // the last n characters
};

// Cutting never splits a character, and a count beyond the text takes all of it.
TEST(Utf8, CutsAfterWholeCharacters)
{
    const CutCase cases[] = {
        {"abc", 0, "", ""},
        {"abc", 2, "ab", "bc"},
        {"abc", 5, "abc", "abc"},
        {"池の水位", 2, "池の", "水位"},
        {"A\xC2\xB1池\xF0\x9F\x98\x80", 3, "A\xC2\xB1池", "\xC2\xB1池\xF0\x9F\x98\x80"},
        {"ﾒｯｾｰｼﾞ", 4, "ﾒｯｾｰ", "ｾｰｼﾞ"},
        {"a\x80池", 2, "a\x80", "\x80池"},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(Utf8Left(c.text, c.n), c.left) << c.text << " " << c.n;
        EXPECT_EQ(c.text.substr(Utf8SuffixStart(c.text, c.n)), c.right) << c.text << " " << c.n;
    }
    // Mid$: from the 1-based character on, so many characters or the rest.
    EXPECT_EQ(Utf8Mid("2024/04/01", 6, 2), "04");
    EXPECT_EQ(Utf8Mid("池の水位", 2, 2), "の水");
    EXPECT_EQ(Utf8Mid("池の水位", 3), "水位");
    EXPECT_EQ(Utf8Mid("池の水位", 0, 1), "池");
    EXPECT_EQ(Utf8Mid("池の水位", 5, 1), "");
}

// Left$, Mid$ and InStr on decoded characters keep the old 1-based positions.
TEST(Utf8, CharacterStringsKeepTheOldPositions)
{
    const std::u32string t = U"Q=A**2 池";
    EXPECT_EQ(LeftChars(t, 3), U"Q=A");
    EXPECT_EQ(LeftChars(t, -1), U"");
    EXPECT_EQ(LeftChars(t, 99), t);
    EXPECT_EQ(MidChars(t, 4, 3), U"**2");
    EXPECT_EQ(MidChars(t, 8), U"池");
    EXPECT_EQ(MidChars(t, 0, 2), U"");
    EXPECT_EQ(MidChars(t, 9), U"");
    EXPECT_EQ(InStrChars(1, t, U"**"), 4);
    EXPECT_EQ(InStrChars(5, t, U"*"), 5);
    EXPECT_EQ(InStrChars(6, t, U"*"), 0);
    EXPECT_EQ(InStrChars(-3, t, U"池"), 8);
    EXPECT_EQ(InStrChars(20, t, U"Q"), 0);
    EXPECT_EQ(BlankChars(3), U"   ");
    EXPECT_EQ(BlankChars(-2), U"");
}

}  // namespace
}  // namespace kelvo
