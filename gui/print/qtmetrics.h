// The report fonts in Qt: the stored faces "ＭＳ ゴシック" and "ＭＳ 明朝" drawn with IPAGothic and
// IPAMincho (hinting off, so widths scale linearly), and text metrics measured on a 1440-dpi image,
// where one pixel is one twip.
#pragma once

#include <QFont>

#include "report/canvas/drawsurface.h"

namespace kelvo::gui {

// The Qt font of a recorded font: the family that renders its face, its point size, underline,
// bold and italic, hinting off.
QFont ReportFont(const report::FontSpec& font);

// Widths and heights of the report fonts in twips.
class QtTextMetrics : public report::TextMetrics {
public:
    double width(std::string_view utf8, const report::FontSpec& font) const override;
    double height(const report::FontSpec& font) const override;
    // From the top of a line to its baseline.
    double ascent(const report::FontSpec& font) const;
};

}  // namespace kelvo::gui
