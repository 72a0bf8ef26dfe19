// A long report is written to PDF by several threads, each a run of pages, and the runs are joined
// into one document: the joined file must read as one document with every page in order and every
// embedded font subset under a name of its own.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

#include "gui/print/pagepainter.h"
#include "gui/print/pdfjoin.h"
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

// `pages` pages, page n reading "頁n" and one kanji of its own in each face, so that the runs of
// pages need different glyphs.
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

TEST(PdfJoin, ALongReportReadsAsOneDocumentInPageOrder)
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
    // Every part embeds its own subsets; each subset keeps a tag of its own.
    std::istringstream fonts(CommandOutput("pdffonts '" + path + "'"));
    std::string line;
    int embedded = 0;
    while (std::getline(fonts, line))
        if (line.find("CID TrueType") != std::string::npos && line.find(" yes ") != std::string::npos) ++embedded;
    EXPECT_GT(embedded, 1);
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

TEST(PdfJoin, RefusesWhatIsNotAWholeDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.pdf"));
    ASSERT_TRUE(WritePdf(NumberedPages(2), path, nullptr));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string whole = f.readAll().toStdString();

    std::string why;
    // Joined directly (whatever the number of cores): pages 1 2 1 2 in one readable document.
    const std::string joined = JoinPdfParts({whole, whole}, &why);
    ASSERT_FALSE(joined.empty()) << why;
    const QString joinedPath = dir.filePath(QStringLiteral("joined.pdf"));
    QFile out(joinedPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(joined.data(), static_cast<qint64>(joined.size()));
    out.close();
    if (testing::PdfToolsAvailable()) {
        EXPECT_EQ(testing::ReadPdfInfo(joinedPath.toStdString()).pages, 4);
        const std::string info = CommandOutput("pdfinfo '" + joinedPath.toStdString() + "'");
        EXPECT_EQ(info.find("rror"), std::string::npos) << info;
        const std::string text = testing::PdfNormalisedText(joinedPath.toStdString());
        EXPECT_NE(text.find("[page 1]\n頁1\n"), std::string::npos) << text;
        EXPECT_NE(text.find("[page 4]\n頁2\n"), std::string::npos) << text;
    }
    const std::string cutShort = whole.substr(0, whole.size() / 2);
    const std::string noXref = whole.substr(0, whole.rfind("xref"));
    for (const std::string& bad : {std::string(), cutShort, noXref, std::string("%PDF-1.4\nstartxref\n9\n%%EOF")}) {
        why.clear();
        EXPECT_TRUE(JoinPdfParts({whole, bad}, &why).empty());
        EXPECT_FALSE(why.empty());
    }
    EXPECT_TRUE(JoinPdfParts({}, &why).empty());
}

}  // namespace
}  // namespace kelvo::gui
