// The calculation of the infiltration-facility sizing tool (see infilsizingcalc.h).
#include "tools/infilsizing/infilsizingcalc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/model/rangetext.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "tools/common/toolfinite.h"

namespace kelvo {

namespace {

// The nine input values of row k from the land use on (copied by the row commands).
void CopyRow(UsuiKanbnTool& t, int to, int from)
{
    // The row value KanbnRowQ is not copied, so after a move it still belongs to the old contents
    // of the row. SizingCalculate has to run before a row value or a total is read again.
    t.KanbnLandUse(to) = t.KanbnLandUse(from);
    t.KanbnUntreatedArea(to) = t.KanbnUntreatedArea(from);
    t.KanbnTreatedArea(to) = t.KanbnTreatedArea(from);
    t.KanbnTrenchLength(to) = t.KanbnTrenchLength(from);
    t.KanbnBasinCount(to) = t.KanbnBasinCount(from);
    t.KanbnPavementArea(to) = t.KanbnPavementArea(from);
    t.KanbnQoTrench(to) = t.KanbnQoTrench(from);
    t.KanbnQoBasin(to) = t.KanbnQoBasin(from);
    t.KanbnQoPavement(to) = t.KanbnQoPavement(from);
}

// The row count and the target are left alone. SizingCalculate sets the count before it calls
// this, and its summing loop needs that count afterwards.
void ClearTotals(UsuiKanbnTool& t)
{
    t.KanbnTotalUntreated = t.KanbnTotalTreated = t.KanbnTotalTrench = t.KanbnTotalBasins = 0;
    t.KanbnTotalPavement = t.KanbnTotalQ = t.KanbnTotalArea = t.KanbnIntensity = 0;
}

}  // namespace

bool SizingRowHasData(const UsuiKanbnTool& t, int k)
{
    if (!t.KanbnLandUse(k).empty()) return true;
    // A NaN fails the comparison just as zero and negative values do, so it does not make a row
    // count as filled.
    for (double v : {t.KanbnUntreatedArea(k), t.KanbnTreatedArea(k), t.KanbnTrenchLength(k), t.KanbnBasinCount(k),
                     t.KanbnPavementArea(k), t.KanbnQoTrench(k), t.KanbnQoBasin(k), t.KanbnQoPavement(k)})
        if (v > 0) return true;
    return false;
}

int16_t SizingLastRowInUse(const UsuiKanbnTool& t)
{
    // Gaps are allowed: with data in rows 1 and 4 only, the result is 4, and the empty rows 2 and
    // 3 lie within the count.
    for (int k = kUsuiKanbnRows; k >= 1; --k)
        if (SizingRowHasData(t, k)) return static_cast<int16_t>(k);
    return 0;
}

int16_t SizingLeadingRows(const UsuiKanbnTool& t)
{
    // The bound is tested before the row is read, so row 21 is never asked for. With data in rows
    // 1, 2 and 4 the result is 2, where SizingLastRowInUse gives 4.
    int16_t n = 0;
    while (n < kUsuiKanbnRows && SizingRowHasData(t, n + 1)) ++n;
    return n;
}

bool SizingCalculate(UsuiKanbnTool& t)
{
    // The count comes first because the summing loop stops at it. A row after it can hold only
    // zero or negative numbers, and these stay out of every total.
    t.KanbnRowCount = SizingLastRowInUse(t);
    // All rows are reset, not just those in use, so a row that has dropped out of the count keeps
    // no earlier value.
    for (int k = 1; k <= kUsuiKanbnRows; ++k) t.KanbnRowQ(k) = 0;
    ClearTotals(t);
    for (int k = 1; k <= t.KanbnRowCount; ++k) {
        t.KanbnTotalUntreated += t.KanbnUntreatedArea(k);
        t.KanbnTotalTreated += t.KanbnTreatedArea(k);
        t.KanbnTotalTrench += t.KanbnTrenchLength(k);
        t.KanbnTotalBasins += t.KanbnBasinCount(k);
        t.KanbnTotalPavement += t.KanbnPavementArea(k);
        // Q = L × Qo(trench) + N × Qo(basin) + S × Qo(pavement)   (m3/hr)
        const double q = t.KanbnTrenchLength(k) * t.KanbnQoTrench(k) + t.KanbnBasinCount(k) * t.KanbnQoBasin(k) +
                         t.KanbnPavementArea(k) * t.KanbnQoPavement(k);
        // The total adds the rounded row values, so it agrees with the column as shown. For 3 m at
        // 0.4115 the product is 1.2345, and 1234.5 + 0.5001 cuts to 1235, giving 1.235.
        t.KanbnRowQ(k) = Round5001(q, kSizingRounding);
        t.KanbnTotalQ += t.KanbnRowQ(k);
    }
    t.KanbnTotalArea = t.KanbnTotalUntreated + t.KanbnTotalTreated;
    // I = Q / (A × 10)   (mm/hr), rounded with 0.5, not the 0.5001 of the row values
    if (t.KanbnTotalArea != 0)
        t.KanbnIntensity = Round5(t.KanbnTotalQ / t.KanbnTotalArea / kSizingHaToMmPerHr, kSizingRounding);
    return t.KanbnTotalQ != 0;
}

std::string SizingMissingInput(const UsuiKanbnTool& t)
{
    // the rows first: a row's overflow is what makes its totals overflow
    std::vector<ToolResultValue> results;
    for (int k = 1; k <= kUsuiKanbnRows; ++k) results.push_back({"各行の設計浸透量", t.KanbnRowQ(k)});
    results.insert(results.end(), {{"無処理区域の計", t.KanbnTotalUntreated},
                                   {"浸透処理区域の計", t.KanbnTotalTreated},
                                   {"浸透ﾄﾚﾝﾁの計", t.KanbnTotalTrench},
                                   {"浸透ますの計", t.KanbnTotalBasins},
                                   {"透水性舗装の計", t.KanbnTotalPavement},
                                   {"設計浸透量の計", t.KanbnTotalQ},
                                   {"流域面積の計", t.KanbnTotalArea},
                                   {"設計浸透強度", t.KanbnIntensity}});
    // This test must come before the sign tests: a NaN is not below 0, so it would pass them and
    // end up reported as a missing input.
    if (const auto bad = FirstNonFiniteResult(results)) return NonFiniteResultMessage(*bad);
    // A negative value of a row is stored and summed as typed, but the guideline's amounts are
    // never below 0: the water a row's facilities infiltrate, and the areas and the facilities'
    // quantities the totals count. A result below 0 (a pavement area of -99999999 m2) is refused
    // naming it, and nothing of it is shown or printed.
    for (int k = 1; k <= std::min<int>(t.KanbnRowCount, kUsuiKanbnRows); ++k)
        if (t.KanbnRowQ(k) < 0)
            return "No." + std::to_string(k) + "の設計浸透量(m3/hr)が0より小さいため計算できません｡\r\n" +
                   "その行の浸透施設数量と単位設計浸透量を確認して下さい｡";
    // The total infiltration and the total area need no entry here. The first sums row values just
    // found not to be negative, and the second adds two totals of this list.
    for (const auto& [name, total] : {std::pair<const char*, double>{"無処理区域(ha)の計", t.KanbnTotalUntreated},
                                      {"浸透処理区域(ha)の計", t.KanbnTotalTreated},
                                      {"浸透ﾄﾚﾝﾁ(m)の計", t.KanbnTotalTrench},
                                      {"浸透ます(個)の計", t.KanbnTotalBasins},
                                      {"透水性舗装(㎡)の計", t.KanbnTotalPavement}})
        if (total < 0)
            return std::string(name) + "が0より小さいため計算できません｡\r\n各行の値を確認して下さい｡";
    // Negative results have been refused above, so a value that is not above 0 here is exactly 0,
    // meaning nothing was entered for it.
    const bool area = t.KanbnTotalArea > 0, infiltration = t.KanbnTotalQ > 0;
    if (area && infiltration) return {};
    const std::string lack = !area && !infiltration ? "流域面積(S)と浸透施設数量(A)･単位設計浸透量(B)"
                             : !area               ? "流域面積(S)"
                                                   : "浸透施設数量(A)･単位設計浸透量(B)";
    return lack + "が入力されていないので計算できません｡\r\n土地利用の行に入力して下さい｡";
}

// The intensity compared is the rounded one: 2.9996 is stored as 3.000 and reaches a target of 3.
bool SizingTargetReached(const UsuiKanbnTool& t) { return t.KanbnIntensity >= t.KanbnTarget; }

std::string SizingColumnCaption(int col)
{
    static const char* const kCaptions[] = {"無処理区域(ha)",     "浸透処理区域(ha)",
                                            "浸透ﾄﾚﾝﾁ(m)",        "浸透ます(個)",
                                            "透水性舗装(㎡)",     "浸透ﾄﾚﾝﾁの単位設計浸透量(m3/hr/m)",
                                            "浸透ますの単位設計浸透量(m3/hr/個)", "透水性舗装の単位設計浸透量(m3/hr/㎡)"};
    return col >= 2 && col <= 9 ? kCaptions[col - 2] : "";
}

std::optional<std::string> SizingCellRefusal(int col, double value)
{
    constexpr int kCountColumn = 5;
    // Wholeness is judged before the range, so 2.5 basins gets the count message while 10000000000
    // gets the range message. An infinite value equals its own floor and is left to the next test.
    if (col == kCountColumn && value != std::floor(value)) return kSizingCountMessage;
    if (kSizingCellAccepted.contains(value) && std::isfinite(value)) return std::nullopt;
    return SizingColumnCaption(col) + kSizingCellRangeTail;
}

std::optional<std::string> SizingTargetRefusal(double value)
{
    if (kSizingTargetAccepted.contains(value) && std::isfinite(value)) return std::nullopt;
    // the box's words name one bound each: a file's refusal names the range
    return RefusalNamingRange(value > 0 ? kSizingTargetTooLarge : kSizingTargetMessage, kSizingTargetAccepted);
}

std::string SizingAreaMask(const std::string& areaFormat)
{
    return areaFormat.empty() ? std::string(kSizingDefaultAreaMask) : areaFormat;
}

std::string SizingResultLine(const UsuiKanbnTool& t, const std::string& areaMask)
{
    if (!SizingMissingInput(t).empty()) return {};
    const bool ok = SizingTargetReached(t);
    // With Q = 12.5, A = 0.5, a target of 2 and the default area mask, this gives
    // "12.500/(0.5000×10)=2.500(mm/hr)≧2.000(mm/hr)  ＯＫ".
    return VbFormat(t.KanbnTotalQ, kSizingValueMask) + "/(" + VbFormat(t.KanbnTotalArea, SizingAreaMask(areaMask)) +
           "×10)=" + VbFormat(t.KanbnIntensity, kSizingValueMask) + "(mm/hr)" + (ok ? kSizingSignOk : kSizingSignNo) +
           VbFormat(t.KanbnTarget, kSizingValueMask) + "(mm/hr)" + "  " + (ok ? kSizingVerdictOk : kSizingVerdictNo);
}

void SizingEmptyRow(UsuiKanbnTool& t, int k)
{
    t.KanbnLandUse(k).clear();
    t.KanbnUntreatedArea(k) = t.KanbnTreatedArea(k) = t.KanbnTrenchLength(k) = t.KanbnBasinCount(k) = 0;
    t.KanbnPavementArea(k) = t.KanbnQoTrench(k) = t.KanbnQoBasin(k) = t.KanbnQoPavement(k) = 0;
    t.KanbnRowQ(k) = 0;
}

void SizingEmptyAll(UsuiKanbnTool& t)
{
    for (int k = 1; k <= kUsuiKanbnRows; ++k) SizingEmptyRow(t, k);
    ClearTotals(t);
}

void SizingEmptyRowsAfterCount(UsuiKanbnTool& t)
{
    // After SizingCalculate such rows have no land use and no value above 0, so what this removes
    // is negative entries that took no part in the sums.
    for (int k = t.KanbnRowCount + 1; k <= kUsuiKanbnRows; ++k) SizingEmptyRow(t, k);
}

bool SizingInsertRow(UsuiKanbnTool& t, int row)
{
    if (row < 1) row = 1;
    // The count is the last row in use, so data in row 20 blocks an insertion even when rows above
    // it are empty. With a count of 0 there is no row to insert before.
    if (row > t.KanbnRowCount || t.KanbnRowCount >= kUsuiKanbnRows) return false;
    ++t.KanbnRowCount;
    // Copying runs from the bottom up so that no row is overwritten before it has been moved.
    // Inserting at row 2 of 3 copies 3 to 4, then 2 to 3, and then empties row 2.
    for (int k = t.KanbnRowCount; k >= row + 1; --k) CopyRow(t, k, k - 1);
    SizingEmptyRow(t, row);
    return true;
}

bool SizingDeleteRow(UsuiKanbnTool& t, int row)
{
    if (row < 1) row = 1;
    if (row > t.KanbnRowCount) return false;
    // Here the copying runs from the top down, for the same reason. Deleting row 2 of 4 copies 3
    // to 2 and 4 to 3, and the leftover row 4 is emptied. For the last row the loop does nothing.
    for (int k = row; k <= t.KanbnRowCount - 1; ++k) CopyRow(t, k, k + 1);
    SizingEmptyRow(t, t.KanbnRowCount);
    --t.KanbnRowCount;
    return true;
}

}  // namespace kelvo
