// The tools menu window "その他計算" (ZSonotaKeisan) over its controller (tools/menu/zsonotakeisan.h):
// the tool buttons with the summary labels under them, and the preview frame "プレビュー" with its
// page area, buttons and paper orientation. A tool button runs its tool's chain through a navigator
// of the window's own over the screens registered in the main window's registry.
#pragma once

#include <QProgressBar>

#include <memory>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/form.h"
#include "gui/navigator.h"
#include "printframe/kprinterform.h"
#include "tools/menu/zsonotakeisan.h"

class QCloseEvent;
class QResizeEvent;

namespace kelvo::gui {

class OptionGroup;
class PagePreview;

// The chains of the menu's tools run by a navigator over `screens`, shown over `parent`.
class NavigatorStarter : public ToolStarter {
public:
    NavigatorStarter(Model& m, const ScreenRegistry& screens, QWidget* parent);
    bool registered(const std::string& screen) const override { return screens_.contains(screen); }
    void run(const Chain& chain) override { navigator_.run(chain); }

private:
    const ScreenRegistry& screens_;
    Navigator navigator_;
};

class ZSonotaKeisanForm : public Form {
public:
    // `starter` null: the tools run through the window's own navigator over `screens`; a test may
    // give its own starter and output. Every reference must outlive the window. The window loads
    // at once.
    ZSonotaKeisanForm(Model& m, Prompt& prompt, FileChooser& files, const ScreenRegistry& screens,
                      const report::PageProcedures& pages, QWidget* parent = nullptr,
                      ToolStarter* starter = nullptr, PrintOutput* output = nullptr);
    ~ZSonotaKeisanForm() override;

    ZSonotaKeisan& controller() { return *menu_; }
    PagePreview& pagePreview() const;

protected:
    void refresh() override;
    // The close box hands back as "OK" does.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void wire();

    std::unique_ptr<PrintOutput> ownOutput_;
    BarProgress progress_;
    std::unique_ptr<NavigatorStarter> ownStarter_;
    std::unique_ptr<ZSonotaKeisan> menu_;
    OptionGroup* paper_ = nullptr;
    int shownRevision_ = -1;
};

// Opens the tools menu modally over `parent` and returns when it has closed; the model then holds
// what the menu hands back. `screens` holds the tools' screens.
void ShowToolsMenu(QWidget* parent, Model& m, Prompt& prompt, FileChooser& files, const ScreenRegistry& screens);

}  // namespace kelvo::gui
