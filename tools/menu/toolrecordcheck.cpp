// The check of a tool's record read from a file (see toolrecordcheck.h).
#include "tools/menu/toolrecordcheck.h"

#include "core/files/paths.h"

namespace kelvo {

// Pairs each value of a record with its field's judgement and reports the first refusal in list
// order. RangeValue keeps a reference to the range, not a copy, so the range must outlive the
// returned value. CheckRecord stays silent when all values hold.
RecordValue RangeValue(const FieldRange& range, double value)
{
    return {value, [&range](double v) -> std::optional<std::string> {
                if (range.holds(v)) return std::nullopt;
                return std::string(range.message);
            }};
}

std::optional<std::string> FirstRefusal(const std::vector<RecordValue>& values)
{
    // A value without a judgement passes; calling an empty std::function would throw.
    for (const RecordValue& v : values)
        if (v.refusal)
            if (std::optional<std::string> message = v.refusal(v.value)) return message;
    return std::nullopt;
}

std::string RecordRefusalHead(const std::string& path, const std::string& sentenceHead)
{
    const PathParts parts = SplitPath(path);
    const std::string name = parts.folder.empty() && parts.file.empty() ? path : parts.file;
    return "'" + name + sentenceHead + "\r\n";
}

bool CheckRecord(const std::vector<RecordValue>& values, Prompt& prompt, const std::string& head)
{
    const std::optional<std::string> message = FirstRefusal(values);
    if (!message) return true;
    prompt.beep();
    prompt.message(head + *message);
    return false;
}

}  // namespace kelvo
