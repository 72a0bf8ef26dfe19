// What the concentration-time windows' tests share: the four ways a method screen is opened (from
// a basin screen or from the tools menu, the result print on or off), and a screen's window on a
// fresh data folder opened by one of them through the harness, recording the routes it left by.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/model/runvalues.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/toc/toc_fixture.h"

namespace kelvo::gui::toctest {

struct Way {
    const char* name;
    bool basin;
    int16_t print;
};
inline const Way kWays[] = {
    {"basin, print on", true, 1},
    {"basin, print off", true, 2},
    {"menu, print on", false, 1},
    {"menu, print off", false, 2},
};

// A screen of the tool on a fresh data folder, opened by one way in.
template <class Controller, class FormT>
struct Opened {
    fixture::TempFolder folder;
    ScreenHarness h;
    std::vector<Route> left;
    int previews = 0;
    std::unique_ptr<Controller> c;
    std::unique_ptr<FormT> form;

    explicit Opened(const Way& way)
    {
        h.m.DataFolder = folder / "data";
        h.m.ReturnContext = way.basin ? kReturnFromTocTool : 0;
        h.m.JobKind = way.basin ? 14 : kJobTocTool;
        h.m.InputCaption = "厳密解法データ入力";
        h.m.GuidelineInfiltration = 1;
        h.m.ResultPrintOn = way.print;
        h.m.PageNumberOn = 1;
        h.m.PreviewScale = 2;
    }
    // The controller made of the model, the prompt and `args`, its window opened and settled.
    template <class... Args>
    void open(Args&&... args)
    {
        c = std::make_unique<Controller>(h.m, h.prompt, std::forward<Args>(args)...);
        form = std::make_unique<FormT>(*c, h.prompt, ScreenExit([this](const Route& r) { left.push_back(r); }));
        h.open(*form);
        ScreenHarness::settle();
    }
    // A preview that counts its showings (the model takes the job it is given, as in the window).
    TocFrame::Preview preview()
    {
        return [this](const ReportJob& job) {
            TakeReportJob(h.m, job);
            ++previews;
        };
    }
};

}  // namespace kelvo::gui::toctest
