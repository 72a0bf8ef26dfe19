// DesignTypeForm: the window of the design-type screen (Sekkeishurui) over its controller DesignType
// (app/chain/sekkeishurui.h), in the arrangement of the current data. A screen of the pond chain: it
// leaves by routes only.
#pragma once

#include <functional>
#include <string>

#include "app/chain/sekkeishurui.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class OptionGroup;

class DesignTypeForm : public Form {
public:
    // `design` and `prompt` must outlive the form; `exit` is the chain's way out.
    DesignTypeForm(DesignType& design, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

    // The highlight of a chosen design-type button (light magenta).
    static QColor HighlightColour();

protected:
    void refresh() override;

private:
    void arrange();

    DesignType& design_;
    OptionGroup* pondKind_ = nullptr;
};

}  // namespace kelvo::gui
