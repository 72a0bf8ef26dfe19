// Reading and writing the infiltration tools' data files.
#include "core/files/infiltools.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/files/atomicfile.h"
#include "core/files/paths.h"
#include "core/files/toolblocks.h"
#include "core/vb/record.h"
#include "core/vb/vbarray.h"
#include "core/model/namebytes.h"
#include "core/vb/cp932left.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

using Cell = std::pair<int, int>;  // (kind, position)

// Cells of the short "UsuiTani" layout (version 1.01 or lower), table by table in file order.
constexpr Cell kShortL[] = {{1, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}};
// Serves five tables (TaniD, TaniKo, TaniCw, TaniCm and TaniW), so a change here shifts the
// reading of all of them. With the other lists, the short layout holds 6 + 9 + 4 + 3 * 9 + 7 + 9 +
// 2 = 64 table values.
constexpr Cell kShortD[] = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {6, 1}};
constexpr Cell kShortR1[] = {{1, 1}, {2, 1}, {3, 1}, {5, 1}};
constexpr Cell kShortPorosity[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {5, 1}, {6, 1}};
constexpr Cell kShortD2[] = {{2, 1}, {3, 1}};

// Takes one number per listed cell, in list order, so the order of a list is the order in the
// file. Cells that are not listed keep their values.
template <std::size_t N>
void ReadCells(RecordReader& r, FixedTable<float, 2>& t, const Cell (&cells)[N])
{
    for (const Cell& c : cells) t(c.first, c.second) = r.numF();
}

void SkipSpares(RecordReader& r)
{
    // The values are dropped, but they must be consumed so that the next read starts at the right
    // value.
    for (int k = 0; k < kUsuiSpareValues; ++k) r.num();
}

void WriteSpares(RecordWriter& w)
{
    // Leaves the record open; the caller ends it.
    for (int k = 0; k < kUsuiSpareValues; ++k) w.num(int16_t{0});
}

std::string FileNamePart(const std::string& path)
{
    PathParts parts = SplitPath(path);
    // A path that splits into neither folder nor file is shown whole, so the message still names
    // something.
    return parts.folder.empty() && parts.file.empty() ? path : parts.file;
}

void Refuse(Prompt& prompt, const std::string& path, const std::string& sentence)
{
    std::string text = "'";
    text += FileNamePart(path);
    text += kUsuiRefusalHead;
    text += "\r\n";
    text += sentence;
    prompt.refuse(text);
}

enum class Outcome { Read, OtherKind, Newer };

Outcome ReadUsuiKanbn(Model& m, RecordReader& r)
{
    // The tag is tested before anything is stored, so a file of another kind is turned away at its
    // first value.
    if (r.str() != kUsuiKanbnTag) return Outcome::OtherKind;
    if (r.numF() > kUsuiKanbnVersion) return Outcome::Newer;
    m.KanbnTarget = r.num();
    const int16_t n = r.numI();
    // Checked before the count is stored, because it becomes both the loop bound and the table
    // index. Zero is valid and goes straight to the spare numbers.
    if (n < 0 || n > kUsuiKanbnRows)
        throw RecordError("KanbnRowCount " + std::to_string(n) + " outside 0.." + std::to_string(kUsuiKanbnRows));
    m.KanbnRowCount = n;
    for (int i = 1; i <= n; ++i) {
        m.KanbnLandUse(i) = LeftBytes(r.str(), kNameBytesKept);
        m.KanbnUntreatedArea(i) = r.num();
        m.KanbnTreatedArea(i) = r.num();
        m.KanbnTrenchLength(i) = r.num();
        m.KanbnBasinCount(i) = r.num();
        m.KanbnPavementArea(i) = r.num();
        m.KanbnQoTrench(i) = r.num();
        m.KanbnQoBasin(i) = r.num();
        m.KanbnQoPavement(i) = r.num();
    }
    SkipSpares(r);
    return Outcome::Read;
}

Outcome ReadUsuiTani(Model& m, RecordReader& r)
{
    if (r.str() != kUsuiTaniTag) return Outcome::OtherKind;
    const float v = r.numF();
    if (v > kUsuiTaniVersion) return Outcome::Newer;
    // Both sides are single precision, so a file stating 1.01 compares equal and takes the short
    // branch, while 1.02 takes the full one.
    if (v <= kUsuiTaniShortLayoutUpTo) {
        ReadCells(r, m.TaniL, kShortL);
        ReadCells(r, m.TaniD, kShortD);
        ReadCells(r, m.TaniR1, kShortR1);
        ReadCells(r, m.TaniKo, kShortD);
        ReadCells(r, m.TaniCw, kShortD);
        ReadCells(r, m.TaniCm, kShortD);
        ReadCells(r, m.TaniPorosity, kShortPorosity);
        ReadCells(r, m.TaniW, kShortD);
        ReadCells(r, m.TaniD2, kShortD2);
    } else {
        // Position runs fastest. Each of the 6 * 5 = 30 cells takes 11 values and 10 spares, so
        // 630 numbers precede the closing spares.
        for (int t = 1; t <= kTaniKinds; ++t)
            for (int p = 1; p <= kTaniPositions; ++p) {
                m.TaniL(t, p) = r.numF();
                m.TaniD(t, p) = r.numF();
                m.TaniR1(t, p) = r.numF();
                m.TaniKo(t, p) = r.numF();
                m.TaniCw(t, p) = r.numF();
                m.TaniCm(t, p) = r.numF();
                m.TaniPorosity(t, p) = r.numF();
                m.TaniW(t, p) = r.numF();
                m.TaniD2(t, p) = r.numF();
                m.TaniSelected(t, p) = r.numI();
                m.TaniH(t, p) = r.numF();
                SkipSpares(r);
            }
    }
    // Shared by both layouts. A file that stops before these numbers is refused even though its
    // tables were already filled.
    SkipSpares(r);
    return Outcome::Read;
}

