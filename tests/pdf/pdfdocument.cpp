// The report pages' PDF tests' document, written file and previewed report (see pdfdocument.h).
#include "tests/pdf/pdfdocument.h"

#include <QDir>
#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "chains/pondchains.h"
#include "core/files/printersettings.h"
#include "core/format/pens.h"
#include "gui/print/pagepainter.h"
#include "printframe/kprinter.h"
#include "report/pages/reportpages.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tools/kanben/gatomenu.h"

namespace kelvo::testing {

namespace {

// Report pages reach the checks in two ways: a ReportDocument gives tests a prepared canvas to
// draw on, and a PreviewedReport runs the print window, which prints, exports and leaves its pages
// in doc. Either way a PageDocument results, which WrittenPdf writes to a PDF and compares with
// approved results. ExpectPrintedAsApproved bundles those checks, and ExpectToolReportAsApproved
// runs the whole path in portrait and landscape. KanbenPrintedReport starts one step earlier, at
// the menu screen, and gets to the preview through the callback it hands over.
constexpr float kMarginTopMm = 25, kMarginBottomMm = 20, kMarginLeftMm = 25, kMarginRightMm = 20;

}  // namespace

ReportDocument::ReportDocument(const report::TextMetrics& metrics, bool landscape)
    : ReportDocument(std::make_unique<Model>(), nullptr, metrics, landscape)
{
}

ReportDocument::ReportDocument(Model& model, const report::TextMetrics& metrics, bool landscape)
    : ReportDocument(nullptr, &model, metrics, landscape)
{
}

// Exactly one of own and model is set by the two public forms. The parameter own is empty once
// moved, so m has to go through own_, and members are initialised in declaration order: own_ must
// be declared before m, and both canvas and m before pp.
ReportDocument::ReportDocument(std::unique_ptr<Model> own, Model* model, const report::TextMetrics& metrics, bool landscape)
    : own_(std::move(own)), m(model ? *model : *own_), canvas(metrics), pp(canvas, m)
{
    m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
    m.PrinterFontScale = kFontScale105pt;
    m.MarginTopMm = kMarginTopMm;
    m.MarginBottomMm = kMarginBottomMm;
    m.MarginLeftMm = kMarginLeftMm;
    m.MarginRightMm = kMarginRightMm;
    report::DocSetup setup;
    setup.landscape = landscape;
    // The margins are given twice, in millimetres to the model and in twips to the canvas (25 mm
    // is about 1417 twips), so both must keep coming from the same constants.
    setup.marginTop = report::MmToTwips(kMarginTopMm);
    setup.marginBottom = report::MmToTwips(kMarginBottomMm);
    setup.marginLeft = report::MmToTwips(kMarginLeftMm);
    setup.marginRight = report::MmToTwips(kMarginRightMm);
    canvas.setFontName(report::kGothicFontName);
    canvas.startDoc(setup);
    pp.setPageGeometry();
    m.PrinterOutputFlag = 1;
    SetPenSetColor(m);
}

report::PageDocument ReportDocument::finish()
{
    // Closes the document the constructor opened with startDoc, so all drawing belongs between
    // construction and this call.
    canvas.endDoc();
    return canvas.takeDocument();
}

WrittenPdf::WrittenPdf(const report::PageDocument& doc, const std::string& name, Keep keep) : doc_(doc), name_(name)
{
    const char* shots = std::getenv("KELVO_SCREEN_SHOTS");
    // The temporary folder matters only when KELVO_SCREEN_SHOTS is unset; with it set, the PDF
    // goes to the named folder and stays there after the test.
    if (!shots && !dir_.isValid()) {
        error_ = "no temporary folder: " + dir_.errorString().toStdString();
        return;
    }
    const std::string folder = shots ? std::string(shots) : dir_.path().toStdString();
    if (shots) QDir().mkpath(QString::fromLocal8Bit(shots));
    path_ = folder + "/" + name + ".pdf";
    QString error;
    if (!gui::WritePdf(doc, QString::fromStdString(path_), &error)) {
        // WritePdf may fail without a message; the fallback text keeps error_ from being empty
        // after a failure.
        error_ = error.isEmpty() ? "not written: " + path_ : error.toStdString();
        return;
    }
    if (shots && keep == Keep::FileAndPictures) RenderPdfPages(path_, folder + "/" + name, 100);
}

PdfInfo WrittenPdf::info() const { return ReadPdfInfo(path_); }

std::vector<std::string> WrittenPdf::layoutFaults(const PrintableArea& area) const { return PdfLayoutFaults(path_, area); }

std::string WrittenPdf::text() const { return PdfNormalisedText(path_); }

std::string WrittenPdf::compareWithApproved() const
{
    std::string differs = CompareWithApproved(path_, std::string(KELVO_TESTS_DIR) + "/pdf/" + name_ + ".approved.txt");
    const gui::QtTextMetrics metrics;
    // Two results are joined here: the text of the written PDF against its approved file, and the
    // layout checks run on the document itself. The set sorts the "check, tab, fault" lines and
    // drops duplicates, so the comparison doesn't depend on the order they were found in.
    std::set<std::string> found;
    for (const auto& c : layoutcheck::Checks())
        for (const std::string& f : layoutcheck::RunCheck(c.name, doc_, metrics)) found.insert(std::string(c.name) + "\t" + f);
    for (const std::string& failure : layoutcheck::CompareWithExpected("approved/" + name_ + ".txt", found))
        differs += (differs.empty() || differs.ends_with('\n') ? "" : "\n") + ("layout check: " + failure) + "\n";
    return differs;
}

PreviewedReport::PreviewedReport(const std::string& folder)
{
    std::filesystem::create_directories(std::filesystem::path(folder) / "SystemData");
    m.DataFolder = folder + "/";
    PrinterSettingsStartDefaults(m);
}

void PreviewedReport::preview(const std::string& pdf)
{
    gui::KPrinter window(m, prompt, files, output, report::ReportPages(), progress);
    // A refused load leaves doc and output as they were; on a new object doc then has no pages,
    // which ExpectToolReportAsApproved asserts against.
    if (!window.load()) return;
    window.activate();
    doc = window.document();
    window.printAll();
    // The path has to be queued before exportPdf runs, as the window works with this same files
    // object.
    files.answers.push_back(pdf);
    window.exportPdf();
}

gui::ReportPreview PreviewedReport::previewer(const std::string& pdf)
{
    // The callback keeps this, so the PreviewedReport must outlive it and stay in place; the path
    // is copied.
    return [this, pdf](const gui::ReportJob& job) {
        gui::TakeReportJob(m, job);
        preview(pdf);
    };
}

void ExpectPrintedWhole(const PreviewedReport& r, const std::string& pdf)
{
    const int pages = static_cast<int>(r.doc.pages.size());
    // The size is asserted first because the next line indexes the entry. A three-page report must
    // have been printed once, as the range (1, 3).
    ASSERT_EQ(r.output.printed.size(), 1u);
    EXPECT_EQ(r.output.printed[0], std::make_pair(1, pages));
    ASSERT_EQ(r.output.pdfs, std::vector<std::string>{pdf});
    EXPECT_EQ(ReadPdfInfo(pdf).pages, pages);
}

std::optional<std::string> ExpectPrintedAsApproved(const report::PageDocument& doc, const std::string& name,
                                                   const std::vector<std::string>& knownFaults)
{
    const WrittenPdf pdf(doc, name);
    EXPECT_TRUE(pdf.written()) << pdf.error();
    // ASSERT macros cannot be used in a function that returns a value, hence the EXPECT followed
    // by an explicit return.
    if (!pdf.written()) return std::nullopt;
    std::vector<std::string> faults = pdf.layoutFaults();
    for (const std::string& known : knownFaults) {
        const auto at = std::find(faults.begin(), faults.end(), known);
        EXPECT_NE(at, faults.end()) << "no longer found (update the case): " << known;
        // One entry removes one fault, so a fault that occurs twice must be listed twice. Whatever
        // is left afterwards fails the test.
        if (at != faults.end()) faults.erase(at);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(pdf.compareWithApproved(), "");
    std::string text = pdf.text();
    // Empty lines are dropped from the text, so a page marker directly after another, "[page 2]"
    // then "[page 3]", means page 2 has no text.
    EXPECT_EQ(text.find("]\n[page "), std::string::npos) << "an empty page";
    // The last page is empty when the line break ending its marker is also the last character:
    // "[page 3]" and its break are 9 characters, with the break at index 8, which is 9 - 1.
    EXPECT_NE(text.substr(text.rfind("[page ")).find('\n'), text.size() - text.rfind("[page ") - 1)
        << "the report ends with an empty page";
    return text;
}

void ExpectToolReportAsApproved(const std::string& name, int16_t job, int16_t printJob,
                                const std::function<void(Model&)>& fill,
                                const std::function<void(const PreviewedReport&, bool landscape, const std::string& text)>& check)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool landscape : {false, true}) {
        const std::string file = name + (landscape ? "_landscape" : "_portrait");
        SCOPED_TRACE(file);
        const std::string exported = dir.filePath(QString::fromStdString(file) + ".pdf").toStdString();
        PreviewedReport r(dir.filePath(QString::fromStdString(file)).toStdString());
        r.m.JobKind = job;
        r.m.PrintJobKind = printJob;
        r.m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
        r.m.PageNumberOn = 1;
        // fill runs after the settings above, so a case can override any of them.
        fill(r.m);
        r.preview(exported);
        // A failed ASSERT leaves the whole function, so landscape is not tried once portrait has
        // produced no pages.
        ASSERT_FALSE(r.doc.pages.empty());
        ExpectPrintedWhole(r, exported);
        const std::optional<std::string> text = ExpectPrintedAsApproved(r.doc, file);
        if (text) check(r, landscape, *text);
    }
}

KanbenPrintedReport::KanbenPrintedReport(const std::function<void(Model&)>& fill, bool landscape,
                                         const std::string& folder, const std::string& pdf)
    : PreviewedReport(folder)
{
    m.JobKind = kJobKanbenTool;
    m.PrintJobKind = kPrintJobKanben;
    fill(m);
    // The base class is already built here, so the model has its defaults before fill changes it.
    // The printer list must not be empty, since its first entry is passed as the chosen one.
    gui::PrintStepMenu screen(m, prompt, previewer(pdf), output.printers, output.printers.front());
    screen.load();
    screen.panel().chooseResultPrint(1);
    screen.panel().chooseOrientation(landscape ? 2 : 1);
    screen.panel().choosePageNumbers(1);
    // Toggled only when the flag is not already 2, as a toggle would otherwise undo a value that
    // fill had set.
    if (m.CoverDateFlag != 2) screen.toggleCoverDate();
    route = screen.leave(gui::KanbenButton::Next);
}

}  // namespace kelvo::testing
