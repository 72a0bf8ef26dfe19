// The simplified method's input ranges and the record's check (see kanbenranges.h).
#include "tools/kanben/kanbenranges.h"

namespace kelvo {

namespace {

// A value and the declared range (a table entry) of its field.
struct RangedInput {
    const FieldRange* range;
    double value;
    RangedInput(const FieldRange& r, double v) : range(&r), value(v) {}
};

}  // namespace

bool KanbenZAccepted(float z) { return z == kKanbenZOffSite || z == kKanbenZOnSite; }

RecordValues KanbenRecordValues(const KanbenTool& t)
{
    // the main input screens' fields
    RecordValues values{GivenValue(kKanbenAreaRange, t.KanbenArea),
                        GivenValue(kKanbenCoefRange, t.KanbenCoefF),
                        GivenValue(kKanbenARange, t.KanbenA),
                        GivenValue(kKanbenBRange, t.KanbenB),
                        GivenValue(kKanbenNRange, t.KanbenN),
                        GivenValue(kKanbenMRange, t.KanbenM),
                        GivenValue(kKanbenTRange, t.KanbenDuration),
                        GivenValue(kKanbenQcRange, t.KanbenQc),
                        {t.KanbenZ, [](double z) -> std::optional<std::string> {
                             if (z == 0 || KanbenZAccepted(static_cast<float>(z))) return std::nullopt;
                             return kKanbenZMessage;
                         }},
                        GivenValue(kKanbenPondAreaRange, t.KanbenInfilPondArea),
                        GivenValue(kKanbenKRange, t.KanbenInfilK),
                        GivenValue(kKanbenTpchRange, t.KanbenOffTpch)};
    // the guideline screen's
    for (const auto& [range, value] : {RangedInput{kGuideA1Range, t.KanbenAreaInside},
                                       RangedInput{kGuideA2Range, t.KanbenAreaOutside},
                                       RangedInput{kGuideA3Range, t.KanbenAreaDirect},
                                       RangedInput{kGuideCoefRange, t.KanbenCoefF1},
                                       RangedInput{kGuideCoefRange, t.KanbenCoefF2},
                                       RangedInput{kGuideARange, t.KanbenA50},
                                       RangedInput{kGuideBRange, t.KanbenB50},
                                       RangedInput{kGuideNRange, t.KanbenN50},
                                       RangedInput{kGuideMRange, t.KanbenM50},
                                       RangedInput{kGuideARange, t.KanbenA1y},
                                       RangedInput{kGuideBRange, t.KanbenB1y},
                                       RangedInput{kGuideNRange, t.KanbenN1y},
                                       RangedInput{kGuideMRange, t.KanbenM1y},
                                       RangedInput{kGuideARange, t.KanbenA100},
                                       RangedInput{kGuideBRange, t.KanbenB100},
                                       RangedInput{kGuideNRange, t.KanbenN100},
                                       RangedInput{kGuideMRange, t.KanbenM100},
                                       RangedInput{kGuideTiRange, t.KanbenGuideTi},
                                       RangedInput{kGuideHRange, t.KanbenHeadH},
                                       RangedInput{kGuideHhRange, t.KanbenOverflowHh},
                                       RangedInput{kGuideB0Range, t.KanbenSpillB0},
                                       RangedInput{kGuideB1Range, t.KanbenSpillB1}})
        values.push_back(GivenValue(*range, value));
    // the ponding-time screen's
    for (const auto& [range, value] : {RangedInput{kDrainAreaRange, t.DrainArea}, RangedInput{kDrainCoefRange, t.DrainCoefC},
                                       RangedInput{kDrainOrificeRange, t.DrainOrificeArea},
                                       RangedInput{kDrainH1Range, t.DrainH1.get(1)}, RangedInput{kDrainH2Range, t.DrainH2}})
        values.push_back(GivenValue(*range, value));
    return values;
}

}  // namespace kelvo
