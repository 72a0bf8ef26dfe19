// Basin totals and basin row operations of the current pond (CurStage, CurPond): the zone areas,
// area-weighted runoff coefficients, design infiltration and void storage computed from the basin
// rows; the two rules that count the rows; the tidy that "次画面" runs before it checks; and the
// row commands "一行追加", "一行削除" and "数値消去" of both basin screens.
//
// Rows are 1..10 of the per-pond basin tables. A row is complete when its zone is at least 1, its
// area (ha) is above 0 and its runoff coefficient is above 0.
//
// Nothing here shows anything or keeps state: every result is written into the model, and the
// label texts are handed back for the screen to show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"

namespace kelvo {

// The two basin screens over the same pond data; they differ in the rows they count, the totals
// they compute and the per-row tables their row commands move.
enum class BasinScreen {
    General,    // "Modelinput": the general screen (GuidelineInfiltration 1)
    Guideline,  // "ModelinputUsui": the screen of the infiltration guideline (GuidelineInfiltration 2)
};

inline constexpr int kBasinRowsMax = 10;  // rows of the basin tables

// Area sums (ha) are sums of areas entered to at most 4 decimals. They are compared with 0 within
// half of that last step, not as exact doubles, so a sum that only differs from 0 by binary noise
// counts as no area. Every "area is 0" / "area is not 0" decision on AreaInfilZone, AreaDirectZone
// and AreaTotal below goes through AreaSumIsZero (the coefficient and intensity guards, ToolCalcDone,
// and the tidy's clearing of the infiltration values). Row areas are entered values and are tested
// against 0 as they are (a complete row has an area above 0).
inline constexpr double kAreaSumTolerance = 0.5e-4;  // ha
bool AreaSumIsZero(double areaHa);

// ---- row counts

// Row `row` (1..10) of the current pond is complete: zone >= 1, area > 0, coefficient > 0.
bool BasinRowComplete(const Model& m, int row);
// The number of leading complete rows, from row 1 up to the first row that is not complete
// (0..10). The general screen's count after an edit, its redisplay and the tidy of "次画面".
int16_t LeadingCompleteRows(const Model& m);
// The number of the last complete row, looking from row 10 down (0 when none is complete); the
// incomplete rows above it stay counted. The guideline screen's count.
int16_t LastCompleteRow(const Model& m);
// IFCAD: BasinRowCount = LastCompleteRow.
void Ifcad(Model& m);

// ---- totals

// teikeisan of either screen: recomputes the pond's totals from rows 1..BasinRowCount and sets
// ToolCalcDone (1 when AreaTotal is not 0, else 0). Shows nothing (see BasinTotalLabels).
//   General:   uses BasinRowCount as it is. Zone areas and coefficients; on zone-1 rows with
//              InfilTableKind 1 the products Q·N (m3/hr, not rounded), their sums, the quantity
//              sums, BasinInfilQNTotal, BasinInfilFc = Round5To3(QN total / (10 x AreaInfilZone))
//              (mm/hr; kept when the zone has no area) and BasinInfilQ = RF(QN total / 3600) (m3/s); with
//              any other kind the row's Q, N and Q·N become 0 and BasinInfilQ is the unrounded sum
//              of the rows' entered amounts (m3/s). Void storage of zone-1 rows:
//              volume = Round5To3(area ha x height m x 10000) m3,
//              storage = Round5To3(porosity % x volume / 100).
//              Zone-2 rows lose N, Q·N, the row total and the void values; their unit rates Q stay.
//   Guideline: runs Ifcad first. Zone areas and coefficients only; BasinInfilFc, BasinInfilQ and
//              the void totals become 0 and every counted row's void values are cleared; zone-2
//              rows lose every infiltration value. The infiltration totals are left to the
//              routing's own summary.
// Both: Round5To3(x) = Int(x * 1000 + 0.5) / 1000 (core/vb/vbmath.h),
// RF(x) = Int(x * FlowRoundFactor + 0.5) / FlowRoundFactor
// (a FlowRoundFactor not yet derived, 0, counts as that of FlowDecimals: 1000 for 2, else 10000);
// the zone sums of coefficient x area are kept in single precision after each addition;
// CoefTotal keeps its value when the basin has no area, a zone without area keeps coefficient 0.
// Running it again on unchanged rows gives the same model.
void Teikeisan(Model& m, BasinScreen screen);

// A label of the basin screen and its text: `name` is the control name ("Label8_2" for Label8(2)).
struct BasinLabelText {
    std::string name;
    std::string text;
};
// The texts teikeisan shows, from the totals now in the model. Controls it does not set are not
// listed (their texts stay as they are).
//   General: Label6_0..2 (AreaInfilZone, AreaDirectZone, AreaTotal with AreaFormat), Label7_0..2
//     (the three coefficients with "0.000"); with InfilTableKind 1 also Label9_0, Label11_0,
//     Label31_0 (quantity sums, "#####0"), Label8_1, Label10_1, Label26_1 (" Q･N=" + sum with
//     "#####0.000"), Label8_2 (BasinInfilTotalText), Label8_3
//     (BasinInfilQ with FlowFormat + "(m3/s)") and Label8_4 (BasinVoidStorage with "#####0.0" +
//     "(m3)"); with any other kind Label8_7 (BasinInfilQ) and Label8_10 (BasinVoidStorage) instead.
//   Guideline: by NodeClass, 1: Label21_0 "浸透流出域計" with Label6_0/Label7_0 of zone 1;
//     2 or 5: Label21_0 "直接流出域計" with those of zone 2; other classes: nothing.
std::vector<BasinLabelText> BasinTotalLabels(const Model& m, BasinScreen screen);
// Label8(2) of the general screen: " 設計浸透量計=" + BasinInfilQNTotal with "#######0.000" +
// "(m3/hr)  強度Fc=" + BasinInfilFc with "###0.000" + "(mm/hr)".
std::string BasinInfilTotalText(const Model& m);

// ---- what the storage-infiltration model needs of each facility

// A facility of a basin row on the guideline screen whose size is entered (InfilTableKind 1: its
// quantity N > 0; kind 2: its design amount Q·N > 0) but which lacks a value the storage-infiltration
// model (InfilModel 3) needs to work: kind 1 its unit design amount Q, its unit void storage and its
// design head; kind 2 its void storage and its design head, each above 0. Without them the facility
// holds and infiltrates nothing, whatever its size.
struct FacilityGap {
    int row = 0;                                 // basin row 1..10
    PondTable<double, 1> Model::*table = nullptr;  // the per-row table of the missing value
    std::string field;                           // the value as the user knows it ("浸透トレンチの設計水頭")
};
// The first such value of the counted zone-1 rows of pond (st, p) (in row order; in each row the
// trench, the basins, then the pavement, each its values in the grid's order), or nothing; nothing
// for a pond that the storage-infiltration model does not route (another InfilModel).
std::optional<FacilityGap> StorageModelFacilityGap(const Model& m, int st, int p);
// The message of a gap, after its field and "：", on the basin screen and in the check before a
// calculation alike.
inline const std::string kFacilityGapMessage =
    "0より大きい値を入力してください。貯留浸透モデルでは、規模を入力した浸透施設の浸透量・空隙貯留量・設計水頭がすべて必要です";

// ---- "次画面"

// The row tidy of "次画面", without the totals:
//   1. BasinRowCount = LeadingCompleteRows;
//   2. every row 1..10 that is not within the count with zone 1 or 2, area > 0 and coefficient
//      > 0 is emptied (zone 0, empty name, 0 in the screen's row columns);
//   3. Guideline only: the columns the chosen InfilModel and InfilTableKind do not use are cleared
//      in every row, and every row's general-screen void columns.
void TidyBasinRows(Model& m, BasinScreen screen);
// What "次画面" runs before its checks: TidyBasinRows, then always Teikeisan (so the totals are
// those of the rows that remain, whatever ToolCalcDone said), then, when AreaInfilZone is 0
// (AreaSumIsZero), the pond's infiltration totals become 0 (General) or every row's infiltration
// values and the pond's infiltration totals become 0 (Guideline). Running it twice gives the same
// model as running it once.
void TidyAndTotal(Model& m, BasinScreen screen);

// ---- rows add / delete / clear

// InsertDelete: the row command at table row `row` (the screen's GridRow; 0 counts as row 1 — the
// caller turns its GridRow 0 into 1 itself). With `add` an empty row is inserted at `row`, and
// rows row..n move one down (n = BasinRowCount, which becomes n + 1); with `del` (and not add) the
// row is deleted, rows row+1..n move one up, row n is emptied and the count becomes n - 1. Only the
// per-row tables of the screen's row set (by screen and InfilTableKind) move; the others keep their
// rows. After a move the totals are recomputed as the screen's redisplay does (Teikeisan; on the
// guideline screen it recounts the rows first).
// Returns false and changes nothing when `row` lies below the counted rows (or none is counted),
// when neither flag is set, or when an add finds all 10 rows counted (refused: an eleventh row
// cannot be written). Returns true when the rows moved.
bool InsertDelete(Model& m, BasinScreen screen, int row, bool add, bool del);

// "数値消去": rows 1..BasinRowCount of the screen's row set are emptied. BasinRowCount stays and
// the totals are not recomputed; marking them stale (ToolCalcDone = 0) is the screen's.
void ClearBasinRows(Model& m, BasinScreen screen);

}  // namespace kelvo
