// The sketches of the guide and help windows (see guidesketches.h).
#include "report/figures/guidesketches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/vb/utf8.h"

#include "report/canvas/linebreak.h"
#include "report/figures/autocalctexts.h"
#include "report/figures/guidetexts.h"

namespace kelvo::report {

namespace {

// Draws explanatory sketches at fixed twip coordinates, with y growing downwards, out of straight
// lines and measured text. Three layers build on each other: primitives such as Box, Arrow, Flow
// and Text; one function per sketch; and the public Draw functions, which check the case number,
// write the heading and pass control on. Text heights flow back as return values, so what follows
// a wrapped text can be placed below it, while most shapes stay where they are whatever the text
// needs. Line spacing and wrapping follow the font currently set on the surface, which these
// functions read but do not set.
constexpr double kPad = 60;           // inner margin of a box (twips)
constexpr double kArrowHead = 90;     // length of an arrowhead's barbs
constexpr int kCircleSegments = 36;   // straight pieces of a drawn circle
constexpr double kLineGap = 30;       // extra space between lines of text

struct Rect {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double bottom() const { return y + h; }
};

// The step includes the gap after the line, so a block of n lines is n steps less one gap high.
double LineStep(const DrawSurface& s) { return s.textHeight() + kLineGap; }

void Box(DrawSurface& s, const Rect& r)
{
    s.line(r.x, r.y, r.x + r.w, r.y);
    s.line(r.x + r.w, r.y, r.x + r.w, r.y + r.h);
    s.line(r.x + r.w, r.y + r.h, r.x, r.y + r.h);
    s.line(r.x, r.y + r.h, r.x, r.y);
}

void Circle(DrawSurface& s, double cx, double cy, double radius)
{
    // Each chord spans 10 degrees and ends where the next begins; the last ends at 2π and closes
    // the ring. For a radius of 350 a chord runs at most about 1.3 twips inside the true circle.
    for (int k = 0; k < kCircleSegments; ++k) {
        const double a1 = 2 * std::numbers::pi * k / kCircleSegments;
        const double a2 = 2 * std::numbers::pi * (k + 1) / kCircleSegments;
        s.line(cx + radius * std::cos(a1), cy + radius * std::sin(a1), cx + radius * std::cos(a2),
               cy + radius * std::sin(a2));
    }
}

// A line from (x1, y1) to (x2, y2) with an arrowhead at its end.
void Arrow(DrawSurface& s, double x1, double y1, double x2, double y2)
{
    s.line(x1, y1, x2, y2);
    const double len = std::hypot(x2 - x1, y2 - y1);
    // A zero length would divide by zero below; such an arrow has no direction and gets no head.
    if (len <= 0) return;
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    // Each barb goes 90 back along the shaft and 45 to one side, its true length being about 101.
    // For an arrow pointing straight down, (ux, uy) = (0, 1), the barbs end at (x2 − 45, y2 − 90)
    // and (x2 + 45, y2 − 90).
    s.line(x2, y2, x2 - kArrowHead * (ux + uy * 0.5), y2 - kArrowHead * (uy - ux * 0.5));
    s.line(x2, y2, x2 - kArrowHead * (ux - uy * 0.5), y2 - kArrowHead * (uy + ux * 0.5));
}

// A dimension line with arrowheads at both ends.
void Dimension(DrawSurface& s, double x1, double y1, double x2, double y2)
{
    // Both halves start in the middle and run outwards, which puts a head at either end without a
    // second arrow form.
    Arrow(s, (x1 + x2) / 2, (y1 + y2) / 2, x1, y1);
    Arrow(s, (x1 + x2) / 2, (y1 + y2) / 2, x2, y2);
}

// A flow from the bottom of `from` to the top of `to`: down, across at height `across`, down.
void Flow(DrawSurface& s, const Rect& from, const Rect& to, double across)
{
    // Flows given the same target and the same `across` overlap on their last leg, so several
    // sources appear as one collecting line with a single arrow into the target.
    s.line(from.cx(), from.bottom(), from.cx(), across);
    s.line(from.cx(), across, to.cx(), across);
    Arrow(s, to.cx(), across, to.cx(), to.y);
}

// `text` wrapped into `width` from (x, y); returns the height used.
double Text(DrawSurface& s, double x, double y, double width, const std::string& text)
{
    const std::vector<std::string> lines = WrapText(s, text, width);
    for (std::size_t k = 0; k < lines.size(); ++k) s.text(x, y + k * LineStep(s), lines[k]);
    // The height includes the gap after the last line, so a caller can add it to y and write the
    // next text directly there.
    return lines.size() * LineStep(s);
}

// A box with its text centred inside, wrapped to the box.
void Node(DrawSurface& s, const Rect& r, const std::string& text)
{
    Box(s, r);
    const std::vector<std::string> lines = WrapText(s, text, r.w - 2 * kPad);
    // The gap after the last line is taken off so that the visible text is what gets centred. With
    // a text height of 180, three lines take 600 and start 270 below the top of a box 1140 high.
    // Text taller than the box sticks out equally above and below.
    const double height = lines.size() * LineStep(s) - kLineGap;
    double y = r.y + (r.h - height) / 2;
    for (const std::string& line : lines) {
        s.text(r.cx() - s.textWidth(line) / 2, y, line);
        y += LineStep(s);
    }
}

// A region around some nodes, its title in its top left corner.
void Region(DrawSurface& s, const Rect& r, const std::string& title)
{
    Box(s, r);
    // The title is not wrapped, so it has to fit the region's width; the areas start 360 below the
    // region's top and leave it room.
    s.text(r.x + kPad, r.y + kPad / 2, title);
}

// ---- "浸透施設と調節池の複合施設設定" ------------------------------------------------------------

constexpr double kSketchLeft = 120;
constexpr double kSketchTop = 1200;          // the regions begin below the headline and the examples
constexpr double kRegionHeight = 1620;
// The levels follow from kSketchTop: areas from 1560 to 2700, region bottom at 2820, first row of
// facilities from 3120 to 3540. kPondTop is a number of its own and does not move along when
// kSketchTop changes.
constexpr double kAreaTop = kSketchTop + 360;
constexpr double kAreaHeight = 1140;
constexpr double kFacilityTop = kSketchTop + kRegionHeight + 300;
constexpr double kFacilityHeight = 420;
constexpr double kPondTop = 4500;
constexpr double kPondHeight = 540;

const std::string kFacility = " 浸透施設";
constexpr double kSintoCase3Right = 2400;  // left edge of the second treated area of case 3
const std::string kPond = "調節(整)池";

double Headline(DrawSurface& s, const std::string& headline)
{
    // Only the text's height is returned, without the 90 above it; a caller placing something
    // below has to add that itself.
    return Text(s, kSketchLeft, 90, kSintoPictureWidth - 2 * kSketchLeft, headline);
}

Rect Area(double x, double w) { return {x, kAreaTop, w, kAreaHeight}; }
// Sharing the area's centre keeps the arrow from area to facility vertical.
Rect FacilityUnder(const Rect& area, double w = 1000) { return {area.cx() - w / 2, kFacilityTop, w, kFacilityHeight}; }

void SintoCase1or2(DrawSurface& s, bool direct)
{
    // With the direct case the region ends at 4020, leaving 120 before the untreated region at
    // 4140; otherwise it is widened to 4620 and no second region is drawn.
    const double regionWidth = direct ? 3900 : 4500;
    const Rect region{kSketchLeft, kSketchTop, regionWidth, kRegionHeight};
    Region(s, region, direct ? "浸透処理区域 S" : "浸透処理区域");
    const double areaWidth = direct ? 1000 : 1300;
    const Rect a = Area(240, areaWidth), b = Area(240 + areaWidth + 120, areaWidth);
    // C takes what A and B leave, less a margin of 120: from 2480 to 3900 in the direct case and
    // from 3080 to 4500 otherwise, 1420 wide both times.
    const Rect c = Area(b.x + areaWidth + 120, region.x + region.w - 120 - (b.x + areaWidth + 120));
    Node(s, a, "A\n一般住宅");
    Node(s, b, "B\n駐車場");
    Node(s, c, "C\n集合住宅･幼稚園･小学校･行政施設･公園");
    const Rect fa = FacilityUnder(a), fb = FacilityUnder(b), fc = FacilityUnder(c);
    // The decimal points matter: an int chosen at run time would be a narrowing conversion in this
    // braced list and would not compile.
    const Rect pond{direct ? 1800.0 : 1500.0, kPondTop, 1800, kPondHeight};
    for (const auto& [area, facility] : {std::pair{a, fa}, std::pair{b, fb}, std::pair{c, fc}}) {
        Arrow(s, area.cx(), area.bottom(), facility.cx(), facility.y);
        Node(s, facility, kFacility);
        // All three flows turn at 4200, between the facilities' bottom at 3540 and the pond at
        // 4500, and so merge into one line.
        Flow(s, facility, pond, kPondTop - 300);
    }
    if (direct) {
        const Rect untreated{4140, kSketchTop, 1200, kRegionHeight};
        Region(s, untreated, "無処理区域");
        const Rect m{4200, kAreaTop, 1080, kAreaHeight};
        Node(s, m, "M\n一般住宅･道路･緑地･その他");
        // M has no facility under it: its flow goes straight down and joins the same line at 4200.
        Flow(s, m, pond, kPondTop - 300);
    }
    Node(s, pond, kPond);
}

void SintoCase3(DrawSurface& s)
{
    const Rect s1{kSketchLeft, kSketchTop, 2160, kRegionHeight};
    Region(s, s1, "浸透処理区域 S1");
    const Rect a = Area(240, 900), b = Area(1260, 900);
    Node(s, a, "A");
    Node(s, b, "B");
    const Rect s2{kSintoCase3Right, kSketchTop, 1680, kRegionHeight};
    Region(s, s2, "浸透処理区域 S2");
    const Rect c = Area(2640, 1200);
    Node(s, c, "C");
    const Rect untreated{4200, kSketchTop, 1140, kRegionHeight};
    Region(s, untreated, "無処理区域");
    const Rect m{4290, kAreaTop, 960, kAreaHeight};
    Node(s, m, "M");

    const Rect fa = FacilityUnder(a), fb = FacilityUnder(b);
    // This facility stands 780 lower than the row of A and B, at 3900, because it takes their
    // outflow as well as the water of C.
    const Rect fc{c.cx() - 500, kFacilityTop + 780, 1000, kFacilityHeight};
    const Rect pond{2400, kPondTop, 1800, kPondHeight};
    Arrow(s, a.cx(), a.bottom(), fa.cx(), fa.y);
    Arrow(s, b.cx(), b.bottom(), fb.cx(), fb.y);
    Node(s, fa, kFacility);
    Node(s, fb, kFacility);
    // Both flows turn at 3720, between the bottom of the upper facilities at 3540 and the top of
    // this one at 3900.
    Flow(s, fa, fc, fc.y - 180);
    Flow(s, fb, fc, fc.y - 180);
    Arrow(s, c.cx(), c.bottom(), fc.cx(), fc.y);
    Node(s, fc, kFacility);
    Flow(s, fc, pond, kPondTop - 240);
    Flow(s, m, pond, kPondTop - 240);
    Node(s, pond, kPond);
}

void SintoCase4(DrawSurface& s)
{
    const Rect region{kSketchLeft, kSketchTop, 3300, kRegionHeight};
    Region(s, region, "浸透池の区域 S");
    const Rect a = Area(240, 1440), b = Area(1860, 1440);
    Node(s, a, "A\n一般住宅");
    Node(s, b, "B\n駐車場");
    const Rect stored{3600, kSketchTop, 1740, kRegionHeight};
    Region(s, stored, "貯留処理区域");
    const Rect m{3720, kAreaTop, 1500, kAreaHeight};
    Node(s, m, "M");
    // Facilities 1300 wide still fit side by side here: they run from 310 to 1610 and from 1930 to
    // 3230.
    const Rect fa = FacilityUnder(a, 1300), fb = FacilityUnder(b, 1300);
    const Rect pond{2100, kPondTop, 1800, kPondHeight};
    Arrow(s, a.cx(), a.bottom(), fa.cx(), fa.y);
    Arrow(s, b.cx(), b.bottom(), fb.cx(), fb.y);
    Node(s, fa, " 浸透池");
    Node(s, fb, "空隙貯留施設");
    Flow(s, fa, pond, kPondTop - 300);
    Flow(s, fb, pond, kPondTop - 300);
    // The storage region has no facility, so M joins the line to the pond directly.
    Flow(s, m, pond, kPondTop - 300);
    Node(s, pond, kPond);
}

void SintoCase5(DrawSurface& s)
{
    const Rect stored{kSketchLeft, kSketchTop, 3000, kRegionHeight};
    Region(s, stored, "貯留処理区域");
    const Rect m{840, kAreaTop, 1560, kAreaHeight};
    Node(s, m, "M");
    // This pond encloses its facilities, so it is a plain box with a corner title: a Node would
    // centre the name between the two inner boxes, which span 3900 to 4500 inside 3300 to 5100.
    const Rect pond{600, 3300, 4200, 1800};
    Box(s, pond);
    s.text(pond.x + kPad, pond.y + kPad / 2, kPond);
    Node(s, {840, 3900, 1500, 600}, "浸透ます");
    Node(s, {2700, 3900, 1800, 600}, "浸透トレンチ");
    Arrow(s, m.cx(), m.bottom(), m.cx(), pond.y);
}

// ---- "自動計算方法" ----------------------------------------------------------------------------

// The four entries of the automatic-calculation menu as the pictures show them; the volume entry
// with the usual multiple 3.
std::string MenuEntry(int pattern)
{
    switch (pattern) {
    case 1: return kModeNoneCaption;
    case 2: return kModeOrificeCaption;
    // The multiple is spelled into the caption here and is not read from any setting.
    case 3: return kModeVolumeHead + "3" + kModeVolumeTail;
    // Stands for entry 4; the menu loop passes only 1 to 4.
    default: return kModeGivenCaption;
    }
}

// The labels of each pattern's explanation, top to bottom.
const std::vector<std::string> kPatternLabels[4] = {
    {"対象池の自動計算がない状態または計算後解除する場合"},
    {"対象池－矩形・円形　　　　　　オリフィス",
     "選択された池について、条件(許容放流量やHWL)を満足する最小最下段オリフィス断面形状を求めます",
     "｢設定｣でどの許容値を有効にするかが選択できます"},
    {"対象池－貯留施設の　　　　　　ある池",
     "選択された池について、仮定したH-F-V曲線を横に増減させて最小な池の大きさを求めます",
     "この場合の許容値は、HWLかつ許容放流量です",
     "｢設定｣で元の池の容量の何倍(2～５倍)まで自動計算するかの選択できます通常は３倍となっていますが多くとれば時間がかかります"},
    {"対象池－矩形・円形　　　　　　オリフィス", "選択された池について、仮定した断面が適正かどうか検証します"},
};

// ---- The outlet facilities -------------------------------------------------------------------

// A pond's water: a level line with the small triangle that marks it.
void WaterMark(DrawSurface& s, double x, double y, double w)
{
    s.line(x, y, x + w, y);
    const double m = x + w / 2;
    // The triangle is 120 wide and 100 high and stands on its tip, which touches the middle of the
    // water line.
    s.line(m - 60, y - 100, m + 60, y - 100);
    s.line(m - 60, y - 100, m, y);
    s.line(m + 60, y - 100, m, y);
}

// A pond wall with the ground under it: the wall from (x, top) to (x, ground), ground to the right.
void WallAndGround(DrawSurface& s, double x, double top, double ground, double right)
{
    s.line(kPad * 2, ground, right, ground);
    s.line(x, top, x, ground);
    s.line(x + 150, top, x + 150, ground);
}

void OrificeRaise(DrawSurface& s, double y)
{
    const std::vector<std::string> note = {"呑口形状に", "\"0\"", "を入力すると、雨降り後のオリフィス高さが入力できます"};
    double x = 240;
    // The parts stay on one line, each starting 60 after the measured end of the one before, so
    // that the quoted entry stands apart from the words around it.
    for (const std::string& part : note) {
        s.text(x, y, part);
        x += s.textWidth(part) + 60;
    }
    // the orifice before and after the rain: its opening moves up
    const double ground = 3900;
    WallAndGround(s, 2400, 1700, ground, 6000);
    // The boxes are as wide as the wall and fill its thickness. The opening goes from 3400–3900 to
    // 2500–3000, a rise of 900, which is also the length of the arrow beside it.
    Box(s, {2400, ground - 500, 150, 500});
    Box(s, {2400, ground - 1400, 150, 500});
    Arrow(s, 2800, ground - 300, 2800, ground - 1200);
}

void RectOrifice(DrawSurface& s, double y0)
{
    // `sill` is the opening's lower edge, 3300; subtracting goes up the picture, so the opening
    // reaches from 2700 to 3300 and the sill height is measured from 3300 down to 3900.
    const double ground = 3900, left = 1800, w = 900, h = 600, sill = ground - 600;
    s.line(240, ground, 5000, ground);
    Box(s, {1200, 1500, 2100, ground - 1500});
    Box(s, {left, sill - h, w, h});
    Dimension(s, left, sill - h - 150, left + w, sill - h - 150);
    s.text(left + w / 2 - s.textWidth("幅(BL)") / 2, sill - h - 150 - LineStep(s), "幅(BL)");
    Dimension(s, left + w + 150, sill - h, left + w + 150, sill);
    s.text(left + w + 240, sill - h / 2 - 100, "高さ(DL)");
    Dimension(s, 900, sill, 900, ground);
    s.text(240, sill - LineStep(s) - 60, "敷高(HL)");
    // Only this note depends on y0; it has a column of its own to the right of the drawing, so a
    // longer heading pushes it down without moving the shapes.
    Text(s, 5100, y0, 3100, "オリフィスの流量係数(C1)\n堰の流量係数(C2)");
    s.text(1200, ground + 60, "放流口");
}

void CircleOrifice(DrawSurface& s, double y0)
{
    const double ground = 3900, cx = 1800, r = 350, sill = ground - 500;
    s.line(240, ground, 3300, ground);
    Box(s, {900, 1500, 1800, ground - 1500});
    // The centre is one radius above the sill, at 3050, so the circle rests on the sill level that
    // the dimension on the left measures.
    Circle(s, cx, sill - r, r);
    Dimension(s, cx - r, sill - r, cx + r, sill - r);
    s.text(cx - s.textWidth("径(直径)") / 2, sill - 2 * r - LineStep(s) - 30, "径(直径)");
    Dimension(s, 600, sill, 600, ground);
    s.text(240, sill - LineStep(s) - 60, "敷高(HL)");
    s.text(900, ground + 60, "放流口");
    // the square of the same area and centre
    const double side = r * std::sqrt(std::numbers::pi), sx = 4600;
    Arrow(s, 2900, sill - r, 4300, sill - r);
    s.text(3050, sill - r - LineStep(s) - 30, "換算後");
    Box(s, {sx, sill - r - side / 2, side, side});
    s.text(sx + side + 120, sill - r - LineStep(s) / 2, "正方形");
    Dimension(s, sx, sill - r + side / 2 + 120, sx + side, sill - r + side / 2 + 120);
    s.text(sx, sill - r + side / 2 + 180, "幅(BL)");
    s.text(sx + side + 120, sill - r + LineStep(s), "高さ(DL)");
    Text(s, 240, y0, kOutletSketchWidth - 480, "オリフィスの流量係数(C1)　堰の流量係数(C2)");
    // Placed one line step below y0 whatever height the text before it used, so that one has to
    // stay on a single line.
    Text(s, 240, y0 + LineStep(s), kOutletSketchWidth - 480, "計算は、円の中心と断面積を同じくした正方形断面に換算して行います");
}

void InfilConstant(DrawSurface& s, double y0)
{
    double y = y0;
    y += Text(s, 240, y, kOutletSketchWidth - 480, "水位の増加によって浸透量は直線的に増加するものとします　Qc=Qo+a･H");
    // the graph: level H upwards, infiltration Qc to the right
    const double ox = 900, oy = 3500, top = y + 200, qo = 500, wm = oy - 1200;
    Arrow(s, ox, oy, ox, top);
    Arrow(s, ox, oy, ox + 3200, oy);
    // H is the vertical axis, so the growing part slopes from (1400, 3500) to (2700, 2300), and
    // the constant infiltration above Wm is the vertical line that follows, not a horizontal one.
    s.line(ox + qo, oy, ox + qo + 1300, wm);
    s.line(ox + qo + 1300, wm, ox + qo + 1300, top + 100);
    s.line(ox, wm, ox + qo + 1300, wm);
    s.text(ox - s.textWidth("Wm") - 60, wm - LineStep(s) / 2, "Wm");
    s.text(ox - s.textWidth("敷高") - 60, oy - LineStep(s) / 2, "敷高");
    s.text(ox, oy + 60, "Qo");
    const double lx = 4300;
    double ly = top;
    for (const char* label : {"浸透量：Qo(m3/s)", "直線の傾き：a", "水位Hの範囲の上限値：Wm", "(HL≦H≦Wmのとき)　Qc=Qo+a･H",
                              "(H＞Wmのとき)　　　　Qc=Qo+a･Wmで一定"})
        ly += Text(s, lx, ly, kOutletSketchWidth - lx - 120, label);
}

void Pump(DrawSurface& s, double y0)
{
    const double ground = 3600;
    s.line(240, ground, 4200, ground);
    WaterMark(s, 600, 2200, 3000);
    // The box spans exactly the two marked levels: its top at 2900 is the level where the pump
    // starts and its bottom at 3400 the one where it stops.
    Box(s, {1800, ground - 700, 900, 500});
    s.text(1800 + 450 - s.textWidth("P") / 2, ground - 550, "P");
    s.line(600, ground - 700, 1700, ground - 700);
    s.text(600, ground - 700 - LineStep(s) - 30, "敷高");
    s.line(600, ground - 200, 1700, ground - 200);
    s.text(600, ground - 200 - LineStep(s) - 30, "停止敷高");
    // The discharge leaves the right side of the box at 3150, halfway up.
    Arrow(s, 2700, ground - 450, 3800, ground - 450);
    double y = y0;
    y += Text(s, 4400, y, 3800, "仕事量：Qo(m3/s)");
    Text(s, 4400, y + 120, 3800, "ポンプはその敷高から作動開始し、停止敷高で停止する");
}

void Trench(DrawSurface& s, double y0)
{
    double y = y0;
    for (const char* label : {"QC = Qo･L + a･H", "浸透量：Qo(m3/s/m)", "直線の傾き：a", "全長L(m)"})
        y += Text(s, 4800, y, 3400, label);
    // `ground` is here the trench's bottom, 3600; the surface line is drawn h higher, at 2300,
    // level with the trench's top.
    const double ground = 3600, left = 1500, w = 1500, h = 1300;
    s.line(240, ground - h, 4200, ground - h);
    Box(s, {left, ground - h, w, h});
    // k runs over 1, 2 and 3, so the circles stand at a quarter, half and three quarters of the
    // width: x = 1875, 2250 and 2625.
    for (double k = 1; k < 4; ++k) Circle(s, left + w * k / 4, ground - h / 2, 90);  // the gravel
    Dimension(s, left, ground + 120, left + w, ground + 120);
    s.text(left + w / 2 - s.textWidth("下幅") / 2, ground + 150, "下幅");
    Dimension(s, left + w + 150, ground - h, left + w + 150, ground);
    s.text(left + w + 240, ground - h / 2 - LineStep(s), "高さ");
    s.text(left + w + 240, ground - h / 2 + 30, "空隙率(小数)");
    s.text(left - s.textWidth("敷高") - 120, ground - LineStep(s), "敷高");
}

void PondBottom(DrawSurface& s, double y0)
{
    // The height used is not passed on: the profile starts at a fixed 2600, and heading and note
    // together have to end above it.
    Text(s, 240, y0, kOutletSketchWidth - 480,
         "放流施設がなく、堀り込んだ池底を作る場合(ため池を兼用する場合等)に、最下段に使用し、池底の敷高設定");
    const double ground = 2600, bottom = 3700;
    s.line(240, ground, 1500, ground);
    s.line(1500, ground, 2100, bottom);
    s.line(2100, bottom, 4500, bottom);
    s.line(4500, bottom, 5100, ground);
    s.line(5100, ground, 6600, ground);
    // At this level, 300 below the banks, the slopes stand at about x = 1664 and 4936, so the line
    // from 1800 to 4800 ends inside the pond on both sides.
    WaterMark(s, 1800, ground + 300, 3000);
    s.text(3300 - s.textWidth("ため池") / 2, ground + 600, "ため池");
    // The arrow stops 60 above the bottom line and 100 before its right end, pointing at the level
    // named by the label above its tail.
    Arrow(s, 5700, ground + 700, 4400, bottom - 60);
    s.text(5600, ground + 420, "池底の敷高(HL)");
}

void Trapezoid(DrawSurface& s, double y0)
{
    // The sides go out 600 over a height of 900, so the bottom width of 1200 becomes 2400 at the
    // top, from x = 1000 to 3400. Both width labels are centred on the same middle, left + bl / 2
    // = 2200.
    const double ground = 3700, sill = 2900, bl = 1200, dl = 900, m2 = 600, left = 1600;
    s.line(240, ground, 5200, ground);
    s.line(left - m2, sill - dl, left, sill);
    s.line(left, sill, left + bl, sill);
    s.line(left + bl, sill, left + bl + m2, sill - dl);
    Dimension(s, left, sill + 120, left + bl, sill + 120);
    s.text(left + bl / 2 - s.textWidth("下幅(BL)") / 2, sill + 150, "下幅(BL)");
    Dimension(s, left - m2, sill - dl - 120, left + bl + m2, sill - dl - 120);
    s.text(left + bl / 2 - s.textWidth("水面幅(BH)") / 2, sill - dl - 150 - LineStep(s), "水面幅(BH)");
    Dimension(s, left + bl + m2 + 150, sill - dl, left + bl + m2 + 150, sill);
    s.text(left + bl + m2 + 240, sill - dl / 2 - LineStep(s) / 2, "高さ(DL)");
    s.text(left + bl + 120, sill + 150, "法勾配(1:m2)");  // under the slope it names
    Dimension(s, 600, sill, 600, ground);
    s.text(240, sill - LineStep(s) - 60, "敷高(HL)");
    s.text(left + bl / 2 - s.textWidth("洪水吐") / 2, ground + 60, "洪水吐");
    Text(s, 5400, y0, 2800, "流量係数(堰C2=0.6～0.66)");
}

}  // namespace

std::vector<std::string> WrapText(const DrawSurface& metrics, const std::string& text, double width)
{
    // Widths are measured with the font set on `metrics` at this moment; the lines fit only if
    // they are then drawn in that same font.
    return BreakLines(text, width, [&metrics](std::string_view piece) { return metrics.textWidth(piece); });
}

std::string BreakAtBlankRuns(const std::string& text)
{
    static const std::string kIdeographicSpace = "\xE3\x80\x80";
    std::string out;
    std::size_t k = 0;
    while (k < text.size()) {
        // `run` counts bytes and `count` characters: two ideographic spaces are 6 bytes but a
        // count of 2. ASCII and ideographic blanks may mix within one run.
        std::size_t run = k;
        int count = 0;
        while (run < text.size()) {
            if (text[run] == ' ') ++run;
            else if (text.compare(run, kIdeographicSpace.size(), kIdeographicSpace) == 0) run += kIdeographicSpace.size();
            else break;
            ++count;
        }
        // The whole run is replaced by a single line break, so the name and the word after its
        // blanks land on separate lines. A run at the very start gives an empty first line.
        if (count >= 2) {
            out += '\n';
            k = run;
        } else if (count == 1) {
            // A single blank is copied with its own bytes and so keeps its width.
            out.append(text, k, run - k);
            k = run;
        } else {
            // Whole characters are copied, so the blank search always resumes at a character's
            // start and never in the middle of a multi-byte one.
            const std::size_t n = Utf8CharBytes(text, k);
            out.append(text, k, n);
            k += n;
        }
    }
    return out;
}

void DrawSintoCase(DrawSurface& s, int kase)
{
    // The number is used as an index below, so it is checked before anything is drawn; other
    // numbers leave the surface untouched.
    if (kase < 1 || kase > kSintoCases) return;
    // The leading 90 is the headline's own top, as Headline returns only its height. With one line
    // of 210 the examples stand at 360, above the regions at 1200.
    const double below = 90 + Headline(s, kSintoCaseHeadlines[kase - 1]) + 60;
    switch (kase) {
    case 1:
    case 2:
        s.text(kSketchLeft, below, "例：３施設");
        SintoCase1or2(s, kase == 1);
        break;
    case 3:
        s.text(kSketchLeft, below, "例：２施設");
        s.text(kSintoCase3Right, below, "例：１施設");
        SintoCase3(s);
        break;
    case 4:
        s.text(kSketchLeft, below, "例：２池");
        SintoCase4(s);
        break;
    default:
        SintoCase5(s);
        break;
    }
}

void DrawSinto2Case(DrawSurface& s)
{
    Headline(s, kSinto2Case);
    const char* letters[] = {"A", "B", "C"};
    const char* regions[] = {"貯留処理区域 S1", "貯留処理区域 S2", "貯留処理区域 S3"};
    // Read only from the second pond on, after the first turn has filled it.
    Rect previous{};
    for (int k = 0; k < 3; ++k) {
        const double x = kSketchLeft + k * 1800;
        const Rect region{x, 720, 1680, 1200};
        Region(s, region, regions[k]);
        const Rect area{x + 240, 1020, 1200, 780};
        Node(s, area, letters[k]);
        // Each pond is 1800 further right and 900 lower than the last, a staircase the water runs
        // down. Writing 2400.0 makes the sum a double, as the braced list allows no narrowing from
        // int.
        const Rect pond{x + 240, 2400.0 + k * 900, 1200, 480};
        Arrow(s, area.cx(), area.bottom(), pond.cx(), pond.y);
        // Runs from the middle of the last pond's right side to the middle of this one's left
        // side, first from (1560, 2640) to (2160, 3540).
        if (k > 0) Arrow(s, previous.x + previous.w, previous.y + previous.h / 2, pond.x, pond.y + pond.h / 2);
        Node(s, pond, "調節池");
        previous = pond;
    }
}

void DrawAutoPattern(DrawSurface& s, int pattern)
{
    if (pattern < 1 || pattern > 4) return;
    // the menu as the main window shows it, the pattern's entry marked
    const Rect menu{60, 120, kAutoPatternWidth - 120, 2 * LineStep(s) + 3 * kPad + LineStep(s)};
    Box(s, menu);
    s.text(menu.x + kPad, menu.y + kPad / 2, kAutoFrameCaption);
    // two columns: the shorter entries 1 and 3 left, the longer 2 and 4 right
    constexpr double kLeftColumn = 2620;
    for (int k = 1; k <= 4; ++k) {
        // The remainder picks the column and the quotient the row: entry 3 gives column 0 and row
        // 1, under entry 1.
        const double x = menu.x + kPad + ((k - 1) % 2) * kLeftColumn;
        const double y = menu.y + kPad / 2 + LineStep(s) * (1 + (k - 1) / 2);
        s.text(x, y, (k == pattern ? "● " : "○ ") + MenuEntry(k));
    }
    double y = menu.bottom() + kPad;
    if (pattern == 2 || pattern == 3) {
        // the settings button of the pattern
        const Rect button{menu.x + menu.w - 900, menu.bottom() + kPad, 780, LineStep(s) + kPad};
        Node(s, button, kSetCaption);
        // The labels then start below the button; for the other patterns they follow the menu
        // directly.
        y = button.bottom() + kPad;
    }
    for (const std::string& label : kPatternLabels[pattern - 1])
        y += Text(s, 240, y, kAutoPatternWidth - 480, BreakAtBlankRuns(label)) + kPad;
}

void DrawOutletFacility(DrawSurface& s, int frame)
{
    // Indexed by `frame`: the order has to match the switch below, and another frame needs a
    // heading, a wider range check and a case.
    static const char* const kHeadings[8] = {
        "静岡県榊野市指導による",
        "矩形オリフィスのときの入力項目",
        "円形オリフィスのときの入力項目",
        "浸透施設(一定量差引ﾓﾃﾞﾙ)のときの入力項目",
        "ポンプのときの入力項目",
        "浸透トレンチ(貯留浸透ﾓﾃﾞﾙ)施設のときの入力項目",
        "穴無底(施設のない池底)のときの入力項目",
        "台形オリフィス(洪水吐のみ)断面のときの入力項目",
    };
    if (frame < 0 || frame > 7) return;
    // y0 lies 120 below the wrapped heading: at 450 when that takes one line of 210.
    const double y0 = 120 + Text(s, 240, 120, kOutletSketchWidth - 480, kHeadings[frame]) + 120;
    switch (frame) {
    case 0: OrificeRaise(s, y0); break;
    case 1: RectOrifice(s, y0); break;
    case 2: CircleOrifice(s, y0); break;
    case 3: InfilConstant(s, y0); break;
    case 4: Pump(s, y0); break;
    case 5: Trench(s, y0); break;
    case 6: PondBottom(s, y0); break;
    default: Trapezoid(s, y0); break;
    }
}

}  // namespace kelvo::report
