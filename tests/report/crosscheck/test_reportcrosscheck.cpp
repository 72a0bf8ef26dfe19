// The report's cross-check run over every approved report recording (the text of the PDFs the
// report tests print: the main, lateral, two-tank and tool reports), check by check; and each check
// shown to catch its fault planted in one report.
#include "tests/report/crosscheck/reportcrosscheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include "tests/report/approvedtext.h"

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
const std::vector<ExpectedFault> kExpectedFaults = {
};

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path RecordingsFolder() { return std::filesystem::path(KELVO_SOURCE_DIR) / "tests/pdf"; }

std::vector<std::string> Recordings() { return ApprovedNames(RecordingsFolder()); }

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

// The fault the check adds when `c.printed` of the recording reads `c.planted` names the pond and
// says `c.said`.
void ExpectNamed(const std::string& recording, const std::string& pond, const Planted& c)
{
    SCOPED_TRACE(std::string(c.check) + ": " + c.planted);
    const std::string report = Recording(recording);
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
        return f.starts_with(pond + ": ") && f.find(c.said) != std::string::npos;
    });
    EXPECT_TRUE(named) << ::testing::PrintToString(added);
}

TEST(ReportCrossCheck, NamesAPlantedFaultWithBothValues)
{
    const Planted cases[] = {
        {"peak-vs-time-tables", "No 1 2.4743 0.3739 10.974", "No 1 2.4743 0.3739 10.981", "H max 10.974 ≠ peak table 10.981"},
        {"peak-vs-time-tables", "90 830 0.3691 0.3739 10.974 10,000.00 9,741.30", "90 830 0.3691 0.3739 10.974 10,000.00 9,841.30",
         "V max 9,841.30 ≠ peak table 9,741.30"},
        {"peak-vs-labels", "Qomax=0.3739(m 3 /s)", "Qomax=0.3793(m 3 /s)", "Qomax=0.3793 ≠ peak table Case 1 (p.4) 0.3739"},
        {"peak-vs-labels", "Rmax=18.558", "Rmax=18.585", "Rmax=18.585 ≠ rain table 18.558"},
        {"outlets-vs-peak", "830 0.3739 0.0000 0.3739 0.3739", "830 0.3739 0.0000 0.3839 0.3739", "Qo max 0.3839 ≠ peak table 0.3739"},
        {"rain-total", "78 720 18.558 111.345 2.4743", "78 720 2.4743", "ΣR 268.780 ≠ design rain 287.333"},
        {"empty-or-ended", "計算終了1,450分:池内残量4,827.57m3", "池空迄1,450分", "says 池空迄 with V 4,827.57 in the last row, the empty pond holds 0.00"},
        {"empty-or-ended", "池内残量4,827.57m3", "池内残量4,872.57m3", "says 残量 V 4,872.57, the last row holds 4,827.57"},
        {"empty-or-ended", "(1,450分)*", "(1,450分)", "says 計算終了, the peak table's time has no *"},
        {"sketch-vs-conditions", "敷高HL=10.000(m)", "敷高HL=10.500(m)", "No1-1段目: HL 10.500 ≠ conditions p.2 10.000"},
        {"sketch-vs-conditions", "BL=5.000(m)", "BL=4.000(m)", "No1-2段目: BL 4.000 ≠ conditions p.2 5.000"},
        {"label-decimals", "Vmax=9,741.30", "Vmax=9,741.3", "Vmax=9,741.3 prints 1 decimals, the table 9,741.30 2"},
        {"peak-tables-agree", "(1,450分)*\n4\n", "(1,450分)*\nNo 1 2.4743 0.3739 10.947 10,000.00 9,741.30\n4\n",
         "peak table p.4 Case 1: H 10.947 ≠ p.4 10.974"},
        {"label-decimals", ":Qc=1.0000", ":Qc=1.000", "Qc=1.000 prints 3 decimals, the table 0.3739 4"},
        {"table-decimals", "830 0.3691 0.3739 10.974 10,000.00", "830 0.3691 0.3739 10.974 10,000.001", "F 10,000.001 prints 3 decimals, the peak table 10,000.00 2"},
        {"one-notation", "断面 □0.400×0.400", "断面 ロ0.400*0.400", "opening ロ0.400*0.400 where"},
        {"one-notation", "(HW)□ 5.000×0.500", "(HW)o5.000", "opening o5.000 where"},
        {"one-notation", "Vmax=9,741.30(m 3 )", "Vmax=9,741.30(m³)", "unit m³ where"},
    };
    for (const Planted& c : cases) ExpectNamed("mainreport_one_pond", "pond1_1.dat", c);
}

