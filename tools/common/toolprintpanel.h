// The print panel of the stand-alone tools' last screens: the intensity-formula tools (the
// conversion screen Ikyodo2, the synthesis screen Ikyodo1input) and the non-uniform flow tool, the
// concentration-time screens (Ttokraben, Truciha, Tdoken, Tkadoya), the sediment screens
// (Ptaisakouku, Ptaisajokyo) and the simplified method's print step (Gatomenu): "計算結果の印刷" 有/無,
// the printer and font lists, "ページ番号の印刷" 有/無 with the start-number and start-page boxes and
// their frames, "Ａ４用紙の方向" 縦/横, the (always hidden) preview frame, on the print step also the
// (hidden) colour options and the cover-date button, and the rule by which the print choice captions
// and shows the screen's buttons Command20 / Command21 / Command4.
//
// ToolPrintPanel is the panel's controller without widgets: it changes the print settings of the
// model as the panel's options, lists and boxes do, and writes what the panel's controls show into
// the screen's ScreenState (gui/headless/screenstate.h) by the control names the tool gives it. The screen's
// controller owns the ScreenState and the panel; its form applies the state in its refresh.
//
// The form side is shared too: ToolPrintPanelRows lays the panel's controls out as control-table
// rows at a given place; WireToolPrintPanel and RefreshToolPrintPanel (tools/common/toolprintpanelform.h)
// connect them to the panel and fill the two lists in the form's refresh.
//
// ToolPrintHost is what a screen's controller (or a frame its screens share) derives from to hold
// the panel: its ScreenState, the panel, the preview and the printers the panel lists.
//
// Usage in a tool screen:
//   controller: class UnitConversion : public ToolPrintHost, constructed with
//               ToolPrintHost(m, ToolPrintPanelSetup{kConvPrintPanelNames, ToolButtonRule::Conversion,
//                             kReturnFromConvTool}, preview, printers, defaultPrinter);
//               load: ... loadPrintPanel();   // ResultPrintOn, then the settings
//   form:       build(rows) + build(ToolPrintPanelRows(names, left, top, firstTab));
//               WireToolPrintPanel(form(), controller.panel());
//               refresh(): apply(controller.state()); RefreshToolPrintPanel(form(), controller.panel());
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "gui/headless/controltable.h"
#include "gui/headless/route.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/fieldrows.h"
#include "printframe/reportjob.h"

