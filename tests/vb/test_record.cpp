// Records written as Write # and read back as Input # / Line Input #.
#include "core/vb/record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/vb/cp932.h"

namespace kelvo {
namespace {

TEST(RecordWriter, ExactBytesOfASmallRecord)
{
    RecordWriter w;
    w.num(6.02f).str("KE-GEN-I").endLine();
    w.num(0.5f).num(int16_t{-3}).num(1e-5).str("").empty().endLine();
    w.endLine();  // an empty line
    w.str("say \"hi\"").endLine();
    w.rawLine("a, b");
    EXPECT_EQ(w.bytes(),
              "6.02,\"KE-GEN-I\"\r\n"
              "0.5,-3,1E-05,\"\",\r\n"
              "\r\n"
              "\"say \"\"hi\"\"\"\r\n"
              "a, b\r\n");
    EXPECT_TRUE(w.encodeOk());
}

TEST(RecordWriter, WritesCp932AndReportsUnencodableText)
{
    RecordWriter w;
    w.str("河川水位").endLine();
    EXPECT_EQ(w.bytes(), "\"\x89\xCD\x90\xEC\x90\x85\x88\xCA\"\r\n");
    EXPECT_TRUE(w.encodeOk());

    w.str("\xF0\x9F\x98\x80").endLine();
    EXPECT_FALSE(w.encodeOk());
    EXPECT_EQ(w.bytes().substr(w.bytes().size() - 5), "\"?\"\r\n");
}

TEST(RecordWriter, RawLineEndsAnOpenLineFirst)
{
    RecordWriter w;
    w.num(1).rawLine("x");
    EXPECT_EQ(w.bytes(), "1\r\nx\r\n");
}

// A file far longer than the writer's first room, its bytes taken part way too: every value and
// separator where the text of its own NumText puts it.
TEST(RecordWriter, LongFileHasEveryValueInPlace)
{
    RecordWriter w;
    std::string want;
    std::string halfway;
    for (int i = 0; i < 60000; ++i) {
        const double level = 10.0 + i * 0.001;
        const float single = static_cast<float>(i) / 7.0f;
        w.num(level).num(single).num(int32_t{i}).empty().endLine();
        want += NumText(level) + "," + NumText(single) + "," + std::to_string(i) + ",\r\n";
        if (i == 30000) halfway = w.bytes();
    }
    EXPECT_EQ(halfway, want.substr(0, halfway.size()));
    EXPECT_EQ(w.bytes(), want);
}

// A column written through its memo has the bytes of every value formatted anew: runs of one value,
// values that alternate, the two zeros, values of the general formatter and values that are not
// numbers.
TEST(RecordWriter, AMemoWritesWhatFormattingAnewWrites)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> column = {0.1744, 0.1744, 0.1744, 0.0, -0.0, -0.0, 0.0, 1e-05, 1e-05, 2.5e+20,
                                        0.1744, 0.1745, 0.1744, nan, nan, inf, -inf, -inf, 12.345, 12.345};
    RecordWriter memoed, plain;
    NumTextMemo memo;
    for (const double v : column) {
        memoed.num(v, memo).endLine();
        plain.num(v).endLine();
    }
    EXPECT_EQ(memoed.bytes(), plain.bytes());
    EXPECT_EQ(memoed.view(), plain.bytes());

