// TkadoyaForm: the window of the Kadoya-formula screen (Tkadoya) over its controller
// (tools/toc/tkadoya.h): the basin table, the coefficient C, the intensity formula and its form,
// the result, the print panel and the frame's buttons. It runs "計算実行" once its window first
// stands, and leaves by routes only.
#pragma once

#include <QShowEvent>

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/toc/tkadoya.h"

namespace kelvo::gui {

class TkadoyaForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    TkadoyaForm(Tkadoya& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Tkadoya& screen_;
};

}  // namespace kelvo::gui