namespace kelvo::gui {

// The old names of the panel's controls on one tool screen, and of the screen's three buttons the
// print choice governs. The defaults are the names most screens share; each tool sets the page boxes
// (and any name of its own) in a table beside its screen, and hands it to the panel in its
// ToolPrintPanelSetup. Every member has an initializer, so that a table names only what it changes.
struct ToolPrintPanelNames {
    // "計算結果の印刷"
    std::string resultFrame = "Frame2";
    std::string resultOn = "Option3";         // 有: ResultPrintOn 1
    std::string resultOff = "Option4";        // 無: ResultPrintOn 2
    // "ﾌﾟﾘﾝﾀｰ機種・文字フォント"
    std::string printerFrame = "Frame3";
    std::string printerList = "Combo1";       // PrinterDeviceName
    std::string fontList = "Combo2";          // PrinterFontName
    // "ページ番号の印刷"
    std::string pageFrame = "Frame4";
    std::string pageOn = "Option5";           // 有: PageNumberOn 1
    std::string pageOff = "Option6";          // 無: PageNumberOn 2
    std::string startFrame = "Frame15";       // "開始番号" frame holding startBox
    std::string startBox{};                   // PageNumberStart
    std::string fromPageFrame = "Frame14";    // "開始ﾍﾟｰｼﾞ" frame holding fromPageBox
    std::string fromPageBox{};                // PageNumberFromPage
    // "Ａ４用紙の方向"
    std::string paperFrame = "Frame5";
    std::string portrait = "Option9";         // 縦: PaperOrientation 1
    std::string landscape = "Option10";       // 横: PaperOrientation 2
    // "プレビュー" (always hidden)
    std::string previewFrame = "Frame13";
    std::string previewOn = "Option11";       // 有: PreviewMode 1
    std::string previewOff = "Option12";      // 無: PreviewMode 2
    // "カラー印刷" (the print step only, where it is hidden; "" on the other screens)
    std::string colourLabel{};
    std::string colourOn{};                   // 有: ColorPrint 1
    std::string colourOff{};                  // 無: ColorPrint 2
    // The cover-date button "表紙の日付あり" / "表紙の日付なし" (the print step only).
    std::string coverDateButton{};
    // The screen's buttons.
    std::string backButton = "Command20";     // "前画面" (or "戻る"/"ﾒﾆｭｰ" after print 無)
    std::string mainButton = "Command21";     // "戻る", "印刷" or "ﾒﾆｭｰ": store, print, leave
    std::string menuButton = "Command4";      // "ﾒﾆｭｰ"
};

// The captions of the panel and of the buttons the print choice sets.
inline const std::string kPanelResultCaption = "計算結果の印刷";
inline const std::string kPanelPrinterCaption = "ﾌﾟﾘﾝﾀｰ機種・文字フォント";
inline const std::string kPanelPageCaption = "ページ番号の印刷";
inline const std::string kPanelStartCaption = "開始番号";
inline const std::string kPanelFromPageCaption = "開始ﾍﾟｰｼﾞ";
inline const std::string kPanelPaperCaption = "Ａ４用紙の方向";
inline const std::string kPanelPreviewCaption = "プレビュー";
inline const std::string kPanelYes = "有";
inline const std::string kPanelNo = "無";
inline const std::string kPanelPortrait = "縦";
inline const std::string kPanelLandscape = "横";
inline const std::string kToolButtonBack = "前画面";
inline const std::string kToolButtonReturn = "戻る";   // back to the rainfall screen
inline const std::string kToolButtonMenu = "ﾒﾆｭｰ";     // back to the menu
inline const std::string kToolButtonPrint = "印刷";    // opens the preview
inline const std::string kToolButtonNext = "次画面";   // on to the save step
inline const std::string kToolButtonRun = "実行";      // the sediment tool outside its chain
inline const std::string kCoverDateOn = "表紙の日付あり";
inline const std::string kCoverDateOff = "表紙の日付なし";

// How the print choice sets the screen's buttons; "from the rainfall screen" (the calling screen)
// means ReturnContext equals the tool's own return context (61 or 62 from the rainfall screen, 3 from
// a basin screen, 5 from the level-area-volume screen), "from the menu" anything else.
enum class ToolButtonRule {
    // The conversion screen. Print 有: Command20 shown as "前画面", Command21 shown and captioned
    // "印刷" with PreviewScale 1, else "戻る" / "ﾒﾆｭｰ" (so 有 after 無 never leaves the storing button
    // hidden). Print 無: Command20 shown and captioned "戻る" / "ﾒﾆｭｰ", Command21 hidden. Command4 is
    // hidden by every choice.
    Conversion,
    // The synthesis screen. Print 有 with PreviewScale 1: Command4 shown unless from the rainfall
    // screen, Command21 captioned "印刷". Print 有 otherwise: Command4 hidden, Command21 captioned
    // "戻る" / "ﾒﾆｭｰ". Print 無: from the rainfall screen Command4 hidden and Command21 "戻る"; from
    // the menu (JobKind = menuJob) Command4 hidden and Command21 "ﾒﾆｭｰ". Command20 is never touched.
    Synthesis,
    // The concentration-time screens. Print 有: Command21 "印刷", Command4 shown again unless opened
    // from a basin screen. Print 無: Command21 "戻る" from a basin screen, else "ﾒﾆｭｰ" with Command4
    // hidden.
    ConcentrationTime,
    // The sediment screens. Print 有: Command21 "印刷". Print 無: "戻る" from the level-area-volume
    // screen, else "次画面" in the tool's chain (JobKind = menuJob), else "実行". Choosing 有 leaves
    // the page-number values as they are.
    Sediment,
    // The simplified method's print step. Print 有: Command21 "印刷"; 無: "次画面". Choosing 有 also
    // gives an unset ColorPrint 2.
    PrintStep,
};

struct ToolPrintPanelSetup {
    ToolPrintPanelNames names;
    ToolButtonRule rule = ToolButtonRule::Conversion;
    int16_t rainfallReturn = 0;   // the ReturnContext that means "opened from the calling screen"
    int16_t menuJob = 0;          // the JobKind the menu sets for the tool (Synthesis rule's 無)
};

class ToolPrintPanel {
public:
    // `m` and `state` must outlive the panel. A screen controller that is moved (the registration
    // moves it into its screen) keeps its ScreenState and panel behind pointers, so the panel's
    // reference to the state stays valid (see ToolPrintHost below).
    ToolPrintPanel(Model& m, ScreenState& state, ToolPrintPanelSetup setup);

