// The report-choice window "結果のプリントアウトの内容指定" (ZprintOut): which ponds and which of the
// ten items the main design report prints, the report's options, the axis limits of its result
// graphs, and whether the main window prints or previews the report next. ReportChoice holds the
// rules without widgets; ReportChoiceForm (printframe/zprintoutform.h) is the window.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/printersettings.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "report/print/graphaxes.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

inline const std::string kReportChoiceCaption = "結果のプリントアウトの内容指定";

// Texts of the pond grid.
inline const std::string kChoiceFinalPondCaption = "最終池";
inline const std::string kStageChoiceTail = "段目選択";
inline const std::string kPondGridNote =
    "最終池のみの選択で各池を含めた詳細が出力されるが、もっと細かな各池毎の詳細が必要であれば各池も選択。";

// The ten print items.
inline constexpr int kReportItemCount = 10;
inline const std::array<std::string, kReportItemCount> kReportItemCaptions = {
    "１．表紙",
    "２．計算条件",
    "３．計算結果（ピーク値）",
    "４．雨量･降雨強度･流出量",
    "５．水位･放流量･貯留量",
    "６．洪水調節計算結果",
    "７．ｵﾘﾌｨｽごとの計算放流量",
    "８．Ｈ-Ｖ曲線グラフ(表      )",
    "９．雨量・水位・流量グラフ",
    "10．流入・放流量グラフ",
};
inline const std::string kItem7LateralCaption = "７．各河道断面水位";
// Tool tip of an item whose pages this version cannot print yet.
inline const std::string kItemsNotAvailableNote = "灰色の項目は、帳票の頁がまだ無いため印刷できません。";
inline const std::string kItemNotAvailableTip = "この項目の印刷は未対応です（今後の版で追加されます）";
using ReportItemsAvailable = std::array<bool, kReportItemCount>;  // element i - 1 for item i

// Captions of the option buttons.
inline const std::string kCoverDateOnCaption = "表紙の日付あり";
inline const std::string kCoverDateOffCaption = "表紙の日付なし";
inline const std::string kWithCaption = "有";
inline const std::string kWithoutCaption = "無";

// Messages of the axis fields, and the refusal of "設定了" while the limits make no axis.
inline const std::string kChoiceHourMaxMessage = "横軸Maxは､0より大きく";
inline const std::string kChoiceRainMaxMessage = "縦(雨量Max)は\r\n0より大きい数値を入力のこと";
inline const std::string kChoiceFlowMaxMessage = "縦(流量max)は\r\n0より大きい数値を入力のこと";
inline const std::string kAxisLimitsMessage = "グラフの最大値は0より大きく\r\n最小値は最大値より小さい数値を入力のこと";
// Masks of the five axis limits (hour max, rain max, level max, level min, flow max).
inline const std::array<std::string, kAxisLimitCount> kAxisMasks = {"#####0", "###0.0", "###0.0", "###0.0", "###0.0"};

// Rows of the pond grid: rows 1..9 of ten slot labels; row 10 has only the final pond's label.
inline constexpr int kGridRows = 9;
inline constexpr int kGridSlots = 10;
inline constexpr int kFinalSlot = 5;

// What the window needs from outside the model.
struct ReportChoiceHooks {
    // Reads the printer settings file into the model when it exists, ignoring what it cannot read.
    std::function<void(Model&)> readPrinterSettings;
    // Writes the printer settings file with all its fields; false (and a reason) when it failed.
    std::function<bool(const Model&, std::string* error)> writePrinterSettings;
    // "プリンターの設定": shows the printer settings window.
    std::function<void()> printerSettings;
    // The number of pages the report chosen in the model gives (drawn apart, nothing printed);
    // nullopt when it cannot be drawn, 0 when it prints nothing.
    std::function<std::optional<int>(const Model&)> countPages;
};

// The print pitch and the page count the choice gives, shown before anything is printed.
inline const std::string kPitchFrameCaption = "４．印刷ピッチと印刷頁数";
inline const std::string kPitchTextHead = "印刷ピッチ ";
inline const std::string kPitchTextMiddle = "分（計算時間ピッチΔt ";
inline const std::string kPitchTextTail = "分）";
inline const std::string kPagesNotCounted = "印刷頁数は「設定了」で数えます";
inline const std::string kPagesCountedHead = "設定了の時点の印刷頁数：";
inline const std::string kPagesCountedTail = "頁";
// 設定了 whose chosen ponds print nothing (none has its data and results yet): said, and neither
// "印刷" nor "ﾌﾟﾚﾋﾞｭｰ" is offered, rather than a blank page.
inline const std::string kNothingToPrintMessage =
    "選んだ池には印刷する計算結果がありません。\r\nデータを入力して計算した池を選んでください";
inline const std::string kPagesNothingToPrint = "印刷する頁がありません";
inline const std::string kPitchChangeNote =
    "印刷ピッチは流域入力画面の「４．計算時間ピッチ(Δt)の変更」で変えられます（大きくすると頁数が減ります）。";

class ReportChoice {
public:
    // `available`: the items whose pages exist (the others are shown greyed, not to be chosen).
    // Every reference must outlive the controller.
    ReportChoice(Model& m, Prompt& prompt, ReportItemsAvailable available, ReportChoiceHooks hooks = {});

    Model& model() { return m_; }

    // Whether the choice may open: a project the report cannot be drawn from (MainReportRefusal) is
    // said with a beep, and the choice stays closed.
    bool mayOpen();
    // The opening: defaults of the report settings, the printer settings file, the pond grid and
    // its default selection, the items, the options and the initial axis limits.
    void open();