// The checks of the other reports, each planted in a report that prints what it checks: two
// sketches side by side on landscape paper, a receiving pond's rain table, the river's own rain table, a simplified-method result
// stated twice, the probability table against its Gumbel formula and the Iwai bound.
TEST(ReportCrossCheck, NamesAPlantedFaultOfAnyReportWithBothValues)
{
    struct In {
        const char* recording;
        const char* pond;
        Planted c;
    };
    const In cases[] = {
        {"mainreport_infiltration_facilities_landscape", "pond1_1.dat",
         {"sketch-vs-conditions", "BL=0.400(m) 敷高HL=10.000(m)", "BL=0.400(m) 敷高HL=10.500(m)", "No1-1段目·No1-2段目: HL 10.500 is neither row's"}},
        // a receiving pond's rain table: its combined inflow against the peak table, each row's sum
        {"mainreport_three_stages_river", "pond2_1.dat",
         {"peak-vs-time-tables", "78 720 18.558 111.345 2.4743 0.5546 3.0289", "78 720 18.558 111.345 2.4743 0.5646 3.0389",
          "rain table p.20 Case 1: Qi max 3.0389 ≠ peak table 3.0289"}},
        {"mainreport_three_stages_river", "pond2_1.dat",
         {"peak-vs-time-tables", "55 540 2.010 12.062 0.2680 0.2792 0.5472", "55 540 2.010 12.062 0.2680 0.2792 0.5572",
          "t 540: Qc 0.5572 ≠ Qo 0.2680 + Qok 0.2792"}},
        {"mainreport_three_stages_river", "pond3_1.dat 河川用",
         {"rain-total", "4 30 4.146 8.292 1.3820", "4 30 4.416 8.292 1.3820", "rain table p.39: ΣR 211.510 ≠ design rain 211.237"}},
        {"kanben_mixed_area_portrait", "東谷団地.knb", {"tool-values", "(V1)5.390(10.920)", "(V1)5.490(10.920)", "V1 p.6 5.390 ≠ p.3 5.490"}},
        {"probrain_one_duration", "(report)",
         {"tool-values", "100 29.009 31.106", "100 29.009 31.206", "T 100 Gumbel 31.206 ≠ 14.590+3.590·Y = 31.105"}},
        {"probrain_one_duration", "(report)", {"tool-values", "下限値 B=8.567", "下限値 B=8.667", "X-8.57 ≠ 下限値 B=8.667"}},
    };
    for (const In& in : cases) ExpectNamed(in.recording, in.pond, in.c);
}

// The lateral report's own checks, planted in a lateral pond's report: a section figure that draws
// another row than the weir's end, a section maximum off the peak results, the routing table or the
// section levels table, a section the conditions do not have, a row whose flows do not add up or
// whose levels differ from the routing table's.
TEST(ReportCrossCheck, NamesAPlantedLateralFaultWithBothValues)
{
    const Planted cases[] = {
        {"lateral-figure-vs-conditions", "B=3.500(m) B=3.000(m)", "B=4.000(m) B=3.000(m)", "B 3.000, 4.000 ≠ conditions p.5 越流堰上流端 3.000, 越流堰下流端 3.500"},
        {"lateral-figure-vs-conditions", "河床敷高=100.020", "河床敷高=100.000", "Hd 100.000, 100.060 ≠ conditions p.5 越流堰下流端 100.020"},
        {"section-max-vs-peak", "1 0.000 101.596 10", "1 0.000 101.592 10", "No1 Hoi 101.592 ≠ peak results Homax 101.596"},
        {"section-max-vs-peak", "16 30.000 101.584 10", "16 30.000 101.604 10", "highest Hoi 101.604 ≠ routing table p.11 Hm max 101.596"},
        {"lateral-sections", "2 2.000 101.594 10", "2 2.000 101.604 10", "section 2: 101.604 ≠ section levels table p.12 max 101.594"},
        {"lateral-sections", "1 0.000 101.596 10", "0 0.000 101.596 10", "list sections 0,2,3,"},
        {"lateral-rows", "4 30 8.4034 8.4034 101.315", "4 30 8.4034 8.3034 101.315", "routing table p.11 t 30: Qo 8.3034 ≠ Qi 8.4034 − Σq 0.0000"},
        {"lateral-rows", "0.0000 274.26 101.446", "0.0000 274.26 101.456", "section levels table p.12 t 20: Ho 101.456 ≠ routing table p.11 t 20 101.446"},
    };
    for (const Planted& c : cases) ExpectNamed("mainreport_lateral_outlets_portrait", "irregular_rain.dat", c);
}

