// One pond's state at one frame: the label layout by the pond's width, frame 0 and frames beyond
// the run, the water, the warnings that stay, the two-tank gate, the collector water of the
// ponds left and right of the centre (a neighbour that does not exist is absent), the centre
// trunk, the infiltration band and the lateral-overflow pond's gate.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "anim/animpond.h"
#include "tests/anim/test_animpicture_scene.h"

namespace kelvo::anim {
namespace {

using report::PaletteColor;
using report::ShapeOp;
using report::TextOp;
using testing::AnimScene;
using testing::PondShape;

using Page = std::vector<report::DrawOp>;

// The operations of MakeAnimeData(stage, pond, frame) after the static picture.
Page Frame(AnimScene& scene, int stage, int pond, int frame)
{
    report::RecordingCanvas canvas(scene.metrics);
    canvas.startDoc({});
    MakeAnimeData(scene.m, scene.d, scene.l, scene.st, stage, pond, frame, canvas);
    return canvas.document().pages.at(0);
}

// Filled rectangles of `colour` (x1, y1, x2, y2).
std::vector<std::vector<double>> Filled(const Page& page, report::Rgb colour)
{
    std::vector<std::vector<double>> out;
    for (const auto& op : page)
        if (const auto* s = std::get_if<ShapeOp>(&op);
            s && s->kind == ShapeOp::Rect && s->brushStyle == report::BrushStyle::Solid && s->brush == colour)
            out.push_back(s->coords);
    return out;
}
std::vector<std::vector<double>> Water(const Page& page) { return Filled(page, PaletteColor(11)); }

std::vector<TextOp> Texts(const Page& page)
{
    std::vector<TextOp> out;
    for (const auto& op : page)
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
}

bool HasLine(const Page& page, std::vector<double> coords, report::Rgb pen)
{
    for (const auto& op : page)
        if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line && s->coords == coords && s->pen == pen)
            return true;
    return false;
}

// A collector segment's water under pond (stage, pond): a band from B + U3 - 50 to B + U3 - 30.
bool HasSegmentWater(AnimScene& scene, const Page& page, int stage, int pond)
{
    const PondBox b = AnimPondBox(scene.m, scene.l, stage, pond);
    for (const auto& r : Water(page))
        if (r[1] == b.B + b.U3 - 50 && r[3] == b.B + b.U3 - 30) return true;
    return false;
}

TEST(AnimPond, TheLabelsShiftAndTheirMasksFollowThePondsWidth)
{
    struct Case {
        double width, shift;
        const char* level;
        const char* volume;
    };
    const Case cases[] = {{999, 0, "###0.00", "######0"},       {1000, 100, "###0.000", "######0.00"},
                          {1500, 100, "###0.000", "######0.00"}, {1501, 200, "###0.000", "######0.00"},
                          {2500, 300, "###0.000", "######0.00"}, {2501, 500, "###0.000", "######0.00"}};
    for (const Case& c : cases) {
        const PondLabelLayout l = PondLabelLayoutFor(c.width);
        EXPECT_EQ(l.shift, c.shift) << c.width;
        EXPECT_EQ(l.levelMask, c.level) << c.width;
        EXPECT_EQ(l.volumeMask, c.volume) << c.width;
    }
    // a level of 12.3456 m on a pond 1000 wide and on one 999 wide
    AnimScene scene(AnimScene::Singles({1}));
    scene.d.frames[1][1].level[3] = 12.3456;
    scene.d.frames[1][1].storage[3] = 1234.567;
    for (const auto& [width, text, volume, shift] :
         {std::tuple{1000.0, "H=12.346", "V=1234.57", 100.0}, std::tuple{999.0, "H=12.35", "V=1235", 0.0}}) {
        scene.l.pondDrawWidth.set(1, 1, width);
        const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
        const std::vector<TextOp> texts = Texts(Frame(scene, 1, 1, 3));
        ASSERT_EQ(texts.size(), 2u) << width;
        EXPECT_EQ(texts[0].text, text);
        EXPECT_EQ(texts[0].x, b.L + shift);
        EXPECT_EQ(texts[0].y, b.T + 100);
        EXPECT_EQ(texts[1].text, volume);
        EXPECT_EQ(texts[1].y, b.T + 250);
        EXPECT_EQ(texts[0].font.pt, scene.l.labelFontSize);
    }
}

TEST(AnimPond, FrameZeroClearsTheAreasAndPaintsNothing)
{
    AnimScene scene(AnimScene::Singles({3, 2}));
    for (int p = 1; p <= 3; ++p) {
        const Page page = Frame(scene, 1, p, 0);
        EXPECT_FALSE(page.empty());
        for (const auto& op : page) {
            const auto* s = std::get_if<ShapeOp>(&op);
            ASSERT_NE(s, nullptr) << "no text at frame 0";
            EXPECT_EQ(s->kind, ShapeOp::Rect);
            EXPECT_EQ(s->brush, kAnimBackground);
        }
    }
    // a frame beyond the run or a pond beyond the stage: nothing at all
    EXPECT_TRUE(Frame(scene, 1, 1, testing::kSceneSteps + 1).empty());
    EXPECT_TRUE(Frame(scene, 2, 3, 5).empty());
    EXPECT_TRUE(Frame(scene, 3, 1, 5).empty());
}

TEST(AnimPond, TheWaterRisesWithTheLevelAndTheWarningStays)
{
    AnimScene scene(AnimScene::Singles({1}));
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    EXPECT_TRUE(Water(Frame(scene, 1, 1, 1)).empty()) << "at the bottom level";
    // half the depth at step 6 +- 2.5: the water at half of Hd
    scene.d.frames[1][1].level[4] = 11.5;
    const auto half = Water(Frame(scene, 1, 1, 4));
    ASSERT_FALSE(half.empty());
    EXPECT_EQ(half[0], (std::vector<double>{b.L, b.B - 30, b.L + b.W, b.B - 30 - b.Hd / 2}));
    // at the peak the level reaches the top, above the HWL: the red warning above the pond
    const Page peak = Frame(scene, 1, 1, testing::kScenePeakStep);
    const std::vector<TextOp> texts = Texts(peak);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, kPondLevelOverText);
    EXPECT_EQ(texts[0].colour, PaletteColor(12));
    EXPECT_EQ(texts[0].x, b.C - 500);
    EXPECT_EQ(texts[0].y, b.T - 300);
    EXPECT_EQ(texts[0].font.pt, 8) << "a box above 1500 twips";
    // a later frame, below the HWL, neither prints it nor clears where it stands
    const Page later = Frame(scene, 1, 1, 10);
    for (const TextOp& t : Texts(later)) EXPECT_NE(t.text, kPondLevelOverText);
    const double x = texts[0].x + 1, y = texts[0].y + 1;
    for (const auto& r : Filled(later, kAnimBackground)) {
        const bool inside = x >= std::min(r[0], r[2]) && x <= std::max(r[0], r[2]) && y >= std::min(r[1], r[3]) &&
                            y <= std::max(r[1], r[3]);
        EXPECT_FALSE(inside);
    }
}

