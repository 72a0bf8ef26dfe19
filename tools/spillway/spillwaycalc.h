// The calculation of the spillway tool and the overflow-weir tool (Hbakikeisan) and the display
// of the adopted candidate (Hhyoji), without widgets: the checks of the inputs with their messages,
// the design by the weir law of the tool (core/calc/spillwaycalc.h works the numbers out), the
// adopted candidate stored in SpillCurvePoint, and what the screen shows of it through a view: the
// labels of the two diagrams, the adopted number (or "なし") and the rows of the candidate table.
//
// A design without a fitting candidate keeps SpillCurvePoint 0, so nothing later reads candidate 1
// as an adopted one. A run that is refused changes nothing: no value of the model and nothing on
// the view.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/spillwaycalc.h"
#include "core/model/model.h"

namespace kelvo {

// The refusals (texts as the screen shows them; two-line texts joined by CR LF).
inline const std::string kSpillIncomplete = "データが入力されていません";
inline const std::string kSpillNoDepth = "(EL-HWL-基本余裕高)>0になるように\r\n高さを入力してください";
inline const std::string kSpillBracket = "この降雨強度式は\r\n括弧の中が負の値になっています";
inline const std::string kSpillArrivalNegative = "T＞0のこと";
inline const std::string kSpillCoefNegative = "C＞0のこと";
inline const std::string kSpillIntensityNegative = "設計降雨強度r'が負の値になります\r\nａ及び倍数を確かめてください";
inline const std::string kSpillFloodNegative = "設計洪水流量Qdが負の値になります\r\nf､A及び倍数を確かめてください";
inline const std::string kSpillNone = "なし";

// The masks of the display.
inline constexpr const char* kSpillDiagramMask = "##0.000";
inline constexpr const char* kSpillAdoptedMask = "##0";
inline constexpr const char* kSpillWidthMask = "##0.0";
inline constexpr const char* kSpillSecondMask = "##0.00";
inline constexpr const char* kSpillTableMask = "##0.000";

// The labels of the two diagrams of one form.
struct SpillLabels {
    // first diagram: L0, Ho + HWL, Ho, EL - HWL - Ho ("" where the form has no such label)
    const char* width;
    const char* level;
    const char* depth;
    const char* freeboard;
    // second diagram (Hhyoji): L, F2, HHWL2, H2
    const char* adoptedWidth;
    const char* adoptedFreeboard;
    const char* adoptedLevel;
    const char* adoptedDepth;
};
inline constexpr SpillLabels kSpillGeneralLabels{"Label10", "Label8", "Label12", "Label11",
                                                 "Label22", "Label21", "Label23", "Label20"};
inline constexpr SpillLabels kSpillTowerLabels{"Label45", "Label59", "", "",
                                               "Label5", "Label54", "Label46", "Label53"};

// The control names of the adopted number and of its "なし".
inline constexpr const char* kSpillAdoptedBox = "Text12";
inline constexpr const char* kSpillNoneLabel = "Label61";

// One row of the candidate table: the five texts (No, L, base, H, freeboard) and whether the
// candidate fits (a blue row).
struct SpillTableRow {
    std::array<std::string, 5> cells;
    bool fits = false;
};

// What the screen shows of a calculation.
class SpillView {
public:
    virtual ~SpillView() = default;
    virtual void label(std::string_view name, std::string text) = 0;
    // The adopted number shown in Text12 (Label61 hidden), or nothing: Text12 hidden, "なし" shown.
    virtual void adoptedNumber(std::optional<int> p) = 0;
    // The rows of the table under its heading row, candidates SpillRowFirst..SpillRowLast.
    virtual void table(std::vector<SpillTableRow> rows) = 0;
};

// The outcome of a run: the design, or the refusal's message (and whether it beeps).
struct SpillRun {
    bool done = false;
    std::string message;
    bool beep = false;
    SpillwayDesign design;
};

// The labels a tool's form writes: the weir always the general ones, the spillway those of
// SpillwayType (1 general, else the drain tower).
const SpillLabels& SpillLabelsOf(const Model& m, SpillFormula law);

// Whether the nine inputs the calculation with `law` needs (T, A, f, a, n, m, the law's C or μ, EL,
// HWL) are all not 0.
bool SpillInputsComplete(const Model& m, SpillFormula law);
// EL - HWL - S in single precision.
float SpillAvailableDepth(const Model& m);

// Hbakikeisan: checks the inputs (complete; EL - HWL - S above 0; T and C above 0; the bracket or
// denominator of the intensity formula above 0 under every standard; the design intensity and the
// design flood not negative; then each as the tool's own box judges it, SpillInputsRefusal), works the design out with `law`, shows it on `view` (the first
// diagram, the adopted number, the table with its fitting rows blue) and runs Hhyoji. Stores
// SpillCurvePoint (the first fitting candidate, 0 when none fits), ToolCalcDone 1 and
// SkipMainRefresh 1. A refused run returns its message and changes nothing.
SpillRun Hbakikeisan(Model& m, SpillFormula law, SpillView& view);

// Hhyoji: the second diagram of candidate SpillCurvePoint of `design` (H2 and the freeboard to two
// decimals, half up; the flood level the design report prints, SpillFloodLevel, to two decimals);
// nothing is shown for a number outside 1..50.
void Hhyoji(const Model& m, SpillFormula law, const SpillwayDesign& design, SpillView& view);

// The table rows of `design`, the fitting ones marked.
std::vector<SpillTableRow> SpillTableOf(const Model& m, const SpillwayDesign& design);

// Whether candidate i (1..50) of `design` fits: H <= Ho, L >= L0 and freeboard >= S, compared in
// single precision (L0 the width the formula gives, also when no candidate fits).
bool SpillCandidateFits(const Model& m, const SpillwayDesign& design, float widthAtHo, int i);

}  // namespace kelvo
