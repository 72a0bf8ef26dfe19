// The start screens' readers of the tools' own data files ("KE-KANBN", "KE-TAISA", "KE-SINTO"):
// each reads a file into a temporary record that starts as a copy of the tool's data in the model,
// and hands back the record with how the read went. The caller replaces the tool's data only when
// the whole file was read (TakeToolFile), so a refused or damaged file never leaves half-read data.
//
// The order of the items and the version gates are those of the tool records (toolblocks.h):
//   KE-KANBN  a first value that is not "KE-KANBN" marks an untagged file of version 2.21 read from
//             its start; up to 2.61 a KanbenKind of 3 or more is raised by 1 and KanbenSite is 2;
//             below 2.5 KanbenN is multiplied by 1000 and KanbenM is 1000; the 22-value line from
//             2.61, the drain line from 2.62, KanbenFormulaForm and FcFormula from 2.7 (each
//             skipped when the file ends before it); where the form is not read, -1 or a value
//             above 2 becomes 0; the pavement columns of rows 1..KanbenFacilityRows from the line
//             after the record, 0 where the file holds none; the guideline's own ti from 2.8
//             (an older file's place for it repeats T: the guideline's ti stays unset).
//   KE-TAISA  any version; TaisaFileVersion becomes 2.7; SedimentDevYears is always read.
//   KE-SINTO  the line with SintoA15 and SintoK2Input only above 2.7.
// A KanbenStd of 0 read from a file is kept: it is the "一般基準" chosen for that data, not a
// value still to be filled from the settings (KanbenStdFromFile tells whether the file held it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/files/toolblocks.h"
#include "core/model/model.h"

namespace kelvo {

// The start screen of the pond chain writes the refusal as "'" + file name + "'は" CR LF + the
// sentence; the calculation-condition start screen as "'" + file name + "'は､" CR LF + the
// sentence (kToolRefusalHead).
inline const std::string kPondStartRefusalHead = "'は";

// The simplified-method record with the two standards that the model keeps among the data's
// settings.
struct KanbenRecord {
    KanbenTool tool;
    int16_t KanbenStd = 0;
    int16_t KanbenFormulaForm = 0;
};

template <class Record>
struct ToolFileRead {
    ToolRecordOutcome outcome = ToolRecordOutcome::Missing;
    Record record;          // Read: the data as read over the values given; otherwise as given
    std::string fileName;   // the file-name part of the path
    std::string sentence;   // the refusal's sentence (the kind's, or kToolNewerVersion); empty when read

    bool read() const { return outcome == ToolRecordOutcome::Read; }
    // A missing or unreadable file empties the title and the office name; another kind of record
    // and a newer version leave them.
    bool clearsTitle() const { return outcome == ToolRecordOutcome::Missing || outcome == ToolRecordOutcome::Unreadable; }
    // "'" + file name + head + CR LF + sentence; empty when read. `head`: kToolRefusalHead or
    // kPondStartRefusalHead.
    std::string message(const std::string& head = kToolRefusalHead) const
    {
        return read() ? std::string() : RefusalHeadShowing(fileName, head) + sentence;
    }
};

// A whole read judged by the values of its record (`values(record)`, recordcheck.h): the first
// value its field refuses makes the read Refused with that field's message as its sentence, so
// that nothing of the file is taken and the refusal is shown as any other. Any other read is
// returned as it was.
template <class Record, class ValuesOf>
ToolFileRead<Record> JudgedRead(ToolFileRead<Record> r, const ValuesOf& values)
{
    if (!r.read()) return r;
    if (std::optional<std::string> refusal = FirstRefusal(values(r.record))) {
        r.outcome = ToolRecordOutcome::Refused;
        r.sentence = std::move(*refusal);
    }
    return r;
}

// Reads the file at `path` (kept as given) over a copy of the tool's data in `m`; `m` is not changed.
ToolFileRead<KanbenRecord> ReadKanbenFile(const std::string& path, const Model& m);
ToolFileRead<TaisaTool> ReadTaisaFile(const std::string& path, const Model& m);
ToolFileRead<SintoTool> ReadSintoFile(const std::string& path, const Model& m);

// True when a simplified-method record of this version holds KanbenStd (2.61 and above).
bool KanbenStdFromFile(float version);

// Puts a read into the model: a whole read replaces the tool's data (and, for the simplified
// method, KanbenStd and KanbenFormulaForm); a missing or unreadable file only empties the title and
// the office name; any other refusal (a value refused by its field among them) changes nothing.
void TakeToolFile(Model& m, const ToolFileRead<KanbenRecord>& r);
void TakeToolFile(Model& m, const ToolFileRead<TaisaTool>& r);
void TakeToolFile(Model& m, const ToolFileRead<SintoTool>& r);

}  // namespace kelvo
