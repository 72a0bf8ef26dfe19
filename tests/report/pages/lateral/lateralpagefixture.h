// A lateral-overflow pond of the second product mode with routing results made in code, for the
// tests of the lateral report pages: `steps` result steps of `points` calculation points, a
// triangular channel flood peaking at step `peak`, the pond's storage rising to that step and
// falling after it, levels that rise along the reach.
#pragma once

#include <algorithm>
#include <string>

#include "core/model/model.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {

struct LateralResults {
    int steps = 60;
    int points = 8;
    int peak = 30;
    bool outlets = true;      // LatOutletPresent 1 (outlet facilities), else 2
    bool areas = false;       // HvInputMode 1 (level-area table), else 2
    int facilities = 1;       // OutletFacilityCount
};

// Pond 1 of one stage, type 11, in the second product mode, every report item chosen, the report's
// last pond; DeltaT 1 minute printed every minute; results as described above.
inline void SetUpLateralPond(Model& m, const LateralResults& r = {})
{
    m.ProductMode = kProductLateral;
    SetUpNetwork(m, {1});
    const int st = 1, p = 1;
    m.PondType(st, p) = kPondTypeLateralStorage;
    m.LatOutletPresent(st, p) = static_cast<int16_t>(r.outlets ? 1 : 2);
    m.HvInputMode(st, p) = static_cast<int16_t>(r.areas ? kHvLevelArea : 2);
    m.OutletFacilityCount(st, p) = static_cast<int16_t>(r.facilities);
    m.LevelFormat = "###0.000";
    m.LevelDecimals = 3;
    m.DeltaT = 1;
    m.PrintPitch = 1;
    m.DeltaTFormat = "####0";
    m.DeltaTFormatWide = "######0";
    m.PrintPitchFormat = "####0";
    m.PrintPitchFormatWide = "######0";
    m.OutputPitchSteps = 1;
    m.RoutingResultStep = 1;
    m.PrintEndMinutes = static_cast<float>(r.steps);
    m.ResultStepCount = r.steps;
    m.PrintStage = 1;
    m.PrintPond = 1;
    m.WidthChangeRule(st, p, 1) = 1;
    m.CalcSectionCount(st, p, 1) = static_cast<float>(r.points);
    m.ChannelSectionCount(st, p, 1) = 2;
    m.WeirDownPoint(st, p) = 2;  // a divided reach: the weir's downstream end is its first listed point
    m.WeirWidth(st, p) = 40;
    m.WeirCrest(st, p) = 101.5f;
    m.StartSectionHWL(st, p) = 103.2;
    for (int q = 1; q <= r.points; ++q) {
        m.CalcSectionName(st, p, 1, q) = "No." + std::to_string(q);
        m.CalcSectionDistance(st, p, 1, q) = 10.0 * (q - 1);
        m.CalcSectionB(st, p, 1, q) = 5.0f + 0.5f * static_cast<float>(q - 1);
        m.PointBedLevel(st, p, 1, q) = 100.0f + 0.01f * static_cast<float>(q - 1);
        m.PointLevelMax(st, p, q) = 102.0f + 0.01f * static_cast<float>(q);
        m.PointLevelMaxTime(st, p, q) = static_cast<float>(r.peak - 1);
    }
    m.ChanInflowSeries.growLast(r.steps);
    m.ChanDownFlowSeries.growLast(r.steps);
    m.OverflowSeries.growLast(r.steps);
    m.ChanDownLevelSeries.growLast(r.steps);
    m.PondLevelSeries.growLast(r.steps);
    m.ChanLevelSeries.redim({1, 1, r.steps, std::max(r.points, 1)});
    m.ResStorage.redim({r.steps, 1});
    m.ResArea.redim({r.steps, 1});
    m.RoutingResultTable.redim({r.facilities + 5, r.steps, 1});
    for (int s = 1; s <= r.steps; ++s) {
        const double rise = s <= r.peak ? double(s) / r.peak : std::max(0.0, 1.0 - double(s - r.peak) / r.peak);
        m.ChanInflowSeries(st, p, s) = 30.0 * rise;
        m.OverflowSeries(st, p, s) = 8.0 * rise;
        m.ChanDownFlowSeries(st, p, s) = 22.0 * rise;
        m.ChanDownLevelSeries(st, p, s) = static_cast<float>(100.0 + 2.5 * rise);
        m.PondLevelSeries(st, p, s) = static_cast<float>(100.0 + 2.0 * rise);
        for (int q = 1; q <= r.points; ++q)
            m.ChanLevelSeries(st, p, s, q) = static_cast<float>(100.0 + 2.5 * rise + 0.01 * (q - 1));
        m.ResStorage(s, 1) = 4000.0 * 2.0 * rise;
        m.ResArea(s, 1) = 4000.0;
        m.RoutingResultTable(r.facilities + 5, s, 1) = 0.8 * rise;
    }
    m.PeakInflow(st, p) = 30;
    m.CaseQoMax(st, p, 1) = 22;
    m.CaseHMax(st, p, 1) = 102;
    m.CaseFMax(st, p, 1) = 4000;
    m.CaseVMax(st, p, 1) = 8000;
    m.AllowableQc(st, p) = 25;
    m.OverflowSumMax(st, p) = 8;
    m.ChanDownLevelMax(st, p) = 102.5;
    m.LatOutletQMax(st, p, 1) = 0.8;
    m.DownRiverFlowMax(st, p, 1) = 22.8;
    m.HeadingNumber = 3;
}

// The recorded texts of every page, in order.
inline std::vector<PageText> AllTexts(const PageBench& bench)
{
    std::vector<PageText> out;
    const int pages = static_cast<int>(const_cast<PageBench&>(bench).canvas().document().pages.size());
    for (int page = 1; page <= pages; ++page) {
        const std::vector<PageText> t = TextsOf(bench, page);
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

// The underlined texts of page `page`, blanks trimmed.
inline std::vector<std::string> UnderlinedTexts(const PageBench& bench, int page = 1)
{
    std::vector<std::string> out;
    for (const auto& op : const_cast<PageBench&>(bench).canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* t = std::get_if<report::TextOp>(&op); t && t->font.underline) {
            const auto a = t->text.find_first_not_of(' ');
            if (a != std::string::npos) out.push_back(t->text.substr(a, t->text.find_last_not_of(' ') - a + 1));
        }
    return out;
}

// Blanks trimmed from both ends.
inline std::string Trimmed(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace kelvo::testing
