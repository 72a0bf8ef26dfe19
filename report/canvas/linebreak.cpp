// Line breaking of Japanese text (see linebreak.h).
#include "report/canvas/linebreak.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/vb/utf8.h"

namespace kelvo::report {

namespace {

// How full a line must stay for a preferred place to be taken before a later one.
constexpr double kClauseEndFill = 0.7;   // after 、。, a blank or a closing bracket
constexpr double kPhraseEndFill = 0.8;   // before a kanji, katakana or Latin run that follows hiragana
constexpr double kScriptChangeFill = 0.9;  // between two scripts (ファイル|として, 池|の)

struct Char {
    char32_t code;
    std::size_t at;     // first byte
    std::size_t bytes;  // its length in bytes
};

std::vector<Char> Decode(std::string_view s)
{
    std::vector<Char> out;
    for (std::size_t k = 0; k < s.size();) {
        const Utf8Char c = Utf8CharAt(s, k);
        out.push_back({c.code, k, c.bytes});
        k += c.bytes;
    }
    return out;
}

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

bool Blank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool Closing(char32_t c) { return In(c, U"」』）］｝〕〉》】〙〗〟’”｠｣)]}"); }

bool Opening(char32_t c) { return In(c, U"「『（［｛〔〈《【〘〖〝‘“｟｢([{"); }

bool ClauseEnd(char32_t c) { return In(c, U"、。，．､｡！？!?"); }

// What may not begin a line.
bool NoStart(char32_t c)
{
    if (Closing(c) || ClauseEnd(c)) return true;
    if (c >= U'\uFF67' && c <= U'\uFF70') return true;  // half-width small kana and ｰ
    if (c >= U'\u31F0' && c <= U'\u31FF') return true;  // small katakana for Ainu
    return In(c, U"・：；゛゜ー々〻ゝゞヽヾ‥…〜～ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ･ﾞﾟ,.:;%％℃°");
}

// A character of a Latin run: half-width letters, digits and signs, full-width letters and digits.
bool Latin(char32_t c)
{
    return (c > U' ' && c < 0x7F) || (c >= U'\uFF10' && c <= U'\uFF19') || (c >= U'\uFF21' && c <= U'\uFF3A') ||
           (c >= U'\uFF41' && c <= U'\uFF5A') || c == U'\uFF65';
}

bool Hiragana(char32_t c) { return c >= U'\u3041' && c <= U'\u309F'; }

// The script of a character, for the places between two scripts.
enum class Script { Hiragana, Katakana, Kanji, Latin, Other };

Script ScriptOf(char32_t c)
{
    if (Hiragana(c)) return Script::Hiragana;
    if ((c >= U'\u30A0' && c <= U'\u30FF') || (c >= U'\uFF66' && c <= U'\uFF9F') || (c >= U'\u31F0' && c <= U'\u31FF'))
        return Script::Katakana;
    if ((c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') || (c >= U'\uF900' && c <= U'\uFAFF') ||
        c == U'々' || c == U'〆' || c == U'〇')
        return Script::Kanji;
    if (Latin(c)) return Script::Latin;
    return Script::Other;
}

// Whether a line may end between `a` and `b`.
bool Allowed(char32_t a, char32_t b) { return !Blank(b) && !NoStart(b) && !Opening(a) && !(Latin(a) && Latin(b)); }

// How good a place between `a` and `b` is to end a line: 3 a clause's end, 2 a phrase's, 1 a
// change of script, 0 within a run of one script (within a word, as likely as not).
int Rank(char32_t a, char32_t b)
{
    if (Blank(a) || ClauseEnd(a) || Closing(a)) return 3;
    if ((Hiragana(a) && !Hiragana(b)) || Opening(b)) return 2;
    if (ScriptOf(a) != ScriptOf(b)) return 1;
    return 0;
}

// The bytes of chars [from, to) without the blanks at their end.
std::string_view Piece(std::string_view text, const std::vector<Char>& chars, std::size_t from, std::size_t to)
{
    while (to > from && Blank(chars[to - 1].code)) --to;
    if (to <= from) return {};
    const std::size_t begin = chars[from].at;
    return text.substr(begin, chars[to - 1].at + chars[to - 1].bytes - begin);
}

// Wraps one paragraph (no line break within) into `lines`.
void BreakParagraph(std::string_view para, double width, const TextWidthOf& widthOf, std::vector<std::string>& lines)
{
    const std::vector<Char> chars = Decode(para);
    std::size_t start = 0;
    while (start < chars.size() && Blank(chars[start].code)) ++start;
    const std::string indent(para.substr(0, start < chars.size() ? chars[start].at : para.size()));
    if (start == chars.size()) {
        lines.emplace_back();
        return;
    }
    const double room = width - (indent.empty() ? 0 : widthOf(indent));
    const std::size_t n = chars.size();
    while (start < n) {
        if (widthOf(Piece(para, chars, start, n)) <= room) {
            lines.push_back(indent + std::string(Piece(para, chars, start, n)));
            break;
        }
        // The places that fit: the last of each rank, and the last cut of all.
        struct Place {
            std::size_t at = 0;
            double width = 0;
        };
        std::optional<Place> last, script, phrase, clause;
        std::size_t cut = start + 1;
        for (std::size_t p = start + 1; p < n; ++p) {
            const double w = widthOf(Piece(para, chars, start, p));
            if (w > room) break;
            if (!Blank(chars[p - 1].code)) cut = p;
            const char32_t a = chars[p - 1].code, b = chars[p].code;
            if (!Allowed(a, b)) continue;
            const Place here{p, w};
            last = here;
            const int rank = Rank(a, b);
            if (rank >= 1) script = here;
            if (rank >= 2) phrase = here;
            if (rank >= 3) clause = here;
        }
        std::size_t end = cut;
        if (clause && clause->width >= kClauseEndFill * room) end = clause->at;
        else if (phrase && phrase->width >= kPhraseEndFill * room) end = phrase->at;
        else if (script && script->width >= kScriptChangeFill * room) end = script->at;
        else if (last) end = last->at;
        lines.push_back(indent + std::string(Piece(para, chars, start, end)));
        start = end;
        while (start < n && Blank(chars[start].code)) ++start;
    }
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, double width, const TextWidthOf& widthOf)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        BreakParagraph(para, width, widthOf, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace kelvo::report
