// Joining PDF documents of Qt's PDF writer (see pdfjoin.h).
//
// Qt writes one cross-reference section, every object as "n 0 obj ... endobj" with generation 0, a
// catalogue pointing at one page tree node that lists the pages, and a trailer naming the
// catalogue and the information dictionary. The joined document numbers the objects of each part
// after those of the parts before it, hangs the parts' page tree nodes under a new root node and
// keeps the first part's catalogue and information.
#include "gui/print/pdfjoin.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace kelvo::gui {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool IsDelimiterOrSpace(char c)
{
    return IsSpace(c) || c == '/' || c == '[' || c == ']' || c == '<' || c == '>' || c == '(' || c == ')';
}

// The whole number at the start of `s` (after blanks), or -1.
long NumberAt(std::string_view s, std::size_t at)
{
    while (at < s.size() && IsSpace(s[at])) ++at;
    long n = -1;
    // Parsing stops at the first character that is no digit, so "0000000123 00000" gives 123. A
    // number too large for a long gives -1, as no number does.
    const auto r = std::from_chars(s.data() + at, s.data() + s.size(), n);
    return r.ec == std::errc() ? n : -1;
}

// The object number of the reference "/Key n 0 R" in `s`, or -1.
long ReferenceAfter(std::string_view s, std::string_view key)
{
    std::size_t at = s.find(key);
    while (at != std::string_view::npos) {
        const std::size_t after = at + key.size();
        // The key must end here, so that a longer name beginning with it is passed over. The first
        // match that does end decides, even if no number follows it.
        if (after < s.size() && IsDelimiterOrSpace(s[after])) return NumberAt(s, after);
        at = s.find(key, after);
    }
    return -1;
}

struct ParsedPart {
    // A view into the caller's string, which has to outlive this struct.
    std::string_view data;
    long size = 0;                 // the trailer's /Size: objects 0 .. size - 1
    long root = -1, info = -1;     // the catalogue and the information dictionary
    long pages = -1;               // the page tree node of the catalogue
    long pageCount = 0;
    // The offset of the first object in the file; the bytes before it are the header that
    // JoinPdfParts copies from the first part.
    std::size_t firstObject = kNone;
    std::vector<std::pair<std::size_t, long>> order;  // (offset, object number) in file order
    std::vector<std::size_t> start, end;              // byte range of each object, kNone if free
};

