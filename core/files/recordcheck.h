// The check of a tool's record or settings read from a file: the tool declares the values of its
// record once, each with the range of the field that shows it, and one function judges them before
// the tool calculates or prints. A value outside is refused with its field's own message and the
// range the message leaves unsaid, so that a damaged or hand-edited file never brings a value the
// screen would refuse, and is told what the field takes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/fieldrange.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo {

// One value of a record: the value and its field's judgement (the field's message for a value it
// refuses, none for one it takes).
struct RecordValue {
    double value = 0;
    std::function<std::optional<std::string>(double)> refusal;
};

// The values of a record in the order its screens show them.
using RecordValues = std::vector<RecordValue>;

// A value judged by a declared field range (a table entry, which outlives the value), refused
// with the range's message and, where the message leaves a bound unsaid, the range on a line of
// its own (RefusalNamingRange): a value from a file may lie beyond a bound the box's own words
// never needed to say, as a box does not take more characters than it holds.
RecordValue RangeValue(const FieldRange& range, double value);

// As RangeValue, but a 0 is a value not given yet and is taken (the screen asks for it, or fills
// its default, before it calculates).
RecordValue GivenValue(const FieldRange& range, double value);

// `value` with its refusal headed by `head` ("No.2の" + the field's message).
RecordValue HeadedValue(const std::string& head, RecordValue value);

// The message of the first value its field refuses; none when the record holds.
std::optional<std::string> FirstRefusal(const RecordValues& values);

// What follows the name of a tool's refused file, before its sentence.
inline const std::string kToolRefusalHead = "'は､";

// The head of a tool's refused file: "'" + the file's name + `sentenceHead` + CR LF ("'a.usi'は､").
// `path` may be a bare file name.
std::string RecordRefusalHead(const std::string& path, const std::string& sentenceHead);

// The same head with `shown` as given (a full path where a tool names its file so).
std::string RefusalHeadShowing(const std::string& shown, const std::string& sentenceHead);

// Checks `values`: on the first refused one, a beep and `head` + its field's message, false.
bool CheckRecord(const RecordValues& values, Prompt& prompt, const std::string& head);

// The check of a tool's values a project or pond file brought, made where the tool opens (a tool
// file of its own is judged when it is read): on the first refused one, a beep and its field's
// message after the file's name (`fileTitle`, "'a.kel'は､" CR LF; the bare message when no file is
// open), false. The caller then sets the tool back to its defaults; the file is not touched.
bool CheckHeldRecord(const RecordValues& values, Prompt& prompt, const std::string& fileTitle);

// The tool blocks a project or pond file brings (core/files/oldversions.cpp, ToolBlocksRead), one
// bit each of Model::HeldToolsToJudge: set by the read, cleared by the tool's opening that judges
// them, so that a value typed later on the tool's own screens is judged by its screen alone.
inline constexpr int32_t kHeldToolKanben = 1 << 0;     // the simplified method
inline constexpr int32_t kHeldToolToc = 1 << 1;        // the concentration time
inline constexpr int32_t kHeldToolInlet = 1 << 2;      // the inlet section
inline constexpr int32_t kHeldToolTaisa = 1 << 3;      // the planned sediment
inline constexpr int32_t kHeldToolSpillway = 1 << 4;   // the spillway (sharing its block with the weir)
inline constexpr int32_t kHeldToolRit = 1 << 5;        // the probability rainfall
inline constexpr int32_t kHeldToolIntensity1 = 1 << 6; // the intensity formulas (first settings file)
inline constexpr int32_t kHeldToolIntensity2 = 1 << 7; // the intensity formulas (second settings file)
inline constexpr int32_t kHeldToolSinto = 1 << 8;      // the design infiltration
inline constexpr int32_t kHeldToolWeir = 1 << 9;       // the overflow weir (its boxes narrower than the spillway's)
inline constexpr int32_t kHeldToolsAll = (1 << 10) - 1;

// Where a tool opens: when `m` holds the tool's values from a project or pond file not judged yet
// (`held`, one kHeldTool* bit), CheckHeldRecord of `values`, named by the project's file; a refusal
// sets the tool's part of `m` back to its defaults. Returns false for a refusal only.
template <class Tool>
bool CheckHeldTool(Model& m, Prompt& prompt, int32_t held, const RecordValues& values)
{
    if (!(m.HeldToolsToJudge & held)) return true;
    m.HeldToolsToJudge &= ~held;
    if (CheckHeldRecord(values, prompt, m.ProjectFileTitle)) return true;
    static_cast<Tool&>(m) = Tool{};
    return false;
}

}  // namespace kelvo
