// The page preview (see pagepreview.h).
#include "gui/print/pagepreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/print/pagepainter.h"

namespace kelvo::gui {

namespace {
// Shows one page of a recorded document at a time on a sheet widget inside a scroll area. The
// sheet keeps no page state: it asks the preview for the document, page number and zoom whenever
// it sizes or paints itself. The buttons go through the same setters as outside callers, and those
// clamp their input, so the click handlers need no range checks. After a change the setters resize
// or repaint the sheet and bring the button states up to date.
constexpr double kScreenDpi = 96.0;
constexpr double kZoomStep = 1.25;
constexpr double kZoomMin = 0.2, kZoomMax = 5.0;
}  // namespace

// The paper of the page on show, painted at the preview's zoom.
class PageSheet : public QWidget {
public:
    explicit PageSheet(PagePreview& preview) : QWidget(nullptr), preview_(preview)
    {
        // The paint handler fills the whole sheet, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Zoom 1.0 gives 96 / 1440 = 1/15 pixel per twip, so paper 11906 twips wide shows 794 pixels
    // wide.
    double pixelsPerTwip() const { return preview_.zoom() * kScreenDpi / 1440.0; }
    void resizeToPage()
    {
        const auto& doc = preview_.document();
        const double s = pixelsPerTwip();
        setFixedSize(qMax(1, qRound(doc.width * s)), qMax(1, qRound(doc.height * s)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::gray);
        // Drawn before scaling so the border stays one pixel; drawRect reaches one pixel past the
        // given size, hence the -1.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        const double s = pixelsPerTwip();
        painter.scale(s, s);
        PaintPage(painter, preview_.document(), preview_.currentPage());
    }

private:
    PagePreview& preview_;
};

PagePreview::PagePreview(QWidget* parent) : QWidget(parent)
{
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        bar->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("|<"), QStringLiteral("最初のページ"));
    prev_ = button(QStringLiteral("<"), QStringLiteral("前のページ"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setAlignment(Qt::AlignCenter);
    // Reserving room for four-digit numbers keeps the buttons from shifting as the page number
    // grows.
    pageLabel_->setMinimumWidth(pageLabel_->fontMetrics().horizontalAdvance(QStringLiteral(" 9999 / 9999 ")));
    bar->addWidget(pageLabel_);
    next_ = button(QStringLiteral(">"), QStringLiteral("次のページ"));
    last_ = button(QStringLiteral(">|"), QStringLiteral("最後のページ"));
    bar->addSpacing(12);
    zoomOut_ = button(QStringLiteral("－"), QStringLiteral("縮小"));
    zoomIn_ = button(QStringLiteral("＋"), QStringLiteral("拡大"));
    bar->addStretch(1);

    sheet_ = new PageSheet(*this);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setWidget(sheet_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { setCurrentPage(1); });
    connect(prev_, &QToolButton::clicked, this, [this] { setCurrentPage(current_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { setCurrentPage(current_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { setCurrentPage(pageCount()); });
    connect(zoomIn_, &QToolButton::clicked, this, [this] { setZoom(zoom_ * kZoomStep); });
    connect(zoomOut_, &QToolButton::clicked, this, [this] { setZoom(zoom_ / kZoomStep); });
    sheet_->resizeToPage();
    updateControls();
}

PagePreview::~PagePreview() = default;

int PagePreview::pageCount() const { return static_cast<int>(doc_.pages.size()); }

void PagePreview::setDocument(report::PageDocument doc)
{
    doc_ = std::move(doc);
    // 0 is no page of a filled document, so the call below sees a change and emits even when page
    // 1 was on show before.
    current_ = 0;
    sheet_->resizeToPage();
    setCurrentPage(1);
    // With no pages that call returns early, so the refresh and the signal are done here.
    if (pageCount() == 0) {
        updateControls();
        sheet_->update();
        emit currentPageChanged(0);
    }
}

void PagePreview::setCurrentPage(int page)
{
    // std::clamp needs its lower bound not above the upper one, which 1 and 0 would break.
    const int clamped = pageCount() == 0 ? 0 : std::clamp(page, 1, pageCount());
    if (clamped == current_) return;
    current_ = clamped;
    updateControls();
    sheet_->update();
    scroll_->ensureVisible(0, 0);
    emit currentPageChanged(current_);
}

void PagePreview::setZoom(double zoom)
{
    zoom = std::clamp(zoom, kZoomMin, kZoomMax);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    sheet_->resizeToPage();
    sheet_->update();
    updateControls();
}

void PagePreview::setNavigationVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{first_, prev_, pageLabel_, next_, last_, zoomOut_, zoomIn_})
        w->setVisible(visible);
}

void PagePreview::fitWidth()
{
    const int room = scroll_->viewport()->width() - 2;
    if (room <= 0 || doc_.width <= 0) return;
    // A viewport of 1002 pixels leaves 1000 for paper 793.73 pixels wide at zoom 1.0, so the zoom
    // becomes about 1.26; setZoom still clamps it.
    setZoom(room / (doc_.width * kScreenDpi / 1440.0));
}

void PagePreview::updateControls()
{
    const int n = pageCount();
    // An empty document shows "0 / 0", and the tests below then disable the four page buttons.
    pageLabel_->setText(QStringLiteral("%1 / %2").arg(current_).arg(n));
    first_->setEnabled(current_ > 1);
    prev_->setEnabled(current_ > 1);
    next_->setEnabled(current_ < n);
    last_->setEnabled(current_ < n);
    zoomIn_->setEnabled(zoom_ < kZoomMax);
    zoomOut_->setEnabled(zoom_ > kZoomMin);
}

}  // namespace kelvo::gui
