// The concentration-time tool walked through its registered screens: from a pond's basin screen
// ("洪水到達時間計算") through the formula choice to the Kadoya screen and back, the basin screen
// showing and taking over the arrival time in minutes (a result in hours too); and from the tools
// menu's chain to the PWRI screen, whose "印刷" opens the preview over it and keeps the screen.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "chains/pondchains.h"
#include "chains/tooldirectory.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {
namespace {

// Pond (1, 1) of a one-stage network on its basin screen in the pond chain, no arrival time yet.
void BasinPond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 10.0f, 1);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder + "data";
    m.InputCaptionHead = "厳密解法データ入力";
    m.CurStage = m.CurPond = m.SelStage = m.SelPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
    m.GuidelineInfiltration = 1;
    m.ArrivalTime(1, 1) = 0;
}

// The worked Kadoya basin: CA1 10, CA2 30, F1 0.9, F2 0.5; in minutes I = 5000 / (ti + 40), in hours
// the Kinki form 1000 / (√ti + 0.5)^(1/2).
void KadoyaInputs(Model& m, bool hours)
{
    m.KadoyaArea1 = 10;
    m.KadoyaArea2 = 30;
    m.TocKadoyaCoef1 = 0.9f;
    m.TocKadoyaCoef2 = 0.5f;
    m.KadoyaTimeUnit = hours ? 2 : 1;
    m.KadoyaFormulaForm = hours ? 2 : 0;
    m.KadoyaA = hours ? 1000 : 5000;
    m.KadoyaB = hours ? 0.5 : 40;
    m.KadoyaN = 1;
    m.KadoyaM = hours ? 2 : 1;
}

// Once the preview window shows (modally, over the screen that prints), notes the print job and
// the tools-menu flag it was opened with and closes it by "中止". Gives up after a few seconds.
void CloseThePreview(const Model& m, int16_t* job, int16_t* skip)
{
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=, &m] {
        QWidget* preview = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QStringLiteral("KPrinter")) preview = top;
        if (!preview && ++*tries < 300) return;
        poll->stop();
        poll->deleteLater();
        if (!preview) return;
        *job = m.PrintJobKind;
        *skip = m.SkipToolPrint;
        if (auto* cancel = preview->findChild<QPushButton*>(QStringLiteral("Cancel"))) cancel->click();
        else preview->close();
    });
    poll->start(10);
}

class TocBasinWalk : public ::testing::TestWithParam<bool> {};

TEST_P(TocBasinWalk, KadoyaScreenAndBackTheArrivalTimeTakenOver)
{
    const bool hours = GetParam();
    fixture::TempFolder folder;
    Model m;
    BasinPond(m, folder.root());
    KadoyaInputs(m, hours);
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kDesignTypeScreen, Route::menu());
    std::string label;
    walk.steps[kBasinScreen] = [&label](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command3");  // 洪水到達時間計算
            return;
        }
        EXPECT_TRUE(h.shown("Label34_1"));
        label = h.text("Label34_1");
        h.click("Command20");
    };
    walk.steps[kTocToolScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command4"));
        h.click("Option5");
        h.click("Command21");
    };
    walk.steps[kTocKadoyaScreen] = [hours](ScreenHarness& h, int) {
        // the screen has calculated on activation
        EXPECT_EQ(h.text("Label19"), hours ? " 0.216" : " 33.5");
        EXPECT_EQ(h.text("Label24"), hours ? "(時間)" : "(分)");
        EXPECT_FALSE(h.shown("Command4"));
        h.click("Option2");  // no print
        EXPECT_EQ(h.text("Command21"), "戻る");
        h.click("Command21");
    };
    walk.run(Chain{{kBasinScreen}, kJobPondChain, false});

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kBasinScreen, kTocToolScreen, kTocKadoyaScreen, kBasinScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(label, hours ? " 13.0(分)" : " 33.5(分)");
    EXPECT_EQ(m.ArrivalTime(1, 1), hours ? 13.0f : 33.0f);
    EXPECT_EQ(m.ReturnContext, 0);
    EXPECT_EQ(m.TocFormula, kTocKadoya);
}

INSTANTIATE_TEST_SUITE_P(Units, TocBasinWalk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "hours" : "minutes"; });

TEST(TocMenuWalk, PwriScreenPrintsThroughThePreviewAndStays)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder / "data";
    m.PrintJobKind = kPrintJobToc;
    m.ResultPrintOn = 1;
    m.PreviewScale = 1;
    m.DokenL = 1000;
    m.DokenH = 10;
    m.TocFormula = kTocPwri;
    chainwalk::PondChainWalk walk(m);
    walk.steps[kTocToolScreen] = [](ScreenHarness& h, int) {
        EXPECT_TRUE(h.shown("Command4"));
        EXPECT_TRUE(h.find<QAbstractButton>("Option4").isChecked());
        h.click("Command21");
    };
    int16_t jobInPreview = 0, skipInPreview = 0;
    walk.steps[kTocPwriScreen] = [&](ScreenHarness& h, int) {
        EXPECT_EQ(h.text("Command21"), "印刷");
        EXPECT_TRUE(h.shown("Command4"));
        CloseThePreview(m, &jobInPreview, &skipInPreview);
        h.click("Command21");  // calculates, previews, stays
        EXPECT_NEAR(m.TocResult, 63.22, 0.01);
        EXPECT_EQ(m.SkipToolPrint, 0);
        h.click("Command4");  // ﾒﾆｭｰ
    };
    const Route end = walk.run(TocToolChain());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kTocToolScreen, kTocPwriScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(jobInPreview, kPrintJobToc);
    EXPECT_EQ(skipInPreview, 1);
    EXPECT_EQ(m.JobKind, kJobTocTool);
    EXPECT_EQ(m.SkipToolPrint, 0);
}

}  // namespace
}  // namespace kelvo::gui
