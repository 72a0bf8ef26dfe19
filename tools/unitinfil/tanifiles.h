// The files and the ways out of the unit design infiltration screen: "ﾌｧｲﾙを開く", "ファイル  保存",
// "保存なし", "ﾒﾆｭｰ" and "ﾌﾟﾚﾋﾞｭｰ", the file-name label and the last-folder file.
//
// Unsaved changes are asked about before "ﾒﾆｭｰ" leaves, before another file is opened and before
// the preview: Yes saves them first (a cancelled or failed save stays on the screen), No lets them
// go; then the button does its work. A failed save is not a save: the flag, the label and the
// last-folder file change only when the file was written. A refused file leaves the tables as they
// were.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/toolfile.h"
#include "printframe/reportjob.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {

inline constexpr const char* kLastDirUnitInfil = "Wusuisintani.dir";
inline const std::string kTaniFileFilter = "ﾃﾞｰﾀﾌｧｲﾙ(*.usi)|*.usi|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kTaniExtension = "usi";
inline const std::string kTaniOpenPattern = "*.usi";
inline const std::string kTaniDefaultFile = "UsuiSintoryo.usi";
// The question before leaving, opening or previewing with unsaved changes (the tools ask alike).
inline const std::string kTaniSaveQuestion = "データが変更されています｡ファイル保存しますか";

class TaniFiles {
public:
    // Shows the report of the print job it is given (job 12) over the screen (returns when it is
    // closed).
    using Preview = ReportPreview;

    // `m`, `prompt`, `files` and `screen` must outlive this.
    TaniFiles(Model& m, Prompt& prompt, FileChooser& files, UsuiSinTani& screen, Preview preview = {});

    // The screen's load reads the remembered file while the run holds no data of the tool (no file
    // read or saved, no result); a file of this run is shown again unread, so that a visit changes
    // no input and no result.
    void readRemembered();
    // "ﾌｧｲﾙを開く"; whether a file was read.
    bool open();
    // "ファイル  保存"; whether the file was written.
    bool save();
    // "保存なし": the changes let go.
    void noSave();
    // "ﾒﾆｭｰ": nothing when the unsaved changes were to be saved and were not.
    std::optional<Route> menu();
    // "ﾌﾟﾚﾋﾞｭｰ": after the unsaved changes are saved or let go, the preview when there is a result
    // or results are printed; with results not printed and none found, the screen closes.
    std::optional<Route> preview();

    // The label Label33 (" " + name) and its tool tip (the path).
    // The file shown (read, saved or remembered); before there is one, the tool's name, as the
    // preview's caption names the tool's report.
    std::string fileLabel() const;
    const std::string& path() const { return file_.path(); }
    // Whether any combination has a result.
    bool hasResult() const;

private:
    // With unsaved changes, the question: Yes saves, No lets them go, Cancel stays with them.
    // Whether to go on.
    bool changesSettled();
    bool readFile(const std::string& path);

    Model& m_;
    Prompt& prompt_;
    UsuiSinTani& screen_;
    Preview preview_;
    ToolFile file_;
};

}  // namespace kelvo::gui
