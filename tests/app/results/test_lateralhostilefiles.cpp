// Lateral-overflow ponds opened from files that hold values no channel screen lets through: each is
// refused before it is calculated with the message of the value's field, naming its section, the
// file is kept as it is and the print frame draws no report; a value the screens take calculates
// to finite numbers, and no report drawn holds "Inf" or "NaN".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/results/mainprint.h"
#include "core/calc/pondcheck.h"
#include "core/model/identitytables.h"
#include "core/model/lateralchannelranges.h"
#include "core/model/lateralranges.h"
#include "core/vb/vbmath.h"
#include "core/routing/lateralrouting.h"
#include "core/seams/progresssink.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/reportpages.h"
#include "report/print/reportcheck.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// `bytes` (CR LF lines) with field `index` (0-based) of line `line` (1-based) replaced by `value`.
std::string WithField(const std::string& bytes, int line, int index, const std::string& value)
{
    std::size_t start = 0;
    for (int l = 1; l < line; ++l) start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    std::vector<std::string> fields;
    std::stringstream in(bytes.substr(start, end - start));
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    fields.at(static_cast<std::size_t>(index)) = value;
    std::string joined;
    for (std::size_t k = 0; k < fields.size(); ++k) joined += (k ? "," : "") + fields[k];
    return bytes.substr(0, start) + joined + bytes.substr(end);
}

struct Opened {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    std::vector<std::string> said;
    std::string told;  // every message, one after another
    bool keptAsItWas = false;
};

// `bytes` saved as `name` in a folder of its own, opened and calculated as the main window does.
std::unique_ptr<Opened> OpenAndCalculate(const fixture::TempFolder& folder, const std::string& name, const std::string& bytes)
{
    auto o = std::make_unique<Opened>();
    const std::string path = folder / name;
    WriteBytes(path, bytes);
    o->said = fixture::OpenAndCalculateLateralPond(*o->model, path, folder / "data", kRoutingDirect);
    for (const std::string& s : o->said) o->told += s + "\n";
    o->keptAsItWas = ReadBytes(path) == bytes;
    return o;
}

// The texts of the whole main report drawn from `m`, or nothing when the print frame refuses it.
std::optional<std::vector<std::string>> ReportTexts(Model& m)
{
    fixture::ChooseWholeReport(m, false);
    const report::FixedPitchMetrics metrics;
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    if (!drawn) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& page : drawn->doc.pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts.push_back(t->text);
    return texts;
}

void ExpectNoInfinityOrNaN(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts) {
        EXPECT_EQ(t.find("Inf"), std::string::npos) << t;
        EXPECT_EQ(t.find("NaN"), std::string::npos) << t;
    }
}

// What `o` told the user names `field` with `message` after the head of a refused pond, the file is kept and the
// print frame draws nothing.
void ExpectRefusedBy(Opened& o, const std::string& field, const std::string& message)
{
    EXPECT_NE(o.told.find(kPondRefusedHead + kPondFaultLineBreak + field + kPondFieldSeparator + message), std::string::npos)
        << o.told;
    EXPECT_TRUE(o.keptAsItWas);
    EXPECT_TRUE(report::MainReportRefusal(*o.model).has_value());
    EXPECT_FALSE(ReportTexts(*o.model).has_value());
}

