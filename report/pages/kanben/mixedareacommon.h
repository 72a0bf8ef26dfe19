// What the pages of the mixed-area report share (an infiltration-treated zone and a
// direct-runoff zone draining to one regulating pond): the shape of the intensity formula in use,
// the texts of its exponent and of b, and the intensity formula printed with a given time.
// Standard library only.
#pragma once

#include <string>

#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report::mixedarea {

// The intensity formula's printed shape: G r = a/(t^(n/m)+b), N r = a/(t+b)^(n/m),
// K r = a/(√t+b)^(n/m); None for a formula form the pages do not print.
enum class Shape { General, Nagano, Root, None };

// G for form 0 (and form 1 under a standard other than the general one), N for form 1 under the
// general standard, K for form 2, None otherwise.
Shape ShapeOf(const Model& m);

// The texts every formula line uses.
struct Texts {
    std::string e;      // the exponent n/m as a power prints it (ExponentText: empty for 1)
    std::string eInv;   // m/n alike
    std::string ratio;  // n/m as a factor (RatioText)
    std::string sign;  // " -" when b is negative, else " +"
    std::string absB;  // |b| in the mask FormulaBFormat
};
Texts TextsOf(const Model& m);

// The top (mm) of the current print line PrintLineNo.
float Y(const Model& m);
// Moves the current print line `n` lines on.
void Step(Model& m, int n);
// Whether the paper lies in landscape.
bool Landscape(const Model& m);

// n blanks.
std::string Blanks(int n);

// The denominators and root texts of one substituted intensity formula.
struct IntensityTerms {
    std::string lead;
    std::string numerator;   // a, formatted
    std::string general;     // denominator of shape G
    std::string nagano;      // denominator of shape N
    std::string rootUnder;   // shape K: under the root
    std::string rootAfter;   // shape K: after the root
};

// Prints the intensity formula of the shape in use at (x, y) mm: a fraction for G and N (PrintPosY
// then the line's y), the root in the denominator for K (PrintPosY where the formula leaves it).
// Returns false (nothing printed) for Shape::None.
bool PrintIntensity(PagePrinter& pp, Shape shape, float x, float y, const IntensityTerms& p);

// The substituted intensity of the section pages: a in "#####0.000" over "τ^^E s|b|" (G),
// "(τ s|b|)^^E" (N) or "(√τ s|b|)^^E" (K), after `lead`.
IntensityTerms Substituted(const Model& m, const Texts& t, const std::string& lead, const std::string& tau);

// The text of a shape: prints a Line of prnText / prnUnitText at (x, y), 4 mm, black.
void Text(PagePrinter& pp, float x, float y, const std::string& text);
void UnitText(PagePrinter& pp, float x, float y, const std::string& text);
// The advance (mm) of `text` as UnitText prints it, in its 4 mm font (which it leaves set): each
// raised part ("^^" or "**" and what follows up to the next blank) takes the room of as many
// blanks as it has characters.
float UnitTextWidthMm(PagePrinter& pp, const std::string& text);

// The runoff-system diagram "流出系統図と計算結果" of the mixed-area report, its title standing on
// the line at y mm: the screen's figure (report/figures/runoffsystem.h) placed on the page with
// its origin 15 mm right of the left edge, its labels 3.2 mm high and its picture spread
// kFlowDiagramSpread times wider than one twip a unit (its height one twip a unit), so that the
// labels stand clear of its lines; it takes less than 100 mm below y.
inline constexpr double kFlowDiagramSpread = 1.15;
void PrintKanbenFlowDiagram(PagePrinter& pp, float y);

// Section 3 and the end of the mixed-area report (after the necessity check of section 2).
void PrintMixedAreaZones(PagePrinter& pp, const Texts& t);

// KanbenOffPondNeeded: a pond is needed.
inline constexpr int kPondNeeded = 1;

}  // namespace kelvo::report::mixedarea
