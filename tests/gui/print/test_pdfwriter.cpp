// The program's own PDF writer: one font subset a face holding just the glyphs the document uses,
// glyph advances equal to the widths the layout measures, every kind of text and shape read back
// as written, texts of one matrix placed by moves where they read back and render as texts placed
// each by its own matrix, circles drawn again written once as a form and placed, numbered in the
// document's order whatever the threads do, a long document (built by several threads) in page
// order, and the failures' messages.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "gui/print/pagepainter.h"
#include "gui/print/pdffont.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "tests/pdf/pdfcheck.h"

namespace kelvo::gui {
namespace {

report::FontSpec Font(std::string_view face, double pt = 10, bool bold = false, bool italic = false, bool underline = false)
{
    report::FontSpec f;
    f.name = std::string(face);
    f.pt = pt;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    return f;
}

// What `command` prints, its errors included.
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

std::string FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The glyphs Qt draws `text` with in `font`.
std::set<unsigned> QtGlyphs(const report::FontSpec& font, const QString& text)
{
    std::set<unsigned> glyphs;
    for (quint32 g : QRawFont::fromFont(ReportFont(font)).glyphIndexesForString(text)) glyphs.insert(g);
    return glyphs;
}

// The glyphs of a /W array "[g [w w ...] g [w ...] ...]" starting at `at`.
std::set<unsigned> WidthGlyphs(const std::string& pdf, std::size_t at)
{
    std::set<unsigned> glyphs;
    std::size_t i = pdf.find('[', at) + 1;
    while (i < pdf.size() && pdf[i] != ']') {
        if (std::isdigit(static_cast<unsigned char>(pdf[i]))) {
            unsigned g = static_cast<unsigned>(std::stoul(pdf.substr(i)));
            const std::size_t open = pdf.find('[', i), close = pdf.find(']', open);
            for (std::size_t k = open + 1; k < close; ++k)
                if (pdf[k] != ' ' && (pdf[k - 1] == ' ' || pdf[k - 1] == '[')) glyphs.insert(g++);
            i = close + 1;
        } else {
            ++i;
        }
    }
    return glyphs;
}

// The glyphs with an outline in a TrueType font (its loca table, short or long offsets as its
// head table says).
std::set<unsigned> OutlinedGlyphs(const std::string& ttf)
{
    auto u16 = [&](std::size_t at) { return (static_cast<unsigned>(static_cast<unsigned char>(ttf[at])) << 8) | static_cast<unsigned char>(ttf[at + 1]); };
    auto u32 = [&](std::size_t at) { return (u16(at) << 16) | u16(at + 2); };
    std::size_t loca = 0, locaSize = 0, head = 0;
    const std::size_t tables = u16(4);
    for (std::size_t t = 0; t < tables; ++t) {
        if (ttf.compare(12 + 16 * t, 4, "loca") == 0) {
            loca = u32(12 + 16 * t + 8);
            locaSize = u32(12 + 16 * t + 12);
        }
        if (ttf.compare(12 + 16 * t, 4, "head") == 0) head = u32(12 + 16 * t + 8);
    }
    const bool longOffsets = u16(head + 50) != 0;
    auto offset = [&](std::size_t g) { return longOffsets ? u32(loca + 4 * g) : 2 * u16(loca + 2 * g); };
    const std::size_t count = locaSize / (longOffsets ? 4 : 2) - 1;
    std::set<unsigned> glyphs;
    for (std::size_t g = 0; g < count; ++g)
        if (offset(g + 1) > offset(g)) glyphs.insert(static_cast<unsigned>(g));
    return glyphs;
}

// The embedded font files of the document, inflated.
std::vector<std::string> FontFiles(const std::string& pdf)
{
    std::vector<std::string> files;
    for (std::size_t at = pdf.find("/Length1 "); at != std::string::npos; at = pdf.find("/Length1 ", at + 1)) {
        const std::size_t lenAt = pdf.rfind("/Length ", at);
        const std::size_t length = std::stoul(pdf.substr(lenAt + 8));
        const std::size_t data = pdf.find("stream\n", at) + 7;
        const unsigned raw = static_cast<unsigned>(std::stoul(pdf.substr(at + 9)));
        QByteArray packed;
        for (int s = 24; s >= 0; s -= 8) packed.append(static_cast<char>((raw >> s) & 0xFF));
        packed.append(pdf.data() + data, static_cast<qsizetype>(length));
        const QByteArray font = qUncompress(packed);
        files.emplace_back(font.constData(), static_cast<std::size_t>(font.size()));
    }
    return files;
}

TEST(PdfWriter, EmbedsOneSubsetAFaceWithJustTheGlyphsUsed)
{
    const report::FontSpec gothic = Font(report::kGothicFontName), mincho = Font(report::kMinchoFontName);
    report::PageDocument doc;
    doc.pages.push_back({report::TextOp{1440, 1440, "洪水 AB", gothic, {}, 0},
                         report::TextOp{1440, 2000, "洪水", Font(report::kGothicFontName, 12, true, true, true), {}, 0}});
    doc.pages.push_back({report::TextOp{1440, 1440, "調節ｶﾅ", mincho, {}, 0}, report::TextOp{1440, 2000, "AB", gothic, {}, 900}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("subset.pdf"));
    QString error;
    ASSERT_TRUE(WritePdf(doc, path, &error)) << error.toStdString();
    const std::string pdf = FileBytes(path);

    const std::set<unsigned> used[2] = {QtGlyphs(gothic, QStringLiteral("洪水 AB")), QtGlyphs(mincho, QStringLiteral("調節ｶﾅ"))};
    std::vector<std::set<unsigned>> widths;
    for (std::size_t at = pdf.find("/W ["); at != std::string::npos; at = pdf.find("/W [", at + 1)) widths.push_back(WidthGlyphs(pdf, at));
    ASSERT_EQ(widths.size(), 2u);  // one font a face, bold, italic and sizes alike
    EXPECT_EQ(widths[0], used[0]);
    EXPECT_EQ(widths[1], used[1]);
    const std::vector<std::string> files = FontFiles(pdf);
    ASSERT_EQ(files.size(), 2u);
    const report::FontSpec faces[2] = {gothic, mincho};
    for (int f = 0; f < 2; ++f) {
        // Outlines for the glyphs used (the space has none) and for no other glyph but .notdef.
        std::set<unsigned> outlined = OutlinedGlyphs(files[static_cast<std::size_t>(f)]), inked = used[f];
        outlined.erase(0);
        inked.erase(*QtGlyphs(faces[f], QStringLiteral(" ")).begin());
        EXPECT_EQ(outlined, inked) << "face " << f;
    }
}

// The whole face of `font` as a TrueType file: every table Qt gives for it, uncut.
std::string WholeFace(const report::FontSpec& font)
{
    report::FontSpec plain;
    plain.name = font.name;
    const QRawFont raw = QRawFont::fromFont(ReportFont(plain));
    std::vector<std::pair<std::string, QByteArray>> tables;
    for (const char* tag : {"GDEF", "GSUB", "OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head", "hhea", "hmtx", "loca", "maxp",
                            "name", "post", "prep", "vhea", "vmtx"})
        if (const QByteArray t = raw.fontTable(tag); !t.isEmpty()) tables.emplace_back(tag, t);
    auto put32 = [](std::string& o, std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) o.push_back(static_cast<char>((v >> s) & 0xFF));
    };
    std::string ttf;
    put32(ttf, 0x00010000);
    put32(ttf, static_cast<std::uint32_t>(tables.size()) << 16);  // the search fields are not read
    put32(ttf, 0);
    std::size_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, bytes] : tables) {
        ttf += tag;
        put32(ttf, 0);
        put32(ttf, static_cast<std::uint32_t>(offset));
        put32(ttf, static_cast<std::uint32_t>(bytes.size()));
        offset += (static_cast<std::size_t>(bytes.size()) + 3) / 4 * 4;
    }
    for (const auto& [tag, bytes] : tables) {
        ttf.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        while (ttf.size() % 4) ttf.push_back('\0');
    }
    return ttf;
}

