// The simplified method's report of fixture data as a user gets it: each fixture is calculated by
// the tool's own steps, "印刷" of the print step previews it, and the preview draws the report with
// the report fonts, prints it and writes it as a PDF file. The file is checked as it is read: the
// approved text, every word inside the printable area, no two words overlapping, no page without
// content; the printed adopted volume is the tool's, and the printed t1, R1 and R2 of the combined
// reduction give its Vcs. A last test draws the longest per-pitch volume table and reports its
// pages and time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/projectvalues.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tools/kanben/combinedvolume.h"
#include "tools/kanben/gatomenu.h"
#include "tools/kanben/gteigenryos.h"
#include "tools/kanben/infiltrationpondvolume.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/offsitevolume.h"
#include "tools/kanben/pondingtime.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo::gui {
namespace {

// ---- Fixtures: the inputs of each kind, calculated as the tool's screens calculate them ----------

void Common(Model& m, int16_t kind, int16_t site, int16_t form, int16_t unit)
{
    m.KanbenStd = 0;
    m.KanbenKind = kind;
    m.KanbenSite = site;
    m.KanbenFormulaForm = form;
    m.KanbenTiUnit = unit;
    m.FormulaBFormat = "####0.000";
    m.KanbenPitch = 1;
    m.KanbenPitchPrint = 2;
    m.KanbenTitle = "東谷団地開発に伴う調節池";
    m.KanbenOfficeName = "東谷土木事務所";
    m.ToolFilePath = "/data/東谷団地.knb";
}

// The on-site input screen's load and "計算実行" of the storage kinds.
void StorageCalculate(Model& m)
{
    CHORYUONLY(m);
    KanbenCalculate(m);
}

// Kind 1 on site, form 0, ti in minutes: A 20 ha, f 0.9, r = 5000 / (t + 40), T 120 min, Qc 1.5
// m3/s; the ponding time of a 4000 m2 storage draining through a 0.5 m2 orifice.
void Kind1OnSite(Model& m)
{
    Common(m, kKanbenKindStorage, kKanbenOnSite, kFormulaFormGeneral, kKanbenTiMinutes);
    m.KanbenArea = 20, m.KanbenCoefF = 0.9f, m.KanbenA = 5000, m.KanbenB = 40, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 120, m.KanbenQc = 1.5f;
    StorageCalculate(m);
    m.DrainArea = 4000, m.DrainCoefC = 0.6f, m.DrainOrificeArea = 0.5f, m.DrainH1(1) = 3.0f, m.DrainH2 = 0.3f;
    ASSERT_EQ(HAISUIKEISAN(m), std::nullopt);
}

// Kind 1 off site, form 1, ti in hours: A 35 ha, f 0.8, r = 60 / (t + 0.3)^(3/5), T 24 hours,
// Qc 0.8 m3/s.
void Kind1OffSiteHours(Model& m)
{
    Common(m, kKanbenKindStorage, kKanbenOffSite, kFormulaFormNagano, kKanbenTiHours);
    m.KanbenArea = 35, m.KanbenCoefF = 0.8f, m.KanbenA = 60, m.KanbenB = 0.3, m.KanbenN = 3, m.KanbenM = 5;
    m.KanbenDuration = 1440, m.KanbenQc = 0.8f;
    StorageCalculate(m);
}

// Kind 1 off site, form 0, ti in minutes: A 30 ha, f 0.6, r = 81 / (t^(2/5) - 0.841), T 60 min,
// Qc 0.3 m3/s: two solutions, V falling to a local minimum near 2.4 min and rising to its maximum
// near 1,099 min.
void Kind1TwoSolutions(Model& m)
{
    Common(m, kKanbenKindStorage, kKanbenOffSite, kFormulaFormGeneral, kKanbenTiMinutes);
    m.KanbenArea = 30, m.KanbenCoefF = 0.6f, m.KanbenA = 81, m.KanbenB = -0.841, m.KanbenN = 2, m.KanbenM = 5;
    m.KanbenDuration = 60, m.KanbenQc = 0.3f;
    StorageCalculate(m);
}

// Kind 2, form 0: A 10 ha, f 0.8, r = 1000 / (t + 10), T 60 min, K 0.001 cm/s, a' 1000 m2.
void Kind2(Model& m)
{
    Common(m, kKanbenKindInfilPond, 0, kFormulaFormGeneral, kKanbenTiMinutes);
    m.KanbenArea = 10, m.KanbenCoefF = 0.8f, m.KanbenA = 1000, m.KanbenB = 10, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 60, m.KanbenInfilK = 0.001f, m.KanbenInfilPondArea = 1000;
    SINTOONLY(m);
    KanbenCalculate(m);
}

struct SubArea {
    int16_t zone;
    const char* name;
    double area;  // m2
    float coef;
    double basinQ, basinN, trenchQ, trenchN;
};

// The sub-area table's rows and their sums.
void SubAreas(Model& m, std::initializer_list<SubArea> rows)
{
    int r = 0;
    for (const SubArea& s : rows) {
        ++r;
        m.KanbenRowZone(r) = s.zone;
        m.KanbenFacilityName(r) = s.name;
        m.KanbenFacArea(r) = s.area;
        m.KanbenSubCoef(r) = s.coef;
        m.KanbenSubBasinQ(r) = s.basinQ;
        m.KanbenSubBasinN(r) = s.basinN;
        m.KanbenSubTrenchQ(r) = s.trenchQ;
        m.KanbenSubTrenchN(r) = s.trenchN;
    }
    m.KanbenFacilityRows = static_cast<int16_t>(r);
    KanbenSubAreaSums(m);
}

// Kind 3 on site, form 0: A 5 ha, f 0.9, r = 5000 / (t + 40), T 120 min, Qc 0.3 m3/s, the treated
// zone of two sub-areas with basins and trenches.
void Kind3OnSite(Model& m)
{
    Common(m, kKanbenKindWithInfil, kKanbenOnSite, kFormulaFormGeneral, kKanbenTiMinutes);
    m.KanbenArea = 5, m.KanbenCoefF = 0.9f, m.KanbenA = 5000, m.KanbenB = 40, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 120, m.KanbenQc = 0.3f;
    m.FcFormula = 0;
    SubAreas(m, {{1, "住宅地", 20000, 0.9f, 0.5, 40, 0.2, 300}, {1, "道路", 8000, 0.9f, 0, 0, 0.3, 500},
                 {2, "公園", 22000, 0.3f, 0, 0, 0, 0}});
    // the on-site input screen takes the treated zone's Q and area
    m.KanbenVcr = m.KanbenRm;
    m.KanbenSumArea = m.KanbenA1Infil;
    StorageCalculate(m);
}

// Kind 3 off site, form 0: the two zones of the mixed-area method, Tpch 10 min, T 1440 min,
// Qc 0.005 m3/s, Z 2 (the flow exceeds Qc: a pond is needed).
void Kind3OffSite(Model& m)
{
    Common(m, kKanbenKindWithInfil, kKanbenOffSite, kFormulaFormGeneral, kKanbenTiMinutes);
    m.KanbenA = 1000, m.KanbenB = 10, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenOffTpch = 10, m.KanbenDuration = 1440, m.KanbenQc = 0.005f, m.KanbenZ = 2;
    m.KanbenTiFactor = 1, m.KanbenTiUnitText = "　分";
    m.KanbenTimeBasis = kKanbenTimeBasisResult;
    m.FcFormula = 0;
    SubAreas(m, {{1, "住宅地", 1000, 0.9f, 0.5, 10, 0.2, 20}, {2, "公園", 500, 0.5f, 0, 0, 0, 0},
                 {1, "道路", 300, 0.9f, 0, 0, 0.3, 40}});
    ASSERT_TRUE(OFFSIOTKEISAN(m).ran);
    ASSERT_EQ(m.KanbenOffPondNeeded, kKanbenPondNeeded);
}

// Kind 4, form 2: A 10 ha, f 0.9, r = 500 / (sqrt(t) + 0.5), T 60 min, Qc 0.3 m3/s; V' of the
// on-site input screen, then the facility table of a storage tank and two infiltration facilities.
void Kind4(Model& m)
{
    Common(m, kKanbenKindWithStorage, 0, kFormulaFormKinki, kKanbenTiMinutes);
    m.KanbenArea = 10, m.KanbenCoefF = 0.9f, m.KanbenA = 500, m.KanbenB = 0.5, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 60, m.KanbenQc = 0.3f;
    StorageCalculate(m);
    const struct {
        const char* name;
        double si, vci, q;
    } rows[] = {{"貯留槽", 1.0, 300, 0}, {"浸透ます", 2.0, 0, 0.2}, {"浸透トレンチ", 1.5, 0, 0.15}};
    int i = 0;
    for (const auto& r : rows) {
        ++i;
        m.KanbenFacilityName(i) = r.name;
        m.KanbenFacArea(i) = r.si;
        m.KanbenFacVolume(i) = r.vci;
        m.KanbenFacQ(i) = r.q;
    }
    m.KanbenFacilityRows = static_cast<int16_t>(i);
    const CombinedVolumeView view = teikeisan(m);
    ASSERT_FALSE(view.areaOver);
    ASSERT_EQ(m.KanbenReductionKind, kKanbenReduceBoth);
}

// Kind 5, form 0: A 2 ha, f 0.9, r = 5000 / (t + 40), T 120 min, Qc 0.05 m3/s; the infiltration
// facility table (Ai ha, fc l/hr per m, L m) and its totals, then the on-site input screen.
void Kind5(Model& m)
{
    Common(m, kKanbenKindCombinedInfil, 0, kFormulaFormGeneral, kKanbenTiMinutes);
    m.KanbenArea = 2, m.KanbenCoefF = 0.9f, m.KanbenA = 5000, m.KanbenB = 40, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 120, m.KanbenQc = 0.05f;
    m.KanbenFacilityRows = 2;
    m.KanbenFacilityName(1) = "浸透トレンチ";
    m.KanbenFacArea(1) = 0.5, m.KanbenFacVolume(1) = 200, m.KanbenFacQ(1) = 100;
    m.KanbenFacilityName(2) = "浸透ます";
    m.KanbenFacArea(2) = 0.25, m.KanbenFacVolume(2) = 300, m.KanbenFacQ(2) = 50;
    KanbenInfilFacilityTotals(m);
    StorageCalculate(m);
}

struct Case {
    const char* name;
    void (*fill)(Model&);
    bool landscape;
    // Layout faults of the pages as they stand, each expected.
    std::vector<std::string> knownFaults = {};
};

const Case kCases[] = {
    {"kanben_storage_onsite_portrait", Kind1OnSite, false},
    {"kanben_storage_onsite_landscape", Kind1OnSite, true},
    {"kanben_storage_offsite_hours", Kind1OffSiteHours, false},
    {"kanben_storage_two_solutions", Kind1TwoSolutions, false},
    {"kanben_infiltration_pond", Kind2, false},
    {"kanben_with_infil_onsite", Kind3OnSite, false},
    {"kanben_mixed_area_portrait", Kind3OffSite, false},
    // in landscape the zone's quadratic goes on the line of "となり、t1^1/1 = X とおいて上式を整理すると、"
    {"kanben_mixed_area_landscape", Kind3OffSite, true},
    {"kanben_combined_reduction", Kind4, false},
    {"kanben_combined_infil", Kind5, false},
};

using PrintedReport = testing::KanbenPrintedReport;

// A volume as the report writes a result: whole m3 with thousands separators from 10000 m3 up (the
// volume rounded to hundreds), else to 0.001 m3; `exact` always to 0.001 m3.
std::string VolumeText(double v, bool exact = false)
{
    const bool whole = !exact && v >= 10000;
    char digits[64];
    std::snprintf(digits, sizeof digits, whole ? "%.0f" : "%.3f", v);
    std::string s = digits;
    const std::size_t point = s.find('.');
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(point == std::string::npos ? s.size() : point) - 3; at > 0; at -= 3)
        s.insert(static_cast<std::size_t>(at), ",");
    return s;
}

