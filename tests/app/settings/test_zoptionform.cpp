// The general settings window of the first product mode over its controller: driven by the user it
// changes the settings and stores them at OK.
#include <QDialog>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/settings/settingstexts.h"
#include "app/settings/zoption.h"
#include "app/settings/zoptionform.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

TEST(ZOptionForm, DrivenByTheUserItChangesTheSettingsAndStoresThemAtOk)
{
    SettingsFixture f;
    f.h.m.HqvPrintPitch = 2;
    ZOptionForm form(f.h.m, f.h.prompt);
    f.h.open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("基本設定"));
    EXPECT_FALSE(f.h.shown("Frame7"));
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});

    f.h.click("Option25");  // する(従来): the pitch frames show
    EXPECT_EQ(f.h.m.RoutingOption, 2);
    for (const char* name : {"Frame7", "Frame11", "Label42", "Label36", "Label39"}) EXPECT_TRUE(f.h.shown(name)) << name;
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});
    f.h.click("Option10");
    f.h.click("Option17");
    EXPECT_EQ(f.h.m.HqPitchCode, 3);
    EXPECT_EQ(f.h.m.FlowDecimals, 2);

    f.pick("Combo2", 1);  // 放流量最小 beside 放流量最大: corrected to 水位最小
    EXPECT_EQ(f.h.messages(), std::vector<std::string>{kPickAnotherCase});
    EXPECT_EQ(f.h.find<QComboBox>("Combo2").currentIndex(), 2);
    f.h.find<QComboBox>("Combo1").setFocus();
    f.h.pressEnter();
    EXPECT_EQ(f.h.focused(), "Combo2");

    f.h.click("Command1");  // 初期値に戻す, then the focus is on OK
    EXPECT_EQ(f.h.m.RoutingOption, 1);
    EXPECT_FALSE(f.h.shown("Frame7"));
    EXPECT_EQ(f.h.focused(), "Command21");
    f.h.click("Command21");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const std::vector<int> fields = f.stored();
    ASSERT_EQ(fields.size(), 36u);
    EXPECT_EQ(fields[6], 3);  // the level pitch chosen
    EXPECT_EQ(f.h.m.OptionsChanged, 1);
}

}  // namespace
}  // namespace kelvo::gui
