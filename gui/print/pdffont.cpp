// The report faces as the PDF writer embeds them (see pdffont.h).
#include "gui/print/pdffont.h"

#include <QByteArray>
#include <QRawFont>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "gui/print/qtmetrics.h"

namespace kelvo::gui::pdf {

namespace {

// Big-endian read that gives 0 when either byte lies past the end, so a truncated table yields
// zeros instead of an overrun. The table walks below rely on this: an empty cmap, for instance,
// counts zero subtables.
std::uint32_t U16(const std::string& t, std::size_t at)
{
    if (at + 2 > t.size()) return 0;
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(t[at])) << 8) | static_cast<unsigned char>(t[at + 1]);
}
// The cast through 16 bits restores the sign: 0xFFFE reads as -2, not 65534.
std::int32_t S16(const std::string& t, std::size_t at) { return static_cast<std::int16_t>(U16(t, at)); }
std::uint32_t U32(const std::string& t, std::size_t at) { return (U16(t, at) << 16) | U16(t, at + 2); }

// Unlike U16 this checks no bounds, so the caller must know both bytes exist. Subset writes at
// offsets 8 and 50 of head, which Load accepts only at 54 bytes or more.
void Put16(std::string& t, std::size_t at, std::uint32_t v)
{
    t[at] = static_cast<char>((v >> 8) & 0xFF);
    t[at + 1] = static_cast<char>(v & 0xFF);
}
void Put32(std::string& t, std::size_t at, std::uint32_t v)
{
    Put16(t, at, v >> 16);
    Put16(t, at + 2, v & 0xFFFF);
}
void Append16(std::string& t, std::uint32_t v)
{
    t.push_back(static_cast<char>((v >> 8) & 0xFF));
    t.push_back(static_cast<char>(v & 0xFF));
}
void Append32(std::string& t, std::uint32_t v)
{
    Append16(t, v >> 16);
    Append16(t, v & 0xFFFF);
}

// FreeType's fixed-point arithmetic, by which Qt's font engine scales the face.
std::int64_t DivFix(std::int64_t a, std::int64_t b) { return (a * 65536 + b / 2) / b; }
// Rounds halves away from zero on both sides. The sign is taken off before the shift, since
// shifting a negative product directly would round towards minus infinity.
std::int64_t MulFix(std::int64_t a, std::int64_t b)
{
    const std::int64_t c = a * b;
    return c >= 0 ? (c + 0x8000) >> 16 : -((-c + 0x8000) >> 16);
}
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) { return (a * b + c / 2) / c; }

// The scale of font units to 26.6 pixels at `pixels` pixels an em, in 16.16.
std::int64_t Scale(int pixels, int upem) { return DivFix(static_cast<std::int64_t>(pixels) * 64, upem); }

