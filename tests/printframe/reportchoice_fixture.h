// The report choice's tests' network: stages of ponds with data files and assumed sections, the
// final pond current, and every item available.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "printframe/zprintout.h"

namespace kelvo::gui::reportchoicetest {

inline const ReportItemsAvailable kAll = {true, true, true, true, true, true, true, true, true, true};

// A network of `stages` stages: `upper` ponds on each upper stage, one final pond; each pond has
// `cases` assumed sections and a data file "/d/P<stage><pond>.dat"; the current pond is the final one.
inline void MakeNetwork(Model& m, int stages, int upper = 3, int cases = 1)
{
    m.StageCount = static_cast<float>(stages);
    m.MaxPondsPerStage = static_cast<int16_t>(upper);
    for (int s = 1; s <= stages; ++s) {
        const int ponds = s < stages ? upper : 1;
        m.PondsPerStage(s) = static_cast<int16_t>(ponds);
        LayoutStageSlots(m, s, ponds);
        for (int p = 1; p <= ponds; ++p)
            m.PondFilePath(s, p) = "/d/P" + std::to_string(s) + std::to_string(p) + ".dat";
    }
    ModelAlloc(m);
    for (int s = 1; s <= stages; ++s)
        for (int p = 1; p <= m.PondsPerStage(s); ++p) m.SectionCaseCount(s, p) = static_cast<int16_t>(cases);
    m.CurStage = static_cast<int16_t>(stages);
    m.CurPond = 1;
    m.PondKind(stages, 1) = 1;
    m.HvPitchH(stages, 1, 1) = 10.3;
    m.OutletFacilityCount(stages, 1) = 1;
    m.OutletEntryLevel(stages, 1, 2) = 12.45;
    m.PondEmptyTimeMax(stages, 1) = 725;
    m.PeakRain = 12.5;
    m.PeakInflow(stages, 1) = 3.7;
}

}  // namespace kelvo::gui::reportchoicetest