    // A value's text taken from where the file holds it, and formed anew where the place given does
    // not lie within the file; the memo then holds the value's text.
    RecordWriter again;
    NumTextMemo kept;
    const std::size_t at = again.size();
    again.num(-12.345, kept).endLine();
    const std::size_t size = again.size() - at - 2;
    NumTextMemo taken, formed;
    again.numWritten(-12.345, at, size, taken).endLine();
    again.numWritten(0.1744, again.size() + 1, size, formed).num(0.1744, formed).endLine();
    EXPECT_EQ(again.bytes(), "-12.345\r\n-12.345\r\n0.1744,0.1744\r\n");
    EXPECT_TRUE(taken.holds(-12.345));
}

TEST(RecordRoundTrip, EveryKindOfValue)
{
    const std::string texts[] = {"a,b", "say \"hi\"", "\"", "\"\"", "  blanks  ", "調節池①～－", "ﾒｯｾｰｼﾞ", ""};
    const float singles[] = {0.1f, 1.0f / 3.0f, -1.5e-7f, 3.4e38f, 6.02f};
    const double doubles[] = {0.1 + 0.2, 1.0 / 7.0, -1e-300, 123456789012345.0};

    RecordWriter w;
    for (const std::string& t : texts) w.str(t);
    w.endLine();
    for (float f : singles) w.num(f);
    w.endLine();
    for (double d : doubles) w.num(d);
    w.num(int16_t{-32768}).num(int32_t{2147483647}).empty().num(12).endLine();
    ASSERT_TRUE(w.encodeOk());

    RecordReader r(w.bytes());
    EXPECT_TRUE(r.decodeOk());
    for (const std::string& t : texts) EXPECT_EQ(r.str(), t);
    // Each number comes back as the value of its 7- or 15-digit text.
    const float singlesRead[] = {0.1f, 0.3333333f, -1.5e-7f, 3.4e38f, 6.02f};
    const double doublesRead[] = {0.3, 0.142857142857143, -1e-300, 123456789012345.0};
    for (float f : singlesRead) EXPECT_EQ(r.numF(), f);
    for (double d : doublesRead) EXPECT_EQ(r.num(), d);
    EXPECT_EQ(r.numI(), -32768);
    EXPECT_EQ(r.numL(), 2147483647);
    double general = -1;
    EXPECT_FALSE(r.numOrEmpty(general));
    EXPECT_EQ(general, -1);
    EXPECT_TRUE(r.numOrEmpty(general));
    EXPECT_EQ(general, 12);
    EXPECT_TRUE(r.eof());
}

// Input # does not care where lines end: a line end separates values like a comma.
TEST(RecordReader, ReadsValuesAcrossLineBreaks)
{
    RecordReader r("\"a\",1\r\n2,\"b\r\nc\"\r\n  3  ,\"x\"junk,4\n5\r6");
    EXPECT_EQ(r.str(), "a");
    EXPECT_EQ(r.numI(), 1);
    EXPECT_EQ(r.numI(), 2);
    EXPECT_EQ(r.str(), "b\r\nc");  // a quoted string keeps its line break
    EXPECT_EQ(r.str(), "3");        // unquoted: blanks around it dropped
    EXPECT_EQ(r.str(), "x");        // text after the closing quote is not part of the value
    EXPECT_EQ(r.numL(), 4);
    EXPECT_EQ(r.numL(), 5);  // LF and CR alone end lines too
    EXPECT_EQ(r.numL(), 6);
    EXPECT_TRUE(r.eof());
}

struct EmptyCase {
    const char* data;
    int values;  // values before the end of the data
};

// An empty line, nothing between two commas and a comma at the end of a line are empty values.
TEST(RecordReader, EmptyValues)
{
    const EmptyCase cases[] = {
        {"\r\n", 1}, {",\r\n", 2}, {"1,,2\r\n", 3}, {"1,\r\n2\r\n", 3}, {"1\r\n\r\n2\r\n", 3}, {"1,", 2},
    };
    for (const EmptyCase& c : cases) {
        RecordReader r(c.data);
        for (int k = 0; k < c.values; ++k) EXPECT_NO_THROW(r.num()) << c.data << " value " << k + 1;
        EXPECT_THROW(r.num(), RecordError) << c.data;
    }
    RecordReader r("1,,\"\",x\r\n");
    double v = 7;
    EXPECT_TRUE(r.numOrEmpty(v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(r.numOrEmpty(v));
    EXPECT_FALSE(r.numOrEmpty(v));  // a quoted empty string is empty too
    EXPECT_TRUE(r.numOrEmpty(v));   // text reads 0
    EXPECT_EQ(v, 0);
}

TEST(RecordReader, NumbersByValRules)
{
    RecordReader r(".5,0.5,-.25,1E-05,12abc,\"7\",2.5,3.5,-2.5,1.5E+20");
    EXPECT_EQ(r.num(), 0.5);
    EXPECT_EQ(r.numF(), 0.5f);
    EXPECT_EQ(r.num(), -0.25);
    EXPECT_EQ(r.numF(), 1e-5f);
    EXPECT_EQ(r.num(), 12);
    EXPECT_EQ(r.numI(), 7);
    EXPECT_EQ(r.numI(), 2);   // halves to even
    EXPECT_EQ(r.numI(), 4);
    EXPECT_EQ(r.numL(), -2);
    EXPECT_EQ(r.numF(), 1.5e20f);
}

// num() reads a number field in place where it can; every field must read what Val reads of its
// text (bit for bit), and the reader must stand where str() leaves it.
TEST(RecordReader, NumberFieldsReadWhatValReadsOfTheirText)
{
    const std::string data =
        "1.5,-0,  2.5  ,3e,\"4.5\",1 000,7x,,+.5\r\n1E+22,9007199254740993,-1e-400,0.1\n5.\r.5e-3,"
        "12345678901234567890,1.7976931348623157E+308,\t-6.25\t,1e,\r\n\r\n8";
    RecordReader byNumber(data), byText(data);
    int fields = 0;
    while (!byText.eof()) {
        const std::string text = byText.str();
        const double read = byNumber.num();
        EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(ValGeneral(text))) << text;
        EXPECT_EQ(byNumber.lineNumber(), byText.lineNumber()) << text;
        EXPECT_EQ(byNumber.eof(), byText.eof()) << text;
        ++fields;
    }
    EXPECT_EQ(fields, 22);
}

TEST(RecordReader, OutOfRangeNumbersAreErrors)
{
    const char* tooBig[] = {"32767.5", "-32769", "1E400"};
    for (const char* t : tooBig) {
        RecordReader r(t);
        EXPECT_THROW(r.numI(), RecordError) << t;
    }
    RecordReader l("2147483648");
    EXPECT_THROW(l.numL(), RecordError);
    RecordReader f("1E39");
    EXPECT_THROW(f.numF(), RecordError);
    RecordReader d("-1E400");
    EXPECT_THROW(d.num(), RecordError);
}

// A number beyond its type names where it stands: its line and its place among the values that
// begin on that line (a quoted value that spans a line end counts on the line it begins on).
TEST(RecordReader, ANumberBeyondItsTypeNamesItsLineAndPlace)
{
    enum class Read { Single, Double, Integer, Long };
    struct Case {
        const char* data;
        int before;  // values read as strings first
        Read read;
        int line, place;
    };
    const Case cases[] = {
        {"1,2,1E39\r\n", 2, Read::Single, 1, 3},
        {"1,2\r\n3,-1E400\r\n", 3, Read::Double, 2, 2},
        {"\"a\r\nb\",5,40000\r\n", 2, Read::Integer, 2, 2},
        {"\r\n\r\n2147483648", 2, Read::Long, 3, 1},
        {"1\n2\n,,1E+308", 4, Read::Single, 3, 3},
    };
    for (const Case& c : cases) {
        RecordReader r(c.data);
        for (int i = 0; i < c.before; ++i) r.str();
        try {
            switch (c.read) {
            case Read::Single: r.numF(); break;
            case Read::Double: r.num(); break;
            case Read::Integer: r.numI(); break;
            case Read::Long: r.numL(); break;
            }
            ADD_FAILURE() << c.data << ": read";
        } catch (const NumberOutOfRange& e) {
            EXPECT_EQ(e.line(), c.line) << c.data;
            EXPECT_EQ(e.place(), c.place) << c.data;
        }
    }
}

// Line Input reads the rest of the current line whole, e.g. a "n[,pitch]" line after a tag.
TEST(RecordReader, LineAfterValues)
{
    RecordReader r(Cp932Encode("\"河川水位\"\r\n120,10\r\n1.5\r\n\"a\",\"b\",c\r\n"));
    EXPECT_EQ(r.str(), "河川水位");
    EXPECT_EQ(r.line(), "120,10");
    EXPECT_EQ(r.num(), 1.5);
    EXPECT_EQ(r.str(), "a");
    EXPECT_EQ(r.line(), "\"b\",c");  // the rest of the line as it stands
    EXPECT_TRUE(r.eof());
    EXPECT_THROW(r.line(), RecordError);
}

TEST(RecordReader, ReadingPastTheEndThrows)
{
    RecordReader r("1,\"a\"\r\n");
    r.num();
    r.str();
    EXPECT_TRUE(r.eof());
    EXPECT_THROW(r.str(), RecordError);
    EXPECT_THROW(r.num(), RecordError);

    RecordReader unclosed("\"abc\r\n");
    EXPECT_THROW(unclosed.str(), RecordError);

    RecordReader empty("");
    EXPECT_TRUE(empty.eof());
    EXPECT_THROW(empty.numI(), RecordError);
}

TEST(RecordReader, BadBytesAreReportedNotFatal)
{
    RecordReader r("\"a\x85\x40\",1\r\n");
    EXPECT_FALSE(r.decodeOk());
    EXPECT_EQ(r.str().substr(0, 4), "a\xEF\xBF\xBD");
    EXPECT_EQ(r.num(), 1);
}

}  // namespace
}  // namespace kelvo
