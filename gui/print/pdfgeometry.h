// The geometry of the PDF writer's shapes, as Qt's painter builds them: points, painter paths of
// lines and cubic curves, Qt's Bezier ellipses and arcs, and the exact bounds of a path.
#pragma once

#include <vector>

namespace kelvo::gui::pdf {

// A point, in twips from the paper's top left corner.
struct Pt {
    double x = 0, y = 0;
};
// Whether two points are the same to Qt's fuzzy compare.
bool Same(Pt a, Pt b);

// A painter path: subpaths of lines and cubic curves.
struct Path {
    enum Kind : char { Move, Line, Curve };
    std::vector<Kind> kinds;
    std::vector<Pt> pts;  // one for Move and Line, three for Curve
    void moveTo(Pt p)
    {
        if (!kinds.empty() && kinds.back() == Move) {
            pts.back() = p;
            return;
        }
        kinds.push_back(Move);
        pts.push_back(p);
    }
    void lineTo(Pt p)
    {
        if (!pts.empty() && Same(pts.back(), p)) return;
        kinds.push_back(Line);
        pts.push_back(p);
    }
    void cubicTo(Pt c1, Pt c2, Pt e)
    {
        kinds.push_back(Curve);
        pts.insert(pts.end(), {c1, c2, e});
    }
    // Closes the subpath begun last with a line back to its start.
    void close()
    {
        std::size_t at = pts.size(), k = kinds.size();
        while (k > 0) {
            --k;
            at -= kinds[k] == Curve ? 3 : 1;
            if (kinds[k] == Move) break;
        }
        if (at < pts.size()) lineTo(pts[at]);
    }
};

// A rectangle: its top left corner, its width and its height.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    Pt center() const { return {x + w / 2, y + h / 2}; }
};

// The point of the ellipse in `r` at `angle` degrees, as Qt finds it.
Pt EllipsePoint(const Box& r, double angle);
// The whole ellipse in `r` as a subpath of its own, as QPainterPath::addEllipse adds it.
void AddEllipse(Path& path, const Box& r);
// The arc of the ellipse in `r` from `start` over `sweep` degrees, joined to the path by a line,
// as QPainterPath::arcTo adds it.
void ArcTo(Path& path, const Box& r, double start, double sweep);
// The exact bounds of `path`, curves by their extremes, as QPainterPath::boundingRect gives them.
Box Bounds(const Path& path);

}  // namespace kelvo::gui::pdf
