// The small routed pond of the time-table pages with what the result graphs read besides: one
// section case of 30 steps of 5 minutes, a hyetograph of 15 blocks of 10 minutes, the pond's
// bottom at 10 m, its HWL at 11 m, Qc 1 m3/s, an emptying time of 3 hours.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"
#include "tests/report/textlayout.h"
#include "tests/report/pages/main/routingfixture.h"
#include "tests/report/pages/main/twotankfixture.h"

namespace kelvo::testing {

// What the result graphs read besides the routing results.
inline void FillGraphValues(Model& m)
{
    m.CaseStepCount(1, 1, 1) = 30;
    m.RainStepCount = 15;
    m.LevelTableRowCount(1, 1) = 1;
    m.HvPitchH(1, 1, 1) = 10;
    m.OutletEntryLevel(1, 1, 3) = 11;  // the spillway of the two facilities: the HWL
    m.CaseHMax(1, 1, 1) = 10.85;
    m.CaseQoMax(1, 1, 1) = 0.75;
    m.AllowableQc(1, 1) = 1.0f;
    m.PondEmptyTimeMax(1, 1) = 180;
    m.PeakRain = 15;
    m.PeakOutflow = 0.75;
    m.SectionQOverMark(1, 1, 1) = "    ";
    m.SectionHOverMark(1, 1, 1) = "    ";
    m.FineRoundFactor = 10000;
    m.RoundFactor4 = 10000;
    m.PrintLoopLimit = 4;
    m.StageCount = 1;
    m.PrintPondSelect(1, 1) = kYesCode;
}

inline void FillGraphPond(Model& m)
{
    FillRoutingFixture(m, {});
    FillGraphValues(m);
}

// The graph pond with two chosen cases of 30 steps, case c peaking at qo0 + dq·c m3/s and h0 + dh·c m,
// neither over its limits.
inline void FillTwoCaseGraphPond(Model& m, double qo0, double dq, double h0, double dh)
{
    FillGraphPond(m);
    m.SectionCaseCount(1, 1) = 2;
    m.OrificeCaseMode = kPrintEveryCase;
    for (auto* t : {&m.CaseQoMax, &m.CaseHMax}) t->growLast(2);
    m.CaseStepCount.growLast(2);
    for (int c = 1; c <= 2; ++c) {
        m.CaseSelect(1, 1, c) = kYesCode;
        m.CaseStepCount(1, 1, c) = 30;
        m.CaseQoMax(1, 1, c) = qo0 + dq * c;
        m.CaseHMax(1, 1, c) = h0 + dh * c;
        m.SectionQOverMark(1, 1, c) = "    ";
        m.SectionHOverMark(1, 1, c) = "    ";
    }
}

// The two-tank pond of the two-tank pages (twotankfixture.h) with the same graph values: its inflow
// tank's orifice □0.300×0.300 and overflow weir, its regulating pond's flap gate □0.300×0.300 and
// the weir from the tank.
inline void FillTwoTankGraphPond(Model& m)
{
    FillTwoTankFixture(m, {});
    FillGraphValues(m);
}


// The texts of the first page beginning with one of `labels` whose ink boxes (twips) a drawn line or
// curve of the page crosses, at points of each segment 0.1 mm apart: "label / line from x".
inline std::vector<std::string> LabelsCrossedByLines(const report::PageDocument& doc, const std::vector<std::string>& labels)
{
    constexpr double kTwipsPerMm = 56.7;
    const report::FixedPitchMetrics metrics;
    std::vector<std::string> out;
    const auto& page = doc.pages.front();
    for (const auto& op : page) {
        const auto* t = std::get_if<report::TextOp>(&op);
        if (!t || std::none_of(labels.begin(), labels.end(), [&](const std::string& l) { return t->text.rfind(l, 0) == 0; }))
            continue;
        for (const textlayout::Ink& ink : textlayout::InkOf(*t, 1, metrics))
            for (const auto& shape : page) {
                const auto* s = std::get_if<report::ShapeOp>(&shape);
                if (!s || (s->kind != report::ShapeOp::Line && s->kind != report::ShapeOp::Polyline)) continue;
                bool crossed = false;
                for (std::size_t i = 2; i + 1 < s->coords.size() && !crossed; i += 2) {
                    const double x1 = s->coords[i - 2], y1 = s->coords[i - 1], x2 = s->coords[i], y2 = s->coords[i + 1];
                    const int n = 1 + static_cast<int>(std::hypot(x2 - x1, y2 - y1) / (0.1 * kTwipsPerMm));
                    for (int k = 0; k <= n && !crossed; ++k) {
                        const double x = x1 + (x2 - x1) * k / n, y = y1 + (y2 - y1) * k / n;
                        crossed = x > ink.x1 && x < ink.x2 && y > ink.y1 && y < ink.y2;
                    }
                }
                if (crossed) out.push_back(t->text + " / line from " + std::to_string(s->coords[0] / kTwipsPerMm));
            }
    }
    return out;
}

}  // namespace kelvo::testing
