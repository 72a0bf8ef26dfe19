// The controller shared by the spillway screen (Kouzibaki) and the overflow-weir screen
// (EtsuryuZeki), without widgets: the inputs and their fields, the intensity-formula standard with
// its formula layout, the spillway form (the spillway only), "計算実行" with the candidate table or
// the depth-width graph, the adopted number, the print panel and the two ways out. Each tool gives
// its own setup: its weir law, job codes, masks, coefficient default and grid heading.
//
// Both tools edit the same inputs but their coefficients (the spillway's C, the weir's μ, each
// with its own default) and share Kouzibaki.$dt: read at the load when the inputs are incomplete
// (a file holding an input the tool's box refuses is refused with the box's message,
// SpillSettingsValues, and the tool starts from its defaults), written by "印刷". The inputs a
// project or pond file brought are judged once by each tool's own boxes, when it first opens (the
// box's message after the project's name, and the tools start from their defaults). The tool's
// result follows the tools' rule (tools/common/toolresult.h): a changed input (or standard, or
// form) marks it edited, and "印刷" and "ﾒﾆｭｰ" then calculate again
// first, so the report and the adopted width are always those of the inputs shown; opening,
// previewing and printing leave the result alone. Closing hands the adopted candidate to the tool's
// own result (SpillwayL/H/S, or SpillWeirL/H/S); a calculation without a fitting candidate clears
// it, and so does "ﾒﾆｭｰ" after an edit whose calculation was refused (told by its message).
// Every calculation judges the inputs by the tool's own boxes first, so that a value the
// spillway's longer boxes took is refused by the weir's with the box's message (and gives the weir
// no result). A visit that changed a shared input works the other tool's result out again from
// the inputs now shown (its first fitting candidate, or none), so that the menu lists no width of
// earlier inputs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "report/figures/spillwaygraph.h"
#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"
#include "tools/spillway/spillranges.h"
#include "tools/spillway/spillwaycalc.h"

namespace kelvo::gui {

// The field messages.
inline const std::string kSpillAreaMessage{kSpillAreaRange.message};
inline const std::string kSpillRunoffMessage{kSpillRunoffRange.message};
inline const std::string kSpillTimeMessage{kSpillTimeRange.message};
inline const std::string kSpillYearsMessage{kSpillYearsRange.message};
inline const std::string kSpillFactorMessage{kSpillRainFactorRange.message};
inline const std::string kSpillAMessage{kSpillARange.message};
inline const std::string kSpillNMessage{kSpillNRange.message};
inline const std::string kSpillMMessage{kSpillMRange.message};
inline const std::string kSpillFreeboardMessage{kSpillwayFreeboardRange.message};
inline const std::string kSpillCoefMessage{kSpillCoefRange.message};
inline const std::string kSpillTopMessage{kSpillwayTopRange.message};
inline const std::string kSpillCrestMessage{kSpillwayCrestRange.message};
inline const std::string kSpillAdoptedLowMessage = "採用番号は\r\n0より大きい整数を入力のこと";
inline const std::string kSpillAdoptedHighMessage = "採用番号は\r\n1～50の整数を入力のこと";
inline const std::string kSpillFactorTip = "倍数(何倍するか、例1.2)";

// The place of the heading "２．降雨強度式" (Label2_3), from which the formula block is laid out.
inline constexpr int kSpillHeadingLeft = 240, kSpillHeadingTop = 3000;
// The grid's column widths (twips) and its heading row.
inline constexpr std::array<int, 5> kSpillGridWidths = {475, 660, 860, 860, 860};

// The intensity-formula block below the heading, in twips added to the heading's left and top: the
// symbolic formula (Label27 "a" over Line12, under it Label28's denominator with Label26 "n/m"
// raised after it and Label29 "+ b" after that for the general standard), Label48 "=", and the
// formula with the values (Text2 a over Line14, under it Label40's lead, the exponent Text4 n,
// the slash Line13 and Text5 m raised after the lead or after the closing bracket Label34, and
// Label41 "+" beside Text3 b). Both bars stand at one height and end before the results panel.
inline constexpr int kSpillFormulaBarTop = 1000;
inline constexpr int kSpillFormulaSymbolicLeft = 240, kSpillFormulaValueLeft = 1900;
inline constexpr int kSpillFormulaRight = 6240;  // the right edge of the block (Frame6's)

struct SpillScreenSetup {
    SpillFormula law = SpillFormula::Spillway;
    std::string screen;          // the registered name
    int16_t jobKind = 0;         // JobKind the tools menu sets
    int16_t printJobKind = 0;    // the report's print job
    int16_t printJobSubKind = 0; // and its sub-kind
    float defaultCoefficient = 0;  // the law's C (μ) when it is 0
    const char* freeboardMask = "#0.0000";
    int freeboardChars = 8;
    const char* levelMask = "##0.0000";
    int levelChars = 8;
    std::string baseHeading;     // heading of the grid's third column
    // Where the mouse release on Option31 / Option32 sends the focus ("": the spillway-form option
    // of SpillwayType).
    std::string focusAfterStandard;
};

// Every input the design of one tool is worked out from (SpillwayDesignOf), to tell whether a
// visit of the other tool changed one of them.
struct SpillDesignInputs {
    SpillDesignInputs() = default;
    SpillDesignInputs(const Model& m, SpillFormula law);
    bool operator==(const SpillDesignInputs&) const = default;
    std::array<double, 14> values{};
};

// The print panel's names on both screens.
ToolPrintPanelNames SpillPrintPanelNames();

class SpillScreen : public ToolPrintHost {
public:
    // `preview` shows the report of the tool's print job over the screen.
    SpillScreen(Model& m, Prompt& prompt, SpillScreenSetup setup, Preview preview = {},
                std::vector<std::string> printers = {}, std::string defaultPrinter = {});

