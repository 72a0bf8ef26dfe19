// The two-tank pond's level tables without widgets (ToshiGatahfv): the level-area-volume table of
// the inflow tank (TankHvH/A/V of a tank case, grid fa) and of the regulating pond (HvUsedH/A/V,
// grid fb), sharing one table kind (HvInputMode) and the recalculation choice. TwoTankLevels holds
// the model rules of the opening, the display of a table, the step forward and the way back; the
// window and its grids are still to come.
#pragma once

#include <optional>
#include <string>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/route.h"

namespace kelvo::gui {

// Messages of the step forward: kTankLastLevel1 + tank + kTankLastLevel2 + crest + kTankLastLevel3,
// kPondLastLevel1 + HWL + kPondLastLevel2 (levels through "###0.000" without leading blanks).
inline const std::string kTankLastLevel1 = "流入槽No";
inline const std::string kTankLastLevel2 = "の最後の水位は\r\nHHWL=";
inline const std::string kTankLastLevel3 = "(m)に設定すること";
inline const std::string kPondLastLevel1 = "調節池の最後の水位は\r\n";
inline const std::string kPondLastLevel2 = "(m)以上に設定すること";

// Row commands and the checks of a committed level.
inline const std::string kFallingLevelMessage = "水位の入力{H(i)>=H(i-1)}が間違っています";
inline const std::string kFirstLevel1 = "最初の水位は\r\n下段オリフィスの敷高(";  // + sill +
inline const std::string kFirstLevel2 = "m)と\r\n同じ値を入力のこと";
inline const std::string kTableFullMessage = "水位は100行までです。\r\nこれ以上行を追加できません";
inline const std::string kNoRowMessage = "削除する行がありません";
inline const std::string kClearQuestion = "この表の数値をすべて消去しますか";

// The two tables: the inflow tank's (of a tank case 1..5) and the regulating pond's.
enum class TwoTankTable { Tank, Pond };

class TwoTankLevels {
public:
    TwoTankLevels(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // The opening's model defaults: table kind 1 unless 2; per tank case 1..TankCaseCount a row
    // count of at least 1 and row 1 at the tank's lowest sill (slot 1); the same for the pond with
    // OutletSill slot 1; recalculation at the entered levels and pitch 1.0 where unset.
    void load();

    // The table's row count, level, area and volume of row `row` (1..100) of tank case `tank`.
    int rows(TwoTankTable t, int tank = 1) const;
    double level(TwoTankTable t, int row, int tank = 1) const;
    double area(TwoTankTable t, int row, int tank = 1) const;
    double volume(TwoTankTable t, int row, int tank = 1) const;

    // The volumes of rows 1..count by the level-table volume rule (HvRuleVolume) against the
    // table's lowest sill, each from the stored volume of the row before.
    void recomputeVolumes(TwoTankTable t, int tank = 1);
    // The table ends at its first blank row, as the single pond's level table does: the first row
    // after row 1 (up to the count) whose area (kind 1) or volume (kind 2) is 0 ends it, the count
    // becoming the row before; a table without one keeps its count. So no table counts a row of
    // area 0 after its first.
    void recount(TwoTankTable t, int tank = 1);
    // Zeroes the rows after the count up to row 100.
    void zeroAfterCount(TwoTankTable t, int tank = 1);

    // The text of data cell (row 1..100, col 1..3) of the table: level "###0.000", then area
    // "######0.000" and computed volume (kind 1) or volume (kind 2) "#########0.000"; "" beyond the
    // count and beyond the kind's columns.
    std::string cellText(TwoTankTable t, int row, int col, int tank = 1) const;

    // "次画面": per tank case recount, zero after the count and compare the last level with the
    // crest at the 0.001 m the cells show; then the pond (last level at least its HWL); then the
    // pitch (kind 1, recalculation at a pitch). The first failure is told after a beep; the grid
    // (or field) that should take the focus is given by takeFocus(). Passing leads to the save step.
    std::optional<Route> next();
    Route back();
    RouteTarget backTarget() const { return kTankRegulatingSheetScreen; }
    Route first();
    RouteTarget firstTarget() const;
    Route menu();
    RouteTarget menuTarget() const;

    std::string takeFocus();

    // --- the window's events
    // The table kind (HvInputMode 1 levels and areas, 2 levels and volumes): stored; with kind 1
    // both tables' volumes recomputed from the stored areas.
    void chooseKind(int kind);
    // Where the volume recalculation is made: 1 at the entered levels, 2 at a pitch.
    void chooseRecalc(int at);
    // Whether the pitch field and its caption are shown (kind 1, recalculation at a pitch).
    bool pitchShown() const;
    // A committed cell (row 1..100, col 1 the level, col 2 the area or the volume by the kind):
    // stored; a value other than 0 below the count extends the table to its row, an area (volume)
    // emptied in rows 2..count ends the table before its row, as the single pond's grid does; with
    // kind 1 the volumes recomputed. A commit clears nothing in the model: the rows after the count
    // are cleared by "次画面".
    void storeCell(TwoTankTable t, int row, int col, const std::string& text, int tank = 1);
    // The rule a typed or pasted value of cell (row 1..100, col 1 or 2) goes through before
    // storeCell: a number (never letters, which would read as 0 and end the table), the cell named
    // "番号<row> <heading>" as the single pond's level table names it; nullopt for other cells.
    std::optional<GridCellRule> cellRule(int row, int col) const;
    // The levels of rows 1..count after a commit in row `row`: a falling level is told (the tank's
    // table beeps only when the row is not its last), else a first level other than the lowest
    // sill. The values stay stored.
    void checkLevels(TwoTankTable t, int row, int tank = 1);

    // The row the row commands act on: the row last clicked, typed into or committed in either
    // table (0 before any: the commands take row 1).
    void touchRow(int row) { editRow_ = row; }
    int editRow() const { return editRow_; }
    // "一行追加": a zero row inserted before the remembered row (nothing beyond the count; refused
    // with a message at 100 rows). "一行削除": the remembered row removed (refused with a message
    // when the table has no row). The focus goes to the table's grid.
    void insertRow(TwoTankTable t, int tank = 1);
    void deleteRow(TwoTankTable t, int tank = 1);
    // "数値消去": after a Yes, every level, area and volume of the shown table (rows 1..100) zeroed;
    // the count kept.
    void clearValues(TwoTankTable t, int tank = 1);

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    int tankCases() const;
    double sill(TwoTankTable t, int tank) const;
    bool levelAndArea() const;
    double secondValue(TwoTankTable t, int row, int tank) const;  // area (kind 1) or volume (kind 2)

    void setRow(TwoTankTable t, int row, double h, double a, double v, int tank);
    void setRows(TwoTankTable t, int count, int tank);

    Model& m_;
    Prompt& prompt_;
    std::string focus_;
    int editRow_ = 0;
};

}  // namespace kelvo::gui
