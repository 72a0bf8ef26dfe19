// The simulation window over a calculated pond whose outflow an entered river level acts on: the
// load copies the river level of every step, and the picture and its video frames show it, with the
// legend of the graph's level curves beyond the time cursor's reach in the window's own fonts.
// KELVO_SCREEN_SHOTS=<folder> keeps the window twice and two video frames there, to look at.
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "anim/animationwindow.h"
#include "anim/animplayback.h"
#include "anim/videocommand.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "tests/anim/animpicturecheck.h"
#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::anim {
namespace {

// A calculated pond (bottom and orifice at 10 m) under an entered river level that rises from
// 9.5 m to 11.5 m and falls again over the day, at steps of 5 minutes.
void CalculateUnderTheRiver(gui::ScreenHarness& h, const fixture::TempFolder& folder)
{
    fixture::SetNetworkSettings(h.m, 5.0f, kRoutingDirect);
    h.m.RiverConditions = kRiverConditionsOn;
    fixture::SizeNetwork(h.m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(h.m, 1, 1, {});
    h.m.RiverLevelInfluence(1, 1) = kYesCode;
    h.m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
    h.m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    constexpr int kRows = 30;
    h.m.RiverLevelPitch(1, 1) = 60.0f;
    h.m.RiverLevelCount(1, 1) = kRows;
    h.m.RiverLevels.growLast(kRows);
    for (int k = 1; k <= kRows; ++k) h.m.RiverLevels(1, 1, k) = 9.5 + 2.0 * std::max(0.0, 1.0 - std::abs(k - 13) / 8.0);
    h.m.DataFolder = folder / "data";
    h.m.PrintPitch = 10.0f;
    ResampleRiverLevels(h.m);
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(h.m, view, kCalcAll, prompt);
    h.m.MainWindowState = kAnimStateNormal;
}

TEST(AnimRiverWindow, LoadsTheRiverLevelOfEveryStepAndShowsItInThePictureAndTheFrames)
{
    fixture::TempFolder folder;
    gui::ScreenHarness h;
    CalculateUnderTheRiver(h, folder);
    AnimationWindow w(h.m, h.prompt);
    h.open(w);
    const AnimData& d = w.data();
    ASSERT_TRUE(d.riverShown(1, 1));
    EXPECT_EQ(d.levelStage, 1);
    EXPECT_EQ(d.levelPond, 1);
    const int steps = d.pond(1, 1)->riverSteps;
    EXPECT_EQ(steps, d.frameCount) << "a river level at every step of the routing";
    int above = 0;  // a step at which the river stands above the orifice
    for (int t = 1; t <= steps; ++t) {
        ASSERT_EQ(d.frameRiverLevel(1, 1, t), h.m.RiverLevelAtStep(1, 1, t)) << t;
        if (above == 0 && d.frameRiverLevel(1, 1, t) > 10.5 && d.frameLevel(1, 1, t) > 10.5) above = t;
    }
    ASSERT_GT(above, 0);

    h.find<QScrollBar>("HScroll1").setValue(above);
    gui::ScreenHarness::settle();
    // the river's line: light blue in the pond's column, nowhere at a dry frame
    const QImage& picture = w.picture();
    auto blueRows = [&](const QImage& image) {
        int rows = 0;
        for (int y = 0; y < static_cast<int>(CursorTop(w.layout()) / 15); ++y) {
            int blue = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                blue += c.blue() > 200 && c.red() < 60 && c.green() < 60 ? 1 : 0;
            }
            rows += blue > 20 ? 1 : 0;
        }
        return rows;
    };
    EXPECT_GE(blueRows(picture), 1);
    const char* shots = std::getenv("KELVO_SCREEN_SHOTS");
    auto frame = [&](int t) {
        return VideoFrameImage(picture, FrameCaption(d.deltaT, t, d.frameCount), CursorX(d, w.layout(), t),
                               CursorTop(w.layout()), CursorBottom(w.layout()));
    };
    if (shots) {
        w.grab().save(QString::fromLocal8Bit(shots) + "/anim_river_window.png");
        frame(above).save(QString::fromLocal8Bit(shots) + "/anim_river_frame_a.png");
    }
    const int late = std::min(d.frameCount, above + 60);
    h.find<QScrollBar>("HScroll1").setValue(late);
    gui::ScreenHarness::settle();
    if (shots) {
        frame(late).save(QString::fromLocal8Bit(shots) + "/anim_river_frame_b.png");
        w.grab().save(QString::fromLocal8Bit(shots) + "/anim_river_window_late.png");
    }
    // the picture as the window draws it, in its fonts: no frame's cursor crosses the legend
    const gui::QtTextMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    AnimLayout drawn = w.layout();
    DefaultAnimDrawing(h.m).wholePicture(canvas, d, drawn);
    std::vector<double> cursor;
    for (int t = 1; t <= d.frameCount; ++t) cursor.push_back(CursorX(d, w.layout(), t));
    EXPECT_EQ(testing::LegendFaults(canvas.takeDocument().pages.at(0), metrics, cursor, CursorTop(w.layout()),
                                    CursorBottom(w.layout())),
              std::vector<std::string>{});
    h.find<QScrollBar>("HScroll1").setValue(1);
    gui::ScreenHarness::settle();
    EXPECT_EQ(blueRows(w.picture()), 0) << "the river below the pond's bottom at the first step";
}

}  // namespace
}  // namespace kelvo::anim