TEST(AnimPond, TheTwoTankGateOpensTowardsTheInflowTankWhenThePondStandsHigher)
{
    AnimScene scene({{PondShape{kPondKindTwoTank}}});
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    const double xw = b.L + b.W / 3;
    // rising: the inflow tank stands higher, the gate is a closed black stroke
    const Page rising = Frame(scene, 1, 1, 5);
    EXPECT_TRUE(HasLine(rising, {xw, b.B - 80, xw, b.B - 30}, PaletteColor(0)));
    EXPECT_FALSE(HasLine(rising, {xw, b.B - 80, xw - 130, b.B - 50}, PaletteColor(0)));
    // both parts above the crest: water over the weir
    bool over = false;
    for (const auto& r : Water(rising)) over = over || (r[0] == xw && r[2] == xw);
    EXPECT_TRUE(over);
    // falling: the regulating pond stands higher, the stroke turns cyan and the flap points left
    const Page falling = Frame(scene, 1, 1, 9);
    EXPECT_TRUE(HasLine(falling, {xw, b.B - 80, xw, b.B - 30}, PaletteColor(11)));
    EXPECT_TRUE(HasLine(falling, {xw, b.B - 80, xw - 130, b.B - 50}, PaletteColor(0)));
    // the labels stand in the regulating pond
    EXPECT_EQ(Texts(falling).back().x, xw + 30);
}

TEST(AnimPond, EveryTwoTankPondKeepsItsOwnWeirHeight)
{
    // two two-tank ponds whose weirs stand 1 m and 2 m above their bottoms: the frames of the first
    // pond use its own weir, not that of the pond the picture drew last
    AnimScene scene({{PondShape{kPondKindTwoTank}, PondShape{kPondKindTwoTank}}});
    scene.m.WeirCrest(1, 2) = 12.0f;
    scene.record({});
    const double U = scene.l.pondBoxSize;
    EXPECT_NEAR(scene.st.crestDrawHeight.at(1, 1), U / 3, 1e-9);
    EXPECT_NEAR(scene.st.crestDrawHeight.at(1, 2), 2 * U / 3, 1e-9);
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    const double xw = b.L + b.W / 3;
    const auto cleared = Filled(Frame(scene, 1, 1, 0), kAnimBackground);
    EXPECT_NE(std::find(cleared.begin(), cleared.end(), (std::vector<double>{xw, b.B - U / 3, xw, b.T - 200})),
              cleared.end());
}