    Model& model() { return m_; }
    const SpillScreenSetup& setup() const { return setup_; }
    bool isSpillway() const { return setup_.law == SpillFormula::Spillway; }

    // The load: settings file when the inputs are incomplete, the defaults, the adopted number
    // 0 outside 1..50, the standard (FormulaFormDefault when unset), the form, the table shown,
    // the print panel.
    void load();
    // The window became active: with complete inputs the calculation, then the view shown.
    void activated();

    FieldRows fields();
    void chooseStandard(int16_t form);   // Option30..32: 0, 1, 2
    void chooseForm(int16_t type);       // Option1 / Option2: SpillwayType 1 / 2
    std::string focusAfterStandard() const;
    std::string focusAfterForm() const { return "Text1"; }

    // "計算実行": true when the calculation completed (its refusal told).
    bool calculate();
    // "表" and "図" (the latter calculates first).
    void showTable();
    void showGraph();
    bool graphShown() const { return graph_; }
    // The table rows under the heading, and the graph's curve (nothing before a calculation).
    const std::vector<SpillTableRow>& tableRows() const { return rows_; }
    std::optional<report::SpillCurve> curve() const;
    // Changes each time the table or the graph must be drawn again.
    int drawCount() const { return draws_; }
    // Where the focus goes after "計算実行", "表" and "図": Text12 when it is shown.
    std::string focusAfterResult() const;

    // The ways out.
    Route leaveMenu();
    std::optional<Route> leavePrint();
    void applyButtons();

private:
    class View;
    void adoptedEntered();
    void inputChanged();
    void unload();
    SpillFormula otherLaw() const;
    void refreshOtherResult();
    FieldCell keep(FieldCell cell, const NumericRule& rule, bool resultInput = true);

    Model& m_;
    Prompt& prompt_;
    SpillScreenSetup setup_;
    ToolResultRule result_;
    std::vector<SpillTableRow> rows_;
    std::optional<SpillwayDesign> last_;
    SpillDesignInputs otherInputsAtLoad_;
    bool calculatedOnce_ = false;  // a calculation has completed since the load (Text1's test)
    bool graph_ = false;
    int draws_ = 0;
};

}  // namespace kelvo::gui
