// Records of the data files as the old Write # wrote them and Input # / Line Input # read them:
// CP932 text, values of one line separated by ",", strings in double quotes, numbers as number text
// (NumText), every line ended by CR LF.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/vb/vbtext.h"

namespace kelvo {

// A record that cannot be read: data ended before the value asked for, or a number that does not fit
// the type it is read into. The file readers catch it and refuse the file with a message.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value whose number lies beyond the range of the type it is read into (a single of 1E+308, an
// integer of 2147483648): where it stands, its line (from 1) and its place among the values that
// begin on that line (from 1).
class NumberOutOfRange : public RecordError {
public:
    NumberOutOfRange(const std::string& what, int line, int place) : RecordError(what), line_(line), place_(place) {}
    int line() const { return line_; }
    int place() const { return place_; }

private:
    int line_;
    int place_;
};

// The text of the number a column of a file wrote last. A table's column holds long runs of one
// value (a facility that never discharges, a pond held at its level): a value written again, bit for
// bit the same, takes the text kept here instead of being formatted anew. The number text depends
// on the value's bits alone, so the file's bytes are the same either way.
struct NumTextMemo {
    std::uint64_t bits = 0;
    std::size_t size = 0;  // 0 until a value is kept (no number text is empty)
    NumTextBuffer text{};
    // Whether the text kept is this value's.
    bool holds(double value) const { return size != 0 && bits == std::bit_cast<std::uint64_t>(value); }
};

// Builds a data file in memory, one value at a time (UTF-8 in, CP932 bytes out).
//
//   RecordWriter w;
//   w.num(6.02f).str("KE-GEN-I").endLine();   // 6.02,"KE-GEN-I"\r\n
//
// Values of one line are separated by ","; endLine() ends the line with CR LF (a line with no value
// is an empty line). Every call returns the writer so that a line reads as one statement.
class RecordWriter {
public:
    // A string in double quotes. A '"' inside is written doubled ("") so it cannot end the string early;
    // commas, blanks and Japanese text are kept as they are.
    RecordWriter& str(std::string_view utf8);
    // Number text of a Single ("0.5", "1E-05"), a Double, or an Integer/Long.
    RecordWriter& num(float value) { return number(value); }
    RecordWriter& num(double value) { return number(value); }
    // The same, the text taken from `memo` when it holds this value's, else kept there.
    RecordWriter& num(double value, NumTextMemo& memo)
    {
        if (!memo.holds(value)) {
            memo.size = NumText(value, memo.text).size();
            memo.bits = std::bit_cast<std::uint64_t>(value);
        }
        return numberText(memo.text, memo.size);
    }
    // The same, the text of `value` taken from where the file holds it already: `n` characters at
    // `offset`, written for a value of the same bits (a text that does not lie within the file is
    // formed anew). The text is kept in `memo`.
    RecordWriter& numWritten(double value, std::size_t offset, std::size_t n, NumTextMemo& memo)
    {
        if (n == 0 || n > kNumTextMaxChars || offset > len_ || n > len_ - offset) {
            memo.size = 0;
            return num(value, memo);
        }
        // the whole text buffer where the file's room reaches it (what lies past the text is never
        // written out: numberText sets the length after it), else the text alone
        if (capacity_ - offset >= kNumTextMaxChars)
            std::memcpy(memo.text.data(), buf_.get() + offset, kNumTextMaxChars);
        else
            std::memcpy(memo.text.data(), buf_.get() + offset, n);
        memo.size = n;
        memo.bits = std::bit_cast<std::uint64_t>(value);
        return numberText(memo.text, memo.size);
    }
    // The length of the file so far: where the next value's text starts after a line has ended.
    std::size_t size() const { return len_; }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    RecordWriter& num(T value)
    {
        return field(NumText(value));
    }
    // An empty field (an Empty variant): nothing between its separators.
    RecordWriter& empty() { return field({}); }
    // Ends the current line with CR LF.
    RecordWriter& endLine()
    {
        put(kLineEnd);
        lineOpen_ = false;
        return *this;
    }
    // A whole line written as it stands, followed by CR LF (the old Print #). A line with values
    // not yet ended is ended first.
    RecordWriter& rawLine(std::string_view utf8);

    // The file so far, in CP932. A line not yet ended is included without its CR LF.
    const std::string& bytes() const;
    // The same without a copy, valid until the next value is written.
    std::string_view view() const { return {buf_.get(), len_}; }
    // False when some character had no CP932 code (it was written as "?").
    bool encodeOk() const { return encodeOk_; }

private:
    static constexpr char kSeparator = ',';
    static constexpr std::string_view kLineEnd = "\r\n";

