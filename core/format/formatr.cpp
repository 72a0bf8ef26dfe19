// FormatR and RightAlignText (see formatr.h).
#include "core/format/formatr.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>

#include "core/vb/utf8.h"
#include "core/vb/vbformat.h"

namespace kelvo {

namespace {

std::string PadLeft(std::string text, std::size_t width)
{
    const std::size_t n = Utf8CharCount(text);
    if (n < width) text.insert(0, width - n, ' ');
    return text;
}

// The number a text holds: blanks around it are allowed, the rest must be one decimal number
// ("12", "-3.5", ".5", "+1E3"). Words such as "inf" or "nan" and hexadecimal forms are not numbers
// here. Parsed locale-independently, so the point is always ".".
std::optional<double> NumberInText(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find_last_not_of(' ');
    std::string_view body = text.substr(begin, end - begin + 1);

    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || !(body.front() == '.' || (body.front() >= '0' && body.front() <= '9')))
        return std::nullopt;

    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc() || ptr != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::string FormatR(double value, std::string_view mask)
{
    return PadLeft(VbFormat(value, mask), Utf8CharCount(mask));
}

std::string FormatR(float value, std::string_view mask)
{
    return PadLeft(VbFormat(value, mask), Utf8CharCount(mask));
}

std::string FormatR(std::string_view text, std::string_view mask)
{
    if (const std::optional<double> value = NumberInText(text)) return FormatR(*value, mask);
    return PadLeft(std::string(text), Utf8CharCount(mask));
}

std::string RightAlignText(const std::string& text, int maxLength)
{
    if (maxLength <= 0) return text;
    return PadLeft(text, static_cast<std::size_t>(maxLength));
}

}  // namespace kelvo
