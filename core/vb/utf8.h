// UTF-8 text taken as characters: stepping from one character to the next, counting them, cutting
// a text after so many of them, and decoding to code points and back. The program keeps its texts
// in UTF-8 and the old runtime counted characters (Len, Left$, Mid$), so every place that counts or
// cuts characters goes through here.
//
// A character is a lead byte and the continuation bytes (10xxxxxx) it announces: one byte below
// 0x80, two after 110xxxxx, three after 1110xxxx, four after 11110xxx. Only this shape is checked
// (an overlong form decodes as it is written). A byte that cannot start a character, or a lead byte
// whose continuation bytes are missing or cut off by the end of the text, is a character of its own
// one byte long, decoded as U+FFFD: stepping never stalls and never swallows the well-formed
// character after a broken one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvo {

// What a broken byte decodes to.
inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Whether `byte` continues a character rather than starting one.
constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that starts at byte `at` of a text.
struct Utf8Char {
    char32_t code = kReplacementChar;
    std::size_t bytes = 1;    // its length in bytes, 1..4
    bool wellFormed = false;  // false for a broken byte (code U+FFFD, one byte)
};

// The character at byte `at` (< text.size()) of `text`.
Utf8Char Utf8CharAt(std::string_view text, std::size_t at = 0);

// The length in bytes of the character at byte `at` (< text.size()): 1 for a broken byte.
inline std::size_t Utf8CharBytes(std::string_view text, std::size_t at = 0) { return Utf8CharAt(text, at).bytes; }

// Number of characters of `text` (Len).
std::size_t Utf8CharCount(std::string_view text);

// Bytes taken by the first `n` characters of `text` (all of it when it has no more).
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t n);

// Byte index where the last `n` characters of `text` begin; 0 when it has no more.
std::size_t Utf8SuffixStart(std::string_view text, std::size_t n);

// The first `n` characters of `text` (Left$).
std::string Utf8Left(std::string_view text, std::size_t n);

// `n` characters of `text` from the 1-based character `start` on (Mid$); a start below 1 counts as
// 1, one past the end gives "".
std::string Utf8Mid(std::string_view text, std::size_t start, std::size_t n = std::string_view::npos);

// Every character of `text` as a code point, and code points written back as UTF-8.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view chars);
void AppendUtf8(std::string& out, char32_t c);

// Left$, Mid$ and InStr on decoded characters, with the old 1-based positions: Left of n below 0
// is ""; Mid from a start below 1 or past the end is "", a count below 0 takes the rest; InStr from
// a start below 1 looks from 1 and answers 0 when `what` is not found.
std::u32string LeftChars(std::u32string_view text, int n);
std::u32string MidChars(std::u32string_view text, int start, int count = -1);
int InStrChars(int start, std::u32string_view text, std::u32string_view what);
// `n` half-width blanks as characters (none for n below 1).
std::u32string BlankChars(int n);

}  // namespace kelvo