    template <class T>
    RecordWriter& number(T value)
    {
        NumTextBuffer text{};
        const std::size_t n = NumText(value, text).size();
        return numberText(text, n);
    }
    // The number's text, the first `n` characters of `text`, after the separator the line needs,
    // written straight into the file: the whole text buffer is copied and the file's length set
    // after the text.
    RecordWriter& numberText(const NumTextBuffer& text, std::size_t n)
    {
        char* p = room(kNumTextMaxChars + 1);
        *p = kSeparator;
        p += lineOpen_ ? 1 : 0;
        std::memcpy(p, text.data(), kNumTextMaxChars);
        len_ = static_cast<std::size_t>(p - buf_.get()) + n;
        lineOpen_ = true;
        return *this;
    }
    RecordWriter& field(std::string_view ascii)
    {
        separator();
        put(ascii);
        return *this;
    }
    void separator()
    {
        if (lineOpen_) put({&kSeparator, 1});
        lineOpen_ = true;
    }
    void appendText(std::string_view utf8);
    // Room for `n` more bytes after the file's end; the pointer to that end.
    char* room(std::size_t n)
    {
        if (capacity_ - len_ < n) grow(n);
        return buf_.get() + len_;
    }
    void grow(std::size_t n);
    void put(std::string_view s)
    {
        if (s.empty()) return;
        std::memcpy(room(s.size()), s.data(), s.size());
        len_ += s.size();
    }

    // The file is the first len_ bytes of buf_; the rest of its capacity_ is room, never cleared
    // (every byte of the file is written before it counts).
    std::unique_ptr<char[]> buf_;
    std::size_t capacity_ = 0;
    std::size_t len_ = 0;
    mutable std::string bytes_;  // the file as bytes() gives it, up to shown_ (the file only grows)
    mutable std::size_t shown_ = 0;
    bool lineOpen_ = false;  // the current line holds at least one value
    bool encodeOk_ = true;
};

// Reads a data file value by value (CP932 bytes in, UTF-8 out), as Input # did.
//
// Values are read in order whatever the line breaks: a line end ends a value just as a "," does.
// An empty line, or nothing between two separators, is an empty value. Line ends may be CR LF, LF or
// CR. Every read past the end of the data throws RecordError.
class RecordReader {
public:
    explicit RecordReader(std::string_view cp932);

    // The next value as a string. Quoted: everything up to the closing quote, "" read as one '"',
    // commas, blanks and line breaks kept (anything after the closing quote up to the separator is
    // dropped). Unquoted: up to the next "," or line end, leading and trailing blanks dropped.
    std::string str();
    // The next value read as a number by Val's rules (an empty value and text read 0).
    // Throws NumberOutOfRange for a value beyond the range of the type (the old "overflow").
    double num();
    float numF();
    int16_t numI();  // rounded half to even as CInt
    int32_t numL();  // rounded half to even as CLng
    // A general (variant) number: false for an empty value (quoted "" included), which leaves `value`
    // unchanged; otherwise `value` = the number and true.
    bool numOrEmpty(double& value);
    // The rest of the current line as it stands, without its line end (the old Line Input #); after a
    // value that ended its line this is the whole next line.
    std::string line();
    // True when the read position is at the end of the data (as the old EOF: also when a "," at the
    // very end still leaves an empty value to read).
    bool eof() const { return pos_ >= text_.size(); }

    // False when the data held bytes that are not CP932 (read as U+FFFD).
    bool decodeOk() const { return decodeOk_; }
    // Line number (from 1) of the read position, for messages.
    int lineNumber() const { return line_; }
    // Throws NumberOutOfRange naming the last value read: for a reader that reads a value as text and
    // judges itself whether its number fits the type the value is kept in.
    [[noreturn]] void failValue(const std::string& what) const;

private:
    // The next value's text; `quoted` tells whether it was in quotes.
    std::string field(bool* quoted = nullptr);
    // The same without a copy: a view of the data for a value not in quotes; a quoted value is
    // written into `quotedText` and the view is of it. Valid until the next read.
    std::string_view fieldText(std::string& quotedText, bool* quoted = nullptr);
    // Starts the next value: the blanks before it skipped, its place counted. False at the end of
    // the data, where only the empty value a "," left may be read (anything more throws).
    bool beginField();
    // The value begun at the read position, as fieldText gives it, the read position left after its
    // separator or line end.
    std::string_view restOfField(std::string& quotedText, bool* quoted);
    // A value in quotes, its opening quote at the read position: read into `text`, the read position
    // left at its separator or line end.
    void quotedValue(std::string& text);
    [[noreturn]] void fail(const std::string& what) const;
    bool atLineEnd() const;
    void skipLineEnd();
    void skipBlanks();
    void endField();

    std::string text_;  // decoded UTF-8
    std::size_t pos_ = 0;
    int line_ = 1;
    int valueLine_ = 0;   // the line the last value read began on
    int valuePlace_ = 0;  // its place among the values that began on that line
    bool pendingEmpty_ = false;  // a "," was read: an (empty) value follows even at the end of the data
    bool decodeOk_ = true;
};

}  // namespace kelvo
