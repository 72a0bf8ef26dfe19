// The page of a report written line by line from the page's left edge: the y of the current line
// (PrintLineNo), steps of that line, and the texts and fractions on it. A text is kept in PrintText
// before it prints, as the report's pages always kept their last text. A page procedure's class
// derives from it.
#pragma once

#include <string>

#include "report/print/pageprinter.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PageLines {
public:
    explicit PageLines(PagePrinter& pp);

protected:
    // The page's left edge PrintLeftMm (mm).
    float left() const;
    // The y of the current line (mm).
    float y() const { return pp_.lineY(); }
    // Moves the current line `lines` lines on.
    void step(int lines);
    // A page's title `s` at the left edge of the current line, `height` mm high (not kept in
    // PrintText).
    void title(std::string s, float height);
    // `s` at x (mm) on the current line, `height` mm high.
    void text(float x, std::string s, float height = kBodyTextMm);
    // `s` with its raised parts at (x, at) mm.
    void unitText(float x, float at, std::string s);
    // The current line set to `line`, then `s` at the left edge.
    void lineAt(int line, std::string s);
    // `advance` lines on, then `s` at the left edge.
    void line(int advance, std::string s);
    // `lead`, then `numerator` over `denominator`, at x (mm) on the current line.
    void fraction(float x, std::string lead, std::string numerator, std::string denominator);
    // `lead`, then `numerator` over `before` √`root` `after` (the root in the denominator), at (x, at).
    void rootFraction(float x, float at, std::string lead, std::string before, std::string root, std::string after,
                      std::string numerator);
    // The y of the lead of a root fraction drawn at `at`, where the text that continues its line
    // belongs: the y the primitive leaves in PrintPosY lies on the numerator's row.
    float rootLeadY(float at) const;

    PagePrinter& pp_;
    Model& m_;
};

}  // namespace kelvo::report
