// The error boundary: no event handler may end the program. Every handler of a form runs through
// Guard (the form's run does so), and the application's event dispatch catches what escapes a
// handler that was not wrapped. A caught error is reported in Japanese with what was being done;
// the open project is first written to a recovery copy so nothing typed is lost.
#pragma once

#include <functional>
#include <string>

namespace kelvo {
struct Model;
class Prompt;
}  // namespace kelvo

namespace kelvo::gui {

class ErrorBoundary {
public:
    // The model whose project is saved to the recovery copy and the prompt that reports; both
    // outlive the boundary's use. Until set, a caught error is reported on standard error only.
    static void install(Model* m, Prompt* prompt);

    // Runs `work`. An exception it throws is caught and reported as having happened while
    // `doing` (a Japanese phrase such as "計算時間ﾋﾟｯﾁの入力"); returns false then, true otherwise.
    static bool guard(const std::string& doing, const std::function<void()>& work);
};

}  // namespace kelvo::gui
