// A long report is written to PDF with its pages' contents made by several threads: the file must
// read as one document with every page in order and one embedded subset per face, each under a name
// of its own.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

#include "gui/print/pagepainter.h"
#include "report/canvas/pagecanvas.h"
#include "tests/pdf/pdfcheck.h"

namespace kelvo::gui {
namespace {

// What a command prints on its standard output and error together.
std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
        pclose(pipe);
    }
    return out;
}

// `pages` pages, page n reading "頁n" and one kanji of its own in each face, so that the pages
// written by different threads need different glyphs.
report::PageDocument NumberedPages(int pages)
{
    report::PageDocument doc;
    const char* kanji[] = {"洪", "水", "調", "節", "池", "浸", "透", "流", "出", "量", "雨", "河"};
    for (int n = 1; n <= pages; ++n) {
        std::vector<report::DrawOp> ops;
        report::FontSpec gothic, mincho;
        mincho.name = "ＭＳ 明朝";
        ops.push_back(report::TextOp{1440, 1440, "頁" + std::to_string(n), gothic, {}, 0});
        ops.push_back(report::TextOp{1440, 2880, kanji[n % 12], (n / 12) % 2 ? mincho : gothic, {}, 0});
        doc.pages.push_back(std::move(ops));
    }
    return doc;
}

TEST(PdfLongReport, ReadsAsOneDocumentInPageOrderWithOneSubsetPerFace)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("long.pdf")).toStdString();
    QString error;
    ASSERT_TRUE(WritePdf(NumberedPages(150), QString::fromStdString(path), &error)) << error.toStdString();

    EXPECT_EQ(testing::ReadPdfInfo(path).pages, 150);
    // poppler reads the file without a complaint about its structure.
    const std::string info = CommandOutput("pdfinfo '" + path + "'");
    EXPECT_EQ(info.find("rror"), std::string::npos) << info;
    const std::string text = testing::PdfNormalisedText(path);
    std::size_t at = 0;
    for (int n = 1; n <= 150; ++n) {
        const std::string page = "[page " + std::to_string(n) + "]\n頁" + std::to_string(n) + "\n";
        const std::size_t found = text.find(page, at);
        ASSERT_NE(found, std::string::npos) << "page " << n << " missing or out of order";
        at = found + page.size();
    }
    // One subset for each of the two faces, each with a tag of its own.
    std::istringstream fonts(CommandOutput("pdffonts '" + path + "'"));
    std::string line;
    int embedded = 0;
    while (std::getline(fonts, line))
        if (line.find("CID TrueType") != std::string::npos && line.find(" yes ") != std::string::npos) ++embedded;
    EXPECT_EQ(embedded, 2);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string bytes = file.readAll().toStdString();
    std::set<std::string> tags;
    int descriptors = 0;
    for (std::size_t k = bytes.find("/FontName /"); k != std::string::npos; k = bytes.find("/FontName /", k + 1)) {
        ++descriptors;
        tags.insert(bytes.substr(k + 11, 7));
    }
    EXPECT_EQ(descriptors, embedded);
    EXPECT_EQ(static_cast<int>(tags.size()), descriptors);
}

}  // namespace
}  // namespace kelvo::gui
