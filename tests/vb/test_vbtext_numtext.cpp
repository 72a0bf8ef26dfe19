// The number text of the data files against the general formatter it replaced on its fast path:
// the same bytes for every value the golden fixtures route and write, for a million random singles
// and doubles of every magnitude, and for the values where a fast path could go wrong (halves of the
// last digit, the edges of the decades and of plain notation).
#include "core/vb/vbtext.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/network.h"
#include "core/routing/directrouting.h"
#include "core/routing/tablerouting.h"
#include "core/routing/twotankrouting.h"
#include "core/seams/calcview.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

// The formatter as it stood before the fast path: the value rounded by std::to_chars to `digits`
// significant digits in scientific form, then laid out as the data files write it.
std::string ReferenceSignificant(double value, int digits)
{
    if (!std::isfinite(value)) return std::isnan(value) ? "-1.#IND" : value > 0 ? "1.#INF" : "-1.#INF";
    if (value == 0.0) return "0";
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, digits - 1);
    std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const std::size_t ePos = sci.find('e');
    std::string mantissa;
    for (char c : sci.substr(0, ePos))
        if (c != '.') mantissa += c;
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(), exponent);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int n = static_cast<int>(mantissa.size());
    if (exponent > -5 && exponent < digits) {
        if (exponent >= 0) {
            for (int k = 0; k <= exponent; ++k) out += k < n ? mantissa[static_cast<std::size_t>(k)] : '0';
            if (n > exponent + 1) out += "." + mantissa.substr(static_cast<std::size_t>(exponent + 1));
        } else {
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        }
        return out;
    }
    out += mantissa[0];
    if (n > 1) out += "." + mantissa.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int absExp = std::abs(exponent);
    if (absExp < 10) out += '0';
    return out + std::to_string(absExp);
}

// Checks a value as a double and, rounded to single precision, as a single; counts the mismatches
// and reports the first few.
class Comparer {
public:
    void check(double v)
    {
        const std::string want = ReferenceSignificant(v, kDoubleDigits);
        compare(NumText(v), want, v);
        if (std::isfinite(v)) {
            NumTextBuffer buf;
            compare(std::string(NumTextGeneral(v, kDoubleDigits, buf)), want, v);
        }
        checkSingle(static_cast<float>(v));
    }
    // the single's text, and the general formatter's alone (the benchmark's reference), finite values
    void checkSingle(float f)
    {
        const std::string want = ReferenceSignificant(static_cast<double>(f), kSingleDigits);
        compare(NumText(f), want, f);
        if (!std::isfinite(f)) return;
        NumTextBuffer buf;
        compare(std::string(NumTextGeneral(static_cast<double>(f), kSingleDigits, buf)), want, f);
    }
    template <class Table>
    void table(const Table& t)
    {
        for (const auto& v : t.raw()) check(static_cast<double>(v));
    }
    int mismatches = 0;
    long checked = 0;

private:
    void compare(const std::string& got, const std::string& want, double v)
    {
        ++checked;
        if (got == want) return;
        if (++mismatches <= 10) ADD_FAILURE() << std::hexfloat << v << ": " << got << " instead of " << want;
    }
};

TEST(VbTextNumTextFastPath, SameTextAsTheGeneralFormatterAtItsEdges)
{
    Comparer c;
    // halves of the last digit, levels and flows to 0.001 and 0.0001, every decade's edges, both
    // ends of plain notation, the largest integers of 7 and 15 digits and their neighbours
    for (double v : {0.5, 1.5, 2.5, 1234567.5, 1234568.5, 0.00012345675, 123456789012345.5, 12.3456785, 1e-4, 9.99995e-5,
                     1e-5, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 9999999.5, 9999999.0, 10000000.0, 999999999999999.0,
                     999999999999999.5, 1e15, 1e16, 5e-324, 1.7976931348623157e308, 10.123, 0.0001, 0.0375, 2.9999999999999996})
        for (double s : {1.0, -1.0}) c.check(s * v);
    for (int e = -6; e <= 17; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * (1 - 5e-8), p * (1 - 5e-16)}) c.check(v);
        const float f = static_cast<float>(p);
        for (float v : {f, std::nextafter(f, 0.0f), std::nextafter(f, 1e30f)}) c.checkSingle(v);
    }
    for (int i = 0; i <= 200000; ++i) {
        c.check(10.0 + i * 0.001);  // levels
        c.check(i * 0.0001);        // flows
        c.checkSingle(static_cast<float>(i) / 1000.0f);
    }
    EXPECT_EQ(c.mismatches, 0) << "of " << c.checked;
}

TEST(VbTextNumTextFastPath, SameTextAsTheGeneralFormatterForAMillionRandomValues)
{
    std::mt19937_64 rng(20261218);
    std::uniform_int_distribution<uint64_t> bits;
    std::uniform_real_distribution<double> decade(-7.0, 17.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Comparer c;
    for (int i = 0; i < 1000000; ++i) {
        // every bit pattern (all magnitudes), and values spread evenly over the decades of plain notation
        double d;
        const uint64_t b = bits(rng);
        std::memcpy(&d, &b, sizeof d);
        c.check(d);
        uint32_t fb = static_cast<uint32_t>(b >> 32);
        float f;
        std::memcpy(&f, &fb, sizeof f);
        c.checkSingle(f);
        c.check((unit(rng) < 0.5 ? -1 : 1) * std::pow(10.0, decade(rng)));
    }
    EXPECT_EQ(c.mismatches, 0) << "of " << c.checked;
}

// Every level, storage, area, discharge, maximum and inflow the golden fixtures leave, and the
// level-discharge-storage table of the table routing.
TEST(VbTextNumTextFastPath, SameTextForEveryValueOfTheGoldenFixtures)
{
    Comparer c;
    auto routed = [&c](const Model& m) {
        for (const auto* t : {&m.ResLevel, &m.ResStorage, &m.ResArea}) c.table(*t);
        c.table(m.RoutingResultTable);
        for (const auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) c.table(*t);
        c.table(m.PondSummarySeries);
        c.table(m.PondInflowSeries);
    };
    NullProgress progress;
    {
        Model m;
        fixture::BuildTenFacilityDirectPond(m, 4000, 1000.0);
        DirectRouting1(m, progress);
        routed(m);
    }
    {
        Model m;
        fixture::BuildPrismaticPond(m, {fixture::kTenTableFacilities, fixture::kTenTableSpillway, 10.0, 16.0, 5000.0, 3000,
                                        8.0, 1000.0, 1.0e9f, kDecimalsFour, 0});
        TableRouting(m, progress);
        routed(m);
        c.table(m.HqLevel);
        c.table(m.HqVolume);
        c.table(m.HqDischarge);
    }
    {
        Model m;
        fixture::BuildTwoTankPond(m, 7200);
        DirectRouting2(m, progress);
        routed(m);
        c.table(m.TankOverflowSeries);
        c.table(m.TankReturnSeries);
    }
    for (bool threePonds : {false, true}) {
        fixture::TempFolder folder;
        Model m;
        if (threePonds)
            fixture::FillThreePondProject(m, folder.root());
        else
            fixture::FillBenchNetwork(m, 3, 3, 1.0f, kRoutingDirect, folder.root());
        m.DataFolder = folder / "data";
        NullCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        routed(m);
        c.table(m.StageInflowTotals);
        c.table(m.UpstreamOutflow);
        c.table(m.PondQoDiagram);
    }
    EXPECT_GT(c.checked, 100000);
    EXPECT_EQ(c.mismatches, 0) << "of " << c.checked;
}

}  // namespace
}  // namespace kelvo
