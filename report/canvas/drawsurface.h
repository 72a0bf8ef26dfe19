// The one drawing interface of report pages and screen pictures, standard library only: a report
// page draws on a page canvas, a picture box on a widget, and each drawing routine is written once
// against this interface. Sizes of text come from a TextMetrics, so that tests measure with a fixed
// pitch and the program with its fonts.
#pragma once

#include <string>

namespace kelvo::report {

// Measures text in the surface's units.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of `text` (UTF-8) in the current font.
    virtual double textWidth(const std::string& text) const = 0;
    // Height of a line of the current font.
    virtual double textHeight() const = 0;
};

// A surface with its own user scale (x to the right, y downwards unless the scale says otherwise).
class DrawSurface {
public:
    virtual ~DrawSurface() = default;
    // A straight line from (x1, y1) to (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // `text` (UTF-8) with its top left corner at (x, y).
    virtual void text(double x, double y, const std::string& text) = 0;
    // The metrics of the surface's current font.
    virtual const TextMetrics& metrics() const = 0;
};

}  // namespace kelvo::report
