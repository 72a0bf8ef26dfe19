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

namespace kelvo::gui {
namespace {

void RecordedPond(Model& m, int16_t runoff)
{
    fixture::EnteredPond(m, kGuidelineSimpleSheet, kPondTypeRegulatingStorage);
    m.RunoffMethod = runoff;
    m.MieRainPattern = kMiePatternNotUsed;
    m.NodeClass = kFacilityClassStorage;
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.DeltaT = 10;
    m.ArrivalTime(1, 1) = 10;
}

void Picture(QWidget& screen, const std::string& name)
{
    if (const char* folder = std::getenv("KELVO_SCREEN_PICTURES"))
        screen.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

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