// The volume the tool adopted for the model's kind.
double AdoptedVolume(const Model& m)
{
    const int choice = m.KanbenValueChoice == 0 ? 1 : m.KanbenValueChoice;
    switch (m.KanbenKind) {
    case kKanbenKindInfilPond: return m.KanbenRootVAdopted(choice);
    case kKanbenKindWithInfil:
        if (m.KanbenSite == kKanbenOffSite) return m.KanbenVolumeRounded;
        return m.KanbenRootVAdopted(choice);
    case kKanbenKindWithStorage: return m.KanbenVNetRounded;
    default: return m.KanbenRootVAdopted(choice);
    }
}

// The number right after the first `label` of `text` at or after `from` ("" when not there).
std::string NumberAfter(const std::string& text, const std::string& label, std::size_t from = 0)
{
    const std::size_t at = text.find(label, from);
    if (at == std::string::npos) return "";
    std::size_t b = at + label.size();
    while (b < text.size() && text[b] == ' ') ++b;
    std::size_t e = b;
    while (e < text.size() && (std::isdigit(static_cast<unsigned char>(text[e])) || text[e] == '.' || text[e] == ',' || text[e] == '-')) ++e;
    return text.substr(b, e - b);
}

// The number that ends right before the first `marker` of `text` at or after `from` (blanks
// between them passed over); "" when not there.
std::string NumberBefore(const std::string& text, const std::string& marker, std::size_t from = 0)
{
    const std::size_t at = text.find(marker, from);
    if (at == std::string::npos) return "";
    std::size_t e = at;
    while (e > 0 && text[e - 1] == ' ') --e;
    std::size_t b = e;
    while (b > 0 && (std::isdigit(static_cast<unsigned char>(text[b - 1])) || text[b - 1] == '.' || text[b - 1] == ',' || text[b - 1] == '-')) --b;
    return text.substr(b, e - b);
}

