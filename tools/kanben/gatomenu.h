// The print step of the simplified method's chain (Gatomenu, "プリントアウトの内容指定") without
// widgets: the whole print panel of the tool screens (tools/common/toolprintpanel.h) with
// its hidden colour and preview options and the cover-date button, and the four ways out: "次画面"
// (or "印刷": the report previewed first) on to the save step, "前画面" back to the calculation
// screen before it, "当初" to the start screen, "ﾒﾆｭｰ" out of the tool (tools/kanben/kanbenroutes.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolprintpanel.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {

inline const std::string kPrintStepHeading = "プリントアウトの内容指定";
inline const std::string kPrintStepResultCaption = "洪水調節計算結果の印刷";
inline const std::string kPrintStepPrinterCaption = "プリンター機種の選定";
inline const std::string kPrintStepFontCaption = "プリンターﾌｫﾝﾄの選定";
inline const std::string kPrintStepColourCaption = "カラー印刷";
inline const std::string kPrintStepPreviewYes = "あり";
inline const std::string kPrintStepPreviewNo = "なし";
// The print panel's names on this screen, whose choices stand under labels.
inline const ToolPrintPanelNames kPrintStepPanelNames{.resultFrame = "Label1", .resultOn = "Option1",
    .resultOff = "Option2", .printerFrame = "Label2", .pageFrame = "Label4", .startBox = "Text3",
    .fromPageBox = "Text4", .paperFrame = "Label5", .portrait = "Option3", .landscape = "Option4",
    .previewOn = "Option9", .previewOff = "Option10", .colourLabel = "Label6", .colourOn = "Option7",
    .colourOff = "Option8", .coverDateButton = "Command1"};

// The frame of the (hidden) colour options.
inline const std::string kPrintStepColourFrame = "Frame4";

class PrintStepMenu : public ToolPrintHost {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report preview of the
    // job it is given (here the simplified method's); `printers` (the installed
    // printers' device names) and `defaultPrinter` fill the printer list.
    PrintStepMenu(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
                  std::string defaultPrinter = {});

    Model& model() { return m_; }

    // The load: the printer-settings file, an unset cover date taken as 1 and shown, "当初" and
    // "ﾒﾆｭｰ" hidden while the tool runs from the tools menu or for the level-area-volume screen, the
    // colour and preview options hidden, the print choice (unset: 有) with its caption of "次画面",
    // the printer settings.
    void load();

    // The cover-date button: toggled and written to the printer-settings file at once; a failed
    // write is told (the choice stays for the run).
    void toggleCoverDate();

    // The ways out. "次画面": the graph pens of ColorPrint, HeadingNumber 0, the preview when the
    // results print, then the save step. Nothing when the button leads nowhere (the screen stays).
    std::optional<Route> leave(KanbenButton button);
    RouteTarget target(KanbenButton button) const;

private:
    KanbenRouteContext context() const;

    Model& m_;
    Prompt& prompt_;
};

}  // namespace kelvo::gui
