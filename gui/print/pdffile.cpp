// The file of the PDF writer (see pdffile.h).
#include "gui/print/pdffile.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/vb/utf8.h"
#include "gui/print/pdffilewriter.h"
#include "gui/print/pdffontobjects.h"
#include "gui/print/pdfnumbers.h"

namespace kelvo::gui::pdf {

// The result is a bare zlib stream, as /FlateDecode expects; it is empty if qCompress returns no
// more than its length prefix. fromRawData does not copy, so `data` must stay unchanged during the
// call.
std::string Compressed(const std::string& data)
{
    const QByteArray packed = qCompress(QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
    // qCompress puts the length before the zlib stream.
    return packed.size() > 4 ? std::string(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4)) : std::string();
}

namespace {

// `utf8` as a PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
std::string TextString(std::string_view utf8)
{
    std::string o = "<FEFF";
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char ch = Utf8CharAt(utf8, i);
        i += ch.bytes;
        // Code points above U+FFFF need a surrogate pair: U+1F600 leaves v = 0xF600, whose upper
        // bits give D83D and whose low ten bits give DE00.
        if (ch.code >= 0x10000) {
            const char32_t v = ch.code - 0x10000;
            Hex4(o, 0xD800 + (v >> 10));
            Hex4(o, 0xDC00 + (v & 0x3FF));
        } else {
            Hex4(o, ch.code);
        }
    }
    return o + ">";
}

// The creation date as Qt writes it: local time with its offset from UTC.
std::string CreationDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "D:%Y%m%d%H%M%S", &local);
    std::string s = buf;
    // tm_gmtoff is in seconds, positive east of UTC, and includes daylight saving time.
    const long offset = local.tm_gmtoff;
    if (offset == 0) return s + "Z";
    const long minutes = std::labs(offset) / 60;
    // The sign is written apart from the absolute value, so hours and minutes are never negative:
    // -12600 seconds makes 210 minutes and gives -03'30'.
    std::snprintf(buf, sizeof buf, "%c%02ld'%02ld'", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return s + buf;
}

// The information object (1): the title, when there is one, the creator, the producer and the
// creation date.
void WriteInformation(FileWriter& w, const std::string& title)
{
    w.begin(1);
    w.out += "<<\n";
    if (!title.empty()) w.out += "/Title " + TextString(title) + "\n";
    w.out += "/Creator " + TextString("KELVO") + "\n/Producer " + TextString("Qt " QT_VERSION_STR) +
             "\n/CreationDate (" + CreationDate() + ")\n>>\n";
    w.end();
}

}  // namespace

// Consumes `contents`: each page's string, already compressed, is emptied once written. `used`
// needs an entry for each face and `contents` one for each page, in the same order.
std::string DocumentFile(const report::PageDocument& doc, const std::vector<FaceUse>& faces,
                         const std::vector<std::vector<char>>& used, std::vector<std::string>& contents,
                         const std::vector<SharedShape>& shapes, double widthPt, double heightPt)
{
    const int pages = static_cast<int>(doc.pages.size());
    // Objects: 1 information, 2 catalogue, 3 page tree, 4 graphics state, 5 resources, five for
    // each face, each page and its content, then each shared shape.
    const int firstFace = 6;
    // The numbers are fixed before anything is written, so that objects can refer to later ones.
    // With 2 faces, 3 pages and 1 shape, pages start at 16, the shape is 22 and there are 22
    // objects.
    const int firstPage = firstFace + 5 * static_cast<int>(faces.size());
    const int firstShape = firstPage + 2 * pages;
    const int objects = firstShape + static_cast<int>(shapes.size()) - 1;
    FileWriter w(static_cast<std::size_t>(objects));
    // Only an estimate to limit reallocation; fonts and shapes are not counted, and the string can
    // still grow.
    std::size_t total = 4096;
    for (const std::string& c : contents) total += c.size() + 160;
    w.out.reserve(total);
    w.out += "%PDF-1.4\n%\xC3\xA2\xC3\xA3\n";
    WriteInformation(w, doc.setup.title);
    w.begin(2);
    w.out += "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n";
    w.end();
    std::string mediaBox = "/MediaBox [0 0 ";
    Num(mediaBox, widthPt, 0);
    Num(mediaBox, heightPt, 0);
    // The closing bracket replaces the separator that follows the last number.
    mediaBox.back() = ']';
    w.begin(3);
    w.out += "<<\n/Type /Pages\n/Kids [";
    for (int k = 0; k < pages; ++k) {
        if (k % 16 == 0) w.out += '\n';
        // Pages take every second number, since each is followed by its content stream.
        Int(w.out, firstPage + 2 * k);
        w.out += " 0 R ";
    }
    w.out += "]\n/Count ";
    Int(w.out, pages);
    // Every page takes its paper and resources from here.
    w.out += "\n/Resources 5 0 R\n" + mediaBox + "\n>>\n";
    w.end();
    w.begin(4);
    w.out += "<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n/SMask /None>>\n";
    w.end();
    w.begin(5);
    w.out += "<<\n/ExtGState << /GSa 4 0 R >>\n/Font <<";
    for (std::size_t f = 0; f < faces.size(); ++f) {
        w.out += " /F";
        // Font names count from /F1 but shape names from /Mk0; both must match the names used in
        // the page contents.
        Int(w.out, static_cast<long long>(f + 1));
        w.out += ' ';
        Int(w.out, firstFace + 5 * static_cast<int>(f));
        w.out += " 0 R";
    }
    w.out += " >>\n";
    if (!shapes.empty()) {
        w.out += "/XObject <<";
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            w.out += " /Mk";
            Int(w.out, static_cast<long long>(i));
            w.out += ' ';
            Int(w.out, firstShape + static_cast<int>(i));
            w.out += " 0 R";
        }
        w.out += " >>\n";
    }
    w.out += ">>\n";
    w.end();
    for (std::size_t f = 0; f < faces.size(); ++f)
        WriteFace(w, firstFace + 5 * static_cast<int>(f), *faces[f].face, f, used[f]);
    for (int k = 0; k < pages; ++k) {
        const int n = firstPage + 2 * k;
        w.begin(n);
        w.out += "<<\n/Type /Page\n/Parent 3 0 R\n/Contents ";
        Int(w.out, n + 1);
        w.out += " 0 R\n>>\n";
        w.end();
        w.stream(n + 1, "/Filter /FlateDecode\n", contents[static_cast<std::size_t>(k)]);
        // Swapping with a temporary releases the buffer, which clear() would usually keep, so
        // memory does not hold all the contents twice.
        std::string().swap(contents[static_cast<std::size_t>(k)]);
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        std::string dict = "/Type /XObject\n/Subtype /Form\n/BBox [";
        for (long long v : shapes[i].box) {
            Int(dict, v);
            dict += ' ';
        }
        dict.back() = ']';
        dict += "\n/Filter /FlateDecode\n";
        // Unlike the page contents, shapes arrive uncompressed and are packed here.
        w.stream(firstShape + static_cast<int>(i), dict, Compressed(shapes[i].content));
    }
    // Comes after the last object; 2 and 1 are the numbers of the catalogue and the information
    // object.
    w.finish(2, 1);
    // `out` is a member, so without std::move the whole file would be copied.
    return std::move(w.out);
}

}  // namespace kelvo::gui::pdf
