// The Qt backend end to end: a few pages of primitives recorded with the report fonts' metrics,
// written as a PDF and checked with the report check (word boxes, approved text, page count and
// size, rendering); a failed PDF write; the page image and the preview widget.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include "gui/print/pagepainter.h"
#include "gui/print/pagepreview.h"
#include "gui/print/printers.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

// Canvas positions are in twips, and 1440 / 25.4 = 56.69 of them make a millimetre. The rounding
// to 56.7 adds about 1.5 twips over the 210 mm width of the page, far below the tolerances used
// here.
constexpr double kMm = 56.7;

// The page number check in PagesPassTheReportCheck repeats the 20 mm right and bottom margins as
// plain numbers, so a change here has to be made there too.
report::DocSetup Setup(bool landscape = false)
{
    report::DocSetup s;
    s.landscape = landscape;
    s.marginTop = 25 * kMm;
    s.marginBottom = 20 * kMm;
    s.marginLeft = 25 * kMm;
    s.marginRight = 20 * kMm;
    // With both bars in front of %d the page number ends at the right margin.
    s.footer = "||%d";
    // Converts a height of 4 mm to points: a point is 0.35278 mm, which gives about 11.3 pt.
    s.footerPt = 4.0 / 0.35278;
    return s;
}

// Two pages: texts in both fonts side by side (measured, so they must not touch), lines of each
// style, boxes with fills, a circle, an arc, a polygon and a text written downwards.
report::PageDocument PrimitivePages(const report::TextMetrics& metrics)
{
    // The canvas measures with the metrics it is given, so textWidth below and the layout of the
    // finished PDF depend on the same font widths.
    report::RecordingCanvas c(metrics);
    c.startDoc(Setup());
    c.setFontName(report::kGothicFontName);
    c.setFontSize(14);
    c.text(25 * kMm, 25 * kMm, "雨水流出抑制施設 計算書");
    c.setFontSize(10.5);
    double y = 40 * kMm;
    for (const char* line : {"調節池の容量 V = 1,234.567 m3", "放流量 Qo = 0.850 m3/s", "ｵﾘﾌｨｽ 断面 0.500 × 0.400"}) {
        c.text(25 * kMm, y, line);
        y += 5 * kMm;
    }
    c.setFontName(report::kMinchoFontName);
    const std::string left = "明朝体の項目";
    // The loop has left y at 40 + 3 × 5 = 55 mm, one line below the last Gothic text.
    c.text(25 * kMm, y, left);
    // Starts 2 mm after the measured end of the left text. Were the measured width short by more
    // than that gap, the two words would overlap in the PDF and layoutFaults would report them.
    c.text(25 * kMm + c.textWidth(left) + 2 * kMm, y, "右隣の値 123.45");
    // The enum values 0 to 4 are cast directly, one line each at 80, 84, 88, 92 and 96 mm; only
    // style 0 is given a width of its own.
    for (int style = 0; style <= 4; ++style) {
        c.setPenStyle(static_cast<report::PenStyle>(style));
        c.setPenWidth(style == 0 ? 0.3 * kMm : 0);
        c.line(25 * kMm, (80 + 4 * style) * kMm, 185 * kMm, (80 + 4 * style) * kMm);
    }
    // The loop ends with the pen in style 4, which would otherwise outline the boxes as well.
    c.setPenStyle(report::PenStyle::Solid);
    c.setPenWidth(0);
    c.setBrushStyle(report::BrushStyle::Solid);
    // PageImage's test expects pure yellow, (255, 255, 0), at 40 mm × 120 mm, so this colour and
    // the box around that point belong to that test too.
    c.setBrushColor(report::PaletteColor(14));
    c.rectangle(25 * kMm, 110 * kMm, 60 * kMm, 130 * kMm);
    c.setBrushStyle(report::BrushStyle::DiagCross);
    c.setBrushColor(report::PaletteColor(9));
    c.rectangle(70 * kMm, 110 * kMm, 105 * kMm, 130 * kMm);
    c.setTextAngle(-900);
    c.setFontName(report::kGothicFontName);
    c.text(180 * kMm, 110 * kMm, "縦書きの軸名");
    // Back to horizontal for the heading on the second page.
    c.setTextAngle(0);

    c.newPage();
    // Replaces the DiagCross brush of the last box, so that the circle, arc and polygon are
    // outlines only.
    c.setBrushStyle(report::BrushStyle::Transparent);
    c.setPenColor(report::PaletteColor(12));
    c.circle(60 * kMm, 60 * kMm, 20 * kMm);
    // The last two arguments are the start and end angle in radians; 0 to π/2 draws a quarter of
    // the circle.
    c.circle(120 * kMm, 60 * kMm, 20 * kMm, 0.0, 3.14159265 / 2);
    const std::pair<double, double> corners[] = {{30 * kMm, 100 * kMm}, {90 * kMm, 100 * kMm}, {60 * kMm, 140 * kMm}};
    c.polygon(corners);
    c.setTextColor(report::PaletteColor(4));
    c.setFontUnderline(true);
    c.text(25 * kMm, 160 * kMm, "下線付きの見出し");
    c.endDoc();
    return c.takeDocument();
}

