// CP932 <-> UTF-8 through iconv, one descriptor per direction per thread.
#include "core/vb/cp932.h"
#include "core/vb/cp932left.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <limits>
#include <stdexcept>

#include "core/vb/utf8.h"

namespace kelvo {

namespace {

constexpr const char* kCodePage = "CP932";
constexpr const char* kUtf8 = "UTF-8";
constexpr char kEncodeReplacement = '?';
constexpr std::string_view kDecodeReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr std::size_t kChunk = 256;                               // output bytes per iconv call

// An iconv descriptor owned by one thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in` whole. At an invalid or unconvertible input sequence `skip` says how many input
    // bytes to drop, `replacement` is appended and *ok is cleared; conversion then goes on.
    template <class Skip>
    std::string convert(std::string_view in, std::string_view replacement, bool* ok, Skip skip)
    {
        bool allOk = true;
        std::string out;
        out.reserve(in.size() * 2);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state

        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buf[kChunk];
        while (srcLeft > 0) {
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r != static_cast<std::size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ (invalid or unconvertible sequence) or EINVAL (incomplete sequence at the end).
            allOk = false;
            out += replacement;
            std::size_t n = errno == EINVAL ? srcLeft : skip(std::string_view(src, srcLeft));
            src += n;
            srcLeft -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        if (ok) *ok = allOk;
        return out;
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 character that starts `s` (1 for a byte that cannot start one).
std::size_t Utf8SequenceLength(std::string_view s) { return Utf8CharBytes(s); }

Converter& Encoder()
{
    thread_local Converter c(kCodePage, kUtf8);
    return c;
}

Converter& Decoder()
{
    thread_local Converter c(kUtf8, kCodePage);
    return c;
}

// Whether every byte is 7-bit: such text reads the same in CP932 and in UTF-8, and most of what
// the result files and reports carry is numbers.
bool SevenBit(std::string_view text)
{
    // eight bytes at a time, then the rest one by one
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + sizeof(uint64_t) <= text.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & kHighBits) != 0) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

}  // namespace

std::string Cp932Encode(std::string_view utf8, bool* ok)
{
    if (SevenBit(utf8)) {
        if (ok) *ok = true;
        return std::string(utf8);
    }
    return Encoder().convert(utf8, std::string_view(&kEncodeReplacement, 1), ok, Utf8SequenceLength);
}

std::string Cp932Decode(std::string_view cp932, bool* ok)
{
    if (SevenBit(cp932)) {
        if (ok) *ok = true;
        return std::string(cp932);
    }
    // A bad byte is dropped alone, so the byte after it starts the next character.
    return Decoder().convert(cp932, kDecodeReplacement, ok, [](std::string_view) { return std::size_t{1}; });
}

bool Cp932Encodable(std::string_view utf8)
{
    bool ok = true;
    Cp932Encode(utf8, &ok);
    return ok;
}

int32_t AnsiLenB(std::string_view utf8)
{
    std::size_t n = Cp932Encode(utf8).size();
    return n > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                             : static_cast<int32_t>(n);
}

std::string LeftBytes(std::string_view utf8, int32_t bytes)
{
    if (bytes <= 0) return {};
    // a text of at most `bytes` UTF-8 bytes fits: no character takes more bytes in CP932 than in UTF-8
    if (utf8.size() <= static_cast<std::size_t>(bytes)) return std::string(utf8);
    std::size_t end = 0;
    int32_t used = 0;
    while (end < utf8.size()) {
        const std::size_t n = Utf8CharBytes(utf8, end);
        const int32_t w = AnsiLenB(utf8.substr(end, n));
        if (used + w > bytes) break;
        used += w;
        end += n;
    }
    return std::string(utf8.substr(0, end));
}

}  // namespace kelvo
