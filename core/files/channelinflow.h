// Channel inflow files of a lateral-overflow pond (extension "ame"): the flow hydrograph entered on
// the channel inflow screen, saved and read back. The layout is the hydrograph file's
// (core/files/hydrograph.h), read with the same reader; the first mode's "hdg" files are read too.
//
//   line 1        flood name (string), number of flows N (whole), pitch T (whole minutes)
//   lines 2..N+1  one flow (m3/s) a line, value k at (k - 1) x T minutes
//
// CP932 text, CR LF. The folder and name of the file last read or written are kept in the
// last-folder file "Yokoh.dir" (core/files/lastdir.h).
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo {

inline const std::string kAmeExt = "ame";

// Refusals of ReadChannelInflowFile and the failures of the writes; the path follows each.
inline const std::string kAmeUnreadable = "流入ファイルを読み込めません。\r\n";
inline const std::string kAmeDamagedSentence = "流入ファイルの内容が正しくありません";
inline const std::string kAmeDamaged = kAmeDamagedSentence + "。\r\n";
inline const std::string kAmeTooLong = "流入ファイルの流量数が多すぎます。\r\n";
// A flow outside kInflowFlowRange: kAmeFlowHead + "No." + its number + "の" + the range's message
// + kAmeFlowTail, then the path.
inline const std::string kAmeFlowHead = "流入ファイルの";
inline const std::string kAmeFlowTail = "。\r\n";
inline const std::string kAmeSaveFailed = "流入ファイルを保存できませんでした。\r\n";
inline const std::string kAmeLastDirFailed = "最後に使ったフォルダを記録できませんでした。\r\n";

// Reads the channel inflow file `path` into the pond (st, p): StageFloodName(p), InflowCount,
// InflowPitch and InflowFlows(st, p, 1..N). The file is read and checked first: N a whole number
// 1..the value bound of InflowFlows, T a whole number 1..32767, N flows, every field a number, every
// flow within kInflowFlowRange (the first flow outside it is named). A number beyond the range of
// the type its value is kept in is named by its place before the damaged-file sentence's end
// (kAmeDamagedSentence + ValuePlaceText + "。\r\n"). Only
// a file that passes replaces the pond's hydrograph, whole: the values after the N read become 0.
// A missing, unreadable or refused file is told with a message naming it and changes nothing.
// Returns whether the hydrograph was replaced.
bool ReadChannelInflowFile(Model& m, const std::string& path, int st, int p, Prompt& prompt);

// Writes the hydrograph of the pond (st, p) to `path` exactly as given (its case kept): the flood
// name StageFloodName(p), InflowCount, InflowPitch, then InflowFlows(st, p, 1..InflowCount). The
// file is replaced only when the whole write succeeds. False for an empty path, a pond outside the
// tables, a flood name with a character code page 932 cannot hold, or a failed write (an existing
// file then stays as it was).
bool WriteChannelInflowFile(const Model& m, const std::string& path, int st, int p);

}  // namespace kelvo
