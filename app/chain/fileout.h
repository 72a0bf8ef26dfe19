// The save step "入力全データの保存" (fileout) that ends the input chains: the pond chain
// (PrintJobKind 1) and the chains of four tools (2 simplified-method volume, 5 planned sediment
// volume, 7 design infiltration amount, 9 probability rainfall). The user saves the entered data in
// a file chosen in a save dialog, or goes on without saving, and leaves: to the calculation, to the
// chain's start screen, back to the last input screen, or out of the chain. SaveStep holds the rules
// without widgets; SaveStepForm (app/chain/fileoutform.h) is the window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

inline const std::string kSaveStepTitle = "入力全データの保存";


// Messages and texts.
inline const std::string kSaveFirstMessage = "ファイルの保存を行ってください";
// Asked by "ﾒﾆｭｰ" of a tool's chain before its data are saved.
inline const std::string kToolSaveQuestion = "データが変更されています｡ファイル保存しますか";
inline const std::string kSaveFilterHead = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kSaveFilterAll = "|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kVersionHead = "(Ver";
inline const std::string kVersionTail = ")";

// A chain's data file in use: folder (with its trailing separator), file name, full path and the
// caption of the chain's windows.
struct ChainFile {
    std::string folder;
    std::string fileName;
    std::string path;
    std::string caption;
};

// The tools' own data files, written by the tools' writers. The save step calls them through this
// interface; the pond chain's file is written here (ProjectWrite).
class ToolFileSaving {
public:
    virtual ~ToolFileSaving() = default;
    // The data file of tool chain `chain` (2, 5, 7 or 9) in use.
    virtual ChainFile current(int chain, const Model& m) const = 0;
    // Writes the tool's data file `path` (extension already given): sets the chain's folder, file
    // name, path and caption from it, records them in the chain's last-folder file and writes the
    // file atomically. A file that cannot be written is reported to the user (beep and message) and
    // leaves the old file. Returns whether the file was written.
    virtual bool write(int chain, Model& m, const std::string& path, Prompt& prompt) = 0;
    // Whether the simplified method was opened for a rough volume from the level-area-volume screen
    // (KanbenFromHfv 9): then neither "ﾒﾆｭｰ" nor the calculation's frame is offered.
    virtual bool roughVolume(const Model& m) const = 0;
};

class SaveStep {
public:
    // `tools` may be null while the tools' writers do not exist: a tool chain's save then reports
    // the file as not written. `pondKept` is called when the pond chain's data pass the step (its
    // file written, or "保存なし"); it may be empty. Every reference must outlive the controller.
    SaveStep(Model& m, Prompt& prompt, FileChooser& files, ToolFileSaving* tools = nullptr,
             std::function<void()> pondKept = {});

    Model& model() { return m_; }
    int chain() const { return m_.PrintJobKind; }
    bool pondChain() const { return chain() == kPrintJobMainReport; }

    // What the screen shows.
    const std::string& caption() const { return caption_; }   // the window caption
    const std::string& pathLabel() const { return pathLabel_; }  // the path beside "既ファイル名": the file in use, then the one saved
    std::string calcCaption() const;                            // Command5
    bool saveOnly() const;      // pond chain from the per-pond menu: "保存なし" and Command5's frame hidden
    bool guidesShown() const;   // the two guide frames
    bool calcShown() const;     // Command5's frame
    bool changeShown() const;   // "データの入力･変更"
    bool menuShown() const;     // "ﾒﾆｭｰ"
    bool firstShown() const;    // "当初"
    bool saved() const { return saveDone_; }

    // "ファイル保存": the save dialog and the write. A cancelled dialog changes nothing; only a
    // written file counts as saved. An existing file is replaced only after a question (the
    // dialog's own for the file it names, ReplaceConfirmed's for the name given its extension).
    void save();
    // "保存なし".
    void skip();

    // The routes of the buttons. "ﾒﾆｭｰ" before a save or "保存なし": in a tool's chain the question
    // kToolSaveQuestion, Yes saving first (nothing when the save was cancelled or failed), No going
    // on unsaved, Cancel staying; in the pond chain nothing, and the message why.
    std::optional<Route> menu();
    RouteTarget menuTarget() const;  // where "ﾒﾆｭｰ" leads once the data are saved
    Route calculate() const;   // Command5
    Route change() const;      // "データの入力･変更"
    Route mainMenu() const;    // "メインメニューへ"
    Route first() const;       // "当初"
    Route back() const;        // "前画面"

    // The save dialog for the chain as the save would show it. A pond: its own file, or before its
    // first save its own name (never the file of the pond saved before it or the project's) in the
    // family's last folder when one is remembered, else the project's folder. A tool: the file in
    // use, else the family's last file when one is remembered. With no folder at all the user's data
    // files (DataFilesFolder).
    FileDialogRequest saveDialog() const;

private:
    ChainFile current() const;

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    ToolFileSaving* tools_;
    std::function<void()> pondKept_;
    std::string caption_;
    std::string pathLabel_;
    bool saveDone_ = false;
};

// The proposed file name cut before its first "." ("abc.def.dat" gives "abc").
std::string SaveProposalName(const std::string& name);
// A file name from a pond's name: blanks (either width) trimmed at both ends, each character a file
// name cannot hold (\ / : * ? " < > | and control characters) replaced by "_".
std::string SaveNameFromPondName(const std::string& pondName);
// The path a typed name is saved as: blanks trimmed, the extension `ext` given to the file-name
// part (EnsureExt) and written in lower case; the rest keeps its case ("X.DAT" gives "X.dat").
std::string SavePathFor(const std::string& typed, const std::string& ext);
// The project label of a single-pond project: ProjectFileTitle, with "(VerN)" of its data version.
std::string SinglePondProjectLabel(const Model& m);
// The last input screen of the chain that "前画面" returns to.
std::string SaveStepBackScreen(const Model& m);

}  // namespace kelvo::gui
