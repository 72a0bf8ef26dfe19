// The channel cross-section figure: where the outline's tops stand, the common scale of a pair,
// the bed texts by source, the slope labels beside their banks, the bed segment of a coordinate
// section, the scale left by an earlier figure, that a figure never runs off the printable area,
// and that its labels are at the least size, clear of one another and of the figure's lines.
#include "report/pages/lateral/channelsectionfigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/vb/cp932.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::ChannelSectionOutline;
using report::DrawChannelSection;

constexpr double kTwipsPerMm = 56.7;
constexpr double kMmTol = 0.02;

struct Seg {
    double x1, y1, x2, y2;
};

// The outline segments (twice the thin pen) in mm.
std::vector<Seg> Outline(const PageBench& bench)
{
    const double width = 2 * const_cast<PageBench&>(bench).model().ThinLineWidth * kTwipsPerMm;
    std::vector<Seg> out;
    for (const report::ShapeOp& s : ShapesOf(bench))
        if (s.kind == report::ShapeOp::Line && std::abs(s.penWidth - width) < 0.5)
            out.push_back({s.coords[0] / kTwipsPerMm, s.coords[1] / kTwipsPerMm, s.coords[2] / kTwipsPerMm,
                           s.coords[3] / kTwipsPerMm});
    return out;
}

ChannelSectionOutline Single(float b, float hl, float hr, float dl = 1.5f, float dr = 1.5f)
{
    ChannelSectionOutline s;
    s.shape = report::kSectionSingle;
    s.B = b;
    s.HL = hl;
    s.HR = hr;
    s.DL = dl;
    s.DR = dr;
    s.bedLevel = 12.3f;
    s.slope = 500;
    s.roughness = 0.025f;
    return s;
}

ChannelSectionOutline Compound()
{
    ChannelSectionOutline s = Single(10, 2, 2);
    s.shape = report::kSectionCompound;
    s.BL = s.BR = 8;
    s.HUL = s.HUR = 1.5f;
    s.UL = s.UR = 2;
    return s;
}

// Where the tops of a single section stand: both 5 mm below y0 when HL = HR; with HR > HL the
// right one 5 mm below y0 and the left one lower by (HR − HL)·S; with HL > HR the left one 5 mm
// below y0.
TEST(DrawChannelSection, TopsOfASingleSection)
{
    struct Case {
        float hl, hr;
    };
    for (const Case c : {Case{2, 2}, Case{2, 3}, Case{3, 2}}) {
        SCOPED_TRACE(std::to_string(c.hl) + "/" + std::to_string(c.hr));
        PageBench bench;
        const ChannelSectionOutline s = Single(5, c.hl, c.hr);
        const auto end = DrawChannelSection(bench.printer(), s, 0, 40, 100, false);
        const float S = bench.model().SectionFigureScale;
        EXPECT_NEAR(S, 80.0 / report::SectionTopWidth(s), 1e-4);
        const std::vector<Seg> o = Outline(bench);
        ASSERT_EQ(o.size(), 5u);
        const double leftTop = o[0].y1, rightTop = o[4].y2;
        const double high = 100 + 5;
        EXPECT_NEAR(std::min(leftTop, rightTop), high, kMmTol);
        EXPECT_NEAR(leftTop - rightTop, (c.hr - c.hl) * S, kMmTol);
        // the bed: right toe at y0 + 5 + (the higher bank − the lower one)·S + HL·S ...
        EXPECT_NEAR(o[2].y1, leftTop + c.hl * S, kMmTol);
        // the figure ends under its lowest text (the bed texts under the bed)
        double lowest = 0;
        for (const PageText& text : TextsOf(bench)) lowest = std::max(lowest, text.bottom);
        EXPECT_NEAR(end.y, lowest, 0.2);
        EXPECT_GT(end.y, o[2].y2 + 5);
        EXPECT_NEAR(end.x, o[4].x2, kMmTol);
        EXPECT_NEAR(bench.model().SectionFigureNextX, end.x + 40, kMmTol);
    }
}