// `pdf` with its font files, in order, replaced by `fonts`: its objects cut at the offsets of its
// cross-reference table and a new table written.
std::string WithFontFiles(const std::string& pdf, const std::vector<std::string>& fonts)
{
    const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
    const std::size_t count = std::stoul(pdf.substr(xref + 7));   // "xref\n0 <count>\n"
    const std::size_t entries = pdf.find('\n', xref + 5) + 1;     // twenty bytes each
    std::vector<std::size_t> offsets;
    for (std::size_t n = 1; n < count; ++n) offsets.push_back(std::stoul(pdf.substr(entries + 20 * n, 10)));
    offsets.push_back(xref);
    std::string out = pdf.substr(0, offsets[0]);
    std::vector<std::size_t> written;
    std::size_t font = 0;
    for (std::size_t n = 0; n + 1 < offsets.size(); ++n) {
        written.push_back(out.size());
        const std::string object = pdf.substr(offsets[n], offsets[n + 1] - offsets[n]);
        if (object.find("/Length1 ") == std::string::npos || font >= fonts.size()) {
            out += object;
            continue;
        }
        const QByteArray packed = qCompress(QByteArray::fromStdString(fonts[font]));
        const std::string data(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4));
        out += std::to_string(n + 1) + " 0 obj\n<<\n/Length " + std::to_string(data.size()) + "\n/Length1 " +
               std::to_string(fonts[font].size()) + "\n/Filter /FlateDecode\n>>\nstream\n" + data + "\nendstream\nendobj\n";
        ++font;
    }
    const std::size_t newXref = out.size();
    out += "xref\n0 " + std::to_string(count) + "\n0000000000 65535 f \n";
    char entry[24];
    for (std::size_t at : written) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at);
        out += entry;
    }
    const std::size_t trailer = pdf.find("trailer\n", xref);
    out += pdf.substr(trailer, pdf.rfind("startxref\n") + 10 - trailer) + std::to_string(newXref) + "\n%%EOF\n";
    return out;
}

