// The pond record of the project file: everything the file keeps of one pond, tagged "KE-GEN-I",
// written in the same form into the whole-network and the single-pond container, and read back in
// every data version since the first. Writing and reading share one field list (recordfields.h).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/vb/record.h"
#include "core/vb/seriesarray.h"
#include "core/vb/vbarray.h"

namespace kelvo {

// Data version and tag that the writer puts at the head of every pond record it writes.
inline constexpr float kPondRecordVersion = 6.02f;
inline constexpr const char* kPondRecordTag = "KE-GEN-I";

// Whether a pond type (PondType) is a lateral-overflow pond: its record carries the lateral-overflow
// block in place of the two-tank section.
inline bool IsLateralPondType(int pondType)
{
    return pondType >= kPondTypeLateralStorage && pondType <= kPondTypeLateralVariant;
}

// Writes the pond record of pond (st, p) (stage 1..StageCount, pond 1..MaxPondsPerStage) at the
// current end of `w`, the open project file. It first sets DataVersion(st, p) to 6.02 and
// RecordTag(st, p) to "KE-GEN-I"; while it writes, CurStage and CurPond are (st, p) (the
// lateral-overflow block writer reads the current pond), and they are restored before it returns.
// The record, one line a row:
//   G1 version and tag; G2 step and row counts; G3 identity and basin totals; G4 basin rows;
//   G5 the rainfall line; G6 recorded rainfall rows (HyetoShape 5); G7 facility and case counts;
//   G8 the 11 sills; G9 two lines per facility 1..11 and case; G10/G11 the entered level table;
//   G12/G13 the used level table; G14 four reserved lines; G15 basin infiltration totals;
//   G16 guideline and pattern values; G17 two lines per basin row; G18..G23 river influence (the
//   later groups only as RiverConditions, RiverLevelInfluence, RiverLevelMethod and RiverRainSame
//   ask); G24 modified-RRL data; G25 the lateral-overflow block (PondType 11..13) or G26 the
//   two-tank section (every other pond); G27 the settings line; G28 PrintPitch.
// A count that points past its table's rows raises VbSubscriptError (the caller treats it as a
// failed save); nothing else is reported.
void PondRecordWrite(Model& m, RecordWriter& w, int st, int p);

// A record older than the separate used level table: the used table (HvUsedH/A/V and its row count)
// takes the entered one's rows 1..rows (the used table must hold them), and the sediment values are
// those of a pond without a sediment calculation.
void UsedLevelTableFromEntered(Model& m, int st, int p, int rows);

// What reading a pond record needs from the project reader besides the file.
struct PondReadContext {
    int mode = kReadModeFull;   // kReadModeFields or kReadModeFull (see ProjectRead)
    bool singleRecord = false;  // the file is a single-pond file (its record alone)
    std::string path;           // the file, for the refusal message
    Prompt* prompt = nullptr;   // shows the warning about table routing; none when null
};

// A file refused for what a record holds: ReadStatus, whether a beep sounds first, the message
// (none when empty).
struct ReadRefusal {
    int16_t status;
    bool beep;
    std::string text;
};

// Reads groups G2..G28 of a pond record of data version `v` into pond (st, p), the current pond
// (CurStage, CurPond), from the position of `r` just after G1 (the project reader has read the
// version and the tag and decided from them that a pond record follows; below 2.1 the record has
// neither and `r` is at its first field). Each field is read from the version that has it; what an
// older record lacks gets its stand-in, and what the reader derives (the routing copy of the
// outlets, the extra level rows, the recorded rainfall at the calculation step, the river series)
// is derived on the way, as `ctx.mode` asks.
// Throws ReadRefusal for a record of the other product mode or, below 3.1, a combined stage
// without a calculation pitch; RecordError, VbSubscriptError or VbOverflow for a broken record.
// The model is then partly read and must be discarded.
void PondRecordRead(Model& m, RecordReader& r, int st, int p, float v, const PondReadContext& ctx);

// One line of a project-file record whose values are checked against the layout's element types
// at compile time: each method takes exactly the type the layout names (integer = int16_t,
// long = int32_t, single = float, double = double), so a table declared with another type cannot
// reach the file with another number text unnoticed. end() ends the line with CR LF.
//
//   RecordLine(w).i16(m.OutletFacilityCount(st, p)).i16(m.SectionCaseCount(st, p)).end();
class RecordLine {
public:
    explicit RecordLine(RecordWriter& w) : w_(w) {}

    template <class T>
        requires std::same_as<T, int16_t>
    RecordLine& i16(T v)
    {
        w_.num(v);
        return *this;
    }
    template <class T>
        requires std::same_as<T, int32_t>
    RecordLine& i32(T v)
    {
        w_.num(v);
        return *this;
    }
    template <class T>
        requires std::same_as<T, float>
    RecordLine& f32(T v)
    {
        w_.num(v);
        return *this;
    }
    template <class T>
        requires std::same_as<T, double>
    RecordLine& f64(T v)
    {
        w_.num(v);
        return *this;
    }
    // A string in double quotes (a '"' inside written doubled).
    RecordLine& text(std::string_view utf8)
    {
        w_.str(utf8);
        return *this;
    }
    // `count` reserved values of one type: written as 0, or as "" for reserved strings.
    RecordLine& reservedNumbers(int count)
    {
        for (int i = 0; i < count; ++i) w_.num(0);
        return *this;
    }
    RecordLine& reservedTexts(int count)
    {
        for (int i = 0; i < count; ++i) w_.str({});
        return *this;
    }
    void end() { w_.endLine(); }

private:
    RecordWriter& w_;
};

}  // namespace kelvo
