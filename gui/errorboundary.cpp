// The error boundary (see errorboundary.h).
#include "gui/errorboundary.h"

#include <cstdio>
#include <exception>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

namespace {

Model* gModel = nullptr;
Prompt* gPrompt = nullptr;

void Report(const std::string& doing, const std::string& what)
{
    const std::string text = doing + "中にエラーが発生しました\r\n" + what;
    if (gPrompt) gPrompt->message(text);
    else std::fprintf(stderr, "%s\n", text.c_str());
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
    } catch (const std::exception& e) {
        Report(doing, e.what());
    } catch (...) {
        Report(doing, {});
    }
    return false;
}

}  // namespace kelvo::gui