bool Parse(std::string_view data, ParsedPart& p, std::string& why)
{
    p.data = data;
    // Searched from the end, because the same word might also occur in earlier data.
    const std::size_t sx = data.rfind("startxref");
    if (sx == std::string_view::npos) return why = "no startxref", false;
    const long xref = NumberAt(data, sx + 9);
    if (xref < 0 || static_cast<std::size_t>(xref) >= data.size() || data.substr(static_cast<std::size_t>(xref), 4) != "xref")
        return why = "no cross-reference table", false;
    std::size_t at = static_cast<std::size_t>(xref) + 4;
    while (at < data.size() && IsSpace(data[at])) ++at;
    // The table has to begin with object 0, so that an entry's index below is its object number.
    if (NumberAt(data, at) != 0) return why = "cross-reference table does not start at 0", false;
    while (at < data.size() && IsDigit(data[at])) ++at;
    const long count = NumberAt(data, at);
    // Object 0 is the head of the free list, so a count of 1 holds no real object.
    if (count <= 1) return why = "no objects", false;
    while (at < data.size() && IsSpace(data[at])) ++at;
    while (at < data.size() && IsDigit(data[at])) ++at;
    while (at < data.size() && IsSpace(data[at])) ++at;
    p.size = count;
    p.start.assign(static_cast<std::size_t>(count), kNone);
    p.end.assign(static_cast<std::size_t>(count), kNone);
    for (long i = 0; i < count; ++i) {
        // Entries are 20 bytes each, such as "0000000015 00000 n " and a line feed, which puts the
        // n or f at byte 17.
        const std::size_t e = at + static_cast<std::size_t>(i) * 20;
        if (e + 20 > data.size()) return why = "cross-reference table cut short", false;
        if (data[e + 17] != 'n') continue;
        const long offset = NumberAt(data, e);
        // Objects must lie before the table, because the table's offset serves as the end of the
        // last one.
        if (offset < 0 || static_cast<std::size_t>(offset) >= static_cast<std::size_t>(xref))
            return why = "object outside the file", false;
        p.order.emplace_back(static_cast<std::size_t>(offset), i);
    }
    const std::size_t trailer = data.find("trailer", at + static_cast<std::size_t>(count) * 20);
    if (trailer == std::string_view::npos) return why = "no trailer", false;
    const std::string_view trailerText = data.substr(trailer, static_cast<std::size_t>(sx) - trailer);
    p.root = ReferenceAfter(trailerText, "/Root");
    p.info = ReferenceAfter(trailerText, "/Info");
    if (p.root <= 0 || p.root >= count) return why = "no catalogue", false;

    // With the objects sorted by offset, each one ends where the next begins, and the last ends at
    // the table.
    std::sort(p.order.begin(), p.order.end());
    for (std::size_t k = 0; k < p.order.size(); ++k) {
        const auto [offset, n] = p.order[k];
        const std::size_t next = k + 1 < p.order.size() ? p.order[k + 1].first : static_cast<std::size_t>(xref);
        char head[32];
        const int len = std::snprintf(head, sizeof head, "%ld 0 obj", n);
        // The object's own heading, such as "7 0 obj", must stand exactly at its offset.
        // Renumbered counts on this when it takes the leading digits for the object's number.
        if (data.substr(offset, static_cast<std::size_t>(len)) != std::string_view(head, static_cast<std::size_t>(len)))
            return why = "object " + std::to_string(n) + " is not where the table says", false;
        p.start[static_cast<std::size_t>(n)] = offset;
        p.end[static_cast<std::size_t>(n)] = next;
    }
    p.firstObject = p.order.empty() ? kNone : p.order.front().first;
    // Takes an object that is in use: a free one has kNone as its start, and substr would throw.
    // Hence the tests of p.start before both calls.
    auto text = [&](long n) {
        return data.substr(p.start[static_cast<std::size_t>(n)], p.end[static_cast<std::size_t>(n)] - p.start[static_cast<std::size_t>(n)]);
    };
    if (p.start[static_cast<std::size_t>(p.root)] == kNone) return why = "no catalogue", false;
    p.pages = ReferenceAfter(text(p.root), "/Pages");
    if (p.pages <= 0 || p.pages >= count || p.start[static_cast<std::size_t>(p.pages)] == kNone)
        return why = "no page tree", false;
    const std::string_view pagesText = text(p.pages);
    const std::size_t c = pagesText.find("/Count");
    p.pageCount = c == std::string_view::npos ? -1 : NumberAt(pagesText, c + 6);
    if (p.pageCount < 0) return why = "page tree without a count", false;
    return true;
}

// Where the stream data of an object begins (after "stream" and its end of line), or kNone.
std::size_t StreamData(std::string_view obj)
{
    // The word also occurs inside "endstream", so a match counts if ">>" stands before it, blanks
    // aside, and a line feed, perhaps after a carriage return, follows it.
    for (std::size_t at = obj.find("stream"); at != std::string_view::npos; at = obj.find("stream", at + 1)) {
        std::size_t b = at;
        while (b > 0 && IsSpace(obj[b - 1])) --b;
        if (b < 2 || obj.substr(b - 2, 2) != ">>") continue;
        std::size_t e = at + 6;
        if (e < obj.size() && obj[e] == '\r') ++e;
        if (e < obj.size() && obj[e] == '\n') return e + 1;
    }
    return kNone;
}

