// The tools menu's report pane: a tool's page that meets a value that is not finite, after a page
// already drawn, leaves the pane without a page and says why.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "core/vb/vbformat.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "tests/printframe/preview_fixture.h"
#include "tools/menu/menupreview.h"

namespace kelvo::gui {
namespace {

TEST(MenuPreviewRefusal, APageMeetingAValueThatIsNotFiniteLeavesNoPageAndSaysWhy)
{
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FakeOutput output;
    NullProgress progress;
    report::PageProcedures pages;
    int drawn = 0;
    pages.PrintUnitInfiltration = [&drawn](report::PagePrinter& printer) {
        ++drawn;
        printer.prnText({.x = 30, .y = 40, .text = "Qo=0.500"});
        printer.canvas().newPage();
        printer.prnText({.x = 30, .y = 40, .text = "Qo=" + VbFormat(std::numeric_limits<float>::quiet_NaN(), "0.000")});
    };
    m.PrintJobKind = kPrintJobUnitInfiltration;
    MenuPreview pane(m, prompt, files, output, pages, progress);
    pane.printerprintm();
    ASSERT_EQ(drawn, 1);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{report::kPageNonFiniteRefused});
    EXPECT_EQ(pane.pageCount(), 0);
    EXPECT_FALSE(pane.rendered());
    EXPECT_EQ(m.PrinterOutputFlag, 0);
    EXPECT_FALSE(NonFiniteRefused::active());
}

}  // namespace
}  // namespace kelvo::gui
