// The minute/hour conversion screen (Ikyodo2): converts a rainfall-intensity formula
// I = a / (t^(n/m) + b) between a duration t in minutes and in hours. The user chooses the
// direction, enters TK, a, b, n, m and the pitch T, runs "計算実行", chooses the print options and
// leaves; the main button stores the inputs in "KE-KYOD2.$dt" and previews the report when printing
// is on. Opened from the rainfall screen (ReturnContext 62) it returns there, which takes the
// converted a, b and exponent over; opened from the tools menu it returns to the menu.
//
// UnitConversion holds the rules without widgets and what the controls show (a ScreenState with the
// print panel's part, the grid's rows and cells); UnitConversionForm (tools/intensityformula/ikyodo2form.h) is the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"
#include "core/calc/intensitytools.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

inline const std::string kConvCaption = "分単位の降雨強度式と時間単位の降雨強度式の相互変換";
inline const std::string kConvIntensityHeading = "強度(mm/hr)";
inline const std::string kConvResultLead = "変換後 ";
// The unit texts of a direction (ConvSrcUnitText / Label, ConvDstUnitText / Label).
inline const std::string kConvMinuteText = "分　";
inline const std::string kConvMinuteLabel = "　分単位";
inline const std::string kConvHourText = "時間";
inline const std::string kConvHourLabel = "時間単位";

// Masks of the fields and of the result.
inline constexpr const char* kConvDurationMask = "####0.00000";
inline constexpr const char* kConvAMask = "#####0.000";
inline constexpr const char* kConvExpMask = "###0.000";

// The input fields by old name.
inline constexpr const char* kConvFieldTk = "Text1";
inline constexpr const char* kConvFieldA = "Text2";
inline constexpr const char* kConvFieldB = "Text3";
inline constexpr const char* kConvFieldN = "Text4";
inline constexpr const char* kConvFieldM = "Text5";
inline constexpr const char* kConvFieldPitch = "Text14";

// Grid columns.
inline constexpr int kConvGridCols = 4;
inline constexpr int kConvGridColWidth = 1260;   // twips
// The grid's width: the four columns and its frame, and with more than 11 data rows its scroll bar.
inline constexpr int kConvGridWide = 5340;
inline constexpr int kConvGridNarrow = 5100;
inline constexpr int kConvGridScrollRows = 11;

// The print panel's names on this screen.
inline const ToolPrintPanelNames kConvPrintPanelNames{.startBox = "Text10", .fromPageBox = "Text11"};

class UnitConversion : public ToolPrintHost {
public:
    // `preview` shows the report preview for the job set in the model (PrintJobKind 6,
    // PrintJobSubKind 2); `printers` / `defaultPrinter`: the installed printers for the print panel.
    // Every argument but the lists must outlive the controller.
    UnitConversion(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers = {},
                   std::string defaultPrinter = {});

    Model& model() { return m_; }
    bool fromRainfall() const;
    // The window caption.
    std::string caption() const;

    // Opening: the inputs a project or pond file brought, judged once (the box's message after the
    // project's name, and the formula tools' inputs then start from their defaults); the settings
    // file when an input is unset (a file holding an input its box refuses is
    // refused with the box's message, ConvSettingsValues), the defaults (TK 1440, T 5, direction 1),
    // the direction chosen, the grid sized, a silent calculation, the print panel.
    void load();

    // The direction options (1 minutes → hours, 2 hours → minutes): unit texts and captions;
    // the results shown stay those of the last calculation.
    void chooseDirection(int direction);

    // The six input fields as rows: rule (mask, typing limit, check and message), model value,
    // the next field on Enter; each store marks a stale result. Their rules keep a reference to
    // the controller.
    FieldRows fields();
    // An input was stored (left or confirmed with Enter): when the inputs differ from those of the
    // last calculation, the result is marked stale (ToolCalcFresh 0).
    void inputStored();
    // An accepted Enter in the pitch field: calculates (a refusal is reported).
    void pitchEntered();
    // "計算実行": checks TK, a, n, m, T in this order (beep and message on the first failure), then
    // calculates. Returns whether a formula resulted.
    bool calculate();

    // The main button Command21 ("戻る", "印刷" or "ﾒﾆｭｰ"): checks, recalculates when stale, stores
    // the settings file, previews when printing; the route out, or nothing when the screen stays.
    std::optional<Route> leaveMain();
    // Command20 ("前画面", or "戻る"/"ﾒﾆｭｰ" after print 無): leaves without storing. After an
    // input was stored since the converted formula, it is converted again first; a refusal (told)
    // withdraws it, so nothing of earlier inputs is handed on.
    Route leaveBack();
    // Where both lead, told without side effects: the rainfall screen that opened the tool, or out.
    RouteTarget leaveTarget() const;

    // What the results show.
    bool formulaShown() const { return result_.ok; }
    const ConvResult& result() const { return result_; }
    // Data rows of the grid (the header row not counted) and their texts ("" blank).
    int gridRows() const { return gridRows_; }
    std::string heading(int col) const;
    std::string cell(int row, int col) const;  // row 1..gridRows, col 0..3
    // Counts up whenever the grid's size or contents change (the form refills it then only).
    int gridVersion() const { return gridVersion_; }

private:
    bool inputsChecked();
    bool inputsPass(bool report);
    void runCalculation(bool report);
    void showFormula();
    void sizeGrid();

    Model& m_;
    Prompt& prompt_;
    ConvResult result_;
    ToolResultRule rule_;  // the tools' rule for the formula handed on
    ConvInput calculatedWith_;          // the inputs of the last calculation
    bool calculated_ = false;
    int gridRows_ = 0;
    int gridVersion_ = 0;
    std::string headSrc_, headDst_;     // the grid's unit headings
};

}  // namespace kelvo::gui