// `head` with its object number and every reference "n 0 R" moved by `base`.
std::string Renumbered(std::string_view head, long base)
{
    std::string out;
    out.reserve(head.size() + 16);
    std::size_t i = 0;
    // The object's own number.
    const long own = NumberAt(head, 0);
    std::size_t k = 0;
    while (k < head.size() && IsDigit(head[k])) ++k;
    out += std::to_string(own + base);
    i = k;
    while (i < head.size()) {
        // Starts at the first digit of a number. Digits after a point are a fraction and are
        // copied as they stand.
        if (IsDigit(head[i]) && (i == 0 || (!IsDigit(head[i - 1]) && head[i - 1] != '.'))) {
            std::size_t j = i;
            while (j < head.size() && IsDigit(head[j])) ++j;
            // With a base of 10, "/Pages 2 0 R" becomes "/Pages 12 0 R", while "/Length 120" fails
            // this test and is copied whole. The delimiter check keeps a longer word beginning
            // with R from passing as a reference.
            if (head.substr(j, 4) == " 0 R" && (j + 4 == head.size() || IsDelimiterOrSpace(head[j + 4]))) {
                long n = 0;
                std::from_chars(head.data() + i, head.data() + j, n);
                out += std::to_string(n + base);
                out += " 0 R";
                i = j + 4;
                continue;
            }
            out.append(head.substr(i, j - i));
            i = j;
            continue;
        }
        out += head[i++];
    }
    return out;
}

