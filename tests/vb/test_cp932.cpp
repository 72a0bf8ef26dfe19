// The CP932 codec and the byte width of texts.
#include "core/vb/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace kelvo {
namespace {

struct CodeCase {
    const char* utf8;
    const char* cp932;
};

// Characters whose codes differ between CP932 and plain Shift_JIS, the half-width katakana of the
// message title, and the texts the data files carry.
TEST(Cp932Codec, MapsBothWays)
{
    const CodeCase cases[] = {
        {"①", "\x87\x40"},
        {"⑩", "\x87\x49"},
        {"～", "\x81\x60"},  // U+FF5E
        {"－", "\x81\x7C"},  // U+FF0D
        {"ﾒｯｾｰｼﾞ", "\xD2\xAF\xBE\xB0\xBC\xDE"},
        {"河川水位", "\x89\xCD\x90\xEC\x90\x85\x88\xCA"},
        {"ソ表\\~", "\x83\x5C\x95\x5C\x5C\x7E"},  // "\" as a trail byte and as itself; "~" stays ASCII
        {"KE-GEN-I", "KE-GEN-I"},
        {"", ""},
    };
    for (const CodeCase& c : cases) {
        bool encOk = false;
        bool decOk = false;
        EXPECT_EQ(Cp932Encode(c.utf8, &encOk), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932Decode(c.cp932, &decOk), c.utf8) << c.utf8;
        EXPECT_TRUE(encOk && decOk) << c.utf8;
    }
    // All ten circled numerals are consecutive codes.
    const char* circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
    for (int k = 0; k < 10; ++k) {
        std::string code = {'\x87', static_cast<char>(0x40 + k)};
        EXPECT_EQ(Cp932Encode(circled[k]), code);
    }
}

// Pure 7-bit text skips the converter: each such byte must read and write as the converter itself
// reads and writes it inside a text that also holds a double-byte character.
TEST(Cp932Codec, SevenBitTextMatchesTheConverter)
{
    const std::string kanji = "表";                // UTF-8
    const std::string kanjiCp932 = "\x95\x5C";    // CP932
    for (int b = 0; b < 0x80; ++b) {
        const std::string one(1, static_cast<char>(b));
        bool okShort = false, okLong = false;
        const std::string decoded = Cp932Decode(one, &okShort);
        const std::string viaConverter = Cp932Decode(one + kanjiCp932, &okLong);
        EXPECT_EQ(decoded + kanji, viaConverter) << "byte " << b;
        EXPECT_EQ(okShort, okLong) << "byte " << b;
        const std::string encoded = Cp932Encode(one, &okShort);
        EXPECT_EQ(encoded + kanjiCp932, Cp932Encode(one + kanji, &okLong)) << "byte " << b;
        EXPECT_EQ(okShort, okLong) << "byte " << b;
    }
}

TEST(Cp932Codec, UnencodableCharacterBecomesQuestionMark)
{
    bool ok = true;
    EXPECT_EQ(Cp932Encode("a\xF0\x9F\x98\x80" "b", &ok), "a?b");  // an emoji
    EXPECT_FALSE(ok);
    EXPECT_FALSE(Cp932Encodable("池\xF0\x9F\x98\x80"));
    EXPECT_TRUE(Cp932Encodable("調節池①～"));

    // Bytes that are not UTF-8 are reported the same way, one "?" per bad byte.
    ok = true;
    EXPECT_EQ(Cp932Encode("x\xFFy", &ok), "x?y");
    EXPECT_FALSE(ok);

    // The flag is reset by the next good call.
    Cp932Encode("ok", &ok);
    EXPECT_TRUE(ok);
}

TEST(Cp932Codec, InvalidBytesDecodeToReplacementCharacter)
{
    bool ok = true;
    // 0x85 0x40 is an unassigned pair; the bad lead byte alone is dropped, so "@" survives.
    std::string decoded = Cp932Decode("a\x85\x40" "b", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(decoded.substr(0, 4), "a\xEF\xBF\xBD");
    EXPECT_EQ(decoded.back(), 'b');

    // A lead byte cut off at the end of the data.
    ok = true;
    EXPECT_EQ(Cp932Decode("x\x88", &ok), "x\xEF\xBF\xBD");
    EXPECT_FALSE(ok);
}

TEST(Cp932AnsiLenB, CountsBytesInTheCodePage)
{
    EXPECT_EQ(AnsiLenB(""), 0);
    EXPECT_EQ(AnsiLenB("ab"), 2);
    EXPECT_EQ(AnsiLenB("調節"), 4);
    EXPECT_EQ(AnsiLenB("ﾒｯｾｰｼﾞ"), 6);
    EXPECT_EQ(AnsiLenB("1段目①$$$"), 1 + 2 + 2 + 2 + 3);
    EXPECT_EQ(AnsiLenB("\xF0\x9F\x98\x80"), 1);  // written as "?"
}

// Each thread keeps its own descriptors; conversions on several threads do not disturb each other.
TEST(Cp932Codec, WorksOnSeveralThreads)
{
    auto work = [](bool* good) {
        *good = true;
        for (int k = 0; k < 2000; ++k)
            *good = *good && Cp932Decode(Cp932Encode("調節池①")) == "調節池①";
    };
    bool a = false, b = false;
    std::thread t1(work, &a), t2(work, &b);
    t1.join();
    t2.join();
    EXPECT_TRUE(a && b);
}

}  // namespace
}  // namespace kelvo
