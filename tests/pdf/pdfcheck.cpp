// The report check for PDF files (see pdfcheck.h).
#include "tests/pdf/pdfcheck.h"
#include "tests/report/approvedtext.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <algorithm>

namespace kelvo::testing {

namespace {

// Each function runs one poppler command-line tool through Run, waits for it, and turns its output
// or the files it leaves into plain values. PdfLayoutFaults takes the page size from ReadPdfInfo
// and the boxes from PdfWords, while CompareWithApproved works on the string PdfNormalisedText
// builds. A failing tool raises no exception: it shows as an empty result or as zero pages, and
// callers have to look for that.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kOverlapTolerance = 0.1;  // points

// Runs `program` with `args`; its standard output, or nothing when it fails.
bool Run(const QString& program, const QStringList& args, QByteArray* out)
{
    QProcess p;
    p.start(program, args);
    // waitForFinished is false both when the program cannot be started and when it runs past 60
    // seconds; in the second case the QProcess destructor kills it. The exit code means something
    // only after a normal exit, so the exit status is tested before it.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    if (out) *out = p.readAllStandardOutput();
    return true;
}

}  // namespace

bool PdfToolsAvailable()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    return true;
}

std::vector<PdfWord> PdfWords(const std::string& pdfPath)
{
    QByteArray xml;
    // The final "-" sends the result to standard output, which Run captures, instead of to a file.
    if (!Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QString::fromStdString(pdfPath), QStringLiteral("-")}, &xml))
        return {};
    std::vector<PdfWord> words;
    QXmlStreamReader r(xml);
    int page = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        if (r.name() == QLatin1String("page")) ++page;
        if (r.name() != QLatin1String("word")) continue;
        // The attributes have to be read before readElementText, which moves the reader on to the
        // word's end tag.
        const auto a = r.attributes();
        PdfWord w;
        w.page = page;
        w.xMin = a.value(QLatin1String("xMin")).toDouble();
        w.yMin = a.value(QLatin1String("yMin")).toDouble();
        w.xMax = a.value(QLatin1String("xMax")).toDouble();
        w.yMax = a.value(QLatin1String("yMax")).toDouble();
        w.text = r.readElementText().toStdString();
        words.push_back(w);
    }
    return words;
}

std::vector<std::string> PdfLayoutFaults(const std::string& pdfPath, const PrintableArea& area)
{
    std::vector<std::string> faults;
    const PdfInfo info = ReadPdfInfo(pdfPath);
    // Without this test an unreadable file would have no words, hence no faults, and would look
    // sound.
    if (info.pages == 0) return {"no pdf: " + pdfPath};
    const std::vector<PdfWord> words = PdfWords(pdfPath);
    const double left = area.left * kPointsPerMm, top = area.top * kPointsPerMm;
    // Boxes are measured from the top left, so the right and bottom margins come off the page
    // size: on A4, 595.28 points wide, 5 mm is 14.17 points and the right bound 581.11. One page
    // size serves the whole file.
    const double right = info.width - area.right * kPointsPerMm, bottom = info.height - area.bottom * kPointsPerMm;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        const std::string where = "page " + std::to_string(a.page) + ": ";
        if (a.xMin < left || a.yMin < top || a.xMax > right || a.yMax > bottom) faults.push_back(where + "outside: " + a.text);
        // Starting at i + 1 reports each pair once and never compares a word with itself.
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& b = words[j];
            if (b.page != a.page) continue;
            // The extent of the boxes' intersection, negative when they are apart: 10..30 and
            // 29.95..50 give 0.05, within the tolerance, while 28..50 gives 2 and is a fault if dy
            // is too large as well.
            const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            if (dx > kOverlapTolerance && dy > kOverlapTolerance) faults.push_back(where + "overlap: " + a.text + " / " + b.text);
        }
    }
    return faults;
}

std::string PdfNormalisedText(const std::string& pdfPath)
{
    QByteArray raw;
    if (!Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            QString::fromStdString(pdfPath), QStringLiteral("-")}, &raw))
        return {};
    // Qt's NFKC folds the compatibility characters (the fonts' radical and CJK compatibility code
    // points, full-width letters) onto their usual forms.
    const QString text = QString::fromUtf8(raw).normalized(QString::NormalizationForm_KC);
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\x{3000}]+"));
    QString out;
    const QStringList pages = text.split(QLatin1Char('\f'));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // pdftotext ends every page with a form feed, so the split leaves a blank piece after the
        // last page. A blank page before that still gets its "[page n]" line, which
        // ExpectPrintedAsApproved relies on to find empty pages.
        if (p == pages.size() - 1 && pages[p].trimmed().isEmpty()) break;  // after the last page
        out += QStringLiteral("[page %1]\n").arg(p + 1);
        for (QString line : pages[p].split(QLatin1Char('\n'))) {
            line = line.replace(blanks, QStringLiteral(" ")).trimmed();
            if (!line.isEmpty()) out += line + QLatin1Char('\n');
        }
    }
    return out.toStdString();
}

std::string CompareWithApproved(const std::string& pdfPath, const std::string& approvedPath)
{
    return CompareWithApprovedText(PdfNormalisedText(pdfPath), approvedPath);
}

PdfInfo ReadPdfInfo(const std::string& pdfPath)
{
    QByteArray out;
    PdfInfo info;
    if (!Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdfPath)}, &out)) return info;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    // Only blanks and tabs are skipped after the colon: \s would also match the line end, and an
    // empty title would then capture the following line.
    static const QRegularExpression title(QStringLiteral("^Title:[ \\t]*(.*)$"), QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(out);
    if (const auto m = pages.match(text); m.hasMatch()) info.pages = m.captured(1).toInt();
    if (const auto m = title.match(text); m.hasMatch()) info.title = m.captured(1).trimmed().toStdString();
    if (const auto m = size.match(text); m.hasMatch()) {
        info.width = m.captured(1).toDouble();
        info.height = m.captured(2).toDouble();
    }
    return info;
}

std::vector<std::string> RenderPdfPages(const std::string& pdfPath, const std::string& outPrefix, int dpi)
{
    if (!Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                           QString::fromStdString(pdfPath), QString::fromStdString(outPrefix)}, nullptr))
        return {};
    const QFileInfo prefix(QString::fromStdString(outPrefix));
    // pdftoppm pads page numbers to equal width (-01 to -10), so name order is page order. The
    // list is whatever matches the prefix in the folder.
    QStringList names = QDir(prefix.absolutePath())
                            .entryList({prefix.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    std::vector<std::string> files;
    for (const QString& n : names) files.push_back((prefix.absolutePath() + QLatin1Char('/') + n).toStdString());
    return files;
}

}  // namespace kelvo::testing
