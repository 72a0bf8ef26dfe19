// A stand-alone tool's own data file as its screen keeps it: the file shown (folder, name, path),
// the last-folder file in SystemData that remembers it for the next opening, "ﾌｧｲﾙを開く" through
// the open dialog and "ファイル  保存" through the save dialog with the tool's extension added and a
// checked write. The tool's reader and writer are handed in; the screen does its own work around
// them (the unsaved-changes check before, the recalculation after).
//
// Only a read or a write that succeeded changes the file shown, the last-folder file and
// DataChanged; a failed write is said in Japanese ("'name'に保存できませんでした") after a beep.
#pragma once

#include <functional>
#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// What differs from one tool's file to the next.
struct ToolFileKind {
    std::string lastDirFile;  // the last-folder file, "Wusuisintani.dir"
    std::string filter;       // the dialogs' filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.usi)|*.usi|全てのﾌｧｲﾙ(*.*)|*.*"
    std::string extension;    // added to a saved name without it, "usi"
    std::string openPattern;  // the open dialog's name when no file is remembered, "*.usi"
    std::string defaultFile;  // the save dialog's name before the first save, "UsuiSintoryo.usi"
};

// The message of a failed write of `file`.
std::string ToolFileSaveFailed(const std::string& file);

// How "ﾌｧｲﾙを開く" ended.
enum class ToolFileOpened { Cancelled, Refused, Read };

class ToolFile {
public:
    // Reads or writes the tool's tables at `path`; false when the file was refused or not
    // written (a refusal has been said by the reader).
    using Access = std::function<bool(const std::string& path)>;

    // `m`, `prompt` and `files` must outlive this.
    ToolFile(Model& m, Prompt& prompt, FileChooser& files, ToolFileKind kind);

    // The screen's load: the file the last-folder file remembers becomes the file shown and is
    // read; false when none is remembered or it was refused.
    bool readRemembered(const Access& read);
    // The screen's load of a file this run read or wrote before (its tables still in the model):
    // it becomes the file shown, unread and not remembered again.
    void keep(const std::string& path);
    // "ﾌｧｲﾙを開く": the open dialog in the remembered folder; the chosen file read. DialogErrNo 1
    // after a cancel, 0 otherwise; after a read DataChanged 0 and the file remembered.
    ToolFileOpened open(const Access& read);
    // "ファイル  保存": the save dialog on the file shown (the tool's default name at first), the
    // extension ensured, the write. After a write DataChanged 0 and the file remembered; a failed
    // write is said and changes nothing else. Whether the file was written.
    bool save(const Access& write);

    const std::string& folder() const { return folder_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& path() const { return path_; }

private:
    void settle(const std::string& path);

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    ToolFileKind kind_;
    std::string folder_, fileName_, path_;
};

}  // namespace kelvo::gui
