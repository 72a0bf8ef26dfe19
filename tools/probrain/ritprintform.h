// RitPrintForm: the window of the probability-rainfall print selection (Ritprint, "結果の印刷と採用式")
// over its controller RitPrint (tools/probrain/ritprint.h): printing 有/無, the nine report items,
// the 25 return periods with their "印刷" and "採用式" boxes, the cover-date and formula-name
// buttons, the print settings frame and the two ways out ("印刷"/"次画面", "前画面").
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/probrain/ritprint.h"

namespace kelvo::gui {

class OptionGroup;

class RitPrintForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    RitPrintForm(RitPrint& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    RitPrint& print_;
    OptionGroup* printing_ = nullptr;
    OptionGroup* items_[kProbRainPrintItems] = {};
    OptionGroup* pages_ = nullptr;
    OptionGroup* colour_ = nullptr;
    OptionGroup* paper_ = nullptr;
    OptionGroup* preview_ = nullptr;
};

}  // namespace kelvo::gui