TEST(AnimPond, TheWarningKeepsOffTheCollectorAboveAndOffItsCaptions)
{
    // y of the warning of pond (stage, 1) at the peak, relative to the pond's top
    auto warningAbove = [](AnimScene& scene, int stage) {
        const PondBox b = AnimPondBox(scene.m, scene.l, stage, 1);
        for (const TextOp& t : Texts(Frame(scene, stage, 1, testing::kScenePeakStep)))
            if (t.text == kPondLevelOverText) return b.T - t.y;
        return 0.0;
    };
    // the table's rows: above the captions, the deep network's bottom row on their line
    AnimScene four(AnimScene::Singles({1, 1, 1, 1}));
    EXPECT_EQ(warningAbove(four, 1), 300);
    EXPECT_EQ(warningAbove(four, 2), 300);
    EXPECT_EQ(warningAbove(four, 4), 180);
    // five rows drawn closer than the table's: below the first the warning would lie on the
    // collector of the row above, and goes onto its captions' line
    AnimScene five(AnimScene::Singles({5, 5, 5, 5, 5}));
    ASSERT_LT(five.l.stagePitch, 800 * 1.8);
    EXPECT_EQ(warningAbove(five, 1), 300);
    for (int s = 2; s <= 5; ++s) EXPECT_EQ(warningAbove(five, s), 180) << s;
    // a pond narrower than the warning between its captions keeps it above them
    std::vector<std::vector<PondShape>> stages = AnimScene::Singles({2, 1, 1, 1});
    stages[0][1].volumeTop = 120000;  // the largest mean area: the others are half a box wide
    AnimScene narrow(stages);
    ASSERT_DOUBLE_EQ(narrow.l.pondDrawWidth.at(4, 1), narrow.l.pondBoxSize / 2);
    EXPECT_EQ(warningAbove(narrow, 4), 300);
}

TEST(AnimPond, ANeighbourThatIsNotAPondOfTheStageCarriesNoWater)
{
    // pond 5 of a five-pond stage stands in slot 3 and pond 3 of a three-pond largest stage in
    // slot 4, both left of the centre, where the collector leads towards pond P + 1
    AnimScene five(AnimScene::Singles({5, 5, 5, 5, 5}));
    EXPECT_FALSE(HasSegmentWater(five, Frame(five, 1, 5, testing::kScenePeakStep), 1, 5));
    EXPECT_TRUE(HasSegmentWater(five, Frame(five, 1, 3, testing::kScenePeakStep), 1, 3)) << "pond 4 exists";
    AnimScene three(AnimScene::Singles({2, 3, 1}));
    EXPECT_FALSE(HasSegmentWater(three, Frame(three, 2, 3, testing::kScenePeakStep), 2, 3));
    // every pond of both networks draws at every frame
    for (AnimScene* scene : {&five, &three})
        for (int f = 0; f <= testing::kSceneSteps; ++f)
            for (int s = 1; s <= scene->d.lastStage; ++s)
                for (int p = 1; p <= scene->d.pondsOfStage(s); ++p) EXPECT_NO_THROW(Frame(*scene, s, p, f));
}

TEST(AnimPond, TheCentreTrunkCarriesTheWaterOfTheOtherPondsBelowTheCollector)
{
    std::vector<std::vector<PondShape>> stages = AnimScene::Singles({3, 1});
    stages[0][0].discharges = false;
    stages[0][2].discharges = false;
    AnimScene scene(stages);
    const int peak = testing::kScenePeakStep;
    EXPECT_EQ(HORYUR(scene.m, scene.d, 1, 1, peak), 1) << "pond 2 discharges";
    EXPECT_EQ(HORYUL(scene.m, scene.d, 1, 1, peak), 0) << "nothing is tested for pond 1";
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    const double A1 = b.C - 10, A2 = b.C + 10;
    const std::vector<double> below{A1, b.B + b.U3 - 80, A2, b.B + b.U3 + 150};
    const std::vector<double> whole{A1, b.B - 10, A2, b.B + b.U3 + 150};
    auto water = Water(Frame(scene, 1, 1, peak));
    EXPECT_NE(std::find(water.begin(), water.end(), below), water.end());
    EXPECT_EQ(std::find(water.begin(), water.end(), whole), water.end());
    // when the centre pond itself flows the whole trunk from its bottom
    scene.d.pondDischargeSeen.set(1, 1, 1);
    water = Water(Frame(scene, 1, 1, peak));
    EXPECT_NE(std::find(water.begin(), water.end(), whole), water.end());
    // before the flood nothing flows
    EXPECT_TRUE(Water(Frame(scene, 1, 1, 1)).empty());
}