    const ToolPrintPanelNames& names() const { return setup_.names; }
    bool fromRainfall() const;

    // The print steps of the screen's load, after the screen has set its buttons' first state:
    // ResultPrintOn 0 becomes 1 and its option is chosen (chooseResultPrint); then the printer
    // settings are loaded (PrintSettingsLoad: unset settings become 1, the printer-settings file,
    // the printer from PrinterDeviceName or `defaultPrinter`, the font) and the page-number,
    // orientation and preview options are chosen with their actions. The preview frame is hidden.
    // `printers`: the installed printers' device names.
    void load(const std::vector<std::string>& printers, const std::string& defaultPrinter);

    // The options, by the value they stand for (the user's click or a choice from code; both run
    // the option's actions).
    void chooseResultPrint(int on);   // 1 有: the printer list shows PrinterDeviceName again when it
                                      //   was 2, page numbers chosen from PageNumberOn, button rule;
                                      // 2 無: button rule, page numbers 無
    void choosePageNumbers(int on);   // 1 有: both frames shown; 2 無: both hidden
    void chooseOrientation(int paper);  // PaperOrientation 1 縦, 2 横
    void choosePreview(int mode);       // PreviewMode 1 有, 2 無
    void chooseColour(int colour);      // ColorPrint 1 有, 2 無 (the print step)

    // The cover-date button (the print step): CoverDateFlag 2 becomes 1, any other value 2, then the
    // printer-settings file is written at once with every setting. The message of a failed write
    // comes back (the flag keeps its new value for the run); nothing when written, or when there is
    // no data folder to write into.
    std::optional<std::string> toggleCoverDate();
    std::string coverDateCaption() const;  // "表紙の日付あり" for 1, else "表紙の日付なし"

    // The two lists (entry positions from 0).
    const std::vector<std::string>& printers() const { return printers_; }
    int printerPosition() const { return printerPosition_; }   // -1: none shown
    const std::vector<std::string>& fonts() const;
    int fontPosition() const { return fontPosition_; }         // -1: none shown
    void choosePrinter(int position);   // PrinterDeviceName = the entry's text
    void chooseFont(int position);      // PrinterFontName = the entry; outside the list: nothing
    void printerListFocused();          // RainScreenResume = 1
    void fontListFocused();             // the font box shows PrinterFontName

    // The two page boxes' rules: mask "###0", five characters, above 0 or their refusal
    // (kPageStartRefused / kPageFromRefused of printframe/zpriset.h); bound to their 16-bit values,
    // a number above 32767 is refused with the same message before it is stored.
    static NumericRule StartRule();
    static NumericRule FromPageRule();
    // The two page boxes as rows: PageNumberStart and PageNumberFromPage (16-bit whole numbers, as
    // their type says); Enter moves from the start box to the from-page box and on to the main
    // button (on the print step to the orientation option PaperOrientation chooses).
    FieldRows fields();

