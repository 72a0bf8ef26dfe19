// Lateral-overflow ponds opened from files that hold values no channel screen lets through: each is
// refused before it is calculated with the message of the value's field, naming its section, the
// file is kept as it is and the print frame draws no report; a value the screens take calculates
// to finite numbers, and no report drawn holds "Inf" or "NaN".
#include <gtest/gtest.h>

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

// Each value of the sweep put in turn into one numeric field of the saved pond (its channel inflow
// a series): beyond what its single-precision table holds the file is refused as damaged; outside
// what the field's screen takes it is refused with that field's message; else
// the pond is refused by some other rule or calculated to finite numbers, and its report prints
// none of "Inf" and "NaN".
TEST(LateralHostileFiles, SweptFieldsAreRefusedByTheirFieldOrCalculateToFiniteNumbers)
{
    struct Field {
        const char* name;
        int line, index;  // of the field in constant_series.dat (line 1-based, field 0-based)
        std::string field, message;
        NumericRange accepted;
        bool single;  // kept in single precision
    };
    const Field fields[] = {
        {"distance", 83, 1, "断面No.1の距離", std::string(kLatSectionDistanceRange.message), kLatSectionDistanceRange.accepted, false},
        {"bedSlope", 85, 2, "断面No.2の河床勾配の分母", std::string(kLatSectionSlopeRange.message), kLatSectionSlopeNextAccepted, true},
        {"roughness", 83, 3, "断面No.1の粗度係数", std::string(kLatSectionRoughnessRange.message),
         kLatSectionRoughnessRange.accepted, true},
        {"bottomWidth", 83, 5, "断面No.1のＢ", "Ｂは\r\n0より大きい数値を入力のこと", kLatSectionLengthAccepted, true},
        {"sideSlope", 85, 6, "断面No.2のＤＬ", "ＤＬは\r\n0または0より大きい数値を入力のこと", kLatSectionSideSlopeAccepted, true},
        {"bankHeight", 83, 8, "断面No.1のＨＬ", "ＨＬは\r\n0より大きい数値を入力のこと", kLatSectionLengthAccepted, true},
        {"basinInfiltration", 57, 12, "流域の設計浸透量", std::string(kBasinInfilRange.message), kBasinInfilRange.accepted, false},
        {"inflowFlow", 72, 0, "河川流入量 (3行目)", std::string(kInflowFlowRange.message), kInflowFlowRange.accepted, false},
    };
    const char* values[] = {"1E+308", "-1E+308", "3.4E+38", "1E-300", "0", "-1", "2147483648", "-32768", "99999999"};
    const std::string seed = ReadBytes(std::string(KELVO_TEST_DATA) + "/lateral/constant_series.dat");
    int calculated = 0;
    for (const Field& f : fields)
        for (const char* v : values) {
            SCOPED_TRACE(std::string(f.name) + " = " + v);
            fixture::TempFolder folder;
            auto o = OpenAndCalculate(folder, "swept.dat", WithField(seed, f.line, f.index, v));
            const double read = std::stod(v);
            const double stored = f.single ? static_cast<double>(static_cast<float>(read)) : read;
            if (!std::isfinite(stored)) {
                // beyond single precision: the reader refuses the file as damaged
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
    EXPECT_GE(calculated, 8) << "the sweep reaches the calculation and the report";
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
