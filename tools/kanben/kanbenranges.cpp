// The simplified method's input ranges and the record's check (see kanbenranges.h).
#include "tools/kanben/kanbenranges.h"

namespace kelvo {

std::optional<std::string> KanbenRecordRefusal(const KanbenTool& t)
{
    struct Input {
        const FieldRange& range;
        double value;
    };
    const Input inputs[] = {{kKanbenAreaRange, t.KanbenArea}, {kKanbenCoefRange, t.KanbenCoefF},
                            {kKanbenARange, t.KanbenA},       {kKanbenBRange, t.KanbenB},
                            {kKanbenNRange, t.KanbenN},       {kKanbenMRange, t.KanbenM},
                            {kKanbenTRange, t.KanbenDuration}, {kKanbenQcRange, t.KanbenQc},
                            {kKanbenPondAreaRange, t.KanbenInfilPondArea}, {kKanbenKRange, t.KanbenInfilK},
                            {kKanbenTpchRange, t.KanbenOffTpch}};
    for (const Input& in : inputs)
        if (in.value != 0 && !in.range.holds(in.value)) return std::string(in.range.message);
    return std::nullopt;
}

}  // namespace kelvo
