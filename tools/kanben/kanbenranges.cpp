// The simplified method's input ranges and the record's check (see kanbenranges.h).
#include "tools/kanben/kanbenranges.h"

namespace kelvo {

RecordValues KanbenRecordValues(const KanbenTool& t)
{
    return {GivenValue(kKanbenAreaRange, t.KanbenArea),
            GivenValue(kKanbenCoefRange, t.KanbenCoefF),
            GivenValue(kKanbenARange, t.KanbenA),
            GivenValue(kKanbenBRange, t.KanbenB),
            GivenValue(kKanbenNRange, t.KanbenN),
            GivenValue(kKanbenMRange, t.KanbenM),
            GivenValue(kKanbenTRange, t.KanbenDuration),
            GivenValue(kKanbenQcRange, t.KanbenQc),
            GivenValue(kKanbenPondAreaRange, t.KanbenInfilPondArea),
            GivenValue(kKanbenKRange, t.KanbenInfilK),
            GivenValue(kKanbenTpchRange, t.KanbenOffTpch)};
}

}  // namespace kelvo
