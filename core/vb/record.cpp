// Write # / Input # / Line Input # over CP932 text with CR LF.
#include "core/vb/record.h"

#include <algorithm>
#include <cmath>

#include "core/vb/cp932.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ',';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// RecordWriter

RecordWriter& RecordWriter::str(std::string_view utf8)
{
    separator();
    put({&kQuote, 1});
    std::size_t start = 0;
    for (std::size_t q = utf8.find(kQuote); q != std::string_view::npos; q = utf8.find(kQuote, start)) {
        appendText(utf8.substr(start, q + 1 - start));
        put({&kQuote, 1});  // the doubled quote
        start = q + 1;
    }
    appendText(utf8.substr(start));
    put({&kQuote, 1});
    return *this;
}

RecordWriter& RecordWriter::rawLine(std::string_view utf8)
{
    if (lineOpen_) endLine();
    appendText(utf8);
    return endLine();
}

const std::string& RecordWriter::bytes() const
{
    if (shown_ < len_) {
        bytes_.append(buf_.get() + shown_, len_ - shown_);
        shown_ = len_;
    }
    return bytes_;
}

void RecordWriter::grow(std::size_t n)
{
    constexpr std::size_t kFirstRoom = 256;
    const std::size_t capacity = std::max({kFirstRoom, 2 * capacity_, len_ + n});
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    if (len_ > 0) std::memcpy(larger.get(), buf_.get(), len_);
    buf_ = std::move(larger);
    capacity_ = capacity;
}

void RecordWriter::appendText(std::string_view utf8)
{
    bool ok = true;
    put(Cp932Encode(utf8, &ok));
    encodeOk_ = encodeOk_ && ok;
}

// ---------------------------------------------------------------------------------------------
// RecordReader

RecordReader::RecordReader(std::string_view cp932)
{
    text_ = Cp932Decode(cp932, &decodeOk_);
}

std::string RecordReader::str() { return field(); }

double RecordReader::num()
{
    double v = 0;
    if (beginField()) {
        // the common value at once: a number that its separator or line end follows
        const char* const data = text_.data();
        const char* const end = data + text_.size();
        const char* const stop = ValPlainNumber(data + pos_, end, v);
        if (stop != nullptr && (stop == end || *stop == kSeparator || IsLineBreak(*stop))) {
            pos_ = static_cast<std::size_t>(stop - data);
            endField();
        } else {
            std::string quotedText;
            v = Val(restOfField(quotedText, nullptr));
        }
    }
    if (!std::isfinite(v)) failValue("number out of range");
    return v;
}

float RecordReader::numF()
{
    std::string quotedText;
    float v = ValF(fieldText(quotedText));
    if (!std::isfinite(v)) failValue("number out of range");
    return v;
}

int16_t RecordReader::numI()
{
    double v = num();
    try {
        return CInt(v);
    } catch (const VbOverflow&) {
        failValue("integer out of range");
    }
}

int32_t RecordReader::numL()
{
    double v = num();
    try {
        return CLng(v);
    } catch (const VbOverflow&) {
        failValue("integer out of range");
    }
}

bool RecordReader::numOrEmpty(double& value)
{
    std::string text = field();
    if (text.empty()) return false;
    double v = Val(text);
    if (!std::isfinite(v)) failValue("number out of range");
    value = v;
    return true;
}

std::string RecordReader::line()
{
    if (pos_ >= text_.size()) {
        if (pendingEmpty_) {
            pendingEmpty_ = false;
            return {};
        }
        fail("line read past the end of the data");
    }
    pendingEmpty_ = false;
    std::size_t start = pos_;
    while (pos_ < text_.size() && !IsLineBreak(text_[pos_])) ++pos_;
    std::string result = text_.substr(start, pos_ - start);
    skipLineEnd();
    return result;
}

std::string RecordReader::field(bool* quoted)
{
    std::string quotedText;
    bool inQuotes = false;
    const std::string_view text = fieldText(quotedText, &inQuotes);
    if (quoted) *quoted = inQuotes;
    if (inQuotes) return quotedText;
    return std::string(text);
}

std::string_view RecordReader::fieldText(std::string& quotedText, bool* quoted)
{
    if (quoted) *quoted = false;
    if (!beginField()) return {};
    return restOfField(quotedText, quoted);
}

bool RecordReader::beginField()
{
    skipBlanks();
    valuePlace_ = valueLine_ == line_ ? valuePlace_ + 1 : 1;
    valueLine_ = line_;
    if (pos_ >= text_.size()) {
        if (!pendingEmpty_) fail("read past the end of the data");
        pendingEmpty_ = false;
        return false;
    }
    pendingEmpty_ = false;
    return true;
}

std::string_view RecordReader::restOfField(std::string& quotedText, bool* quoted)
{
    std::string_view value;
    if (text_[pos_] == kQuote) {
        if (quoted) *quoted = true;
        quotedValue(quotedText);
        value = quotedText;
    } else {
        const char* const data = text_.data();
        const std::size_t size = text_.size();
        const std::size_t start = pos_;
        std::size_t i = start;
        while (i < size && data[i] != kSeparator && !IsLineBreak(data[i])) ++i;
        pos_ = i;
        while (i > start && IsBlank(data[i - 1])) --i;
        value = std::string_view(data + start, i - start);
    }
    endField();
    return value;
}

void RecordReader::quotedValue(std::string& text)
{
    text.clear();
    ++pos_;
    for (;;) {
        if (pos_ >= text_.size()) fail("string without its closing quote");
        char c = text_[pos_++];
        if (c == '\n') ++line_;
        if (c != kQuote) {
            text += c;
        } else if (pos_ < text_.size() && text_[pos_] == kQuote) {
            text += kQuote;  // "" inside a string
            ++pos_;
        } else {
            break;
        }
    }
    // Anything between the closing quote and the separator is not part of the value.
    while (pos_ < text_.size() && text_[pos_] != kSeparator && !IsLineBreak(text_[pos_])) ++pos_;
}

inline void RecordReader::endField()
{
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == kSeparator) {
        ++pos_;
        pendingEmpty_ = true;
        // A "," at the end of a line leaves an empty value before the line end; that line end ends it.
    } else {
        skipLineEnd();
    }
}

inline bool RecordReader::atLineEnd() const { return pos_ < text_.size() && IsLineBreak(text_[pos_]); }

inline void RecordReader::skipLineEnd()
{
    if (!atLineEnd()) return;
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

inline void RecordReader::skipBlanks()
{
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

void RecordReader::fail(const std::string& what) const
{
    throw RecordError(what + " (line " + std::to_string(line_) + ")");
}

void RecordReader::failValue(const std::string& what) const
{
    throw NumberOutOfRange(what + " (line " + std::to_string(valueLine_) + ", value " + std::to_string(valuePlace_) + ")",
                           valueLine_, valuePlace_);
}

}  // namespace kelvo
