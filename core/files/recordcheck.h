// The check of a tool's record or settings read from a file: the tool declares the values of its
// record once, each with the range of the field that shows it, and one function judges them before
// the tool calculates or prints. A value outside is refused with its field's own message, so that a
// damaged or hand-edited file never brings a value the screen would refuse.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/fieldrange.h"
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
// with the range's message.
RecordValue RangeValue(const FieldRange& range, double value);

// As RangeValue, but a 0 is a value not given yet and is taken (the screen asks for it, or fills
// its default, before it calculates).
RecordValue GivenValue(const FieldRange& range, double value);

// `value` with its refusal headed by `head` ("No.2の" + the field's message).
RecordValue HeadedValue(const std::string& head, RecordValue value);

// The message of the first value its field refuses; none when the record holds.
std::optional<std::string> FirstRefusal(const RecordValues& values);

// The head of a tool's refused file: "'" + the file's name + `sentenceHead` + CR LF ("'a.usi'は､").
// `path` may be a bare file name.
std::string RecordRefusalHead(const std::string& path, const std::string& sentenceHead);

// The same head with `shown` as given (a full path where a tool names its file so).
std::string RefusalHeadShowing(const std::string& shown, const std::string& sentenceHead);

// Checks `values`: on the first refused one, a beep and `head` + its field's message, false.
bool CheckRecord(const RecordValues& values, Prompt& prompt, const std::string& head);

}  // namespace kelvo
