// The result panels' fitted formula (see resultformulaform.h).
#include "tools/intensityformula/resultformulaform.h"

#include <QFontMetrics>
#include <QLabel>

#include "gui/twips.h"

namespace kelvo::gui {

namespace {

constexpr int kGap = 15;      // twips between the exponent, the sign and |b| besides the labels' slack
constexpr int kBarOver = 45;  // twips the bar reaches past its denominator at each end
constexpr int kSlack = 30;    // twips a label is wider than its text

// The label `name` without the blanks that pad its text, and the width (twips) it then takes.
int Trimmed(FormCore& form, const char* name)
{
    auto& label = form.control<QLabel>(name);
    const QString text = label.text().trimmed();
    if (text != label.text()) label.setText(text);
    return Twips::FromPixels(label.fontMetrics().horizontalAdvance(text)) + kSlack;
}

}  // namespace

void PlaceResultFormula(FormCore& form, const ResultFormulaRows& r)
{
    const int a = Trimmed(form, "Label9"), ti = Trimmed(form, "Label14"), exponent = Trimmed(form, "Label18"),
              sign = Trimmed(form, "Label17"), b = Trimmed(form, "Label16");
    int x = r.left;
    form.place("Label14", {x, r.baseTop, ti, r.textHeight});
    x += ti;
    form.place("Label18", {x, r.exponentTop, exponent, r.exponentHeight});
    x += exponent + kGap;
    form.place("Label17", {x, r.baseTop, sign, r.textHeight});
    x += sign + kGap;
    form.place("Label16", {x, r.baseTop, b, r.textHeight});
    x += b - kSlack;
    const int barLeft = r.left - kBarOver, barRight = x + kBarOver;
    form.place("Line3", {barLeft, r.barTop, barRight - barLeft, 0});
    form.place("Label9", {(barLeft + barRight - (a - kSlack)) / 2, r.numeratorTop, a, r.textHeight});
}

}  // namespace kelvo::gui
