// Channel inflow files (see channelinflow.h).
#include "core/files/channelinflow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/files/atomicfile.h"
#include "core/files/hydrograph.h"
#include "core/model/lateralranges.h"
#include "core/vb/record.h"

namespace kelvo {

namespace {

constexpr int32_t kMaxWholeMinutes = std::numeric_limits<int16_t>::max();  // the pitch is a 16-bit whole number

bool PondInTables(const Model& m, int st, int p)
{
    return m.InflowCount.inBounds({st, p}) && m.InflowPitch.inBounds({st, p}) && m.InflowFlows.inBounds({st, p, 1}) &&
           m.StageFloodName.inBounds({p});
}

// Whether record 1 of a file names more values than `limit` (a file too long, whatever follows).
bool CountBeyond(const std::string& bytes, int32_t limit)
{
    try {
        RecordReader r(bytes);
        r.str();
        return r.num() > limit;
    } catch (const RecordError&) {
        return false;
    }
}

}  // namespace

bool ReadChannelInflowFile(Model& m, const std::string& path, int st, int p, Prompt& prompt)
{
    if (path.empty() || !PondInTables(m, st, p)) return false;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        prompt.message(kAmeUnreadable + path);
        return false;
    }
    // The value table as the screen keeps it, and never more than a 16-bit count.
    const int32_t limit = std::min<int32_t>(m.InflowFlows.ubound(3), std::numeric_limits<int16_t>::max());
    // Read with a count bound above the table's, so that a too long file is told as such.
    std::string place;
    const std::optional<HydrographText> file =
        ParseHydrograph(*bytes, std::numeric_limits<int32_t>::max(), true, &place);
    if (!file || file->count < 1 || file->pitch != std::floor(file->pitch) || file->pitch > kMaxWholeMinutes) {
        prompt.message((CountBeyond(*bytes, limit) ? kAmeTooLong : kAmeDamagedSentence + place + "。\r\n") + path);
        return false;
    }
    if (file->count > limit) {
        prompt.message(kAmeTooLong + path);
        return false;
    }
    for (int32_t k = 1; k <= file->count; ++k)
        if (!kInflowFlowRange.holds(file->flows[static_cast<std::size_t>(k - 1)])) {
            prompt.message(kAmeFlowHead + "No." + std::to_string(k) + "の" + std::string(kInflowFlowRange.message) +
                           kAmeFlowTail + path);
            return false;
        }
    m.StageFloodName(p) = file->name;
    m.InflowCount(st, p) = static_cast<int16_t>(file->count);
    m.InflowPitch(st, p) = static_cast<int16_t>(file->pitch);
    m.InflowFlows.fillLast(0.0, 1, m.InflowFlows.ubound(3), st, p);
    for (int32_t k = 1; k <= file->count; ++k) m.InflowFlows(st, p, k) = file->flows[static_cast<std::size_t>(k - 1)];
    return true;
}

bool WriteChannelInflowFile(const Model& m, const std::string& path, int st, int p)
{
    if (path.empty() || !PondInTables(m, st, p)) return false;
    const int count = std::clamp<int>(m.InflowCount(st, p), 0, m.InflowFlows.ubound(3));
    RecordWriter w;
    w.str(m.StageFloodName(p)).num(m.InflowCount(st, p)).num(m.InflowPitch(st, p)).endLine();
    for (int k = 1; k <= count; ++k) w.num(m.InflowFlows(st, p, k)).endLine();
    // A flood name that code page 932 cannot hold would be saved with "?" in its place.
    if (!w.encodeOk()) return false;
    return WriteFileAtomically(path, w.bytes());
}

}  // namespace kelvo
