// The inlet-section report as a user gets it: the model as the tool's calculation leaves it for a
// rectangular and for a circular section, the preview of the print job (PrintJobKind 4) draws the
// report with the report fonts, prints it and writes it as a PDF file, on portrait and on
// landscape paper. Each file is checked as it is read: the approved text, every word inside the
// printable area, no two words overlapping, one page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

// HHL 10, HL 8, Qc 1, C1 0.6 as the tool's worked example.
void Inputs(Model& m)
{
    m.InletHHL = 10, m.InletHL = 8, m.InletQc = 1, m.InletC1 = 0.6;
}

// The ratio 1:2: first 0.73 × 0.36, then Ao2 0.279 and 0.747 wide × 0.373 high.
void Rectangle(Model& m)
{
    Inputs(m);
    m.InletSectionShape = 1, m.InletAlpha = 1, m.InletBeta = 2;
    m.InletAo = 0.266, m.InletB1 = 0.73, m.InletH1 = 0.36, m.InletAo2 = 0.279;
    m.InletWidth = 0.747, m.InletHeight = 0.373;
}

// A circle: first diameter 0.58, then Ao2 0.288 and the diameter 0.606.
void Circle(Model& m)
{
    Inputs(m);
    m.InletSectionShape = 2;
    m.InletAo = 0.266, m.InletH1 = 0.58, m.InletAo2 = 0.288;
    m.InletWidth = 0, m.InletHeight = 0.606;
}

struct Case {
    const char* name;
    std::function<void(Model&)> fill;
    const char* size;  // the final size, as the final statement and the formulas print it
};

const Case kCases[] = {
    {"inlet_rectangle", Rectangle, "0.747"},
    {"inlet_circle", Circle, "0.606"},
};

TEST(InletReportPdf, EachSectionPrintsInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        testing::ExpectToolReportAsApproved(c.name, kJobInletTool, kPrintJobInlet, c.fill,
                                            [&c](const testing::PreviewedReport& r, bool, const std::string& text) {
                                                EXPECT_EQ(r.doc.pages.size(), 1u);
                                                // NFKC-normalised
                                                EXPECT_NE(text.find("防災調節池の呑口(オリフィス)断面計算"), std::string::npos);
                                                EXPECT_NE(text.find("よって、"), std::string::npos);
                                                EXPECT_NE(text.find(c.size), std::string::npos);
                                            });
    }
}

}  // namespace
}  // namespace kelvo::gui
