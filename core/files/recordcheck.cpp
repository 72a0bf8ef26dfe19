// The check of a tool's record read from a file (see recordcheck.h).
#include "core/files/recordcheck.h"

#include <utility>

#include "core/files/paths.h"
#include "core/model/rangetext.h"

namespace kelvo {

// Pairs each value with a closure that returns a refusal message or nothing; the checks run these
// closures in list order, stop at the first message and pass it, headed, to the prompt.
RecordValue RangeValue(const FieldRange& range, double value)
{
    // The closure keeps a reference to the range, so a temporary range would dangle by the time
    // FirstRefusal calls it.
    return {value, [&range](double v) -> std::optional<std::string> {
                if (range.holds(v)) return std::nullopt;
                return RefusalNamingRange(range);
            }};
}

RecordValue GivenValue(const FieldRange& range, double value)
{
    return {value, [&range](double v) -> std::optional<std::string> {
                // Zero is tested first, so a range of 1 to 10 takes 0 and 1 but still refuses 0.5.
                if (v == 0 || range.holds(v)) return std::nullopt;
                return RefusalNamingRange(range);
            }};
}

RecordValue HeadedValue(const std::string& head, RecordValue value)
{
    return {value.value, [head, judge = std::move(value.refusal)](double v) -> std::optional<std::string> {
                // An empty judgement accepts the value; calling an empty std::function would
                // throw.
                std::optional<std::string> refusal = judge ? judge(v) : std::nullopt;
                if (!refusal) return std::nullopt;
                return head + *refusal;
            }};
}

std::optional<std::string> FirstRefusal(const RecordValues& values)
{
    for (const RecordValue& v : values)
        if (v.refusal)
            if (std::optional<std::string> message = v.refusal(v.value)) return message;
    return std::nullopt;
}

std::string RecordRefusalHead(const std::string& path, const std::string& sentenceHead)
{
    const PathParts parts = SplitPath(path);
    // The path stands in for the name only when the split yields neither folder nor file.
    const std::string name = parts.folder.empty() && parts.file.empty() ? path : parts.file;
    return RefusalHeadShowing(name, sentenceHead);
}

std::string RefusalHeadShowing(const std::string& shown, const std::string& sentenceHead)
{
    // Only the opening quote is added here; sentenceHead brings the closing one, as
    // kToolRefusalHead does.
    return "'" + shown + sentenceHead + "\r\n";
}

bool CheckRecord(const RecordValues& values, Prompt& prompt, const std::string& head)
{
    const std::optional<std::string> message = FirstRefusal(values);
    if (!message) return true;
    prompt.refuse(head + *message);
    return false;
}

bool CheckHeldRecord(const RecordValues& values, Prompt& prompt, const std::string& fileTitle)
{
    return CheckRecord(values, prompt, fileTitle.empty() ? std::string() : RecordRefusalHead(fileTitle, kToolRefusalHead));
}

}  // namespace kelvo
