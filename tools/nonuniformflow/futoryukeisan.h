// The non-uniform flow screen (FutoryuKeisan) without widgets: the case's conditions, the section
// grid `fa` (one row a section from the downstream end, columns 1..16), its row commands and
// clipboard stores, the section panel's fields, the file commands and the calculate-and-print
// command with its checks. The case lives in the model (FutoTool) for the whole run: reopening the
// screen shows it as it was left, and leaving with unsaved changes offers to save them.
//
// The result (the water levels and hydraulics of the sections) follows the tools' one rule
// (tools/common/toolresult.h): it stays through a visit, a preview and a cancelled print; a stored
// change of an input it depends on (a number of the grid or the panel, the count, a condition, a row
// command, a file read) marks it, and "ﾒﾆｭｰ" then calculates first. A refused calculation tells why
// and withdraws the result, so that the menu's pane shows no levels of earlier inputs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"

namespace kelvo::gui {

inline const std::string kFutoTitle = "不等流計算";
inline const std::string kFutoDownEnd = "下流端";
inline const std::string kFutoUpEnd = "上流端";

// Messages.
inline const std::string kFutoCountMessage = "河道断面数は\r\n2以上の数値を入力のこと";
inline const std::string kFutoFroudeMessage = "フルード数は\r\n0より大きい整数値を入力のこと";
inline const std::string kFutoStartLevelMessage = "計算開始水位は\r\n河床高以上の数値を入力のこと";
inline const std::string kFutoShapeTail = "は､0より大きい数値を入力のこと";
inline const std::string kFutoClearQuestion = "距離･河床高･粗度係数･断面の寸法をすべて0にします｡よろしいですか";
inline const std::string kFutoSaveQuestion = "データが変更されています｡ファイル保存しますか";
inline const std::string kFutoFileFilter = "ﾃﾞｰﾀﾌｧｲﾙ(*.fut)|*.fut|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kFutoDefaultFolder = "Kelvo1Data";
inline const std::string kFutoDefaultFile = "Dumy";
inline const std::string kFutoExtension = "fut";

// The print panel's controls on this screen.
inline const ToolPrintPanelNames kFutoPrintPanelNames{.resultFrame = "Frame13", .resultOn = "Option7",
    .resultOff = "Option8", .printerFrame = "Frame10", .printerList = "Combo3", .fontList = "Combo4",
    .pageFrame = "Frame8", .startFrame = "Frame6", .startBox = "Text5", .fromPageBox = "Text3", .paperFrame = "Frame9",
    .previewFrame = "Frame16", .menuButton = "Command20"};

// The grid: 17 columns (0 the row numbers), the heading row fixed.
inline constexpr int kFutoGridCols = 17;
inline constexpr int kFutoColName = 1;
inline constexpr int kFutoColQ = 5;
inline constexpr int kFutoLastSingleCol = 10;
inline constexpr int kFutoLastCompoundCol = 16;
inline constexpr int kFutoLeastGridRows = 10;   // the heading and 9 rows while N is below 10
const char* FutoGridHeading(int col);           // " No", "  断面名称", ... " HUR(m)"
const char* FutoGridMask(int col);              // the display mask of column 2..16
// Whether the case holds levels of a calculation: a flow area at one of its sections.
bool FutoHasLevels(const FutoTool& c);

class FutoCase : public ToolPrintHost {
public:
    // `m`, `prompt` and `files` must outlive the controller; `preview` shows the report preview of
    // the job set in the model (PrintJobKind 10); `printers` / `defaultPrinter` fill the print
    // panel's list.
    FutoCase(Model& m, Prompt& prompt, FileChooser& files, Preview preview = {},
             std::vector<std::string> printers = {}, std::string defaultPrinter = {});

