// The general settings window of the second product mode over its controller: driven by the user it
// changes the settings and stores them at OK.
#include <QDialog>
#include <gtest/gtest.h>

#include "app/settings/settingstexts.h"
#include "app/settings/zoptionk2.h"
#include "app/settings/zoptionk2form.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

TEST(ZOptionK2Form, DrivenByTheUserItChangesTheSettingsAndStoresThemAtOk)
{
    SettingsFixture f;
    f.h.m.ProductMode = kProductLateral;
    ZOptionK2Form form(f.h.m, f.h.prompt);
    f.h.open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("基本設定"));
    EXPECT_EQ(f.h.text("Option12"), "樋門公式          (北海道開発局)");
    EXPECT_EQ(f.h.find<QComboBox>("Combo5").itemText(19), QStringLiteral("2.0"));
    EXPECT_FALSE(f.h.shown("Frame11"));
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});
    f.h.click("Option25");
    EXPECT_TRUE(f.h.shown("Frame11"));
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});

    f.h.click("Option5");  // 垂直にあげる
    f.pick("Combo5", 4);   // 0.5 m
    EXPECT_EQ(f.h.m.LatRevetmentOverMode, 1);
    EXPECT_EQ(f.h.m.LatStartLevelPitchIndex, 5);
    f.h.find<QComboBox>("Combo5").setFocus();
    f.h.pressEnter();  // Enter in the list moves to OK
    EXPECT_EQ(f.h.focused(), "Command21");
    f.h.click("Command21");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const std::vector<int> fields = f.stored();
    ASSERT_EQ(fields.size(), 36u);
    EXPECT_EQ(fields[16], 1);
    EXPECT_EQ(fields[17], 5);
}

}  // namespace
}  // namespace kelvo::gui
