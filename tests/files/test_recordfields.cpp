// The field-list adapters beyond what the project-file round trips reach: a layout written in an
// older version, the line read's split, the refusals of a broken record, and the value types a
// field accepts.
#include "core/files/recordfields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo {
namespace {

// A record of the test's own: name and level, a datum from version 2 on, then counted rows.
constexpr float kDatumVersion = 2.0f;
constexpr int kGaugeRows = 5;

struct Gauge {
    std::string name;
    float level = 0.0f;
    double datum = 0.0;
    int16_t rows = 0;
    VbArray<double, 1> values{{kGaugeRows}};
};

template <class IO>
void GaugeFields(IO& io, Gauge& g)
{
    io.field(g.name).field(g.level);
    if (io.version() >= kDatumVersion) io.field(g.datum);
    io.endLine();
    const int rows = io.count(g.rows, 0, kGaugeRows, "gauge rows");
    io.endLine();
    for (int r = 1; r <= rows; ++r) io.field(g.values(r)).endLine();
}

Gauge Filled()
{
    Gauge g;
    g.name = "gauge A";
    g.level = 12.5f;
    g.datum = 3.25;
    g.rows = 2;
    g.values(1) = 1.5;
    g.values(2) = 2.75;
    return g;
}

void ReadGauge(const std::string& bytes, float version, Gauge& g)
{
    RecordReader r(bytes);
    RecordIn in(r, version);
    GaugeFields(in, g);
}

TEST(RecordFields, VersionGateDecidesTheFieldInBothDirections)
{
    struct Case {
        float version;
        std::string bytes;
        double datumRead;  // the reader's datum was 9 before
    };
    const std::vector<Case> cases = {
        {1.0f, "\"gauge A\",12.5\r\n2\r\n1.5\r\n2.75\r\n", 9.0},
        {2.0f, "\"gauge A\",12.5,3.25\r\n2\r\n1.5\r\n2.75\r\n", 3.25},
    };
    for (const Case& c : cases) {
        Gauge g = Filled();
        RecordWriter w;
        RecordOut out(w, c.version);
        GaugeFields(out, g);
        EXPECT_EQ(w.bytes(), c.bytes) << c.version;

        Gauge back;
        back.datum = 9.0;
        ReadGauge(w.bytes(), c.version, back);
        EXPECT_EQ(back.name, "gauge A") << c.version;
        EXPECT_EQ(back.level, 12.5f) << c.version;
        EXPECT_EQ(back.datum, c.datumRead) << c.version;
        EXPECT_EQ(back.rows, 2) << c.version;
        EXPECT_EQ(back.values(2), 2.75) << c.version;
    }
}

TEST(RecordFields, BrokenRecordsAreRefused)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"rows above the table", "\"g\",1,0\r\n6\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"},
        {"negative rows", "\"g\",1,0\r\n-1\r\n"},
        {"row count beyond an Integer", "\"g\",1,0\r\n40000\r\n"},
        {"data ending before its rows", "\"g\",1,0\r\n2\r\n1.5\r\n"},
    };
    for (const Case& c : cases) {
        Gauge g;
        EXPECT_THROW(ReadGauge(c.bytes, kDatumVersion, g), RecordError) << c.name;
    }
}

TEST(RecordFields, LineReadSplitsItsLineAtCommas)
{
    struct Case {
        std::string line;
        float count, pitch;
        double third;  // each value was 9 before
    };
    const std::vector<Case> cases = {
        {"7,2.5,4", 7.0f, 2.5f, 4.0},
        {"7,2.5", 7.0f, 2.5f, 9.0},   // a value the line lacks keeps what it holds
        {"7", 7.0f, 9.0f, 9.0},
        {"", 0.0f, 9.0f, 9.0},        // the first value is always read
        {"7,2.5,4,8", 7.0f, 2.5f, 4.0},  // the last value takes the rest of the line
    };
    for (const Case& c : cases) {
        RecordReader r(c.line + "\r\n3\r\n");
        RecordIn in(r);
        float count = 9.0f, pitch = 9.0f;
        double third = 9.0;
        int16_t next = 0;
        in.line(count, pitch, third).field(next);
        EXPECT_EQ(count, c.count) << c.line;
        EXPECT_EQ(pitch, c.pitch) << c.line;
        EXPECT_EQ(third, c.third) << c.line;
        EXPECT_EQ(next, 3) << c.line << ": the value after the line";
    }
    RecordWriter w;
    RecordOut(w).line(7.0f, 2.5f);
    EXPECT_EQ(w.bytes(), "7,2.5\r\n");
}

TEST(RecordFields, CellOutsideItsTableIsWrittenAsBlankAndRefusedOnRead)
{
    VbArray<float, 1> levels{{2}};
    VbArray<std::string, 1> names{{2}};
    RecordWriter w;
    RecordOut(w).cell(levels, 3).cell(names, 3).endLine();
    EXPECT_EQ(w.bytes(), "0,\"\"\r\n");

    RecordReader r("1.5\r\n");
    RecordIn in(r);
    EXPECT_THROW(in.cell(levels, 3), VbSubscriptError);
}

// A field takes exactly the record's value types, so a table declared with another type cannot reach
// the file with another number text unnoticed.
template <class T>
concept Writable = requires(RecordOut& out, const T& value) { out.field(value); };
static_assert(Writable<int16_t> && Writable<int32_t> && Writable<float> && Writable<double>);
static_assert(Writable<std::string> && Writable<VariantNumber>);
static_assert(!Writable<bool> && !Writable<int64_t> && !Writable<unsigned> && !Writable<const char*>);

}  // namespace
}  // namespace kelvo
