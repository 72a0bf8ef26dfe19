// The inlet-section screen (Oorfis, "呑口（オリフィス）断面計算") without widgets: HHL, HL, Qc and C1,
// the section shape (長方形 with its ratio 縦：横, or 円), "計算実行" with the result panel (the
// second area, 縦 or the diameter, 横), the print panel at its foot and the two ways out.
//
// The screen is opened from the tools menu or from a pond's outlet sheet ("呑口断面概略計算",
// ReturnContext 4), and goes back there. It calculates each time it becomes active. Only a section
// of the inputs shown is handed over: an input changed since the last calculation makes the exits
// calculate again first, and a calculation without a result (incomplete inputs, an opening too high
// for the head) clears the section, so neither the sheet nor the report sees an earlier one.
//
// The settings file Orifis.$dt keeps the inputs between runs: read at the load when the inputs are
// incomplete (opened from a sheet, only into the inputs still 0, so the pond's values stay), written
// by every use of the main button Command21. A file holding an input its box refuses is refused
// with the box's message (InletSettingsValues) and the screen starts from its defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/chain.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/inlet/inletcalc.h"
#include "tools/inlet/inletranges.h"
#include "tools/common/toolprintpanel.h"

namespace kelvo::gui {

// Captions.
inline const std::string kInletMenuCaption = "呑口（オリフィス）断面計算";
inline const std::string kInletSubtitle = "厳密解法等でおおよその呑口断面を決めるための計算";
inline const std::string kInletHeightCaption = "縦(m)";
inline const std::string kInletDiameterCaption = "直径(m)";
inline const std::string kInletWidthCaption = "横(m)";
inline const std::string kInletReturnButton = "戻る";
inline const std::string kInletMenuButton = "ﾒﾆｭｰ";
inline const std::string kInletPrintButton = "印刷";
// C1 when none is given.
inline constexpr double kInletDefaultC1 = 0.6;

// The control names.
inline constexpr const char* kInletAreaLabel = "Label19_0";    // beside "断面積(㎡)": InletAo2
inline constexpr const char* kInletWidthLabel = "Label19_1";   // beside "横(m)": InletWidth
inline constexpr const char* kInletHeightLabel = "Label19_2";  // beside "縦(m)"/"直径(m)": InletHeight
inline constexpr const char* kInletCalcButton = "Command2";
inline constexpr const char* kInletBackButton = "Command20";
inline constexpr const char* kInletMainButton = "Command21";
// The ratio row and the sketches the shape shows or hides.
inline const std::vector<std::string> kInletRatioRow = {"Label12", "Text5", "Label6", "Text6"};

// The print panel's names on this screen.
// The button rule is the screen's own (Oorfis::applyButtons): it overwrites the panel's writes to the
// three buttons.
inline const ToolPrintPanelNames kInletPrintPanelNames{.startBox = "Text7", .fromPageBox = "Text8",
    .backButton = kInletBackButton, .mainButton = kInletMainButton, .menuButton = kInletBackButton};

// The outlet sheet the tool goes back to, as the pond chain chooses it: horyusisetu for the simple
// sheet (GuidelineInfiltration 1), else horyusisetuSinto for a single-tank pond, else the two-tank
// regulating pond's sheet.
std::string InletReturnSheet(const Model& m);

class Oorfis : public ToolPrintHost {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 4 over
    // the screen; `printers` / `defaultPrinter` fill the print panel's printer list.
    Oorfis(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
           std::string defaultPrinter = {});

    Model& model() { return m_; }
    bool fromSheet() const { return m_.ReturnContext == kReturnFromInletTool; }
    std::string caption() const;

    // The load: ToolCalcFresh 0; from the menu, the inputs a project or pond file brought against
    // the boxes once (CheckHeldTool: the box's message after the project's name, the tool at its
    // defaults); the settings file when the inputs are incomplete; from a sheet, every input (the
    // sheet's and a project's) against the boxes on every load (InletSettingsValues): one a box
    // refuses is told by its message and every input starts again from the defaults; C1 0.6 and a
    // 1:1 rectangle where nothing is given, the buttons, the shape chosen, the print panel.
    void load();
    // The window became active (shown, or back from the preview): "計算実行".
    void activated() { calculate(); }

    // The six input fields (HHL, HL, Qc, C1, 縦, 横); leaving 横 with an accepted value calculates.
    // The page boxes are the panel's.
    FieldRows fields();
    // Option1 "長方形" (1) / Option2 "　円" (2).
    void chooseShape(int16_t shape);
    // Where a mouse click on a shape option sends the focus.
    static std::string focusAfterShape(int16_t shape) { return shape == kInletRectangle ? "Text5" : kInletCalcButton; }

    // "計算実行": the calculation and its display; the shallowness message is told.
    InletEnd calculate();
    bool fresh() const { return m_.ToolCalcFresh == 1; }
    // Whether the section is printed: result printing on, a section standing, 0 < Qc < 10000 and no
    // rectangle with a zero ratio part.
    bool printable() const;

    // The buttons Command20 / Command21 as the context, the result printing and PreviewScale set
    // them (also after the panel's own rule).
    void applyButtons();

    // The ways out: Command20 ("戻る" to the sheet, "ﾒﾆｭｰ" to the menu) and Command21 ("印刷",
    // "戻る" or "ﾒﾆｭｰ": writes Orifis.$dt; with the large preview from the menu the screen stays).
    Route leaveBack();
    std::optional<Route> leaveMain();
    RouteTarget backTarget() const;
    RouteTarget mainTarget() const;

private:
    void showResult();
    void clearResult();
    void inputChanged(double before, double after);
    void loadSettings();
    // The tools' rule on the ways out: after an edit since the section the inputs shown are
    // calculated first; false when that refused and the section was withdrawn.
    bool recalculateIfStale();

    Model& m_;
    Prompt& prompt_;
    ToolResultRule result_;
};

}  // namespace kelvo::gui
