// The simulation picture in the program's fonts at the sizes the window gives it, normal and
// maximised: drawn straight through the layout and the picture's routines into an image as large
// as the picture (the offscreen screen is smaller than a maximised window), the texts measured as
// they are painted. KELVO_SCREEN_SHOTS=<folder> keeps the images there, to look at.
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/animlayout.h"
#include "gui/print/qtmetrics.h"
#include "gui/sketchpicture.h"
#include "tests/anim/animpicturecheck.h"
#include "tests/anim/test_animpicture_scene.h"

namespace kelvo::anim {
namespace {

using testing::AnimScene;
using testing::PondShape;

constexpr double kTwipsPerPixel = 15;
// The window's frames, and its client width normal and maximised on a 1920-pixel screen.
constexpr AnimFrameSizes kWindowFrames{2580, 1500};
constexpr double kNormalWindowWidth = 12600;
constexpr double kMaximisedWindowWidth = 28800;

// Draws the static picture and the peak frame over it into an image of the picture's size, and
// records the same drawing measured with the program's fonts.
std::vector<std::string> DrawAndCheck(AnimScene& scene, const std::string& name)
{
    const AnimLayout& l = scene.l;
    QImage image(static_cast<int>(l.pictureWidth / kTwipsPerPixel), static_cast<int>(l.pictureHeight / kTwipsPerPixel),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        gui::PainterSurface surface(painter);
        BYOGA(scene.m, scene.d, scene.l, scene.st, surface);
        for (int s = scene.d.firstStage; s <= scene.d.lastStage; ++s)
            for (int p = 1; p <= scene.d.pondsOfStage(s); ++p)
                MakeAnimeData(scene.m, scene.d, scene.l, scene.st, s, p, testing::kScenePeakStep, surface);
    }
    if (const char* keep = std::getenv("KELVO_SCREEN_SHOTS"))
        image.save(QString::fromLocal8Bit(keep) + "/anim_" + QString::fromStdString(name) + ".png");

    const gui::QtTextMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    BYOGA(scene.m, scene.d, scene.l, scene.st, canvas);
    canvas.newPage();
    for (int s = scene.d.firstStage; s <= scene.d.lastStage; ++s)
        for (int p = 1; p <= scene.d.pondsOfStage(s); ++p)
            MakeAnimeData(scene.m, scene.d, scene.l, scene.st, s, p, testing::kScenePeakStep, canvas);
    const report::PageDocument doc = canvas.takeDocument();
    std::vector<report::DrawOp> page = doc.pages.at(1);
    page.insert(page.end(), doc.pages.at(0).begin(), doc.pages.at(0).end());
    return testing::PictureFaults(page, metrics, l.pictureWidth, l.pictureHeight, l.graphTop);
}

TEST(AnimPictureScreen, TheMaximisedAndTheNormalPictureInTheProgramsFonts)
{
    struct Net {
        const char* name;
        std::vector<std::vector<PondShape>> stages;
    };
    std::vector<std::vector<PondShape>> mixed = AnimScene::Singles({1, 3, 2, 3, 1});
    mixed[1][1].infiltrates = true;
    mixed[1][0] = PondShape{kPondKindTwoTank, 120.5, 124.25, 250000};
    const std::vector<Net> nets = {
        {"1", AnimScene::Singles({1})},
        {"2x5", AnimScene::Singles({5, 5})},
        {"3x5", AnimScene::Singles({5, 5, 5})},
        {"5x5", AnimScene::Singles({5, 5, 5, 5, 5})},
        {"mixed", mixed},
        {"lateral", {}},
    };
    for (const Net& n : nets)
        for (const int state : {kAnimStateMaximised, kAnimStateNormal}) {
            AnimScene scene = n.stages.empty() ? AnimScene(AnimScene::Lateral{}) : AnimScene(n.stages);
            const bool normal = state == kAnimStateNormal;
            scene.d.frameCount = 144;  // a day of 10-minute steps: the time axis ends on a label
            ResizeLayout(scene.d, state, normal ? kNormalWindowWidth : kMaximisedWindowWidth, kWindowFrames, scene.l);
            const std::string name = std::string(n.name) + (normal ? "_normal" : "_maximised");
            SCOPED_TRACE(name);
            if (!normal) {
                EXPECT_DOUBLE_EQ(scene.l.pictureHeight, 13500);
            }
            EXPECT_EQ(DrawAndCheck(scene, name), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace kelvo::anim
