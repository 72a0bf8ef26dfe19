// The check of a tool's record read from a file: each value against the range of the field that
// shows it, before the tool calculates or prints. A value outside is refused with its field's own
// message, so that a damaged or hand-edited file never brings a value the screen would refuse.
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

// A value judged by a declared field range (a table entry, which outlives the value), refused
// with the range's message.
RecordValue RangeValue(const FieldRange& range, double value);

// The message of the first value its field refuses; none when the record holds.
std::optional<std::string> FirstRefusal(const std::vector<RecordValue>& values);

// The head of a tool's refused file: "'" + the file's name + `sentenceHead` + CR LF ("'a.usi'は､").
std::string RecordRefusalHead(const std::string& path, const std::string& sentenceHead);

// Checks `values`: on the first refused one, a beep and `head` + its field's message, false.
bool CheckRecord(const std::vector<RecordValue>& values, Prompt& prompt, const std::string& head);

}  // namespace kelvo
