// The rain-pattern window over its rules.
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/files/pattern.h"
#include "gui/errorboundary.h"
#include "gui/flexgrid.h"
#include "input/rain/jisekiform.h"
#include "input/rain/jisekisaveform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/rain/jiseki_fixture.h"
#include "tests/input/rain/recordedrain_fixture.h"

namespace kelvo::gui {
namespace {

using jisekitest::RecordedPond;
using jisekitest::Picture;
using recordedraintest::Library;

// Catches what the error boundary reports while it lives.
struct Reports {
    explicit Reports(Model& m) { ErrorBoundary::install(&m, &prompt); }
    ~Reports() { ErrorBoundary::install(nullptr, nullptr); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& e : prompt.events) out.push_back(e.text);
        return out;
    }
    ScriptedPrompt prompt;
};

// A pattern window opened over the library, the error boundary's reports caught.
struct OpenPatternWindow {
    explicit OpenPatternWindow(bool deleting) : window(lib.s.m, h.prompt, deleting), form(window, h.prompt) { h.open(form); }
    Library lib;
    ScreenHarness h;
    Reports reports{lib.s.m};
    PatternWindow window;
    PatternWindowForm form;
};

// The entries of the pattern list as the window shows them.
std::vector<std::string> Listed(const QComboBox& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.itemText(i).toStdString());
    return out;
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

// Opened over the library, each window lists the region's ten patterns on the window's pattern and
// shows its region name, and nothing goes wrong on the way.
TEST(PatternWindowsWindow, EachWindowOpensWithTheRegionsPatternsListed)
{
    struct Case {
        bool deleting;
        const char* regionName;  // the control showing the region name
    };
    for (const Case& c : {Case{false, "Text7"}, Case{true, "Label1"}}) {
        OpenPatternWindow o(c.deleting);
        ScreenHarness& h = o.h;
        const PatternWindow& window = o.window;
        const auto& list = h.find<QComboBox>("Combo2");
        ASSERT_EQ(Listed(list).size(), 10u) << c.deleting;
        EXPECT_EQ(Listed(list), window.entries()) << c.deleting;
        EXPECT_EQ(list.currentIndex(), 4) << c.deleting;
        EXPECT_EQ(list.currentText().toStdString(), "降雨パターン⑤  津" + std::string(24, ' ')) << c.deleting;
        EXPECT_EQ(Listed(list).at(0), "降雨パターン①  未登録" + std::string(20, ' ')) << c.deleting;
        EXPECT_EQ(h.text(c.regionName), "三重県") << c.deleting;
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << c.deleting;
        Picture(o.form, std::string(c.deleting ? "JisekiDelete" : "JisekiSave") + "-listed");
        EXPECT_EQ(o.reports.texts(), std::vector<std::string>{}) << c.deleting;
    }
}

// The user chooses a registered pattern in the deletion window and deletes it: its file is gone,
// its entry keeps only its label, the region name is emptied.
TEST(PatternWindowsWindow, TheDeletionWindowDeletesTheChosenPattern)
{
    OpenPatternWindow o(true);
    ScreenHarness& h = o.h;
    auto& list = h.find<QComboBox>("Combo2");
    list.setCurrentIndex(6);
    emit list.activated(6);  // pattern 7
    h.answerNext(true);
    h.click("Command1");
    EXPECT_EQ(h.questions(), std::vector<std::string>{"Area-no2\\miepattern7を削除します。よろしいですか。"});
    EXPECT_FALSE(std::filesystem::exists(PatternPath(o.lib.s.m, 2, 7)));
    EXPECT_TRUE(std::filesystem::exists(PatternPath(o.lib.s.m, 2, 5)));
    EXPECT_EQ(list.itemText(6).toStdString(), "降雨パターン⑦  ");
    EXPECT_EQ(list.currentIndex(), 6);
    EXPECT_EQ(h.text("Label1"), "");
    EXPECT_EQ(o.reports.texts(), std::vector<std::string>{});
}

// "戻る" and Esc close either window, and nothing goes wrong on the way.
TEST(PatternWindowsWindow, BackAndEscCloseEitherWindow)
{
    const std::pair<const char*, std::function<void(ScreenHarness&)>> ways[] = {
        {"戻る", [](ScreenHarness& h) { h.click("Command21"); }},
        {"Esc", [](ScreenHarness& h) { h.pressKey(Qt::Key_Escape); }},
    };
    for (const bool deleting : {false, true}) {
        for (const auto& [way, close] : ways) {
            OpenPatternWindow o(deleting);
            ASSERT_TRUE(o.form.isVisible());
            close(o.h);
            EXPECT_FALSE(o.form.isVisible()) << deleting << way;
            EXPECT_EQ(o.reports.texts(), std::vector<std::string>{}) << deleting << way;
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
