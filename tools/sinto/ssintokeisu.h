// The infiltration test evaluation screen (Ssintokeisu, "設計浸透量の計算") without widgets: up to 50
// test points with the infiltrating bottom area, the ponding depth, the measured infiltration and
// the water temperature, each converted to 15 °C by the water-viscosity table into Q15 and a15, and
// the average a15 (SintoA15) that the design-infiltration screen uses. It comes between the test
// kind screen and the design-infiltration screen when a15 is computed ("計算する").
//
// The controller keeps the texts of the grid `fa` (52 rows: rows 0 and 1 headings, point i in row
// i + 1; 8 columns: column 0 the point number, 1-4 the inputs, 5-7 computed, light cyan). The
// floating edit box, the pop-up menu and the clipboard are the framework's (gui/grideditor.h). Every
// value lives in the design-infiltration data (SintoTool).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/sinto/sintocalc.h"

namespace kelvo::gui {

// Grid shape.
inline constexpr int kSintoGridRows = kSintoTestRows + 2;
inline constexpr int kSintoGridCols = 8;
inline constexpr int kSintoGridFixedRows = 2;
inline constexpr int kSintoFirstComputedCol = 5;
inline constexpr unsigned kSintoComputedColour = 0x00FFFF;  // light cyan

// One grid column: its two heading rows, width (twips) and display mask.
struct SintoGridColumn {
    const char* heading0;
    const char* heading1;
    int width;
    const char* mask;
};
inline constexpr SintoGridColumn kSintoGridColumns[kSintoGridCols] = {
    {"", "測点 ", 600, ""},
    {"浸透底面", "(c㎡) ", 900, "######0"},
    {"  湛水深", "(cm)  ", 1000, "###0.000"},
    {"     浸透量", "(cm3/hr)    ", 1600, "#########0.000"},
    {" 水温", "(ﾟC) ", 700, "##0.0"},
    {" νt/", "ν15", 700, "0.000"},
    {"      Q15", "(cm3/hr)    ", 1600, "#########0.000"},
    {"   a15", "(1/hr)  ", 1100, "####0.000"},
};

// Captions.
inline const std::string kSintoEvalCaption = "設計浸透量の計算";
inline const std::string kSintoEvalCylinderKind = "円筒型施設による現地浸透実験の場合";
inline const std::string kSintoEvalModelKind = "モデル施設による現地浸透実験の場合";
inline const std::string kSintoEvalCylinderTitle = "１．区分面ごとの円筒型実験施設における平均浸透能力係数(a15)計算";
inline const std::string kSintoEvalModelTitle = "１．実物大モデルにおける平均浸透能力係数(a15)計算";
inline const std::string kSintoEvalCylinderTable = "各測定点における試験結果";
inline const std::string kSintoEvalModelTable = "実物大モデルにおける試験結果";
inline const std::string kSintoEvalA15Caption = "平均浸透能力係数a15(1/hr)=";
inline const std::string kSintoEvalQCaption = "平均浸透量Q(cm3/hr)=";
inline const std::string kSintoEvalQUnit = "･H･A";
inline const std::string kSintoInsertCaption = "一行追加";
inline const std::string kSintoDeleteCaption = "一行削除";
inline const std::string kSintoClearCaption = "数値消去";
inline const std::string kSintoCalcCaption = "計算実行";
inline const std::string kSintoEvalNextCaption = "次画面";
inline const std::string kSintoEvalBackCaption = "前画面";
inline const std::string kSintoEvalMenuCaption = "ﾒﾆｭｰ";

// What "一行追加" / "一行削除" did.
enum class SintoRowEdit {
    Done,     // the points moved; the table shown again (mode 1)
    Nothing,  // the current row lies after the points in use, or nothing to delete
    Refused,  // "一行追加" with 50 points: refused with a beep
};

class Ssintokeisu {
public:
    // `m` and `prompt` must outlive the controller.
    Ssintokeisu(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }
    bool fromSheet() const;
    // The window caption: InputCaption from an outlet sheet, else "設計浸透量の計算".
    std::string caption() const;

