// The checks that a benchmark's work gave a result worth timing. A calculation that told the user
// anything (a refusal, ponds left uncalculated), a pond left without its results or with a result
// that is not a number, a missing or empty file: each check returns the fault as a plain text, empty
// when there is none, and Failed() fails the benchmark with it. A benchmark that failed inside its
// loop leaves it at once (break), as the benchmark library requires; one that failed before its loop
// does not enter it. The header needs no benchmark library of its own (the functions that fail a
// benchmark take its benchmark::State as a template argument), so that the checks are tested
// where the benchmarks are not built.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::bench {

// Fails the benchmark of `state` (a benchmark::State) with `fault` when there is one; true when it did.
template <class State>
bool Failed(State& state, const std::string& fault)
{
    if (fault.empty()) return false;
    state.SkipWithError(fault.c_str());
    return true;
}

// Fails the benchmark with `fault` when `failed`; true when it did.
template <class State>
bool Failed(State& state, bool failed, const std::string& fault)
{
    return failed && Failed(state, fault);
}

// Inside the benchmark's loop: runs `check` (which returns a fault text) with the timing paused, so
// that its cost stays out of the time, and fails the benchmark with its fault; true when it did.
template <class State, class Check>
bool FailedUntimed(State& state, Check&& check)
{
    state.PauseTiming();
    const std::string fault = check();
    state.ResumeTiming();
    return Failed(state, fault);
}

// What `what` (e.g. "the network calculation") told the user through `prompt`: every message's and
// question's text, a beep as "(beep)"; empty when it told nothing.
inline std::string ToldFault(const ScriptedPrompt& prompt, const std::string& what)
{
    if (prompt.events.empty()) return {};
    std::string told = what + " told the user:";
    for (const ScriptedPrompt::Event& e : prompt.events)
        told += " " + (e.kind == ScriptedPrompt::Kind::Beep ? std::string("(beep)") : e.text);
    return told;
}

// What `what` told the user beside the one message, beginning with `done`, that says it succeeded: a
// fault (as ToldFault) unless that message is all `prompt` holds.
inline std::string ToldBesidesFault(const ScriptedPrompt& prompt, const std::string& what, const std::string& done)
{
    const bool doneOnly = prompt.events.size() == 1 && prompt.events[0].kind == ScriptedPrompt::Kind::Message &&
                          prompt.events[0].text.rfind(done, 0) == 0;
    if (doneOnly) return {};
    return prompt.events.empty() ? what + " told the user nothing" : ToldFault(prompt, what);
}

// `what` at `path`: a fault when the file is missing or empty.
inline std::string FileFault(const std::string& path, const std::string& what)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return what + " was not written (" + path + ")";
    if (size == 0) return what + " is empty (" + path + ")";
    return {};
}

// Inside the benchmark's loop: the file `what` at `path` just written, checked untimed (FileFault);
// true when the benchmark failed.
template <class State>
bool NoFile(State& state, const std::string& path, const std::string& what)
{
    return FailedUntimed(state, [&] { return FileFault(path, what); });
}

// "pond <st>-<p>", as the faults name a pond.
inline std::string PondName(int st, int p) { return "pond " + std::to_string(st) + "-" + std::to_string(p); }

// Case (or tank) `c` of pond (st, p) after a routing: a fault when its peak level, outflow or
// storage is not a finite number.
inline std::string PeakFault(const Model& m, int st, int p, int c)
{
    if (std::isfinite(m.CaseHMax(st, p, c)) && std::isfinite(m.CaseQoMax(st, p, c)) &&
        std::isfinite(m.CaseVMax(st, p, c)))
        return {};
    return PondName(st, p) + " case " + std::to_string(c) + ": a peak level, outflow or storage that is not a number";
}

// Cases 1..`cases` of pond (st, p) after a routing: a fault when a case routed no step or PeakFault
// finds one.
inline std::string CaseFault(const Model& m, int st, int p, int cases)
{
    for (int c = 1; c <= cases; ++c) {
        if (m.CaseStepCount(st, p, c) <= 0) return PondName(st, p) + " case " + std::to_string(c) + " routed no step";
        const std::string fault = PeakFault(m, st, p, c);
        if (!fault.empty()) return fault;
    }
    return {};
}

// Pond (1, 1) of a routing benchmark whose fixture routes every one of its `steps` steps: a fault when
// case 1 has no results (CaseFault) or its routing ended before the last step.
inline std::string EveryStepFault(const Model& m, int steps)
{
    const std::string fault = CaseFault(m, 1, 1, 1);
    if (!fault.empty() || m.CaseStepCount(1, 1, 1) == steps) return fault;
    return "the routing ended after " + std::to_string(m.CaseStepCount(1, 1, 1)) + " of " + std::to_string(steps) +
           " steps";
}

// Every pond of stages 1..`stages`, ponds 1..`ponds` after a network calculation: a fault naming the
// first pond the run marked not calculated, one with a case CaseFault finds, or one whose result file
// is missing or empty; empty when every pond was calculated.
inline std::string NetworkFault(const Model& m, int stages, int ponds)
{
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= ponds; ++p) {
            if (m.PondNotCalculated(st, p) != 0) return PondName(st, p) + " was left uncalculated";
            const std::string fault = CaseFault(m, st, p, std::max<int>(1, m.SectionCaseCount(st, p)));
            if (!fault.empty()) return fault;
            const std::string file = FileFault(StageResultPath(m, st, p), "the result file of " + PondName(st, p));
            if (!file.empty()) return file;
        }
    return {};
}

// The network calculation of stages 1..`stages`, ponds 1..`ponds` just run, telling the user through
// `prompt`: a fault when it told anything (ToldFault) or left a pond without its results
// (NetworkFault); empty when every pond was calculated.
inline std::string CalculationFault(const Model& m, const ScriptedPrompt& prompt, int stages, int ponds)
{
    const std::string told = ToldFault(prompt, "the network calculation");
    return told.empty() ? NetworkFault(m, stages, ponds) : told;
}

// The automatic search of pond (1, 1) just run, with `routings` trials routed and `noSolution` when
// its notice said that no trial kept the limits: a fault when it told the user anything, routed no
// trial, found no solution or left the pond without its results (NetworkFault).
inline std::string SearchFault(const Model& m, const ScriptedPrompt& prompt, int routings, bool noSolution)
{
    const std::string told = ToldFault(prompt, "the automatic search");
    if (!told.empty()) return told;
    if (routings <= 0) return "the automatic search routed no trial";
    if (noSolution) return "the automatic search found no value that keeps the limits";
    return NetworkFault(m, 1, 1);
}

}  // namespace kelvo::bench
