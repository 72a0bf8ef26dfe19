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
        bytes_.append(buf_.data() + shown_, len_ - shown_);
        shown_ = len_;
    }
    return bytes_;
}

void RecordWriter::grow(std::size_t n)
{
    constexpr std::size_t kFirstRoom = 256;
    buf_.resize(std::max({kFirstRoom, 2 * buf_.size(), len_ + n}));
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
    double v = Val(field());
    if (!std::isfinite(v)) failValue("number out of range");
    return v;
}

float RecordReader::numF()
{
    float v = ValF(field());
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
    if (quoted) *quoted = false;
    skipBlanks();
    valuePlace_ = valueLine_ == line_ ? valuePlace_ + 1 : 1;
    valueLine_ = line_;
    if (pos_ >= text_.size()) {
        if (!pendingEmpty_) fail("read past the end of the data");
        pendingEmpty_ = false;
        return {};
    }
    pendingEmpty_ = false;

    std::string value;
    if (text_[pos_] == kQuote) {
        if (quoted) *quoted = true;
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size()) fail("string without its closing quote");
            char c = text_[pos_++];
            if (c == '\n') ++line_;
            if (c != kQuote) {
                value += c;
            } else if (pos_ < text_.size() && text_[pos_] == kQuote) {
                value += kQuote;  // "" inside a string
                ++pos_;
            } else {
                break;
            }
        }
        // Anything between the closing quote and the separator is not part of the value.
        while (pos_ < text_.size() && text_[pos_] != kSeparator && !IsLineBreak(text_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != kSeparator && !IsLineBreak(text_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && IsBlank(text_[end - 1])) --end;
        value = text_.substr(start, end - start);
    }
    endField();
    return value;
}

void RecordReader::endField()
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

bool RecordReader::atLineEnd() const { return pos_ < text_.size() && IsLineBreak(text_[pos_]); }

void RecordReader::skipLineEnd()
{
    if (!atLineEnd()) return;
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

void RecordReader::skipBlanks()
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
