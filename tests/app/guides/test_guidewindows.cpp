// The guide windows as a whole: each open function shows its window modally under its own name,
// and the combined-facility guides remember the case last chosen.
#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "app/guides/horyusisetudispform.h"
#include "app/guides/jidodisp.h"
#include "app/guides/sintodispform.h"
#include "app/network/startup.h"
#include "app/guides/tippeakcut.h"
#include "gui/fonts.h"
#include "gui/sketchpicture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/programfont.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {

using report::BreakAtBlankRuns;
using report::DrawAutoPattern;
using report::DrawOutletFacility;
using report::DrawSinto2Case;
using report::DrawSintoCase;
using report::ProcedureText;
using report::WrapText;
using report::kAutoNotes;
using report::kAutoPatternHeight;
using report::kAutoPatternWidth;
using report::kOutletSketchHeight;
using report::kOutletSketchWidth;
using report::kSinto2Case;
using report::kSintoCaseHeadlines;
using report::kSintoCases;
using report::kSintoPictureHeight;
using report::kSintoPictureWidth;
using report::kSintoSteps;
using report::kSintoStepsLeft;
namespace {

// The open functions show their windows modally and return when they are closed.
TEST(GuideWindows, OpenFunctionsShowTheirWindowModally)
{
    ProgramFont font;
    auto model = std::make_unique<Model>();
    fixture::OneStageOfPonds(*model);
    GuideMemory memory;
    // Each pair holds an opener and the object name its window must carry. The lambdas capture the
    // font's scope, `memory` and `model` by reference, which holds because they run inside this
    // test. Both combined-facility openers share the one `memory`, so what the first leaves there
    // is still present at the end.
    const std::vector<std::pair<std::function<void()>, std::string>> opens = {
        {[&] { ShowSintoGuide(nullptr, memory); }, "SintoDisp"},
        {[&] { ShowSinto2Guide(nullptr, memory); }, "SintoDisp2"},
        {[&] { ShowAutoGuide(nullptr); }, "JidoDisp"},
        {[&] { ShowOutletHelp(nullptr, *model, 3); }, "horyusisetuDisp"},
        {[&] { ShowPeakCutTip(nullptr); }, "frmTipPeakCut"},
    };
    for (const auto& [open, name] : opens) {
        std::string shown;
        // The timer must be queued before `open()`, which blocks in the dialog's own event loop
        // until the window closes. The zero timeout fires once that loop runs, notes the name and
        // accepts the dialog, which lets `open()` return. Queued afterwards, it would never get
        // its turn.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            shown = modal->objectName().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
        });
        open();
        // If no modal window was up when the timer fired, `shown` is still empty and the mismatch
        // is reported under the expected name.
        EXPECT_EQ(shown, name);
    }
    // Nothing was chosen in the windows: the first guide stored its opening case, 1, just by
    // loading, and the second one keeps its case in a separate field.
    EXPECT_EQ(memory.sintoCase, 1);
}

}  // namespace
}  // namespace kelvo::gui
