// The main window's entries to the settings screens: each opens the screen of the active product
// mode modally and reports whether it was closed by OK.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/settings/settingsscreens.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

struct EntryCase {
    bool general;  // ShowGeneralSettings, else ShowSpecialDefaults
    int16_t productMode;
    const char* screen;
};

class SettingsEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SettingsEntries, OpenTheScreenOfTheActiveModeModally)
{
    const EntryCase& c = GetParam();
    SettingsFixture f;
    f.h.m.ProductMode = c.productMode;
    std::string shown;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        shown = modal->objectName().toStdString();
        f.h.open(*modal);
        f.h.click("Command21");
    });
    const bool ok = c.general ? ShowGeneralSettings(nullptr, f.h.m, f.h.prompt)
                              : ShowSpecialDefaults(nullptr, f.h.m, f.h.prompt);
    EXPECT_EQ(shown, c.screen);
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.stored().size(), 36u);
}

INSTANTIATE_TEST_SUITE_P(Modes, SettingsEntries,
                         ::testing::Values(EntryCase{true, kProductNetwork, "ZOption"},
                                           EntryCase{true, kProductLateral, "ZOptionK2"},
                                           EntryCase{false, kProductNetwork, "ZKizyun"},
                                           EntryCase{false, kProductLateral, "ZKizyunK2"}),
                         NameCases<EntryCase>([](const EntryCase& c) { return CaseName(c.screen); }));

}  // namespace
}  // namespace kelvo::gui
