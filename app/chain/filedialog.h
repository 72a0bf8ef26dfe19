// The calculation-condition start screen "計算に使用する条件データの入力" (FileDialog): the first
// screen of every chain that keeps its data in a file of its own, chosen by PrintJobKind: 1 the
// second product mode's pond, 2 the simplified method, 5 the planned sediment, 7 the design
// infiltration, 9 the probability rainfall. Despite its old name it is no file dialog. The
// controller holds every rule without widgets: the chain's caption, title and office, the
// special standards of the pond chain (Frame21) and of the simplified method (Frame22), the
// plotting position of the probability chain (Frame5), file open, new input and the routes.
//
// Standards: as on the pond chain's own start screen (zinput.h), a 0 of OrificeRaiseRule,
// MieFlowFormula, RunoffMethod or KanbenStd is a choice once the data's standards were chosen
// (StandardsChosen, KanbenStdChosen); showing the standards never runs the buttons' rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/chain/startchain.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

inline const std::string kFileDialogCaption = "計算に使用する条件データの入力";
// Asked by "新規入力" of the second mode's pond chain before it empties a pond that holds data; No
// leaves the pond as it is.
inline const std::string kFileDialogNewInputQuestion = "この池の入力データを消去して新規入力しますか";

enum class FGroup {
    Plotting,       // Option13 1 "トーマス", Option14 2 "ヘイズン"              (RitPlotting)
    Discharge,      // Option5 1 general, Option4 2 city rule, Option3 3 Mie  (OrificeRaiseRule, MieFlowFormula)
    Formula,        // Option7 1, Option12 2, Option20 3                     (FormulaForm + 1)
    MiePattern,     // Option10 1, Option11 2                                (MieRainPattern)
    Runoff,         // Option15 1, Option16 2, Option9 3                     (RunoffMethod + 1)
    KanbenFormula,  // Option17 1, Option18 2, Option19 3                    (KanbenFormulaForm + 1)
    KanbenStd,      // Option6 1 "一般基準", Option1 2 the prefectural guideline (KanbenStd + 1)
};

using FOption = StartOption<FGroup>;
inline constexpr FOption kFOptions[] = {
    {"Option13", FGroup::Plotting, 1},       {"Option14", FGroup::Plotting, 2},       {"Option5", FGroup::Discharge, 1},
    {"Option4", FGroup::Discharge, 2},       {"Option3", FGroup::Discharge, 3},       {"Option7", FGroup::Formula, 1},
    {"Option12", FGroup::Formula, 2},        {"Option20", FGroup::Formula, 3},        {"Option10", FGroup::MiePattern, 1},
    {"Option11", FGroup::MiePattern, 2},     {"Option15", FGroup::Runoff, 1},         {"Option16", FGroup::Runoff, 2},
    {"Option9", FGroup::Runoff, 3},          {"Option17", FGroup::KanbenFormula, 1},  {"Option18", FGroup::KanbenFormula, 2},
    {"Option19", FGroup::KanbenFormula, 3},  {"Option6", FGroup::KanbenStd, 1},       {"Option1", FGroup::KanbenStd, 2},
};

class FileDialogController : public StartScreenState<FGroup> {
public:
    FileDialogController(Model& m, Prompt& prompt, FileChooser& files);

    // Loading (ReturnContext 9 marks the simplified method from the level-area-volume screen) and
    // every activation.
    void load();
    void activate();
    void setteiset();

    void click(FGroup group, int value);
    void plottingReleased(int value);  // mouse release over "ヘイズン" moves the focus on
    // Opens the chosen file into the chain; a probability-rainfall record holding a value its entry
    // refuses (RitRecordValues) is refused with the entry's message and nothing of it is taken.
    void openFile();
    // "新規入力" (mouse release): of the second mode's pond chain it asks first
    // (kFileDialogNewInputQuestion) when the pond holds data, and No changes nothing.
    void newInput();
    void titleChanged(const std::string& text);
    void officeChanged(const std::string& text);

    // "次画面" (nothing: the screen stays) and "答･ﾒﾆｭｰ".
    std::optional<Route> next();
    Route menu();
    // Where they lead ("次画面" once its check passes), told without side effects.
    RouteTarget nextTarget() const;
    RouteTarget menuTarget() const;

    // --- what the screen shows (besides StartScreenState)
    bool enabled(const std::string& optionName) const;
    bool frame5Shown() const { return m_.PrintJobKind == kPrintJobRit; }
    bool frame21Shown() const { return frame21_; }
    bool frame22Shown() const { return frame22_; }
    bool officeShown() const;

private:
    bool secondMode() const { return m_.ProductMode == kProductLateral; }
    bool toolChain() const;
    void showRitPlotting();
    // New input without asking: also the activation's own when the second mode's pond has no file
    // and holds nothing yet.
    void emptyForNewInput();

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    bool frame21_ = false, frame22_ = false;
    bool triangularEnabled_ = true;
};

}  // namespace kelvo::gui
