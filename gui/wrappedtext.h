// WrappedText: a read-only text of a screen (a guide, an explanation) wrapped to its width where
// Japanese text allows (report/canvas/linebreak.h: no line begins with 、。」ー or a small kana, none
// ends with 「（, Latin runs stay whole, a clause's end is preferred), in the widget's font. A
// paragraph's leading blanks indent each of its lines. A text longer than its place scrolls: a
// vertical scroll bar appears and the text wraps to the width left beside it.
#pragma once

#include <QFont>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;

namespace kelvo::gui {

class WrappedText : public QScrollArea {
    Q_OBJECT

public:
    explicit WrappedText(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The lines as they are shown now (for the widget's present size and font, also while it is
    // hidden and has not had its resize event yet).
    QStringList lines() const;
    // The width the lines are wrapped to (pixels).
    int lineWidth() const;
    // Whether the text is longer than its place, so that it scrolls.
    bool scrolls() const;
    // The label that shows the lines.
    const QLabel& label() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rewrap();
    // Wraps again when the size or the font changed since the last wrap.
    void keepWrapped() const;
    QStringList wrap(int width) const;

    QString text_;
    QStringList lines_;
    QLabel* label_;
    bool wrapping_ = false;
    QSize wrappedSize_;  // what the lines were wrapped for
    QFont wrappedFont_;
};

}  // namespace kelvo::gui
