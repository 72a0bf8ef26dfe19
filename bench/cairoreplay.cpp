// A recorded page document replayed with cairo (see cairoreplay.h). The drawing follows the Qt
// replay operation by operation: coordinates in twips under a scale to points, texts at the top of
// their line plus the face's ascent, the same dash patterns and hatch lines.
#include "bench/cairoreplay.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "gui/print/pagerules.h"
#include "gui/print/qtmetrics.h"

namespace kelvo::bench {

namespace {

// Cairo's PDF surface measures in points, so the page is drawn under a scale of 1/20. Font sizes
// are multiplied by 20 to compensate: 10 pt becomes 200 units, which land as 10 pt on paper.
constexpr double kTwipsPerPoint = 20.0;
constexpr double kHairline = 1.0;           // a pen of width 0: one twip
using gui::kThinStyledWidth;

const gui::QtTextMetrics& Metrics()
{
    // Built on the first call, then shared by every later write.
    static const gui::QtTextMetrics metrics;
    return metrics;
}

// The family that draws a stored face.
std::string FamilyOf(const std::string& face)
{
    // A substring match, so every face name containing the word lands on the one family. Other
    // names pass through unchanged for fontconfig to resolve.
    if (face.find("ゴシック") != std::string::npos || face == "IPAGothic") return "IPAGothic";
    if (face.find("明朝") != std::string::npos || face == "IPAMincho") return "IPAMincho";
    return face;
}

// The cairo faces of one write, by family, bold and italic: the regular face matched by
// fontconfig, with bold and italic synthesized by cairo.
class Faces {
public:
    Faces() = default;
    // The map owns one reference to each face and the destructor drops it; a copy would drop it
    // twice.
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces()
    {
        for (auto& [key, face] : faces_) cairo_font_face_destroy(face);
    }

    // The returned face still belongs to this object, so callers must not destroy it. Size is not
    // part of the key, because PaintText sets it on the context.
    cairo_font_face_t* get(const report::FontSpec& font)
    {
        const Key key{FamilyOf(font.name), font.bold, font.italic};
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::get<0>(key).c_str()));
        // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
        // The pattern names only the family, so weight and slant are left to the synthesis below.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match ? match : pattern);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        unsigned synth = 0;
        if (font.bold) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
        if (font.italic) synth |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
        if (synth) cairo_ft_font_face_set_synthesize(face, synth);
        return faces_.emplace(key, face).first->second;
    }

private:
    using Key = std::tuple<std::string, bool, bool>;
    std::map<Key, cairo_font_face_t*> faces_;
};

void SetColour(cairo_t* cr, report::Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// Sets the pen of `s`; false for no pen.
bool SetPen(cairo_t* cr, const report::ShapeOp& s)
{
    // Leaves before touching the context; the path is still pending and the caller has to drop it.
    if (s.penStyle == report::PenStyle::Null) return false;
    SetColour(cr, s.pen);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    const std::vector<double> pattern = gui::DashTwips(s.penStyle);
    if (pattern.empty()) {
        // Dashes persist in the context, so without this reset a solid line after a dashed one
        // would come out dashed.
        cairo_set_dash(cr, nullptr, 0, 0);
        // Cairo paints nothing at width 0, hence the one-twip substitute.
        cairo_set_line_width(cr, s.penWidth > 0 ? s.penWidth : kHairline);
    } else {
        cairo_set_dash(cr, pattern.data(), static_cast<int>(pattern.size()), 0);
        cairo_set_line_width(cr, std::max(s.penWidth, kThinStyledWidth));
    }
    return true;
}

// Strokes the current path with the pen of `s`, or drops it when there is no pen.
void Stroke(cairo_t* cr, const report::ShapeOp& s)
{
    // Either branch ends with an empty path. Cairo keeps a path until it is consumed, so a
    // leftover would be drawn with the next shape.
    if (SetPen(cr, s))
        cairo_stroke(cr);
    else
        cairo_new_path(cr);
}

// Hatch lines over the current path (which stays) by the fill style, in the brush colour.
void Hatch(cairo_t* cr, const report::ShapeOp& s)
{
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // cairo_clip consumes the path and cairo_restore does not bring paths back, so a copy is taken
    // for the outline that follows.
    cairo_path_t* area = cairo_copy_path(cr);
    const double w = x2 - x1, h = y2 - y1;
    // The save and restore confine the clip to these hatch lines; cairo can only shrink a clip, so
    // otherwise it would cut off later drawing.
    cairo_save(cr);
    cairo_clip(cr);
    for (const gui::HatchLine& l : gui::HatchLines(x1, y1, w, h, s.brushStyle)) {
        cairo_move_to(cr, l.x1, l.y1);
        cairo_line_to(cr, l.x2, l.y2);
    }
    SetColour(cr, s.brush);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, kHairline);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_append_path(cr, area);
    cairo_path_destroy(area);
}

