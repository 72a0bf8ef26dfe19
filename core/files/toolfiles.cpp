// The start screens' readers of the tools' own data files (see toolfiles.h).
#include "core/files/toolfiles.h"

#include <memory>

#include "core/files/paths.h"

namespace kelvo {

namespace {

// Loads a tool's data file in two stages, so that the model stays untouched until the caller takes
// the result. The Read functions give ReadInto a pair of lambdas that copy one tool's part into
// and out of a scratch Model. What comes back is a ToolFileRead with the record and the outcome,
// which the matching TakeToolFile overload then applies to the model.
constexpr float kKanbenStdFrom = 2.61f;  // first version whose record holds KanbenStd

// When the split yields neither part, the whole path is returned, so a refusal still shows what
// was asked for. A folder without a file part gives an empty name.
std::string FileNameOf(const std::string& path)
{
    PathParts parts = SplitPath(path);
    return parts.folder.empty() && parts.file.empty() ? path : parts.file;
}

// Reads `path` into a scratch model that holds `current` as the tool's data, and hands back what
// `extract` takes from it (the record as read, or `current` after a refusal).
template <class Record, class Put, class Extract>
ToolFileRead<Record> ReadInto(ToolRecord kind, const std::string& sentence, const std::string& path,
                              const Record& current, Put put, Extract extract)
{
    ToolFileRead<Record> result;
    result.fileName = FileNameOf(path);
    auto scratch = std::make_unique<Model>();
    // Must come before the read: values the file does not hold keep what is put here.
    put(*scratch, current);
    std::string place;
    result.outcome = ToolRecordRead(*scratch, kind, path, &place);
    if (result.read()) {
        result.record = extract(*scratch);
    } else {
        // After a refusal the scratch may be partly filled, so the record comes from `current`,
        // not from `extract`.
        result.record = current;
        result.sentence = result.outcome == ToolRecordOutcome::Newer ? kToolNewerVersion : sentence + place;
    }
    return result;
}

}  // namespace

// Both sides are float, so a version of 2.61f passes; a double 2.61 is a slightly different
// number.
bool KanbenStdFromFile(float version) { return version >= kKanbenStdFrom; }

ToolFileRead<KanbenRecord> ReadKanbenFile(const std::string& path, const Model& m)
{
    const KanbenRecord current{static_cast<const KanbenTool&>(m), m.KanbenStd, m.KanbenFormulaForm};
    return ReadInto<KanbenRecord>(
        ToolRecord::Kanbn, kKanbenNotData, path, current,
        [](Model& s, const KanbenRecord& r) {
            // Assigning through the base reference replaces only that part of the model.
            static_cast<KanbenTool&>(s) = r.tool;
            s.KanbenStd = r.KanbenStd;
            s.KanbenFormulaForm = r.KanbenFormulaForm;
        },
        [](const Model& s) { return KanbenRecord{static_cast<const KanbenTool&>(s), s.KanbenStd, s.KanbenFormulaForm}; });
}

ToolFileRead<TaisaTool> ReadTaisaFile(const std::string& path, const Model& m)
{
    return ReadInto<TaisaTool>(
        ToolRecord::Taisa, kTaisaNotData, path, static_cast<const TaisaTool&>(m),
        [](Model& s, const TaisaTool& r) { static_cast<TaisaTool&>(s) = r; },
        [](const Model& s) { return static_cast<const TaisaTool&>(s); });
}

ToolFileRead<SintoTool> ReadSintoFile(const std::string& path, const Model& m)
{
    return ReadInto<SintoTool>(
        ToolRecord::Sinto, kSintoNotData, path, static_cast<const SintoTool&>(m),
        [](Model& s, const SintoTool& r) { static_cast<SintoTool&>(s) = r; },
        [](const Model& s) { return static_cast<const SintoTool&>(s); });
}

void TakeToolFile(Model& m, const ToolFileRead<KanbenRecord>& r)
{
    if (r.read()) {
        static_cast<KanbenTool&>(m) = r.record.tool;
        // These two lie outside KanbenTool, so the assignment above does not carry them.
        m.KanbenStd = r.record.KanbenStd;
        m.KanbenFormulaForm = r.record.KanbenFormulaForm;
    } else if (r.clearsTitle()) {
        m.KanbenTitle.clear();
        m.KanbenOfficeName.clear();
    }
}

void TakeToolFile(Model& m, const ToolFileRead<TaisaTool>& r)
{
    if (r.read()) {
        static_cast<TaisaTool&>(m) = r.record;
    } else if (r.clearsTitle()) {
        m.TaisaTitle.clear();
        m.TaisaOfficeName.clear();
    }
}

void TakeToolFile(Model& m, const ToolFileRead<SintoTool>& r)
{
    if (r.read()) {
        static_cast<SintoTool&>(m) = r.record;
    } else if (r.clearsTitle()) {
        m.SintoTitle.clear();
        m.SintoOfficeName.clear();
    }
}

}  // namespace kelvo