// The names after `key` ("/BaseFont /", "/FontName /") in the order written.
std::vector<std::string> NamesAfter(const std::string& pdf, const std::string& key)
{
    std::vector<std::string> names;
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        names.push_back(pdf.substr(from, pdf.find_first_of(" \n/>", from) - from));
    }
    return names;
}

// Each face is a subset named with a tag of six capitals, the same in both fonts and the
// descriptor and the same each time the glyphs are the same, which poppler reads as an embedded
// subset; and the pages draw exactly as with the whole faces embedded, pixel for pixel.
TEST(PdfWriter, EmbedsTaggedSubsetsThatDrawAsTheWholeFaces)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const report::FontSpec gothic = Font(report::kGothicFontName, 14), mincho = Font(report::kMinchoFontName, 14);
    auto document = [&](const std::string& extra) {
        report::PageDocument doc;
        doc.pages.push_back({report::TextOp{1440, 1440, "洪水調節池 Q=1.25(m3/s)" + extra, gothic, {}, 0},
                             report::TextOp{1440, 2200, "ｶﾅ半角 ABCxyz ①㎥（Ｑ）ー", mincho, {}, 0},
                             report::TextOp{1440, 3000, "太字の斜体、下線", Font(report::kMinchoFontName, 20, true, true, true), {}, 0},
                             report::TextOp{9000, 4000, "縦書き水位 gjy", Font(report::kGothicFontName, 9), {0, 0, 200}, -900}});
        return doc;
    };
    QTemporaryDir dir;
    auto write = [&](const report::PageDocument& doc, const QString& name) {
        QString error;
        EXPECT_TRUE(WritePdf(doc, dir.filePath(name), &error)) << error.toStdString();
        return FileBytes(dir.filePath(name));
    };
    const std::string pdf = write(document(""), QStringLiteral("subset.pdf"));

    const std::vector<std::string> base = NamesAfter(pdf, "/BaseFont /"), described = NamesAfter(pdf, "/FontName /");
    ASSERT_EQ(described.size(), 2u);
    ASSERT_EQ(base.size(), 4u);  // the Type 0 font and its CID font, each face
    const std::regex tagged("[A-Z]{6}\\+[A-Za-z0-9-]+");
    for (std::size_t f = 0; f < 2; ++f) {
        EXPECT_TRUE(std::regex_match(described[f], tagged)) << described[f];
        EXPECT_EQ(base[2 * f], described[f]);
        EXPECT_EQ(base[2 * f + 1], described[f]);
    }
    EXPECT_NE(described[0].substr(0, 7), described[1].substr(0, 7));
    EXPECT_EQ(NamesAfter(write(document(""), QStringLiteral("again.pdf")), "/FontName /"), described);
    const std::vector<std::string> other = NamesAfter(write(document("浸透"), QStringLiteral("other.pdf")), "/FontName /");
    ASSERT_EQ(other.size(), 2u);
    EXPECT_NE(other[0], described[0]);  // a glyph more, another subset
    EXPECT_EQ(other[1], described[1]);

    std::istringstream fonts(CommandOutput("pdffonts '" + dir.filePath(QStringLiteral("subset.pdf")).toStdString() + "'"));
    std::vector<std::string> subsets;
    for (std::string line; std::getline(fonts, line);)
        if (line.find("CID TrueType") != std::string::npos) {
            EXPECT_NE(line.find(" yes yes yes "), std::string::npos) << line;  // embedded, a subset, a ToUnicode map
            subsets.push_back(line.substr(0, line.find(' ')));
        }
    EXPECT_EQ(subsets, described);

    // The same file with the whole faces in place of the subsets draws the same pixels.
    const std::string whole = WithFontFiles(pdf, {WholeFace(gothic), WholeFace(mincho)});
    ASSERT_GT(whole.size(), pdf.size() + 1000000);
    {
        QFile f(dir.filePath(QStringLiteral("whole.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.data(), static_cast<qint64>(whole.size()));
    }
    const std::string check = CommandOutput("pdfinfo '" + dir.filePath(QStringLiteral("whole.pdf")).toStdString() + "'");
    ASSERT_EQ(check.find("rror"), std::string::npos) << check;
    const std::vector<std::string> subsetPage = testing::RenderPdfPages(dir.filePath(QStringLiteral("subset.pdf")).toStdString(),
                                                                        dir.filePath(QStringLiteral("subset")).toStdString(), 100);
    const std::vector<std::string> wholePage = testing::RenderPdfPages(dir.filePath(QStringLiteral("whole.pdf")).toStdString(),
                                                                       dir.filePath(QStringLiteral("whole")).toStdString(), 100);
    ASSERT_EQ(subsetPage.size(), 1u);
    ASSERT_EQ(wholePage.size(), 1u);
    const QImage drawn(QString::fromStdString(subsetPage[0])), expected(QString::fromStdString(wholePage[0]));
    ASSERT_FALSE(expected.isNull());
    int inked = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) inked += expected.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 2000);  // the texts are drawn at all
    EXPECT_TRUE(drawn == expected);
}

