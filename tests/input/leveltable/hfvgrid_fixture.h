// The level-area-volume grids' tests' fixture: pond (1, 1) with its sills, entered rows by the input
// mode, and five rising rows shown in fa.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "input/leveltable/hfvgrid.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::hfvgridtest {

class HvGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::OneStageOfPonds(m, 1);
        m.CurStage = 1;
        m.CurPond = 1;
        m.OutletSill(1, 1, 1) = 10.0;
        m.OutletSill(1, 1, 11) = 15.0;
        m.HvInputMode(1, 1) = kHvLevelArea;
    }
    // Entered rows (level, area or volume by the mode), the rest of the table zero.
    void Enter(const std::vector<std::pair<double, double>>& rows, HvGrid grid = HvGrid::Entered)
    {
        const bool area = m.HvInputMode(1, 1) == kHvLevelArea;
        const bool ent = grid == HvGrid::Entered;
        for (int r = 1; r <= kHvGridRows; ++r) {
            const bool in = r <= static_cast<int>(rows.size());
            (ent ? m.HvEntH : m.HvUsedH)(1, 1, r) = in ? rows[r - 1].first : 0;
            (ent ? m.HvEntA : m.HvUsedA)(1, 1, r) = in && area ? rows[r - 1].second : 0;
            (ent ? m.HvEntV : m.HvUsedV)(1, 1, r) = in && !area ? rows[r - 1].second : 0;
        }
        (ent ? m.HvEntRowCount : m.HvUsedRowCount)(1, 1) = static_cast<int16_t>(rows.size());
    }
    // Five rising rows with areas from the sill up, shown in fa.
    void FiveRows()
    {
        Enter({{10, 100}, {11, 200}, {12, 300}, {13, 400}, {14, 500}});
        HvGridDisplay(m, HvGrid::Entered, fa, 1);
    }
    Model m;
    HvGridTexts fa;
};

}  // namespace kelvo::gui::hfvgridtest
