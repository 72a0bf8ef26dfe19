// A print job sent to a PDF file as the print dialog's "print to file" sends it: the pages chosen, in
// their copies, whole copies or pages repeated; a job without pages or without a printer is refused
// with a message.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/print/printers.h"
#include "report/canvas/pagecanvas.h"
#include "tests/pdf/pdfcheck.h"

namespace kelvo::gui {
namespace {

// `pages` pages, page n reading "頁n".
report::PageDocument NumberedPages(int pages)
{
    report::PageDocument doc;
    for (int n = 1; n <= pages; ++n) {
        std::vector<report::DrawOp> ops;
        ops.push_back(report::TextOp{1440, 1440, "頁" + std::to_string(n), {}, {}, 0});
        doc.pages.push_back(std::move(ops));
    }
    return doc;
}

// The page numbers the PDF's pages read, in order.
std::vector<int> PagesRead(const std::string& path)
{
    std::vector<int> pages;
    const std::string text = testing::PdfNormalisedText(path);
    for (std::size_t at = text.find("頁"); at != std::string::npos; at = text.find("頁", at + 1)) {
        const std::size_t digits = at + std::string("頁").size();
        pages.push_back(std::atoi(text.c_str() + digits));
    }
    return pages;
}

TEST(PrintJobPages, TheChosenPagesAndCopiesGoToThePdfFile)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    struct Case {
        const char* name;
        std::vector<PageRun> pages;
        int copies;
        bool collate;
        std::vector<int> read;
    };
    const Case cases[] = {
        {"every page", {}, 1, true, {1, 2, 3, 4}},
        {"pages 2 to 3, two copies collated", {{2, 3}}, 2, true, {2, 3, 2, 3}},
        {"pages 1 and 4, two copies not collated", {{1, 1}, {4, 4}}, 2, false, {1, 1, 4, 4}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        PrintJob job;
        job.name = "KELVO - 調節池";
        job.file = dir.filePath(QStringLiteral("job.pdf")).toStdString();
        job.pages = c.pages;
        job.copies = c.copies;
        job.collate = c.collate;
        QString error;
        ASSERT_TRUE(PrintJobPages(NumberedPages(4), job, &error)) << c.name << error.toStdString();
        EXPECT_EQ(testing::ReadPdfInfo(job.file).pages, static_cast<int>(c.read.size())) << c.name;
        EXPECT_EQ(PagesRead(job.file), c.read) << c.name;
    }
}

TEST(PrintJobPages, AJobWithoutPagesOrPrinterIsRefusedWithAMessage)
{
    PrintJob none;
    none.pages = {{7, 9}};
    QString error;
    EXPECT_FALSE(PrintJobPages(NumberedPages(3), none, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("印刷するページがありません"))) << error.toStdString();
    PrintJob gone;
    gone.printer = "どこにもないプリンタ";
    error.clear();
    EXPECT_FALSE(PrintJobPages(NumberedPages(3), gone, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("印刷できませんでした。"))) << error.toStdString();
}

}  // namespace
}  // namespace kelvo::gui