    // Where the focus goes after the user's mouse click on an option of the panel ("" none):
    // 有 of the result → the printer list, 有 of the page numbers → the start box, the paper and
    // preview options → the main button.
    // On the print step also: page numbers 無 → the orientation option, the colour options → the
    // main button.
    std::string focusAfterClick(const std::string& option) const;
    // Where Enter in the font list sends the focus: the main button on the intensity-formula and
    // sediment screens, else the page-number option PageNumberOn chooses.
    std::string fontEnterTarget() const;

private:
    void applyButtonRule();
    std::string orientationOption() const;

    Model& m_;
    ScreenState& state_;
    ToolPrintPanelSetup setup_;
    std::vector<std::string> printers_;
    int printerPosition_ = -1;
    int fontPosition_ = -1;
};

// The print side a tool screen's controller (or a frame several screens share) holds: the report
// preview it opens, the installed printers and the default one the panel lists at the load, the
// ScreenState the screen's controls are written into and the print panel that writes there too.
// The state is the host's own, or the screen's when the host is a frame the screen holds; both it
// and the panel stay behind pointers, so a controller that is moved (the registration moves it into
// its screen) keeps the panel's reference to the state valid.
class ToolPrintHost {
public:
    // Shows the report preview of the print job it is given.
    using Preview = ReportPreview;

    const ScreenState& state() const { return *state_; }
    ToolPrintPanel& panel() { return *panel_; }
    const ToolPrintPanel& panel() const { return *panel_; }

protected:
    // With a ScreenState of the host's own; `m` must outlive the host.
    ToolPrintHost(Model& m, ToolPrintPanelSetup setup, Preview preview, std::vector<std::string> printers,
                  std::string defaultPrinter);
    // Writing into the screen's `state`, which must outlive the host as `m` does.
    ToolPrintHost(Model& m, ScreenState& state, ToolPrintPanelSetup setup, Preview preview,
                  std::vector<std::string> printers, std::string defaultPrinter);

    // The panel's part of the screen's load (ToolPrintPanel::load with the printers given).
    void loadPrintPanel();
    // The preview of `job`, when the host was given a preview.
    void showPreview(const ReportJob& job) const;
    const Preview& preview() const { return preview_; }

private:
    ToolPrintHost(Model& m, std::unique_ptr<ScreenState> ownState, ScreenState* state, ToolPrintPanelSetup setup,
                  Preview preview, std::vector<std::string> printers, std::string defaultPrinter);

    std::unique_ptr<ScreenState> ownState_;  // empty when the state is the screen's

protected:
    // What the screen's controls show; the panel writes into it as well.
    ScreenState* state_;

private:
    Preview preview_;
    std::vector<std::string> printers_;
    std::string defaultPrinter_;
    std::unique_ptr<ToolPrintPanel> panel_;
};

// The panel's controls as control-table rows, its frames placed from (left, top) in twips on the
// form (or inside `parent`), its tab order from `firstTab` in the order result, printer, font, page
// numbers, start box, start-page box, paper, preview. The buttons are the screen's own rows. The
// rows point into `names`, which must outlive the form's build.
std::vector<ControlRow> ToolPrintPanelRows(const ToolPrintPanelNames& names, int left, int top, int firstTab,
                                           const char* parent = "");
// The panel's height in twips as ToolPrintPanelRows lays it out (page numbers shown).
int ToolPrintPanelHeight();
int ToolPrintPanelWidth();

// Where a tool's way back leads: the rainfall screen when it opened the tool, else out of the tool.
RouteTarget ToolReturnTarget(bool fromRainfall);

// The end of a tool's main button once its inputs are stored: the report of print sub-kind
// `subKind` (of kPrintJobIntensityTools) is previewed when printing is on. Opened from the rainfall
// screen, the print kinds are saved first and the way leads back to that screen; from the menu the
// tool stays open after the large preview (nothing returned), else it is done.
std::optional<Route> FinishToolAndPrint(Model& m, int16_t subKind, bool fromRainfall,
                                        const ReportPreview& preview);

}  // namespace kelvo::gui
