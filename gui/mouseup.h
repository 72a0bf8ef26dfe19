// Buttons and labels that tell when a mouse button is released over them, after their click: the
// old controls ran Click and then MouseUp, and several commands act on the release only.
#pragma once

#include <QPushButton>
#include <QRadioButton>

#include "gui/captionlabel.h"

namespace kelvo::gui {

// An option button that tells when a mouse button is released on it, after its click (the old
// controls' Click followed by MouseUp); the keyboard selects it with the click alone.
class MouseUpRadio : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
signals:
    void mouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The same for a command button.
class MouseUpButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
signals:
    void mouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label that tells when it is clicked (left button pressed and released over it) and when a
// mouse button is released on it, as the old labels' Click and MouseUp. Its wrapped caption breaks
// at its runs of blanks (CaptionLabel).
class MouseUpLabel : public CaptionLabel {
    Q_OBJECT
public:
    using CaptionLabel::CaptionLabel;
signals:
    void clicked();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace kelvo::gui
