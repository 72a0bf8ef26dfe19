// The grid of the detailed outlet and infiltration facility sheet ("horyusisetuSinto"): its sizes,
// the stored defaults of its facilities, and its 36 columns with the table and kinds behind each.
// The sheet's rules (horyusisetusintogrid.h) and the slot of a table set (sheetslot.h) read them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvo::gui {

// ---- constants

inline constexpr int kSintoGridRows = 14;      // 3 heading rows + up to 11 facility rows
inline constexpr int kSintoGridCols = 36;      // column 0 the row number, 1..35 the values
inline constexpr int kSintoHeadRows = 3;
inline constexpr int kSintoMaxFacilities = 10;
inline constexpr int kSintoSpillwaySlot = 11;
inline constexpr int kSintoKindCount = 13;     // kind list positions 0..12
inline constexpr int kSintoFaceCount = 5;      // OutletInfilPos 1..5

// Defaults of the load and the redisplay.
inline constexpr float kSintoSpillwayBL = 10.0f;        // m, spillway width when 0
inline constexpr float kSintoSpillwayDL = 9.9f;         // m, spillway height when 0
inline constexpr float kSintoSpillwayDLLimit = 10.0f;   // m, a rectangular spillway from here up gets 9.9
inline constexpr float kSintoInfluenceDefault = 0.9f;   // Cw and Cm when 0
inline constexpr double kSintoOrificeC1 = 0.6;          // C1 replacing one out of range
inline constexpr float kSintoWeirC2 = 1.8f;             // C2 of a weir or of a circular orifice as a weir
inline constexpr float kSintoSmallOrificeC2 = 0.6f;     // C2 of a small orifice, of a trapezoidal weir
inline constexpr double kSintoMieC1Varying = 9.0, kSintoMieC1Fixed = 9.9;  // the 三重県 codes in C1

// ---- columns

// The model table behind a column.
enum class SintoTable { None, Sill, Name, Kind, BL, DL, M2, C1, C2, LenN, Faces, Cw, Cm };

struct SintoColumn {
    int widthTw = 0;
    std::string_view heading;  // written into the three heading rows
    SintoTable table = SintoTable::None;
    std::string_view mask;     // FormatR mask of the value ("" for texts)
    uint16_t kinds = 0;        // bit k: kind k shows, stores and needs the column
};
const std::array<SintoColumn, kSintoGridCols>& SintoColumns();
// Whether column `col` belongs to kind `kind` (columns 1..3 belong to every kind 0..12).
bool SintoColumnOfKind(int col, int kind);
// The display mask of column `col` for kind `kind` (column 5 of kind 0 is "#0.000").
std::string_view SintoColumnMask(int col, int kind);

}  // namespace kelvo::gui
