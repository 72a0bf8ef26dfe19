// The tools' print panel's shared rows and wiring on a bare form: focus moves, Enter, the refusal of
// page 0, and the layout.
#include <QComboBox>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tools/common/toolprintpanelform.h"
#include "printframe/zpriset.h"
#include "core/model/runvalues.h"
#include "gui/form.h"
#include "gui/numericfield.h"
#include "tests/app/settings/settings_fixture.h"
#include "tools/intensityformula/ikyodo2.h"

namespace kelvo::gui {
namespace {

// Two entries, which is the count the test expects in Combo1 after the refresh.
const std::vector<std::string> kPrinters = {"LP-1", "LP-2"};

// The buttons as a tool screen's load leaves them before its print steps.
void FirstButtons(ScreenState& s)
{
    s.setText("Command20", kToolButtonBack);
    s.setText("Command21", kToolButtonReturn);
    s.hide("Command4");
}

constexpr auto Conv = ToolButtonRule::Conversion;

// A bare form with the panel's rows and the screen's three buttons.
constexpr ControlRow kButtons[] = {
    {"Command21", ControlKind::CommandButton, "戻る", {4200, 2400, 1000, 450}, "", kAllLayouts, 20},
    {"Command20", ControlKind::CommandButton, "前画面", {5400, 2400, 1000, 450}, "", kAllLayouts, 21},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {3000, 2400, 1000, 450}, "", kAllLayouts, 22},
};

// Joins the panel to real controls: the panel writes its results to state_, and refresh() carries
// them to the form.
class PanelForm : public Form {
public:
    PanelForm(Model& m, Prompt& prompt)
        : Form(prompt), panel_(m, state_, {kConvPrintPanelNames, Conv, kReturnFromConvTool, kJobConvTool})
    {
        // The rows are built before WireToolPrintPanel, which connects the panel to those
        // controls.
        build(ToolPrintPanelRows(panel_.names(), 120, 120, 0));
        build(kButtons);
        setClientSize(ToolPrintPanelWidth() + 240, 3000);
        WireToolPrintPanel(form(), panel_);
        // Has to come before load(), whose print choice sets the buttons; called afterwards it
        // would overwrite those captions and hide Command4 again.
        FirstButtons(state_);
        panel_.load(kPrinters, "LP-1");
        refreshForm();
    }

protected:
    // The general state goes to the controls first, then the panel's own contents, such as the
    // lists.
    void refresh() override
    {
        apply(state_);
        RefreshToolPrintPanel(form(), panel_);
    }

private:
    // Must stay declared before panel_, which takes it in the initializer list: members are
    // constructed in the order of declaration.
    ScreenState state_;
    ToolPrintPanel panel_;
};

TEST(ToolPrintPanelForm, WiringMovesTheFocusAndRefusesPageZero)
{
    SettingsFixture f;
    ScreenHarness& h = f.h;
    // Set before the form is made, because its constructor already loads the panel from the model.
    h.m.PageNumberOn = 1;
    h.m.PageNumberStart = 3;
    h.m.PreviewScale = 1;
    PanelForm form(h.m, h.prompt);
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.find<QComboBox>("Combo1").count(), 2);
    EXPECT_EQ(h.text("Text10"), "    3");

    // The refused 0 keeps the focus in Text10, so the next value can be typed there; 7 is stored
    // and Enter moves on.
    h.type("Text10", "0");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{kPageStartRefused});
    EXPECT_EQ(h.focused(), "Text10");
    h.type("Text10", "7");
    h.pressEnter();
    EXPECT_EQ(h.m.PageNumberStart, 7);
    EXPECT_EQ(h.focused(), "Text11");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Command21");

    // "無" takes Command21 away and leaves Command20 as the way out. The layout is checked again
    // because other controls are now visible.
    h.click("Option4");
    EXPECT_FALSE(h.shown("Frame15"));
    EXPECT_FALSE(h.shown("Command21"));
    EXPECT_EQ(h.text("Command20"), kToolButtonMenu);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});

    // Cleared so that the 1 below shows that moving the focus to Combo1 really ran the printer
    // list's focus rule. Command21 is visible again after "有", so Enter can end there.
    h.m.RainScreenResume = 0;
    h.click("Option3");
    EXPECT_EQ(h.focused(), "Combo1");
    EXPECT_EQ(h.m.RainScreenResume, 1);
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Combo2");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Command21");
}

}  // namespace
}  // namespace kelvo::gui
