// The probability-rainfall tool's print selection and formula adoption screen (Ritprint, heading
// "結果の印刷と採用式") without widgets: whether the results print, which of the nine report items
// and for which of the 25 return periods, the return period whose intensity formula is adopted for
// the other calculation tools, the cover date, the printer and font, page numbers, colour and paper.
// Its choices live in the model (print selection of ReportValues, the shared print settings, the
// adoption of RitTool). Leaving it by either button writes the printer settings back and adopts the
// formula of the ticked return period; "印刷" previews the report first, then the save step follows.
//
// The report is built from the model's record: nothing of the calculation is kept, so the
// controller runs it once when it is made (for the adoption and for which periods have a formula).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "printframe/reportjob.h"
#include "tools/probrain/ritscreens.h"

namespace kelvo::gui {

inline const std::string kRitPrintHeading = "結果の印刷と採用式";
inline const std::string kRitPrintButton = "印刷";
inline const std::string kRitNextButton = "次画面";
inline const std::string kRitCoverDateOn = "表紙の日付あり";
inline const std::string kRitCoverDateOff = "表紙の日付なし";
inline const std::string kRitFormulaShowOn = "雨量公式表示有";
inline const std::string kRitFormulaShowOff = "雨量公式表示無";
// "印刷" with items that print per return period and no return period ticked.
inline const std::string kRitNeedPeriodMessage =
    "降雨強度式の定数等･降雨強度式一覧･降雨強度式グラフの印刷には\r\n印刷する確率年をチェックのこと";
// A return period whose formula could not be fitted is not adopted.
inline const std::string kRitAdoptRefusedMessage = "この確率年の降雨強度式は計算不能のため､採用できません";

// The nine report items' labels, item i at i - 1.
inline constexpr const char* kRitPrintItemLabels[kProbRainPrintItems] = {
    "１．表紙",
    "２．年最大雨量の生データ一覧",
    "３．年最大雨量のｿｰﾄﾃﾞｰﾀ一覧",
    "４．ﾄｰﾏｽ､ﾍｲｽﾞﾝの超過確率表",
    "５．確率雨量計算結果",
    "６．超過確率図",
    "７．降雨強度式の定数等",
    "８．確率ごとの降雨強度式一覧",
    "９．確率ごとの降雨強度式グラフ",
};
inline constexpr int kRitFirstFormulaItem = 7;  // items 7..9 need two durations and a return period

class RitPrint {
public:
    // Shows the report preview of the print job it is given (here the tool's own).
    using Preview = ReportPreview;
    // `m` and `prompt` must outlive the controller; `printers` (the installed printers' device
    // names) and `defaultPrinter` fill the printer list.
    RitPrint(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
             std::string defaultPrinter = {});

    // The screen's load (the adopted period 0 becomes 1/50) and activation (unset choices take
    // their defaults, the printer settings file is read, the lists are filled).
    void load();
    void activate();

    const RitResults& results() const { return *r_; }
    bool formulasShown() const { return r_->DurationCount >= 2; }  // "採用式" and items 7..9
    bool itemShown(int i) const { return i < kRitFirstFormulaItem || formulasShown(); }

    // --- "１．確率雨量・降雨強度式計算結果の印刷" 有 (Option1) / 無 (Option2)
    void choosePrinting(bool on);
    void printingOnReleased();  // every item 有
    bool printing() const { return m_.RitPrintOn == kYes; }
    bool settingsShown() const { return settingsShown_; }     // Frame3
    bool printerListShown() const { return printerShown_; }  // Combo1
    std::string mainCaption() const { return printing() ? kRitPrintButton : kRitNextButton; }

    // --- the nine items (i 1..9): 有 (Option13) / 無 (Option14)
    void chooseItem(int i, bool on);
    bool itemOn(int i) const { return m_.ProbRainPrintItems(i) == kYes; }

    // --- the return periods (k 1..25): "印刷" (Check1) and "採用式" (Check2)
    void checkPeriod(int k, bool on);
    void checkAllPeriods(bool on);  // "全選択" / "全ｸﾘｱ"
    bool periodChecked(int k) const { return m_.ProbRainPrintPeriods(k) == 1; }
    // The adopted period: one of 25; a period without a fitted formula is refused with a message.
    void adopt(int k);
    int adoptedPeriod() const;  // RitAdoptIndex as a whole number
    bool adoptable(int k) const { return formulasShown() && r_->FitBestOk(k); }

    // --- settings
    void toggleCoverDate();     // writes the printer settings file at once
    void toggleFormulaShow();
    std::string coverDateCaption() const { return m_.CoverDateFlag == 1 ? kRitCoverDateOn : kRitCoverDateOff; }
    std::string formulaShowCaption() const
    {
        return m_.RitRainFormulaShow == 1 ? kRitFormulaShowOn : kRitFormulaShowOff;
    }
    const std::vector<std::string>& printers() const { return printers_; }
    int printerPosition() const { return printerPosition_; }
    const std::vector<std::string>& fonts() const;
    int fontPosition() const;
    void choosePrinter(int position);
    void chooseFont(int position);
    // Page numbers 有 (Option5) / 無 (Option6): the start boxes shown or hidden; the user's choice
    // also switches the report's page numbers on or off.
    void choosePageNumbers(bool on, bool byUser = true);
    bool pageBoxesShown() const { return m_.RitPageNumberPrint == kYes; }
    void chooseColour(bool colour) { m_.RitColorPrint = colour ? kYes : kNo; }
    void chooseOrientation(int paper) { m_.PaperOrientation = static_cast<int16_t>(paper == 2 ? 2 : 1); }
    void choosePreview(int mode) { m_.PreviewMode = static_cast<int16_t>(mode == 2 ? 2 : 1); }
    // The page boxes Text3 (PageNumberStart) and Text4 (PageNumberFromPage).
    FieldRows fields();
    // Where the focus goes from the colour options by RitColorPrint ("Option7" or "Option8").
    std::string colourOption() const { return m_.RitColorPrint == kYes ? "Option7" : "Option8"; }

    // --- ways out
    // "印刷" / "次画面": the preview when printing, then the save step; nothing when the screen
    // stays (items that need a return period and none ticked).
    std::optional<Route> print();
    // "前画面": back to the results.
    Route back();
    // What leaving does, whichever button: the printer settings written, the formula adopted.
    void leave();

    Model& model() { return m_; }

    static constexpr int16_t kYes = 1, kNo = 2;

private:
    void chooseItemOn(int i);

    Model& m_;
    Prompt& prompt_;
    Preview preview_;
    std::unique_ptr<RitResults> r_;
    std::vector<std::string> printers_;
    std::string defaultPrinter_;
    int printerPosition_ = -1;
    bool settingsShown_ = true;
    bool printerShown_ = true;
};

}  // namespace kelvo::gui