// Fills the current path with the brush of `s` and outlines it with its pen.
void FillAndStroke(cairo_t* cr, const report::ShapeOp& s)
{
    switch (s.brushStyle) {
    case report::BrushStyle::Transparent: break;
    case report::BrushStyle::Solid:
        SetColour(cr, s.brush);
        // Preserving the path lets Stroke outline it afterwards, on top of the fill.
        cairo_fill_preserve(cr);
        break;
    default: Hatch(cr, s); break;
    }
    Stroke(cr, s);
}

// Adds the arc of the ellipse in the box (x, y, w, h) from `a0` over `span` degrees counter-clockwise.
void EllipseArc(cairo_t* cr, double x, double y, double w, double h, double a0, double span)
{
    const double rad = std::numbers::pi / 180.0;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    // The lower bound keeps a flat box from giving a scale of zero, a matrix cairo cannot invert
    // and answers with a lasting error.
    cairo_scale(cr, std::max(w / 2, 1e-3), std::max(h / 2, 1e-3));
    // With y pointing down, counter-clockwise on the page means decreasing angles. From 0 over 90
    // degrees, the arc runs from the right-hand point to the top.
    cairo_arc_negative(cr, 0, 0, 1, -a0 * rad, -(a0 + span) * rad);
    // The path keeps its points, while the pen is applied later under the restored matrix, so the
    // outline is not stretched with the ellipse.
    cairo_restore(cr);
}

void RoundShape(cairo_t* cr, double x, double y, double w, double h, const report::ShapeOp& s)
{
    // NaN in either angle means a full ellipse.
    if (std::isnan(s.start) || std::isnan(s.end)) {
        cairo_new_sub_path(cr);
        EllipseArc(cr, x, y, w, h, 0, 360);
        cairo_close_path(cr);
        FillAndStroke(cr, s);
        return;
    }
    const double deg = 180.0 / std::numbers::pi;
    // A negative sign on either angle asks for a pie with its radii; the size of the angle is in
    // the absolute value, in radians.
    const bool pie = s.start < 0 || s.end < 0;
    const double a0 = std::fabs(s.start) * deg;
    double span = std::fabs(s.end) * deg - a0;
    // Wraps an arc past 0 degrees: from 270 to 90 gives -180, so 180. Equal angles give a full
    // turn.
    if (span <= 0) span += 360.0;
    if (pie) {
        // Starting at the centre makes cairo join it to the arc's start; closing the path adds the
        // second radius.
        cairo_move_to(cr, x + w / 2, y + h / 2);
        EllipseArc(cr, x, y, w, h, a0, span);
        cairo_close_path(cr);
        FillAndStroke(cr, s);
    } else {
        // Keeps cairo from drawing a line from an earlier current point to the arc's start. An
        // open arc is stroked but never filled.
        cairo_new_sub_path(cr);
        EllipseArc(cr, x, y, w, h, a0, span);
        Stroke(cr, s);
    }
}