    // The bottom buttons by the print choice: print on with the large preview "ﾒﾆｭｰ" and "印刷";
    // with the small preview only Command21 as "ﾒﾆｭｰ" ("戻る" for ReturnContext 4); print off only
    // "ﾒﾆｭｰ". The preview choice stays shown. Call after every panel choice.
    void applyButtons();
    // Command21: calculate, then preview over the screen (the screen stays, nothing returned) or
    // leave to the menu; nothing when a check refused (the levels withdrawn).
    std::optional<Route> calculateAndPrint();
    // "ﾒﾆｭｰ": leaves to the menu once unsaved changes are saved or let go (nothing when a save
    // was cancelled); after an input stored since the result, calculates first (a refusal told
    // withdraws the result).
    std::optional<Route> menu();

    // The screen's load: unset conditions get their defaults (2 sections, single section, Froude
    // limit 1.0, A/T depth, alpha 1.00, uniform-flow start), the tolerance 0.001, the tables at
    // least FutoTool::dimFor(N) long. The sections are kept as the screen was left.
    void load();

    // --- the grid
    int gridRows() const;                             // N + 1, at least kFutoLeastGridRows
    std::string cellText(int row, int col) const;     // as displayed (rows beyond N blank)
    int lastEnterCol() const;                         // 10 single, 16 compound
    // Stores a committed edit of cell (row, col) (row = section, 1-based): a name (an empty name
    // of section 1 or N gets its end name) or a number (Val's reading, 0 for text).
    void commitCell(int row, int col, const std::string& text);
    // Where Enter moves from (row, col): the next column, the next section's first column after
    // the last column, else nowhere.
    std::optional<std::pair<int, int>> enterStep(int row, int col) const;
    // Cut: the stored value of (row, col) back to empty / 0.
    void clearCell(int row, int col);
    // The end-name rule of the redisplay: when section 1 is "下流端" or section N "上流端", a middle
    // section carrying either name loses it.
    void tidyEndNames();

    // --- row commands on the current section
    int currentSection() const { return current_; }
    void setCurrentSection(int s) { current_ = s; }
    void insertRow();  // an empty section before the current one
    void deleteRow();  // the current section removed (the only one emptied)
    // "数値消去": asks first; Yes zeroes distances, bed levels, roughness and the dimensions of
    // sections 1..N (names and discharges kept). Whether it cleared.
    bool clearValues();

    // --- conditions
    FieldRows conditionFields();  // Text1 count, Text4 Froude limit, Text2 start level
    void countLeft();             // a valid count: tables enlarged, end names given
    void chooseSectionType(int16_t type);
    void chooseDepthMode(int16_t mode);
    void chooseAlpha(int position);       // 0 " 1.00", 1 " 1.10"
    void chooseStartMode(int position);   // 0 常流水深, 1 限界水深, 2 任意水深
    bool startLevelShown() const { return m_.FutoStartMode == kFutoStartGiven; }

    // --- the section panel (the fields of both panels, bound to the current section)
    FieldRows panelFields();
    void nameTyped(bool compound, const std::string& text);
    void nameFocused();   // an empty name of section 1 / N becomes its end name (stored only)

    // --- files
    bool open();   // false when cancelled or refused (the message told)
    bool save();   // false when cancelled or failed
    std::string fileCaption() const;  // the file-name part of FutoFileName
    bool changed() const { return changed_; }

    // --- calculate and leave
    // The checks (count, shapes, the given start level), then the calculation; false after a
    // message. A single-section case loses its compound-only values first, sections N+1..50 are
    // cleared.
    bool calculate();
    // Leaving: with unsaved changes, "ファイル保存" (Yes) saves first; a cancelled save, and
    // Cancel to the question, stay. Whether the screen may close.
    bool leave();
    // Whether a result of the sections stands.
    bool hasResult() const { return FutoHasLevels(m_); }
    // Whether an input was stored since the result.
    bool editedSinceResult() const { return rule_.editedSinceResult(); }

    Model& model() { return m_; }

private:
    float& numberAt(int section, int col);
    // A stored change of an input: unsaved, and (when `result` holds) no longer the result's inputs.
    void markChanged(bool result = true)
    {
        changed_ = true;
        if (result) rule_.edited();
    }
    std::string shapeRefusal() const;
    void ensureDim(int n);

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    int current_ = 0;
    bool changed_ = false;
    ToolResultRule rule_;
};

}  // namespace kelvo::gui