TEST(PrimitivePdf, PagesPassTheReportCheck)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    // Writes the recorded pages to a file that the poppler tools then read back, so the
    // expectations below concern the PDF itself and not the recorded operations.
    const testing::WrittenPdf pdf(PrimitivePages(metrics), "primitivepdf");
    ASSERT_TRUE(pdf.written()) << pdf.error();

    const testing::PdfInfo info = pdf.info();
    EXPECT_EQ(info.pages, 2);
    EXPECT_NEAR(info.width, 595.28, 0.5);   // A4 portrait in points
    EXPECT_NEAR(info.height, 841.89, 0.5);
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(pdf.compareWithApproved(), "");

    // The footer's page number stands right-aligned in the bottom margin.
    bool footer = false;
    // Looks for "2" standing as a word of its own on page 2. The flag is needed because, without a
    // match, the position checks inside the loop would never run and the test would pass.
    for (const testing::PdfWord& w : testing::PdfWords(pdf.path()))
        if (w.page == 2 && w.text == "2") {
            footer = true;
            // 190 mm from the left is 538.6 pt, the right margin. The next check takes y from the
            // top of the page: 277 mm is 785.2 pt, where the bottom margin begins.
            EXPECT_NEAR(w.xMax, (210 - 20) * 72 / 25.4, 1.0);
            EXPECT_GT(w.yMin, (297 - 20) * 72 / 25.4);
        }
    EXPECT_TRUE(footer);

    QTemporaryDir dir;
    // At 36 dpi a pixel is two points, so the page of 595.28 × 841.89 pt becomes about 298 × 421
    // pixels.
    const auto pngs = testing::RenderPdfPages(pdf.path(), dir.filePath(QStringLiteral("page")).toStdString(), 36);
    ASSERT_EQ(pngs.size(), 2u);
    const QImage first(QString::fromStdString(pngs[0]));
    EXPECT_NEAR(first.width(), 298, 2);
    EXPECT_NEAR(first.height(), 421, 2);
}

TEST(PrimitivePdf, TheCheckFindsWordsOutsideTheAreaAndOverOneAnother)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    QTemporaryDir dir;
    const QtTextMetrics metrics;
    report::RecordingCanvas c(metrics);
    c.startDoc(report::DocSetup{});
    c.text(25 * kMm, 30 * kMm, "ABCDEF");
    c.text(25 * kMm + 2 * kMm, 30 * kMm, "XYZ");  // over the first
    c.text(200 * kMm, 50 * kMm, "edge");        // past the right edge's 5 mm
    c.endDoc();
    const QString pdf = dir.filePath(QStringLiteral("faulty.pdf"));
    // Writing succeeds although the layout is faulty: WritePdf does not judge where words stand,
    // that is left to PdfLayoutFaults. The error argument may be null.
    ASSERT_TRUE(WritePdf(c.document(), pdf, nullptr));
    const auto faults = testing::PdfLayoutFaults(pdf.toStdString());
    // The whole list is compared, so an additional fault or another order fails as well.
    EXPECT_EQ(faults, (std::vector<std::string>{"page 1: overlap: ABCDEF / XYZ", "page 1: outside: edge"}));
}

