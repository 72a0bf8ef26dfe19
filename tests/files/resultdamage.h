// Damages of a pond's result file that its reader refuses, as a colleague's damaged project brings
// them: a count of the header set beyond a long (the reader names its place), and the file cut short.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/resultfile.h"
#include "core/calc/network.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo::fixture {

struct ResultDamage {
    const char* name;
    std::string place;  // the place the reader's message names; empty when it names none
    std::function<void(std::string& bytes)> damage;
};

inline std::vector<ResultDamage> ResultDamages()
{
    return {
        {"a step count of 2147483648", "（1行目の3番目の値）",
         [](std::string& bytes) {
             const std::size_t count = bytes.find(',', bytes.find(',') + 1) + 1;
             bytes.replace(count, bytes.find(',', count) - count, "2147483648");
         }},
        {"the file cut short", "", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    };
}

// One stage of `ponds` design ponds at Δt 5 min, calculated: each pond's result file written under
// `folder`.
inline void CalculateOneStage(Model& m, const TempFolder& folder, int ponds)
{
    SetNetworkSettings(m, 5.0f, kRoutingDirect);
    SizeNetwork(m, {ponds}, folder.root(), 10.0f);
    for (int p = 1; p <= ponds; ++p) FillDesignPond(m, 1, p, {});
    m.DataFolder = folder / "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
}

// Damages the result file of pond (st, p) of `m` as `d` says; false when it has no file to damage.
inline bool DamageResultFile(const Model& m, int st, int p, const ResultDamage& d)
{
    const std::string path = StageResultPath(m, st, p);
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes || bytes->empty()) return false;
    d.damage(*bytes);
    return WriteFileAtomically(path, *bytes);
}

}  // namespace kelvo::fixture
