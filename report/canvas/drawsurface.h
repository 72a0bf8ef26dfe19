// The one drawing interface of report pages and screen pictures, standard library only: a report
// page draws on a page canvas, a picture box on a widget, and each drawing routine is written once
// against this interface.
//
// A surface keeps its state between calls as the old page and picture controls did: the current
// position, the font (name, size in points, underline, bold, italic, colour, angle), the pen (colour,
// width, style) and the brush (colour, style) stay as they were last set until they are set again.
// Positions and lengths are twips from the surface's top left corner (x to the right, y down; on a
// page 1 mm = 56.7 twips, on a screen 15 twips = 1 pixel); pen widths are twips as well. Text sizes
// come from a TextMetrics, so that tests measure with a fixed pitch and the program with its fonts.
//
// A drawing call hands one finished operation (the text or shape with the state it used) to the
// surface's painter; RecordingCanvas keeps them as a page document, the Qt surfaces paint them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kelvo::report {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Colour `number` of the classic 16-colour palette (0 black, 1 dark blue, 2 dark green, 3 dark
// cyan, 4 dark red, 5 dark magenta, 6 dark yellow, 7 light grey, 8 dark grey, 9 blue, 10 green,
// 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white); black for any other number.
Rgb PaletteColor(int number);

// Line styles, in the numbering of the old controls' PenStyle (0 solid .. 6 inside solid).
enum class PenStyle { Solid = 0, Dash, Dot, DashDot, DashDotDot, Null, InsideSolid };
// Fill styles, in the numbering of the old controls' BrushStyle (0 solid, 1 transparent, 2..7 hatches).
enum class BrushStyle { Solid = 0, Transparent, Horizontal, Vertical, FDiag, BDiag, Cross, DiagCross };

// The stored names of the two report fonts; the backends draw them with IPAGothic and IPAMincho.
inline constexpr std::string_view kGothicFontName = "ＭＳ ゴシック";
inline constexpr std::string_view kMinchoFontName = "ＭＳ 明朝";

// Font as a text operation used it.
struct FontSpec {
    std::string name{kGothicFontName};
    double pt = 10.0;        // size in points
    bool underline = false;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// Measures text in twips.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of `utf8` in `font`.
    virtual double width(std::string_view utf8, const FontSpec& font) const = 0;
    // Height of a line of `font` (the old controls' TextHeight of any one-line text).
    virtual double height(const FontSpec& font) const = 0;
};

// A text: its top left corner at (x, y) before rotation; `angle` in tenths of a degree
// counter-clockwise about that corner (-900 writes downwards).
struct TextOp {
    double x = 0, y = 0;
    std::string text;
    FontSpec font;
    Rgb colour;
    double angle = 0;
};

// A shape with the pen and brush it used. Coordinates by kind: Line x1 y1 x2 y2; Rect x1 y1 x2 y2
// (two opposite corners); Circle cx cy r; Ellipse x1 y1 x2 y2 (bounding box); Polygon and Polyline
// x y pairs. `start` and `end` are the arc angles of circles and ellipses in radians
// counter-clockwise from 3 o'clock; NaN draws the whole figure. Rect, Circle, Ellipse and Polygon
// are filled with the brush; Polyline never.
struct ShapeOp {
    enum Kind { Line, Rect, Circle, Ellipse, Polygon, Polyline };
    Kind kind = Line;
    std::vector<double> coords;
    double start = std::numeric_limits<double>::quiet_NaN();
    double end = std::numeric_limits<double>::quiet_NaN();
    Rgb pen;
    double penWidth = 0;  // twips; 0 is the thinnest line the device draws
    PenStyle penStyle = PenStyle::Solid;
    Rgb brush;
    BrushStyle brushStyle = BrushStyle::Transparent;
};

using DrawOp = std::variant<TextOp, ShapeOp>;