double Number(std::string s)
{
    std::erase(s, ',');
    return s.empty() ? std::nan("") : std::stod(s);
}

// The combined reduction's printed infiltration part reproduces itself: R2 = rc t1 / 60 from the
// printed rc and t1, Vcs = (R1 + R2) S 10 from the printed R1, R2 and S, each within the printed
// rounding (0.0005 per printed value, carried through the products); and it is the tool's Vcs.
void CheckInfiltrationReduction(const Model& m, const std::string& text)
{
    const std::size_t rcAt = text.find("式2-(5)より求める");
    ASSERT_NE(rcAt, std::string::npos);
    const double rc = Number(NumberBefore(text, "(mm/hr)", rcAt));
    const double t1 = Number(NumberAfter(text, "t1を求めると、t1 ="));
    const std::size_t r1At = text.find("R1=(", text.find("R1、R2(mm)を求める"));
    ASSERT_NE(r1At, std::string::npos);
    const double r1 = Number(NumberBefore(text, "(mm)", r1At));
    const std::size_t r2At = text.find("R2=", r1At);
    const double r2 = Number(NumberBefore(text, "(mm)", r2At));
    const std::size_t vcsAt = text.find("Vcs=(", r2At);
    ASSERT_NE(vcsAt, std::string::npos);
    EXPECT_EQ(Number(NumberAfter(text, "Vcs=(", vcsAt)), r1);
    EXPECT_EQ(Number(NumberAfter(text, "+", vcsAt)), r2);
    const double s = Number(NumberAfter(text, ")×", vcsAt));
    const double vcs = Number(NumberBefore(text, "(m3", vcsAt));
    SCOPED_TRACE("rc " + std::to_string(rc) + " t1 " + std::to_string(t1) + " R1 " + std::to_string(r1) + " R2 " +
                 std::to_string(r2) + " S " + std::to_string(s) + " Vcs " + std::to_string(vcs));
    constexpr double kHalfUnit = 0.0005;  // half the last printed digit of every value
    EXPECT_GT(t1, 0);
    EXPECT_LT(t1, m.KanbenDuration);  // the fixture's rc is reached within the rain
    EXPECT_NEAR(r2, rc * t1 / 60, kHalfUnit + kHalfUnit * (t1 + rc) / 60 + 1e-9);
    EXPECT_NEAR(vcs, (r1 + r2) * s * 10, kHalfUnit + (2 * kHalfUnit * s + kHalfUnit * (r1 + r2)) * 10 + 1e-9);
    EXPECT_NEAR(vcs, m.KanbenVcs, kHalfUnit);
}

