// What the simulation window's tests share: a network calculated in the screen harness's model.
#pragma once

#include <vector>

#include "anim/animationwindow.h"
#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::anim::windowtest {

// A calculated network of `stages` (ponds per stage) at a step of 5 minutes and a print pitch of
// 10 minutes, its results in `folder`, the window to open normal (not maximised).
inline void Calculate(gui::ScreenHarness& h, const fixture::TempFolder& folder, const std::vector<int>& stages)
{
    fixture::SetNetworkSettings(h.m, 5.0f, kRoutingDirect);
    fixture::SizeNetwork(h.m, stages, folder.root(), 10.0f);
    for (int s = 1; s <= static_cast<int>(stages.size()); ++s)
        for (int p = 1; p <= stages[s - 1]; ++p) fixture::FillDesignPond(h.m, s, p, {});
    h.m.DataFolder = folder / "data";
    h.m.PrintPitch = 10.0f;
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(h.m, view, kCalcAll, prompt);
    h.m.MainWindowState = kAnimStateNormal;
}

}  // namespace kelvo::anim::windowtest
