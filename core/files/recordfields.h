// Field lists: a record layout written once and used both to write and to read the record.
//
// A layout is a function template over the direction, listing the record's fields in file order:
//
//   template <class IO>
//   void GaugeFields(IO& io, Model& m, int st, int p)
//   {
//       io.field(m.GaugeName(st, p)).field(m.GaugeLevel(st, p)).endLine();  // "name",12.5
//       if (io.version() >= 1.1f) io.field(m.GaugeDatum(st, p)).endLine(); // from version 1.1 on
//       const int rows = io.count(m.GaugeRowCount(st, p), 0, kMaxGaugeRows, "gauge rows");
//       if constexpr (IO::reading) m.GaugeLevels.growLast(rows);           // reading only: room first
//       for (int r = 1; r <= rows; ++r) io.field(m.GaugeLevels(st, p, r)).endLine();
//   }
//   RecordOut out(writer, 1.1f);  GaugeFields(out, m, st, p);   // writes the record
//   RecordIn in(reader, version); GaugeFields(in, m, st, p);    // reads it back
//
// RecordOut writes each value as the old Write # did; RecordIn reads it into the same place as
// Input # did (line ends are not significant, so endLine() does nothing when reading). A value's
// C++ type decides its number text and its read: int16_t (Integer), int32_t (Long), float
// (Single), double (Double), std::string (a quoted string); any other type does not compile.
// `version()` is the data version being written (the writer's own) or read (the file's), so a
// field that appeared in a later version is gated by one comparison for both directions. Steps
// that only a read takes (sizing a table before its rows, a value derived from what was read, a
// stand-in for what an older version lacks) go under `if constexpr (IO::reading)`.
//
// A read throws RecordError for data that ends early, a number beyond its type or a count outside
// its bounds, and VbSubscriptError for a row outside its table; the readers read into a fresh
// model and keep it only when the whole record was read, so a refused file changes nothing.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/model/namebytes.h"
#include "core/model/table.h"
#include "core/vb/cp932left.h"
#include "core/vb/record.h"
#include "core/vb/vbarray.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

// The value types a record field can hold.
template <class T>
concept RecordFieldType = std::same_as<T, int16_t> || std::same_as<T, int32_t> || std::same_as<T, float> ||
                      std::same_as<T, double> || std::same_as<T, std::string>;

// Rows a writer writes for a count it loops over: rounded half to even, none for 0 or less, at
// most the Integer range of the old loop counters.
inline constexpr int kRecordRowLimit = 32767;

// `n` checked to lie in lo..hi; RecordError naming `what` otherwise.
inline int RecordCountIn(double n, int lo, int hi, std::string_view what)
{
    if (!(n >= lo && n <= hi))
        throw RecordError("count of " + std::string(what) + " " + NumText(n) + " outside " + std::to_string(lo) +
                          ".." + std::to_string(hi));
    return static_cast<int>(n);
}

// Writes a record through a RecordWriter.
class RecordOut {
public:
    static constexpr bool reading = false;

    // `version` is the data version the layout is written in (its gates compare against it).
    explicit RecordOut(RecordWriter& w, float version = 0.0f) : w_(w), version_(version) {}

    float version() const { return version_; }

    // One value, as its type writes it.
    template <RecordFieldType T>
    RecordOut& field(const T& value)
    {
        if constexpr (std::same_as<T, std::string>)
            w_.str(value);
        else
            w_.num(value);
        return *this;
    }
    // The one variant number: its number, or an empty field when it holds none.
    RecordOut& field(const VariantNumber& value)
    {
        if (value.empty)
            w_.empty();
        else
            w_.num(value.value);
        return *this;
    }
    // A table cell that may lie outside its table: written as 0 (or "") then.
    template <class Array, class... I>
        requires RecordFieldType<typename Array::value_type>
    RecordOut& cell(const Array& table, I... index)
    {
        if (!table.inBounds({static_cast<int>(index)...})) return field(typename Array::value_type{});
        return field(table(index...));
    }
    // A name whose box takes at most `bytes` bytes: written whole (a read cuts it to the box).
    RecordOut& name(const std::string& value, int32_t /*bytes*/) { return field(value); }
    template <class Array, class... I>
        requires std::same_as<typename Array::value_type, std::string>
    RecordOut& nameCell(const Array& table, int32_t /*bytes*/, I... index)
    {
        return cell(table, index...);
    }
    // A count that bounds the rows after it: written as it is; returns it as the loop bound.
    template <RecordFieldType T>
        requires std::integral<T>
    int count(const T& value, int /*lo*/, int /*hi*/, std::string_view /*what*/)
    {
        field(value);
        return value;
    }
    // The rows a count held as a Single or Double bounds (the count itself is a field of its own):
    // rounded half to even, none for 0 or less, at most kRecordRowLimit.
    int rows(double count, int /*hi*/, std::string_view /*what*/) const
    {
        const double r = RoundHalfEven(count);
        if (!(r > 0)) return 0;
        return r > kRecordRowLimit ? kRecordRowLimit : static_cast<int>(r);
    }
    // `n` reserved values of the type of `blank`, written as `blank` (0.0f, "", ...), read as that
    // type (so a value beyond it refuses the record) and dropped.
    template <RecordFieldType T>
    RecordOut& reserved(int n, const T& blank)
    {
        for (int i = 0; i < n; ++i) field(blank);
        return *this;
    }
    // `n` unused numbers written as 0, or unused texts written as "", that a read skips whatever
    // they hold.
    RecordOut& unused(int n) { return reserved(n, int16_t{0}); }
    RecordOut& unusedTexts(int n) { return reserved(n, std::string()); }
    // The values of one line that is read as a whole line (Line Input #): written as fields.
    template <RecordFieldType... T>
    RecordOut& line(const T&... values)
    {
        (field(values), ...);
        return endLine();
    }
    RecordOut& endLine()
    {
        w_.endLine();
        return *this;
    }