// The advances Qt lays a text out with: every size a report uses, both faces, half- and
// full-width characters.
TEST(PdfWriter, GlyphAdvancesAreTheWidthsTheLayoutMeasures)
{
    const QtTextMetrics metrics;
    const std::string sample[] = {"A", "g", " ", "1", ".", "ｶ", "洪", "（", "Ｑ", "ー", "㎥", "①"};
    for (std::string_view face : {report::kGothicFontName, report::kMinchoFontName})
        for (double pt : {3.0, 4.0 / 0.35278, 7.25, 9.0, 10.5 * 0.9, 10.5, 10.5 * 1.1, 9.75 * 1.15, 13.75, 20.0, 36.0}) {
            const report::FontSpec font = Font(face, pt);
            const pdf::PdfFace* pdfFace = pdf::PdfFace::Of(font);
            ASSERT_NE(pdfFace, nullptr);
            const int pixels = static_cast<int>(std::lround(pt * 20));
            for (const std::string& c : sample) {
                const std::u32string code = QString::fromStdString(c).toStdU32String();
                EXPECT_EQ(pdfFace->advance(pdfFace->glyph(code[0]), pixels), metrics.width(c, font))
                    << c << " at " << pt << " pt in " << face;
            }
        }
}

TEST(PdfWriter, ReadsBackEveryKindOfTextBesideEveryShape)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    report::PageDocument doc;
    doc.setup.title = "調節池(1) \\ 計算";
    std::vector<report::DrawOp> ops;
    struct Case {
        const char* text;
        report::FontSpec font;
        double angle;
    } cases[] = {
        {"洪水調節池 Q=1.25(m3/s)", Font(report::kGothicFontName), 0},
        {"ｶﾅ半角 ABCxyz", Font(report::kMinchoFontName, 9), 0},
        {"太字の明朝", Font(report::kMinchoFontName, 12, true), 0},
        {"斜体ゴシック", Font(report::kGothicFontName, 11, false, true), 0},
        {"下線付き", Font(report::kGothicFontName, 10.5, false, false, true), 0},
        {"全部Ｂｏｌｄ", Font(report::kMinchoFontName, 14, true, true, true), 0},
        {"縦書き水位", Font(report::kGothicFontName), -900},
    };
    double y = 1440;
    for (const Case& c : cases) {
        ops.push_back(report::TextOp{c.angle ? 9000.0 : 1440.0, y, c.text, c.font, {200, 0, 0}, c.angle});
        y += 500;
    }
    auto shape = [&](report::ShapeOp::Kind kind, std::vector<double> coords, report::BrushStyle brush, report::PenStyle pen) {
        report::ShapeOp s;
        s.kind = kind;
        s.coords = std::move(coords);
        s.brushStyle = brush;
        s.penStyle = pen;
        s.penWidth = pen == report::PenStyle::Solid ? 0 : 20;
        ops.push_back(s);
    };
    shape(report::ShapeOp::Line, {1440, 6000, 8000, 6000}, report::BrushStyle::Transparent, report::PenStyle::Dash);
    shape(report::ShapeOp::Rect, {1440, 6500, 3000, 7500}, report::BrushStyle::Solid, report::PenStyle::Solid);
    shape(report::ShapeOp::Rect, {3500, 6500, 5000, 7500}, report::BrushStyle::DiagCross, report::PenStyle::DashDot);
    shape(report::ShapeOp::Circle, {6000, 7000, 500}, report::BrushStyle::Horizontal, report::PenStyle::Solid);
    shape(report::ShapeOp::Ellipse, {7000, 6500, 8500, 7500}, report::BrushStyle::Transparent, report::PenStyle::Dot);
    shape(report::ShapeOp::Polygon, {1440, 8000, 3000, 8500, 2000, 9000}, report::BrushStyle::BDiag, report::PenStyle::Solid);
    shape(report::ShapeOp::Polyline, {3500, 8000, 4500, 9000, 5500, 8000}, report::BrushStyle::Transparent, report::PenStyle::DashDotDot);
    report::ShapeOp arc;
    arc.kind = report::ShapeOp::Circle;
    arc.coords = {7000, 8500, 500};
    arc.start = -0.5;
    arc.end = -2.5;
    arc.brushStyle = report::BrushStyle::Solid;
    ops.push_back(arc);
    doc.pages.push_back(ops);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("kinds.pdf")).toStdString();
    QString error;
    ASSERT_TRUE(WritePdf(doc, QString::fromStdString(path), &error)) << error.toStdString();

    const testing::PdfInfo info = testing::ReadPdfInfo(path);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title, doc.setup.title);
    EXPECT_NEAR(info.width, 595, 0.5);
    EXPECT_NEAR(info.height, 842, 0.5);
    const std::string text = testing::PdfNormalisedText(path);
    for (const Case& c : cases) {
        const std::string once = QString::fromStdString(c.text).normalized(QString::NormalizationForm_KC).toStdString();
        const std::size_t at = text.find(once);
        EXPECT_NE(at, std::string::npos) << c.text << " in\n" << text;
        EXPECT_EQ(text.find(once, at + 1), std::string::npos) << c.text << " (a bold text reads once)";
    }
    EXPECT_TRUE(testing::PdfLayoutFaults(path).empty());
    EXPECT_EQ(testing::RenderPdfPages(path, dir.filePath(QStringLiteral("kinds")).toStdString(), 30).size(), 1u);
}