TEST(KanbenReportPdf, FixtureReportsPrintInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string exported = dir.filePath(QString::fromUtf8(c.name) + ".pdf").toStdString();
        PrintedReport r(c.fill, c.landscape, dir.filePath(QString::fromUtf8(c.name)).toStdString(), exported);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(r.route.has_value());
        EXPECT_EQ(*r.route, Route::next("fileout"));
        ASSERT_FALSE(r.doc.pages.empty());
        ASSERT_NO_FATAL_FAILURE(testing::ExpectPrintedWhole(r, exported));
        const std::optional<std::string> printed = testing::ExpectPrintedAsApproved(r.doc, c.name, c.knownFaults);
        ASSERT_TRUE(printed.has_value());
        const std::string& text = *printed;

        // the tool's adopted volume is printed
        const double adopted = AdoptedVolume(r.m);
        EXPECT_GT(adopted, 0);
        EXPECT_NE(text.find(VolumeText(adopted)), std::string::npos) << VolumeText(adopted);
        if (r.m.KanbenKind == kKanbenKindWithStorage) CheckInfiltrationReduction(r.m, text);
        // of two solutions the page adopts the root of the larger volume
        if (r.m.KanbenSolutionCount == 2) {
            const int choice = r.m.KanbenValueChoice == 2 ? 2 : 1;
            EXPECT_GT(r.m.KanbenRootV(choice), r.m.KanbenRootV(3 - choice));
            char adoptedRoot[64];
            std::snprintf(adoptedRoot, sizeof adoptedRoot, "X=%.3fを採用", r.m.KanbenSolutionX(choice));
            EXPECT_NE(text.find(adoptedRoot), std::string::npos) << adoptedRoot;
        }
        // the scan of formula forms 1 and 2 states its Vi as computed, the value the summary works
        // on; a rounded design value follows on its own line
        const std::size_t scanAt = text.find("必要調節容量 Vi=");
        if (scanAt != std::string::npos) {
            const int choice = r.m.KanbenValueChoice == 0 ? 1 : r.m.KanbenValueChoice;
            EXPECT_EQ(NumberAfter(text, "必要調節容量 Vi=", scanAt), VolumeText(r.m.KanbenRootV(choice), true));
            if (r.m.KanbenRootV(choice) >= 10000) {
                EXPECT_EQ(NumberAfter(text, "\n", scanAt), VolumeText(r.m.KanbenRootVAdopted(choice)));
            }
        }
    }
}

