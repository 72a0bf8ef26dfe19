// The tools menu's tests' set-up: an output without devices (printers as the test says, calls
// recorded, nothing written), a starter whose "tool" is a step of the test, and the inlet
// section's report as a page procedure that draws as many pages as the test says.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "printframe/kprinter.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "tools/menu/zsonotakeisan.h"

namespace kelvo::gui::menutest {

class FakeOutput : public PrintOutput {
public:
    std::vector<std::string> printers{"Office"};
    bool landscape = true;
    std::string pdfError;  // not empty: writing the PDF fails with it
    std::vector<std::pair<int, int>> printed;
    std::vector<int> copied;
    std::vector<std::string> pdfs;
    int settingsWrites = 0;

    std::vector<std::string> printerNames() const override { return printers; }
    bool acceptsLandscape(const std::string&) const override { return landscape; }
    bool printPages(const report::PageDocument&, const std::string&, int from, int to, std::string*) override
    {
        printed.emplace_back(from, to);
        return true;
    }
    bool copyPage(const report::PageDocument&, int page, std::string*) override
    {
        copied.push_back(page);
        return true;
    }
    bool writePdf(const report::PageDocument&, const std::string& path, std::string* error) override
    {
        if (!pdfError.empty()) {
            *error = pdfError;
            return false;
        }
        pdfs.push_back(path);
        return true;
    }
    bool writePrinterSettings(const Model&, std::string*) override
    {
        ++settingsWrites;
        return true;
    }
    const report::TextMetrics& metrics() const override { return metrics_; }

private:
    report::FixedPitchMetrics metrics_;
};

// The tools: registered screens as the test says; running a chain calls `tool` (what the tool's
// screens would leave behind) and then leaves towards the menu (SkipToolPrint 0, or 1 with
// `withoutPrint`), as a tool chain ends by its "ﾒﾆｭｰ".
class FakeStarter : public ToolStarter {
public:
    explicit FakeStarter(Model& m) : m_(m) {}
    std::set<std::string> screens;
    std::function<void(Model&)> tool;
    std::vector<int16_t> ran;  // JobKind of each chain run
    bool withoutPrint = false;  // the chain's way out asks for no print (SkipToolPrint 1)

    bool registered(const std::string& screen) const override { return screens.count(screen) != 0; }
    void run(const Chain& chain) override
    {
        m_.JobKind = chain.jobKind;
        ran.push_back(chain.jobKind);
        if (tool) tool(m_);
        m_.SkipToolPrint = withoutPrint ? 1 : 0;
    }

private:
    Model& m_;
};

// The inlet section's report drawn as `pages` pages, each with its page number's text.
inline report::PageProcedures InletPages(int pages)
{
    report::PageProcedures procedures;
    procedures.PrintInletSection = [pages](report::PagePrinter& printer) {
        for (int k = 0; k < pages; ++k) {
            if (k > 0) printer.canvas().newPage();
            printer.canvas().text(2000, 2000, "呑口の頁" + std::to_string(k + 1));
        }
    };
    return procedures;
}

// The index of the tool of button `button` in MenuTools().
inline size_t ToolIndex(const std::string& button)
{
    const std::vector<MenuTool>& tools = MenuTools();
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i].button == button) return i;
    return tools.size();
}

}  // namespace kelvo::gui::menutest
