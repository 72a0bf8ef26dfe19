// RiverConditionsForm: the window of the river conditions screen over its controller
// RiverConditionsInput (input/river/kadojoken.h): the choices, the river basin grid with Tr, the
// channel section in its three forms, the entered river-level series with its file buttons, and the
// chain's buttons. A screen of the pond chain: it leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/river/kadojoken.h"

namespace kelvo::gui {

class FlexGrid;

class RiverConditionsForm : public Form {
public:
    RiverConditionsForm(RiverConditionsInput& conditions, Prompt& prompt, const ScreenExit& exit,
                        QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void refresh() override;

private:
    void wireChoices();
    void wireBasin();
    void wireLevels();
    void wirePoints();
    void fillBasin();
    void buildLevels();
    void fillLevels();
    void fillPoints();
    void moveFocusLater(const std::string& name);

    RiverConditionsInput& c_;
    FlexGrid& fa_;
    FlexGrid& fb_;
    FlexGrid& fc_;
};

}  // namespace kelvo::gui
