// Marked-up text on a screen drawing (see markuptext.h).
#include "report/figures/markuptext.h"

#include <cctype>
#include <string>

#include "core/vb/utf8.h"

namespace kelvo::report {

namespace {

constexpr double kLargeFactor = 1.5;
constexpr double kSmallFactor = 0.5;
constexpr double kMediumFactor = 2.0 / 3.0;
constexpr char kCodeMark = '%';
constexpr char kKeepLineOpen = ';';

// Writes `piece` at the current position, top edge at the current y, and moves x to its end.
void Write(DrawSurface& s, const std::string& piece)
{
    if (piece.empty()) return;
    const double x = s.currentX(), y = s.currentY();
    s.text(piece);
    s.setCurrentPos(x + s.textWidth(piece), y);
}

}  // namespace

void MarkupText(DrawSurface& s, std::string_view text)
{
    const double base = s.fontSize();
    char sizeCode = 0;  // the last of L, S, M, N met; 0 none
    const bool open = !text.empty() && text.back() == kKeepLineOpen;
    if (open) text.remove_suffix(1);

    std::string run;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != kCodeMark) {
            const std::size_t n = Utf8CharBytes(text, i);
            run.append(text.substr(i, n));
            i += n;
            continue;
        }
        Write(s, run);
        run.clear();
        s.setFontSize(base);
        s.setFontUnderline(false);
        if (i + 1 >= text.size()) break;  // a "%" at the end writes nothing
        const std::size_t n = Utf8CharBytes(text, i + 1);
        const char code = n == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1]))) : 0;
        i += 1 + n;
        switch (code) {
        case 'U': s.setFontUnderline(true); break;
        case 'L': s.setFontSize(base * kLargeFactor); sizeCode = code; break;
        case 'S': s.setFontSize(base * kSmallFactor); sizeCode = code; break;
        case 'M': s.setFontSize(base * kMediumFactor); sizeCode = code; break;
        case 'B': s.setFontBold(true); break;
        case 'I': s.setFontItalic(true); break;
        case 'N': sizeCode = code; break;
        case kCodeMark: run += kCodeMark; break;
        default: break;
        }
    }
    Write(s, run);

    if (sizeCode != 0) {
        s.setFontSize(sizeCode == 'L' ? base * kLargeFactor : base);
        if (!open) s.setCurrentPos(0, s.currentY() + s.textHeight());
    }
    s.setFontSize(base);
    s.setFontUnderline(false);
}

}  // namespace kelvo::report
