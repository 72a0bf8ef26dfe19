// The planned-sediment reports of both methods, calculated by the tool's own calculations, drawn by
// the print dispatcher (job kind 5) with the report fonts on portrait and landscape paper, written
// as a PDF and read back: the approved text, every word inside the printable area, no two words
// overlapping, no empty page, and the volumes the calculation left printed. A last test prints
// each method as the user does, from its screen through the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tools/taisa/ptaisajokyo.h"
#include "tools/taisa/ptaisakouku.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {
namespace {

// Three items over eight years of construction, four of them the development period.
void ScheduleFixture(Model& m)
{
    m.SedimentMethod = kTaisaBySchedule;
    m.SedimentItemCount = 3;
    m.SedimentDevYears = 4;
    const char* names[] = {"開発地", "非開発地", "工区Ａ　造成法面"};
    const double vt[] = {150, 15, 300};
    const double areas[3][8] = {{1.2, 2.0, 1.5, 0.8, 0.5, 0.3, 0.2, 0.1},
                                {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
                                {0.3, 0.6, 0.4, 0.2, 0.1, 0.05, 0.05, 0.02}};
    for (int i = 1; i <= 3; ++i) {
        m.TaisaAreaName(i) = names[i - 1];
        m.TaisaUnitVolume(i) = vt[i - 1];
        for (int k = 1; k <= 8; ++k) m.TaisaArea(i, k) = areas[i - 1][k - 1];
    }
    m.SedimentYears = TaisaYearCount(m);
    PtaisaKkeisan(m);
}

// Four items removed every year, 5 design years; the first the worked example (Vt 150, A 2.5).
void RemovalFixture(Model& m)
{
    m.SedimentMethod = kTaisaByRemoval;
    m.SedimentItemCount = 4;
    m.SedimentYears = 5;
    const char* names[] = {"開発地", "非開発地", "原地", "その他"};
    const double vt[] = {150, 15, 1, 100};
    const double areas[] = {2.5, 4.0, 1.2, 0.35};
    for (int i = 1; i <= 4; ++i) {
        m.TaisaAreaName(i) = names[i - 1];
        m.TaisaUnitVolume(i) = vt[i - 1];
        m.TaisaArea(i, 1) = areas[i - 1];
    }
    PtaisaJkeisan(m);
}

report::PageDocument Pages(const report::TextMetrics& metrics, bool landscape, void (*fill)(Model&))
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    m.AreaFormatWide = "###0.000";
    m.TaisaFilePath = "/home/user/KELVO/DATA/東谷団地堆砂.tai";
    m.TaisaTitle = "東谷団地　調整池の計画堆砂量";
    m.TaisaOfficeName = "〇〇建設コンサルタント株式会社";
    fill(m);
    m.PrintJobKind = kPrintJobTaisa;
    m.PrintJobSubKind = 0;
    NullProgress progress;
    report::PrintDispatch(doc.pp, report::ReportPages(), report::kDispatchDraw, progress);
    return doc.finish();
}

struct Case {
    const char* name;
    bool landscape;
    void (*fill)(Model&);
    std::vector<std::string> volumes;  // texts of the calculated volumes the report must hold
};

const Case kCases[] = {
    {"taisa_schedule_portrait", false, ScheduleFixture, {}},
    {"taisa_schedule_landscape", true, ScheduleFixture, {}},
    {"taisa_removal_portrait", false, RemovalFixture, {"727"}},
    {"taisa_removal_landscape", true, RemovalFixture, {"727"}},
};

TEST(TaisaReportPdf, BothMethodsPrintInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Model calculated;
        c.fill(calculated);
        const testing::WrittenPdf pdf(Pages(metrics, c.landscape, c.fill), c.name);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(pdf.compareWithApproved(), "");
        const std::string text = pdf.text();
        EXPECT_EQ(text.find("]\n[page "), std::string::npos) << "an empty page";
        EXPECT_EQ(text.find("/home"), std::string::npos);
        EXPECT_NE(text.find("東谷団地堆砂.tai"), std::string::npos);
        for (const std::string& v : c.volumes) EXPECT_NE(text.find(v), std::string::npos) << v;
        if (calculated.SedimentMethod == kTaisaBySchedule) {
            const int n = calculated.SedimentYears;
            ASSERT_GT(n, 0);
            // the plan volume as the closing line prints it, "#,###,##0"
            const double plan = calculated.TaisaYearCumVolume(n);
            std::string digits = std::to_string(static_cast<long long>(plan));
            if (digits.size() > 3) digits.insert(digits.size() - 3, ",");
            const auto at = text.find("Vmax=");
            ASSERT_NE(at, std::string::npos);
            const auto from = text.find_first_not_of(' ', at + 5);
            EXPECT_EQ(text.substr(from, digits.size() + 2), digits + "(m");
            EXPECT_EQ(calculated.TaisaPlanVolume, plan);
        } else {
            EXPECT_NE(text.find("計画堆砂量(計)"), std::string::npos);
        }
    }
}

// A method screen loaded on the fixture with the result print on, left by its main button ("印刷"):
// the preview draws the report, prints it and writes it as `pdf`.
template <class Screen>
struct ScreenReport : testing::PreviewedReport {
    ScreenReport(void (*fill)(Model&), bool landscape, const std::string& folder, const std::string& pdf)
        : PreviewedReport(folder)
    {
        m.JobKind = kJobTaisaTool;
        m.PrintJobKind = kPrintJobTaisa;
        m.AreaFormatWide = "###0.000";
        m.TaisaFilePath = "/home/user/KELVO/DATA/東谷団地堆砂.tai";
    m.TaisaTitle = "東谷団地　調整池の計画堆砂量";
    m.TaisaOfficeName = "〇〇建設コンサルタント株式会社";
        m.PreviewScale = 1;
        fill(m);
        Screen screen(m, prompt, previewer(pdf), output.printers, output.printers.front());
        screen.load();
        screen.panel().chooseResultPrint(1);
        screen.panel().chooseOrientation(landscape ? 2 : 1);
        route = screen.leaveMain();
    }
};

TEST(TaisaReportPdf, EachMethodScreenPrintsItsReport)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto check = [&](const auto& r, const std::string& name, const std::string& title) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(r.route.has_value());
        ASSERT_FALSE(r.doc.pages.empty());
        ASSERT_EQ(r.output.printed.size(), 1u);
        const testing::WrittenPdf pdf(r.doc, name, testing::Keep::File);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        const std::string text = pdf.text();
        EXPECT_NE(text.find(title), std::string::npos);
        EXPECT_NE(text.find("東谷団地堆砂.tai"), std::string::npos);
    };
    for (bool landscape : {false, true}) {
        const std::string o = landscape ? "_landscape" : "_portrait";
        const std::string folder = dir.filePath(QString::fromStdString("s" + o)).toStdString();
        const ScreenReport<SedimentSchedule> schedule(ScheduleFixture, landscape, folder, folder + ".pdf");
        check(schedule, "taisa_screen_schedule" + o, "計画堆砂量の計算(工事工区面積により算出する場合)");
        const std::string folder2 = dir.filePath(QString::fromStdString("r" + o)).toStdString();
        const ScreenReport<SedimentRemoval> removal(RemovalFixture, landscape, folder2, folder2 + ".pdf");
        check(removal, "taisa_screen_removal" + o, "計画堆砂量の計算(毎年堆積土砂を除去する場合)");
        EXPECT_EQ(removal.m.TaisaVolume(1, 1), 727);
    }
}

}  // namespace
}  // namespace kelvo::gui
