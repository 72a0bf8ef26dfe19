// The infiltration-model page (see landuseinfiltration.h).
#include "report/pages/main/landuseinfiltration.h"

namespace kelvo::report {

void PrintInfiltrationModel(PagePrinter&, int, int, int&) {}

}  // namespace kelvo::report
