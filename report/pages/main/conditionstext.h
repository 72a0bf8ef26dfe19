// Small helpers shared by the calculation-conditions pages: the text line grid and the pond labels.
#pragma once

#include <string>

#include "core/format/circlednumeral.h"
#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"

namespace kelvo::report::conditions {

// n half-width blanks.
inline std::string Space(int n) { return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' '); }

// y (mm) of the current text line.
inline float LineY(const Model& m) { return LineTopMm(m, m.PrintLineNo); }

// `text` on the current line at PrintLeftMm + dx, `height` mm high, black, bottom left.
inline void Line(PagePrinter& pp, const std::string& text, float height = kBodyTextMm, float dx = 0)
{
    pp.printLine({.text = text, .indent = dx, .height = height, .advance = 0});
}

// The network's stage count as a whole number.
inline int Stages(const Model& m) { return static_cast<int>(RoundHalfEven(m.StageCount)); }

// The circled numeral of pond k (1..10) of a stage; "" outside.
inline std::string Circled(int k) { return k >= 1 && k <= 10 ? kCircledNumerals[static_cast<std::size_t>(k - 1)] : ""; }

// Restores CurStage and CurPond when it goes out of scope.
class KeepPond {
public:
    explicit KeepPond(Model& m) : m_(m), st_(m.CurStage), p_(m.CurPond) {}
    ~KeepPond()
    {
        m_.CurStage = st_;
        m_.CurPond = p_;
    }
    KeepPond(const KeepPond&) = delete;
    KeepPond& operator=(const KeepPond&) = delete;

private:
    Model& m_;
    int16_t st_, p_;
};

}  // namespace kelvo::report::conditions
