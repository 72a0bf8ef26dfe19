// Picture boxes that draw a sketch: the drawing interface of report pages and screen pictures
// (report/canvas/drawsurface.h) over a QPainter, in twips from the picture's corner, and a framed
// picture widget that paints one drawing routine on it. The routines themselves stay free of Qt.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <functional>

#include "gui/print/qtmetrics.h"
#include "report/canvas/drawsurface.h"

class QPainter;

namespace kelvo::gui {

// Text sizes of one Qt font, in twips of the screen (15 a pixel), whatever font a text names.
class FontTextMetrics : public report::TextMetrics {
public:
    explicit FontTextMetrics(const QFont& font) : fm_(font) {}
    double width(std::string_view utf8, const report::FontSpec& font) const override;
    double height(const report::FontSpec& font) const override;

private:
    QFontMetricsF fm_;
};

// A drawing surface over `painter`, whose units are twips from the painter's origin (15 twips a
// pixel); texts and shapes are painted as on a report page, in the fonts they name.
class PainterSurface : public report::DrawSurface {
public:
    explicit PainterSurface(QPainter& painter);

protected:
    void paint(const report::DrawOp& op) override;

private:
    QPainter& painter_;
    QtTextMetrics metrics_;
};

// A picture box with a single border that draws its sketch (in twips from its corner) whenever it
// is painted. Controls may stand on it as on any picture box.
class SketchPicture : public QFrame {
    Q_OBJECT
public:
    using Sketch = std::function<void(report::DrawSurface&)>;
    explicit SketchPicture(QWidget* parent = nullptr);
    void setSketch(Sketch sketch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Sketch sketch_;
};

}  // namespace kelvo::gui
