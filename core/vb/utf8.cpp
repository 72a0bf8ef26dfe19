// UTF-8 text taken as characters (see utf8.h).
#include "core/vb/utf8.h"

#include <algorithm>

namespace kelvo {

// Reads UTF-8 by lead byte: Utf8CharAt decides where a character ends, and the counting, cutting
// and decoding functions step by its answer, so they agree on broken bytes too. Positions in UTF-8
// text are found by walking from the front, so a call costs time in proportion to the bytes it
// passes. The functions on char32_t text index directly instead, and EncodeUtf8 turns such text
// back into bytes.
Utf8Char Utf8CharAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t n = 0;
    char32_t code = 0;
    if ((lead >> 5) == 0x6) {
        n = 2;
        code = lead & 0x1Fu;
    } else if ((lead >> 4) == 0xE) {
        n = 3;
        code = lead & 0x0Fu;
    } else if ((lead >> 3) == 0x1E) {
        n = 4;
        code = lead & 0x07u;
    } else {
        return {};  // a continuation byte, or 0xF8..0xFF
    }
    // Compares with the bytes left, which cannot wrap while `at` is inside the text. A lead 0xE3
    // as the last byte needs 3 and has 1, so it counts as broken.
    if (n > text.size() - at) return {};
    for (std::size_t k = 1; k < n; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (!IsUtf8Continuation(next)) return {};
        // Each continuation byte adds six low bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
        code = (code << 6) | (next & 0x3Fu);
    }
    return {code, n, true};
}

std::size_t Utf8CharCount(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += Utf8CharBytes(text, i)) ++n;
    return n;
}

std::size_t Utf8PrefixBytes(std::string_view text, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < text.size(); ++k) i += Utf8CharBytes(text, i);
    return i;
}

std::size_t Utf8SuffixStart(std::string_view text, std::size_t n)
{
    const std::size_t count = Utf8CharCount(text);
    // The test comes first because count - n would wrap if n were larger.
    return n >= count ? 0 : Utf8PrefixBytes(text, count - n);
}

std::string Utf8Left(std::string_view text, std::size_t n)
{
    return std::string(text.substr(0, Utf8PrefixBytes(text, n)));
}

std::string Utf8Mid(std::string_view text, std::size_t start, std::size_t n)
{
    // Past the end the walk stops at text.size(), which substr still accepts, giving "" instead of
    // throwing.
    const std::size_t from = Utf8PrefixBytes(text, start > 0 ? start - 1 : 0);
    return Utf8Left(text.substr(from), n);
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = Utf8CharAt(text, i);
        out.push_back(c.code);
        i += c.bytes;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the top bits 0x3, then the low six 0x29.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view chars)
{
    std::string out;
    for (const char32_t c : chars) AppendUtf8(out, c);
    return out;
}

std::u32string LeftChars(std::u32string_view text, int n)
{
    const int kept = std::clamp<int>(n, 0, static_cast<int>(text.size()));
    return std::u32string(text.substr(0, static_cast<std::size_t>(kept)));
}

std::u32string MidChars(std::u32string_view text, int start, int count)
{
    // start is tested first, so start - 1 is never negative when cast.
    if (start < 1 || static_cast<std::size_t>(start - 1) >= text.size()) return {};
    auto rest = text.substr(static_cast<std::size_t>(start - 1));
    if (count >= 0 && rest.size() > static_cast<std::size_t>(count))
        rest = rest.substr(0, static_cast<std::size_t>(count));
    return std::u32string(rest);
}

int InStrChars(int start, std::u32string_view text, std::u32string_view what)
{
    if (start < 1) start = 1;
    // A start just past the end goes on to find: an empty `what` in "abc" from 4 gives 4, from 5
    // gives 0.
    if (static_cast<std::size_t>(start - 1) > text.size()) return 0;
    const auto p = text.find(what, static_cast<std::size_t>(start - 1));
    return p == std::u32string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Without the max, a negative n would cast to an enormous length.
std::u32string BlankChars(int n) { return std::u32string(static_cast<std::size_t>(std::max(n, 0)), U' '); }

}  // namespace kelvo
