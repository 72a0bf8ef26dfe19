// The report after a pond's chain, as the user meets it: the report choice's count and its
// preview after the pond was entered again through its screens, when the report had been previewed
// before the chain; and the graph limits the report choice starts from, the same before a save and
// after the saved project is opened again.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "gui/print/pagepreview.h"
#include "printframe/zprintout.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/app/network/previewwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::ChooseAndPreview;
using windowtest::PreviewSeen;
using windowtest::Window;

constexpr float kDeltaT = 10.0f;  // min, the project's calculation step

// Every page of the preview holds some text: none is blank.
bool NoBlankPage(const PreviewSeen& seen)
{
    return std::none_of(seen.texts.begin(), seen.texts.end(), [](const std::string& t) { return t.empty(); });
}

// The label of pond (st, p) of the confirmed network ("Label<st>_<slot - 1>").
std::string PondLabel(const Model& m, int st, int p)
{
    for (int s = 1; s <= kMaxPondsPerStage; ++s)
        if (m.SlotUsed(st, s) == kFlagOn && m.SlotPond(st, s) == p)
            return "Label" + std::to_string(st) + "_" + std::to_string(s - 1);
    return {};
}

// The one-pond fixture project, or the three-pond network, opened in the main window.
void OpenProjectOf(Window& win, bool network)
{
    if (network) {
        windowtest::OpenProject(win);
    } else {
        ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(win, "one.kel", kDeltaT));
    }
    ASSERT_EQ(win.m.ReadStatus, 0);
    win.w->activate();
}

// Pond (1, 1) entered again through its whole chain (a regulating pond with a basin, a rainfall
// formula, an orifice and a spillway, a level table), saved, and back on the main window.
void EnterTheFirstPondAgain(Window& win)
{
    pondwalk::EntryWalk walk(win, win.data + "/entered pond.dat");
    pondwalk::FillRegulatingPond(walk);
    const std::string label = PondLabel(win.m, 1, 1);
    ASSERT_FALSE(label.empty());
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom(label.c_str()));
    ASSERT_EQ(walk.seen().back(), kPondMenuScreen);
    win.w->activate();
}

// The report choice's count and the preview agree, and no page is blank, before a pond's chain and
// twice after it: in a one-pond project, and in a network of three whose upper pond is entered again.
TEST(ReportAfterChain, ThePreviewAfterAPondsChainShowsThePagesTheChoiceCounted)
{
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "three ponds" : "one pond");
        Window win;
        ASSERT_NO_FATAL_FAILURE(OpenProjectOf(win, network));
        win.m.PreviewScale = kPreviewScaleWindow;

        PreviewSeen before;
        const std::string saidBefore = ChooseAndPreview(win, &before, "KPrinter-before-chain");
        ASSERT_TRUE(before.shown);
        ASSERT_EQ(saidBefore, kPagesCountedHead + std::to_string(before.pages) + kPagesCountedTail);
        ASSERT_TRUE(NoBlankPage(before));

        ASSERT_NO_FATAL_FAILURE(EnterTheFirstPondAgain(win));

        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            PreviewSeen after;
            const std::string said =
                ChooseAndPreview(win, &after, time == 1 ? "KPrinter-after-chain" : "KPrinter-after-chain-again");
            ASSERT_TRUE(after.shown);
            EXPECT_EQ(said, kPagesCountedHead + std::to_string(after.pages) + kPagesCountedTail);
            EXPECT_GT(after.pages, 1);
            EXPECT_TRUE(NoBlankPage(after));
        }
    }
}

// Ctrl+P, "設定了" and "ﾌﾟﾚﾋﾞｭｰ" with the whole report shown in the main window's own preview
// (the preview scale a project starts with): the count the choice said, and the pages shown there.
std::string ChooseAndPreviewInTheWindow(Window& win, PreviewSeen* seen)
{
    std::string said;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        modal->findChild<QPushButton*>(QStringLiteral("Command21"))->click();  // 設定了
        if (auto* count = modal->findChild<QLabel*>(QStringLiteral("Label23"))) said = count->text().toStdString();
        modal->findChild<QPushButton*>(QStringLiteral("Command7"))->click();  // ﾌﾟﾚﾋﾞｭｰ
    });
    win.menu("mnuFilePrint");
    QApplication::processEvents();
    const auto* preview = win.find<PagePreview>("Printer2");
    seen->shown = preview != nullptr;
    if (!preview) return said;
    seen->pages = preview->pageCount();
    for (const auto& page : preview->document().pages) {
        std::string texts;
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts += t->text + "\n";
        seen->texts.push_back(texts);
    }
    return said;
}