TEST(AnimPond, TheInfiltrationBandIsHatchedUntilTheLastPitchStep)
{
    std::vector<std::vector<PondShape>> stages = AnimScene::Singles({1});
    stages[0][0].infiltrates = true;
    AnimScene scene(stages);
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    auto bands = [&](const Page& page) {
        std::vector<std::vector<double>> out;
        for (const auto& op : page)
            if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Rect && s->coords[1] == b.B + 30)
                out.push_back({s->brushStyle == report::BrushStyle::DiagCross ? 1.0 : 0.0, s->coords[0], s->coords[2]});
        return out;
    };
    // infiltrating and discharging: two halves that leave the outlet pipe free
    const int last = scene.d.lastPitchStep.at(1, 1);
    EXPECT_EQ(bands(Frame(scene, 1, 1, last - 1)),
              (std::vector<std::vector<double>>{{1, b.L, b.C - 70}, {1, b.C + 70, b.L + b.W + 30}}));
    EXPECT_EQ(bands(Frame(scene, 1, 1, last)),
              (std::vector<std::vector<double>>{{0, b.L, b.C - 70}, {0, b.C + 70, b.L + b.W + 30}}));
    // infiltrating only: one band across the pond
    scene.d.pondDischargeSeen.set(1, 1, 0);
    EXPECT_EQ(bands(Frame(scene, 1, 1, 2)), (std::vector<std::vector<double>>{{1, b.L, b.L + b.W + 30}}));
}

TEST(AnimPond, AFrameDrawnAgainAfterAnotherComesOutTheSame)
{
    AnimScene scene(AnimScene::Singles({3, 2}));
    auto all = [&](int f) {
        report::RecordingCanvas canvas(scene.metrics);
        canvas.startDoc({});
        for (int s = 1; s <= 2; ++s)
            for (int p = 1; p <= scene.d.pondsOfStage(s); ++p) MakeAnimeData(scene.m, scene.d, scene.l, scene.st, s, p, f, canvas);
        return canvas.dump(1);
    };
    const std::string a = all(5);
    EXPECT_NE(all(9), a);
    EXPECT_EQ(all(5), a);
}

TEST(AnimPond, TheLateralPondsGateOpensAndClosesOverItsOwnPlace)
{
    AnimScene scene(AnimScene::Lateral{});
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    scene.record({});  // the static picture sets the section's heights
    const double y0 = b.B - scene.st.bottomDrawHeight, xw = b.L + b.W / 3;
    const std::vector<double> opening{xw - 30, y0 - 80, xw + 30, y0};
    const std::vector<double> flap{xw - 30, y0 - 80, xw - 130, y0 - 50};
    // rising: the outlet passes less than it takes in, the gate stays closed (black opening)
    Page page = Frame(scene, 1, 1, 4);
    auto black = Filled(page, PaletteColor(0));
    EXPECT_NE(std::find(black.begin(), black.end(), opening), black.end());
    EXPECT_EQ(scene.st.drawStateFlag, 0);
    // the run's maxima pass the HWL and the allowable discharge: both warnings, in every frame
    std::vector<std::string> texts;
    for (const TextOp& t : Texts(page)) texts.push_back(t.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), kPondLevelOverText), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), kDischargeOverText), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ho=12.400"), texts.end());
    // falling: open, the flap turned into the channel and the water passing through
    page = Frame(scene, 1, 1, 9);
    black = Filled(page, PaletteColor(0));
    EXPECT_NE(std::find(black.begin(), black.end(), flap), black.end());
    EXPECT_EQ(scene.st.drawStateFlag, 1);
    // closed again: the flap's place is repainted first, in water where the channel stands above
    // the sill
    page = Frame(scene, 1, 1, 4);
    const auto water = Water(page);
    EXPECT_NE(std::find(water.begin(), water.end(), flap), water.end());
    EXPECT_EQ(scene.st.drawStateFlag, 0);
}

}  // namespace
}  // namespace kelvo::anim
