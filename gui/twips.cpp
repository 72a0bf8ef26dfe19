// Twips conversions (see twips.h).
#include "gui/twips.h"

#include <QWidget>
#include <cmath>

namespace kelvo::gui {

int Twips::ToPixels(double twips)
{
    // 22 twips give 1 pixel (1.47), 23 give 2 (1.53).
    return static_cast<int>(std::lround(twips / kPerPixel));
}

int Twips::FromPixels(int pixels)
{
    return pixels * kPerPixel;
}

QPoint Twips::Point(double left, double top)
{
    return QPoint(ToPixels(left), ToPixels(top));
}

QRect Twips::Rect(double left, double top, double width, double height)
{
    // The far edge is not rounded itself: left 7 and width 7 both become 0, although 14 twips
    // round to 1.
    return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

void Twips::Place(QWidget& widget, double left, double top, double width, double height)
{
    widget.setGeometry(Rect(left, top, width, height));
}

float Twips::MmToTwips(float mm)
{
    // The kelvo:: qualifier is needed: unqualified, the name would find this member and call
    // itself without end.
    return kelvo::MmToTwips(mm);
}

float Twips::TwipsToMm(float twips)
{
    return kelvo::TwipsToMm(twips);
}

}  // namespace kelvo::gui