// A lateral pond's channel conditions of compound sections, too wide for the page: the sections'
// table in three parts (each with No and name, Hd in the last), then the table of coordinates of
// the same sections. Read as the conditions' 16 sections (the section maxima list 16), with the
// weir's ends' B and Hd the figures draw; a planted Hd in the last part is named.
TEST(ReportCrossCheck, ReadsTheChannelConditionsOfCompoundSectionsInParts)
{
    std::string report = Recording("mainreport_lateral_outlets_portrait");
    const auto from = report.find('\n', report.find("○計算断面諸元")) + 1;
    const auto to = report.find("河道断面(");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const auto name = [](int q) { return q == 1 ? "下流断面 " : q == 6 ? "越流堰下流端 " : q == 16 ? "越流堰上流端 " : ""; };
    const auto fixed = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", v);
        return std::string(text);
    };
    std::string parts[4] = {
        "No 断面名称 距離Lr 河床勾配ir 粗度係数S 断面形状 河床幅B 左岸側低水路 右岸側低水路\n"
        "(m) (m) 法面勾配1:DL 法面勾配1:DR\n",
        "No 断面名称 左岸側高水敷迄 右岸側高水敷迄 左岸側高水 右岸側高水\n"
        "の高さHL(m) の高さHR(m) 敷幅BL(m) 敷幅BR(m)\n",
        "No 断面名称 左岸側堤防の 右岸側堤防の 河床高Hd 越流堰敷高Hu\n"
        "法面勾配1:UL 法面勾配1:UR (m) (m)\n",
        "No 断面名称 距離Lr 断面形状 座 標(X,Y)\n(m)\n"};
    for (int q = 1; q <= 16; ++q) {
        const std::string no = std::to_string(q) + " " + name(q);
        const double b = q <= 6 ? 4.0 - 0.1 * (q - 1) : 3.5 - 0.05 * (q - 6);
        parts[0] += no + fixed(2.0 * (q - 1)) + " 1/500.0 0.0300 複断面 " + fixed(b) + " 0.500 0.500\n";
        parts[1] += no + "3.000 3.000 2.000 2.000\n";
        parts[2] += no + "2.000 2.000 " + fixed(100.0 + 0.004 * (q - 1)) + (q >= 6 ? " " + fixed(101.5 + 0.004 * (q - 6)) : "") + "\n";
        parts[3] += no + fixed(2.0 * (q - 1)) + " 複断面\n";
    }
    report.replace(from, to - from, parts[0] + parts[1] + parts[2] + parts[3]);
    for (const char* check : {"lateral-sections", "lateral-figure-vs-conditions"}) {
        SCOPED_TRACE(check);
        EXPECT_EQ(RunCheck(check, report), std::vector<std::string>{});
    }
    std::string planted = report;
    const std::string printed = "6 越流堰下流端 2.000 2.000 100.020 101.500";
    const auto at = planted.find(printed);
    ASSERT_NE(at, std::string::npos);
    planted.replace(at, printed.size(), "6 越流堰下流端 2.000 2.000 100.120 101.500");
    const std::vector<std::string> faults = RunCheck("lateral-figure-vs-conditions", planted);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults.front().find("越流堰下流端 100.120"), std::string::npos) << faults.front();
}

