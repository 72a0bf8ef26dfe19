// PondMenuForm: the window of the per-pond menu "各池のﾃﾞｰﾀ入力・計算" (ZikeInKei) over its controller
// PondMenu (app/chain/zikeinkei.h). A screen of the pond chain: it leaves by the route its command
// gives, never opening another screen itself.
#pragma once

#include <QEvent>

#include "app/chain/zikeinkei.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class PondMenuForm : public Form {
public:
    // `menu` and `prompt` must outlive the form; `exit` is the chain's way out.
    PondMenuForm(PondMenu& menu, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    PondMenu& menu_;
};

}  // namespace kelvo::gui
