// Data files of the two infiltration tools: the infiltration-facility sizing tool ("UsuiKanbn",
// extension "ukn") and the unit design infiltration tool ("UsuiTani", extension "usi").
//
// "UsuiKanbn" (version 1.01):
//   "UsuiKanbn", 1.01, KanbnTarget, KanbnRowCount
//   one record per row 1..KanbnRowCount: KanbnLandUse, KanbnUntreatedArea, KanbnTreatedArea,
//     KanbnTrenchLength, KanbnBasinCount, KanbnPavementArea, KanbnQoTrench, KanbnQoBasin,
//     KanbnQoPavement
//   10 spare numbers (0)
// "UsuiTani" (version 1.02):
//   "UsuiTani", 1.02
//   for kind t = 1..6, position p = 1..5, one value a record: TaniL, TaniD, TaniR1, TaniKo, TaniCw,
//     TaniCm, TaniPorosity, TaniW, TaniD2, TaniSelected, TaniH, then 10 spare numbers
//   10 spare numbers on one record
// Files of version 1.01 or lower hold, after the header, only some single-precision cells of the
// first nine tables (see UsuiTaniRead), then the 10 spare numbers.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo {

inline constexpr const char* kUsuiKanbnTag = "UsuiKanbn";
inline constexpr float kUsuiKanbnVersion = 1.01f;
inline constexpr const char* kUsuiTaniTag = "UsuiTani";
inline constexpr float kUsuiTaniVersion = 1.02f;
// Highest "UsuiTani" version of the short layout.
inline constexpr float kUsuiTaniShortLayoutUpTo = 1.01f;
inline constexpr int kUsuiSpareValues = 10;

// Refusal messages: "'" + file name + "'は､" + CR LF + the sentence.
inline const std::string kUsuiRefusalHead = "'は､";
inline const std::string kUsuiKanbnNotData = "浸透施設の概略規模計算のデータではありません";
inline const std::string kUsuiTaniNotData = "単位設計浸透量の計算データではありません";
inline const std::string kUsuiNewerVersion = "上位バージョンのデータのため読み込めません";

// Reads a "UsuiKanbn" file at `path` into rows 1..KanbnRowCount of the sizing tool's tables (rows
// above the count keep their values). Returns true when read. No file of that name: nothing
// happens, false. A file with another tag, a newer version, a row count outside 0..20, or data
// that ends early is refused: beep, message, false, and every value stays as it was.
bool UsuiKanbnRead(Model& m, const std::string& path, Prompt& prompt);

// Writes the sizing tool's tables to `path` (kept as given; replaced atomically). An empty path
// writes nothing and returns false, as does a failed write (an existing file then stays as it was).
// Rows beyond the table are never written: the count is clamped to 0..20.
bool UsuiKanbnWrite(Model& m, const std::string& path);

// Clears the results of the unit design infiltration screen (TaniQo, TaniBodyStorage,
// TaniVoidStorage, TaniUnitStorage, TaniKf to 0 and TaniKfText, TaniAlphaText, TaniBetaText
// empty; TaniQoText is kept), then reads a "UsuiTani" file at `path` into the input tables: the
// full layout above version 1.01, else the short layout, which leaves TaniSelected, TaniH and every
// cell it lacks unchanged. Returns true when read. No file of that name: false after the
// clearing. A file with another tag, a newer version or data that ends early is refused: beep,
// message, false, the input tables as they were (the results stay cleared).
bool UsuiTaniRead(Model& m, const std::string& path, Prompt& prompt);

// Writes the unit design infiltration tool's input tables to `path` (kept as given; replaced
// atomically). An empty path writes nothing and returns false, as does a failed write.
bool UsuiTaniWrite(Model& m, const std::string& path);

}  // namespace kelvo