// The content stream of every page, inflated.
std::vector<std::string> PageContents(const std::string& pdf)
{
    std::vector<std::string> pages;
    for (std::size_t at = pdf.find("/Contents "); at != std::string::npos; at = pdf.find("/Contents ", at + 1)) {
        const std::string object = "\n" + std::to_string(std::stoul(pdf.substr(at + 10))) + " 0 obj\n<<\n/Length ";
        const std::size_t head = pdf.find(object);
        if (head == std::string::npos) return {};
        const std::size_t length = std::stoul(pdf.substr(head + object.size()));
        const std::size_t data = pdf.find(">>\nstream\n", head) + 10;
        QByteArray packed("\x00\x10\x00\x00", 4);  // a first guess at the size; qUncompress grows it
        packed.append(pdf.data() + data, static_cast<qsizetype>(length));
        const QByteArray content = qUncompress(packed);
        pages.emplace_back(content.constData(), static_cast<std::size_t>(content.size()));
    }
    return pages;
}

// The text operators of a content stream in order: 'm' a full matrix (Tm), 'd' a move (Td).
std::string Placements(const std::string& content)
{
    std::string order;
    for (std::size_t at = content.find(" T"); at != std::string::npos; at = content.find(" T", at + 1)) {
        const char op = at + 2 < content.size() ? content[at + 2] : 0;
        const char after = at + 3 < content.size() ? content[at + 3] : ' ';
        if ((op == 'm' || op == 'd') && (after == ' ' || after == '\n')) order.push_back(op);
    }
    return order;
}

// A grid of numbers in one face, size and colour, a text a cell: rows at an uneven pitch, columns
// at an uneven spacing, so that the moves between them are long decimals. With `ownMatrix` an
// invisible shape (no pen) stands before every text, which ends the text object: every text is
// then placed by a full matrix of its own.
report::PageDocument NumberGrid(int rows, int columns, bool ownMatrix)
{
    report::PageDocument doc;
    std::vector<report::DrawOp> ops;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (ownMatrix) {
                report::ShapeOp none;
                none.kind = report::ShapeOp::Line;
                none.coords = {0, 0, 10, 10};
                none.penStyle = report::PenStyle::Null;
                ops.push_back(none);
            }
            const double x = 1440 + c * 1217.3 + (r % 3) * 0.37, y = 1440 + r * 263.9;
            const std::string number = std::to_string(1000 + 37 * r + 11 * c) + "." + std::to_string(c % 10);
            ops.push_back(report::TextOp{x, y, number, Font(report::kGothicFontName, 9.75), {}, 0});
        }
    doc.pages.push_back(ops);
    return doc;
}

// The words of a file with their boxes, in one order.
std::vector<std::tuple<int, std::string, double, double, double, double>> SortedWords(const std::string& path)
{
    std::vector<std::tuple<int, std::string, double, double, double, double>> words;
    for (const testing::PdfWord& w : testing::PdfWords(path)) words.emplace_back(w.page, w.text, w.xMin, w.yMin, w.xMax, w.yMax);
    std::sort(words.begin(), words.end());
    return words;
}

