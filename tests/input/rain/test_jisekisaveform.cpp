// The rain-pattern window over its rules.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "input/rain/jisekiform.h"
#include "input/rain/jisekisaveform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/rain/jiseki_fixture.h"

namespace kelvo::gui {
namespace {

using jisekitest::RecordedPond;
using jisekitest::Picture;

TEST(PatternWindowsWindow, BothWindowsAreWholeAndApart)
{
    for (const bool deleting : {false, true}) {
        fixture::TempFolder folder;
        ScreenHarness h;
        RecordedPond(h.m, kRunoffRational);
        h.m.MieRainPattern = kMiePatternUsed;
        h.m.DataFolder = folder.root() + "data";
        h.m.AreaNo = 1;
        h.m.PatternNo = 1;
        PatternWindow window(h.m, h.prompt, deleting);
        PatternWindowForm form(window, h.prompt);
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << deleting;
        EXPECT_EQ(h.text("Command1"), deleting ? "削除" : "登録");
        Picture(form, deleting ? "JisekiDelete" : "JisekiSave");
    }
}

}  // namespace
}  // namespace kelvo::gui
