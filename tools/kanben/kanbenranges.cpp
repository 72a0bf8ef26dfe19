// The simplified method's input ranges and the record's check (see kanbenranges.h).
#include "tools/kanben/kanbenranges.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "tools/kanben/kanbenblock.h"

namespace kelvo {

namespace {

// A value and the declared range (a table entry) of its field.
struct RangedInput {
    // Holds the address of the range, not a copy, so the constructor needs an object that outlives
    // this one. The entries built in KanbenRecordValues point at namespace-scope constants, which
    // last as long as the program.
    const FieldRange* range;
    double value;
    RangedInput(const FieldRange& r, double v) : range(&r), value(v) {}
};

// A value of row `row` judged by its column.
RecordValue RowValue(int row, const KanbenRowColumn& column, double value)
{
    // The returned judge runs after this function has ended: `row` is therefore captured by copy,
    // while `column` is captured by reference and must name an entry of the static column tables,
    // never a temporary.
    return {value, [row, &column](double v) -> std::optional<std::string> {
                // An empty optional means accepted. The limit itself is refused on both sides:
                // with a limit of 10, 9.999 and -9.999 pass, 10 and -10 do not. NaN and infinities
                // are refused too.
                if (std::isfinite(v) && std::abs(v) < column.limit) return std::nullopt;
                return KanbenRowRefusal(row, column);
            }};
}

// The rows 1..KanbenFacilityRows of the table the record's kind shows.
void RowValues(const KanbenTool& t, RecordValues& values)
{
    // The count comes from the record and is not trusted as an index: a negative one gives no
    // rows, one above kKanbenRows stops at the last row.
    const int rows = std::clamp<int>(t.KanbenFacilityRows, 0, kKanbenRows);
    for (int r = 1; r <= rows; ++r) {
        switch (t.KanbenKind) {
        case kKanbenKindWithInfil: {
            // The zone is a choice among three values, not a width, so it has its own judge
            // instead of a column entry. 0 passes as a zone not given, although the message asks
            // for 1 or 2.
            values.push_back({static_cast<double>(t.KanbenRowZone(r)), [r](double zone) -> std::optional<std::string> {
                                  if (zone == 0 || zone == 1 || zone == 2) return std::nullopt;
                                  return "No." + std::to_string(r) + kKanbenZoneMessage;
                              }});
            // The order must stay that of kKanbenSubAreaColumns, because cell c is judged by
            // column c. A cell added here without its column would make the loop below read past
            // the end of that table.
            const double cells[] = {t.KanbenFacArea(r),      t.KanbenSubCoef(r),    t.KanbenSubBasinQ(r),
                                    t.KanbenSubBasinN(r),    t.KanbenSubTrenchQ(r), t.KanbenSubTrenchN(r),
                                    t.KanbenSubPavementQ(r), t.KanbenSubPavementN(r)};
            for (std::size_t c = 0; c < std::size(cells); ++c)
                values.push_back(RowValue(r, kKanbenSubAreaColumns[c], cells[c]));
            break;
        }
        // Both kinds keep their rows in the same three fields, and only the names and limits
        // differ. A KanbenFacQ of 5000 is refused for the storage table (limit 1e3) but accepted
        // for the infiltration table (limit 1e5).
        case kKanbenKindWithStorage:
        case kKanbenKindCombinedInfil: {
            const KanbenRowColumn* columns =
                t.KanbenKind == kKanbenKindWithStorage ? kKanbenStorageColumns : kKanbenInfilColumns;
            const double cells[] = {t.KanbenFacArea(r), t.KanbenFacVolume(r), t.KanbenFacQ(r)};
            for (std::size_t c = 0; c < std::size(cells); ++c) values.push_back(RowValue(r, columns[c], cells[c]));
            // rc is the screen's result from the row, worked out again before it is shown or used:
            // only a number a single holds is read for it
            values.push_back({t.KanbenFacRc(r), [r](double rc) -> std::optional<std::string> {
                                  if (std::isfinite(rc) && std::abs(rc) <= std::numeric_limits<float>::max())
                                      return std::nullopt;
                                  return "No." + std::to_string(r) + kKanbenRcRefusal;
                              }});
            break;
        }
        default: break;
        }
    }
}

}  // namespace

std::string KanbenRowRefusal(int row, const KanbenRowColumn& column)
{
    // The limits are whole numbers, so the cast loses nothing and keeps std::to_string from
    // printing six decimals. The type has to be long long because the 1e10 limits exceed 32 bits.
    const std::string limit = std::to_string(static_cast<long long>(column.limit));
    return "No." + std::to_string(row) + "の" + std::string(column.name) + "は\r\n-" + limit + "より大きく" + limit +
           "より小さい数値を入力のこと";
}

// Exact comparison is sound here, since 2 and 1.25 have exact binary representations.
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
                             // Z has two permitted values rather than a range, so the rule that 0
                             // means not given is written out here: 0, 1.25 and 2 pass, 1.5 is
                             // refused.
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
    // The number of values added depends on kind and row count: two rows add 18 values for the
    // sub-area table (zone and eight cells each), 8 for either facility table (three cells and rc
    // each), and none for other kinds.
    RowValues(t, values);
    return values;
}

}  // namespace kelvo
