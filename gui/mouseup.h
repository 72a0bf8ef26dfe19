// Buttons that tell when a mouse button is released over them, after their click: the old
// controls ran Click and then MouseUp, and several commands act on the release only.
#pragma once

#include <QPushButton>
#include <QRadioButton>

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

}  // namespace kelvo::gui
