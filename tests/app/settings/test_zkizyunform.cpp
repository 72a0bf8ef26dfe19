// The special-standard defaults windows of both product modes over their controllers: driven by the
// user in every state, and the second mode's frames.
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/settings/settingstexts.h"
#include "app/settings/zkizyun.h"
#include "app/settings/zkizyunform.h"
#include "gui/twips.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

TEST(ZKizyunForm, DrivenByTheUserItChangesTheDefaultsInEveryState)
{
    SettingsFixture f;
    f.h.m.RoutingOption = kRoutingTable;
    ZKizyunForm form(f.h.m, f.h.prompt);
    f.h.open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" 特殊基準"));
    EXPECT_TRUE(f.h.find<QRadioButton>("Option11").isChecked());
    EXPECT_FALSE(f.h.enabled("Option8"));
    EXPECT_FALSE(f.h.shown("Frame10"));
    EXPECT_FALSE(f.h.shown("Option9"));
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});

    f.h.click("Option19");  // Kumamoto: the storage frame beside, the frame wide
    EXPECT_TRUE(f.h.shown("Frame10"));
    EXPECT_EQ(f.h.find<QGroupBox>("Frame6").width(), Twips::ToPixels(kPeakCutFrameWide));
    EXPECT_EQ(f.h.m.PeakCutStorageFormulaDefault, 1);
    f.h.click("Option2");  // the river level not considered: no river formula
    EXPECT_FALSE(f.h.shown("Frame1"));
    f.h.click("Option3");  // Mie outlet
    EXPECT_FALSE(f.h.enabled("Option14"));
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});

    f.h.click("Option30");  // refused with the table
    EXPECT_EQ(f.h.messages(), std::vector<std::string>{kGuidelineNeedsDirect});
    EXPECT_TRUE(f.h.find<QRadioButton>("Option29").isChecked());
    f.h.click("Command21");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const std::vector<int> fields = f.stored();
    ASSERT_EQ(fields.size(), 36u);
    EXPECT_EQ((std::vector<int>{fields[0], fields[1], fields[9], fields[22], fields[23]}),
              (std::vector<int>{0, 1, 2, 1, 1}));
}

TEST(ZKizyunK2Form, ShowsTheOutletFormulaAndInflowFramesOnly)
{
    SettingsFixture f;
    f.h.m.ProductMode = kProductLateral;
    ZKizyunK2Form form(f.h.m, f.h.prompt);
    f.h.open(form);
    EXPECT_FALSE(form.form().has("Frame2"));
    EXPECT_EQ(f.h.text("Frame4"), "放流施設に関する特殊基準の選択");
    EXPECT_EQ(f.h.layoutFaults(), std::vector<std::string>{});
    f.h.click("Option12");
    f.h.click("Option3");
    EXPECT_FALSE(f.h.enabled("Option14"));
    EXPECT_TRUE(f.h.find<QRadioButton>("Option15").isChecked());
    f.h.click("Command21");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(f.h.m.FormulaFormDefault, 1);
    EXPECT_EQ(f.stored().at(2), 1);
}

}  // namespace
}  // namespace kelvo::gui