    // --- the pond grid
    int stages() const;                   // StageCount, 1..10
    bool gridShown() const;               // the frame and its note (hidden in the second product mode)
    int gridHeight() const;               // height of the frame "印刷流域" (twips)
    // Whether the label (row 1..10, slot 1..10) is shown; row 10 holds only slot 5 (Label10(5)).
    bool labelShown(int row, int slot) const;
    bool lineShown(int row, int slot) const;  // the connecting line below an upper stage's label
    bool finalLabel(int row, int slot) const;  // the final pond's label "最終池"
    std::string labelCaption(int row, int slot) const;
    std::string labelHint(int row, int slot) const;  // the pond's data file name, without ".dat"
    bool ticked(int row, int slot) const;
    void labelClick(int row, int slot);   // toggles the pond shown there
    std::vector<std::string> stageChoices() const;  // "1段目選択", ...
    void chooseStage(int stage);          // ticks every pond of the stage
    void selectAll();                     // "全選択"
    void clearAll();                      // "全解除"

    // --- frame 1, the items and the options
    int resultShown() const { return resultShown_; }  // 1 "有", 2 "無", 0 none chosen
    void chooseResult(int v);             // Option1 / Option2 click
    void resultMouseUp(int v);            // releasing the mouse on "有": every item "有"
    int itemShown(int item) const { return itemShown_[item - 1]; }  // 1 "有", 2 "無", 0 none
    bool itemEnabled(int item) const;
    bool itemGreyed(int item) const;      // the item's caption greyed
    bool itemAvailable(int item) const { return available_[item - 1]; }
    std::string itemCaption(int item) const;
    void chooseItem(int item, int v);     // Option13 (1) / Option14 (2) of the item
    bool caseFrameShown() const { return multiCasePonds_ > 0; }
    bool caseFrameEnabled() const;
    int caseShown() const { return caseShown_; }  // 1 "全Case", 2 "１Case", 0 none
    void chooseCase(int v);
    int multiCasePonds() const { return multiCasePonds_; }
    int outletFlag() const { return outletFlag_; }
    std::string coverDateCaption() const;
    void toggleCoverDate();               // Command1: also rewrites the printer settings file
    std::string hvTableCaption() const;
    void toggleHvTable();                 // Command2
    int decimalsShown() const { return decimalsShown_; }  // 2..6, 0 none
    void chooseDecimals(int decimals) { decimalsShown_ = decimals; }
    void printerSettings();               // "プリンターの設定"
    // "印刷ピッチ 5分（計算時間ピッチΔt 1分）": the pitch of the printed result tables (Δt when
    // none is set or it is below Δt).
    std::string pitchText() const;
    // Before "設定了" says that it counts the pages; after it the count it gave.
    std::string pageCountText() const;
    std::optional<int> pageCount() const { return pageCount_; }

    // --- the axis limits
    const report::GraphAxisLimits& initial() const { return initial_; }
    std::string initialText(int k) const;  // k = kAxisHourMax..kAxisFlowMax, formatted
    int scaleModeShown() const { return scaleShown_; }  // 1 "あり", 2 "なし"
    bool userLimitsShown() const { return scaleShown_ == 1; }
    void chooseScaleMode(int v);          // Option5 (1) / Option6 (2)
    float& userLimit(int k);              // the model value of Text k (GraphHourMax ...)
    // Text1..Text5 as rows: the axis masks, six characters, the hour, rain and flow maxima above 0
    // or their message (the focus goes where the user sent it), Enter on to the next one and from
    // Text5 to Command21. Their rules keep a reference to the controller.
    FieldRows fields();
    bool limitsValid() const;             // hour, rain and flow maxima above 0, the level minimum below its
                                          // maximum (which may be 0 or below)

    // --- the buttons
    bool printShown() const { return printShown_; }  // "印刷" and "ﾌﾟﾚﾋﾞｭｰ"
    // "設定了": refused with a message while the axis limits are not valid; otherwise stores the
    // choices and closes the window when nothing is to be printed. A choice whose ponds print
    // nothing is said (kNothingToPrintMessage), and "印刷" and "ﾌﾟﾚﾋﾞｭｰ" stay hidden.
    void confirm();
    void print();    // "印刷": AutoPrintRequest 1
    void preview();  // "ﾌﾟﾚﾋﾞｭｰ": AutoPrintRequest 2
    void back();     // "戻る"
    bool closed() const { return closed_; }

private:
    int16_t& flag(int item) { return m_.PrintItemFlags(item); }
    void selectResult(int v);
    bool anyTicked(int fromStage, int toStage) const;
    void tickStage(int stage);
    void tickFinalWhenNone();
    void settle();  // Com2021
    // Whether every item is set to 無, and the results and items shown as not printed.
    bool allItemsOff() const;
    void showNothingPrinted();

    Model& m_;
    Prompt& prompt_;
    ReportItemsAvailable available_;
    ReportChoiceHooks hooks_;
    std::array<int, kReportItemCount> itemShown_{};
    std::array<bool, kReportItemCount> itemDisabled_{};
    int resultShown_ = 0;
    int caseShown_ = 0;
    bool caseDisabled_ = false;
    int decimalsShown_ = 0;
    int scaleShown_ = 0;
    int multiCasePonds_ = 0;
    int outletFlag_ = 0;
    bool printShown_ = false;
    bool closed_ = false;
    bool counted_ = false;
    std::optional<int> pageCount_;
    report::GraphAxisLimits initial_;
};

// The data file name a pond label shows as its hint: the file-name part of `path`, without its last
// four characters when it holds a "." (no cut when it is shorter).
std::string PondLabelHint(const std::string& path);

}  // namespace kelvo::gui
