// FileChooser: the open and save file dialogs core asks the screens to show.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace kelvo {

struct FileDialogRequest {
    std::string title;     // dialog caption
    std::string folder;    // folder the dialog opens in
    std::string fileName;  // file name proposed
    std::string filter;    // file type filter
};

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // Shows an open dialog; returns the chosen path, or an empty string when cancelled.
    virtual std::string openFile(const FileDialogRequest& dialog) = 0;
    // Shows a save dialog; returns the chosen path, or an empty string when cancelled.
    virtual std::string saveFile(const FileDialogRequest& dialog) = 0;
};

// A FileChooser for tests: answers from a queue (cancel once it runs out) and records each dialog.
class ScriptedFileChooser : public FileChooser {
public:
    enum class Kind { Open, Save };
    struct Request {
        Kind kind;
        FileDialogRequest dialog;
    };

    // Paths for the coming dialogs, first queued first used; "" stands for cancel.
    std::deque<std::string> answers;
    std::vector<Request> requests;

    std::string openFile(const FileDialogRequest& dialog) override { return answer(Kind::Open, dialog); }
    std::string saveFile(const FileDialogRequest& dialog) override { return answer(Kind::Save, dialog); }

private:
    std::string answer(Kind kind, const FileDialogRequest& dialog)
    {
        requests.push_back({kind, dialog});
        if (answers.empty()) return {};
        std::string path = std::move(answers.front());
        answers.pop_front();
        return path;
    }
};

}  // namespace kelvo
