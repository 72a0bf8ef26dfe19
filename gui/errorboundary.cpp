// The error boundary (see errorboundary.h).
#include "gui/errorboundary.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "core/files/recovery.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

namespace {

const std::string kLineBreak = "\r\n";
const std::string kDetailOpen = "(";
const std::string kDetailClose = ")";

Model* gModel = nullptr;
Prompt* gPrompt = nullptr;

// The kind of error in words, with the program's own detail when it gives one.
std::string Describe(std::exception_ptr error)
{
    std::string kind = kErrorUnexpected, detail;
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::out_of_range& e) {
        kind = kErrorOutOfRange;
        detail = e.what();
    } catch (const std::overflow_error& e) {
        kind = kErrorOverflow;
        detail = e.what();
    } catch (const std::bad_alloc&) {
        kind = kErrorOutOfMemory;
    } catch (const std::exception& e) {
        detail = e.what();
    } catch (...) {
    }
    return detail.empty() ? kind : kind + kDetailOpen + detail + kDetailClose;
}

// The report of `error` during `doing` with the outcome of the recovery copy.
std::string ReportText(const std::string& doing, std::exception_ptr error, bool nothingOpen, bool kept,
                       const std::string& keptPath)
{
    std::string text = doing + kErrorDuring + kLineBreak + Describe(error);
    if (nothingOpen) return text;
    if (kept) return text + kLineBreak + kDataKept + kLineBreak + keptPath;
    return text + kLineBreak + kDataNotKept;
}

void ToStandardError(const std::string& text) noexcept
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

void ErrorBoundary::install(Model* m, Prompt* prompt)
{
    gModel = m;
    gPrompt = prompt;
}

bool ErrorBoundary::guard(const std::string& doing, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        handle(doing, std::current_exception());
    }
    return false;
}

void ErrorBoundary::handle(const std::string& doing, std::exception_ptr error) noexcept
{
    // First keep the data: RecoveryWrite never throws.
    RecoveryResult kept;
    if (gModel) kept = RecoveryWrite(*gModel);
    else kept.outcome = RecoveryOutcome::NothingToKeep;
    try {
        const std::string text = ReportText(doing, error, kept.outcome == RecoveryOutcome::NothingToKeep,
                                            kept.outcome == RecoveryOutcome::Written, kept.path);
        if (gPrompt) gPrompt->message(text, kMessageTitle);
        else ToStandardError(text);
    } catch (...) {
        // The report itself failed (no memory for the text, or the box): the console is all left.
        ToStandardError(doing);
    }
}

}  // namespace kelvo::gui
