// The guideline pond of the tests: the default formulas (697.7/1.8698/1/2, 81/-0.841/2/5,
// 768.3/2.0454/1/2), f1 0.9, f2 0.6, ti 30 minutes, A1 3.0, A2 0.8, A3 0.2 ha, h 2.5, hh 0.5 m and a
// spillway of B0 3.0, B1 4.0 m (wide enough), under the general form.
#pragma once

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"

namespace kelvo::fixture {

inline void GuidelinePond(Model& m)
{
    KanbenTool& t = m;
    m.KanbenStd = kKanbenStdShizuoka;
    m.KanbenFormulaForm = kFormulaFormGeneral;
    t.KanbenAreaInside = 3.0;
    t.KanbenAreaOutside = 0.8;
    t.KanbenAreaDirect = 0.2;
    t.KanbenCoefF1 = 0.9f;
    t.KanbenCoefF2 = 0.6f;
    t.KanbenA50 = 697.7;
    t.KanbenB50 = 1.8698;
    t.KanbenN50 = 1;
    t.KanbenM50 = 2;
    t.KanbenA1y = 81;
    t.KanbenB1y = -0.841;
    t.KanbenN1y = 2;
    t.KanbenM1y = 5;
    t.KanbenA100 = 768.3;
    t.KanbenB100 = 2.0454;
    t.KanbenN100 = 1;
    t.KanbenM100 = 2;
    t.KanbenGuideTi = 30;
    t.KanbenTiUnit = kKanbenTiMinutes;
    KanbenApplyTiUnit(t);
    t.KanbenHeadH = 2.5f;
    t.KanbenOverflowHh = 0.5f;
    t.KanbenSpillB0 = 3.0f;
    t.KanbenSpillB1 = 4.0f;
}

}  // namespace kelvo::fixture
