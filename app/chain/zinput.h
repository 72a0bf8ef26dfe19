// The start screen of the pond input chain "厳密解法データ入力" (ZInput) and of three stand-alone
// tools, chosen by PrintJobKind: 1 the pond chain, 2 the simplified method, 5 the planned sediment,
// 7 the design infiltration. ZInputController holds every rule of the screen without widgets: the
// special standards of the data and their option buttons (selection, greying, frames shown), the
// file open and new input, the title and office texts and where "次へ", "前画面" and "Cancel" lead.
//
// Standards: a 0 of OrificeRaiseRule, MieFlowFormula or RunoffMethod is a valid choice once the
// data's standards were chosen (StandardsChosen: read from a file or shown here before); only data
// never chosen takes the settings defaults. Showing the standards selects their buttons without
// running the buttons' rules; the rules (which change other standards) run on the user's clicks.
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


// Texts of the screen.
inline const std::string kZInputTitleWhole = "全体のタイトル";
inline const std::string kZInputTitlePond = "個々の流域(池)名";
inline const std::string kZInputVersionHead = "Ver";
// Asked by "新規入力" before it empties a pond that holds data; No leaves the pond as it is.
inline const std::string kZInputNewInputQuestion = "この池の入力データを消去して新規入力しますか";
inline const std::string kGuidelineRefused =
    "[水位-放流量-貯留量テーブルの作成有無][する(従来)]には対応していません\r\n"
    "[メニュー][基準等の設定][基本設定]で\r\n"
    "[水位-放流量-貯留量テーブルの作成有無][しない]に設定して下さい";

// The option groups of the special-standard frame and the values of their buttons.
enum class ZGroup {
    Guideline,    // Option6 2 "使用する(推奨)", Option7 1 "使用しない"      (GuidelineInfiltration)
    PeakCut,      // Option19 1, Option18 2                               (PeakCutStd)
    PeakStorage,  // Option23 1, Option24 2                               (PeakCutStorageFormula)
    Discharge,    // Option5 1 general, Option4 2 city rule, Option3 3 Mie (OrificeRaiseRule, MieFlowFormula)
    Runoff,       // Option15 1, Option14 2, Option9 3                    (RunoffMethod + 1)
    River,        // Option1 1, Option2 2                                 (RiverConditions)
    RiverHead,    // Option10 1, Option11 2, Option8 3                    (RiverHeadFormula)
    Formula,      // Option13 1, Option12 2, Option20 3                   (FormulaForm + 1)
    MiePattern,   // Option16 1, Option17 2                               (MieRainPattern)
};

// The old name of each option button with its group and value.
using ZOption = StartOption<ZGroup>;
inline constexpr ZOption kZOptions[] = {
    {"Option6", ZGroup::Guideline, 2},  {"Option7", ZGroup::Guideline, 1},   {"Option19", ZGroup::PeakCut, 1},
    {"Option18", ZGroup::PeakCut, 2},   {"Option23", ZGroup::PeakStorage, 1}, {"Option24", ZGroup::PeakStorage, 2},
    {"Option5", ZGroup::Discharge, 1},  {"Option4", ZGroup::Discharge, 2},   {"Option3", ZGroup::Discharge, 3},
    {"Option15", ZGroup::Runoff, 1},    {"Option14", ZGroup::Runoff, 2},     {"Option9", ZGroup::Runoff, 3},
    {"Option1", ZGroup::River, 1},      {"Option2", ZGroup::River, 2},       {"Option10", ZGroup::RiverHead, 1},
    {"Option11", ZGroup::RiverHead, 2}, {"Option8", ZGroup::RiverHead, 3},   {"Option13", ZGroup::Formula, 1},
    {"Option12", ZGroup::Formula, 2},   {"Option20", ZGroup::Formula, 3},    {"Option16", ZGroup::MiePattern, 1},
    {"Option17", ZGroup::MiePattern, 2},
};

class ZInputController : public StartScreenState<ZGroup> {
public:
    ZInputController(Model& m, Prompt& prompt, FileChooser& files);

    // The screen shown (its activation): caption, texts, InputOrigin 0 -> 1, the standards.
    void activate();
    // Loads the special standards into the buttons (pond chain only; see the header).
    void setteiset();

    // The user's click on an option button (by group and value), and the mouse release of
    // "使用する(推奨)" (the refusal under table routing).
    void click(ZGroup group, int value);
    void guidelineReleased();

    // "ﾌｧｲﾙを開く" and "新規入力" (mouse release). New input of the pond chain asks first
    // (kZInputNewInputQuestion) when the pond holds data; No changes nothing.
    void openFile();
    void newInput();

    // Text4 and Text5 changed (typed or set by the screen).
    void titleChanged(const std::string& text);
    void officeChanged(const std::string& text);

    // "次へ": the route, or nothing when the screen stays; "前画面" and "Cancel" (the pond chain's lead
    // back to the per-pond menu, which gives the pond back as the chain found it).
    std::optional<Route> next();
    Route back();
    Route cancel();
    // Where "次へ" leads once its check passes, and where "前画面" and "Cancel" lead, told without
    // side effects.
    RouteTarget nextTarget() const;
    RouteTarget backTarget() const;

    // --- what the screen shows (besides StartScreenState)
    bool enabled(const std::string& optionName) const;
    bool frame10Shown() const { return selected(ZGroup::PeakCut) != 2; }
    bool frame14Shown() const { return selected(ZGroup::River) != 2; }
    const std::string& frame1Caption() const { return frame1Caption_; }
    std::string titleLabel() const;
    bool officeShown() const;

private:
    bool pondChain() const { return m_.PrintJobKind == kPrintJobMainReport; }
    bool secondMode() const { return m_.ProductMode == kProductLateral; }
    bool lastStage() const { return m_.CurStage >= m_.StageCount; }
    void applyRule(ZGroup g, int v);
    void riverRuleForGeneral();
    void showTexts();

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    bool standardsLoaded_ = false;  // SETTEISET ran: the pond chain's greying applies
    std::string frame1Caption_;
};

}  // namespace kelvo::gui
