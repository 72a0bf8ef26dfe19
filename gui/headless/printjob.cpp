// The name and the pages of a print job (see printjob.h).
#include "gui/headless/printjob.h"

#include <algorithm>

#include "core/vb/vbtext.h"

namespace kelvo::gui {

std::string PrintJobName(const std::string& title, const std::string& fileName)
{
    // Blanks of either width count as blank.
    auto trimmed = [](const std::string& text) {
        std::string t = Trim(text);
        static const std::string kWideBlank = "　";
        while (t.starts_with(kWideBlank)) t.erase(0, kWideBlank.size());
        while (t.ends_with(kWideBlank)) t.erase(t.size() - kWideBlank.size());
        // Taking off wide blanks can bare half-width ones, so Trim runs a second time.
        return Trim(t);
    };
    std::string shown = trimmed(title);
    if (shown.empty()) shown = trimmed(fileName);
    return shown.empty() ? kPrintJobProgram : kPrintJobProgram + kPrintJobNameGap + shown;
}

std::vector<PageRun> PagesToPrint(const std::vector<PageRun>& chosen, int pageCount)
{
    // Tested first, so that a document without pages never yields the run 1..0.
    if (pageCount < 1) return {};
    if (chosen.empty()) return {{1, pageCount}};
    std::vector<PageRun> out;
    for (PageRun run : chosen) {
        // Swapped before the tests below: of 10 pages, 12..8 becomes 8..12 and is cut to 8..10.
        // Overlapping runs are not merged, so a page named twice prints twice.
        if (run.from > run.to) std::swap(run.from, run.to);
        if (run.to < 1 || run.from > pageCount) continue;
        out.push_back({std::max(run.from, 1), std::min(run.to, pageCount)});
    }
    return out;
}

std::vector<int> PrintOrder(const std::vector<PageRun>& runs, int copies, bool collate)
{
    // Held to at least 1 before the casts to size_t, where a negative count would become a huge
    // one.
    copies = std::clamp(copies, 1, kMaxPrintCopies);
    std::vector<int> once;
    for (const PageRun& run : runs)
        for (int page = run.from; page <= run.to; ++page) once.push_back(page);
    std::vector<int> out;
    out.reserve(once.size() * static_cast<std::size_t>(copies));
    // Run 1..2 with 2 copies gives 1, 2, 1, 2 collated and 1, 1, 2, 2 otherwise.
    if (collate) {
        for (int c = 0; c < copies; ++c) out.insert(out.end(), once.begin(), once.end());
    } else {
        for (int page : once) out.insert(out.end(), static_cast<std::size_t>(copies), page);
    }
    return out;
}

}  // namespace kelvo::gui