TEST(PdfWriter, TextsOfOneMatrixArePlacedByMovesAndReadBackWhereTheirOwnMatricesPutThem)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    struct Case {
        const char* name;
        int rows, columns;
    } cases[] = {{"one line", 1, 8}, {"table", 40, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string moved = dir.filePath(QStringLiteral("moved.pdf")).toStdString();
        const std::string own = dir.filePath(QStringLiteral("own.pdf")).toStdString();
        QString error;
        ASSERT_TRUE(WritePdf(NumberGrid(c.rows, c.columns, false), QString::fromStdString(moved), &error)) << error.toStdString();
        ASSERT_TRUE(WritePdf(NumberGrid(c.rows, c.columns, true), QString::fromStdString(own), &error)) << error.toStdString();

        const std::vector<std::string> contents = PageContents(FileBytes(QString::fromStdString(moved)));
        ASSERT_EQ(contents.size(), 1u);
        const std::string placed = Placements(contents[0]);
        ASSERT_EQ(placed.size(), static_cast<std::size_t>(c.rows * c.columns));
        // One full matrix for the first text; a line's texts after its first are moved to, and a
        // new line takes a matrix of its own only where the moves would not land a reader on the
        // very baseline.
        EXPECT_EQ(placed[0], 'm');
        for (int r = 0; r < c.rows; ++r)
            for (int k = 1; k < c.columns; ++k)
                EXPECT_EQ(placed[static_cast<std::size_t>(r * c.columns + k)], 'd') << "row " << r << " column " << k;
        const std::vector<std::string> reference = PageContents(FileBytes(QString::fromStdString(own)));
        ASSERT_EQ(reference.size(), 1u);
        EXPECT_EQ(Placements(reference[0]), std::string(placed.size(), 'm'));

        // The same words in the same boxes, to the reader's last digit, and the same picture.
        const auto words = SortedWords(moved);
        EXPECT_EQ(words.size(), placed.size());
        EXPECT_EQ(words, SortedWords(own));
        const std::vector<std::string> pictures = testing::RenderPdfPages(moved, dir.filePath(QStringLiteral("moved")).toStdString(), 100);
        const std::vector<std::string> references = testing::RenderPdfPages(own, dir.filePath(QStringLiteral("own")).toStdString(), 100);
        ASSERT_EQ(pictures.size(), 1u);
        ASSERT_EQ(references.size(), 1u);
        EXPECT_TRUE(FileBytes(QString::fromStdString(pictures[0])) == FileBytes(QString::fromStdString(references[0])))
            << "the pictures at 100 dpi differ";
    }
}

TEST(PdfWriter, ALongDocumentKeepsItsPagesInOrder)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    report::PageDocument doc;
    doc.setup.landscape = true;
    std::swap(doc.width, doc.height);
    doc.setup.footer = "||%d";
    doc.setup.marginBottom = 800;
    doc.setup.marginRight = 800;
    const int pages = 120;
    for (int n = 1; n <= pages; ++n)
        doc.pages.push_back({report::TextOp{1440, 1440, "表" + std::to_string(n) + (n % 2 ? "洪水" : "浸透"),
                                            Font(n % 3 ? report::kGothicFontName : report::kMinchoFontName), {}, 0}});
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("long.pdf")).toStdString();
    QString error;
    ASSERT_TRUE(WritePdf(doc, QString::fromStdString(path), &error)) << error.toStdString();
    const testing::PdfInfo info = testing::ReadPdfInfo(path);
    EXPECT_EQ(info.pages, pages);
    EXPECT_NEAR(info.width, 842, 0.5);
    const std::string text = testing::PdfNormalisedText(path);
    std::size_t at = 0;
    for (int n = 1; n <= pages; ++n) {
        const std::string page = "[page " + std::to_string(n) + "]\n表" + std::to_string(n) + (n % 2 ? "洪水" : "浸透") + "\n" +
                                 std::to_string(n) + "\n";
        const std::size_t found = text.find(page, at);
        ASSERT_NE(found, std::string::npos) << "page " << n << " missing or out of order";
        at = found + page.size();
    }
}