void ClearTaniResults(Model& m)
{
    m.TaniQo.clearValues();
    m.TaniBodyStorage.clearValues();
    m.TaniVoidStorage.clearValues();
    m.TaniUnitStorage.clearValues();
    m.TaniKf.clearValues();
    m.TaniKfText.clearValues();
    m.TaniAlphaText.clearValues();
    m.TaniBetaText.clearValues();
}

// Reads `path` with `read`; on refusal restores `Group` of the model and reports it.
template <class Group, class ReadFn>
bool ReadToolFile(Model& m, const std::string& path, Prompt& prompt, const std::string& sentence, ReadFn read)
{
    if (path.empty()) return false;
    // A file that cannot be read ends quietly with false; Refuse is reached only once there are
    // bytes to judge.
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return false;
    // The reader writes straight into the model, so this copy is what makes a refusal undoable.
    // Group must therefore cover every field that the passed reader sets.
    const Group saved = m;
    // This starting value stands when the reader throws, so damaged data gets the same sentence as
    // a wrong tag.
    Outcome outcome = Outcome::OtherKind;
    std::string place;
    try {
        RecordReader r(*bytes);
        outcome = read(m, r);
        if (outcome == Outcome::Read) return true;
    } catch (const NumberOutOfRange& e) {
        // Only this case adds a place to the message; the other exceptions leave it empty.
        place = ValuePlaceText(e);
    } catch (const RecordError&) {
    } catch (const VbSubscriptError&) {
    } catch (const VbOverflow&) {
    }
    // Assigning through the Group reference puts back that part alone and leaves the rest of the
    // model untouched.
    static_cast<Group&>(m) = saved;
    Refuse(prompt, path, outcome == Outcome::Newer ? kUsuiNewerVersion : sentence + place);
    return false;
}

}  // namespace

bool UsuiKanbnRead(Model& m, const std::string& path, Prompt& prompt)
{
    return ReadToolFile<UsuiKanbnTool>(m, path, prompt, kUsuiKanbnNotData, ReadUsuiKanbn);
}

bool UsuiKanbnWrite(Model& m, const std::string& path)
{
    if (path.empty()) return false;
    // The clamped count goes into the header and also bounds the loop, so the two agree: 25 is
    // written as 20 rows and -3 as none. The model's own count is not changed.
    const int16_t n = static_cast<int16_t>(std::clamp<int>(m.KanbnRowCount, 0, kUsuiKanbnRows));
    RecordWriter w;
    w.str(kUsuiKanbnTag).num(kUsuiKanbnVersion).num(m.KanbnTarget).num(n).endLine();
    // The file carries no field names, so this order must stay the same as in ReadUsuiKanbn.
    for (int i = 1; i <= n; ++i) {
        w.str(m.KanbnLandUse(i)).num(m.KanbnUntreatedArea(i)).num(m.KanbnTreatedArea(i));
        w.num(m.KanbnTrenchLength(i)).num(m.KanbnBasinCount(i)).num(m.KanbnPavementArea(i));
        w.num(m.KanbnQoTrench(i)).num(m.KanbnQoBasin(i)).num(m.KanbnQoPavement(i)).endLine();
    }
    WriteSpares(w);
    w.endLine();
    return WriteFileAtomically(path, w.bytes());
}

bool UsuiTaniRead(Model& m, const std::string& path, Prompt& prompt)
{
    // Runs before the path is looked at, so an empty path clears the results too. The copy in
    // ReadToolFile is taken afterwards, so a refusal cannot bring old results back.
    ClearTaniResults(m);
    return ReadToolFile<UsuiTaniTool>(m, path, prompt, kUsuiTaniNotData, ReadUsuiTani);
}

bool UsuiTaniWrite(Model& m, const std::string& path)
{
    if (path.empty()) return false;
    RecordWriter w;
    // The header always states the full layout, so data read from a short file is saved with every
    // cell, including those the short file did not supply.
    w.str(kUsuiTaniTag).num(kUsuiTaniVersion).endLine();
    for (int t = 1; t <= kTaniKinds; ++t)
        for (int p = 1; p <= kTaniPositions; ++p) {
            w.num(m.TaniL(t, p)).endLine();
            w.num(m.TaniD(t, p)).endLine();
            w.num(m.TaniR1(t, p)).endLine();
            w.num(m.TaniKo(t, p)).endLine();
            w.num(m.TaniCw(t, p)).endLine();
            w.num(m.TaniCm(t, p)).endLine();
            w.num(m.TaniPorosity(t, p)).endLine();
            w.num(m.TaniW(t, p)).endLine();
            w.num(m.TaniD2(t, p)).endLine();
            w.num(m.TaniSelected(t, p)).endLine();
            w.num(m.TaniH(t, p)).endLine();
            // These spares take one record each, unlike the closing ten, which WriteSpares puts on
            // a single record.
            for (int k = 0; k < kUsuiSpareValues; ++k) w.num(int16_t{0}).endLine();
        }
    WriteSpares(w);
    w.endLine();
    return WriteFileAtomically(path, w.bytes());
}

}  // namespace kelvo
