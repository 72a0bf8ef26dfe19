// The simulation picture in the program's fonts at the sizes the window gives it, normal and
// maximised: drawn straight through the layout and the picture's routines into an image as large
// as the picture (the offscreen screen is smaller than a maximised window), the texts measured as
// they are painted. KELVO_SCREEN_SHOTS=<folder> keeps the images there, to look at.
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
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

// The gap (twips) between a text's box of `metrics` and a line of the recorded picture drawn with
// its pen (flat ends): negative where they overlap.
double GapToLine(const report::TextOp& t, const report::TextMetrics& metrics, const report::ShapeOp& line)
{
    const double half = line.penWidth / 2;
    const bool vertical = line.coords[0] == line.coords[2];
    const double lx1 = std::min(line.coords[0], line.coords[2]) - (vertical ? half : 0);
    const double lx2 = std::max(line.coords[0], line.coords[2]) + (vertical ? half : 0);
    const double ly1 = std::min(line.coords[1], line.coords[3]) - (vertical ? 0 : half);
    const double ly2 = std::max(line.coords[1], line.coords[3]) + (vertical ? 0 : half);
    const double tx2 = t.x + metrics.width(t.text, t.font), ty2 = t.y + metrics.height(t.font);
    return std::max(std::max(lx1 - tx2, t.x - lx2), std::max(ly1 - ty2, t.y - ly2));
}

TEST(AnimPictureScreen, ThePondsLevelsStandClearOfTheirWallsAtTheSizeTheLayoutChose)
{
    struct Net {
        const char* name;
        std::vector<int> stages;
        double normalPt, maximisedPt;  // the label size each window gives the network
    };
    const Net nets[] = {{"1", {1}, 8, 8}, {"2x5", {5, 5}, 5, 7}, {"3x5", {5, 5, 5}, 5, 7}, {"5x5", {5, 5, 5, 5, 5}, 5, 7}};
    const gui::QtTextMetrics qt;
    const report::FixedPitchMetrics fixed;
    for (const Net& n : nets)
        for (const int state : {kAnimStateNormal, kAnimStateMaximised}) {
            const bool normal = state == kAnimStateNormal;
            SCOPED_TRACE(std::string(n.name) + (normal ? " normal" : " maximised"));
            AnimScene scene(AnimScene::Singles(n.stages));
            scene.d.frameCount = 144;
            ResizeLayout(scene.d, state, normal ? kNormalWindowWidth : kMaximisedWindowWidth, kWindowFrames, scene.l);
            EXPECT_EQ(StaticLabelPoints(scene.d, scene.l), normal ? n.normalPt : n.maximisedPt);
            for (const report::TextMetrics* metrics : {static_cast<const report::TextMetrics*>(&qt),
                                                       static_cast<const report::TextMetrics*>(&fixed)}) {
                report::RecordingCanvas canvas(*metrics);
                BYOGA(scene.m, scene.d, scene.l, scene.st, canvas);
                const std::vector<report::DrawOp>& page = canvas.document().pages.at(0);
                std::vector<report::ShapeOp> lines;
                for (const auto& op : page)
                    if (const auto* sh = std::get_if<report::ShapeOp>(&op); sh && sh->kind == report::ShapeOp::Line)
                        lines.push_back(*sh);
                int levels = 0;
                for (const auto& op : page) {
                    const auto* t = std::get_if<report::TextOp>(&op);
                    if (!t || t->text.find(".000") == std::string::npos) continue;  // "  10.000", "  13.000"
                    ++levels;
                    double nearest = 1e9;
                    for (const report::ShapeOp& line : lines) nearest = std::min(nearest, GapToLine(*t, *metrics, line));
                    EXPECT_GE(nearest, kWallGap - 1e-6) << t->text << " at " << t->x << ", " << t->y;
                }
                EXPECT_EQ(levels, 2 * scene.d.pondsOfStage(1) * static_cast<int>(n.stages.size()));
            }
        }
}

}  // namespace
}  // namespace kelvo::anim
