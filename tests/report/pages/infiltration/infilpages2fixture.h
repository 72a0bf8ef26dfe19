// The pond and unit design tables for the pages of the cylindrical basin, the large facility, the
// infiltration pond and the pavement, and the bench's texts and lines in mm.
#pragma once

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/vb/units.h"
#include "report/pages/infiltration/infilpageframe.h"
#include "tests/report/approvedtext.h"
#include "tests/report/pages/infiltration/infilfixture.h"
#include "tests/report/textlayout.h"

namespace kelvo::testing {

// The fixture pond of the second set: 1 a cylindrical basin (R 1.0, sides and bottom), 2 a large
// facility (W 7.5, L 120, sides and bottom), 3 an infiltration pond (S1 500, S2 600), 4 a
// cylindrical basin like 1 but of the sides.
inline std::vector<InfilFacility> Facilities2()
{
    return {
        {.kind = kOutletCylBasin, .d = 1.5f, .w = 1.0f, .lenN = 10, .position = 1},
        {.kind = kOutletLargeInfil, .d = 3.0f, .w = 7.5f, .lenN = 0, .c1 = 120, .position = 1, .cw = 0.9f, .cm = 1.0f},
        {.kind = kOutletInfilPond, .d = 1.0f, .w = 20, .lenN = 600, .c1 = 500, .position = 2, .cw = 0.9f, .cm = 1.0f},
        {.kind = kOutletCylBasin, .d = 1.5f, .w = 1.0f, .lenN = 10, .position = 3},
    };
}

// The unit design tool's kinds 2 (cylindrical basin: R 0.8, R1 0.3, D2 1.2, D 1.5), 4 (large
// facility: W 10, L 50, D 3), 5 (pond: S1 400, S2 500, D 1) and 6 (pavement: surface 0.05, roadbed
// 0.3, porosity 20), Cw 0.9 and Cm 1.0 everywhere.
inline void TaniTables2(Model& m)
{
    for (int p = 1; p <= 3; ++p) {
        m.TaniD(2, p) = 1.5f, m.TaniW(2, p) = 0.8f, m.TaniR1(2, p) = 0.3f, m.TaniD2(2, p) = 1.2f;
        m.TaniPorosity(2, p) = 40;
        m.TaniD(4, p) = 3.0f, m.TaniW(4, p) = 10, m.TaniL(4, p) = 50, m.TaniPorosity(4, p) = 95;
    }
    m.TaniD(5, 1) = 1, m.TaniW(5, 1) = 500, m.TaniL(5, 1) = 400, m.TaniPorosity(5, 1) = 30;
    m.TaniD(6, 1) = 0.3f, m.TaniW(6, 1) = 0.05f, m.TaniPorosity(6, 1) = 20;
    for (int k = 1; k <= 6; ++k)
        for (int p = 1; p <= 5; ++p) m.TaniCw(k, p) = 0.9f, m.TaniCm(k, p) = 1.0f;
}

// A recorded text in mm: left edge, bottom, height and colour.
struct Printed2 {
    std::string text;
    double x = 0, bottom = 0, height = 0;
    report::Rgb colour;
};

inline std::vector<Printed2> Texts2(PageBench& bench)
{
    std::vector<Printed2> out;
    const report::FixedPitchMetrics metrics;
    for (const auto& page : bench.canvas().document().pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                const double h = metrics.height(t->font);
                out.push_back({t->text, TwipsToMm(static_cast<float>(t->x)),
                               TwipsToMm(static_cast<float>(t->y + h)),
                               TwipsToMm(static_cast<float>(h)), t->colour});
            }
    return out;
}

// The first text holding `part`; an empty one when none does.
inline Printed2 Find2(PageBench& bench, const std::string& part)
{
    for (const Printed2& p : Texts2(bench))
        if (p.text.find(part) != std::string::npos) return p;
    return {};
}
inline bool Has2(PageBench& bench, const std::string& part) { return !Find2(bench, part).text.empty(); }
inline int Count2(PageBench& bench, const std::string& part)
{
    int n = 0;
    for (const Printed2& p : Texts2(bench)) n += p.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// The texts of the bench, one a line: left edge and bottom (mm, 0.1), text (a raised unit shows
// as blanks in its base text: "m3" as "m ").
inline std::string TextDump(PageBench& bench)
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    for (const Printed2& p : Texts2(bench)) out << p.x << ' ' << p.bottom << ' ' << p.text << '\n';
    return out.str();
}

inline std::string ApproveTexts(PageBench& bench, const std::string& name)
{
    return CompareWithApprovedText(TextDump(bench), std::string(KELVO_SOURCE_DIR) +
                                                        "/tests/report/pages/infiltration/approved/" + name +
                                                        ".approved.txt");
}

// The lines (shape kind Line) of the bench as (x1, y1, x2, y2) in mm.
inline std::vector<std::array<double, 4>> Lines2(PageBench& bench)
{
    std::vector<std::array<double, 4>> out;
    for (const auto& page : bench.canvas().document().pages)
        for (const report::DrawOp& op : page)
            if (const auto* s = std::get_if<report::ShapeOp>(&op); s && s->kind == report::ShapeOp::Line)
                out.push_back({TwipsToMm(static_cast<float>(s->coords[0])),
                               TwipsToMm(static_cast<float>(s->coords[1])),
                               TwipsToMm(static_cast<float>(s->coords[2])),
                               TwipsToMm(static_cast<float>(s->coords[3]))});
    return out;
}

// A page call of the facility mode at (25, 30) mm, 2 mm text, scale 1, or of the unit mode.
template <class Page>
report::InfilPageArgs Facility2(PageBench& bench, Page page, int facility, float x = 25)
{
    InfilPond(bench.model(), Facilities2());
    report::InfilPageArgs a{.mode = report::kInfilFacilityMode, .scale = 1, .x = x, .y = x == 0 ? 0.0f : 30.0f,
                            .height = x == 0 ? 0.0f : 2.0f, .item = facility};
    page(bench.printer(), a);
    return a;
}

template <class Page>
report::InfilPageArgs Unit2(PageBench& bench, Page page, int kind, int position, float x = 25, float scale = 1)
{
    InfilPond(bench.model(), Facilities2());
    TaniTables2(bench.model());
    report::InfilPageArgs a{.mode = report::kInfilUnitMode, .scale = scale, .x = x, .y = x == 0 ? 0.0f : 30.0f,
                            .height = x == 0 ? 0.0f : 2.0f, .item = kind, .position = position};
    page(bench.printer(), a);
    return a;
}

}  // namespace kelvo::testing