// The forms of a file (their streams inflated), in the order of their objects.
std::vector<std::string> FormContents(const std::string& pdf)
{
    std::vector<std::string> forms;
    for (std::size_t at = pdf.find("/Subtype /Form\n"); at != std::string::npos; at = pdf.find("/Subtype /Form\n", at + 1)) {
        const std::size_t head = pdf.rfind("/Length ", at);
        const std::size_t length = std::stoul(pdf.substr(head + 8));
        const std::size_t data = pdf.find(">>\nstream\n", at) + 10;
        QByteArray packed("\x00\x01\x00\x00", 4);
        packed.append(pdf.data() + data, static_cast<qsizetype>(length));
        const QByteArray content = qUncompress(packed);
        forms.emplace_back(content.constData(), static_cast<std::size_t>(content.size()));
    }
    return forms;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

report::ShapeOp Round(double x, double y, double radius, report::BrushStyle brush, double penWidth, report::Rgb colour)
{
    report::ShapeOp s;
    s.kind = report::ShapeOp::Circle;
    s.coords = {x, y, radius};
    s.brushStyle = brush;
    s.brush = colour;
    s.pen = colour;
    s.penWidth = penWidth;
    return s;
}

// A graph's markers in groups that hold each size once: ten filled circles of one size, three
// stroked ones of another in a wide pen, and one circle drawn once, at places off the hundredths
// of a twip.
std::vector<std::vector<report::ShapeOp>> Markers()
{
    std::vector<std::vector<report::ShapeOp>> groups(10);
    for (int k = 0; k < 10; ++k)
        groups[static_cast<std::size_t>(k)].push_back(Round(1440 + k * 713.377, 2000 + (k % 4) * 901.2391, 17.01, report::BrushStyle::Solid, 0, {0, 0, 200}));
    for (int k = 0; k < 3; ++k)
        groups[static_cast<std::size_t>(k)].push_back(Round(2000 + k * 2311.4567, 6500.0033, 40, report::BrushStyle::Transparent, 15, {200, 0, 0}));
    groups[0].push_back(Round(5000, 8000, 60, report::BrushStyle::Solid, 0, {0, 120, 0}));
    return groups;
}

// The picture of page 1 of `doc` at `dpi`.
QImage Picture(const report::PageDocument& doc, const QTemporaryDir& dir, const QString& name, int dpi)
{
    const QString path = dir.filePath(name + QStringLiteral(".pdf"));
    QString error;
    if (!WritePdf(doc, path, &error)) return {};
    const std::vector<std::string> pages = testing::RenderPdfPages(path.toStdString(), dir.filePath(name).toStdString(), dpi);
    return pages.empty() ? QImage() : QImage(QString::fromStdString(pages[0])).convertToFormat(QImage::Format_RGB32);
}

TEST(PdfWriter, CirclesDrawnAgainAreOneFormEachPlacedWhereTheyStandAndLookAsDrawnInPlace)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const std::vector<std::vector<report::ShapeOp>> markers = Markers();
    report::PageDocument doc;
    doc.pages.emplace_back();
    for (const auto& group : markers) doc.pages[0].insert(doc.pages[0].end(), group.begin(), group.end());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("markers.pdf"));
    QString error;
    ASSERT_TRUE(WritePdf(doc, path, &error)) << error.toStdString();
    const std::string pdf = FileBytes(path);

    // One form a size and painting, holding just the path (about the circle's box) and its painting.
    const std::vector<std::string> forms = FormContents(pdf);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].rfind("34.02 17.01 m\n", 0), 0u) << forms[0];
    EXPECT_TRUE(forms[0].ends_with("h\nB*\n")) << forms[0];
    EXPECT_EQ(forms[1].rfind("80 40 m\n", 0), 0u) << forms[1];
    EXPECT_TRUE(forms[1].ends_with("h\nS\n")) << forms[1];
    for (const std::string& f : forms) EXPECT_EQ(f.find_first_of("qQrRgGwjJdM"), std::string::npos) << f;
    EXPECT_NE(pdf.find("/XObject << /Mk0 "), std::string::npos);

    // The page places them, each at its box's corner, and draws the circle met once in place.
    const std::vector<std::string> contents = PageContents(pdf);
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(Count(contents[0], " cm /Mk0 Do Q\n"), 10u);
    EXPECT_EQ(Count(contents[0], " cm /Mk1 Do Q\n"), 3u);
    EXPECT_NE(contents[0].find("q 1 0 0 1 2136.367 2884.229 cm /Mk0 Do Q\n"), std::string::npos) << contents[0];
    EXPECT_EQ(Count(contents[0], " c\n"), 4u);

    // The picture is the one of every circle drawn in place: a group, which holds each size once,
    // is drawn in place, and the circles stand apart, so the darkest of the groups' pictures is the
    // whole page's. A circle placed stands where the one in place does to the rounding of the
    // written numbers (hundredths of a twip in place): a pixel of an edge may take or lose a
    // sample or two of the renderer's anti-aliasing (1/16 each, some 16 grey levels), on a few
    // pixels at most.
    for (int dpi : {100, 300}) {
        SCOPED_TRACE(dpi);
        const QImage shared = Picture(doc, dir, QStringLiteral("shared%1").arg(dpi), dpi);
        ASSERT_FALSE(shared.isNull());
        QImage inPlace;
        for (std::size_t k = 0; k < markers.size(); ++k) {
            report::PageDocument alone;
            alone.pages.emplace_back(markers[k].begin(), markers[k].end());
            const QImage one = Picture(alone, dir, QStringLiteral("alone%1-%2").arg(dpi).arg(k), dpi);
            ASSERT_EQ(one.size(), shared.size());
            if (inPlace.isNull()) {
                inPlace = one;
                continue;
            }
            for (int y = 0; y < one.height(); ++y) {
                auto* to = reinterpret_cast<QRgb*>(inPlace.scanLine(y));
                const auto* from = reinterpret_cast<const QRgb*>(one.constScanLine(y));
                for (int x = 0; x < one.width(); ++x)
                    to[x] = qRgb(std::min(qRed(to[x]), qRed(from[x])), std::min(qGreen(to[x]), qGreen(from[x])),
                                 std::min(qBlue(to[x]), qBlue(from[x])));
            }
        }
        int differing = 0, largest = 0, drawn = 0;
        for (int y = 0; y < shared.height(); ++y)
            for (int x = 0; x < shared.width(); ++x) {
                const QRgb a = reinterpret_cast<const QRgb*>(shared.constScanLine(y))[x];
                const QRgb b = reinterpret_cast<const QRgb*>(inPlace.constScanLine(y))[x];
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                if (d) ++differing;
                largest = std::max(largest, d);
                if (b != qRgb(255, 255, 255)) ++drawn;
            }
        EXPECT_GT(drawn, 100);
        EXPECT_LE(largest, 40) << differing << " pixels differ";
        EXPECT_LE(differing, 8) << "largest difference " << largest;
    }
}

