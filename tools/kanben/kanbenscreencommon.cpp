// The wiring the simplified method's windows share (see kanbenscreencommon.h).
#include "tools/kanben/kanbenscreencommon.h"

#include <QTimer>
#include <utility>

namespace kelvo::gui {

void ActivateOnFirstShow(Form& form, bool& activated, std::function<void()> activate)
{
    if (activated) return;
    activated = true;
    QTimer::singleShot(0, &form, [&form, activate = std::move(activate)] {
        form.run("計算実行", [&activate] {
            const BusyCursor busy;
            activate();
        });
    });
}

void DrawIntensityFraction(report::DrawSurface& s, const std::string& denominator, double points, int left, int barLeft,
                           int barTop, int barWidth)
{
    s.setFontName(report::kGothicFontName);
    s.setFontSize(points);
    s.text(left, barTop - 135, "ri  =");
    s.text(barLeft + 600, 30, " a");
    s.line(barLeft, barTop, barLeft + barWidth, barTop);
    s.text(barLeft, barTop + 60, denominator);
}

}  // namespace kelvo::gui