    RecordWriter& writer() { return w_; }

private:
    RecordWriter& w_;
    float version_;
};

// Reads a record through a RecordReader.
class RecordIn {
public:
    static constexpr bool reading = true;

    // `version` is the data version of the record being read.
    explicit RecordIn(RecordReader& r, float version = 0.0f) : r_(r), version_(version) {}

    float version() const { return version_; }

    template <RecordFieldType T>
    RecordIn& field(T& value)
    {
        value = read<T>();
        return *this;
    }
    // Empty field: the variant holds nothing; otherwise the number.
    RecordIn& field(VariantNumber& value)
    {
        value = VariantNumber{};
        double v = 0.0;
        if (r_.numOrEmpty(v)) value.set(v);
        return *this;
    }
    // A table cell: VbSubscriptError when it lies outside the table.
    template <class Array, class... I>
        requires RecordFieldType<typename Array::value_type>
    RecordIn& cell(Array& table, I... index)
    {
        return field(table(index...));
    }
    // A name read into `value` and cut to the `bytes` bytes (code page 932) its box takes
    // (LeftBytes), so that a hand-edited file never brings a name longer than any screen accepts.
    RecordIn& name(std::string& value, int32_t bytes)
    {
        value = LeftBytes(read<std::string>(), bytes);
        return *this;
    }
    template <class Array, class... I>
        requires std::same_as<typename Array::value_type, std::string>
    RecordIn& nameCell(Array& table, int32_t bytes, I... index)
    {
        return name(table(index...), bytes);
    }
    // A count read into `value` and checked to lie in lo..hi (RecordError otherwise); returns it.
    template <RecordFieldType T>
        requires std::integral<T>
    int count(T& value, int lo, int hi, std::string_view what)
    {
        field(value);
        return RecordCountIn(value, lo, hi, what);
    }
    // The rows a count held as a Single or Double bounds: none for 0 or less, else rounded half to
    // even and checked to be at most `hi` (RecordError otherwise).
    int rows(double count, int hi, std::string_view what) const
    {
        if (!(count > 0.0)) return 0;
        return RecordCountIn(RoundHalfEven(count), 0, hi, what);
    }
    template <RecordFieldType T>
    RecordIn& reserved(int n, const T& /*blank*/)
    {
        for (int i = 0; i < n; ++i) (void)read<T>();
        return *this;
    }
    RecordIn& unused(int n)
    {
        for (int i = 0; i < n; ++i) (void)r_.str();
        return *this;
    }
    RecordIn& unusedTexts(int n) { return unused(n); }
    // A whole line split at its commas: each value up to the next comma, the last one the rest of
    // the line, each read by Val's rules (text as it stands). The first value is always read (0 from
    // an empty line); a later value the line lacks keeps what it holds.
    template <RecordFieldType... T>
    RecordIn& line(T&... values)
    {
        const std::string text = r_.line();
        std::size_t pos = 0;
        bool more = true;
        std::size_t index = 0;
        constexpr std::size_t last = sizeof...(T) - 1;
        auto next = [&](auto& value) {
            if (!more) return;
            std::size_t end = index == last ? std::string::npos : text.find(',', pos);
            const std::string piece = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            value = parse<std::remove_reference_t<decltype(value)>>(piece);
            more = end != std::string::npos;
            pos = more ? end + 1 : text.size();
            ++index;
        };
        (next(values), ...);
        return *this;
    }
    RecordIn& endLine() { return *this; }

    RecordReader& reader() { return r_; }

private:
    template <class T>
    T read()
    {
        if constexpr (std::same_as<T, int16_t>)
            return r_.numI();
        else if constexpr (std::same_as<T, int32_t>)
            return r_.numL();
        else if constexpr (std::same_as<T, float>)
            return r_.numF();
        else if constexpr (std::same_as<T, double>)
            return r_.num();
        else
            return r_.str();
    }
    template <class T>
    static T parse(const std::string& piece)
    {
        if constexpr (std::same_as<T, std::string>)
            return piece;
        else if constexpr (std::same_as<T, float>)
            return ValF(piece);
        else if constexpr (std::same_as<T, double>)
            return Val(piece);
        else if constexpr (std::same_as<T, int16_t>)
            return CInt(Val(piece));
        else
            return CLng(Val(piece));
    }

    RecordReader& r_;
    float version_;
};

}  // namespace kelvo
