// The unit design infiltration calculation (teikeisan): from the input tables of UsuiTaniTool,
// every result of the sixteen kind/position combinations at once: the specific infiltration Kf with
// its formula texts, the unit design infiltration Qo, the body, void and unit storage, and the texts
// of the screen's six result lists.
//
// Inputs and stored results are singles; the bases, alpha and beta of a block are doubles, alpha
// and beta rounded (R3) as soon as they are computed. Guards before a division are tested in single
// precision. Every stored result is R3 of its expression except the unit storage, the plain sum.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/toolrecords.h"

namespace kelvo {

// Facility kinds, the first index of every Tani table.
inline constexpr int kTaniTrench = 1;      // infiltration trench, positions 1..5
inline constexpr int kTaniCylinder = 2;    // cylindrical infiltration basin, positions 1..3
inline constexpr int kTaniRectangle = 3;   // rectangular (or square) infiltration basin, positions 1..3
inline constexpr int kTaniLarge = 4;       // large storage-infiltration facility, positions 1..3
inline constexpr int kTaniPond = 5;        // infiltration pond, position 1
inline constexpr int kTaniPavement = 6;    // permeable pavement, position 1
// Positions, the second index.
inline constexpr int kTaniSidesBottom = 1;  // "側面･底面"
inline constexpr int kTaniBottom = 2;       // "底面"
inline constexpr int kTaniSides = 3;        // "側面"
inline constexpr int kTaniOneSideBottom = 4;  // "片側面･底面"
inline constexpr int kTaniOneSide = 5;      // "片側面"

inline constexpr int kTaniCombinations = 16;

// The positions kind 1..6 has (5, 3, 3, 3, 1, 1); 0 for any other kind.
int TaniPositionCount(int kind);

// R3, the rounding of every stored result: Int(x * 1000 + 0.5001) / 1000, floor also for
// negatives (-0.188 stays -0.188), the product taken in double.
double TaniR3(double x);

// The number text of the formula texts: the single's decimal text at 7 significant digits, a
// double's at 15, formatted with `mask` ("#0.000") without padding.
std::string TaniNum(float value, std::string_view mask);
std::string TaniNum(double value, std::string_view mask);

// What the result lists show of one cell: the Qo cell ("##0.000" padded to 7), the body-storage box,
// the void-storage box (also its tooltip) and the unit-storage cell ("#####0.000" padded to 10); each
// empty where its value is not above 0 or, for the boxes, where no storage was computed.
struct TaniListCell {
    std::string qo;
    std::string body;
    std::string voids;
    std::string unit;
};

struct TaniLists {
    std::array<std::array<TaniListCell, kTaniPositions>, kTaniKinds> cells{};
    // Cell (kind 1..6, position 1..5).
    const TaniListCell& at(int kind, int position) const { return cells.at(kind - 1).at(position - 1); }
    TaniListCell& at(int kind, int position) { return cells.at(kind - 1).at(position - 1); }
    // Set when a result came out no finite number (NonFiniteResultMessage, the cell named): every
    // result and text is then cleared and every list cell is empty.
    std::optional<std::string> refusal;
};

// The calculation: clears every result of the 30 cells (TaniQoText excepted), runs the sixteen
// blocks in combination order, then Qo, the storages and the list texts. Storages are computed for
// the cells of the sixteen combinations only; the cells no combination uses keep 0. A result that
// is no finite number clears them all again (TaniQoText too) and gives the lists' refusal.
TaniLists teikeisan(UsuiTaniTool& t);

// The calculation blocks, one per facility family, in the order teikeisan runs them. Each writes
// TaniKf and the Kf, alpha and beta texts of its kind and relies on the clearing before it.
void TaniTrenchBlock(UsuiTaniTool& t);
void TaniCylinderBlock(UsuiTaniTool& t);
void TaniRectangleBlock(UsuiTaniTool& t);
void TaniLargeBlock(UsuiTaniTool& t);
void TaniPondBlock(UsuiTaniTool& t);
void TaniPavementBlock(UsuiTaniTool& t);

// Whether the rectangular basin is calculated as a square basin: R3 of position 1's L equals R3 of
// its W.
bool TaniIsSquare(const UsuiTaniTool& t);

}  // namespace kelvo
