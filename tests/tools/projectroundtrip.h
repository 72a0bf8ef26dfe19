// The project round trip of the tools' held-value sweeps: a network filled as a saved project holds
// it, the tool's values set into it, the project saved as "whole.kel" and opened again as the main
// window opens it, so that the tool then judges the values the project brought.
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tests/tools/recordsweep.h"

namespace kelvo::testing {

class SavedProjectRoundTrip {
public:
    // The head of a refusal of the project's values: the project file's name.
    inline static const std::string kHead = "'whole.kel'は､\r\n";

    // The project is saved in `folder`: a tool fixture's own folder where the test has one (a
    // second temporary folder of one test is the same path, emptied when it is made).
    explicit SavedProjectRoundTrip(const fixture::TempFolder& folder) : folder_(folder), path_(folder / "whole.kel") {}

    // `saved` filled as a network a project holds, before the tool's values are set into it.
    void fill(Model& saved) const { fixture::FillNetwork(saved, folder_.root()); }

    // Saves `saved` as the project and opens it into `m` as the main window does, both through
    // `prompt`.
    ::testing::AssertionResult saveAndOpen(Model& saved, Model& m, Prompt& prompt)
    {
        std::string path = path_;
        if (!ProjectWrite(saved, path, prompt).ok) return ::testing::AssertionFailure() << "not saved: " << path;
        bytes_ = recordsweep::FileBytes(path);
        fixture::PrepareForOpening(m, folder_);
        if (ProjectRead(m, path, kReadModeFull, prompt) != ReadOutcome::Read)
            return ::testing::AssertionFailure() << "not read back: " << path;
        return ::testing::AssertionSuccess();
    }

    // Whether the project file still holds the bytes it was saved with.
    bool fileKept() const { return recordsweep::FileBytes(path_) == bytes_; }

private:
    const fixture::TempFolder& folder_;
    std::string path_;
    std::string bytes_;
};

// `v` put into `cell` as the tool's block keeps it, and the value the cell then holds (a single's
// 1E-300 is 0); NaN, with the cell untouched, when the cell's type cannot hold `v` (the reader
// refuses such a number where it stands: the tools' file sweeps judge it).
template <class T>
double KeptAs(T& cell, double v)
{
    if constexpr (std::is_integral_v<T>) {
        if (!(v >= std::numeric_limits<T>::lowest() && v <= std::numeric_limits<T>::max())) return std::nan("");
    } else if constexpr (std::is_same_v<T, float>) {
        if (!(std::abs(v) <= FLT_MAX)) return std::nan("");
    }
    cell = static_cast<T>(v);
    return static_cast<double>(cell);
}

}  // namespace kelvo::testing
