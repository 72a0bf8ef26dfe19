// The page preview: one page of a recorded document at a time in its own scroll view, with page
// navigation and zoom; usable as a window's part (the preview window, the main window's page area).
#pragma once

#include <QWidget>

#include "report/canvas/pagecanvas.h"

class QLabel;
class QScrollArea;
class QToolButton;

namespace kelvo::gui {

class PageSheet;

class PagePreview : public QWidget {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);
    ~PagePreview() override;

    // Shows `doc` from its first page (an empty document shows a blank area).
    void setDocument(report::PageDocument doc);
    const report::PageDocument& document() const { return doc_; }
    int pageCount() const;
    // The page on show (1-based; 0 when the document is empty).
    int currentPage() const { return current_; }
    // Shows page `page`, clamped to the document.
    void setCurrentPage(int page);
    // Zoom: 1.0 shows the paper at its size on a 96-dpi screen.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // Zoom so the whole page width fits the view.
    void fitWidth();
    // Shows or hides the navigation and zoom bar (a small page area shows the page alone).
    void setNavigationVisible(bool visible);

signals:
    void currentPageChanged(int page);

private:
    void updateControls();

    report::PageDocument doc_;
    int current_ = 0;
    double zoom_ = 1.0;
    QScrollArea* scroll_ = nullptr;
    PageSheet* sheet_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* prev_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

}  // namespace kelvo::gui
