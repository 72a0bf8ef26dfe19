// A print job of a recorded page document as the user settles it in the print dialog: the printer,
// the name the print queue shows, the number of copies and the pages. The choice of the name and
// of the pages is plain arithmetic here; the dialog and the sending are behind PrintSender, which
// the widget layer implements over Qt's print dialog and printer (gui/print/printdialog.h) and the
// tests script.
#pragma once

#include <string>
#include <vector>

#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// The program's name at the head of every job name in the print queue.
inline const std::string kPrintJobProgram = "KELVO";
inline const std::string kPrintJobNameGap = " - ";
// Said once the pages were handed to the printer.
inline const std::string kPrintSent = "印刷データをプリンタに送りました。";
// The most copies a job may ask for.
inline constexpr int kMaxPrintCopies = 999;

// A run of pages from..to (1-based, both included).
struct PageRun {
    int from = 1;
    int to = 1;
    bool operator==(const PageRun&) const = default;
};

struct PrintJob {
    std::string printer;        // the device's name; "" for the system's default printer
    std::string file;           // a PDF file the pages go to instead of the printer; "" none
    std::string name;           // the job's name in the print queue
    int copies = 1;             // 1..kMaxPrintCopies
    bool collate = true;        // each copy whole before the next (else each page repeated)
    std::vector<PageRun> pages; // in the order they print; empty: every page
};

// The job's name: "KELVO - <title>" with the title's blanks trimmed at both ends, or with the file
// name when the title is blank, or "KELVO" alone when both are.
std::string PrintJobName(const std::string& title, const std::string& fileName);

// The pages of a document of `pageCount` pages that `chosen` asks for: each run held within
// 1..pageCount (its ends swapped when given the wrong way round), runs wholly outside dropped;
// every page (one run 1..pageCount) when `chosen` is empty. Empty when the document has no page.
std::vector<PageRun> PagesToPrint(const std::vector<PageRun>& chosen, int pageCount);

// The order the pages go to the printer: PagesToPrint's runs expanded to page numbers, repeated
// `copies` times (held within 1..kMaxPrintCopies), whole copies one after the other when `collate`,
// else each page its copies times in a row.
std::vector<int> PrintOrder(const std::vector<PageRun>& runs, int copies, bool collate);

// The print dialog and the printer, as the windows that print use them.
class PrintSender {
public:
    virtual ~PrintSender() = default;
    // The device names of the system's printers in its order; empty when it has none (the print
    // commands are then disabled).
    virtual std::vector<std::string> printers() const = 0;
    // The system's default printer ("" when there is none).
    virtual std::string defaultPrinter() const = 0;
    // Shows the print dialog over `job.printer` for a document of `pageCount` pages, the page
    // `currentPage` on show: the user's printer, copies and pages come back in `job` (its name
    // stays). False when the user cancelled; `job` is then as it was.
    virtual bool choose(PrintJob& job, int pageCount, int currentPage) = 0;
    // Sends the pages of `job` of `doc` to its printer. False on failure, with `error` (when given)
    // set to a message for the user.
    virtual bool send(const report::PageDocument& doc, const PrintJob& job, std::string* error) = 0;
};

// A PrintSender for tests: records every job it was asked to choose and send, answers the dialog
// from a script and succeeds or fails as told.
class ScriptedPrintSender : public PrintSender {
public:
    struct Answer {
        bool accepted = true;        // false: the dialog was cancelled
        int copies = 1;
        std::vector<PageRun> pages;  // empty: every page
        std::string printer;         // "" keeps the job's printer
        std::string file;            // a PDF file instead of the printer ("" none)
    };
    std::vector<std::string> printerNames = {"検査用プリンタ"};
    std::vector<Answer> answers;      // first queued first used; accepted as it stands once they run out
    bool sendOk = true;
    std::string sendError = "プリンターがありません。";
    std::vector<PrintJob> chosen;     // the jobs as the dialog was shown them
    std::vector<int> shownPageCounts; // the page count the dialog was shown each time
    std::vector<PrintJob> sent;       // the jobs sent
    std::vector<std::size_t> sentPageCounts;  // the pages of each sent document

    std::vector<std::string> printers() const override { return printerNames; }
    std::string defaultPrinter() const override { return printerNames.empty() ? std::string() : printerNames.front(); }
    bool choose(PrintJob& job, int pageCount, int /*currentPage*/) override
    {
        chosen.push_back(job);
        shownPageCounts.push_back(pageCount);
        Answer a;
        if (!answers.empty()) {
            a = answers.front();
            answers.erase(answers.begin());
        }
        if (!a.accepted) return false;
        job.copies = a.copies;
        job.pages = a.pages;
        if (!a.printer.empty()) job.printer = a.printer;
        job.file = a.file;
        return true;
    }
    bool send(const report::PageDocument& doc, const PrintJob& job, std::string* error) override
    {
        sent.push_back(job);
        sentPageCounts.push_back(doc.pages.size());
        if (!sendOk && error) *error = sendError;
        return sendOk;
    }
};

}  // namespace kelvo::gui
