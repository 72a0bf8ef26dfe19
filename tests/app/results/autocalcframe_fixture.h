// The automatic-calculation frame's tests' set-up: a network of single-tank ponds with the frame's
// controller over the result frame's, the windows faked and the calculation stubbed.
#pragma once

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "app/results/autocalcframe.h"
#include "app/results/resultframe.h"
#include "tests/app/network/fakewindows.h"

namespace kelvo::gui::autocalctest {

// `stages` stages of two ponds each, every pond single-tank with a data file and a rectangular
// lowest orifice of 0.5 × 0.3 m (entered and routed); pond (1, 1) current. The calculation is
// stubbed: it counts its runs.
struct Fixture : FakeMainWindow, FakeResultFrameWindow, AutoCalcFrameWindow {
    Model m;
    ScriptedPrompt prompt;
    NullProgress progress;
    ResultFrameController results{m, progress, *this, *this};
    AutoCalcFrameController frame{m, prompt, results, *this, *this};
    int calcs = 0;
    int previewBottom = 0;
    int firstKind = 0;  // selectFirstResultKind calls

    explicit Fixture(int stages = 2)
    {
        m.StageCount = static_cast<float>(stages);
        m.MaxPondsPerStage = 2;
        ModelAlloc(m);
        m.AutoHydroCalc = kHydroCalculated;
        m.DeltaT = 2.0f;
        for (int st = 1; st <= stages; ++st) {
            m.PondsPerStage(st) = 2;
            for (int p = 1; p <= 2; ++p) {
                m.PondFilePath(st, p) = "pond.dat";
                m.PondType(st, p) = kPondTypeRegulatingStorage;
                m.PondKind(st, p) = kPondKindSingle;
                m.AutoCalcMode(st, p) = kAutoCalcNone;
                m.AutoCalcOption(st, p, 1) = 1;
                m.OutletShape(st, p, 1, 1) = m.OutletRtShape(st, p, 1, 1) = kOutletRectOrifice;
                m.OutletBL(st, p, 1, 1) = m.OutletRtBL(st, p, 1, 1) = 0.5f;
                m.OutletDL(st, p, 1, 1) = m.OutletRtDL(st, p, 1, 1) = 0.3f;
            }
        }
        m.CurStage = 1;
        m.CurPond = 1;
    }
    void mainCalc(int) override { ++calcs; }
    int previewBottomTwips() const override { return previewBottom; }
    void tokushu() override {}
    void selectFirstResultKind() override { ++firstKind; }
};

}  // namespace kelvo::gui::autocalctest