// Sum of the big-endian 32-bit words, wrapping at 2^32, with a short last word filled up with
// zeros. The bytes 00 01 00 00 02 give 0x00010000 + 0x02000000 = 0x02010000.
std::uint32_t Checksum(const std::string& t)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < t.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < t.size() ? static_cast<unsigned char>(t[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// The character map of the face from its cmap table into `bmp` (the glyph of every BMP
// character) and `groups` ((first, last, glyph) of the characters above the BMP): the Windows
// Unicode table, the full one (format 12) when there is one. False when the face has neither.
bool ReadCharacterMap(const std::string& cmap, std::vector<std::uint16_t>& bmp, std::vector<std::uint32_t>& groups)
{
    std::size_t bmpTable = 0, fullTable = 0;
    for (std::size_t i = 0, n = U16(cmap, 2); i < n; ++i) {
        const std::uint32_t platform = U16(cmap, 4 + 8 * i), encoding = U16(cmap, 6 + 8 * i);
        const std::size_t at = U32(cmap, 8 + 8 * i);
        if (platform == 3 && encoding == 10 && U16(cmap, at) == 12) fullTable = at;
        // The first format 4 table found is kept, and it is used just when no format 12 table
        // turns up.
        if ((platform == 3 && encoding == 1) || platform == 0)
            if (U16(cmap, at) == 4 && !bmpTable) bmpTable = at;
    }
    bmp.assign(0x10000, 0);
    if (fullTable) {
        for (std::size_t k = 0, n = U32(cmap, fullTable + 12); k < n; ++k) {
            const std::size_t at = fullTable + 16 + 12 * k;
            const std::uint32_t first = U32(cmap, at), last = U32(cmap, at + 4), glyph = U32(cmap, at + 8);
            for (std::uint32_t c = first; c <= last && c < 0x10000; ++c) bmp[c] = static_cast<std::uint16_t>(glyph + (c - first));
            // A group that crosses the BMP's end is split. For 0xFFF0 to 0x1000F from glyph 100,
            // the loop above fills `bmp` with glyphs 100 to 115, and the triple kept here is
            // (0x10000, 0x1000F, 116).
            if (last >= 0x10000) groups.insert(groups.end(), {std::max(first, 0x10000u), last, glyph + (std::max(first, 0x10000u) - first)});
        }
    } else if (bmpTable) {
        const std::size_t segs = U16(cmap, bmpTable + 6) / 2;
        // Four parallel arrays of `segs` words each. The extra 2 after the end codes skips a
        // padding word that stands before the start codes.
        const std::size_t ends = bmpTable + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
        for (std::size_t s = 0; s < segs; ++s) {
            const std::uint32_t end = U16(cmap, ends + 2 * s), start = U16(cmap, starts + 2 * s);
            const std::uint32_t delta = U16(cmap, deltas + 2 * s), range = U16(cmap, ranges + 2 * s);
            // Stopping short of 0xFFFF leaves out the format's closing segment and keeps that
            // character at glyph 0.
            for (std::uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
                std::uint32_t g = 0;
                if (range == 0) {
                    // The delta works modulo 65536, so a large one acts as a subtraction:
                    // character 65 with delta 65507 gives 65572, which wraps to glyph 36.
                    g = (c + delta) & 0xFFFF;
                } else {
                    // The range offset counts from the position of its own word in the `ranges`
                    // array, hence `ranges + 2 * s` in the sum. A 0 found there means no glyph and
                    // must not have the delta added.
                    g = U16(cmap, ranges + 2 * s + range + 2 * (c - start));
                    if (g) g = (g + delta) & 0xFFFF;
                }
                bmp[c] = static_cast<std::uint16_t>(g);
            }
        }
    } else {
        return false;
    }
    return true;
}

// The components of the composite glyphs marked in `used`, and theirs, marked too.
void AddComponents(const std::string& glyf, const std::vector<std::uint32_t>& loca, std::vector<char>& used)
{
    std::vector<std::uint16_t> pending;
    // The work list starts with the glyphs already marked. `loca` needs one entry more than
    // `used`, as a glyph's end is the next glyph's start.
    for (std::size_t g = 0; g < used.size(); ++g)
        if (used[g]) pending.push_back(static_cast<std::uint16_t>(g));
    while (!pending.empty()) {
        const std::uint16_t g = pending.back();
        pending.pop_back();
        const std::size_t at = loca[g], end = loca[g + 1u];
        // Empty glyphs, and those reaching past the table, have nothing to follow. A contour count
        // of zero or more is a simple outline; a negative one marks a composite.
        if (end <= at || end > glyf.size() || S16(glyf, at) >= 0) continue;
        std::size_t p = at + 10;
        // Component records follow the 10-byte glyph header. Bit 0x20 says another record comes,
        // so starting with it set lets the first record be read.
        for (std::uint32_t flags = 0x20; (flags & 0x20) && p + 4 <= end;) {
            flags = U16(glyf, p);
            const std::uint32_t component = U16(glyf, p + 2);
            // Marking before queueing puts each glyph on the list at most once, so components that
            // refer to each other in a circle still come to an end.
            if (component < used.size() && !used[component]) {
                used[component] = 1;
                pending.push_back(static_cast<std::uint16_t>(component));
            }
            // The record's length depends on its flags: 4 bytes of flags and glyph, arguments as
            // words or bytes, then one scale, two scales or a 2x2 matrix. Flags 0x29 give 4 + 4 +
            // 2 = 10 bytes, with another record after it.
            p += 4 + ((flags & 0x1) ? 4 : 2);
            if (flags & 0x8) p += 2;
            else if (flags & 0x40) p += 4;
            else if (flags & 0x80) p += 8;
        }
    }
}

// The glyph data of the glyphs marked in `used` with the offsets of every glyph, short ones (half
// the offset) when the data is short enough for them: the others empty, their advances and side
// bearings in `newHmtx` set to zero. Whether the offsets are long.
bool KeepGlyphs(const std::string& glyf, const std::vector<std::uint32_t>& loca, int metricsCount, const std::vector<char>& used,
                std::string& newGlyf, std::string& newLoca, std::string& newHmtx)
{
    std::vector<std::uint32_t> offsets;
    offsets.reserve(used.size() + 1);
    for (std::size_t g = 0; g < used.size(); ++g) {
        // Noted for unused glyphs too: their start equals the next glyph's start, which is how
        // loca expresses an empty glyph.
        offsets.push_back(static_cast<std::uint32_t>(newGlyf.size()));
        if (used[g]) {
            const std::size_t at = std::min<std::size_t>(loca[g], glyf.size()), end = std::min<std::size_t>(loca[g + 1], glyf.size());
            if (end > at) newGlyf.append(glyf, at, end - at);
            while (newGlyf.size() % 4) newGlyf.push_back('\0');
        } else {
            // An empty glyph measures nothing either.
            const std::size_t m = g < static_cast<std::size_t>(metricsCount) ? 4 * g : 4 * static_cast<std::size_t>(metricsCount) + 2 * (g - static_cast<std::size_t>(metricsCount));
            // The first `metricsCount` glyphs have an advance and a side bearing, 4 bytes; later
            // ones have just a 2-byte bearing. With 3 metrics, glyph 5 sits at 12 + 2 * 2 = 16.
            const std::size_t width = g < static_cast<std::size_t>(metricsCount) ? 4 : 2;
            if (m + width <= newHmtx.size()) std::fill_n(newHmtx.begin() + static_cast<std::ptrdiff_t>(m), width, '\0');
        }
    }
    // The closing offset gives the last glyph its end.
    offsets.push_back(static_cast<std::uint32_t>(newGlyf.size()));
    // Every glyph starts on a four-byte bound, so half of each offset is whole.
    const bool longOffsets = newGlyf.size() / 2 > 0xFFFF;
    newLoca.reserve((longOffsets ? 4 : 2) * offsets.size());
    for (std::uint32_t at : offsets) {
        if (longOffsets) Append32(newLoca, at);
        else Append16(newLoca, at / 2);
    }
    return longOffsets;
}

// The TrueType font file of `out` (tag, table; sorted by tag): the offset table, the table
// directory with each table's checksum, the tables on four-byte bounds and the head table's
// checksum adjustment.
std::string FontFile(const std::vector<std::pair<std::string, const std::string*>>& out)
{
    const auto n = static_cast<std::uint32_t>(out.size());
    std::uint32_t power = 1, log2 = 0;
    // Ends with the largest power of two not above `n`, for the directory's binary search fields.
    // Nine tables give power 8 and log2 3, so the fields below are 128, 3 and 144 - 128 = 16.
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    std::string font;
    Append32(font, 0x00010000);
    Append16(font, n);
    Append16(font, power * 16);
    Append16(font, log2);
    Append16(font, n * 16 - power * 16);
    // The tables begin after the 12-byte header and 16 bytes per directory entry. The rounding in
    // the loop must match the padding written later, or the directory would point to the wrong
    // places.
    std::size_t offset = 12 + 16 * out.size();
    std::size_t headAt = 0;
    for (const auto& [tag, bytes] : out) {
        font.append(tag.data(), 4);
        Append32(font, Checksum(*bytes));
        Append32(font, static_cast<std::uint32_t>(offset));
        Append32(font, static_cast<std::uint32_t>(bytes->size()));
        offset += (bytes->size() + 3) / 4 * 4;
    }
    for (const auto& [tag, bytes] : out) {
        if (tag == "head") headAt = font.size();
        font += *bytes;
        while (font.size() % 4) font.push_back('\0');
    }
    // The whole-file checksum has to be taken with this field still zero, so it comes last and
    // needs the head table passed in with the field cleared. A `headAt` of 0 can only mean no head
    // table, as the directory comes first.
    if (headAt) Put32(font, headAt + 8, 0xB1B0AFBAu - Checksum(font));
    return font;
}

}  // namespace

// A face that fails to load is stored as null, so the attempt isn't repeated. The lock is held
// during loading, so two threads can't load the same name twice; the returned pointer stays valid
// because entries are never removed.
const PdfFace* PdfFace::Of(const report::FontSpec& font)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<PdfFace>> faces;  // by recorded name, for the whole run
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = faces.find(font.name);
    if (it == faces.end()) {
        auto face = std::make_unique<PdfFace>();
        if (!face->Load(font)) face.reset();
        it = faces.emplace(font.name, std::move(face)).first;
    }
    return it->second.get();
}

