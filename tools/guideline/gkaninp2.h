// The guideline pond volume screen (Gkaninp2) without widgets: the areas, the runoff coefficients,
// the ti unit, the three intensity formulas, ti, the head, the overflow depth and the spillway
// widths, the calculation (tools/guideline/guidelinecalc.h) on activation (silently), on "計算実行"
// and on Enter in B1, its three result lines, and the ways out of the simplified method's chain.
//
// Loading fills what is 0 with the guideline's defaults (f1 0.9, f2 0.6, minutes, ti 30, and a
// formula's four coefficients together when its a is 0). The screen's ti is its own value
// (KanbenGuideTi), apart from the simplified method's rain duration T. The plain fields store what is typed before
// they check it; the formula fields edit a working copy of their column (KanbenA, KanbenB, KanbenN,
// KanbenM) and write the row's coefficient only when the value passes. Enter with a refused value
// tells and keeps the focus; leaving with one tells (A2 without a beep) and lets the focus go. Any
// stored change of an input or of the ti unit makes the last calculation stale (ToolCalcFresh 0), so
// "次画面" calculates again; "次画面" stays while the last calculation stopped at a refusal, and
// otherwise adopts the searched spillway widths when the spillway was too small.
//
// The volume handed on (RoughVolume) follows the tools' rule (tools/common/toolresult.h): a stored
// change marks it edited; "前画面", "当初" and "ﾒﾆｭｰ" after one calculate first, and a calculation
// that adopts no volume (a refusal, a spillway too small, an rc1 too low: each told) withdraws it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/guideline/guidelinecalc.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {

inline const std::string kGuideTitle = "静岡県土地利用事業の適正化に関する指導要綱による解法";
// The field messages of the formula columns (the calculation names the row).
inline const std::string kGuideFieldAMessage{kGuideARange.message};
inline const std::string kGuideFieldBMessage{kGuideBRange.message};
inline const std::string kGuideFieldNMessage{kGuideNRange.message};
inline const std::string kGuideFieldMMessage{kGuideMRange.message};
// The unit caption beside ti.
inline const std::string kGuideMinutesCaption = "(　分)";
inline const std::string kGuideHoursCaption = "(時間)";

// The defaults of the three formulas (1/50-year, 1-year, 1/100-year), set together when a is 0.
struct GuideFormulaDefault {
    double a, b;
    float n, m;
};
inline constexpr GuideFormulaDefault kGuideFormulaDefaults[3] = {
    {697.7, 1.8698, 1, 2}, {81, -0.841, 2, 5}, {768.3, 2.0454, 1, 2}};
inline constexpr float kGuideDefaultF1 = 0.9f, kGuideDefaultF2 = 0.6f, kGuideDefaultTi = 30;

// The result lines of the frame "計算結果".
inline constexpr const char* kGuideQcLabel = "Label32";
inline constexpr const char* kGuideRcLabel = "Label36";
inline constexpr const char* kGuideVolumeLabel = "Label40";
// The label of the ti unit.
inline constexpr const char* kGuideTiUnitLabel = "Label20";

// The formula fields' control names: "Text4_0" (a of row 0) .. "Text7_2" (m of row 2).
std::string GuideFormulaField(int column, int row);

class Gkaninp2 {
public:
    // `m` and `prompt` must outlive the controller.
    Gkaninp2(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }

    // The load: first the tool's values held in the model against its screens' fields
    // (KanbenRecordValues), as the kind screen judges them; then the title, "当初" and "ﾒﾆｭｰ" by the route, ToolCalcFresh 0, the defaults, the unit,
    // each formula copied in turn into the working copy (row 3 stays there), the result lines empty.
    void load();
    // The activation: the calculation of "計算実行" with its result lines, told nothing; a refusal or
    // a note it makes is told by "次画面" (a refusal also by "計算実行" again).
    void activate();

    // The fields of the screen (call after load()).
    FieldRows fields();

    // The ti unit options: Option1 (1 minutes), Option2 (2 hours); no conversion, no calculation.
    void chooseTiUnit(int16_t unit);

    // "計算実行" (Command2): the calculation, its result lines and its message.
    void calculate();
    const GuidelineResult& lastResult() const { return last_; }

    // The ways out.
    std::optional<Route> next();  // "次画面" (Command21)
    Route back();                 // "前画面" (Command20)
    Route first();                // "当初" (Command1)
    Route menu();                 // "ﾒﾆｭｰ" (Command4)
    RouteTarget target(KanbenButton button) const;

    GkFormulaDisplay formula() const;

    // The control the focus moves to, asked for since the last call ("" none).
    std::string takeFocus();

private:
    KanbenRouteContext routeContext() const;
    KanbenRoute route(KanbenButton button) const;
    void showTiUnit();
    void showResult();
    // Runs the calculation and keeps its result (false: nothing to run); marks or withdraws the
    // result handed on by its end.
    bool run();
    std::string refuse(const std::string& message, bool beep = true);
    // A way out other than "次画面": the calculation first after an edit.
    void settle();

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    ToolResultRule result_;
    GuidelineResult last_;
    bool unheard_ = false;  // last_ was made on opening and its message not yet told
    std::string editing_;  // the formula field whose row the working copy holds ("" none)
    std::string focus_;
};

}  // namespace kelvo::gui
