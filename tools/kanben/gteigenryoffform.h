// GteigenryoffForm: the window of the sub-area table of kind 3 (Gteigenryoff) over its controller
// (tools/kanben/gteigenryoff.h): the title, subtitle and zone legend of the site, the column
// headers with their input colours, the grid `fa` edited by the table screens' family, the two
// totals rows, the flow sketch Frame1, the Fc formula options, the row buttons and the four ways
// out by the chain's routes.
#pragma once

#include "gui/form.h"
#include "tools/kanben/gteigenryoff.h"

namespace kelvo::gui {

class FlexGrid;
class SketchPicture;

class GteigenryoffForm : public Form {
public:
    // `screen` must outlive the form; the form loads it. `exit` is the chain's way out.
    GteigenryoffForm(Gteigenryoff& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Gteigenryoff& screen_;
    FlexGrid* fa_ = nullptr;
    SketchPicture* sketch_ = nullptr;
};

}  // namespace kelvo::gui
