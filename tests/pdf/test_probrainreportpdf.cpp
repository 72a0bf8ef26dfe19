// The probability-rainfall report of fixture records as a user gets it: "印刷" of the print
// selection opens the preview, which draws the report with the report fonts, prints it and writes
// it as a PDF file. The file is checked as it is read: the approved text, every word inside the
// printable area, no two words overlapping, no page without content; the printed probable rainfall
// and formula constants are those of the results screen, and the page numbers follow the print
// selection's choice.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "chains/pondchains.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tools/probrain/ritkotae.h"
#include "tools/probrain/ritprint.h"

namespace kelvo::gui {
namespace {

struct Case {
    const char* name;
    int durations;
    int16_t method;
    int16_t type;
    bool landscape;
    int pages;
};

// With every method and the Kimijima formula, each of the 25 return periods takes two pages of the
// constants item on either paper: its five constants tables and the formula of least deviation,
// then its five comparison tables (at the least table size a landscape page holds all five: the
// note and five tables of four durations take 40 of its 41 lines). Before the item the cover, the
// data tables and the results take 12 pages in portrait and 10 in landscape; after it the list of
// formulas and the intensity graph take 2.
const Case kCases[] = {
    {"probrain_all_kimijima_portrait", 4, kRitMethodAll, kRitFormulaKimijima, false, 12 + 25 * 2 + 2},
    {"probrain_all_kimijima_landscape", 4, kRitMethodAll, kRitFormulaKimijima, true, 10 + 25 * 2 + 2},
    {"probrain_gumbel_talbot", 4, kRitMethodGumbel, kRitFormulaTalbot, false, 25},
    {"probrain_one_duration", 1, kRitMethodAll, kRitFormulaKimijima, false, 6},
};

// The record of a case on the print selection, every item and return period chosen, the cover
// without its date; "印刷" previews the report, prints it all and writes it as `pdf`. The printer
// settings file is read from and written to `folder` (a fresh one: the settings' defaults).
struct PrintedReport : testing::PreviewedReport {
    PrintedReport(const Case& c, const std::string& folder, const std::string& pdf, bool pageNumbers = true)
        : PreviewedReport(folder)
    {
        fixture::PutRitRecord(m, c.durations, c.type, c.method);
        m.RitTitle = "東谷川流域の確率雨量";
        m.RitOffice = "東谷土木事務所";
        m.DataFileName = "/data/東谷.rid";
        m.RitFileName = "東谷.rid";
        m.PrintJobKind = kPrintJobRit;
        RitPrint screen(m, prompt, previewer(pdf), output.printers, output.printers.front());
        screen.load();
        screen.activate();
        screen.chooseOrientation(c.landscape ? 2 : 1);
        screen.choosePreview(1);
        screen.choosePageNumbers(pageNumbers);
        if (m.CoverDateFlag != 2) screen.toggleCoverDate();
        for (int i = 1; i <= kProbRainPrintItems; ++i) screen.chooseItem(i, true);
        screen.checkAllPeriods(true);
        route = screen.print();
    }
};

// The lines of `text` of the page list's item that starts with `heading`, up to the next item.
std::vector<std::string> WordsAfter(const std::string& text, const std::string& heading)
{
    std::vector<std::string> words;
    const std::size_t at = text.find(heading);
    if (at == std::string::npos) return words;
    std::istringstream in(text.substr(at));
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool Contains(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

TEST(ProbRainReportPdf, FixtureReportsPrintInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string exported = dir.filePath(QString::fromUtf8(c.name) + ".pdf").toStdString();
        PrintedReport r(c, dir.filePath(QString::fromUtf8(c.name)).toStdString(), exported);
        ASSERT_TRUE(r.route.has_value());
        EXPECT_EQ(*r.route, Route::next(kSaveStepScreen));
        ASSERT_FALSE(r.doc.pages.empty());
        EXPECT_EQ(r.doc.pages.size(), static_cast<std::size_t>(c.pages));
        // printed whole and written as the file the dialog named
        ASSERT_NO_FATAL_FAILURE(testing::ExpectPrintedWhole(r, exported));
        const std::optional<std::string> printed = testing::ExpectPrintedAsApproved(r.doc, c.name);
        ASSERT_TRUE(printed.has_value());
        const std::string& text = *printed;

        // The results screen's probable rainfall of 1/10 of every duration and method, and its
        // formula constants of 1/10, are the printed ones.
        RitKotae screen(r.m);
        const std::vector<std::string> words = WordsAfter(text, "確率雨量計算結果");
        for (int row = 1; row < screen.fbRows(); ++row) {
            const std::string value = Trimmed(screen.fbText(row, fixture::kRitT10 + 2));
            if (value.empty() || value == kRitNotComputed) continue;
            EXPECT_TRUE(Contains(words, value)) << "row " << row << ": " << value;
        }
        if (screen.formulasShown()) {
            const std::vector<std::string> constants = WordsAfter(text, "降雨強度式の定数");
            for (int col = 2; col < screen.fcCols(); ++col) {
                const std::string value = Trimmed(screen.fcText(fixture::kRitT10, col));
                EXPECT_TRUE(Contains(constants, value) || constants.empty()) << "column " << col << ": " << value;
            }
        }
    }
}

// "ページ番号の印刷" 無 prints no page numbers; 有 numbers the pages from 1.
TEST(ProbRainReportPdf, PageNumbersFollowThePrintSelection)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    const Case& c = kCases[2];
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "有" : "無");
        PrintedReport r(c, dir.path().toStdString(), dir.filePath("numbers.pdf").toStdString(), on);
        EXPECT_EQ(r.m.PageNumberOn, on ? 1 : 2);
        const testing::WrittenPdf pdf(r.doc, std::string("probrain_numbers_") + (on ? "on" : "off"), testing::Keep::File);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        // the last line of each page: its number, or the page's own last line
        std::istringstream in(pdf.text());
        std::vector<std::string> lastLines;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("[page ", 0) == 0)
                lastLines.emplace_back();
            else if (!lastLines.empty())
                lastLines.back() = line;
        }
        ASSERT_GE(lastLines.size(), 2u);
        for (std::size_t p = 0; p < lastLines.size(); ++p) {
            const std::string number = std::to_string(p + 1);
            const bool numbered = lastLines[p].size() >= number.size() &&
                                  lastLines[p].compare(lastLines[p].size() - number.size(), number.size(), number) == 0;
            EXPECT_EQ(numbered, on) << "page " << p + 1 << ": " << lastLines[p];
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