TEST(PdfWriting, AFailedWriteReturnsFalseWithAMessage)
{
    QTemporaryDir dir;
    const QtTextMetrics metrics;
    const report::PageDocument doc = PrimitivePages(metrics);
    QString error;
    EXPECT_FALSE(WritePdf(doc, dir.filePath(QStringLiteral("missing/folder/x.pdf")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("PDFファイルを出力できませんでした。"))) << error.toStdString();
    error.clear();
    // A document without pages is refused with a message too, and must leave no file behind.
    EXPECT_FALSE(WritePdf(report::PageDocument{}, dir.filePath(QStringLiteral("empty.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.pdf"))));
}

// The document's title is the file's Title, also when a long report is written in parts and
// joined; a document without one leaves the Title out.
TEST(PdfWriting, TheTitleOfTheDocumentIsTheFilesTitle)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    struct Case {
        std::string title;
        int pages;
    };
    // Parentheses delimit strings in PDF syntax and the Japanese titles are outside ASCII, so both
    // kinds depend on correct encoding. The page counts also name the files below and must stay
    // distinct, or one case would overwrite another's file.
    const Case cases[] = {{"東谷第二調整池 設計計算書", 1}, {"Pond (A) 1/2", 3}, {"長い報告書の表題", 100}, {"", 2}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        report::PageDocument doc;
        // Unqualified, the name would find the member that testing::Test declares to catch a
        // misspelt SetUp.
        doc.setup = kelvo::gui::Setup();  // the fixture's Setup, not the test's
        doc.setup.title = c.title;
        for (int p = 0; p < c.pages; ++p) {
            report::TextOp page;
            page.x = page.y = 1500;
            page.text = "頁 " + std::to_string(p + 1);
            doc.pages.push_back({page});
        }
        const QString path = dir.filePath(QStringLiteral("title%1.pdf").arg(c.pages));
        QString error;
        ASSERT_TRUE(WritePdf(doc, path, &error)) << error.toStdString();
        const testing::PdfInfo info = testing::ReadPdfInfo(path.toStdString());
        EXPECT_EQ(info.pages, c.pages) << c.title;
        EXPECT_EQ(info.title, c.title) << c.pages << " pages";
    }
}

TEST(QtTextMetrics, MeasuresTheReportFontsInTwips)
{
    // The IPA fonts give half an em to a byte of the code page: 10.5 pt = 210 twips an em.
    const QtTextMetrics m;
    for (const char* name : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
        report::FontSpec f;
        f.name = name;
        f.pt = 10.5;
        EXPECT_NEAR(m.width("0123456789", f), 10 * 105.0, 1.0) << name;
        EXPECT_NEAR(m.width("洪水吐", f), 3 * 210.0, 1.0) << name;
        // Half-width katakana take three bytes each in UTF-8 but one in the code page, so the five
        // characters measure 5 × 105 = 525 twips, not 15 × 105.
        EXPECT_NEAR(m.width("ｵﾘﾌｨｽ", f), 5 * 105.0, 1.0) << name;
        EXPECT_NEAR(m.height(f), 210.0, 30.0) << name;
    }
    EXPECT_EQ(ReportFont(report::FontSpec{"ＭＳ 明朝", 9, true, false}).family(), QStringLiteral("IPAMincho"));
}

