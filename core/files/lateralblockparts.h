// The parts the lateral-overflow block (lateralblock.cpp), its clearing (lateralblockclear.cpp) and
// the earlier record's import (lateralblockimport.cpp) share: re-sizing tables with their contents
// kept, the counts a reader loops over, the refusal of a record the old runtime could not index, the
// room of the per-section tables, and the field lists that the block and the earlier record have in
// common. Nothing outside these files uses it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/files/laterallimits.h"
#include "core/files/lateralsectioncopy.h"
#include "core/files/recordfields.h"
#include "core/model/model.h"
#include "core/vb/record.h"

namespace kelvo::lateralblock {

inline constexpr int kReservedWeirSingles = 5;    // record 6
inline constexpr int kReservedCoefSingles = 3;    // record 7
inline constexpr int kReservedSingles = 5;        // record 8
inline constexpr int kReservedTexts = 5;          // record 8
inline constexpr int kReservedTableSingles = 2;   // section line of a table section

// ---------------------------------------------------------------------------------------------
// The highest index of a dimension, 0 for a table never sized.

template <class Array>
int UboundOr0(const Array& a, int dim)
{
    return a.allocated() ? a.ubound(dim) : 0;
}

// ---------------------------------------------------------------------------------------------
// Re-sizing

// Gives `a` the bounds `dims`, keeping every element that lies inside both the old and the new bounds.
template <class T, int N>
void ResizeKeep(VbArray<T, N>& a, const std::type_identity_t<std::array<Dim, N>>& dims)
{
    VbArray<T, N> b;
    b.redimBounds(dims);
    if (a.allocated() && a.size() > 0) {
        std::array<int, N> idx;
        for (int k = 0; k < N; ++k) idx[k] = a.dims()[k].lo;
        for (std::size_t n = 0; n < a.size(); ++n) {
            if (b.inBounds(idx)) std::apply([&](auto... i) { b(i...) = a.raw()[n]; }, idx);
            for (int k = 0; k < N; ++k) {  // storage order: the first index varies fastest
                if (++idx[k] <= a.dims()[k].hi) break;
                idx[k] = a.dims()[k].lo;
            }
        }
    }
    a = std::move(b);
}

// Enlarges dimension `dim` (1-based) of a sized table to at least `hi`, keeping the contents.
template <class T, int N>
void GrowDim(VbArray<T, N>& a, int dim, int hi)
{
    if (!a.allocated() || a.ubound(dim) >= hi) return;
    std::array<Dim, N> dims = a.dims();
    dims[static_cast<std::size_t>(dim - 1)].hi = hi;
    ResizeKeep(a, dims);
}

// Dimensions (1..stages, 1..ponds, 1..inner...) of a per-pond table of the model.
template <int N>
std::array<Dim, N> PondDims(const Model& m, const std::array<int, N - 2>& inner)
{
    std::array<Dim, N> dims;
    dims[0] = Dim{1, m.stageBound()};
    dims[1] = Dim{1, m.MaxPondsPerStage};
    for (int k = 0; k < N - 2; ++k) dims[static_cast<std::size_t>(k + 2)] = Dim{1, inner[static_cast<std::size_t>(k)]};
    return dims;
}

// Re-creates a per-pond table, cleared, with the given inner bounds.
template <class Array>
void Recreate(Array& a, const Model& m, const std::array<int, Array::rank - 2>& inner)
{
    a.redimBounds(PondDims<Array::rank>(m, inner));
}

// Re-creates a per-pond table with the given inner bounds, keeping its contents.
template <class T, int N>
void RecreateKeep(VbArray<T, N>& a, const Model& m, const std::array<int, N - 2>& inner)
{
    ResizeKeep(a, PondDims<N>(m, inner));
}

// ---------------------------------------------------------------------------------------------
// Counts

// Loop count of a stored count (a Single count rounded half to even): 0 for a count of 0 or less;
// a count above `limit` refuses the data.
int LoopCount(double n, int limit, const char* what);
// Loop count of a count the writer loops over (no limit; a count of 0 or less writes nothing).
inline int WriteCount(double n) { return LateralLoopCount(n); }
// A whole number of steps that must fit an Integer.
int16_t StepsToInteger(double x, const char* what);

// Runs a reader, turning an index or conversion fault of the old runtime into a refused record.
template <class F>
void Refusing(const char* what, F&& read)
{
    try {
        read();
    } catch (const VbSubscriptError& e) {
        throw RecordError(std::string(what) + ": " + e.what());
    } catch (const VbOverflow& e) {
        throw RecordError(std::string(what) + ": " + e.what());
    }
}

// The per-section tables hold at least `weirs` weirs and `sections` sections (contents kept).
void FitSectionTables(Model& m, int weirs, int sections);

// ---------------------------------------------------------------------------------------------
// Field lists shared by the block and the earlier record

// Record 5 (item 11): pond side, outlets, weir and gate; record 6 (item 12): the weir's Froude
// number and velocity-head factor. A LatOutletPresent other than 1 or 2 reads as 2.
template <class IO>
void WeirFields(IO& io, Model& m, int st, int p, int16_t& side)
{
    io.field(side).cell(m.LatOutletPresent, st, p).cell(m.WeirSlopeMode, st, p);
    io.cell(m.WeirWidth, st, p).cell(m.WeirSlope, st, p).cell(m.WeirCrest, st, p);
    io.cell(m.GatePresent, st, p).endLine();
    if constexpr (IO::reading)
        if (m.LatOutletPresent(st, p) != kYesCode && m.LatOutletPresent(st, p) != kNoCode) m.LatOutletPresent(st, p) = kNoCode;
    io.cell(m.WeirFroude, st, p).cell(m.WeirVelocityHeadFactor, st, p).reserved(kReservedWeirSingles, 0.0f);
    io.endLine();
}

// The weir coefficients at the head of record 7 (item 13).
template <class IO>
void WeirCoefFields(IO& io, Model& m, int st, int p)
{
    io.cell(m.WeirCoefCase, st, p).cell(m.WeirCrestLength, st, p);
    io.cell(m.WeirM1, st, p).cell(m.WeirN1, st, p).cell(m.WeirM2, st, p).cell(m.WeirN2, st, p);
}

// Record 8 (item 14): reserved values only.
template <class IO>
void WeirTailFields(IO& io)
{
    io.reserved(kReservedSingles, 0.0f).reserved(kReservedTexts, std::string()).endLine();
}

// The count line of weir w (record 9.1, item 15.1); the calculation sections take its section count.
template <class IO>
void WeirCountFields(IO& io, Model& m, int st, int p, int w)
{
    io.cell(m.SectionDataKind, st, p, w).cell(m.ChannelSectionCount, st, p, w);
    io.cell(m.StartTableRowCount, st, p, w).cell(m.WidthChangeRule, st, p, w);
    io.cell(m.GateTableRowCount, st, p, w).cell(m.LatWeirSpare, st, p, w).endLine();
    if constexpr (IO::reading) m.CalcSectionCount(st, p, w) = m.ChannelSectionCount(st, p, w);
}

// The dimensions of section k of weir w that both layouts keep, in their order.
template <class IO>
void SectionDimensionFields(IO& io, Model& m, int st, int p, int w, int k)
{
    io.nameCell(m.ChannelSectionName, kNameBytesKept, st, p, w, k).cell(m.ChannelSectionDistance, st, p, w, k);
    io.cell(m.ChannelSectionSlope, st, p, w, k).cell(m.ChannelSectionRoughness, st, p, w, k);
    io.cell(m.ChannelSectionShape, st, p, w, k).cell(m.ChannelSectionB, st, p, w, k);
    io.cell(m.ChannelSectionDL, st, p, w, k).cell(m.ChannelSectionDR, st, p, w, k);
    io.cell(m.ChannelSectionHL, st, p, w, k).cell(m.ChannelSectionBR, st, p, w, k);
    io.cell(m.ChannelSectionBL, st, p, w, k).cell(m.ChannelSectionUL, st, p, w, k);
    io.cell(m.ChannelSectionUR, st, p, w, k).cell(m.SectionWeirSlope, st, p, w, k);
}

// The 14 rows of one level table of section k of weir w, one line each.
template <class IO>
void SectionTableFields(IO& io, VbArray<float, 5>& t, int st, int p, int w, int k)
{
    for (int j = 1; j <= kLatSectionTableRows; ++j) io.cell(t, st, p, w, k, j).endLine();
}

// Record 9.3 (item 15.3): sections of weir w given by 14-row tables of level and width (and
// wetted perimeter for kind 3), each copied into its calculation section.
template <class IO>
void TableSectionFields(IO& io, Model& m, int st, int p, int w, int sections, float kind)
{
    for (int k = 1; k <= sections; ++k) {
        io.nameCell(m.ChannelSectionName, kNameBytesKept, st, p, w, k).cell(m.ChannelSectionDistance, st, p, w, k);
        io.cell(m.ChannelSectionRoughness, st, p, w, k).cell(m.SectionWeirSlope, st, p, w, k);
        io.reserved(kReservedTableSingles, 0.0f).endLine();
        if constexpr (IO::reading) CopyTableSection(m, st, p, w, k);
        SectionTableFields(io, m.SectionTableLevel, st, p, w, k);
        SectionTableFields(io, m.SectionTableWidth, st, p, w, k);
        if (kind == kSectionKindFullTable) SectionTableFields(io, m.SectionTablePerimeter, st, p, w, k);
    }
}

// The start table of weir w: rows of level and flow.
template <class IO>
void StartRowFields(IO& io, Model& m, int st, int p, int w, int rows)
{
    for (int j = 1; j <= rows; ++j) io.cell(m.StartTableLevel, st, p, w, j).cell(m.StartTableFlow, st, p, w, j).endLine();
}

}  // namespace kelvo::lateralblock
