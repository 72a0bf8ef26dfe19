// The second screen of the two-formula synthesis tool (Ikyodo1input): the unit of t, the longest
// duration TK, the split duration (split method only), the two formulas a / (t^(n/m) + b) and the
// duration pitch T; "計算実行" fits one formula a / (t^x + b) to them (SynthesizeFormulas) and
// shows it with the table of the three intensities at every sampled duration. The main button
// stores the inputs in KE-KYOD1, prints the report through the preview hook when printing is
// chosen, and returns to the rainfall screen or to the tools menu.
//
// SynthEntry holds the rules without widgets (the print panel is the tools' common panel, wired by
// the form); SynthEntryForm (tools/intensityformula/ikyodo1inputform.h) is the window.
//
// A result belongs to the inputs it was made from (the tools' result rule, ToolResultRule): only a
// stored edit of an input marks it; the main button, "前画面" and "ﾒﾆｭｰ" after such an edit
// calculate again first, and a refused calculation (which says why) withdraws the formula, so that
// none of earlier inputs is handed on. Opening and printing leave the result alone. A calculation
// that is refused shows its message and no formula.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/intensityformula/ikyodo1.h"
#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"
#include "core/calc/intensitytools.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

// Units of t on the screen (IntensityUnitConvert).
inline constexpr int16_t kSynthUnitMinutes = 1;
inline constexpr int16_t kSynthUnitHours = 2;

// Texts of the screen.
inline const std::string kSynthUnitTextMinutes = "分　";
inline const std::string kSynthUnitTextHours = "時間";
inline const std::string kSynthUnitNoteMinutes = "数値はすべて(分)で入力のこと";
inline const std::string kSynthUnitNoteHours = "数値はすべて(時間)で入力のこと";

// Number masks of the screen.
inline constexpr const char* kSynthDurationMask = "####0.00000";
inline constexpr const char* kSynthCoefMask = "#####0.000";
inline constexpr const char* kSynthExpMask = "###0.000";

// Defaults of unset durations, in minutes and in hours; an hour TK of this many or more was meant
// in minutes, and so was an hour pitch of kHourPitchLimit or more.
inline constexpr double kDefaultTkMinutes = 1440, kDefaultTkHours = 24;
inline constexpr double kDefaultSplitMinutes = 180, kDefaultSplitHours = 3;
inline constexpr double kDefaultPitchMinutes = 5, kDefaultPitchHours = 0.083;
inline constexpr double kHourTkLimit = 500;
inline constexpr double kHourPitchLimit = 10;

// The inputs of the screen, one for each field.
enum class SynthInputField { MaxDuration, Split, A1, B1, N1, M1, A2, B2, N2, M2, Pitch };

// The print panel's names on this screen: the conversion screen's, but the start-page box is Text12.
inline const ToolPrintPanelNames kSynthPrintPanelNames{.startBox = "Text10", .fromPageBox = "Text12"};

// The grid's heading rows and columns.
inline constexpr int kSynthGridHeadRows = 2;
inline constexpr int kSynthGridCols = 4;

class SynthEntry {
public:
    // Shows the report preview of the print job it is given (PrintJobKind 6, sub-kind 1).
    using PreviewHook = ReportPreview;

    // `prompt` gives the refusals; `preview` is called to print; `printers` (the installed
    // printers' device names) and `defaultPrinter` fill the print panel.
    SynthEntry(Model& m, Prompt& prompt, PreviewHook preview, std::vector<std::string> printers = {},
               std::string defaultPrinter = {});

    Model& model() { return m_; }
    ToolPrintPanel& panel() { return panel_; }

    // Opening (no edit of the result): the buttons by where the tool came from; the method's title and
    // range lines; the unit (unset: minutes) and the defaults of unset durations (a value of 0 or
    // less is unset; in hours a TK of 500 or more is taken for minutes: TK 24, split 3, and a pitch
    // of 10 or more becomes 0.083); then a silent calculation, so valid inputs show their result;
    // then the print panel, whose print choice captions the main button.
    void load();

    // What the screen shows, and its window caption.
    const ScreenState& state() const { return *state_; }
    std::string caption() const;
    bool splitMethod() const { return m_.SynthMethod != kSynthMethodAverage; }

    // The model value a field shows; storing a value that differs is an edit of the result.
    double value(SynthInputField f) const;
    void store(SynthInputField f, double v);
    // The eleven fields as rows: the mask (b in the data's decimals), the refusal with its message
    // (a refused value is not stored and the focus goes where the user sent it), the value, the Enter
    // target and what Enter does in TK, the split and the pitch. Their rules keep a reference to
    // the controller.
    FieldRows fields();

    // Enter accepted in TK and in the split field: the range labels show the values.
    void maxDurationEntered();
    void splitEntered();
    // Enter accepted in the pitch field: the calculation runs when the inputs are valid (a
    // refusal of the calculation itself is reported).
    void pitchEntered();

    // The choice of unit (1 minutes, 2 hours): unit texts; TK, split and T each take the new
    // unit's default when unset, else are converted when the unit changed (to minutes
    // Int(v x 60 + 0.5), to hours to five decimals); in hours a TK of 500 or more becomes 24 and
    // the split 3.
    void chooseUnit(int16_t unit);

    // "計算実行": the checks in order (TK, split, a1, n1, m1, a2, n2, m2, T), then the fit; the
    // first failure beeps and shows its message, the screen then shows no formula and the formula
    // handed on is withdrawn. True when a formula was made.
    bool calculate();

    // The last result (empty rows when none is shown) and whether it still belongs to the inputs.
    const SynthResult& result() const { return result_; }
    bool fresh() const { return result_.ok && !rule_.editedSinceResult(); }
    // Counts the results shown, so that the form fills its grid only when a new one came.
    int resultSerial() const { return serial_; }

    // The grid: rows (headings included), the text of a cell and whether it is blue (the
    // intensity the fit used, and the fitted one).
    int gridRows() const;
    std::string cell(int row, int col) const;
    bool cellBlue(int row, int col) const;

    // The main button (Command21): calculates when no result is shown or an input was stored
    // since it (a refusal keeps the screen), stores KE-KYOD1, prints through the preview hook when printing is chosen, and
    // leaves: back to the rainfall screen when it opened the tool, else to the tools menu, or
    // stays after a preview opened from the menu (nothing).
    std::optional<Route> leave();
    RouteTarget leaveTarget() const;  // where it leads, told without side effects
    // "前画面" and "ﾒﾆｭｰ" (neither stores the settings file): after an edit since the result they
    // calculate first; a refusal is told and withdraws the formula, and they leave all the same.
    Route back();
    Route menu();

private:
    double& input(SynthInputField f);
    const double& input(SynthInputField f) const;
    bool run(bool quiet);
    void showUnit();
    void showDurations();
    void show();
    void showResult();
    std::string bMask() const;

    Model& m_;
    Prompt& prompt_;
    PreviewHook preview_;
    std::vector<std::string> printers_;
    std::string defaultPrinter_;
    std::unique_ptr<ScreenState> state_ = std::make_unique<ScreenState>();  // kept in place for the panel
    ToolPrintPanel panel_;
    ToolResultRule rule_;
    SynthResult result_;
    int serial_ = 0;
};

}  // namespace kelvo::gui
