// Gkaninp2Form: the window of the guideline pond volume screen over its controller
// (tools/guideline/gkaninp2.h): the input frame with the areas, the runoff coefficients, the ti unit
// with the formula display and the three formula columns, ti, the pond's heights and the spillway
// widths, "計算実行" below them; on the right the sketch of how the areas drain, the result frame
// "計算結果" and the navigation buttons. Leaves by routes only.
#pragma once

#include "gui/form.h"
#include "tools/guideline/gkaninp2.h"

namespace kelvo::gui {

class SketchPicture;

class Gkaninp2Form : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    Gkaninp2Form(Gkaninp2& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Gkaninp2& screen_;
    SketchPicture* formula_ = nullptr;
};

}  // namespace kelvo::gui
