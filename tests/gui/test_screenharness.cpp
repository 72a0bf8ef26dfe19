// The screen-test harness's own checks: it finds cut captions and overlaps and refuses hidden
// controls, and names a table's cases from their fields.
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/form.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

TEST(ScreenHarness, FindsCutCaptionsAndOverlapsAndRefusesHiddenControls)
{
    ScreenHarness h;
    Form form(h.prompt);
    const ControlRow rows[] = {
        {"Label1", ControlKind::Label, "雨水流出抑制施設の総合設計", {0, 0, 600, 270}},
        {"Command1", ControlKind::CommandButton, "OK", {0, 600, 900, 360}},
        {"Command2", ControlKind::CommandButton, "中止", {600, 700, 900, 360}},
        {"Check1", ControlKind::CheckBox, "有", {0, 1200, 900, 270}, "", Layouts(1)},
    };
    form.build(rows);
    form.setClientSize(3000, 2000);
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), (std::vector<std::string>{
                                    "Label1: caption \"雨水流出抑制施設の総合設計\" is wider than its control",
                                    "Command1 and Command2 overlap"}));
    EXPECT_THROW(h.click("Check1"), HarnessError);
    EXPECT_THROW(h.find<QLabel>("Command1"), HarnessError);
    EXPECT_THROW(h.find("Label9"), HarnessError);
}

TEST(CaseName, NamesACaseFromItsFields)
{
    EXPECT_EQ(CaseName("mode", 2, "v", 2, 0, "rev", 5), "mode2_v2_0_rev5");
    EXPECT_EQ(CaseName("dt", -1.5, "二段"), "dtminus1p5");  // text without ASCII letters drops out
    EXPECT_EQ(CaseName(""), "case");
}

}  // namespace
}  // namespace kelvo::gui
