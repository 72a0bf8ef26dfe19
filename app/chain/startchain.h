// What the two start screens of the input chains share: the chain's files and captions chosen by
// PrintJobKind (1 pond, 2 simplified method, 5 planned sediment, 7 design infiltration, 9
// probability rainfall), the title and office name of the chain's data, how its data came (opened
// or new), and opening a data file through the file chooser into the chain. No widgets: the
// screens' controllers (zinput.h, filedialog.h) build on it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// Caption heads.
inline const std::string kPondCaptionHead = "厳密解法データ入力";
inline const std::string kLateralPondCaptionHead = "横越流計算データ入力";
inline const std::string kKanbenCaptionHead = "簡便法による洪水調節容量計算";
inline const std::string kTaisaCaptionHead = "計画堆砂量の計算";
inline const std::string kSintoCaptionHead = "設計浸透量の計算";
inline const std::string kRitCaptionHead = "確率雨量・降雨強度式の計算";
inline const std::string kCaptionJoin = "  ";

// The calculation pitch (min) the triangular unit hydrograph calculates with.
inline constexpr float kTriangularDeltaTMinutes = 10.0f;

// The open dialog.
inline const std::string kDataFileFilterHead = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kDataFileFilterMiddle = ")|*.";
inline const std::string kDataFileFilterTail = "|全てのﾌｧｲﾙ(*.*)|*.*";

// "次へ"/"次画面" without a file although "ﾌｧｲﾙを開く" was chosen.
inline const std::string kChooseFileMessage = "ファイル名を選択してください";

// The chain's own values, by reference into the model. Title and office of the pond chain are
// those of the current pond.
struct ChainFiles {
    std::string& path;
    std::string& folder;
    std::string& file;
    std::string& caption;
    std::string& head;
    int16_t& origin;
    const char* lastDir;    // last-folder file under DataFolder/SystemData
    const char* extension;  // "dat" or "rid"
};

// The chain of `printJobKind`; nothing for another value.
std::optional<ChainFiles> ChainFilesOf(Model& m, int16_t printJobKind);

std::string ChainTitle(const Model& m, int16_t printJobKind);
std::string ChainOffice(const Model& m, int16_t printJobKind);
void SetChainTitle(Model& m, int16_t printJobKind, const std::string& text);
void SetChainOffice(Model& m, int16_t printJobKind, const std::string& text);

// head + two blanks + the file-name part of `path`.
std::string ChainCaption(const std::string& head, const std::string& path);

// The class of a pond data version shown as "Ver" + class after a pond file was opened: 2, 2.5, 3,
// 3.5, 4, 5, 5.5, 6 for versions below 2.5, 3, 3.5, 3.53, 4.5, 5.5, 6, 6.5 (single precision), "0"
// from 6.5 on.
std::string PondVersionClass(float version);

// How the chain's data was obtained, as the two input buttons show it (the chosen one grey).
enum class InputMark { None, File, New };

// What a start screen's controller shows besides its own frames: the option button selected in each
// group, the caption, title and office texts, the input mark and where the focus goes next.
template <class Group>
class StartScreenState {
public:
    int selected(Group g) const
    {
        auto it = selected_.find(g);
        return it == selected_.end() ? 0 : it->second;
    }
    const std::string& caption() const { return caption_; }
    const std::string& title() const { return title_; }
    const std::string& office() const { return office_; }
    InputMark mark() const { return mark_; }
    // Where the focus goes after the last action ("Command21", "Command6", "Text4"); empty: stays.
    const std::string& focus() const { return focus_; }
    // The same, handed over once to the screen that moves the focus, and then forgotten: a later
    // refresh leaves the focus where the user put it.
    std::string takeFocus() { return std::exchange(focus_, std::string()); }

protected:
    void setSelected(Group g, int v) { selected_[g] = v; }

    std::string caption_, title_, office_, focus_;
    InputMark mark_ = InputMark::None;

private:
    std::map<Group, int> selected_;
};

// The old name of a start screen's option button with its group and value.
template <class Group>
struct StartOption {
    const char* name;
    Group group;
    int value;
};

// The buttons of the discharge standard: "一般基準", the city's orifice rule, the Mie flow formula.
inline constexpr int kDischargeGeneral = 1, kDischargeCity = 2, kDischargeMie = 3;

// The pond standards both start screens show, as their buttons' values (0: none selected).
struct PondStandardButtons {
    int discharge;   // kDischargeGeneral, kDischargeCity, kDischargeMie
    int miePattern;  // MieRainPattern
    int formula;     // FormulaForm + 1
    int runoff;      // RunoffMethod + 1
};

// Fills the pond's discharge standard, rain pattern, intensity formula and inflow formula where they
// are unset: the settings defaults where the data's standards were never chosen (StandardsChosen 0),
// the rain pattern after the Mie formula, an unknown intensity formula the default. Returns the
// buttons that show them.
PondStandardButtons LoadPondStandards(Model& m);

// The discharge standard of a button (kDischarge...): OrificeRaiseRule and MieFlowFormula.
void SetDischargeStandard(Model& m, int button);

// Opens the pond data file chosen into the pond chain: DataFileName and InputCaption name it, it is
// read for the chain and DataFileName keeps the path as read. Returns whether it was read whole.
bool OpenPondChainFile(Model& m, Prompt& prompt, const std::string& chosen);

// The open dialog's start: the current pond's own data file when it has one (`pondFileFirst`),
// else the chain's last-folder file.
// `name` when it names a file of extension `ext` (compared without regard to case) or has no
// extension; else "" (a name of another kind is never proposed for this one).
std::string NameOfKind(const std::string& name, const std::string& ext);

FileDialogRequest OpenDialogFor(const Model& m, const ChainFiles& files, bool pondFileFirst);

// Opens a tool's data file chosen into the chain (2, 5 or 7): records the path, the folder and
// file name, the caption and the last-folder file, reads the file and takes it when it reads
// whole; a refused file beeps and shows its message with `refusalHead` ("'は" or "'は､"). Returns
// whether the file was taken. A record holding a value its screen's field refuses (the tool's
// record values: KanbenRecordValues, TaisaRecordValues, SintoRecordValues) is refused with
// that field's message as its sentence, through the same message and the same taking as every
// other refusal: nothing of the file is taken and the file is kept (TakeToolFile: only a missing
// or unreadable file also empties the title and office name the start screen shows). A KanbenStd
// read from a file counts as chosen; a simplified-method file taken then resets the block's work
// values and empties its rows beyond the file's count (KanbenResetOnRecordRead,
// tools/kanben/kanbenblock.h).
bool OpenToolFile(Model& m, Prompt& prompt, int16_t printJobKind, const std::string& path,
                  const std::string& refusalHead);

// Writes a last-folder file `name` (folder and file name) under DataFolder/SystemData; a failure is
// ignored by the callers.
bool WriteChainLastDir(const Model& m, const char* name, const std::string& folder, const std::string& file);

}  // namespace kelvo::gui
