// The drawing primitives of the report pages.
#include "report/print/pageprinter.h"

#include "core/model/model.h"

namespace kelvo::report {

std::string TrimZeros(std::string_view text) { return std::string(text); }

PagePrinter::PagePrinter(PageCanvas& canvas, Model& model) : canvas_(canvas), m_(model) {}

float PagePrinter::mmToPoints(float) const { return 0; }
void PagePrinter::setPageGeometry() {}
void PagePrinter::breakPage() {}
void PagePrinter::prnText(float, float, int, const std::string&, float, float, int) {}
void PagePrinter::prnUnitText(float, float, int, const std::string&, float, float, int) {}
void PagePrinter::prnPageNo(int) {}
void PagePrinter::prnWrapped(const std::string&, int) {}
void PagePrinter::prnLine(float, float, float, float, float, int, int) {}
void PagePrinter::prnBox(float, float, float, float, float, int, int) {}
void PagePrinter::prnFilledBox(float, float, float, float, int, int) {}
void PagePrinter::prnCircle(float, float, float, double, double, float, int, int) {}
void PagePrinter::prnCircle2(float, float, float, double, double, float, int, int) {}
void PagePrinter::prnEllipse(float, float, float, float, double, double, float, int, int) {}
void PagePrinter::prnPolygon(float, float, float, float, float, float, float, float, float, int, int, int) {}
void PagePrinter::prnUnderline(float, float, float) {}
void PagePrinter::prnHatchMark(float, float) {}
void PagePrinter::prnWaterLevelMark(float, float, const std::string&) {}
void PagePrinter::prnDimension(int, float, float, float, float, const std::string&, int, int, float, int) {}
void PagePrinter::prnGroundMark(float, float) {}
void PagePrinter::prnDimensionLine(int, float, float, float, float, const std::string&, int, int, float, int) {}
void PagePrinter::prnFormula(float, float, const std::string&, const std::string&, const std::string&, float) {}
void PagePrinter::prnFormula2(float, float, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&, float) {}
void PagePrinter::prnFormulaFit(float, float, const std::string&, const std::string&, const std::string&, float,
                                int) {}
void PagePrinter::prnFormulaMulti(float, float, const std::string&, std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&, float, int, int) {}

}  // namespace kelvo::report
