// Text helpers of the report pages (see reporttext.h).
#include "core/format/reporttext.h"

#include <cmath>

#include "core/vb/vbformat.h"
#include "core/vb/utf8.h"
#include "core/vb/vbtext.h"

namespace kelvo {

std::string RemoveMarker(const std::string& text, const std::string& marker)
{
    if (marker.empty()) return text;
    std::string out;
    std::size_t from = 0;
    int hits = 0;
    while (hits < kRemoveMarkerMaxHits) {
        std::size_t at = text.find(marker, from);
        if (at == std::string::npos) break;
        out += text.substr(from, at - from);
        from = at + marker.size();
        ++hits;
    }
    if (hits == 0) return text;
    if (hits < kRemoveMarkerMaxHits) out += Utf8Left(std::string_view(text).substr(from), kRemoveMarkerTailChars);
    return out;
}

std::string FormatFit(double value, std::string_view mask)
{
    // 1. Sign and digits; a value that formats as zero carries no sign.
    std::string digits = VbFormat(std::fabs(value), mask);
    std::string sign = value < 0 && Val(digits) != 0 ? "-" : "";
    // 2. Join, move a sign that stands before a blank behind it, and drop every blank.
    std::string joined = sign + digits;
    for (std::size_t at = joined.find("- "); at != std::string::npos; at = joined.find("- ", at + 2))
        joined.replace(at, 2, " -");
    std::string text;
    for (char c : joined)
        if (c != ' ') text.push_back(c);
    // 3. Shorten a text longer than the mask.
    const std::size_t width = Utf8CharCount(mask);
    const std::size_t length = Utf8CharCount(text);
    if (length > width) {
        const std::size_t point = text.find('.');
        if (point == std::string::npos) return text;
        const std::size_t excess = length - width;
        const std::size_t decimals = text.size() - point - 1;
        if (decimals < excess) return text.substr(0, point);
        text = decimals == excess ? text.substr(0, point) : text.substr(0, text.size() - excess);
    }
    // 4. Right-align in the mask's width.
    return std::string(width - Utf8CharCount(text), ' ') + text;
}

}  // namespace kelvo
