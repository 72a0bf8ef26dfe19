// The preview's tests' common set-up: the output without devices (printers as the test says,
// calls recorded, the PDF written by the real writer) and a one-pond project whose page procedure
// draws three pages.
#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "gui/print/pagepainter.h"
#include "printframe/kprinter.h"
#include "report/print/printdispatch.h"
#include "report/print/pageprinter.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {

// The output of the window without devices: printers as the test says, calls recorded, the PDF
// written by the real writer.
class FakeOutput : public PrintOutput {
public:
    std::vector<std::string> printers{"Office"};
    bool landscape = true;
    bool settingsOk = true;
    int settingsWrites = 0;
    std::vector<std::pair<int, int>> printed;
    std::vector<int> copied;
    std::vector<std::string> pdfs;

    std::vector<std::string> printerNames() const override { return printers; }
    bool acceptsLandscape(const std::string&) const override { return landscape; }
    bool printPages(const report::PageDocument&, const std::string&, int from, int to, std::string*) override
    {
        printed.emplace_back(from, to);
        return true;
    }
    std::string copyError;  // not empty: the copy fails with this reason
    bool copyPage(const report::PageDocument&, int page, std::string* error) override
    {
        if (!copyError.empty()) {
            if (error) *error = copyError;
            return false;
        }
        copied.push_back(page);
        return true;
    }
    bool writePdf(const report::PageDocument& doc, const std::string& path, std::string* error) override
    {
        QString message;
        const bool ok = WritePdf(doc, QString::fromStdString(path), &message);
        if (ok) pdfs.push_back(path);
        if (!ok && error) *error = message.toStdString();
        return ok;
    }
    bool writePrinterSettings(const Model&, std::string* error) override
    {
        ++settingsWrites;
        if (!settingsOk && error) *error = "disk full";
        return settingsOk;
    }
    const report::TextMetrics& metrics() const override { return metrics_; }

private:
    report::FixedPitchMetrics metrics_;
};

// A one-pond project whose peak-value page procedure draws three pages: the cover section on
// page 1, the conditions on page 2 and the graphs on page 3 (as the report pages record them).
inline void SetUpProject(Model& m)
{
    fixture::OneStageOfPonds(m);
    m.SectionCaseCount(1, 1) = 1;
    m.PrintJobKind = 1;
    m.PreviewKind = 6;
    m.PreviewMode = 1;
    m.PaperOrientation = kPaperPortrait;
    m.PageNumberOn = m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = m.PageNumberPosition = 1;
    m.ColorPrint = 1;
    m.GraphHourMax = 24;
    m.GraphRainMax = 20;
    m.GraphLevelMax = 12;
    m.GraphLevelMin = 8;
    m.GraphFlowMax = 5;
    m.PrintMinutes = {600, 600};
    m.RoutingResultStep = 1;
    m.DataFileName = "/data/a.v2/池データ.dat";
}

inline report::PageProcedures ThreePages()
{
    report::PageProcedures pages;
    pages.PrintPeakResults = [](report::PagePrinter& printer) {
        Model& m = printer.model();
        const char* titles[] = {"表紙の頁", "計算条件の頁", "グラフの頁"};
        const int items[] = {1, 2, 9};
        for (int k = 0; k < 3; ++k) {
            if (k > 0) printer.canvas().newPage();
            m.SectionStartPage(items[k]) = static_cast<int16_t>(m.PageCounter + 1 + k);
            printer.canvas().text(2000, 2000, titles[k]);
        }
    };
    return pages;
}

}  // namespace kelvo::gui
