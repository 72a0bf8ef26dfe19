// The unit design infiltration screen's sketch (see tanisketch.h).
#include "tools/unitinfil/tanisketch.h"

#include "printframe/kprinter.h"
#include "report/pages/infiltration/cylbasinbottompage.h"
#include "report/pages/infiltration/cylbasinpage.h"
#include "report/pages/infiltration/infilpageframe.h"
#include "report/pages/infiltration/infilpondpage.h"
#include "report/pages/infiltration/largefacilitypage.h"
#include "report/pages/infiltration/pavementpage.h"
#include "report/pages/infiltration/rectbasinpage.h"
#include "report/pages/infiltration/squarebasinbottompage.h"
#include "report/pages/infiltration/trenchpage.h"
#include "report/print/pageprinter.h"
#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {

namespace {

constexpr float kMarginTopMm = 35, kMarginBottomMm = 20, kMarginLeftMm = 25, kMarginRightMm = 20;
constexpr float kFontMm = 4.0f;

using PageRoutine = void (*)(report::PagePrinter&, report::InfilPageArgs&);

PageRoutine RoutineOf(int combination)
{
    if (combination >= 1 && combination <= 5) return report::PrintTrenchPage;
    if (combination == 7) return report::PrintCylBasinBottomPage;
    if (combination == 6 || combination == 8) return report::PrintCylBasinPage;
    if (combination == 10) return report::PrintSquareBasinBottomPage;
    if (combination == 9 || combination == 11) return report::PrintRectBasinPage;
    if (combination >= 12 && combination <= 14) return report::PrintLargeFacilityPage;
    if (combination == 15) return report::PrintInfilPondPage;
    if (combination == 16) return report::PrintPavementPage;
    return nullptr;
}

}  // namespace

bool TaniHasSketch(int combination) { return RoutineOf(combination) != nullptr; }

int TaniSketchZoomPercent(int combination) { return combination >= 12 ? 150 : 100; }

void DrawTaniSketch(Model& m, report::PageCanvas& canvas, int combination, float scale)
{
    const float fontScale = m.PrinterFontScale;
    if (!(fontScale > 0)) m.PrinterFontScale = 1.0f;
    report::PagePrinter printer(canvas, m);
    m.MarginTopMm = kMarginTopMm;
    m.MarginBottomMm = kMarginBottomMm;
    m.MarginLeftMm = kMarginLeftMm;
    m.MarginRightMm = kMarginRightMm;
    report::DocSetup setup;
    setup.device = m.PrinterDeviceName;
    if (!m.PrinterFontName.empty()) setup.fontName = m.PrinterFontName;
    setup.duplex = m.DuplexMode == 2 ? 2 : 1;
    setup.marginTop = MmToTwips(m.MarginTopMm);
    setup.marginBottom = MmToTwips(m.MarginBottomMm);
    setup.marginLeft = MmToTwips(m.MarginLeftMm);
    setup.marginRight = MmToTwips(m.MarginRightMm);
    setup.footer = PreviewFooter(m);
    setup.footerPt = printer.mmToPoints(kFontMm);
    canvas.startDoc(setup);
    if (m.PrinterFontIndex == 0) m.PrinterFontIndex = 1;
    printer.setPageGeometry();
    m.PageCounter = static_cast<float>(m.PageNumberStart - 1);
    m.PrinterOutputFlag = 1;
    m.PrintLineNo = 0;
    if (const PageRoutine routine = RoutineOf(combination)) {
        int16_t kind = 0, position = 0;
        NoSub(combination, kind, position);
        report::InfilPageArgs a{.mode = report::kInfilUnitMode, .scale = scale, .x = 0, .y = 0, .height = 0,
                                .item = kind, .position = position};
        routine(printer, a);
    }
    m.PrinterOutputFlag = 0;
    m.PrinterFontScale = fontScale;
    canvas.endDoc();
}

}  // namespace kelvo::gui
