// LineControl: the old line control, a straight line between two points given in twips relative to
// its parent (horizontal, vertical or slanting). It covers the box spanned by the two points and
// lets mouse clicks through to what lies under it.
#pragma once

#include <QColor>
#include <QWidget>

namespace kelvo::gui {

class LineControl : public QWidget {
    Q_OBJECT

public:
    explicit LineControl(QWidget* parent = nullptr);

    // The line from (x1, y1) to (x2, y2), twips in the parent.
    void setLine(int x1, int y1, int x2, int y2);
    // The colour of the line (default: the palette's text colour).
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;  // pixels within the widget
    QColor colour_;
};

}  // namespace kelvo::gui
