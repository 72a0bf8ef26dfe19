// Twips: the unit in which the screens give positions and sizes (1440 twips = 1 inch; at the
// 96 dpi the screens are laid out for, 15 twips = 1 pixel) and the millimetre conversion of the
// print frame (1 mm = 56.7 twips).
#pragma once

#include <QPoint>
#include <QRect>

#include "core/vb/units.h"

class QWidget;

namespace kelvo::gui {

struct Twips {
    static constexpr int kPerInch = units::kTwipsPerInchInt;  // twips per inch
    static constexpr int kScreenDpi = 96;       // pixels per inch of the screen layout
    static constexpr int kPerPixel = kPerInch / kScreenDpi;  // 15 twips per pixel
    static constexpr double kPerMm = units::kTwipsPerMm;      // twips per millimetre, as the print frame counts

    // Pixels of a length or position in twips, rounded to the nearest pixel (halves away from 0).
    static int ToPixels(double twips);
    // Twips of a length or position in pixels (exact).
    static int FromPixels(int pixels);

    // A point (left, top) and a rectangle (left, top, width, height), all given in twips; each
    // value is rounded to pixels on its own, as the controls' properties were.
    static QPoint Point(double left, double top);
    static QRect Rect(double left, double top, double width, double height);
    // Places `widget` at that rectangle (its geometry within its parent).
    static void Place(QWidget& widget, double left, double top, double width, double height);

    // Millimetres to twips and back: mm × 56.7 and twips ÷ 56.7, worked in double precision and
    // rounded once to single precision.
    static float MmToTwips(float mm);
    static float TwipsToMm(float twips);
};

}  // namespace kelvo::gui