// Small pages as the generated projects print them, each read right and its planted fault named: a
// receiving pond's rain table, whose inflow is its combined column Qc, not its own basin's Qo; a
// pond's per-outlet table after a two-tank pond's, and a table printed in parts, read under their
// own headings (the release from the part that prints the total); a
// recorded rainfall whose block and table a network's report prints twice (each printing's own
// total); a run that ends empty at its lowest sill with the water below it still held (as it held
// at the start, or within the half millimetre the routing counts as empty), or at a sediment's top
// above that sill.
TEST(ReportCrossCheck, ReadsTheTimeTablesOfGeneratedProjects)
{
    const std::string combined =
        "[page 1]\n"
        "2. 計算結果(仮定断面ごとの各項目最大値)\n"
        "No 1 0.5000 0.3000 11.000 1,000.00 2,000.00\n"
        "3. 時間・雨量・降雨強度・流出量\n"
        "○時間・雨量・降雨強度・流出量\n"
        "No 時 刻 雨 量 降雨強度 流 出 量 上流池からの流 合成流出量\n"
        "(分) R(mm) Ri(mm/hr) Qo(m 3 /s) 入量Qok(m 3 /s) Qc=Qo+Qok\n"
        "1 0 0.000 0.000 0.0000 0.0000 0.0000\n"
        "2 10 5.000 30.000 0.2000 0.3000 0.5000\n"
        "3 20 0.1000 0.2000 0.3000\n";
    const std::string recordedOnce =
        "○基本ハイドロ及び流量等\n"
        "No 実績日時 雨 量\n"
        "R(mm)\n"
        "1 2023.07.07 09:00 3.000\n"
        "2 2023.07.07 09:10 5.000\n"
        "○時間・雨量・降雨強度・流出量\n"
        "No 実績日時 時 刻 雨 量 降雨強度 流 出 量\n"
        "(分) R(mm) Ri(mm/hr) Qo(m 3 /s)\n"
        "1 2023.07.07 09:00 0 3.000 18.000 0.0000\n"
        "2 2023.07.07 09:10 10 5.000 30.000 0.1000\n";
    const std::string recorded = "[page 1]\n" + recordedOnce + "[page 2]\n" + recordedOnce;
    std::string withSeconds = recorded;
    for (const char* clock : {"09:00", "09:10"})
        for (auto at = withSeconds.find(clock); at != std::string::npos; at = withSeconds.find(clock, at + 8))
            withSeconds.insert(at + 5, ":00");
    const std::string kSillRow = "1 0.0 0.0000 0.0000 10.017 509.00 8.65", kBottomRow = "1 0.0 0.0000 0.0000 10.000 509.00 0.00";
    const auto emptied = [](const std::string& bottom, const std::string& lastRow) {
        return "[page 1]\n"
               "2. 計算結果(仮定断面ごとの各項目最大値)\n"
               "():降雨開始〜池底(" + bottom + "m)迄の時間(分)\n"
               "No 1 0.2068 0.2646 12.136 509.00 1,087.03\n"
               "(1,867分)\n"
               "4.洪水調節計算結果\n"
               "(出力打切継続時刻1,867分/池空迄1,867分)\n"
               "No 時 刻 流入量 放流量 水 位 湛水面積 貯 留 量\n"
               "(分) Qi(m 3 /s) Qo(m 3 /s) H(m) F(m 2 ) V(m 3 )\n"
               "1 0.0 0.0000 0.0000 10.017 509.00 8.65\n"
               "2 1446.5 0.2068 0.2646 12.136 509.00 1,087.03\n" +
               lastRow + "\n";
    };
    const std::string outletsAfterTwoTank =
        "[page 1]\n"
        "3段目1(pond3_1.dat)\n"
        "6. 計算時刻における各放流施設ごとの流出量\n"
        "時 刻 オリフィス1 越流堰 槽天端 計 ファイル出力 フラップゲート 池天端\n"
        "1473.3 0.4691 0.0000 2.2149 2.6840 2.6840 0.0000 0.0000\n"
        "[page 2]\n"
        "1段目1(pond1_1.dat)\n"
        "2. 計算結果(仮定断面ごとの各項目最大値)\n"
        "No 1 2.0125 1.2027 12.807 1,883.00 5,285.21\n"
        "6. 計算時刻における各放流施設、洪水吐ごとの流出量\n"
        "時 刻 オリフィス オリフィス2 余水吐 流出量合計\n"
        "84.6 0.3640 0.2016 0.6026 1.1682\n"
        "85.6 0.3640 0.2016 0.6371 1.2027\n";
    // a table too wide for the page: its first part without the total, the total in the next
    const std::string outletsInParts =
        "[page 1]\n"
        "2. 計算結果(仮定断面ごとの各項目最大値)\n"
        "No 1 3.0803 1.6857 11.720 1,957.80 3,242.96\n"
        "9. 計算時刻における各放流施設、洪水吐ごとの流出量\n"
        "時 刻 オリフィス オリフィス2 オリフィス3 余水吐\n"
        "845.0 0.4550 0.3770 0.2000 0.6537\n"
        "[page 2]\n"
        "時 刻 オリフィス4 オリフィス5 流出量合計\n"
        "845.0 0.0000 0.0000 1.6857\n";
    const auto planted = [](std::string text, const std::string& printed, const std::string& fault) {
        const auto at = text.rfind(printed);
        if (at != std::string::npos) text.replace(at, printed.size(), fault);
        return text;
    };
    const struct {
        const char* what;
        const char* check;
        std::string text;
        std::string fault;  // a part of the one fault the check finds; "" for none
    } cases[] = {
        {"combined inflow", "peak-vs-time-tables", combined, ""},
        {"a pond's outlets after a two-tank pond's", "outlets-vs-peak", outletsAfterTwoTank, ""},
        {"a table in parts", "outlets-vs-peak", outletsInParts, ""},
        {"its total off the peak in the part that prints it", "outlets-vs-peak",
         planted(outletsInParts, "0.0000 1.6857", "0.0000 1.7857"), "Qo max 1.7857 ≠ peak table 1.6857"},
        {"its total off the peak", "outlets-vs-peak", planted(outletsAfterTwoTank, "0.6371 1.2027", "0.6371 1.3027"),
         "pond1_1.dat: per-outlet table p.2 Case 1: Qo max 1.3027 ≠ peak table 1.2027"},
        {"combined inflow off the peak", "peak-vs-time-tables", planted(combined, "0.2000 0.3000 0.5000", "0.1000 0.3000 0.4000"),
         "(report): rain table p.1 Case 1: Qi max 0.4000 ≠ peak table 0.5000"},
        {"recorded rain printed twice", "rain-total", recorded, ""},
        {"a row left out of the second printing", "rain-total", planted(recorded, "10 5.000", "10 4.000"),
         "rain table p.2: ΣR 7.000 ≠ design rain 8.000"},
        // the rows of a clock that prints its seconds are read as the others (else no total to miss)
        {"a clock with seconds", "rain-total", planted(withSeconds, "10 5.000", "10 4.000"),
         "rain table p.2: ΣR 7.000 ≠ design rain 8.000"},
        {"empty at the sill", "empty-or-ended", emptied("10.017", "3 1867.4 0.0000 0.0000 10.017 509.00 8.65"), ""},
        {"empty within half a millimetre of the sill", "empty-or-ended",
         emptied("10.017", "3 1867.4 0.0000 0.0000 10.017 509.00 8.80"), ""},
        {"water above the sill", "empty-or-ended", emptied("10.017", "3 1867.4 0.0000 0.0001 10.018 509.00 9.16"),
         "says 池空迄 with V 9.16 in the last row, the empty pond holds 8.65"},
        {"empty at the sediment's top", "empty-or-ended", emptied("10.100", "3 1867.4 0.0000 0.0000 10.100 509.00 50.90"), ""},
        {"above the sediment's top", "empty-or-ended", emptied("10.100", "3 1867.4 0.0000 0.0000 10.150 509.00 76.35"),
         "says 池空迄 with V 76.35 in the last row, the empty pond holds 8.65"},
        // a pond routed from its bottom below a raised lowest sill keeps what lies below that sill
        {"below the sill it started under", "empty-or-ended",
         planted(emptied("10.027", "3 1867.4 0.0000 0.0000 10.008 509.00 4.07"), kSillRow, kBottomRow), ""},
        {"above the sill it started under", "empty-or-ended",
         planted(emptied("10.027", "3 1867.4 0.0000 0.0000 10.030 509.00 15.27"), kSillRow, kBottomRow),
         "says 池空迄 with V 15.27 in the last row, the empty pond holds 0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = RunCheck(c.check, c.text);
        if (c.fault.empty()) {
            EXPECT_EQ(faults, std::vector<std::string>{});
        } else {
            ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
            EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        }
    }
}

// A rain table prints every pitch's rain about the peak and, away from it, one row for several
// pitches (their sum): the graph's Rmax, a pitch's, is held to the rows of one pitch, and above them
// only to what a row of several pitches can hold.
TEST(ReportCrossCheck, HoldsRmaxToTheRainOfOnePitch)
{
    const std::string table = "[page 1]\n【データファイル名】 pond1_3.dat\n○時間・雨量・降雨強度・流出量\n"
                              "1 0.0 0.000 0.000 0.0000\n2 0.5 0.2973\n3 5.0 6.023 72.278 2.9728\n"
                              "4 10.0 5.051 60.610 2.4929\n5 20.0 8.660 51.958 2.0441\n6 30.0 7.467 44.800 1.7846\n"
                              "[page 2]\n洪水調節計算結果(雨量・水位・流量)グラフ\n";
    const struct {
        const char* rmax;
        const char* fault;  // "" for none
    } cases[] = {
        {"6.023", ""},                                                // the largest rain of one pitch
        {"7.000", ""},                                                // may lie in the 10-20 min row's 8.660
        {"5.051", "pond1_3.dat: label p.2 Rmax=5.051 ≠ rain table 6.023"},  // below a pitch's rain printed
        {"8.700", "pond1_3.dat: label p.2 Rmax=8.700 ≠ rain table 6.023"},  // more than any row holds
    };
    for (const auto& c : cases) {
        const auto faults = RunCheck("peak-vs-labels", table + "Rmax=" + c.rmax + "(mm/5分)\n");
        if (*c.fault == 0) EXPECT_TRUE(faults.empty()) << c.rmax << ": " << ::testing::PrintToString(faults);
        else EXPECT_EQ(faults, std::vector<std::string>{c.fault}) << c.rmax;
    }
    // rows 10 min apart under a rain of 8-min intervals: each holds the intervals that end in it,
    // one or two; the row at 60 min holds the interval of 48-56 min alone
    const std::string eight = "[page 1]\n【データファイル名】 pond2_2.dat\n○時間・雨量・降雨強度・流出量\n"
                              "1 0.0 0.000 0.000 0.0000\n2 10.0 0.126 0.949 0.0077\n3 20.0 0.127 0.953 0.0077\n"
                              "4 30.0 0.128 0.957 0.0078\n5 40.0 0.257 0.964 0.0078\n6 42.5 0.0078\n"
                              "7 48.0 0.129 0.971 0.0079\n8 60.0 5.413 40.598 0.0079\n9 70.0 0.131 0.980 0.0080\n"
                              "[page 2]\n洪水調節計算結果(雨量・水位・流量)グラフ\n";
    EXPECT_TRUE(RunCheck("peak-vs-labels", eight + "Rmax=5.413(mm/8分)\n").empty());
    EXPECT_EQ(RunCheck("peak-vs-labels", eight + "Rmax=5.431(mm/8分)\n"),
              std::vector<std::string>{"pond2_2.dat: label p.2 Rmax=5.431 ≠ rain table 5.413"});
    // a recorded rain of 10-min rows run at 0.1 min: the graph's Rmax is the rain of one 0.1-min step,
    // its pitch printed with its tenth as "(mm/0.1分)", a hundredth of the table's 10-min row
    const std::string tenth = "[page 1]\n【データファイル名】 pond1_1.dat\n○時間・雨量・降雨強度・流出量\n"
                              "1 0.0 0.000 0.000 0.0000\n2 0.1 0.0001\n3 10.0 51.200 307.200 0.2000\n"
                              "4 10.1 0.2010\n5 20.0 12.800 76.800 0.1000\n"
                              "[page 2]\n洪水調節計算結果(雨量・水位・流量)グラフ\n";
    EXPECT_TRUE(RunCheck("peak-vs-labels", tenth + "Rmax=0.512(mm/0.1分)\n").empty());
    EXPECT_EQ(RunCheck("peak-vs-labels", tenth + "Rmax=0.512(mm/10分)\n"),
              std::vector<std::string>{"pond1_1.dat: label p.2 Rmax=0.512 ≠ rain table 51.200"});
    // a rain whose rows are 0.2 min apart is the rain of a "(mm/0.2分)" label: held to it
    const std::string fifth = "[page 1]\n【データファイル名】 pond1_1.dat\n○時間・雨量・降雨強度・流出量\n"
                              "1 0.0 0.000 0.000 0.0000\n2 0.2 0.010 3.000 0.0010\n3 0.4 0.020 6.000 0.0020\n"
                              "4 0.6 0.015 4.500 0.0015\n[page 2]\n洪水調節計算結果(雨量・水位・流量)グラフ\n";
    EXPECT_TRUE(RunCheck("peak-vs-labels", fifth + "Rmax=0.020(mm/0.2分)\n").empty());
    EXPECT_EQ(RunCheck("peak-vs-labels", fifth + "Rmax=0.030(mm/0.2分)\n"),
              std::vector<std::string>{"pond1_1.dat: label p.2 Rmax=0.030 ≠ rain table 0.020"});
}

// A pond whose level table gives volumes prints no area in its peak table: with the pond's
// infiltration a row of five numbers (Qi, Qo, the infiltration, H, V), without it of four.
TEST(ReportCrossCheck, ReadsAPeakTableWithoutAreas)
{
    const auto text = [](bool infiltration, const char* hmax) {
        return std::string("[page 1]\n【データファイル名】 pond1_1.dat\n2. 計算結果(仮定断面ごとの各項目最大値)\n") +
               (infiltration ? "仮定断面 流入量 放流量 池内浸透量 水 位 湛水面積 貯 留 量\nNo 1 1.7013 0.4829 0.0660 14.500 4,725.00\n"
                             : "仮定断面 流入量 放流量 水 位 湛水面積 貯 留 量\nNo 1 1.7013 0.4829 14.500 4,725.00\n") +
               "[page 2]\n流出抑制評価\nHmax=" + hmax + "(m):HWL=14.500\nVmax=4,725.00(m 3 )\n";
    };
    for (bool infiltration : {true, false}) {
        SCOPED_TRACE(infiltration);
        EXPECT_TRUE(RunCheck("peak-vs-labels", text(infiltration, "14.500")).empty());
        EXPECT_EQ(RunCheck("peak-vs-labels", text(infiltration, "14.400")),
                  std::vector<std::string>{"pond1_1.dat: label p.2 Hmax=14.400 ≠ peak table Case 1 (p.1) 14.500"});
    }
    // the next pond's table, without the infiltration column, is read by its own heading
    const std::string two = "[page 1]\n2. 計算結果(仮定断面ごとの各項目最大値)\n1段目1(pond1_1.dat)\n"
                            "仮定断面 流入量 放流量 池内浸透量 水 位 湛水面積 貯 留 量 浸透施設考慮\n"
                            "No 1 3.0611 0.2932 0.2489 10.722 4,040.84 貯 留 量 4,138.44\n2段目1(pond2_1.dat)(最終池)\n"
                            "仮定断面 流入量 放流量 水 位 湛水面積 貯 留 量\nNo 1 5.1325 0.9573 10.585 33,889.39 19,840.70\n"
                            "[page 2]\n流出抑制評価\n2段目1(pond2_1.dat)\nHmax=10.585(m):HWL=12.500\nFmax=33,889.39(m 2 )\n";
    EXPECT_TRUE(RunCheck("peak-vs-labels", two).empty()) << ::testing::PrintToString(RunCheck("peak-vs-labels", two));
    // a formula of the conditions after a text that speaks of a hydrograph is no graph's label
    const std::string formula = text(false, "14.500") + "[page 3]\n(3)貯留浸透モデルによる浸透量等の算定方法\n"
                                                         "1流入量:浸透施設に流入するハイドログラフを作成する。\nS'n<In+Smaxのとき Qo=0\n";
    EXPECT_TRUE(RunCheck("peak-vs-labels", formula).empty()) << ::testing::PrintToString(RunCheck("peak-vs-labels", formula));
}

// A two-tank pond's circular flap gate, routed as its rectangle, is drawn as the rectangle of the
// row under the circle's; a single pond's circle is drawn as entered.
TEST(ReportCrossCheck, HoldsAFlapGateRoutedAsItsRectangleToThatRow)
{
    const auto text = [](const char* group, const char* sill) {
        return std::string("[page 1]\n【データファイル名】 pond1_1.dat\n1. 計算条件\nCase 段目 放流施設名 敷高 形状 寸法\n") + group +
               " No 1 1 ｹﾞｰﾄ 10.000 φ 0.340\n(矩形換算) 10.019 □ 0.301×0.301\n[page 2]\n" +
               (*group ? std::string("(") + group + ")\n" : std::string()) + "No1-1段目 矩形オリフィス\n敷高HL=" + sill +
               "(m)\nBL=0.301(m)\n";
    };
    EXPECT_TRUE(RunCheck("sketch-vs-conditions", text("調節池", "10.019")).empty());
    EXPECT_TRUE(RunCheck("sketch-vs-conditions", text("調節池", "10.000")).empty());
    EXPECT_EQ(RunCheck("sketch-vs-conditions", text("調節池", "10.020")),
              std::vector<std::string>{"pond1_1.dat: sketch p.2 (調節池) No1-1段目: HL 10.020 ≠ conditions p.1 10.000"});
    EXPECT_EQ(RunCheck("sketch-vs-conditions", text("", "10.019")),
              std::vector<std::string>{"pond1_1.dat: sketch p.2 No1-1段目: HL 10.019 ≠ conditions p.1 10.000"});
    // A pond of one case after a pond of two prints its rows without a case number: they are case
    // 1 all the same. The sluice gate formula's table of the conduits, later, lists the circle as
    // entered under "No 1": it is not the conditions table.
    const auto after = [](const char* sill) {
        return std::string("[page 1]\n【データファイル名】 pond1_2.dat\n1. 計算条件\nCase 段目 放流施設名 敷高 形状 寸法\n"
                           "No 1 1 ｵﾘﾌｨｽ 10.000 □ 0.300×0.300\nNo 2 1 ｵﾘﾌｨｽ 10.000 □ 0.200×0.200\n"
                           "【データファイル名】 pond1_3.dat\nCase 段目 放流施設名 敷高 形状 寸法\n"
                           "調節池 1 ﾌﾗｯﾌﾟｹﾞｰﾄ 10.000 φ 0.340\n(矩形換算) 10.019 □ 0.301×0.301\n"
                           "[page 2]\n【データファイル名】 pond1_3.dat\n(調節池)\nNo1-1段目 矩形オリフィス\n敷高HL=") +
               sill + "(m)\nBL=0.301(m)\n[page 3]\n【データファイル名】 pond1_3.dat\n"
                      "Case 段目 放流施設名 敷 高 呑口 ｵﾘﾌｨｽ長さ 流入損失 ｵﾘﾌｨｽ粗度\n"
                      "調節池 No 1 1 ﾌﾗｯﾌﾟｹﾞｰﾄ 10.000 φ 0.000 0.000 0.000\n";
    };
    EXPECT_TRUE(RunCheck("sketch-vs-conditions", after("10.019")).empty())
        << ::testing::PrintToString(RunCheck("sketch-vs-conditions", after("10.019")));
    EXPECT_EQ(RunCheck("sketch-vs-conditions", after("10.020")),
              std::vector<std::string>{"pond1_3.dat: sketch p.2 (調節池) No1-1段目: HL 10.020 ≠ conditions p.1 10.000"});
}

TEST(ReportCrossCheck, AChecksNameIsKnown)
{
    EXPECT_EQ(RunCheck("no-such-check", ""), std::vector<std::string>{"no check no-such-check"});
}

}  // namespace
}  // namespace kelvo::testing::crosscheck