// A pair at one scale: the first figure's top width with the partner's fill W (80 mm portrait,
// 100 landscape) unless the pair's texts would then pass the printable area's right edge, when the
// scale is the largest that keeps them inside; the second keeps the scale although its own top
// width differs.
TEST(DrawChannelSection, PairSharesTheScaleAndFillsTheWidth)
{
    struct Case {
        bool landscape;
        float x;  // the first figure's left edge
        ChannelSectionOutline a, b;
        bool fillsW;
    };
    for (const Case& c : {Case{false, 30, Single(4, 2, 2), Single(8, 3, 3), true},
                          Case{false, 60, Single(4, 2, 2), Single(8, 3, 3), false},
                          Case{true, 30, Single(4, 2, 2), Single(8, 3, 3), true}}) {
        SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        const float ta = report::SectionTopWidth(c.a), tb = report::SectionTopWidth(c.b);
        const auto first = DrawChannelSection(bench.printer(), c.a, tb, c.x, 60, false);
        const float S = m.SectionFigureScale;
        const auto second = DrawChannelSection(bench.printer(), c.b, 0,
                                               report::NextSectionFigureX(first, report::kSectionFigurePairGapMm), 60, true);
        EXPECT_EQ(m.SectionFigureScale, S);
        const double w = c.landscape ? 100 : 80;
        // each figure is its top width at S plus the two 5 mm end pieces
        const double drawn = (first.x - c.x - 10) + (second.x - report::NextSectionFigureX(first, 25) - 10);
        EXPECT_NEAR(drawn, (ta + tb) * S, kMmTol);
        if (c.fillsW) {
            EXPECT_NEAR(drawn, w, kMmTol);
        } else {
            EXPECT_LT(drawn, w - 1);
            // as large as the right edge lets the partner's bed texts be: their estimate keeps a
            // letter to spare and takes the partner's right toe at its top width's end
            EXPECT_NEAR(second.labelsRight, m.PrintRightMm - 3 - c.b.HR * c.b.DR * S, 0.5);
        }
        EXPECT_LE(second.labelsRight, m.PrintRightMm);
    }
}

// The bed texts, lengths with their unit: level, slope (unless the section shows none) and roughness at
// RT.x + 4 (just past the bed tick), one under the other at 3.4 mm pitches under the bed; without the
// slope line the roughness moves up.
TEST(DrawChannelSection, BedTexts)
{
    for (const bool slope : {true, false}) {
        PageBench bench;
        ChannelSectionOutline s = Single(5, 2, 2);
        s.showSlope = slope;
        DrawChannelSection(bench.printer(), s, 0, 40, 100, false);
        const std::vector<Seg> o = Outline(bench);
        const double rtX = o[2].x2, bed = o[2].y2;
        const PageText level = FindText(bench, "河床敷高=");
        EXPECT_EQ(level.text, "河床敷高=12.300(m)");
        EXPECT_NEAR(level.x, rtX + 4, kMmTol);
        // under the bed, moved down clear of the right bank's height dimension where that reaches below it
        EXPECT_GE(level.bottom, bed + 3.6 - kMmTol);
        const PageText n = FindText(bench, "粗度係数=");
        EXPECT_EQ(n.text, "粗度係数=0.0250");
        EXPECT_NEAR(n.bottom, level.bottom + (slope ? 6.8 : 3.4), kMmTol);
        EXPECT_EQ(FindText(bench, "河床勾配").text, slope ? "河床勾配 1/500.0" : "");
        EXPECT_EQ(FindText(bench, "B=").text, "B=5.000(m)");
        EXPECT_EQ(FindText(bench, "HL=").text, "HL=2.000(m)");
        EXPECT_EQ(FindText(bench, "1:").text, "1:1.5");
    }
}

