// The wiring the simplified method's windows share (see kanbenscreencommon.h).
#include "tools/kanben/kanbenscreencommon.h"

#include <utility>

#include "gui/fonts.h"
#include "gui/openform.h"

namespace kelvo::gui {

namespace {

// The input screens' font and the formula's bar in their picture (twips).
constexpr double kInputPoints = 9, kExponentPoints = 7;
constexpr int kFormulaBarTop = 330, kFormulaBarWidth = 1500;

}  // namespace

void OpenKanbenWindow(Form& form, const ScreenExit& exit, const std::string& name, const Model& m)
{
    OpenForm(form, exit, name);
    form.setWindowTitle(QString::fromStdString(m.ToolCaption));
}

void DrawIntensityFraction(report::DrawSurface& s, const std::string& denominator, double points, int left, int barLeft,
                           int barTop, int barWidth)
{
    s.setFontName(report::kGothicFontName);
    s.setFontSize(points);
    s.text(left, barTop - 135, "ri  =");
    // The numerator's height is fixed at 30 while the other parts follow `barTop`: with the bar at
    // 330, "ri" stands at 195 and the denominator at 390.
    s.text(barLeft + 600, 30, " a");
    s.line(barLeft, barTop, barLeft + barWidth, barTop);
    s.text(barLeft, barTop + 60, denominator);
}

void DrawKanbenFormula(report::DrawSurface& s, const GkFormulaDisplay& f, double points, double exponentPoints,
                       int left, int barLeft, int barTop, int barWidth)
{
    DrawIntensityFraction(s, f.denominator, points, left, barLeft, barTop, barWidth);
    // Measured before the font changes, since the denominator was drawn in `points` and not in
    // `exponentPoints`.
    const double bracketEnd = barLeft + s.textWidth(f.denominator);
    s.setFontSize(exponentPoints);
    // Leading blanks become an offset instead of being drawn: "  0.5" is drawn as "0.5", moved
    // right by the width of two blanks. An all-blank exponent is kept whole and adds no offset.
    const std::size_t first = f.exponent.find_first_not_of(' ');
    const std::string exponent = first == std::string::npos ? f.exponent : f.exponent.substr(first);
    double x = barLeft + f.exponentLeft + s.textWidth(f.exponent.substr(0, f.exponent.size() - exponent.size()));
    // With the bracket ending at 1200, an exponent due at 1100 moves to 1200, and one due at 1300
    // stays.
    if (!f.denominator.empty() && f.denominator.back() == ')' && x < bracketEnd) x = bracketEnd;
    s.text(x, barTop + 15, exponent);
}

SketchPicture& OpenKanbenInput(Form& form, const ScreenExit& exit, const std::string& name, const Model& m,
                               std::span<const ControlRow> rows, int width, int height)
{
    OpenKanbenWindow(form, exit, name, m);
    form.setFont(UiFont(kGothicFace, kInputPoints));
    SketchPicture* picture = nullptr;
    // `rows` must hold a Custom row, because this callback sets the pointer that is dereferenced
    // on return.
    form.build(rows, [&picture](const ControlRow&, QWidget& parent) -> QWidget* {
        picture = new SketchPicture(&parent);
        return picture;
    });
    form.setClientSize(width, height);
    return *picture;
}

void ShowKanbenFormula(SketchPicture& picture, const GkFormulaDisplay& f, int left, int barLeft)
{
    // `f` is captured by value because the sketch can be drawn again after the caller's object is
    // gone.
    picture.setSketch([f, left, barLeft](report::DrawSurface& s) {
        DrawKanbenFormula(s, f, kInputPoints, kExponentPoints, left, barLeft, kFormulaBarTop, kFormulaBarWidth);
    });
    picture.update();
}

}  // namespace kelvo::gui
