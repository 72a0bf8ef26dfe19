// The check of a project before its design report is drawn. A project opened from a damaged or
// hand-edited file may hold values the report's tables cannot take (a count beyond its table, a
// pitch that asks for millions of rows); the print frame refuses such a project with a message
// naming what is wrong, as the calculation refuses to calculate it, instead of drawing it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::report {

inline const std::string kReportShapeFault = "池の配置データに誤りがあるため印刷できません。";
inline const std::string kReportPondRefusedHead = "のデータに誤りがあるため印刷できません。";
inline const std::string kReportEmptyStage1 = "池の配置：";
inline const std::string kReportEmptyStage2 = "段目に池がありません";
inline const std::string kReportNotCalculatedHead = "次の池は計算していないため、計算書は表示も印刷もできません：";
inline const std::string kReportNotCalculatedTail = "計算が止まった池の入力を確かめてから、もう一度計算してください";

// A report that grows beyond kReportPagesAsked pages asks whether to go on (the document keeps the
// pages drawn when the answer is no).
inline constexpr int kReportPagesAsked = 3000;
inline const std::string kReportPagesQuestion =
    "印刷する頁が3000頁を超えます。\r\n頁の作成を続けますか？\r\n(「いいえ」で、ここまでの頁を表示します)";

// Why the main design report cannot be drawn from `m`, or nothing: the network's shape does not fit
// its tables, a stage holds no pond, a current pond (CurStage above 0) lies outside the network, the data
// of a pond the calculation takes fails the calculation's pond check (the first ponds named), or a run
// stopped before it calculated every pond (PondNotCalculated; the ponds named): no report of a
// network whose results are not whole.
std::optional<std::string> MainReportRefusal(const Model& m);

// The shape part of MainReportRefusal: why the network's shape does not fit its tables, a stage
// holds no pond, or the current pond (CurStage above 0) lies outside the network; nothing when none.
std::optional<std::string> NetworkShapeRefusal(const Model& m);
// The dispatcher's guard before the main report's pages, which walk the network's stages and ponds:
// PageRefused with NetworkShapeRefusal's message.
void RequireNetworkShape(const Model& m);

// The print frame's message of a page that meets, in pond (st, p)'s data, an index outside its
// table or a count beyond its bounds (the page's own guard, for a project the gate above did not
// judge): the gate's refusal of the pond, naming its first fault, when the pond check finds one;
// else the pond named with kReportPondRefusedHead; kReportShapeFault for a network whose shape does
// not fit its tables or a pond outside it.
std::string PondPageRefusal(const Model& m, int st, int p);

// A page's guard on the pond it is drawing: PageRefused with kReportShapeFault when pond (st, p)
// lies outside the network, or the network's shape does not fit its tables.
void RequirePagePond(const Model& m, int st, int p);

// The guards of the pages on pond (st, p)'s data (CheckedPageCount, CheckedPageAt in
// report/canvas/pagecanvas.h) with PondPageRefusal's message.
inline int PondPageCount(const Model& m, int st, int p, double count, int lo, int hi)
{
    return CheckedPageCount(count, lo, hi, [&] { return PondPageRefusal(m, st, p); });
}
template <class Table, class... Index>
decltype(auto) PondPageAt(const Model& m, int st, int p, const Table& table, Index... idx)
{
    return CheckedPageAt(table, [&] { return PondPageRefusal(m, st, p); }, st, p, idx...);
}

// Runs `draw`, the drawing of a document's pages. A page that refuses itself (PageRefused) or meets a
// number that is not finite (NonFiniteNumber, from the formatting) stops the drawing: the print
// frame's message of the refusal, which the frame shows in place of the pages. Nothing when the
// pages are drawn; anything else thrown passes on.
std::optional<std::string> DrawOrRefuse(const std::function<void()>& draw);

// Whether pond (st, p) is one a stopped run left without results, which the report does not print: a
// pond marked PondNotCalculated, but for the second mode's lateral-overflow pond whose routing met a
// step without a solution (its report prints its conditions and says so where its results stand).
bool PondLeftWithoutResults(const Model& m, int st, int p);

}  // namespace kelvo::report
