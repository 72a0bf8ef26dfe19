// The report's cross-check run over every approved report recording (the text of the PDFs the
// report tests print: the main, lateral, two-tank and tool reports), check by check; and each check
// shown to catch its fault planted in one report.
#include "tests/report/crosscheck/reportcrosscheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace kelvo::testing::crosscheck {
namespace {

// The faults today's recordings hold while the items that mend them are open. When an item lands
// and its recording is approved again, its rows here fail as "no longer found": delete them.
struct ExpectedFault {
    const char* recording;  // tests/pdf/<recording>.approved.txt
    const char* check;
    const char* fault;
    const char* item;       // what mends it
};
const ExpectedFault kExpectedFaults[] = {
    {"mainreport_lateral_no_outlets_landscape", "label-decimals", "irregular_series.dat: label p.7 Fmax=2,000.00 prints 2 decimals, the table 2,000.000 3", "one precision per quantity: the lateral peak results page, nobody mending"},
    {"mainreport_lateral_no_outlets_landscape", "label-decimals", "irregular_series.dat: label p.7 Hmax=99.416061 prints 6 decimals, the table 99.416 3", "one precision per quantity: the lateral peak results page, nobody mending"},
    {"mainreport_lateral_no_outlets_landscape", "label-decimals", "irregular_series.dat: label p.7 Homax=101.155861 prints 6 decimals, the table 101.156 3", "one precision per quantity: the lateral peak results page, nobody mending"},
    {"mainreport_lateral_no_outlets_landscape", "label-decimals", "irregular_series.dat: label p.7 Vmax=832.12 prints 2 decimals, the table 832.118 3", "one precision per quantity: the lateral peak results page, nobody mending"},
    {"mainreport_lateral_outlets_portrait", "label-decimals", "irregular_rain.dat: label p.6 Fmax=2,000.00 prints 2 decimals, the table 2,000.000 3", "one precision per quantity: the lateral peak results page, nobody mending"},
    {"mainreport_lateral_outlets_portrait", "label-decimals", "irregular_rain.dat: label p.6 Hmax=99.137131 prints 6 decimals, the table 99.137 3", "one precision per quantity: the lateral peak results page, nobody mending"},
    {"mainreport_lateral_outlets_portrait", "label-decimals", "irregular_rain.dat: label p.6 Homax=101.596336 prints 6 decimals, the table 101.596 3", "one precision per quantity: the lateral peak results page, nobody mending"},
    {"mainreport_lateral_outlets_portrait", "label-decimals", "irregular_rain.dat: label p.6 Vmax=274.26 prints 2 decimals, the table 274.260 3", "one precision per quantity: the lateral peak results page, nobody mending"},
};

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path RecordingsFolder() { return std::filesystem::path(KELVO_SOURCE_DIR) / "tests/pdf"; }

std::vector<std::string> Recordings()
{
    std::vector<std::string> names;
    constexpr std::string_view kApproved = ".approved.txt";
    for (const auto& e : std::filesystem::directory_iterator(RecordingsFolder())) {
        const std::string file = e.path().filename().string();
        if (file.ends_with(kApproved)) names.push_back(file.substr(0, file.size() - kApproved.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Recording(const std::string& name) { return Read(RecordingsFolder() / (name + ".approved.txt")); }

TEST(ReportCrossCheck, ReadsThePondsOfTheMainReports)
{
    // the checks have something to hold the reports to: every main report's ponds are read with
    // their peak rows, time tables and labels
    const auto names = Recordings();
    ASSERT_GE(names.size(), 50u);
    int mainReports = 0;
    for (const std::string& name : names) {
        if (!name.starts_with("mainreport_")) continue;
        ++mainReports;
        const auto ponds = ReadReport(Recording(name));
        bool read = false;
        for (const Pond& p : ponds) {
            if (p.peaks.empty()) continue;
            read = true;
            EXPECT_FALSE(p.labels.empty()) << name << " " << p.name;
            const auto routing = std::count_if(p.tables.begin(), p.tables.end(), [](const TimeTable& t) {
                return t.kind == TimeTable::Kind::Routing && t.maxima.count("Qo");
            });
            EXPECT_GE(routing, 1) << name << " " << p.name << ": no routing table read";
        }
        EXPECT_TRUE(read) << name << ": no pond read";
    }
    EXPECT_GE(mainReports, 9);
}

TEST(ReportCrossCheck, EveryApprovedRecording)
{
    for (const std::string& name : Recordings()) {
        const std::string text = Recording(name);
        for (const Check& c : Checks()) {
            std::set<std::string> expected;
            for (const ExpectedFault& e : kExpectedFaults)
                if (name == e.recording && std::string(c.name) == e.check) expected.insert(e.fault);
            std::set<std::string> found;
            for (const std::string& f : RunCheck(c.name, text)) {
                found.insert(f);
                if (!expected.count(f)) ADD_FAILURE() << name << " [" << c.name << ": " << c.says << "] " << f;
            }
            for (const std::string& f : expected)
                if (!found.count(f))
                    ADD_FAILURE() << name << " [" << c.name << "] no longer found, delete its row from kExpectedFaults: " << f;
        }
    }
}

// One fault planted in a one-pond report (its text as approved): the check that holds the report
// to it names the quantity and both values.
struct Planted {
    const char* check;
    const char* printed;  // as the report prints it
    const char* planted;  // what the fault makes of it
    const char* said;     // a part of the fault the check names
};

TEST(ReportCrossCheck, NamesAPlantedFaultWithBothValues)
{
    const Planted cases[] = {
        {"peak-vs-time-tables", "No 1 2.4743 0.3739 10.974", "No 1 2.4743 0.3739 10.981", "H max 10.974 ≠ peak table 10.981"},
        {"peak-vs-time-tables", "90 830 0.3691 0.3739 10.974 10,000.00 9,741.30", "90 830 0.3691 0.3739 10.974 10,000.00 9,841.30",
         "V max 9,841.30 ≠ peak table 9,741.30"},
        {"peak-vs-labels", "流 Qomax=0.3739", "流 Qomax=0.3793", "Qomax=0.3793 ≠ peak table Case 1 (p.4) 0.3739"},
        {"peak-vs-labels", "Rmax=18.558", "Rmax=18.585", "Rmax=18.585 ≠ rain table 18.558"},
        {"outlets-vs-peak", "830 0.3739 0.0000 0.3739 0.3739", "830 0.3739 0.0000 0.3839 0.3739", "Qo max 0.3839 ≠ peak table 0.3739"},
        {"rain-total", "78 720 18.558 111.345 2.4743", "78 720 2.4743", "ΣR 268.780 ≠ design rain 287.333"},
        {"empty-or-ended", "計算終了1,450分:池内残量4,827.57m3", "池空迄1,450分", "says 池空迄 with V 4,827.57 in the last row, the empty pond holds 0.00"},
        {"empty-or-ended", "池内残量4,827.57m3", "池内残量4,872.57m3", "says 残量 V 4,872.57, the last row holds 4,827.57"},
        {"empty-or-ended", "(1,450分)*", "(1,450分)", "says 計算終了, the peak table's time has no *"},
        {"sketch-vs-conditions", "敷高HL=10.000(m)", "敷高HL=10.500(m)", "No1-1段目: HL 10.500 ≠ conditions p.2 10.000"},
        {"sketch-vs-conditions", "BL=5.000(m)", "BL=4.000(m)", "No1-2段目: BL 4.000 ≠ conditions p.2 5.000"},
        {"label-decimals", "Vmax=9,741.30", "Vmax=9,741.3", "Vmax=9,741.3 prints 1 decimals, the table 9,741.30 2"},
        {"label-decimals", ":Qc=1.0000", ":Qc=1.000", "Qc=1.000 prints 3 decimals, the table 0.3739 4"},
        {"table-decimals", "830 0.3691 0.3739 10.974 10,000.00", "830 0.3691 0.3739 10.974 10,000.001", "F 10,000.001 prints 3 decimals, the peak table 10,000.00 2"},
        {"one-notation", "断面 □0.400×0.400", "断面 ロ0.400*0.400", "opening ロ0.400*0.400 where"},
        {"one-notation", "(HW)□ 5.000×0.500", "(HW)o5.000", "opening o5.000 where"},
        {"one-notation", "Vmax=9,741.30(m 3 )", "Vmax=9,741.30(m³)", "unit m³ where"},
    };
    const std::string report = Recording("mainreport_one_pond");
    for (const Planted& c : cases) {
        SCOPED_TRACE(std::string(c.check) + ": " + c.planted);
        const auto at = report.find(c.printed);
        ASSERT_NE(at, std::string::npos);
        std::string text = report;
        text.replace(at, std::string(c.printed).size(), c.planted);
        const auto before = RunCheck(c.check, report);
        const auto after = RunCheck(c.check, text);
        std::vector<std::string> added;
        for (const std::string& f : after)
            if (std::find(before.begin(), before.end(), f) == before.end()) added.push_back(f);
        const bool named = std::any_of(added.begin(), added.end(), [&](const std::string& f) {
            return f.starts_with("pond1_1.dat: ") && f.find(c.said) != std::string::npos;
        });
        EXPECT_TRUE(named) << ::testing::PrintToString(added);
    }
}

TEST(ReportCrossCheck, AChecksNameIsKnown)
{
    EXPECT_EQ(RunCheck("no-such-check", ""), std::vector<std::string>{"no check no-such-check"});
}

}  // namespace
}  // namespace kelvo::testing::crosscheck
