// The tools menu "その他計算" (ZSonotaKeisan), without widgets: the tool buttons that set the job
// codes and start their tool's chain, the activation after a tool (its key result tested, its
// report drawn into the preview pane, the summary refreshed) and the ways out. Every way out ("OK",
// "全印刷", the window's close box) hands back the same to the main window: PrintJobKind and
// PrintJobSubKind 1, the page numbering the main window had, and SkipMainRefresh 1 unless a tool was
// opened from the menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "chains/tooldirectory.h"
#include "core/model/model.h"
#include "gui/headless/chain.h"
#include "tools/menu/menupreview.h"
#include "tools/menu/menusummary.h"

namespace kelvo::gui {

inline const std::string kToolsMenuCaption = "その他計算";
inline const std::string kToolsMenuOk = "OK";
// The tool tip of a tool button whose tool is not available yet.
inline const std::string kToolNotAvailableTip = "この先の画面は､まだ使用できません";

// One tool button of the menu, as the tool directory (chains/tooldirectory.h) lists its tool.
struct MenuTool {
    std::string button;   // the control's name ("Command8", "Command12_0")
    std::string caption;
    std::string toolTip;
    int16_t jobKind = 0, printJobKind = 0, printJobSubKind = 0;
    Chain chain;
    KeyResult key = KeyResult::None;
};

// The tools of the tool directory, in the order of their buttons on the window.
const std::vector<MenuTool>& MenuTools();
// The tool of job `jobKind`, or null.
const MenuTool* MenuToolOfJob(int16_t jobKind);
// Whether the key result of job `jobKind` is exactly 0 (a job without a key result never is).
bool KeyResultMissing(const Model& m, int16_t jobKind);

// What the menu starts its tools through: whether the screens of a chain are registered, and the
// run of a chain (returning when its last screen has closed).
class ToolStarter {
public:
    virtual ~ToolStarter() = default;
    virtual bool registered(const std::string& screen) const = 0;
    virtual void run(const Chain& chain) = 0;
};

class ZSonotaKeisan {
public:
    // Every reference must outlive the menu. The page numbering of the main window is kept as it is
    // now, to be handed back.
    ZSonotaKeisan(Model& m, Prompt& prompt, FileChooser& files, PrintOutput& output,
                  const report::PageProcedures& pages, ProgressSink& progress, ToolStarter& starter);

    Model& model() { return m_; }
    MenuPreview& preview() { return preview_; }
    const MenuPreview& preview() const { return preview_; }
    const SummaryLabels& labels() const { return labels_; }

    // Loading: page numbering from 1, JobKind, SkipMainRefresh and SkipToolPrint 0, the area
    // masks of the general settings, the orientation's metrics, the summary.
    void load();
    // The activation after a tool: a job whose key result is 0 prints nothing (SkipToolPrint 1) and
    // lists none; otherwise, when the tool was left towards the menu, its report is drawn and the
    // summary refreshed. A tool whose report is not drawn leaves the pane empty, never with an
    // earlier tool's report.
    void activate();

    // Whether tool `i` of MenuTools() can be started (every screen its start needs is registered).
    bool available(size_t i) const;
    std::string toolTip(size_t i) const;
    // The tool button `i`: the job codes, the tool's chain, then the activation.
    void startTool(size_t i);

    // "OK" and the close box: the hand-back; the window may close afterwards.
    void ok();
    // "全印刷": every page printed, then the hand-back. False (the window stays) when nothing
    // was printed.
    bool printAll();
    bool closed() const { return closed_; }

private:
    void handBack();

    Model& m_;
    ToolStarter& starter_;
    MenuPreview preview_;
    SummaryLabels labels_{};
    int16_t keptStart_, keptFromPage_;
    float keptCounter_;
    bool toolOpened_ = false;
    bool closed_ = false;
};

}  // namespace kelvo::gui
