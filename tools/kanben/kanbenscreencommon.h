// The wiring the simplified method's windows share: how a window opens, the four ways out of the
// input screens and of the facility-table screens, the facility grid `fa` of the table screens, and
// the intensity formula drawn in the input screens' picture.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "gui/busycursor.h"
#include "gui/calculateonceshown.h"
#include "gui/flexgrid.h"
#include "gui/form.h"
#include "gui/navigator.h"
#include "gui/sketchpicture.h"
#include "report/canvas/drawsurface.h"
#include "tools/kanben/facilitygridwiring.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/kanbenroutes.h"
#include "tools/kanben/kanbentablelayout.h"

namespace kelvo::gui {

// Opens a window of the simplified method: its way out `exit`, its registered name `name`, the
// program's icon, and the tool's caption (ToolCaption of `m`) as its title.
void OpenKanbenWindow(Form& form, const ScreenExit& exit, const std::string& name, const Model& m);

// Wires "次画面" (Command21, under the busy cursor), "前画面" (Command20), "当初" (Command1) and
// "ﾒﾆｭｰ" (Command4) of an input screen to its controller's next(), back(), first() and menu().
// `screen` must outlive the form.
template <class Screen>
void WireKanbenInputWays(Form& form, Screen& screen)
{
    form.onRoute("Command21", [&screen] { return screen.target(KanbenButton::Next); }, [&screen] {
        const BusyCursor busy;
        return screen.next();
    });
    form.onRoute("Command20", [&screen] { return screen.target(KanbenButton::Back); },
                 [&screen] { return std::optional<Route>(screen.back()); });
    form.onRoute("Command1", [&screen] { return screen.target(KanbenButton::First); },
                 [&screen] { return std::optional<Route>(screen.first()); });
    form.onRoute("Command4", [&screen] { return screen.target(KanbenButton::Menu); },
                 [&screen] { return std::optional<Route>(screen.menu()); });
}

// Wires the four ways out "次画面" (Command21), "前画面" (Command20), "ﾒﾆｭｰ" (Command4) and "当初"
// (`first`: Command1, Command3 on the print step) to the controller's target() and leave(); with
// `storeEdits` each first stores the open edit of the form's grids. `screen` must outlive the form.
template <class Screen>
void WireKanbenWays(Form& form, Screen& screen, bool storeEdits, const char* first = "Command1")
{
    struct Way {
        const char* name;
        KanbenButton button;
    };
    for (const Way w : {Way{"Command21", KanbenButton::Next}, Way{"Command20", KanbenButton::Back},
                        Way{"Command4", KanbenButton::Menu}, Way{first, KanbenButton::First}}) {
        const KanbenButton b = w.button;
        form.onRoute(w.name, [&screen, b] { return screen.target(b); },
                     [&form, &screen, b, storeEdits] {
                         if (storeEdits) form.storeGridEdits();
                         return screen.leave(b);
                     });
    }
}

// Shapes and wires the facility grid "fa" of a table screen (its rows at the table's height) and
// its four ways out, each storing the grid's open edit before the controller's leave(). Returns
// the grid. `screen` must outlive the form.
template <class Screen>
FlexGrid& SetUpKanbenTable(Form& form, Screen& screen)
{
    auto& fa = form.control<FlexGrid>("fa");
    SetUpFacilityGrid(fa, screen.grid());
    for (int row = 0; row < fa.Rows(); ++row) fa.setRowHeight(row, kKanbenTableRowHeight);
    WireFacilityGrid(form.form(), screen.grid());
    WireKanbenWays(form, screen, true);
    return fa;
}

// Draws the left side "ri  =", the numerator " a", the fraction's bar and the denominator of the
// intensity formula; the exponent is the caller's. `left` is where "ri" stands, `barLeft` and
// `barTop` the bar's left end and height, `barWidth` its length (twips); the font is left at
// `points`.
void DrawIntensityFraction(report::DrawSurface& s, const std::string& denominator, double points, int left, int barLeft,
                           int barTop, int barWidth);

// The intensity formula of a simplified-method input screen, `f` as its controller shows it: the
// fraction as DrawIntensityFraction draws it, then the exponent in `exponentPoints`, `f.exponentLeft`
// right of the bar's left end (its leading blanks measured in that font), and never before the
// closing bracket of a bracketed denominator, whatever the font's widths.
void DrawKanbenFormula(report::DrawSurface& s, const GkFormulaDisplay& f, double points, double exponentPoints,
                       int left, int barLeft, int barTop, int barWidth);

// Opens an input window (OpenKanbenWindow) in the screens' 9-point Gothic font and builds its
// `rows`, whose one Custom row is the formula's picture, on a client area of `width` × `height`
// twips; returns the picture.
SketchPicture& OpenKanbenInput(Form& form, const ScreenExit& exit, const std::string& name, const Model& m,
                               std::span<const ControlRow> rows, int width, int height);

// The end of an input window's set-up: its four ways out (WireKanbenInputWays), the controller's
// state shown, the window centred, and the controller's activate() run once the window stands.
// `screen` must outlive the form.
template <class Screen>
void FinishKanbenInput(Form& form, Screen& screen)
{
    WireKanbenInputWays(form, screen);
    form.refreshForm();
    form.centre();
    CalculateOnceShown(form, "計算実行", [&screen] { screen.activate(); });
}

// Shows `f` in an input screen's formula picture as DrawKanbenFormula draws it: "ri" at `left` and
// the bar from `barLeft` (twips), 330 twips down and 1500 long, in the screens' 9 points with the
// exponent in 7.
void ShowKanbenFormula(SketchPicture& picture, const GkFormulaDisplay& f, int left, int barLeft);

}  // namespace kelvo::gui
