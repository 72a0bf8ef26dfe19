// A read-only text wrapped where Japanese text allows (see wrappedtext.h).
#include "gui/wrappedtext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <string_view>

#include "report/canvas/linebreak.h"

namespace kelvo::gui {

WrappedText::WrappedText(const QString& text, QWidget* parent) : QScrollArea(parent), label_(new QLabel)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // a caption: no stop in the tab chain
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // rewrap() sizes the label itself, so the area must not resize it.
    setWidgetResizable(false);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The line breaks are already in the text given to the label; its own wrapping would add
    // others.
    label_->setWordWrap(false);
    setWidget(label_);
    viewport()->setAutoFillBackground(false);
    label_->setAutoFillBackground(false);
    setText(text);
}

void WrappedText::setText(const QString& text)
{
    text_ = text;
    rewrap();
}

QStringList WrappedText::lines() const
{
    keepWrapped();
    return lines_;
}

const QLabel& WrappedText::label() const
{
    keepWrapped();
    return *label_;
}

void WrappedText::keepWrapped() const
{
    // A hidden widget may not have had its resize event yet, so the getters compare size and font
    // with those of the last wrap. The const_cast lets them refresh what is only a cached layout.
    if (contentsRect().size() != wrappedSize_ || label_->font() != wrappedFont_)
        const_cast<WrappedText*>(this)->rewrap();
}

int WrappedText::lineWidth() const
{
    keepWrapped();
    const int full = contentsRect().width();
    return scrolls() ? full - verticalScrollBar()->sizeHint().width() : full;
}

bool WrappedText::scrolls() const
{
    keepWrapped();
    // The policy set by rewrap() is itself the record of whether the text scrolls; another place
    // that changed it would falsify this answer and lineWidth().
    return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

QStringList WrappedText::wrap(int width) const
{
    const QFontMetricsF fm(label_->font());
    const auto widthOf = [&fm](std::string_view piece) {
        return fm.horizontalAdvance(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
    };
    QStringList lines;
    for (const std::string& line : report::BreakLines(text_.toStdString(), width, widthOf))
        lines << QString::fromStdString(line);
    return lines;
}

void WrappedText::rewrap()
{
    // Changing the scroll bar policy below can trigger a resize event, which calls this method
    // again; the flag stops that recursion.
    if (wrapping_) return;
    wrapping_ = true;
    const QFontMetrics fm(label_->font());
    const auto heightOf = [&fm](qsizetype lines) {
        // The last line needs no gap after it: with height 18 and spacing 20, three lines take 18
        // + 2 × 20 = 58 pixels.
        return lines <= 0 ? 0 : fm.height() + static_cast<int>(lines - 1) * fm.lineSpacing();
    };
    const QRect room = contentsRect();
    // contentsRect() does not shrink when the scroll bar appears, so this stamp stays valid after
    // the policy changes.
    wrappedSize_ = room.size();
    wrappedFont_ = label_->font();
    int width = room.width();
    QStringList lines = wrap(width);
    // Too long for its place: the scroll bar takes its width and the text wraps beside it.
    const bool scroll = heightOf(lines.size()) > room.height();
    if (scroll) {
        width -= verticalScrollBar()->sizeHint().width();
        lines = wrap(width);
    }
    setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    lines_ = lines;
    label_->setText(lines.join(QLatin1Char('\n')));
    // The label is at least as tall as the place, and its width is held at 0 when the bar is wider
    // than the room.
    label_->resize(std::max(width, 0), std::max(label_->sizeHint().height(), room.height()));
    wrapping_ = false;
}

void WrappedText::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    rewrap();
}

void WrappedText::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    // A new font can leave the size as it is, in which case no resize event would wrap the text
    // again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) rewrap();
}

}  // namespace kelvo::gui
