// The triangular unit hydrograph's inflow formula (see runoffformula.h).
#include "report/pages/main/runoffformula.h"

#include <cmath>
#include <string>

#include "core/model/model.h"
#include "report/pages/main/conditionstext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

using namespace conditions;

namespace {

constexpr int kStepMinutes = 10;      // one rainfall term for every 10 minutes of tc
constexpr int kShortestTc = 10, kLongestTc = 60;
// A formula of more terms than a line holds goes on over a second line after that many: on
// portrait tc 40, 50 and 60 (after R(i-7)), on landscape tc 50 and 60 (after R(i-8)). The
// characters keep the least legible table height on portrait paper, a text line's on landscape.
constexpr int kTermsOnPortraitLine = 8, kTermsOnLandscapeLine = 9;
constexpr int kFallSpan = 3;          // the weights fall over 1.5 tc: 3n half-steps
constexpr float kPortraitMm = 3.0f, kLandscapeMm = 4.0f;
const std::string kSecondLineLead = "     +";
constexpr int kSecondLineDrop = 2;    // lines between the two lines of a formula: one line clear between them

std::string TermName(int k) { return k == 0 ? "Ri" : "R(i-" + std::to_string(k) + ")"; }

}  // namespace

std::vector<RunoffWeight> TriangularRunoffWeights(float tcMinutes)
{
    const int tc = static_cast<int>(std::floor(tcMinutes));
    if (tc < kShortestTc || tc > kLongestTc || tc % kStepMinutes != 0) return {};
    const int n = tc / kStepMinutes;
    std::vector<RunoffWeight> w;
    for (int k = 0; k < n; ++k) w.push_back({k + 1, n});
    // falling: (3n - 2j) / 3n for j = 1, 2, ... while positive; over 3n / 2 when n is even
    const bool half = n % 2 == 0;
    const int den = half ? kFallSpan * n / 2 : kFallSpan * n;
    const int step = half ? 1 : 2;
    for (int num = den - step; num > 0; num -= step) w.push_back({num, den});
    return w;
}

int RunoffFormulaLines(const Model& m)
{
    const std::vector<RunoffWeight> weights = TriangularRunoffWeights(m.ArrivalTime.get(m.CurStage, m.CurPond));
    if (weights.empty()) return 0;
    const bool portrait = m.PaperOrientation == kPaperPortrait;
    const bool twoLines = static_cast<int>(weights.size()) > (portrait ? kTermsOnPortraitLine : kTermsOnLandscapeLine);
    return (portrait ? 0 : 1) + 1 + (twoLines ? kSecondLineDrop : 0) + 1;
}

void PrintRunoffFormula(PagePrinter& pp, float indentMm)
{
    Model& m = pp.model();
    const float tc = m.ArrivalTime.get(m.CurStage, m.CurPond);
    const std::vector<RunoffWeight> weights = TriangularRunoffWeights(tc);
    if (weights.empty()) return;
    const bool portrait = m.PaperOrientation == kPaperPortrait;
    m.TableFontSize = portrait ? kPortraitMm : kLandscapeMm;
    const float h = m.TableFontSize;
    const float x0 = m.PrintLeftMm + indentMm;
    // the landscape characters are as tall as a text line: the formula takes the next line, so that
    // its numerators stay clear of the line above
    if (!portrait) m.PrintLineNo += 1;
    const auto fraction = [&](float x, const std::string& lead, const std::string& num, const std::string& den) {
        pp.prnFormula({.x = x, .y = LineY(m), .lead = lead, .numerator = num, .denominator = den, .height = h});
    };
    fraction(x0, "Qo=", "0.8･f･A", "3.6･tc");

    const int last = static_cast<int>(weights.size()) - 1;
    const int firstLineTerms = portrait ? kTermsOnPortraitLine : kTermsOnLandscapeLine;
    const bool twoLines = last + 1 > firstLineTerms;
    std::string pending = "{";
    for (int k = 0; k <= last; ++k) {
        const RunoffWeight& w = weights[static_cast<std::size_t>(k)];
        const bool breakAfter = twoLines && k == firstLineTerms - 1;
        const std::string tail = k == last ? "}" : (breakAfter ? "" : "+");
        if (w.numerator == w.denominator) {
            // a term of weight 1 follows the previous name after "+" and a blank
            if (!pending.empty() && pending.back() == '+') pending += " ";
            pending += TermName(k) + tail;
        } else {
            fraction(m.PrintPosX, pending, std::to_string(w.numerator), std::to_string(w.denominator));
            pending = TermName(k) + tail;
        }
        if (breakAfter) {
            m.PrintText = pending;
            pp.prnText({.x = m.PrintPosX, .y = LineY(m), .text = m.PrintText, .height = h});
            m.PrintLineNo += kSecondLineDrop;
            m.PrintPosX = x0;
            pending = kSecondLineLead;
        }
    }
    m.PrintText = pending;
    pp.prnText({.x = m.PrintPosX, .y = LineY(m), .text = m.PrintText, .height = h});
    // the denominators reach into the line below: it is the formula's too
    m.PrintLineNo += 1;
}

}  // namespace kelvo::report
