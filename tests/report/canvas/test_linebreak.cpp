// Line breaking of Japanese text: the places a line may end (kinsoku, Latin runs, blanks), the
// preference for the end of a clause or phrase, paragraphs and their indents, the cut where no
// allowed place fits; and every guide text wrapped at many widths loses nothing and breaks no rule.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report/canvas/linebreak.h"

namespace kelvo::report {
namespace {

// A fixed pitch: a half-width character (ASCII, half-width katakana and signs) is 1 wide, any
// other character 2.
double Pitch(std::string_view text)
{
    // Every character adds a whole 1 or 2, so the sum is exact as a double and the tests can
    // compare it with a width without a tolerance.
    double width = 0;
    for (std::size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        // The lead byte gives the length of the UTF-8 sequence. The text must start on a
        // character's first byte and hold whole characters: a continuation byte would count here
        // as the lead of a two-byte one.
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        bool half = n == 1;
        if (n == 3 && lead == 0xEF) {  // U+FF61..U+FF9F
            const unsigned second = static_cast<unsigned char>(text[k + 1]);
            const unsigned third = static_cast<unsigned char>(text[k + 2]);
            // The half-width ､ is EF BD A4: 0xF000 | 0xF40 | 0x24 = 0xFF64, inside the range and
            // so 1 wide. The full-width （ shares the lead byte but gives 0xFF08 and stays 2 wide.
            const unsigned code = ((lead & 0x0Fu) << 12) | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
            half = code >= 0xFF61 && code <= 0xFF9F;
        }
        width += half ? 1 : 2;
        k += n;
    }
    return width;
}

struct BreakCase {
    const char* why;
    const char* text;
    // In Pitch's units: 10 holds five full-width characters or ten ASCII ones.
    double width;
    std::vector<std::string> lines;
};

// In the first case five kana fill the width of 10, but 。 would then begin the next line, so お
// moves down with it and the first line stays 8 wide. Among the preferences, a break after 、 is
// taken at 16 of 18, yet passed over at 6 of 12, where the line is filled instead.
const BreakCase kCases[] = {
    // kinsoku
    {"no line begins with 。", "あいうえお。かき", 10, {"あいうえ", "お。かき"}},
    {"no line begins with 、 (half-width)", "あいうえお､かき", 10, {"あいうえ", "お､かき"}},
    {"no line ends with 「", "あいう「えお」", 8, {"あいう", "「えお」"}},
    {"no line ends with （", "あいう（え）", 8, {"あいう", "（え）"}},
    {"no line begins with a small kana", "あいうえきっと", 10, {"あいうえ", "きっと"}},
    {"no line begins with ー", "あいうコーヒー", 8, {"あいう", "コーヒー"}},
    {"no line begins with 々", "あいうえ個々池", 10, {"あいうえ", "個々池"}},
    {"no line begins with a closing bracket", "「あいうえ」お", 10, {"「あいう", "え」お"}},
    // Latin runs and blanks
    {"a Latin run stays whole", "ああQc=Qo+a･Hです", 10, {"ああ", "Qc=Qo+a･H", "です"}},
    {"Latin words break at their blanks", "abc defgh ij", 7, {"abc", "defgh", "ij"}},
    {"the blanks at a line's end are dropped", "abc   def", 5, {"abc", "def"}},
    {"an ideographic blank ends a line", "あいう　えお", 8, {"あいう", "えお"}},
    {"full-width digits stay together", "あ１２３です", 7, {"あ", "１２３", "です"}},
    // preferences
    {"after 、 when the line stays three quarters full", "あいうえおかき、くけこさし", 18,
     {"あいうえおかき、", "くけこさし"}},
    {"not after 、 that leaves the line half empty", "ああ、いいいいいいいい", 12, {"ああ、いいい", "いいいいい"}},
    {"after a closing bracket", "「あいう」えおかきく", 14, {"「あいう」", "えおかきく"}},
    {"before a kanji that follows hiragana", "あいうえおかきくけこ個々池です", 24,
     {"あいうえおかきくけこ", "個々池です"}},
    {"between two scripts rather than within a word", "あいうえおかきくけこファイルとして", 30,
     {"あいうえおかきくけこファイル", "として"}},
    {"before 、's clause end rather than inside a kanji compound", "池の選択後、個別データ", 14,
     {"池の選択後、", "個別データ"}},
    // paragraphs and indents
    {"a line break ends a paragraph", "あい\nう", 10, {"あい", "う"}},
    {"CR LF too, and an empty paragraph is an empty line", "あ\r\n\r\nい", 10, {"あ", "", "い"}},
    {"an empty text is one empty line", "", 10, {""}},
    {"a paragraph's leading blanks indent each of its lines", "　　あいうえおかきくけこ", 10,
     {"　　あいう", "　　えおか", "　　きくけ", "　　こ"}},
    {"the indent is the paragraph's own", "１．見出し\n　　あいうえお", 10, {"１．見出し", "　　あいう", "　　えお"}},
    // no allowed place fits
    {"a Latin run wider than the line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
    {"full-width digits wider than the line are cut", "１２３４５", 6, {"１２３", "４５"}},
    {"at least one character a line", "あい", 1, {"あ", "い"}},
};

TEST(LineBreak, BreaksWhereJapaneseTextAllows)
{
    for (const BreakCase& c : kCases) EXPECT_EQ(BreakLines(c.text, c.width, Pitch), c.lines) << c.why;
}

// No character may begin a line of these.
const std::u32string kNoStart = U"、。，．・：；？！ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ」』）］｝〉》】｡､｣･ｰｧｨｩｪｫｯｬｭｮ)]},.";
// No character may end a line of these.
const std::u32string kNoEnd = U"「『（［｛〈《【｢([{";

// Gives whole code points, so that a line's first and last characters can be looked up in kNoStart
// and kNoEnd. It steps through the bytes by the same length rule as Pitch.
std::u32string Decode(std::string_view s)
{
    std::u32string out;
    for (std::size_t k = 0; k < s.size();) {
        const auto lead = static_cast<unsigned char>(s[k]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
        // Each continuation byte adds six bits: あ is E3 81 82, so c goes 0x3, 0xC1, 0x3042.
        for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(s[k + i]) & 0x3F);
        out += c;
        k += n;
    }
    return out;
}

// ASCII signs and brackets count as well as letters and digits; the blank does not, nor does
// half-width katakana.
bool Latin(char32_t c) { return (c > U' ' && c < 0x7F) || (c >= U'０' && c <= U'９'); }

TEST(LineBreak, LongTextsLoseNothingAndKeepEveryRuleAtAnyWidth)
{
    // These texts hold no blanks or line breaks, which BreakLines drops at a line's end; with one,
    // the joined lines could differ from the text.
    const std::string texts[] = {
        "個々のデータを含めた全体データは１つのファイルとしてメニュー画面の「ファイル－全データ名前を付けて保存」"
        "で登録出来ますが、個々池のデータは取り出せません。ケースが変わった場合等に個々池のデータを使用するために"
        "必ず登録します。各流域及び池の名前としても使用します。",
        "浸透施設(1施設以上)があり、それらの浸透施設からの放流量と直接流域(無処理区域)からの流量を受ける調節(整)池がある場合",
        "ピークカット量＋池からの放流量が許容値以下かのチェックは行っていません（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）",
        "(HL≦H≦Wmのとき)Qc=Qo+a･Wmで一定、流量係数(堰C2=0.6～0.66)、浸透量：Qo(m3/s/m)",
    };
    for (const std::string& text : texts) {
        for (double width = 14; width <= 80; width += 1) {  // each Latin run fits
            SCOPED_TRACE(width);
            const std::vector<std::string> lines = BreakLines(text, width, Pitch);
            std::string joined;
            // 0 is not Latin, so the first line passes the split check.
            char32_t before = 0;  // the last character of the line before
            for (const std::string& line : lines) {
                // An assertion that ends the test, because front() and back() below need at least
                // one character.
                ASSERT_FALSE(line.empty());
                EXPECT_LE(Pitch(line), width) << line;
                const std::u32string chars = Decode(line);
                // The first line begins where the text does, not at a chosen break. Comparing
                // addresses tells it from a later line with equal content, and needs the loop to
                // go by reference.
                if (&line != &lines.front()) {
                    EXPECT_EQ(kNoStart.find(chars.front()), std::u32string::npos) << line;
                }
                // The last line is exempt likewise: it ends with the text.
                if (&line != &lines.back()) {
                    EXPECT_EQ(kNoEnd.find(chars.back()), std::u32string::npos) << line;
                }
                EXPECT_FALSE(Latin(before) && Latin(chars.front())) << "a Latin run split before " << line;
                before = chars.back();
                joined += line;
            }
            // Equality also catches characters repeated or put out of order.
            EXPECT_EQ(joined, text);
        }
    }
}

}  // namespace
}  // namespace kelvo::report