void PaintText(cairo_t* cr, Faces& faces, const report::TextOp& t)
{
    cairo_set_font_face(cr, faces.get(t.font));
    const double size = std::max(0.01, t.font.pt) * kTwipsPerPoint;
    cairo_set_font_size(cr, size);
    SetColour(cr, t.colour);
    const double ascent = Metrics().ascent(t.font);
    cairo_save(cr);
    cairo_translate(cr, t.x, t.y);
    // The angle is in tenths of a degree, counter-clockwise: 900 makes the text read upwards.
    // Rotating after the translation turns it about its top-left corner.
    if (t.angle != 0) cairo_rotate(cr, -t.angle / 10.0 * std::numbers::pi / 180.0);
    cairo_move_to(cr, 0, ascent);
    cairo_show_text(cr, t.text.c_str());
    if (t.font.underline) {
        double endX, endY;
        // Showing text moves the current point to the end of the text, so endX is its width along
        // the rotated baseline.
        cairo_get_current_point(cr, &endX, &endY);
        cairo_new_path(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_width(cr, size / 14);
        cairo_move_to(cr, 0, ascent + size / 10);
        cairo_line_to(cr, endX, ascent + size / 10);
        cairo_stroke(cr);
    }
    // The text leaves a current point behind, and cairo_restore would not clear it.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void PaintShape(cairo_t* cr, const report::ShapeOp& s)
{
    // The meaning of the coordinates depends on the kind; a shape with too few of them is skipped
    // silently.
    const auto& c = s.coords;
    switch (s.kind) {
    case report::ShapeOp::Line:
        if (c.size() >= 4) {
            cairo_move_to(cr, c[0], c[1]);
            cairo_line_to(cr, c[2], c[3]);
            Stroke(cr, s);
        }
        break;
    case report::ShapeOp::Rect:
        if (c.size() >= 4) {
            // The corners may come in either order, so the box is normalised first.
            cairo_rectangle(cr, std::min(c[0], c[2]), std::min(c[1], c[3]), std::fabs(c[2] - c[0]), std::fabs(c[3] - c[1]));
            FillAndStroke(cr, s);
        }
        break;
    case report::ShapeOp::Circle:
        // Centre and radius become a box: (100, 100, 50) gives left and top 50, width and height
        // 100.
        if (c.size() >= 3) RoundShape(cr, c[0] - c[2], c[1] - c[2], 2 * c[2], 2 * c[2], s);
        break;
    case report::ShapeOp::Ellipse:
        if (c.size() >= 4)
            RoundShape(cr, std::min(c[0], c[2]), std::min(c[1], c[3]), std::fabs(c[2] - c[0]), std::fabs(c[3] - c[1]), s);
        break;
    case report::ShapeOp::Polygon:
    case report::ShapeOp::Polyline:
        if (c.size() < 4) break;
        cairo_move_to(cr, c[0], c[1]);
        // An odd trailing number without its partner is ignored.
        for (std::size_t i = 2; i + 1 < c.size(); i += 2) cairo_line_to(cr, c[i], c[i + 1]);
        if (s.kind == report::ShapeOp::Polygon) {
            cairo_close_path(cr);
            FillAndStroke(cr, s);
        } else {
            Stroke(cr, s);
        }
        break;
    }
}

// The footer's texts, placed as the painter places them.
void PaintFooter(cairo_t* cr, Faces& faces, const report::PageDocument& doc, int page)
{
    for (const report::TextOp& t : gui::FooterTexts(doc, page)) PaintText(cr, faces, t);
}

}  // namespace

bool WriteCairoPdf(const report::PageDocument& doc, const std::string& path)
{
    // Returns before the surface is created, so no file is touched.
    if (doc.pages.empty()) return false;
    cairo_surface_t* surface =
        cairo_pdf_surface_create(path.c_str(), doc.width / kTwipsPerPoint, doc.height / kTwipsPerPoint);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "KELVO");
    if (!doc.setup.title.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, doc.setup.title.c_str());
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, glyph shapes and advances are not rounded to a device grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    Faces faces;
    for (std::size_t k = 0; k < doc.pages.size(); ++k) {
        // Saved and restored per page, otherwise the scale would multiply from page to page.
        cairo_save(cr);
        cairo_scale(cr, 1 / kTwipsPerPoint, 1 / kTwipsPerPoint);
        for (const report::DrawOp& op : doc.pages[k]) {
            if (const auto* t = std::get_if<report::TextOp>(&op))
                PaintText(cr, faces, *t);
            else
                PaintShape(cr, std::get<report::ShapeOp>(op));
        }
        // The footer counts pages from 1 and is painted last, over the page's own drawing.
        PaintFooter(cr, faces, doc, static_cast<int>(k) + 1);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    // Cairo errors stick to the context, so one check after all pages covers every call; it must
    // come before the context is destroyed.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so a write error may appear only now. The status
    // is read between this and the destruction.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn && written;
}

}  // namespace kelvo::bench
