// The two-tank pond's explanatory drawings (see twotanksketches.h).
#include "report/figures/twotanksketches.h"

#include <array>
#include <cstddef>
#include <utility>

namespace kelvo::report {

namespace {

// The drawings are laid out on a logical 1000 × 1000 box scaled to the picture.
constexpr double kScale = 1000;
constexpr double kTextPoints = 9;
constexpr const char* kFace = "ＭＳ ゴシック";
constexpr int kWaterColour = 11;  // light cyan of the 16-colour palette
constexpr int kLineColour = 0;    // black
constexpr int kMarkColour = 12;   // red: the flows

struct Box {
    DrawSurface& s;
    double sx, sy;
    double x(double v) const { return v * sx; }
    double y(double v) const { return v * sy; }
    void line(double x1, double y1, double x2, double y2) const { s.line(x(x1), y(y1), x(x2), y(y2)); }
    void rect(double x1, double y1, double x2, double y2, bool water = false) const
    {
        s.setBrushStyle(water ? BrushStyle::Solid : BrushStyle::Transparent);
        if (water) s.setBrushColor(PaletteColor(kWaterColour));
        s.rectangle(x(x1), y(y1), x(x2), y(y2));
        s.setBrushStyle(BrushStyle::Transparent);
    }
    template <std::size_t N>
    void polyline(const std::array<std::pair<double, double>, N>& points) const
    {
        std::array<std::pair<double, double>, N> scaled;
        for (std::size_t i = 0; i < N; ++i) scaled[i] = {x(points[i].first), y(points[i].second)};
        s.polyline(scaled);
    }
    void text(double tx, double ty, const char* utf8, int colour = kLineColour) const
    {
        s.setTextColor(PaletteColor(colour));
        s.text(x(tx), y(ty), utf8);
        s.setTextColor(PaletteColor(kLineColour));
    }
};

Box Start(DrawSurface& s, double width, double height)
{
    s.setFontName(kFace);
    s.setFontSize(kTextPoints);
    s.setFontBold(false);
    s.setPenColor(PaletteColor(kLineColour));
    s.setPenWidth(15);
    s.setPenStyle(PenStyle::Solid);
    return Box{s, width / kScale, height / kScale};
}

}  // namespace

void DrawTwoTankPlan(DrawSurface& s, double width, double height)
{
    const Box b = Start(s, width, height);
    b.text(20, 20, "平面図");
    // the channel along the top, flowing to the right
    b.rect(40, 140, 960, 340, true);
    b.text(60, 200, "水路");
    b.text(420, 200, "→→→", kMarkColour);
    // the overflow weir on the channel's bank, the inflow tank below it, the pond beside the tank
    b.rect(300, 340, 560, 380);
    b.text(580, 380, "越流堰");
    b.rect(300, 380, 560, 760, true);
    b.text(350, 540, "流入槽");
    b.text(420, 410, "↓", kMarkColour);
    b.rect(620, 460, 960, 960, true);
    b.text(720, 640, "調節池");
    // the flap gate from the pond into the tank, the orifice from the tank back to the channel
    b.line(560, 700, 620, 700);
    b.text(570, 800, "←", kMarkColour);
    b.text(640, 860, "フラップゲート");
    b.rect(240, 560, 300, 600);
    b.text(40, 620, "オリフィス");
    // the section line A-A'
    s.setPenStyle(PenStyle::Dash);
    b.line(220, 480, 980, 480);
    s.setPenStyle(PenStyle::Solid);
    b.text(180, 450, "A");
    b.text(920, 400, "A'");
}

void DrawTwoTankSection(DrawSurface& s, double width, double height)
{
    const Box b = Start(s, width, height);
    b.text(20, 20, "断面図(A-A')");
    // the ground line and the three basins: channel, inflow tank, regulating pond
    const std::array<std::pair<double, double>, 12> ground = {{{40, 260},
                                                               {120, 260},
                                                               {120, 760},
                                                               {300, 760},
                                                               {300, 420},
                                                               {360, 420},
                                                               {360, 880},
                                                               {600, 880},
                                                               {600, 260},
                                                               {640, 260},
                                                               {640, 820},
                                                               {960, 820}}};
    b.polyline(ground);
    b.rect(121, 520, 299, 759, true);
    b.rect(361, 600, 599, 879, true);
    b.rect(641, 640, 959, 819, true);
    b.text(140, 460, "水路");
    b.text(290, 340, "越流堰");
    b.text(410, 720, "流入槽");
    b.text(720, 700, "調節池");
    b.text(210, 560, "→", kMarkColour);
    b.text(610, 740, "←", kMarkColour);
    // the crest level of the tank and the flows out of it
    s.setPenStyle(PenStyle::Dash);
    b.line(600, 260, 960, 260);
    s.setPenStyle(PenStyle::Solid);
    b.text(700, 170, "天端(HHWL)");
    b.text(20, 920, "オリフィス(水路へ)");
    b.text(470, 920, "フラップゲート(流入槽へ)");
}

void DrawWeirCrossSection(DrawSurface& s, double width, double height)
{
    const Box b = Start(s, width, height);
    b.text(20, 20, "越流堰横断面図");
    // water on the channel side (h1 over the crest) and on the pond side (h2)
    b.rect(40, 300, 330, 860, true);
    b.rect(670, 560, 960, 860, true);
    // the trapezoid: upstream face m1/n1, crest LL, downstream face m2/n2
    const std::array<std::pair<double, double>, 4> weir = {{{330, 860}, {430, 460}, {570, 460}, {670, 860}}};
    b.polyline(weir);
    b.line(40, 860, 960, 860);
    b.text(360, 400, "LL(m)");
    b.text(530, 400, "→");
    b.text(440, 640, "台形堰");
    b.text(60, 120, "水路側");
    b.text(700, 120, "調節池側");
    b.text(60, 360, "h1");
    b.text(60, 620, "w");
    b.text(860, 620, "h2");
    b.text(280, 560, "m1");
    b.text(360, 760, "n1");
    b.text(640, 560, "m2");
    b.text(560, 760, "n2");
}

}  // namespace kelvo::report
