// The evaluation model schematic of the general basin screen (see evaluationdiagram.h).
#include "report/figures/evaluationdiagram.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/model/projectvalues.h"

namespace kelvo::gui {

namespace {

// The schematic is laid out on a logical picture of 1000 × 600 units, scaled to the picture.
constexpr double kScaleWidth = 1000;
constexpr double kScaleHeight = 600;
constexpr double kBoxHeight = 130;
constexpr double kArrowHead = 12;        // logical units along and across the line
constexpr double kInfilArrow = 60;       // length of an infiltration arrow
constexpr double kTextPoints = 9;
constexpr double kLineTwips = 15;        // one pixel
constexpr int kLineColour = 0;           // black
constexpr int kInfilColour = 9;          // blue
constexpr int kBoxFill = 15;             // white

struct Box {
    double left, top, right, bottom;
    double midY() const { return (top + bottom) / 2; }
    double midX() const { return (left + right) / 2; }
};

class Schematic {
public:
    Schematic(report::DrawSurface& s, double width, double height)
        : s_(s), sx_(width / kScaleWidth), sy_(height / kScaleHeight)
    {
        s_.setPenColor(report::PaletteColor(kLineColour));
        s_.setPenWidth(kLineTwips);
        s_.setPenStyle(report::PenStyle::Solid);
        s_.setFontName(report::kGothicFontName);
        s_.setFontSize(kTextPoints);
        s_.setFontBold(false);
        s_.setFontUnderline(false);
        s_.setTextColor(report::PaletteColor(kLineColour));
        s_.setTextAngle(0);
    }

    void box(const Box& b, std::string_view text)
    {
        s_.setBrushColor(report::PaletteColor(kBoxFill));
        s_.setBrushStyle(report::BrushStyle::Solid);
        s_.rectangle(x(b.left), y(b.top), x(b.right), y(b.bottom));
        s_.setBrushStyle(report::BrushStyle::Transparent);
        const double w = s_.textWidth(text), h = s_.textHeight();
        s_.text(x(b.midX()) - w / 2, y(b.midY()) - h / 2, text);
    }

    // A flow line from (x1, y1) to (x2, y2), in logical units, with its head at the end.
    void flow(double x1, double y1, double x2, double y2)
    {
        s_.line(x(x1), y(y1), x(x2), y(y2));
        if (y1 == y2) {
            const double dir = x2 > x1 ? -1 : 1;
            head({{{x2, y2}, {x2 + dir * kArrowHead, y2 - kArrowHead / 2}, {x2 + dir * kArrowHead, y2 + kArrowHead / 2}}});
        } else {
            const double dir = y2 > y1 ? -1 : 1;
            head({{{x2, y2}, {x2 - kArrowHead / 2, y2 + dir * kArrowHead}, {x2 + kArrowHead / 2, y2 + dir * kArrowHead}}});
        }
    }

    // Infiltration out of the bottom of `b`: three short blue arrows down.
    void infiltration(const Box& b)
    {
        s_.setPenColor(report::PaletteColor(kInfilColour));
        s_.setBrushColor(report::PaletteColor(kInfilColour));
        const double step = (b.right - b.left) / 4;
        for (int i = 1; i <= 3; ++i) flow(b.left + step * i, b.bottom, b.left + step * i, b.bottom + kInfilArrow);
        s_.setPenColor(report::PaletteColor(kLineColour));
    }

private:
    void head(std::array<std::pair<double, double>, 3> corners)
    {
        for (auto& [cx, cy] : corners) {
            cx = x(cx);
            cy = y(cy);
        }
        s_.setBrushColor(s_.penColor());
        s_.setBrushStyle(report::BrushStyle::Solid);
        s_.polygon(corners);
        s_.setBrushStyle(report::BrushStyle::Transparent);
    }
    double x(double v) const { return v * sx_; }
    double y(double v) const { return v * sy_; }

    report::DrawSurface& s_;
    double sx_, sy_;
};

// The boxes of the logical picture.
constexpr Box kUpperZone{30, 60, 330, 60 + kBoxHeight};       // the infiltration zone (class 3)
constexpr Box kLowerZone{30, 360, 330, 360 + kBoxHeight};     // the direct-runoff zone (class 3)
constexpr Box kOneBasin{30, 210, 330, 210 + kBoxHeight};      // the basin as one box
constexpr Box kInfilMark{130, 230, 330, 230 + 80};            // class 3: facilities below the infiltration zone
constexpr Box kFacility{470, 210, 770, 210 + kBoxHeight};     // the pond's facility
constexpr double kOutflowEnd = 970;

}  // namespace

void DrawEvaluationModel(report::DrawSurface& s, int16_t facilityClass, double widthTwips, double heightTwips)
{
    Schematic d(s, widthTwips, heightTwips);
    switch (facilityClass) {
    case kFacilityClassNone:
        d.box(kOneBasin, kDiagramWholeBasin);
        d.flow(kOneBasin.right, kOneBasin.midY(), kOutflowEnd, kOneBasin.midY());
        s.text(widthTwips * kFacility.left / kScaleWidth, heightTwips * (kOneBasin.top - 60) / kScaleHeight, kDiagramOutflow);
        return;
    case kFacilityClassInfilType:
        d.box(kOneBasin, kDiagramBasin);
        d.flow(kOneBasin.right, kOneBasin.midY(), kFacility.left, kFacility.midY());
        d.box(kFacility, kDiagramInfilPond);
        d.infiltration(kFacility);
        break;
    case kFacilityClassMixed: {
        d.box(kUpperZone, kDiagramInfilZone);
        d.infiltration(kUpperZone);
        d.box(kLowerZone, kDiagramDirectZone);
        const double join = (kUpperZone.right + kFacility.left) / 2;
        d.flow(kUpperZone.right, kUpperZone.midY(), join, kUpperZone.midY());
        d.flow(kLowerZone.right, kLowerZone.midY(), join, kLowerZone.midY());
        s.line(widthTwips * join / kScaleWidth, heightTwips * kUpperZone.midY() / kScaleHeight,
               widthTwips * join / kScaleWidth, heightTwips * kLowerZone.midY() / kScaleHeight);
        d.flow(join, kFacility.midY(), kFacility.left, kFacility.midY());
        d.box(kFacility, kDiagramStorage);
        s.text(widthTwips * kInfilMark.left / kScaleWidth, heightTwips * (kUpperZone.bottom + kInfilArrow + 10) / kScaleHeight,
               kDiagramInfilFacility);
        break;
    }
    default:
        d.box(kOneBasin, kDiagramBasin);
        d.flow(kOneBasin.right, kOneBasin.midY(), kFacility.left, kFacility.midY());
        d.box(kFacility, kDiagramStorage);
        break;
    }
    d.flow(kFacility.right, kFacility.midY(), kOutflowEnd, kFacility.midY());
    s.text(widthTwips * (kFacility.right + 40) / kScaleWidth, heightTwips * (kFacility.top - 60) / kScaleHeight, kDiagramOutflow);
}

}  // namespace kelvo::gui
