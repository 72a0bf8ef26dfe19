// The fonts of the PDF writer's file (see pdffontobjects.h).
#include "gui/print/pdffontobjects.h"

#include <algorithm>
#include <cstdint>

#include "gui/print/pagerules.h"
#include "gui/print/pdfnumbers.h"

namespace kelvo::gui::pdf {

namespace {

// Six capitals naming the subset of face `index` that holds `used`.
std::string SubsetTag(const std::vector<char>& used, std::size_t index)
{
    std::uint64_t h = 1469598103934665603ull ^ index;
    for (std::size_t g = 0; g < used.size(); ++g)
        if (used[g]) h = (h ^ g) * 1099511628211ull;
    std::string tag(6, 'A');
    for (char& c : tag) {
        c = static_cast<char>('A' + h % 26);
        h /= 26;
    }
    return tag;
}

// The widths of the glyphs used, in thousandths of an em: each run of glyphs used one after
// another as its first glyph and the run's widths.
void Widths(std::string& o, const PdfFace& face, const std::vector<char>& used)
{
    for (std::size_t g = 0; g < used.size();) {
        if (!used[g]) {
            ++g;
            continue;
        }
        Int(o, static_cast<long long>(g));
        o += " [";
        for (; g < used.size() && used[g]; ++g) Num(o, face.Thousandths(face.advanceUnits(static_cast<std::uint16_t>(g))), 6);
        o += "]\n";
    }
}

// The ToUnicode map of the glyphs used: each glyph that stands for a character, with the
// lowest character drawn with it, in blocks of a hundred.
std::string ToUnicodeCMap(const PdfFace& face, const std::vector<char>& used)
{
    std::vector<std::uint16_t> mapped;
    for (std::size_t g = 1; g < used.size(); ++g)
        if (used[g] && face.character(static_cast<std::uint16_t>(g))) mapped.push_back(static_cast<std::uint16_t>(g));
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (std::size_t k = 0; k < mapped.size(); k += 100) {
        const std::size_t n = std::min<std::size_t>(100, mapped.size() - k);
        Int(cmap, static_cast<long long>(n));
        cmap += " beginbfchar\n";
        for (std::size_t i = k; i < k + n; ++i) {
            cmap += '<';
            Hex4(cmap, mapped[i]);
            cmap += "> <";
            Hex4(cmap, face.character(mapped[i]));
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

}  // namespace

bool DocumentFaces(const report::PageDocument& doc, std::vector<FaceUse>& faces, std::string* why)
{
    const int pages = static_cast<int>(doc.pages.size());
    auto need = [&](const std::string& name) {
        if (!faces.empty() && faces.back().name == name) return true;
        for (const FaceUse& f : faces)
            if (f.name == name) return true;
        report::FontSpec spec;
        spec.name = name;
        const PdfFace* face = PdfFace::Of(spec);
        if (!face) {
            if (why) *why = "no TrueType font for " + name;
            return false;
        }
        faces.push_back({face, name});
        return true;
    };
    const std::string* last = nullptr;
    for (const auto& page : doc.pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                if (last && *last == t->font.name) continue;
                last = &t->font.name;
                if (!need(t->font.name)) return false;
            }
    if (!doc.setup.footer.empty() && pages > 0) {
        for (const report::TextOp& t : FooterTexts(doc, 1))
            if (!need(t.font.name)) return false;
    }
    return true;
}

void WriteFace(FileWriter& w, int base, const PdfFace& face, std::size_t index, const std::vector<char>& used)
{
    // The subset's name, the same in the fonts and the descriptor.
    const std::string name = SubsetTag(used, index) + "+" + face.postscriptName();
    // Type 0 font
    w.begin(base);
    w.out += "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + name + "\n/Encoding /Identity-H\n/DescendantFonts [";
    Int(w.out, base + 1);
    w.out += " 0 R]\n/ToUnicode ";
    Int(w.out, base + 4);
    w.out += " 0 R>>\n";
    w.end();
    // its CID font with the widths of the glyphs used
    w.begin(base + 1);
    w.out += "<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /" + name +
             "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>\n/FontDescriptor ";
    Int(w.out, base + 2);
    w.out += " 0 R\n/CIDToGIDMap /Identity\n/W [";
    Widths(w.out, face, used);
    w.out += "]\n>>\n";
    w.end();
    // the descriptor
    w.begin(base + 2);
    w.out += "<< /Type /FontDescriptor\n/FontName /" + name + "\n/Flags 4\n/FontBBox [";
    for (int i = 0; i < 4; ++i) QtNum(w.out, face.bbox(i));
    w.out += "]\n/ItalicAngle 0\n/Ascent ";
    QtNum(w.out, face.ascent());
    w.out += "\n/Descent ";
    QtNum(w.out, face.descent());
    w.out += "\n/CapHeight ";
    QtNum(w.out, face.ascent());
    w.out += "\n/StemV ";
    QtNum(w.out, face.stemV());
    w.out += "\n/FontFile2 ";
    Int(w.out, base + 3);
    w.out += " 0 R\n>>\n";
    w.end();
    // the font file
    const std::string font = face.Subset(used);
    std::string dict = "/Length1 ";
    Int(dict, static_cast<long long>(font.size()));
    dict += "\n/Filter /FlateDecode\n";
    w.stream(base + 3, dict, Compressed(font));
    // what each glyph reads as
    const std::string cmap = ToUnicodeCMap(face, used);
    w.stream(base + 4, "/Filter /FlateDecode\n", Compressed(cmap));
}

}  // namespace kelvo::gui::pdf