TEST(LateralHostileFiles, ValuesNoScreenTakesAreRefusedNamingTheirField)
{
    struct Case {
        const char* file;  // under tests/data/lateral/hostile/
        std::string field, message;
    };
    const Case cases[] = {
        {"lateral_section_width_3.4e38.dat", "断面No.1のＢ", "Ｂは\r\n0より大きい数値を入力のこと"},
        {"lateral_side_slope_3.4e38.dat", "断面No.1のＤＬ", "ＤＬは\r\n0または0より大きい数値を入力のこと"},
        {"lateral_series_line57_field13_-1e308.dat", "流域の設計浸透量", std::string(kBasinInfilRange.message)},
        {"lateral_bed_slope_-1.dat", "断面No.1の河床勾配の分母", std::string(kLatSectionSlopeRange.message)},
        {"lateral_section_distance_-1e308.dat", "断面No.1の距離", std::string(kLatSectionDistanceRange.message)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fixture::TempFolder folder;
        auto o = OpenAndCalculate(folder, c.file, ReadBytes(std::string(KELVO_TEST_DATA) + "/lateral/hostile/" + c.file));
        ExpectRefusedBy(*o, c.field, c.message);
    }
}

// How the reader keeps a field: a Double, a Single (a value beyond single precision refuses the
// file as damaged) or an Integer (rounded; beyond -32768..32767 the file is refused as damaged).
enum class Held { Double, Single, Integer };

// One field of a file set to `value` (line 1-based, field 0-based).
struct Edit {
    int line, index;
    const char* value;
};

std::string WithEdits(std::string bytes, const std::vector<Edit>& edits)
{
    for (const Edit& e : edits) bytes = WithField(bytes, e.line, e.index, e.value);
    return bytes;
}

// constant_series.dat with both sections given by four coordinate points instead of dimensions
// (the input method "座標"):
// a trapezoid from the left bank top at 104 m down to the bed at 100 m and up to the right bank
// top. Section 1's points are lines 85-88, section 2's line 89, its points 91-94.
std::string CoordinateSeed(const std::string& seed)
{
    const char* points = "4\r\n0,104\r\n2,100\r\n8,100\r\n10,104";
    return WithEdits(seed, {{82, 0, "2"}, {83, 4, "3"}, {85, 4, "3"}, {86, 0, points}, {84, 0, points}});
}

// constant_series.dat with the start section's table entered, in place of computed: three rows,
// lines 89-91.
std::string EnteredStartTableSeed(const std::string& seed)
{
    return WithEdits(seed, {{81, 2, "3"}, {88, 0, "2"}, {88, 1, "100\r\n100,0\r\n101,5\r\n103,30"}});
}

// Each value of the sweep put in turn into one numeric field of the saved pond (its channel inflow
// a series; with `also` the choice that puts the field in use): beyond what its table holds the
// file is refused as damaged; outside what the field's screen takes it is refused with that
// field's message; else the pond is refused by some other rule or calculated to finite numbers,
// and its report prints none of "Inf" and "NaN".
TEST(LateralHostileFiles, SweptFieldsAreRefusedByTheirFieldOrCalculateToFiniteNumbers)
{
    struct Field {
        const char* name;
        int line, index;  // of the field in the seed
        std::string field, message;
        NumericRange accepted;
        Held held;
        std::vector<Edit> also = {};
        enum class Seed { Saved, Coordinates, EnteredStartTable } seed = Seed::Saved;
    };
    using Seed = Field::Seed;
    const auto weirField = [](const char* name, int line, int index, const FieldRange& r, std::vector<Edit> also = {}) {
        return Field{name, line, index, std::string(r.caption), std::string(r.message), r.accepted, Held::Single, std::move(also)};
    };
    const Edit ownSlope{77, 2, "2"}, trapezoid{79, 0, "1"};
    const Field fields[] = {
        {"distance", 83, 1, "断面No.1の距離", std::string(kLatSectionDistanceRange.message), kLatSectionDistanceRange.accepted, Held::Double},
        {"bedSlope", 85, 2, "断面No.2の河床勾配の分母", std::string(kLatSectionSlopeRange.message), kLatSectionSlopeNextAccepted,
         Held::Single},
        {"roughness", 83, 3, "断面No.1の粗度係数", std::string(kLatSectionRoughnessRange.message),
         kLatSectionRoughnessRange.accepted, Held::Single},
        {"bottomWidth", 83, 5, "断面No.1のＢ", "Ｂは\r\n0より大きい数値を入力のこと", kLatSectionLengthAccepted, Held::Single},
        {"sideSlope", 85, 6, "断面No.2のＤＬ", "ＤＬは\r\n0または0より大きい数値を入力のこと", kLatSectionSideSlopeAccepted, Held::Single},
        {"bankHeight", 83, 8, "断面No.1のＨＬ", "ＨＬは\r\n0より大きい数値を入力のこと", kLatSectionLengthAccepted, Held::Single},
        {"basinInfiltration", 57, 12, "流域の設計浸透量", std::string(kBasinInfilRange.message), kBasinInfilRange.accepted, Held::Double},
        {"inflowFlow", 72, 0, "河川流入量 (3行目)", std::string(kInflowFlowRange.message), kInflowFlowRange.accepted, Held::Double},
        {"inflowPitch", 69, 2, std::string(kInflowPitchRange.caption), std::string(kInflowPitchRange.message),
         kInflowPitchRange.accepted, Held::Integer},
        // the side weir: line 77 its mode, width, own slope and crest, 78 Fr and the factor, 79 the
        // case and the face slopes m1, n1, m2, n2
        weirField("froude", 78, 0, kWeirFroudeRange),
        weirField("velocityHeadFactor", 78, 1, kWeirVelocityHeadRange),
        weirField("weirWidth", 77, 3, kSideWeirWidthRange),
        weirField("weirCrest", 77, 5, kSideWeirCrestRange),
        weirField("weirOwnSlope", 77, 4, kWeirSlopeRange, {ownSlope}),
        weirField("faceM1", 79, 2, kWeirM1Range, {trapezoid}),
        weirField("faceN1", 79, 3, kWeirN1Range, {trapezoid}),
        weirField("faceM2", 79, 4, kWeirM2Range, {trapezoid}),
        weirField("faceN2", 79, 5, kWeirN2Range, {trapezoid}),
        // the weir's slope over a section: the bed slope's copy, or the weir's own slope's
        {"sectionWeirSlopeOfTheBed", 83, 13, "断面No.1の河床勾配の分母", std::string(kLatSectionSlopeRange.message),
         kLatSectionSlopeRange.accepted, Held::Single},
        {"sectionWeirSlopeOfItsOwn", 85, 13, "断面No.2の勾配is", std::string(kWeirSlopeRange.message), kWeirSlopeRange.accepted,
         Held::Single, {ownSlope}},
        // the channel screen's levels and pitch (line 87 the pitch, Qc and the HWL, 88 the start
        // table's mode and the bed level), and the start section's entered table
        {"bedLevel", 88, 1, std::string(kLatBedLevelRange.caption), std::string(kLatBedLevelRange.message),
         kLatBedLevelRange.accepted, Held::Single},
        {"startHwl", 87, 2, std::string(kLatStartHwlRange.caption), std::string(kLatStartHwlRange.message),
         kLatStartHwlRange.accepted, Held::Double},
        // (a pitch of 0 or below is the reach's own fault, told with its message)
        {"trackPitch", 87, 0, std::string(kLatTrackPitchRange.caption), std::string(kLatTrackPitchRange.message),
         NumericRange::AtMost(kLatLongFieldMax), Held::Single},
        {"startLevel", 90, 0, "始端断面の水位 (2行目)", std::string(kLatStartLevelRange.message), kLatStartLevelRange.accepted,
         Held::Single, {}, Seed::EnteredStartTable},
        {"startFlow", 91, 1, "始端断面の流量 (3行目)", std::string(kStartTableFlowRange.message), kStartTableFlowRange.accepted,
         Held::Double, {}, Seed::EnteredStartTable},
        // choices no field judges (an option group shows none for a code outside its set): any value
        // is refused by some rule or calculates to finite numbers
        {"pondSide", 77, 0, "", "", NumericRange{}, Held::Integer},
        {"weirSlopeMode", 77, 2, "", "", NumericRange{}, Held::Integer},
        {"weirCoefCase", 79, 0, "", "", NumericRange{}, Held::Integer},
        {"weirCrestLength", 79, 1, "", "", NumericRange{}, Held::Single},
        {"riverInfluence", 79, 6, "", "", NumericRange{}, Held::Integer},
        {"widthChangeRule", 81, 3, "", "", NumericRange{}, Held::Single},
        {"sectionInputMode", 82, 0, "", "", NumericRange{}, Held::Integer},
        {"startTableMode", 88, 0, "", "", NumericRange{}, Held::Single},
        // the points of coordinate sections
        {"pointX", 86, 0, "断面No.1のＸ座標 (2行目)", std::string(kLatSectionXRange.message), kLatSectionXRange.accepted,
         Held::Single, {}, Seed::Coordinates},
        {"pointY", 93, 1, "断面No.2のＹ座標 (3行目)", std::string(kLatSectionYRange.message), kLatSectionYRange.accepted,
         Held::Single, {}, Seed::Coordinates},
        {"coordinateRoughness", 89, 3, "断面No.2の粗度係数", std::string(kLatSectionRoughnessRange.message),
         kLatSectionRoughnessRange.accepted, Held::Single, {}, Seed::Coordinates},
    };
    const char* values[] = {"1E+308", "-1E+308", "3.4E+38", "1E-300", "0", "-1", "2147483648", "-32768", "99999999"};
    const std::string seed = ReadBytes(std::string(KELVO_TEST_DATA) + "/lateral/constant_series.dat");
    const std::string coordinateSeed = CoordinateSeed(seed), tableSeed = EnteredStartTableSeed(seed);
    for (const std::string* other : {&coordinateSeed, &tableSeed}) {
        // the other seeds calculate as they are
        fixture::TempFolder folder;
        auto o = OpenAndCalculate(folder, "seed.dat", *other);
        ASSERT_TRUE(o->said.empty()) << o->told;
        EXPECT_FALSE(CheckPondResults(*o->model, 1, 1).has_value());
    }
    int calculated = 0;
    for (const Field& f : fields)
        for (const char* v : values) {
            SCOPED_TRACE(std::string(f.name) + " = " + v);
            fixture::TempFolder folder;
            std::vector<Edit> edits = f.also;
            edits.push_back({f.line, f.index, v});
            auto o = OpenAndCalculate(folder, "swept.dat", WithEdits(f.seed == Seed::Coordinates ? coordinateSeed : f.seed == Seed::EnteredStartTable ? tableSeed : seed, edits));
            const double read = std::stod(v);
            const double stored = f.held == Held::Single    ? static_cast<double>(static_cast<float>(read))
                                  : f.held == Held::Integer ? RoundHalfEven(read)
                                                            : read;
            if (!std::isfinite(stored) || (f.held == Held::Integer && !(stored >= -32768 && stored <= 32767))) {
                // beyond what its table holds: the reader refuses the file as damaged
                EXPECT_FALSE(o->said.empty());
                EXPECT_TRUE(o->keptAsItWas);
                EXPECT_FALSE(ReportTexts(*o->model).has_value());
                continue;
            }
            if (!f.accepted.contains(stored)) {
                ExpectRefusedBy(*o, f.field, f.message);
                continue;
            }
            Model& m = *o->model;
            if (!o->said.empty() && LateralRunFailed(m)) {
                // a run that found no solution: its report says so in place of any result
                const auto texts = ReportTexts(m);
                ASSERT_TRUE(texts.has_value()) << o->told;
                ExpectNoInfinityOrNaN(*texts);
                EXPECT_TRUE(std::any_of(texts->begin(), texts->end(),
                                        [&m](const std::string& t) { return t.find(LateralFailedText(m)) != std::string::npos; }));
                continue;
            }
            if (!o->said.empty()) {
                EXPECT_FALSE(ReportTexts(m).has_value()) << o->told;
                continue;
            }
            EXPECT_FALSE(CheckPondResults(m, 1, 1).has_value());
            const auto texts = ReportTexts(m);
            ASSERT_TRUE(texts.has_value());
            ExpectNoInfinityOrNaN(*texts);
            ++calculated;
        }
    EXPECT_GE(calculated, 20) << "the sweep reaches the calculation and the report";
}

// The saved pond that spills back (crest 101 m, bottom 100 m, an orifice at 100 m and the spillway
// at 104.5 m, as the outlet sheet takes any sill from -10000 to 10000 m) with its spillway's sill, or
// both sills, at 0: the spillway's table gives 9000 m3/s at the pond's bottom while the overflow
// into the empty pond peaks at 8.38 m3/s. The run ends with the message that names the discharge,
// nothing of it is printed and the file is kept. An orifice at 0 drains every overflow as it comes
// and stays within the overflow; the pond as saved stays within it too.
TEST(LateralHostileFiles, AnOutletDischargingMoreThanReachesThePondEndsTheRun)
{
    struct Case {
        const char* orifice;
        const char* spillway;
        bool refused;
    };
    const std::string seed = ReadBytes(std::string(KELVO_TEST_DATA) + "/lateral/backflow_crest101_0.dat");
    for (const Case& c : {Case{"0", "0", true}, Case{"100", "0", true}, Case{"0", "104.5", false}, Case{"100", "104.5", false}}) {
        SCOPED_TRACE(std::string("sills ") + c.orifice + " / " + c.spillway);
        fixture::TempFolder folder;
        // lines 7 and 17: the sills of the orifice and of the spillway
        auto o = OpenAndCalculate(folder, "sills.dat", WithField(WithField(seed, 7, 0, c.orifice), 17, 0, c.spillway));
        Model& m = *o->model;
        if (c.refused) {
            ExpectRefusedBy(*o, kPondOutflowField, kPondOutflowBeyondInflow);
            continue;
        }
        EXPECT_EQ(o->told.find(kPondOutflowBeyondInflow), std::string::npos) << o->told;
        EXPECT_LE(m.LatOutletQMax(1, 1, 1), m.OverflowSumMax(1, 1) + 1e-3);
        const auto texts = ReportTexts(m);
        ASSERT_TRUE(texts.has_value());
        ExpectNoInfinityOrNaN(*texts);
    }
}

}  // namespace
}  // namespace kelvo::gui
