// A picture box that scrolls: it shows a drawing at its own size from the box's top-left corner,
// with scroll bars when the drawing is larger than the box, so that every part of it can be
// reached; a short text stands centred in the box instead while there is no drawing. The sketch
// areas of the outlet sheets show their facility's page in it.
#pragma once

#include <QImage>
#include <QRectF>
#include <QScrollArea>

#include "report/canvas/pagecanvas.h"

class QLabel;

namespace kelvo::gui {

// What the drawing of page `page` (1-based) of `doc` covers, in twips from the paper's top-left
// corner: every shape with its pen and every text with its measured box (turned with the text).
// The footer is not part of the drawing. An empty rectangle for a page without drawing or outside
// the document.
QRectF DrawnBounds(const report::PageDocument& doc, int page);

class ScrollPicture : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPicture(QWidget* parent = nullptr);

    // Shows `image` at its size from the top-left corner. A drawing of another size than the one
    // shown starts at the top left; one of the same size keeps the view where it is.
    void setImage(const QImage& image);
    // Shows the top-left part of page `page` of `doc` drawn at `dpi` dots per inch that holds the
    // whole drawing (a margin of kDrawnMarginMm beyond it) and fills the box at least.
    void showPage(const report::PageDocument& doc, int page, int dpi);
    // Shows `text` centred in the box, wrapped at its width, instead of a drawing.
    void setText(const QString& text);

    QString text() const;
    // The drawing shown; null while a text or nothing is shown.
    const QImage& image() const { return image_; }
    // The size of what can be scrolled through (the drawing, at least the box's inside), pixels.
    QSize extent() const;

    static constexpr double kDrawnMarginMm = 2.0;

private:
    QLabel* content_ = nullptr;
    QImage image_;
};

}  // namespace kelvo::gui