// The slope labels stand inside the channel beside their banks: a bank drawn taller than three
// label heights has its label's bottom half a label below its middle and the label's near corner
// 0.6 mm off the bank line (right of a left bank, left of a right one); a shorter bank or levee has
// it wherever along the bank it is clear (the readable-and-clear test below).
TEST(DrawChannelSection, SlopeLabelsBesideTheirBanks)
{
    struct Case {
        const char* name;
        ChannelSectionOutline s;
        int bank;  // the outline segment of the bank (top to toe for a left bank, toe to top for a right one)
        bool left;
        const char* label;
    };
    ChannelSectionOutline levee = Compound();
    levee.HUL = levee.HUR = 30;
    levee.UL = levee.UR = 0.5f;
    const std::vector<Case> cases = {
        {"left bank", Single(5, 4, 4), 1, true, "1:1.5"},
        {"right bank", Single(5, 4, 4, 1, 0.5f), 3, false, "1:0.5"},
        {"vertical wall", Single(5, 6, 6, 0, 0), 1, true, nullptr},  // no slope to name: no "1:0.0"
        {"left levee", levee, 1, true, "1:0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        DrawChannelSection(bench.printer(), c.s, 0, 40, 60, false);
        const std::vector<Seg> o = Outline(bench);
        ASSERT_GT(o.size(), static_cast<std::size_t>(c.bank));
        const Seg bank = o[static_cast<std::size_t>(c.bank)];
        const double top = std::min(bank.y1, bank.y2), toe = std::max(bank.y1, bank.y2);
        ASSERT_GT(toe - top, 9.0);
        const auto lineX = [&](double y) { return bank.x1 + (y - bank.y1) * (bank.x2 - bank.x1) / (bank.y2 - bank.y1); };
        if (!c.label) {
            for (const PageText& t : TextsOf(bench)) EXPECT_EQ(t.text.rfind("1:", 0), std::string::npos) << t.text;
            continue;
        }
        std::vector<PageText> labels;
        for (const PageText& t : TextsOf(bench))
            if (t.text == c.label) labels.push_back(t);
        ASSERT_FALSE(labels.empty());
        // the left bank's label is the first of its text, a right bank's the last
        const PageText t = c.left ? labels.front() : labels.back();
        EXPECT_NEAR(t.bottom, (top + toe) / 2 + 1.5, kMmTol);
        const double width = static_cast<double>(AnsiLenB(t.text)) * t.height / 2;
        if (c.left)
            EXPECT_NEAR(t.x, lineX(t.bottom) + 0.6, kMmTol);
        else
            EXPECT_NEAR(t.x + width, lineX(t.bottom) - 0.6, kMmTol);
    }
}

// The bed segment of a coordinate section sets the scale (15 mm portrait) and carries the bed
// tick: one lowest point with a lower left neighbour pairs with it; with equal neighbours the
// lowest point and the next; two lowest points give the later and the one before it.
TEST(DrawChannelSection, CoordinateBedSegment)
{
    struct Case {
        std::vector<std::pair<float, float>> points;
        float bedWidth;  // |X(a) − X(b)| of the segment chosen (m)
    };
    const std::vector<Case> cases = {
        {{{0, 5}, {2, 1}, {3, 0}, {7, 2}, {9, 5}}, 1},    // left neighbour lower: (2, 3)
        {{{0, 5}, {2, 2}, {5, 0}, {6, 2}, {9, 5}}, 1},    // equal: lowest and next (3, 4)
        {{{0, 5}, {2, 0}, {6, 0}, {9, 5}}, 4},            // two lowest: (2, 3)
        {{{0, 0}, {3, 4}, {9, 5}}, 3},                    // lowest first: (1, 2)
    };
    for (const Case& c : cases) {
        PageBench bench;
        ChannelSectionOutline s;
        s.shape = report::kSectionCoordinates;
        s.points = c.points;
        bench.model().PrintLineNo = 3;
        const auto end = DrawChannelSection(bench.printer(), s, 0, 40, 60, false);
        EXPECT_NEAR(bench.model().SectionFigureScale, 15.0 / c.bedWidth, 1e-4);
        EXPECT_EQ(bench.model().PrintLineNo, 5);
        EXPECT_NEAR(bench.model().SectionFigureNextX, end.x, kMmTol);
        EXPECT_NE(FindText(bench, "(").text, "");
    }
}

// Top widths adding up to 0 leave the previous figure's scale; a form outside 1..3 draws nothing
// and leaves x, y, the scale and the next x.
TEST(DrawChannelSection, ScaleLeftByTheLastFigureAndUnknownForms)
{
    PageBench bench;
    Model& m = bench.model();
    DrawChannelSection(bench.printer(), Single(5, 2, 2), 0, 40, 60, false);
    const float S = m.SectionFigureScale;
    DrawChannelSection(bench.printer(), Single(0, 0, 0), 0, 40, 120, false);
    EXPECT_EQ(m.SectionFigureScale, S);
    const float nextX = m.SectionFigureNextX;
    const std::size_t ops = bench.canvas().document().pages.at(0).size();
    ChannelSectionOutline other = Single(5, 2, 2);
    other.shape = 4;
    const auto end = DrawChannelSection(bench.printer(), other, 0, 33, 44, false);
    EXPECT_EQ(end.x, 33);
    EXPECT_EQ(end.y, 44);
    EXPECT_EQ(m.SectionFigureScale, S);
    EXPECT_EQ(m.SectionFigureNextX, nextX);
    EXPECT_EQ(bench.canvas().document().pages.at(0).size(), ops);
}

// Sources 1 and 2 from the pond's tables: a pond of the first mode scales its section alone to the
// full width and labels RiverBedLevel; a lateral-overflow pond pairs it with the partner section
// and labels the bed of its reach's first or last calculation point.
TEST(DrawChannelSection, PondSectionsBySource)
{
    PageBench bench;
    Model& m = bench.model();
    m.ProductMode = kProductLateral;  // the channel tables sized for a reach; the pond itself of type 1
    SetUpNetwork(m, {1});
    const auto put = [&](int k, float b) {
        m.ChannelSectionShape(1, 1, 1, k) = report::kSectionSingle;
        m.ChannelSectionB(1, 1, 1, k) = b;
        m.ChannelSectionHL(1, 1, 1, k) = m.ChannelSectionHR(1, 1, 1, k) = 2;
        m.ChannelSectionDL(1, 1, 1, k) = m.ChannelSectionDR(1, 1, 1, k) = 1;
    };
    put(1, 6);
    put(3, 16);
    m.ChannelSectionCount(1, 1, 1) = 3;
    m.CalcSectionCount(1, 1, 1) = 7;
    m.RiverBedLevel(1, 1) = 4.5f;
    m.PointBedLevel(1, 1, 1, 1) = 1.25f;
    m.PointBedLevel(1, 1, 1, 7) = 2.5f;

    report::DrawChannelSectionForReport(bench.printer(), 1, 1, 40, 60, 1, 0);
    EXPECT_NEAR(m.SectionFigureScale, 80.0 / 10, 1e-4);
    EXPECT_EQ(FindText(bench, "河床敷高=").text, "河床敷高=4.500(m)");

    PageBench lateral;
    Model& n = lateral.model();
    n = m;
    n.ProductMode = kProductLateral;
    n.PondType(1, 1) = kPondTypeLateralStorage;
    n.SectionFigureScale = 0;
    report::DrawPondChannelSection(lateral.printer(), 2, 1, 30, 60, false);
    // the partner's top width counts: 80 mm for both, less where the pair's texts need the room
    EXPECT_LE(n.SectionFigureScale, 80.0 / (10 + 20) + 1e-4);
    EXPECT_GT(n.SectionFigureScale, 0.5 * 80.0 / (10 + 20));
    report::DrawPondChannelSection(lateral.printer(), 2, 3, 100, 60, true);
    const std::vector<PageText> texts = TextsOf(lateral);
    std::vector<std::string> beds;
    for (const PageText& t : texts)
        if (t.text.rfind("河床敷高=", 0) == 0) beds.push_back(t.text);
    EXPECT_EQ(beds, (std::vector<std::string>{"河床敷高=1.250(m)", "河床敷高=2.500(m)"}));
}

// Nothing off the paper: the second figure of a landscape pair of the main report (starting 40 mm
// right of the first's end) and a very wide coordinate section are drawn smaller, inside the
// printable area, the stored scale unchanged.
TEST(DrawChannelSection, StaysInsideThePrintableArea)
{
    PageBench bench({.landscape = true});
    Model& m = bench.model();
    const ChannelSectionOutline s = Single(6, 2, 2);
    const auto first = DrawChannelSection(bench.printer(), s, 0, m.PrintLeftMm + 20, 60, false);
    const float S = m.SectionFigureScale;
    DrawChannelSection(bench.printer(), s, 0, first.x + 40, 60, true);
    EXPECT_EQ(m.SectionFigureScale, S);
    ChannelSectionOutline wide;
    wide.shape = report::kSectionCoordinates;
    wide.points = {{0, 8}, {200, 1}, {201, 0}, {400, 8}};
    DrawChannelSection(bench.printer(), wide, 0, m.PrintLeftMm, 120, false);
    for (const report::ShapeOp& op : ShapesOf(bench)) {
        EXPECT_LE(op.coords[0] / kTwipsPerMm, m.PrintRightMm + kMmTol);
        EXPECT_LE(op.coords[2] / kTwipsPerMm, m.PrintRightMm + kMmTol);
        EXPECT_LE(op.coords[3] / kTwipsPerMm, m.PrintBottomMm + kMmTol);
    }
    for (const PageText& t : TextsOf(bench)) {
        // a vertical label (a dimension's height) has its glyphs left of its x
        const bool vertical = t.text.rfind("H", 0) == 0;
        const double width = vertical ? 0 : static_cast<double>(AnsiLenB(t.text)) * t.height / 2;
        EXPECT_LE(t.x + width, m.PrintRightMm + 0.5) << t.text;
        EXPECT_LE(t.bottom, m.PrintBottomMm + kMmTol) << t.text;
    }
}

// Coordinate sections as the lateral report's channel conditions draw them: the weir's
// downstream end and, beside it, its upstream end, each with its point labels and bed texts, on
// portrait and landscape paper, with short values and with the longest a text can hold, one
// section alone, and a pair of as many points as a section holds. Every text and line stays
// inside the printable area; but for the many points, the pair stands at one scale with its bed
// texts equally far off their bed segments, and no text covers another or is crossed by a line.
TEST(DrawChannelSection, CoordinatePairsStayInsideThePage)
{
    const auto coords = [](float bed, float slope) {
        ChannelSectionOutline s;
        s.shape = report::kSectionCoordinates;
        s.points = {{0, bed + 3}, {1.5f, bed}, {4.5f, bed}, {6, bed + 3}};
        s.slope = slope;
        s.roughness = 0.03f;
        return s;
    };
    struct Case {
        const char* name;
        ChannelSectionOutline s;
        bool landscape, pair;
        bool marginsOnly = false;  // 50 labels half a metre apart cannot all stand clear of one another
    };
    const ChannelSectionOutline plain = coords(100, 500), longest = coords(-9999999, 99999999);
    // as many points as a section holds, with the widest labels the coordinate table's cells show
    ChannelSectionOutline most = longest;
    most.points.clear();
    for (int j = 0; j < 50; ++j)
        most.points.emplace_back(-999999.999f + static_cast<float>(j) * 0.5f, j == 24 || j == 25 ? -999999.999f : -999990.0f);
    const std::vector<Case> cases = {
        {"pair portrait", plain, false, true},
        {"pair landscape", plain, true, true},
        {"long values pair portrait", longest, false, true},
        {"long values pair landscape", longest, true, true},
        {"long values alone portrait", longest, false, false},
        {"most points pair portrait", most, false, true, true},
        {"most points pair landscape", most, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        const float x = m.PrintLeftMm + 20;
        float secondX = 0;
        if (c.pair) {
            const report::CoordinatePairLayout pair = report::CoordinateSectionPair(bench.printer(), c.s, c.s, x);
            m.SectionFigureScale = pair.scale;
            const auto first = DrawChannelSection(bench.printer(), c.s, 0, x, 60, true, pair.firstRightMm);
            secondX = report::NextSectionFigureX(first, report::kSectionFigurePairGapMm);
            DrawChannelSection(bench.printer(), c.s, 0, secondX, 60, true);
        } else {
            DrawChannelSection(bench.printer(), c.s, 0, x, 60, false);
        }
        for (const report::ShapeOp& op : ShapesOf(bench)) {
            EXPECT_LE(op.coords[0] / kTwipsPerMm, m.PrintRightMm + kMmTol);
            EXPECT_LE(op.coords[2] / kTwipsPerMm, m.PrintRightMm + kMmTol);
        }
        std::vector<PageText> beds;
        for (const PageText& t : TextsOf(bench)) {
            EXPECT_LE(t.x + static_cast<double>(AnsiLenB(t.text)) * t.height / 2, m.PrintRightMm + kMmTol) << t.text;
            if (t.text.rfind("河床敷高=", 0) == 0) beds.push_back(t);
        }
        EXPECT_EQ(layoutcheck::RunCheck("outside", bench.canvas().document()), std::vector<std::string>{});
        if (c.marginsOnly) continue;
        ASSERT_EQ(beds.size(), c.pair ? 2u : 1u);
        EXPECT_EQ(beds[0].text, c.s.points[1].second == 100 ? "河床敷高=100.000(m)" : "河床敷高=-9999999.000(m)");
        if (c.pair) {
            // one scale, the bed segment's (its 3 m 15 mm wide, 20 mm on landscape paper): the two
            // outlines equally wide, each 3 m deep over its 6 m (its width less the two 10 mm end
            // pieces), whatever the sign of its levels; the bed texts as far right of their
            // figures' left ends
            double l1 = 1e9, r1 = -1e9, l2 = 1e9, r2 = -1e9, top = 1e9, bottom = -1e9;
            for (const Seg& g : Outline(bench)) {
                const bool inFirst = std::min(g.x1, g.x2) < secondX - 8;  // the second's end piece reaches 7 mm left of its x
                double& l = inFirst ? l1 : l2;
                double& r = inFirst ? r1 : r2;
                l = std::min({l, g.x1, g.x2});
                r = std::max({r, g.x1, g.x2});
                top = std::min({top, g.y1, g.y2});
                bottom = std::max({bottom, g.y1, g.y2});
            }
            EXPECT_NEAR(r1 - l1, r2 - l2, kMmTol);
            EXPECT_NEAR(r1 - l1 - 20, 6 * (c.landscape ? 20.0 : 15.0) / 3, 0.05) << "the bed segment's scale";
            EXPECT_NEAR(bottom - top, (r1 - l1 - 20) / 2, 0.05);
            EXPECT_NEAR(beds[0].x - l1, beds[1].x - l2, 0.1);
        }
        for (const char* check : {"overlap", "crossed", "small"})
            EXPECT_EQ(layoutcheck::RunCheck(check, bench.canvas().document()), std::vector<std::string>{}) << check;
    }
}

// No label covers another, none is crossed by a line of the figure and none is under the least
// size (the report layout check's overlap, crossed and small), whatever scale the figure takes:
// single sections, vertical walls, compound ones with narrow and wide floodplains (the 10 m
// floodplains beside a 1.5 m channel put the floodplain, slope, bank-height and levee-height labels
// on one another where the labels stand by default), alone and paired as the reports draw them
// (the second figure right of the first one's texts), and coordinate sections with close points.
TEST(DrawChannelSection, LabelsNeverOverlap)
{
    struct Case {
        const char* name;
        ChannelSectionOutline s;
        float partnerTopWidth;  // 0: the section alone at the full figure width
        bool landscape;
    };
    const auto compound = [](float berm, float depth, float levee) {
        ChannelSectionOutline s = Compound();
        s.BL = s.BR = berm;
        s.HL = s.HR = depth;
        s.HUL = s.HUR = levee;
        return s;
    };
    const auto coords = [](std::vector<std::pair<float, float>> p) {
        ChannelSectionOutline s;
        s.shape = report::kSectionCoordinates;
        s.points = std::move(p);
        s.roughness = 0.03f;
        return s;
    };
    ChannelSectionOutline futo = compound(10, 1.5f, 3);
    futo.showSlope = false;
    // a deep, narrow coordinate channel: its top point's label is wider than the channel
    const std::vector<Case> cases = {
        {"single", Single(5, 2, 2), 0, false},
        {"single shallow wide", Single(40, 0.5f, 0.8f), 0, false},
        {"vertical walls paired", Single(5, 6, 6, 0, 0), report::SectionTopWidth(Single(5, 6, 6, 0, 0)), false},
        {"narrow deep paired", Single(1, 6, 6, 0.5f, 0.5f), report::SectionTopWidth(Single(1, 6, 6, 0.5f, 0.5f)), true},
        {"single paired", Single(5, 1.5f, 1.5f), report::SectionTopWidth(Single(5, 1.5f, 1.5f)), true},
        {"compound narrow berms", compound(1, 2, 1.5f), 0, false},
        {"compound wide berms", compound(10, 1.5f, 3), 0, false},
        {"single flat paired", Single(20, 0.5f, 0.5f, 1, 1), report::SectionTopWidth(Single(20, 0.5f, 0.5f, 1, 1)),
         false},
        {"compound wide berms paired", futo, report::SectionTopWidth(futo), false},
        {"compound wide berms paired landscape", futo, report::SectionTopWidth(futo), true},
        {"compound deep channel", compound(30, 6, 0.5f), 0, true},
        {"coordinates", coords({{0, 5}, {2, 1}, {3, 0}, {7, 2}, {9, 5}}), 0, false},
        {"coordinates close points", coords({{0, 3}, {0.5f, 2.8f}, {1, 0.1f}, {1.2f, 0}, {1.3f, 0.1f}, {2, 3}}), 0,
         true},
        {"coordinates deep narrow paired", coords({{0, 96.574f}, {0, 82.974f}, {4.2f, 82.974f}, {4.2f, 96.574f}}),
         4.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench({.landscape = c.landscape});
        const auto first =
            DrawChannelSection(bench.printer(), c.s, c.partnerTopWidth, bench.model().PrintLeftMm + 20, 60, false);
        // a pair's second figure 25 mm right of the first's end, and right of the first's texts
        if (c.partnerTopWidth > 0)
            DrawChannelSection(bench.printer(), c.s, 0,
                               std::max(first.x + 25, first.labelsRight + 2 + report::kSectionFigureLabelsLeftMm),
                               60, true);
        struct Box {
            std::string text;
            double x1, y1, x2, y2;
        };
        std::vector<Box> boxes;
        for (const auto& op : bench.canvas().document().pages.at(0))
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                const double h = t->font.pt * 0.35278 / bench.model().PrinterFontScale;
                const double w = static_cast<double>(AnsiLenB(t->text)) * h / 2;
                const double x = t->x / kTwipsPerMm, y = t->y / kTwipsPerMm;
                // a vertical label runs down from its start, its glyphs left of it
                boxes.push_back(t->angle == 0 ? Box{t->text, x, y, x + w, y + h} : Box{t->text, x - h, y, x, y + w});
            }
        ASSERT_GE(boxes.size(), 3u);
        constexpr double kTouchMm = 0.05;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                const bool cover = a.x1 < b.x2 - kTouchMm && b.x1 < a.x2 - kTouchMm && a.y1 < b.y2 - kTouchMm &&
                                   b.y1 < a.y2 - kTouchMm;
                EXPECT_FALSE(cover) << a.text << " / " << b.text;
            }
        for (const char* check : {"overlap", "crossed", "small"})
            EXPECT_EQ(layoutcheck::RunCheck(check, bench.canvas().document()), std::vector<std::string>{}) << check;
    }
}

}  // namespace
}  // namespace kelvo::testing
