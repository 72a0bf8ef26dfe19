// The error boundary: no event handler may end the program. Every handler of a form runs through
// Guard (the form's run does so), and the application's event dispatch catches what escapes a
// handler that was not wrapped (see application.h). A caught error is reported in Japanese with
// what was being done; the open project is first written to a recovery copy so nothing typed is
// lost (core/files/recovery.h), and the next start offers to open it.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace kelvo {
struct Model;
class Prompt;
}  // namespace kelvo

namespace kelvo::gui {

// --- Texts of the report ---------------------------------------------------------------------------
// The report is: doing + kErrorDuring, CR LF, the kind of error (with the program's own detail in
// parentheses when it gives one), CR LF, then kDataKept + CR LF + the copy's path, or
// kDataNotKept, or nothing when no project is open. Title "ﾒｯｾｰｼﾞ".
inline const std::string kErrorDuring = "中にエラーが発生しました。";
inline const std::string kErrorOutOfRange = "インデックスが有効範囲にありません。";
inline const std::string kErrorOverflow = "オーバーフローしました。";
inline const std::string kErrorOutOfMemory = "メモリが不足しています。";
inline const std::string kErrorUnexpected = "予期しないエラーです。";
inline const std::string kDataKept =
    "入力中のデータを次のファイルに保存しました。次回の起動時に開くことができます。";
inline const std::string kDataNotKept = "入力中のデータを保存できませんでした。";
// What an error caught by the application's event dispatch was happening during.
inline const std::string kDoingUnwrappedEvent = "画面の操作";

class ErrorBoundary {
public:
    // The model whose project is saved to the recovery copy and the prompt that reports; both
    // outlive the boundary's use. Until set, a caught error is reported on standard error only.
    static void install(Model* m, Prompt* prompt);

    // Runs `work`. An exception it throws is caught and reported as having happened while
    // `doing` (a Japanese phrase such as "計算時間ﾋﾟｯﾁの入力"); returns false then, true otherwise.
    static bool guard(const std::string& doing, const std::function<void()>& work);

    // Handles an error caught elsewhere (the application's event dispatch): writes the recovery
    // copy, then reports `error` as having happened while `doing`. Nothing it does throws: a failed
    // copy is reported as such, a failing report goes to standard error.
    static void handle(const std::string& doing, std::exception_ptr error) noexcept;
};

}  // namespace kelvo::gui