// Widths are summed from each character's advance: over every line of the approved report texts, in
// both faces, several sizes, bold and underlined, the sum must equal the width of the shaped line.
TEST(QtTextMetrics, SummedWidthEqualsTheShapedWidth)
{
    // 𠮷 lies outside the basic plane and is a surrogate pair in a QString, so a sum taken per
    // QChar would go wrong on it. The empty string covers a line without characters.
    std::vector<std::string> lines = {"①②③ ⑩ ～－ ﾒｯｾｰｼﾞ ｶﾞﾊﾟ ▽△□■○● ㎡ m3/s ×÷± °C \\~ ﾟﾞ", "が ぱ ヴ 𠮷 é", ""};
    for (const char* file : {"mainreport_one_pond", "mainreport_two_tank", "mainreport_three_stages_river",
                             "mainreport_guideline_infiltration", "mainreport_recorded_rain"}) {
        QFile f(QStringLiteral(KELVO_TESTS_DIR "/pdf/%1.approved.txt").arg(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        for (const QByteArray& line : f.readAll().split('\n')) lines.push_back(line.toStdString());
    }
    const QtTextMetrics m;
    // At 1440 dots per inch a pixel of this device is one twip, which puts the shaped widths in
    // the unit of QtTextMetrics. The resolution has to be set before QFontMetricsF is built on the
    // device.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(1440 / 0.0254));
    device.setDotsPerMeterY(qRound(1440 / 0.0254));
    int checked = 0;
    for (const char* name : {"ＭＳ ゴシック", "ＭＳ 明朝"})
        for (const double pt : {2.95, 7.0, 10.5, 14.0})
            for (const bool bold : {false, true}) {
                // Bold and underline are switched together, so each face and size is measured
                // plain and with both.
                const report::FontSpec font{name, pt, bold, bold};
                const QFontMetricsF shaped(ReportFont(font), &device);
                for (const std::string& line : lines) {
                    // Compared exactly, without a tolerance; the first line that differs ends the
                    // test.
                    ASSERT_EQ(m.width(line, font), shaped.horizontalAdvance(QString::fromStdString(line)))
                        << name << " " << pt << " " << line;
                    ++checked;
                }
            }
    // Each line is counted 2 × 4 × 2 = 16 times. The three fixed lines give only 48, so passing
    // 1000 shows that the approved files really supplied text.
    EXPECT_GT(checked, 1000);
}

TEST(PageImage, PaintsThePageOnWhiteAndRefusesPagesOutside)
{
    const QtTextMetrics metrics;
    const report::PageDocument doc = PrimitivePages(metrics);
    // Pages count from 1, and at 72 dpi a pixel is one point. Pages 0 and 3 of this two-page
    // document give a null image below.
    const QImage image = PageImage(doc, 1, 72);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 595, 1);
    EXPECT_NEAR(image.height(), 842, 1);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    // The solid yellow box of page 1 (25..60 mm × 110..130 mm).
    EXPECT_EQ(image.pixelColor(qRound(40 * 72 / 25.4), qRound(120 * 72 / 25.4)), QColor(255, 255, 0));
    EXPECT_TRUE(PageImage(doc, 0, 72).isNull());
    EXPECT_TRUE(PageImage(doc, 3, 72).isNull());
    EXPECT_FALSE(CopyPageToClipboard(doc, 3));
    QString error;
    EXPECT_FALSE(CopyPageToClipboard(doc, 3, &error));
    EXPECT_EQ(error, QStringLiteral("3頁は文書にありません。"));
    ASSERT_TRUE(CopyPageToClipboard(doc, 2));
    // The clipboard copy is rendered at 150 dpi; only its size is compared, not its pixels.
    EXPECT_EQ(QApplication::clipboard()->image().size(), PageImage(doc, 2, 150).size());
}

TEST(PagePreview, NavigatesThePagesWithinTheDocument)
{
    const QtTextMetrics metrics;
    PagePreview preview;
    std::vector<int> shown;
    // Records each page the signal announces, so that the order and number of signals can be
    // checked as well as the final page.
    QObject::connect(&preview, &PagePreview::currentPageChanged, [&](int p) { shown.push_back(p); });
    EXPECT_EQ(preview.currentPage(), 0);
    preview.setDocument(PrimitivePages(metrics));
    EXPECT_EQ(preview.pageCount(), 2);
    EXPECT_EQ(preview.currentPage(), 1);
    // Numbers outside the document are clamped: 5 becomes 2 and -1 becomes 1. With the 1 from
    // setDocument this gives the recorded sequence 1, 2, 1.
    preview.setCurrentPage(5);
    EXPECT_EQ(preview.currentPage(), 2);
    preview.setCurrentPage(-1);
    EXPECT_EQ(preview.currentPage(), 1);
    preview.setCurrentPage(1);  // no change, no signal
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1}));
    preview.setZoom(100);
    EXPECT_LE(preview.zoom(), 5.0);
    // An empty document takes the preview back to page 0, the value it has before any document is
    // set.
    preview.setDocument(report::PageDocument{});
    EXPECT_EQ(preview.currentPage(), 0);
}

TEST(Printers, PrintingWithoutAUsablePrinterFailsWithAMessage)
{
    const QtTextMetrics metrics;
    const report::PageDocument doc = PrimitivePages(metrics);
    QString error;
    EXPECT_FALSE(PrintPages(doc, QStringLiteral("no such printer ×"), 1, 2, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("印刷できませんでした。"))) << error.toStdString();
    error.clear();
    // The document has pages 1 and 2, so 3 to 4 selects nothing. Here some message is required,
    // but its wording is left open.
    EXPECT_FALSE(PrintPages(doc, QString(), 3, 4, &error));  // no page in the range
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace kelvo::gui
