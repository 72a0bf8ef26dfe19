// UsuiSinTaniForm: the window of the unit design infiltration screen over its controller
// (usuisintani.h), its fields (tanifields.h) and its files (tanifiles.h): the kind options, the
// six result lists, the formula box, the combination and scale lists, the sketch page, the six input
// frames, the clearing and same-value buttons, the file buttons and the two ways out.
#pragma once

#include <functional>
#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "gui/form.h"
#include "gui/navigator.h"
#include "report/canvas/pagecanvas.h"
#include "tools/unitinfil/tanifields.h"
#include "tools/unitinfil/tanifiles.h"
#include "tools/unitinfil/unitinfilparts.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {

class UsuiSinTaniForm : public Form {
public:
    UsuiSinTaniForm(UnitInfilParts& parts, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

    UsuiSinTani& controller() { return screen_; }
    TaniFiles& files() { return files_; }
    // The sketch page on show (what "頁コピー" copies).
    const report::PageDocument& sketchPage() const { return sketch_; }

protected:
    void refresh() override;
    // Each activation (the first showing, the return from the preview or from another window)
    // centres the window again.
    bool event(QEvent* event) override;

private:
    void drawSketch(int16_t combination, float scale);
    void wireResultLists();

    UnitInfilParts parts_;
    UsuiSinTani screen_;
    TaniFiles files_;
    TaniFocusValue focus_;
    report::PageDocument sketch_;
    std::string shownSketch_;
};

}  // namespace kelvo::gui