TEST(ReportAfterChain, TheWindowsPreviewAfterAPondsChainShowsThePagesTheChoiceCounted)
{
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "three ponds" : "one pond");
        Window win;
        ASSERT_NO_FATAL_FAILURE(OpenProjectOf(win, network));
        win.m.PreviewScale = kPreviewScaleSmall;

        PreviewSeen before;
        const std::string saidBefore = ChooseAndPreviewInTheWindow(win, &before);
        ASSERT_EQ(saidBefore, kPagesCountedHead + std::to_string(before.pages) + kPagesCountedTail);
        ASSERT_TRUE(NoBlankPage(before));

        ASSERT_NO_FATAL_FAILURE(EnterTheFirstPondAgain(win));

        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            PreviewSeen after;
            const std::string said = ChooseAndPreviewInTheWindow(win, &after);
            EXPECT_EQ(said, kPagesCountedHead + std::to_string(after.pages) + kPagesCountedTail);
            EXPECT_GT(after.pages, 1);
            EXPECT_TRUE(NoBlankPage(after));
        }
    }
}

// A new network of three stages, its ponds entered one by one through their chains: while the
// final pond has no data the report the choice gives prints nothing, which 設定了 says, offering
// no "ﾌﾟﾚﾋﾞｭｰ" of a blank page; once it has, and after an upper pond is entered again, the count
// and the preview agree and no page is blank.
TEST(ReportAfterChain, ANewNetworksReportIsPreviewedOnlyWhenItPrintsSomething)
{
    Window win;
    win.menu("mnuFileNew");
    auto* stages = win.find<QComboBox>("Combo2");
    emit stages->activated(stages->findText(QStringLiteral(" 3")));
    win.find<QPushButton>("Command27")->click();  // 池確定
    ASSERT_EQ(win.m.NetworkPhase, kNetworkPhaseConfirmed);
    for (const int st : {1, 2, 3, 1}) {
        SCOPED_TRACE(st);
        pondwalk::EntryWalk walk(win, win.data + "/pond" + std::to_string(st) + ".dat");
        walk.title = "池" + std::to_string(st);
        ScreenHarness& drive = walk.drive;
        walk.fill[kDesignTypeScreen] = pondwalk::RegulatingPond(drive);
        walk.fill[kBasinGuidelineScreen] = [&] { pondwalk::EnterGuidelineBasin(drive); };
        walk.fill[kRainfallScreen] = [&] { pondwalk::EnterRainfallFormula(drive); };
        walk.fill[kOutletInfilSheetScreen] = [&] {
            auto& grid = drive.find<FlexGrid>("fa");
            // a square orifice of 0.4 m at 10 m and a spillway 5 m wide, 0.5 m deep at 13 m
            TypeCell(drive, grid, 3, 1, "10");
            TypeCell(drive, grid, 3, 2, "ｵﾘﾌｨｽ");
            TypeCell(drive, grid, 3, 4, "0.4");
            TypeCell(drive, grid, 3, 5, "0.4");
            TypeCell(drive, grid, 4, 1, "13");
            TypeCell(drive, grid, 4, 2, "余水吐");
            TypeCell(drive, grid, 4, 12, "5");
            TypeCell(drive, grid, 4, 13, "0.5");
        };
        walk.fill[kLevelTableScreen] = [&] { pondwalk::EnterLevelTable(drive); };
        const std::string label = "Label" + std::to_string(st) + "_4";
        ASSERT_NO_FATAL_FAILURE(walk.walkFrom(label.c_str()));
        ASSERT_EQ(walk.seen().back(), kPondMenuScreen);
        win.w->activate();
        win.m.PreviewScale = kPreviewScaleWindow;
        win.prompt.events.clear();

        const bool finalEntered = win.m.PondFilePath(3, 1) != "";
        if (!finalEntered) {
            // 設定了 says there is nothing to print; 戻る closes the choice
            bool previewOffered = true;
            std::string said;
            QTimer::singleShot(0, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                ASSERT_NE(modal, nullptr);
                modal->findChild<QPushButton*>(QStringLiteral("Command21"))->click();  // 設定了
                said = modal->findChild<QLabel*>(QStringLiteral("Label23"))->text().toStdString();
                previewOffered = modal->findChild<QPushButton*>(QStringLiteral("Command7"))->isVisible();
                windowtest::SaveShot(*modal, "ZprintOut-nothing-to-print");
                modal->findChild<QPushButton*>(QStringLiteral("Command4"))->click();  // 戻る
            });
            win.menu("mnuFilePrint");
            EXPECT_EQ(said, kPagesNothingToPrint);
            EXPECT_FALSE(previewOffered);
            EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kNothingToPrintMessage});
            continue;
        }
        PreviewSeen seen;
        const std::string said = ChooseAndPreview(win, &seen, "KPrinter-new-network");
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(said, kPagesCountedHead + std::to_string(seen.pages) + kPagesCountedTail);
        EXPECT_GT(seen.pages, 1);
        EXPECT_TRUE(NoBlankPage(seen));
    }
}

