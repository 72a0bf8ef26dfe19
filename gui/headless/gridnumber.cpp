// The number a grid cell's text holds (see gridnumber.h).
#include "gui/headless/gridnumber.h"

#include "core/vb/utf8.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

// Full-width forms U+FF01..U+FF5E sit 0xFEE0 above their ASCII forms.
constexpr char32_t kFullWidthFirst = 0xFF01;
constexpr char32_t kFullWidthLast = 0xFF5E;
constexpr char32_t kFullWidthOffset = 0xFEE0;
constexpr char32_t kMinusSign = 0x2212;
constexpr char32_t kIdeographicSpace = 0x3000;
// The ASCII characters of a number whose full-width forms are read as them.
constexpr std::string_view kNumberChars = "0123456789+-.EeDd";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string HalfWidthNumberText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = Utf8CharAt(text, i);
        const std::string_view seq = text.substr(i, c.bytes);
        i += c.bytes;
        if (c.bytes == 3) {  // the only length the full-width forms use
            const char32_t cp = c.code;
            if (cp >= kFullWidthFirst && cp <= kFullWidthLast) {
                const char ascii = static_cast<char>(cp - kFullWidthOffset);
                if (kNumberChars.find(ascii) != std::string_view::npos) {
                    out += ascii;
                    continue;
                }
            }
            if (cp == kMinusSign) {
                out += '-';
                continue;
            }
            if (cp == kIdeographicSpace) {
                out += ' ';
                continue;
            }
        }
        out += seq;
    }
    return out;
}

std::optional<double> ReadGridNumber(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (!IsBlank(c)) s += c;
    if (s.empty()) return 0.0;

    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    std::string number = s.substr(0, i);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t first = j;
        while (j < s.size() && IsDigit(s[j])) ++j;
        if (j == first) return std::nullopt;
        number += 'e';
        number += s.substr(i + 1, j - i - 1);
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    // Val gives an infinity beyond the double range, which the rule refuses as not finite
    return Val(number);
}

}  // namespace kelvo::gui
