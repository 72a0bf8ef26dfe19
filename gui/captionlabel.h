// CaptionLabel: a label whose word-wrapped caption breaks at its runs of blanks. The old captions
// set their parts apart with a run of blanks ("オリフィスの流量係数(C1)   一般にC1=0.6"); Qt's word
// wrap would split such a caption between any two kanji or kana wherever the width ends. Where a
// paragraph of a wrapped plain-text caption does not fit its line and holds a run of two or more
// blanks (half-width, full-width or tabs) after its first character, the line ends at the last such
// run that leaves the line fitting, the run's blanks dropped; the rest goes on the next line and is
// broken the same way, and what holds no such run breaks as Qt breaks it. A caption that fits, or
// that has no run to break at, is painted by QLabel itself, unchanged.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>

namespace kelvo::gui {

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The lines the caption shows at the label's present size and font: broken at its runs of
    // blanks where the rule above applies, else as Qt's word wrap breaks them (one line when the
    // label does not wrap). The blanks at the end of a line are left out.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The lines when at least one breaks at a run of blanks; empty when Qt's own layout stands.
    QStringList runLines() const;
    // The room the text is laid out in (QLabel's: contents less margin and indent).
    QRect textRoom() const;

    // The last layout asked for, kept while text, width and font stay.
    mutable QString laidText_;
    mutable int laidWidth_ = -1;
    mutable QFont laidFont_;
    mutable QStringList laidLines_;
};

// The lines of `text` as Qt's word wrap breaks it in `width` pixels with `font` on `device` (the
// widget, for its dots per inch), each without its blanks at the end; a line break in the text
// ends a line.
QStringList QtWrappedLines(const QString& text, const QFont& font, int width, QPaintDevice* device);

// The lines of `text` where its paragraphs break at runs of blanks (the rule of CaptionLabel) in
// `width` pixels; empty when no paragraph breaks at a run, that is where Qt's word wrap stands.
QStringList BlankRunLines(const QString& text, const QFont& font, int width, QPaintDevice* device);

}  // namespace kelvo::gui
