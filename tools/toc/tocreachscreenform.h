// TocReachForm: the window both reach screens of the concentration-time tool share (Ttokraben,
// Truciha) over their controller (tools/toc/tocreachscreen.h): the inflow field, the reach grid `fa`
// edited through the framework's floating box "Text" and pop-up menu "編集", the row buttons
// "一行追加" (Command8), "一行削除" (Command9) and "数値消去" (Command10), "計算実行", the result block,
// the print panel and the frame's buttons. It runs "計算実行" once its window first stands (so the
// messages come over it) and leaves by routes only.
#pragma once

#include <QShowEvent>

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/toc/tocreachscreen.h"

namespace kelvo::gui {

class FlexGrid;

class TocReachForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    TocReachForm(TocReachScreen& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void showGrid();

    TocReachScreen& screen_;
    FlexGrid* fa_ = nullptr;
};

}  // namespace kelvo::gui
