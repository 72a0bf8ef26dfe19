// The test bench of the report pages (see pagebench.h).
#include "tests/report/pagebench.h"

#include "core/format/pens.h"
#include "tests/report/approvedtext.h"

namespace kelvo::testing {

namespace {

// The print window's margins (mm).
constexpr float kMarginTopMm = 25, kMarginBottomMm = 20, kMarginLeftMm = 25, kMarginRightMm = 20;
// Page numbers as "-n-", centred at the foot, from page 1.
constexpr int16_t kNumbersOn = 1, kFirstNumber = 1, kStyleDashes = 2, kCentred = 2;

}  // namespace

// The margins are set twice from the same constants, in millimetres on the model and in twips on
// the canvas's document, so the two must be changed together.
PageBench::PageBench(const PageBenchSetup& setup)
{
    Model& m = model_;
    m.PaperOrientation = setup.landscape ? kPaperLandscape : kPaperPortrait;
    m.PrinterFontScale = setup.fontScale;
    m.MarginTopMm = kMarginTopMm;
    m.MarginBottomMm = kMarginBottomMm;
    m.MarginLeftMm = kMarginLeftMm;
    m.MarginRightMm = kMarginRightMm;
    report::DocSetup doc;
    doc.landscape = setup.landscape;
    doc.marginTop = report::MmToTwips(kMarginTopMm);
    doc.marginBottom = report::MmToTwips(kMarginBottomMm);
    doc.marginLeft = report::MmToTwips(kMarginLeftMm);
    doc.marginRight = report::MmToTwips(kMarginRightMm);
    canvas_.startDoc(doc);
    printer_.setPageGeometry();
    m.PrinterOutputFlag = 1;
    if (setup.colour)
        SetPenSetColor(m);
    else
        SetPenSetMono(m);
    // One constant gives both the first number printed and the page numbering starts from, so page
    // 1 carries "-1-".
    m.PageNumberOn = kNumbersOn;
    m.PageNumberStart = kFirstNumber;
    m.PageNumberFromPage = kFirstNumber;
    m.PageNumberStyle = kStyleDashes;
    m.PageNumberPosition = kCentred;
    m.PageCounter = 0;
    m.PrintLineNo = 0;
}

std::string PageBench::dump() const
{
    std::string out;
    // Pages count from 1, and a document without pages dumps as an empty string. Nothing is put
    // between pages, so a header begins its own line only when the dump before it ends in a
    // newline.
    for (int page = 1; page <= canvas_.pageCount(); ++page)
        out += "[page " + std::to_string(page) + "]\n" + canvas_.dump(page);
    return out;
}

std::string PageBench::approve(std::string_view page) const
{
    // The document is dumped afresh on each call, so call this once the page procedures have drawn
    // everything.
    return CompareWithApprovedText(dump(), ApprovedPagePath(page));
}

std::string ApprovedPagePath(std::string_view page)
{
    // Recording() in test_reportlayoutcheck.cpp builds the same folder and suffix itself, so
    // change both together.
    return std::string(KELVO_SOURCE_DIR) + "/tests/report/approved/" + std::string(page) + ".approved.txt";
}

}  // namespace kelvo::testing