class DrawSurface {
public:
    explicit DrawSurface(const TextMetrics& metrics) : metrics_(&metrics) {}
    virtual ~DrawSurface() = default;
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    // --- state
    void setCurrentPos(double x, double y) { x_ = x; y_ = y; }
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setFontName(std::string_view name) { font_.name = std::string(name); }
    const std::string& fontName() const { return font_.name; }
    void setFontSize(double pt) { font_.pt = pt; }
    double fontSize() const { return font_.pt; }
    void setFontUnderline(bool on) { font_.underline = on; }
    bool fontUnderline() const { return font_.underline; }
    void setFontBold(bool on) { font_.bold = on; }
    bool fontBold() const { return font_.bold; }
    void setFontItalic(bool on) { font_.italic = on; }
    bool fontItalic() const { return font_.italic; }
    const FontSpec& font() const { return font_; }
    void setTextColor(Rgb c) { textColour_ = c; }
    Rgb textColor() const { return textColour_; }
    void setTextAngle(double tenthsOfDegree) { angle_ = tenthsOfDegree; }
    double textAngle() const { return angle_; }
    void setPenColor(Rgb c) { pen_ = c; }
    Rgb penColor() const { return pen_; }
    void setPenWidth(double twips) { penWidth_ = twips; }
    double penWidth() const { return penWidth_; }
    void setPenStyle(PenStyle s) { penStyle_ = s; }
    PenStyle penStyle() const { return penStyle_; }
    void setBrushColor(Rgb c) { brush_ = c; }
    Rgb brushColor() const { return brush_; }
    void setBrushStyle(BrushStyle s) { brushStyle_ = s; }
    BrushStyle brushStyle() const { return brushStyle_; }

    // --- measuring, in the current font
    double textWidth(std::string_view utf8) const { return metrics_->width(utf8, font_); }
    double textHeight() const { return metrics_->height(font_); }
    const TextMetrics& metrics() const { return *metrics_; }

    // --- drawing
    // `utf8` with its top left corner at the current position, which stays where it is.
    void text(std::string_view utf8) { paint(TextOp{x_, y_, std::string(utf8), font_, textColour_, angle_}); }
    // The same at (x, y), which becomes the current position.
    void text(double x, double y, std::string_view utf8) { setCurrentPos(x, y); text(utf8); }
    void line(double x1, double y1, double x2, double y2) { shape(ShapeOp::Line, {x1, y1, x2, y2}); }
    void rectangle(double x1, double y1, double x2, double y2) { shape(ShapeOp::Rect, {x1, y1, x2, y2}); }
    // A circle about (x, y) of radius r, or its arc from `start` to `end` (radians; NaN = whole).
    void circle(double x, double y, double r, double start = std::nan(""), double end = std::nan(""))
    {
        shape(ShapeOp::Circle, {x, y, r}, start, end);
    }
    void ellipse(double x1, double y1, double x2, double y2, double start = std::nan(""), double end = std::nan(""))
    {
        shape(ShapeOp::Ellipse, {x1, y1, x2, y2}, start, end);
    }
    void polygon(std::span<const std::pair<double, double>> corners) { shape(ShapeOp::Polygon, Flatten(corners)); }
    void polyline(std::span<const std::pair<double, double>> points) { shape(ShapeOp::Polyline, Flatten(points)); }

protected:
    // The painter of the surface: records or draws one finished operation.
    virtual void paint(const DrawOp& op) = 0;
    void setMetrics(const TextMetrics& metrics) { metrics_ = &metrics; }

private:
    void shape(ShapeOp::Kind kind, std::vector<double> coords, double start = std::nan(""), double end = std::nan(""))
    {
        paint(ShapeOp{kind, std::move(coords), start, end, pen_, penWidth_, penStyle_, brush_, brushStyle_});
    }
    static std::vector<double> Flatten(std::span<const std::pair<double, double>> points)
    {
        std::vector<double> v;
        v.reserve(points.size() * 2);
        for (const auto& [x, y] : points) {
            v.push_back(x);
            v.push_back(y);
        }
        return v;
    }

    const TextMetrics* metrics_;
    double x_ = 0, y_ = 0;
    FontSpec font_;
    Rgb textColour_;
    double angle_ = 0;
    Rgb pen_;
    double penWidth_ = 0;
    PenStyle penStyle_ = PenStyle::Solid;
    Rgb brush_;
    BrushStyle brushStyle_ = BrushStyle::Transparent;
};

}  // namespace kelvo::report