// The five graph limits the report choice starts from (Label15(0..4)), read as it opens; it is
// then left by "戻る".
std::vector<std::string> StartingLimits(Window& win)
{
    std::vector<std::string> limits;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        for (int k = 0; k < kAxisLimitCount; ++k)
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("Label15_%1").arg(k)))
                limits.push_back(label->text().trimmed().toStdString());
        modal->findChild<QPushButton*>(QStringLiteral("Command4"))->click();  // 戻る
    });
    win.menu("mnuFilePrint");
    QApplication::processEvents();
    return limits;
}

// Selects pond (st, p) of the confirmed network by a click on its label.
void SelectPond(Window& win, int st, int p)
{
    int slot = 0;
    for (int s = 1; s <= kMaxPondsPerStage && slot == 0; ++s)
        if (win.m.SlotUsed(st, s) == kFlagOn && win.m.SlotPond(st, s) == p) slot = s;
    ASSERT_GT(slot, 0);
    QLabel* label = win.find<QLabel>(QStringLiteral("Label%1_%2").arg(st).arg(slot - 1).toLatin1().constData());
    ASSERT_NE(label, nullptr);
    // A click that opens the pond's menu: its "Cancel" once it shows, the pond left selected.
    bool menuShown = false;
    if (win.m.PondClickMode == kPondClickOpensMenu)
        QTimer::singleShot(0, [&] {
            QWidget* menu = QApplication::activeModalWidget();
            ASSERT_NE(menu, nullptr);
            menuShown = menu->objectName() == QStringLiteral("ZikeInKei");
            menu->findChild<QPushButton*>(QStringLiteral("Command4"))->click();  // Cancel
        });
    const bool opensMenu = win.m.PondClickMode == kPondClickOpensMenu;
    ClickWithMouse(*label);
    QApplication::processEvents();
    ASSERT_EQ(menuShown, opensMenu);
    QApplication::processEvents();
    ASSERT_EQ(win.m.CurStage, st);
    ASSERT_EQ(win.m.CurPond, p);
}

// The graph limits the report choice starts from belong to the pond they are shown for: the same
// before 全データ上書き保存 and after the saved project is opened again, whichever pond was
// calculated last. The upper ponds rain more than the final one, so a limit taken from the last
// pond calculated shows.
TEST(ReportAfterChain, TheReportChoiceStartsFromThePondsOwnGraphLimitsBeforeASaveAndAfterOpen)
{
    Window win;
    const std::string path = win.data + "/net.kel";
    {
        Model w;
        fixture::SetNetworkSettings(w, kDeltaT, 1);
        fixture::SizeNetwork(w, {2, 1}, win.data + "/", 10.0f);
        fixture::FillDesignPond(w, 1, 1, {});
        fixture::FillDesignPond(w, 1, 2, {2.0, 10.0f, 1.0f, {0.3f}});
        fixture::FillDesignPond(w, 2, 1, {5.0, 20.0f, 0.05f, {0.4f}});
        for (int p = 1; p <= 2; ++p) w.FormulaA1(1, p) = w.FormulaAAdopted(1, p) = 3000.0;
        w.InputCaptionHead = "厳密解法データ入力";
        w.JobKind = kJobProject;
        w.CurStage = 2;
        w.CurPond = 1;
        std::string p = path;
        ASSERT_TRUE(ProjectWrite(w, p, win.prompt).ok);
    }
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ReadStatus, 0);
    win.w->activate();

    struct Pond {
        int st, p;
    };
    std::vector<std::vector<std::string>> before;
    for (const Pond& pond : {Pond{1, 1}, Pond{2, 1}}) {
        ASSERT_NO_FATAL_FAILURE(SelectPond(win, pond.st, pond.p));
        before.push_back(StartingLimits(win));
        ASSERT_EQ(before.back().size(), static_cast<std::size_t>(kAxisLimitCount));
    }
    // the upper pond's own rainfall, not the final pond's, which was calculated last
    constexpr std::size_t kRainMax = kAxisRainMax - 1;
    EXPECT_NE(before[0][kRainMax], before[1][kRainMax]);

    win.menu("mnuFileSave");
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, path);
    win.w->activate();
    std::size_t i = 0;
    for (const Pond& pond : {Pond{1, 1}, Pond{2, 1}}) {
        SCOPED_TRACE(std::to_string(pond.st) + "-" + std::to_string(pond.p));
        ASSERT_NO_FATAL_FAILURE(SelectPond(win, pond.st, pond.p));
        EXPECT_EQ(StartingLimits(win), before[i++]);
    }
}

}  // namespace
}  // namespace kelvo::gui