const std::string* PdfFace::table(const char* tag) const
{
    for (const auto& [t, bytes] : tables_)
        if (t == tag) return &bytes;
    return nullptr;
}

bool PdfFace::Load(const report::FontSpec& font)
{
    report::FontSpec plain;
    plain.name = font.name;
    const QRawFont raw = QRawFont::fromFont(ReportFont(plain));
    if (!raw.isValid()) return false;
    for (const char* tag : {"head", "hhea", "maxp", "loca", "glyf", "hmtx", "cmap", "post", "cvt ", "fpgm", "prep"}) {
        const QByteArray bytes = raw.fontTable(tag);
        if (!bytes.isEmpty()) tables_.emplace_back(tag, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    // These pointers lead into `tables_`, so they are taken after the last emplace_back, which may
    // move the elements. The same holds for `hmtx_`, kept as a member: `tables_` must not change
    // after this.
    const std::string *head = table("head"), *hhea = table("hhea"), *maxp = table("maxp"), *loca = table("loca"),
                      *glyf = table("glyf"), *hmtx = table("hmtx"), *cmap = table("cmap"), *post = table("post");
    // The minimum sizes cover the fixed offsets read below, such as the word at 34 in hhea, which
    // needs 36 bytes.
    if (!head || !hhea || !maxp || !loca || !glyf || !hmtx || !cmap || !post || head->size() < 54 || hhea->size() < 36 ||
        maxp->size() < 6 || post->size() < 32)
        return false;
    hmtx_ = hmtx;
    name_ = raw.familyName().remove(QLatin1Char(' ')).toStdString();
    upem_ = static_cast<int>(U16(*head, 18));
    // Every scaling divides by this value.
    if (upem_ <= 0) return false;
    for (int i = 0; i < 4; ++i) bbox_[i] = S16(*head, 36 + 2 * static_cast<std::size_t>(i));
    locaFormat_ = S16(*head, 50);
    glyphs_ = static_cast<int>(U16(*maxp, 4));
    ascender_ = S16(*hhea, 4);
    descender_ = S16(*hhea, 6);
    metricsCount_ = static_cast<int>(U16(*hhea, 34));
    underlinePosition_ = S16(*post, 8);
    underlineThickness_ = S16(*post, 10);
    loca_.resize(static_cast<std::size_t>(glyphs_) + 1);
    // One entry beyond the last glyph is read, as its end. The short format stores half offsets,
    // so they are doubled.
    for (std::size_t g = 0; g <= static_cast<std::size_t>(glyphs_); ++g)
        loca_[g] = locaFormat_ ? U32(*loca, 4 * g) : 2 * U16(*loca, 2 * g);

    if (!ReadCharacterMap(*cmap, bmp_, groups_)) return false;
    reverse_.assign(static_cast<std::size_t>(glyphs_), 0);
    // Going upwards and filling just empty places leaves the lowest character for each glyph.
    // Character 0 is skipped because 0 stands for none.
    for (std::uint32_t c = 1; c < 0x10000; ++c) {
        const std::uint16_t g = bmp_[c];
        if (g && g < reverse_.size() && !reverse_[g]) reverse_[g] = static_cast<char16_t>(c);
    }
    return true;
}

std::uint16_t PdfFace::glyph(char32_t c) const
{
    std::uint16_t g = 0;
    if (c < 0x10000) {
        g = bmp_[c];
    } else {
        for (std::size_t k = 0; k + 2 < groups_.size(); k += 3)
            if (c >= groups_[k] && c <= groups_[k + 1]) g = static_cast<std::uint16_t>(groups_[k + 2] + (c - groups_[k]));
    }
    // A glyph number the face doesn't have, as a faulty map may give, becomes 0, the missing
    // glyph.
    return g < glyphs_ ? g : 0;
}

int PdfFace::advanceUnits(std::uint16_t g) const
{
    // Glyphs past the last full metric share its advance, as hmtx prescribes for the tail of the
    // table.
    const std::size_t k = std::min<std::size_t>(g, static_cast<std::size_t>(std::max(1, metricsCount_) - 1));
    return static_cast<int>(U16(*hmtx_, 4 * k));
}

double PdfFace::advance(std::uint16_t g, int pixels) const
{
    // Dropping the low 10 bits cuts down to 1/64 pixel without rounding. At 10 pixels and 2048
    // units an em, 1139 units give 364480, then 355, so 5.546875 pixels.
    const std::int64_t linear = MulDiv(advanceUnits(g), Scale(pixels, upem_), 64);  // 16.16
    return static_cast<double>(linear >> 10) / 64.0;
}

double PdfFace::underlineOffset(int pixels) const
{
    // Font units count upwards, so the sign is turned to measure down from the baseline. Position
    // -217 at 10 pixels and 2048 units an em gives 68 / 64 = 1.0625.
    return static_cast<double>(MulFix(-underlinePosition_, Scale(pixels, upem_))) / 64.0;
}

double PdfFace::lineThickness(int pixels) const
{
    return static_cast<double>(MulFix(underlineThickness_, Scale(pixels, upem_))) / 64.0;
}

std::string PdfFace::Subset(std::vector<char> used) const
{
    const std::string& glyf = *table("glyf");
    // The caller's marks may be fewer than the glyphs; the helpers index by glyph and need the
    // full length.
    used.resize(static_cast<std::size_t>(glyphs_), 0);
    if (!used.empty()) used[0] = 1;
    AddComponents(glyf, loca_, used);

    std::string newGlyf, newLoca, newHmtx = *table("hmtx");
    const bool longOffsets = KeepGlyphs(glyf, loca_, metricsCount_, used, newGlyf, newLoca, newHmtx);

    std::string head = *table("head");
    // Must be cleared before FontFile runs, which sums the table with this field at zero.
    Put32(head, 8, 0);  // checkSumAdjustment, set below
    // The loca format flag has to agree with the offsets KeepGlyphs has just written.
    Put16(head, 50, longOffsets ? 1 : 0);

    // A CID font's program needs no character map and no glyph names: the document addresses
    // glyphs by number and gives their widths and the face's metrics itself (nor are the face's
    // name and OS/2 tables loaded).
    std::vector<std::pair<std::string, const std::string*>> out;
    for (const auto& [tag, bytes] : tables_) {
        if (tag == "cmap" || tag == "post") continue;
        // Just pointers are collected, so the rebuilt tables above must live until FontFile has
        // copied them.
        const std::string* b = &bytes;
        if (tag == "glyf") b = &newGlyf;
        else if (tag == "loca") b = &newLoca;
        else if (tag == "hmtx") b = &newHmtx;
        else if (tag == "head") b = &head;
        out.emplace_back(tag, b);
    }
    // The directory must be in tag order, since readers may search it by halving.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    return FontFile(out);
}

}  // namespace kelvo::gui::pdf