// A long document (built by several threads) whose pages each draw their own size of circle twice.
report::PageDocument CirclePages(int pages)
{
    report::PageDocument doc;
    for (int n = 0; n < pages; ++n) {
        const double radius = 100 - n;
        doc.pages.push_back({Round(2000, 2000, radius, report::BrushStyle::Solid, 0, {}),
                             Round(5000, 2000, radius, report::BrushStyle::Solid, 0, {})});
    }
    return doc;
}

TEST(PdfWriter, SharedShapesAreNumberedInTheOrderThePagesFirstDrawThem)
{
    const int pages = 64;
    const report::PageDocument doc = CirclePages(pages);
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WritePdf(doc, dir.filePath(QStringLiteral("a.pdf")), &error)) << error.toStdString();
    ASSERT_TRUE(WritePdf(doc, dir.filePath(QStringLiteral("b.pdf")), &error)) << error.toStdString();
    auto undated = [](std::string pdf) {
        const std::size_t at = pdf.find("/CreationDate (");
        return at == std::string::npos ? pdf : pdf.erase(at, pdf.find(')', at) - at);
    };
    const std::string pdf = FileBytes(dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_TRUE(undated(pdf) == undated(FileBytes(dir.filePath(QStringLiteral("b.pdf"))))) << "two writings differ";

    const std::vector<std::string> forms = FormContents(pdf);
    const std::vector<std::string> contents = PageContents(pdf);
    ASSERT_EQ(forms.size(), static_cast<std::size_t>(pages));
    ASSERT_EQ(contents.size(), static_cast<std::size_t>(pages));
    for (int n = 0; n < pages; ++n) {
        const std::string diameter = std::to_string(2 * (100 - n)) + " " + std::to_string(100 - n) + " m\n";
        EXPECT_EQ(forms[static_cast<std::size_t>(n)].rfind(diameter, 0), 0u) << "form " << n;
        EXPECT_EQ(Count(contents[static_cast<std::size_t>(n)], "/Mk" + std::to_string(n) + " Do"), 2u) << "page " << n + 1;
    }
}

TEST(PdfWriter, FailuresKeepTheirMessages)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WritePdf(report::PageDocument{}, dir.filePath(QStringLiteral("empty.pdf")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("PDFファイルを出力できませんでした。\n"))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral("\n出力するページがありません。"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.pdf"))));

    report::PageDocument doc;
    doc.pages.push_back({report::TextOp{1440, 1440, "頁", Font(report::kGothicFontName), {}, 0}});
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/x.pdf"));
    error.clear();
    EXPECT_FALSE(WritePdf(doc, nowhere, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("PDFファイルを出力できませんでした。\n") + nowhere + QLatin1Char('\n'))) << error.toStdString();
    EXPECT_FALSE(WritePdf(doc, nowhere, nullptr));
}

}  // namespace
}  // namespace kelvo::gui
