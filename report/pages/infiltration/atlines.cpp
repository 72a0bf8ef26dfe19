// The printer of "@"-lined texts (see atlines.h).
#include "report/pages/infiltration/atlines.h"

#include <array>
#include <cstddef>

#include "core/model/model.h"
#include "core/vb/utf8.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Splits a text at a separator and prints the pieces line under line. AtLinePieces does the
// splitting and may shorten the caller's text; PrintAtLines prints what it returns and hands back
// the last line used, so that a caller can continue below.
constexpr std::size_t kNone = std::u32string::npos;

}  // namespace

std::vector<std::string> AtLinePieces(std::string& text, const std::string& sep)
{
    // Decoded so that limits and positions count characters; "β" and "×" take several bytes each
    // in UTF-8.
    std::u32string t = DecodeUtf8(text);
    const std::u32string s = DecodeUtf8(sep);
    if (s.empty()) return {text};
    // 1. the first doubled separator collapsed, the rest after it kept to 300 characters
    if (const std::size_t p = t.find(s + s); p != kNone) {
        // "a@@b" becomes "a@b". The separator that stays is part of the 300 characters kept.
        t = t.substr(0, p) + t.substr(p + s.size(), kAtLinesCollapseKeep);
        text = EncodeUtf8(t);
    }
    // 2. the separators, at most 20; an open last piece when text follows the last one
    std::array<std::size_t, kAtLinesMaxPieces + 1> pos{};
    pos.fill(kNone);
    pos[1] = t.find(s);
    if (pos[1] == kNone) return {EncodeUtf8(t)};
    int count = 0;
    bool open = false;
    std::size_t from = pos[1] + s.size();
    // "A@B@" gives A and B, and so does "A@B", whose B is the open last piece.
    for (int i = 2; i <= kAtLinesMaxPieces && pos[static_cast<std::size_t>(i - 1)] != kNone; ++i) {
        const std::size_t at = t.find(s, from);
        pos[static_cast<std::size_t>(i)] = at;
        count = i - 1;
        if (at != kNone) {
            from = at + s.size();
            continue;
        }
        // The rest starts at the last separator itself, so a text that ends there leaves exactly
        // the separator and adds no empty piece.
        const std::u32string rest = t.substr(pos[static_cast<std::size_t>(i - 1)], kAtLinesLastPieceKeep);
        if (!rest.empty() && rest != s) {
            count = i;
            open = true;
        }
    }
    // 3. the pieces
    std::vector<std::string> pieces;
    for (int k = 1; k <= count; ++k) {
        const auto K = static_cast<std::size_t>(k);
        if (k == 1)
            pieces.push_back(EncodeUtf8(t.substr(0, pos[1])));
        else if (k == count && open)
            pieces.push_back(EncodeUtf8(t.substr(pos[K - 1] + s.size(), kAtLinesLastPieceKeep)));
        else
            pieces.push_back(EncodeUtf8(t.substr(pos[K - 1] + s.size(), pos[K] - pos[K - 1] - s.size())));
    }
    return pieces;
}

int PrintAtLines(PagePrinter& pp, std::string& text, const std::string& sep, float x, float topY, int lineNo,
                 float pitch, int lineStep, float charHeight)
{
    Model& m = pp.model();
    int line = lineNo;
    for (const std::string& piece : AtLinePieces(text, sep)) {
        // Advanced before printing, so lineNo itself stays free for the caller's own text.
        line += lineStep;
        m.PrintText = piece;
        pp.prnUnitText({.x = x, .y = topY + static_cast<float>(line) * pitch, .text = m.PrintText, .height = charHeight});
    }
    return line;
}

}  // namespace kelvo::report
