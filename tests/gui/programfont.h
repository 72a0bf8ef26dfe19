// The program's screen font for the length of a test, for the tests that measure texts as the
// screens show them.
#pragma once

#include <QApplication>
#include <QFont>

#include "gui/fonts.h"

namespace kelvo::gui {

class ProgramFont {
public:
    ProgramFont() : kept_(QApplication::font()) { QApplication::setFont(UiFont(kGothicFace, kScreenFontPoints)); }
    ~ProgramFont() { QApplication::setFont(kept_); }
    ProgramFont(const ProgramFont&) = delete;
    ProgramFont& operator=(const ProgramFont&) = delete;

private:
    QFont kept_;
};

}  // namespace kelvo::gui