// Six capitals naming font subset `n`, unique for every n below 26^6.
std::string SubsetTag(long n)
{
    std::string tag(6, 'A');
    for (int i = 0; i < 6; ++i) {
        // Digits in base 26, lowest first: 1 gives BAAAAA and 27 gives BBAAAA.
        tag[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
    return tag;
}

// A font descriptor's subset name "/FontName /ABCDEF+Face" given the tag of object `n`.
void RetagSubset(std::string& head, long n)
{
    if (head.find("/FontDescriptor") == std::string::npos) return;
    const std::size_t at = head.find("/FontName /");
    if (at == std::string::npos) return;
    const std::size_t tag = at + 11;
    // Six letters and a plus sign must fit and be there; a font name without a subset tag stays as
    // it is.
    if (tag + 7 > head.size() || head[tag + 6] != '+') return;
    for (std::size_t i = 0; i < 6; ++i)
        if (head[tag + i] < 'A' || head[tag + i] > 'Z') return;
    // The new tag is as long as the old one. It is made from the object's number in the joined
    // document, which no other object shares.
    head.replace(tag, 6, SubsetTag(n));
}

}  // namespace

std::string JoinPdfParts(const std::vector<std::string>& parts, std::string* why)
{
    std::string reason;
    // Every failure returns an empty string, with the reason in `why` if the caller passed one. On
    // success `why` is not touched.
    auto fail = [&](const std::string& r) {
        if (why) *why = r;
        return std::string();
    };
    if (parts.empty()) return fail("no parts");
    std::vector<ParsedPart> parsed(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (!Parse(parts[k], parsed[k], reason)) return fail("part " + std::to_string(k + 1) + ": " + reason);

    std::vector<long> base(parts.size(), 0);
    long total = 0, pageCount = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        base[k] = total;
        // Object 0 is common to all parts, so each adds one number less than its size. Sizes 11
        // and 21 give bases 0 and 10 and a total of 30; the new root node is then object 31 and
        // the new size 32.
        total += parsed[k].size - 1;
        pageCount += parsed[k].pageCount;
    }
    const long treeRoot = total + 1;
    const long size = total + 2;

    std::string out;
    std::size_t reserve = 1024;
    for (const std::string& p : parts) reserve += p.size();
    out.reserve(reserve);
    out.append(parsed[0].data.substr(0, parsed[0].firstObject));
    // Indexed by new object number. Whatever still holds kNone after the copying is written as a
    // free entry.
    std::vector<std::size_t> offset(static_cast<std::size_t>(size), kNone);

    for (std::size_t k = 0; k < parts.size(); ++k) {
        const ParsedPart& p = parsed[k];
        for (const auto& [at, n] : p.order) {
            // The skipped objects keep their numbers, which become gaps in the table, so the other
            // objects still move by the same base.
            if (k > 0 && (n == p.root || n == p.info)) continue;  // one catalogue and one information
            const std::string_view obj = p.data.substr(at, p.end[static_cast<std::size_t>(n)] - at);
            const std::size_t data = StreamData(obj);
            // Just the text before the stream data is rewritten. The data may hold bytes that look
            // like references, and its length has to go on matching the dictionary.
            std::string head = Renumbered(obj.substr(0, data == kNone ? obj.size() : data), base[k]);
            const long now = n + base[k];
            if (n == p.pages) {
                const std::size_t open = head.find("<<");
                if (open == std::string::npos) return fail("page tree node without a dictionary");
                // Each part's page tree node was a root and now becomes a child, so it needs a
                // parent. The number is already a new one, so this must follow Renumbered, which
                // would move it again.
                head.insert(open + 2, "\n/Parent " + std::to_string(treeRoot) + " 0 R");
            }
            if (k == 0 && n == p.root) {
                // The search is for the reference as already renumbered, with single blanks. A
                // catalogue spaced differently ends the join with an error.
                const std::string from = "/Pages " + std::to_string(p.pages + base[k]) + " 0 R";
                const std::size_t f = head.find(from);
                if (f == std::string::npos) return fail("catalogue without its page tree");
                head.replace(f, from.size(), "/Pages " + std::to_string(treeRoot) + " 0 R");
            }
            RetagSubset(head, now);
            // Taken before the object is appended, since the table needs the offset of its first
            // byte.
            offset[static_cast<std::size_t>(now)] = out.size();
            out += head;
            if (data != kNone) out.append(obj.substr(data));
        }
    }
    offset[static_cast<std::size_t>(treeRoot)] = out.size();
    out += std::to_string(treeRoot) + " 0 obj\n<<\n/Type /Pages\n/Kids [";
    // The order of the kids is the order of the pages, so it follows `parts`.
    for (std::size_t k = 0; k < parts.size(); ++k) out += std::to_string(parsed[k].pages + base[k]) + " 0 R ";
    out += "]\n/Count " + std::to_string(pageCount) + "\n>>\nendobj\n";

    // The cross-reference table, free objects chained from object 0.
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(size) + "\n";
    std::vector<long> nextFree(static_cast<std::size_t>(size), 0);
    long following = 0;
    // Runs downwards so that each free object learns the next higher one. If 12 and 15 are free,
    // 15 points to 0, 12 to 15 and object 0 to 12.
    for (long n = size - 1; n >= 0; --n)
        if (n == 0 || offset[static_cast<std::size_t>(n)] == kNone) {
            nextFree[static_cast<std::size_t>(n)] = following;
            following = n;
        }
    // Each format below makes exactly 20 bytes, blank and line feed included, the width by which
    // readers, Parse among them, find an entry.
    char entry[32];
    for (long n = 0; n < size; ++n) {
        if (n == 0)
            std::snprintf(entry, sizeof entry, "%010ld 65535 f \n", nextFree[0]);
        else if (offset[static_cast<std::size_t>(n)] == kNone)
            std::snprintf(entry, sizeof entry, "%010ld 00001 f \n", nextFree[static_cast<std::size_t>(n)]);
        else
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset[static_cast<std::size_t>(n)]);
        out += entry;
    }
    out += "trailer\n<<\n/Size " + std::to_string(size) + "\n";
    // The first part's base is 0, so its numbers hold unchanged in the joined document. The
    // information dictionary is optional, the catalogue is not.
    if (parsed[0].info > 0) out += "/Info " + std::to_string(parsed[0].info) + " 0 R\n";
    out += "/Root " + std::to_string(parsed[0].root) + " 0 R\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

}  // namespace kelvo::gui
