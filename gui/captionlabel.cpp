// A label whose wrapped caption breaks at its runs of blanks (see captionlabel.h).
#include "gui/captionlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>

namespace kelvo::gui {

namespace {

// The fewest blanks in a row that set two parts of a caption apart.
constexpr int kRunBlanks = 2;

bool Blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x3000); }

QString WithoutEndBlanks(QString line)
{
    qsizetype end = line.size();
    while (end > 0 && Blank(line[end - 1])) --end;
    line.truncate(end);
    return line;
}

// The lines of one paragraph (no line break in it) as Qt's word wrap lays it out.
QStringList ParagraphLines(const QString& paragraph, const QFont& font, int width, QPaintDevice* device)
{
    if (paragraph.isEmpty()) return {QString()};
    QTextLayout layout(paragraph, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << WithoutEndBlanks(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// The width of `text` set on one line (pixels).
qreal OneLineWidth(const QString& text, const QFont& font, QPaintDevice* device)
{
    return QFontMetricsF(font, device).horizontalAdvance(text);
}

Qt::LayoutDirection DirectionOf(const QString& text) { return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight; }

// Breaks `paragraph` at its runs of blanks while it does not fit; appends its lines to `lines` and
// tells whether it broke at a run at all.
bool BreakParagraphAtRuns(QString paragraph, const QFont& font, int width, QPaintDevice* device, QStringList& lines)
{
    bool broke = false;
    QStringList rest = ParagraphLines(paragraph, font, width, device);
    while (rest.size() > 1) {
        // The last run of blanks, after the first character and before the last, with what goes
        // before it fitting the line.
        qsizetype cut = -1, resume = -1;
        for (qsizetype from = 1; from < paragraph.size();) {
            if (!Blank(paragraph[from]) || Blank(paragraph[from - 1])) {
                ++from;
                continue;
            }
            qsizetype to = from;
            while (to < paragraph.size() && Blank(paragraph[to])) ++to;
            if (to - from >= kRunBlanks && to < paragraph.size() &&
                OneLineWidth(paragraph.left(from), font, device) <= width) {
                cut = from;
                resume = to;
            }
            from = to;
        }
        if (cut < 0) break;
        lines << paragraph.left(cut);
        paragraph = paragraph.mid(resume);
        broke = true;
        rest = ParagraphLines(paragraph, font, width, device);
    }
    lines << rest;
    return broke;
}

}  // namespace

QStringList QtWrappedLines(const QString& text, const QFont& font, int width, QPaintDevice* device)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) lines << ParagraphLines(paragraph, font, width, device);
    return lines;
}

QStringList BlankRunLines(const QString& text, const QFont& font, int width, QPaintDevice* device)
{
    QStringList lines;
    bool broke = false;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        broke = BreakParagraphAtRuns(paragraph, font, width, device, lines) || broke;
    return broke ? lines : QStringList();
}

QStringList CaptionLabel::lines() const
{
    if (!wordWrap()) {
        QStringList lines;
        for (const QString& line : text().split(QLatin1Char('\n'))) lines << WithoutEndBlanks(line);
        return lines;
    }
    const QStringList atRuns = runLines();
    if (!atRuns.isEmpty()) return atRuns;
    return QtWrappedLines(text(), font(), textRoom().width(), const_cast<CaptionLabel*>(this));
}

QStringList CaptionLabel::runLines() const
{
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    // A label with a buddy shows its "&" as an underline: Qt paints it.
    if (!wordWrap() || !plain || text().isEmpty() || !pixmap().isNull() || movie() || buddy()) return {};
    const int width = textRoom().width();
    if (text() != laidText_ || width != laidWidth_ || font() != laidFont_) {
        laidText_ = text();
        laidWidth_ = width;
        laidFont_ = font();
        laidLines_ = BlankRunLines(laidText_, laidFont_, width, const_cast<CaptionLabel*>(this));
    }
    return laidLines_;
}

QRect CaptionLabel::textRoom() const
{
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0) indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(DirectionOf(text()), alignment());
        if (a & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight) room.setRight(room.right() - indent);
        if (a & Qt::AlignTop) room.setTop(room.top() + indent);
        if (a & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    const QStringList lines = runLines();
    if (lines.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel paints a plain text, with the lines broken here instead of by its word wrap.
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const Qt::LayoutDirection direction = DirectionOf(text());
    const int flags = int(QStyle::visualAlignment(direction, alignment())) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, textRoom(), flags, option.palette, isEnabled(), lines.join(QLatin1Char('\n')),
                          foregroundRole());
}

}  // namespace kelvo::gui
