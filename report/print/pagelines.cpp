// The page written line by line (see pagelines.h).
#include "report/print/pagelines.h"

#include <cstdint>
#include <utility>

#include "core/model/model.h"
#include "report/print/formulatext.h"

namespace kelvo::report {

namespace {

// The lead of a root fraction stands this many text heights below the fraction's y.
constexpr float kRootLeadDrop = 0.8f;

}  // namespace

// The model is the printer's own, so a line number changed here also moves the printer's lineY(),
// and the reverse; the printer must outlive this object.
PageLines::PageLines(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

float PageLines::left() const { return m_.PrintLeftMm; }

// A negative count moves back up. Nothing here checks the page's end, so a caller needing a break
// asks the printer's pageCheck first.
void PageLines::step(int lines) { m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + lines); }

void PageLines::title(std::string s, float height)
{
    pp_.prnText({.x = left(), .y = y(), .text = std::move(s), .height = height});
}

void PageLines::text(float x, std::string s, float height)
{
    // The move leaves `s` unspecified, so the print below reads PrintText.
    m_.PrintText = std::move(s);
    pp_.prnText({.x = x, .y = y(), .text = m_.PrintText, .height = height});
}

void PageLines::unitText(float x, float at, std::string s)
{
    m_.PrintText = std::move(s);
    pp_.prnUnitText({.x = x, .y = at, .text = m_.PrintText});
}

void PageLines::lineAt(int line, std::string s)
{
    m_.PrintLineNo = static_cast<int16_t>(line);
    text(left(), std::move(s));
}

void PageLines::line(int advance, std::string s)
{
    step(advance);
    text(left(), std::move(s));
}

void PageLines::fraction(float x, std::string lead, std::string numerator, std::string denominator)
{
    pp_.prnFormula({.x = x, .y = y(), .lead = std::move(lead), .numerator = std::move(numerator),
                    .denominator = std::move(denominator)});
}

void PageLines::rootFraction(float x, float at, std::string lead, std::string before, std::string root,
                             std::string after, std::string numerator)
{
    pp_.prnFormulaMulti({.x = x, .y = at, .lead = std::move(lead), .b = before, .r = std::move(root),
                         .a = std::move(after), .o1 = std::move(numerator), .rootSize = 1, .rowOrder = 2});
}

float PageLines::rootLeadY(float at) const
{
    // The text height is in twips and follows the font set last, so a font change alters the
    // result: at 240 twips the lead lies 192 twips, turned into mm, below `at`.
    return at + kRootLeadDrop * static_cast<float>(pp_.canvas().textHeight()) * m_.MmPerTwip;
}

}  // namespace kelvo::report