    // The load: "ﾒﾆｭｰ" hidden from a sheet, 10 points of 707 cm² where none is given, the captions
    // of the test kind, ToolCalcFresh 0, the grid's headings and point numbers, the table shown and
    // evaluated (mode 1), the current cell (2, 1).
    void load();

    // ---- the grid's texts ----
    int rows() const { return kSintoGridRows; }
    int cols() const { return kSintoGridCols; }
    const std::string& cell(int row, int col) const;
    // The cell the screen puts the cursor on next (a refresh takes it).
    std::optional<std::pair<int, int>> takeCursor();
    // Whether (row, col) holds an input of a point (rows 2..51, columns 1..4): edited, cut, pasted.
    static bool inputCell(int row, int col);

    // The table procedure: mode 1 shows points 1..n, evaluates and empties the rows after n; any
    // other mode (after a cut or a paste) counts the points again first (0 when none is complete)
    // and shows their inputs only.
    void display(int mode);
    // The evaluation of points 1..n and its display (computed columns, Label5, Label7).
    SintoEvalOutcome evaluate();

    // ---- the edits ----
    // A key or a mouse release on the grid: GridRow = the point of the row.
    void touch(int row);
    // Commits an edit whose text the cell holds now: the point's value from the text's leading
    // number, the cell re-shown with the column's mask, the points counted (kept when none is
    // complete), the evaluation; after Enter (`enter`) where the current cell moves. A value its
    // column does not take (SintoTestValueHeld) is refused with a beep and the column's message:
    // the cell shows the stored value again, nothing is stored or moved, and `refused` is set.
    std::optional<std::pair<int, int>> commit(int row, int col, const std::string& text, bool enter,
                                              bool* refused = nullptr);
    // Cut: the cell, already blanked, sets its point's value to 0.
    void cutCell(int row, int col);
    // Paste: the cell's text (already written) becomes its point's value; a value its column does
    // not take is left out (the cell shows the stored value) and the first such is told after.
    void pasteCell(int row, int col, const std::string& text);
    // After a cut or a paste: the table in mode 2, then a paste's first refusal told.
    void afterBlockEdit();
    // "一行追加" / "一行削除" at GridRow.
    SintoRowEdit insertDelete(bool insert, bool remove);
    // "数値消去": the grid's data cells emptied, the inputs of points 1..n 0, the current cell (2, 1).
    void clearValues();

    // ---- the buttons ----
    // "計算実行": counts the points; none complete or a temperature above the table: beep and the
    // message; else the evaluation (ToolCalcFresh 1), shown, and an a15 that breaks the a15 rule
    // (SintoEvaluatedA15Refusal) refused with its message (ToolCalcFresh 0). Returns whether the
    // evaluation stands.
    bool calculate();
    // "次画面" (to Ssintoryo; nothing: the screen stays), "前画面" (to Ssintoshurui), "ﾒﾆｭｰ". The
    // design infiltration amount handed on (SintoQD) follows the tools' rule: a point stored since
    // it makes "前画面" and "ﾒﾆｭｰ" evaluate the points and calculate QD again first; a refusal (told)
    // withdraws it.
    std::optional<Route> next();
    Route back();
    Route menu();
    RouteTarget nextTarget() const;
    RouteTarget backTarget() const;

private:
    void writeHeadings();
    void showInputs(int point);
    void showResults();
    void setCell(int row, int col, std::string text);
    void storeCell(int row, int col, const std::string& text);
    // Whether the evaluation can hand a15 on; tells the user why not.
    bool pointsUsable();
    // Whether the evaluated a15 keeps the a15 rule; tells the user the test point that breaks it
    // and puts the cursor on its row.
    bool a15Usable();
    // The rule's recalculation on a way out: the points checked and evaluated, then QD of a15.
    bool recalculateAmount();
    // A way out: the rule's recalculation when a QD stands, else nothing to hand on.
    void leaveTool();

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::vector<std::vector<std::string>> cells_;
    std::optional<std::pair<int, int>> cursor_;
    ToolResultRule result_;  // the tools' rule for QD
    std::optional<std::string> pasteRefusal_;  // the first value a paste left out, told after it
};

}  // namespace kelvo::gui
