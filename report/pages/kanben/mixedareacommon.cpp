// What the mixed-area report pages share (see mixedareacommon.h).
#include "report/pages/kanben/mixedareacommon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/vb/units.h"
#include "core/vb/vbformat.h"
#include "report/figures/runoffsystem.h"
#include "report/pages/kanben/kanbentext.h"

namespace kelvo::report::mixedarea {
namespace {

constexpr int kFormGeneral = 0, kFormNagano = 1, kFormRoot = 2;
constexpr int kStdGeneral = 0;
constexpr const char* kAMask = "#####0.000";

// The figure is laid out in twips on the screen; on the page one unit is one twip as well.
constexpr double kFigureWidth = 8180, kFigureHeight = 5860;
constexpr double kFigureOriginX = 1500;  // where the figure's coordinates start (units)
constexpr double kFigureTitleTop = 200;  // top of its title (units)
constexpr float kOriginRightMm = 15;     // the origin stands this far right of PrintLeftMm
constexpr float kTitleMm = 4.0f;         // the title stands on y as a 4 mm text
constexpr double kFigureTextPoints = 9;  // the figure's label size on the screen ...
constexpr float kPageLabelMm = 3.2f;     // ... which the page prints 3.2 mm high (its units' exponents at 2/3)
constexpr double kScreenPixelTwips = 15; // the screen's one-pixel pen ...
constexpr float kThinLineMm = 0.1f;      // ... is the page's thin line

// The page's measure of a text in the figure's font scaled by `scale`: what the figure measures to
// place the next piece of a label is the width the page draws.
class ScaledMetrics final : public TextMetrics {
public:
    ScaledMetrics(const TextMetrics& page, double scale) : page_(page), scale_(scale) {}
    double width(std::string_view utf8, const FontSpec& font) const override { return page_.width(utf8, scaled(font)); }
    double height(const FontSpec& font) const override { return page_.height(scaled(font)); }

private:
    FontSpec scaled(FontSpec font) const
    {
        font.pt *= scale_;
        return font;
    }
    const TextMetrics& page_;
    double scale_;
};

// Draws what the figure draws onto the page canvas, moved by (dx, dy) twips, its fonts scaled by
// `fontScale` (and measured so) and its pens by `penScale`. A raised piece of a marked-up label (the
// 3 of m3, set smaller right where the text before it ends) stands over a blank the text before it
// ends with, as the page's own unit texts print their exponents; so each text is held until the
// next one shows whether it needs that blank (finish() draws the last one).
class PlacedFigure final : public DrawSurface {
public:
    PlacedFigure(PageCanvas& page, double dx, double dy, double fontScale, double penScale)
        : PlacedFigure(page, std::make_unique<ScaledMetrics>(page.metrics(), fontScale), dx, dy, fontScale, penScale) {}

    void finish() { release(); }

protected:
    void paint(const DrawOp& op) override
    {
        if (const auto* t = std::get_if<TextOp>(&op)) {
            if (held_ && raisedAfter(*held_, *t)) held_->text += ' ';
            release();
            held_ = *t;
            return;
        }
        release();
        const auto& s = std::get<ShapeOp>(op);
        page_.setPenColor(s.pen);
        page_.setPenWidth(s.penWidth * penScale_);
        page_.setPenStyle(s.penStyle);
        page_.setBrushColor(s.brush);
        page_.setBrushStyle(s.brushStyle);
        const auto& c = s.coords;
        switch (s.kind) {
        case ShapeOp::Line: page_.line(c[0] + dx_, c[1] + dy_, c[2] + dx_, c[3] + dy_); break;
        case ShapeOp::Rect: page_.rectangle(c[0] + dx_, c[1] + dy_, c[2] + dx_, c[3] + dy_); break;
        default: {
            std::vector<std::pair<double, double>> points;
            for (std::size_t i = 0; i + 1 < c.size(); i += 2) points.emplace_back(c[i] + dx_, c[i + 1] + dy_);
            if (s.kind == ShapeOp::Polygon) page_.polygon(points);
            else page_.polyline(points);
            break;
        }
        }
    }

private:
    PlacedFigure(PageCanvas& page, std::unique_ptr<ScaledMetrics> metrics, double dx, double dy, double fontScale,
                 double penScale)
        : DrawSurface(*metrics), metrics_(std::move(metrics)), page_(page), dx_(dx), dy_(dy), fontScale_(fontScale),
          penScale_(penScale) {}

    // Whether `t` is a smaller piece on the top edge of `before`, going on where it ends.
    bool raisedAfter(const TextOp& before, const TextOp& t) const
    {
        constexpr double kSameTwips = 0.5;
        return t.font.pt < before.font.pt && std::abs(t.y - before.y) < kSameTwips &&
               std::abs(t.x - (before.x + metrics_->width(before.text, before.font))) < kSameTwips;
    }