// The longest per-pitch volume table: kind 1 on site with T 5760 min at a pitch of 1 min (5760
// pitches, the table's limit) and the per-pitch print on, previewed and written as a PDF. The pages
// and the time of the preview's drawing and export are recorded, not judged.
TEST(KanbenReportPdf, LongestPitchTableIsWrittenWhole)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto fill = [](Model& m) {
        Kind1OnSite(m);
        m.KanbenDuration = 5760;
        m.KanbenPitchPrint = 1;
        StorageCalculate(m);
        KanbenFillPitchVolumes(m);  // "次画面" of the on-site input screen
    };
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "横" : "縦");
        const std::string name = landscape ? "pitches_landscape" : "pitches_portrait";
        const std::string exported = dir.filePath(QString::fromStdString(name + ".pdf")).toStdString();
        const auto start = std::chrono::steady_clock::now();
        PrintedReport r(fill, landscape, dir.filePath(QString::fromStdString(name)).toStdString(), exported);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(r.m.KanbenStepCount, kKanbenMaxSteps);
        ASSERT_EQ(r.output.pdfs, std::vector<std::string>{exported});
        const int pages = testing::ReadPdfInfo(exported).pages;
        EXPECT_EQ(pages, static_cast<int>(r.doc.pages.size()));
        const std::string text = testing::PdfNormalisedText(exported);
        EXPECT_NE(text.find("tiとViの関係"), std::string::npos);
        EXPECT_NE(text.find("5760 5760.00000"), std::string::npos) << "the last pitch";
        EXPECT_EQ(testing::PdfLayoutFaults(exported), std::vector<std::string>{});
        RecordProperty(name + "Pages", pages);
        RecordProperty(name + "Milliseconds", static_cast<int>(seconds * 1000));
        std::printf("longest pitch table, %s: %d pages, preview and PDF in %.2f s\n", landscape ? "landscape" : "portrait",
                    pages, seconds);
    }
}

}  // namespace
}  // namespace kelvo::gui