    void release()
    {
        if (!held_) return;
        const TextOp& t = *held_;
        page_.setFontName(t.font.name);
        page_.setFontSize(t.font.pt * fontScale_);
        page_.setFontUnderline(t.font.underline);
        page_.setFontBold(t.font.bold);
        page_.setFontItalic(t.font.italic);
        page_.setTextColor(t.colour);
        page_.setTextAngle(t.angle);
        page_.text(t.x + dx_, t.y + dy_, t.text);
        held_.reset();
    }

    std::unique_ptr<ScaledMetrics> metrics_;
    PageCanvas& page_;
    double dx_, dy_, fontScale_, penScale_;
    std::optional<TextOp> held_;
};

}  // namespace

float Y(const Model& m) { return LineTopMm(m, m.PrintLineNo); }
void Step(Model& m, int n) { m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + n); }
bool Landscape(const Model& m) { return m.PaperOrientation == kPaperLandscape; }

Shape ShapeOf(const Model& m)
{
    switch (m.KanbenFormulaForm) {
    case kFormGeneral: return Shape::General;
    case kFormNagano: return m.KanbenStd == kStdGeneral ? Shape::Nagano : Shape::General;
    case kFormRoot: return Shape::Root;
    default: return Shape::None;
    }
}

Texts TextsOf(const Model& m)
{
    Texts t;
    t.e = KanbenExpNM(m);
    t.eInv = KanbenExpMN(m);
    t.ratio = KanbenRatioNM(m);
    t.sign = KanbenBSign(m);
    t.absB = KanbenBMagnitude(m);
    return t;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

bool PrintIntensity(PagePrinter& pp, Shape shape, float x, float y, const IntensityTerms& p)
{
    Model& m = pp.model();
    switch (shape) {
    case Shape::General:
    case Shape::Nagano:
        pp.prnFormula({.x = x, .y = y, .lead = p.lead, .numerator = p.numerator,
                       .denominator = shape == Shape::General ? p.general : p.nagano});
        m.PrintPosY = y;
        return true;
    case Shape::Root: {
        std::string before = "(";
        pp.prnFormulaMulti({.x = x, .y = y, .lead = p.lead, .b = before, .r = p.rootUnder, .a = p.rootAfter,
                            .o1 = p.numerator, .rootSize = 1, .rowOrder = 2});
        return true;
    }
    case Shape::None: break;
    }
    return false;
}

IntensityTerms Substituted(const Model& m, const Texts& t, const std::string& lead, const std::string& tau)
{
    IntensityTerms p;
    p.lead = lead;
    p.numerator = VbFormat(m.KanbenA, kAMask);
    p.general = RaisedText(tau, t.e) + " " + t.sign + t.absB;
    p.nagano = RaisedText("(" + tau + " " + t.sign + t.absB + ")", t.e);
    p.rootUnder = tau;
    p.rootAfter = RaisedText(t.sign + t.absB + ")", t.e);
    return p;
}

void Text(PagePrinter& pp, float x, float y, const std::string& text)
{
    pp.model().PrintText = text;
    pp.prnText({.x = x, .y = y, .text = text});
}

void UnitText(PagePrinter& pp, float x, float y, const std::string& text)
{
    pp.model().PrintText = text;
    pp.prnUnitText({.x = x, .y = y, .text = text});
}

float UnitTextWidthMm(PagePrinter& pp, const std::string& text)
{
    std::string base;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "^^") == 0 || text.compare(i, 2, "**") == 0) {
            const std::size_t end = std::min(text.find(' ', i + 2), text.size());
            base.append(end - i - 2, ' ');
            i = end;
        } else {
            base += text[i++];
        }
    }
    pp.canvas().setFontSize(pp.mmToPoints(kBodyTextMm));
    return static_cast<float>(pp.canvas().textWidth(base)) * pp.model().MmPerTwip;
}

void PrintKanbenFlowDiagram(PagePrinter& pp, float y)
{
    const Model& m = pp.model();
    const RunoffSystemValues v = KanbenRunoffSystemValues(m);
    const RunoffSystemStyle style{.onPrinter = true, .colourPrint = m.ColorPrint == 1};

    // the origin 15 mm right of the left edge, the title's top a 4 mm text above y
    const double dx = MmToTwips(m.PrintLeftMm + kOriginRightMm) - kFigureOriginX * kFlowDiagramSpread;
    const double dy = MmToTwips(y - kTitleMm) - kFigureTitleTop;
    const double fontScale = pp.mmToPoints(kPageLabelMm) / kFigureTextPoints;
    const double penScale = MmToTwips(kThinLineMm) / kScreenPixelTwips;
    PlacedFigure figure(pp.canvas(), dx, dy, fontScale, penScale);
    RunoffSystemDiagram(figure, v, kFigureWidth * kFlowDiagramSpread, kFigureHeight, style);
    figure.finish();
    // the primitives leave black text and pens
    pp.canvas().setTextColor(PaletteColor(0));
    pp.canvas().setPenColor(PaletteColor(0));
}

}  // namespace kelvo::report::mixedarea
