// The flood concentration-time reports as a user gets them: the model as each formula's
// calculation leaves it, the preview of the print job (PrintJobKind 3) draws the report with the
// report fonts, prints it and writes it as a PDF file, on portrait and on landscape paper. Each
// file is checked as it is read: the approved text, every word inside the printable area, no two
// words overlapping, no empty page; the long reach table and the long Kadoya iteration table go on
// over pages.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

float Round1(double v) { return static_cast<float>(std::floor(v * 10 + 0.5) / 10); }

// n reaches of growing length; the velocity, the drop and the time as the reach methods give them.
void Reaches(Model& m, int formula, int n)
{
    m.TocFormula = static_cast<int16_t>(formula);
    m.TocInflowTime = 5;
    m.TocRowCount = static_cast<int16_t>(n);
    double length = 0;
    float t2 = 0;
    for (int i = 1; i <= n; ++i) {
        const double l = 80 + 10 * i, h = i % 3 == 0 ? 0.3 : 1.2;
        const double s = h / l;
        m.TocSectionLength(i) = l;
        m.TocSectionDrop(i) = h;
        m.TocSectionSlope(i) = s;
        m.TocRowCode(i) = static_cast<int16_t>(1 + i % 2);
        double v = 1.5;
        if (formula == 2) v = s >= 0.01 ? 3.5 : s >= 0.005 ? 3.0 : 2.1;
        m.TocSectionVelocity(i) = v;
        const double t = formula == 3 ? (i % 2 == 0 ? 0.83 * l / std::pow(s, 0.6) : 0.36 * l / std::pow(s, 0.5)) / 1000
                                      : l / v / 60;
        m.TocSectionTime(i) = Round1(t);
        length += l;
        t2 += m.TocSectionTime(i);
    }
    m.TocChannelLength = length;
    m.TocFlowTime = t2;
    m.TocResult = m.TocInflowTime + t2;
}

void Velocity(Model& m) { Reaches(m, 1, 50); }
void Kraven(Model& m) { Reaches(m, 2, 50); }
void Rziha(Model& m) { Reaches(m, 3, 12); }

// L 1000 m, H 10 m, a natural basin: S 0.01, K 10000, tc 63.2 min.
void Doken(Model& m)
{
    m.TocFormula = 4;
    m.DokenL = 1000, m.DokenH = 10, m.DokenS = 0.01, m.DokenK = 10000;
    m.TocRowCode(1) = 1;
    m.TocResult = static_cast<float>(std::pow(10000.0, 0.7) * 0.00167 * 60);
}

// CA1 10 ha (F1 0.9), CA2 30 ha (F2 0.5), r = 5000 / (t + 40) in minutes: converges at trial 5 to
// tp 33.4637 min.
void Kadoya(Model& m)
{
    m.TocFormula = 5;
    m.KadoyaArea1 = 10, m.KadoyaArea2 = 30, m.KadoyaArea = 40;
    m.TocKadoyaCoef1 = 0.9f, m.TocKadoyaCoef2 = 0.5f, m.TocKadoyaF = 0.6f;
    m.KadoyaCoefCMode = 1, m.TocKadoyaC = 150, m.TocKadoyaAreaKm2 = 0.4f;
    m.KadoyaFormulaForm = kFormulaFormGeneral;
    m.KadoyaA = 5000, m.KadoyaB = 40, m.KadoyaN = 1, m.KadoyaM = 1;
    m.KadoyaTimeUnit = 1, m.KadoyaTiDivisor = 1, m.KadoyaTiUnitText = "分";
    double r = 300;
    for (int k = 1; k <= kKadoyaTrials; ++k) {
        const double re = m.TocKadoyaF * r, pow = std::pow(re, -0.35);
        const double tp = m.TocKadoyaC * std::pow(static_cast<double>(m.TocKadoyaAreaKm2), 0.22) * pow;
        const double ri = m.KadoyaA / (tp + m.KadoyaB);
        m.TocKadoyaRTrial(k) = r, m.TocKadoyaReTrial(k) = re, m.TocKadoyaRePowTrial(k) = pow;
        m.TocKadoyaTpTrial(k) = tp, m.TocKadoyaRFormulaTrial(k) = ri;
        m.KadoyaConvergedStep = static_cast<int16_t>(k);
        if (std::fabs(r - ri) <= 0.05) break;
        r = ri;
    }
}

// The root form in hours, with a table of 50 trials (as long as the iteration may run) so that it
// goes on over pages.
void KadoyaLongHours(Model& m)
{
    Kadoya(m);
    m.KadoyaFormulaForm = kFormulaFormKinki;
    m.KadoyaA = 1000, m.KadoyaB = -0.5, m.KadoyaN = 1, m.KadoyaM = 2;
    m.KadoyaTimeUnit = 2, m.KadoyaTiDivisor = 60, m.KadoyaTiUnitText = "時間";
    for (int k = 1; k <= kKadoyaTrials; ++k) {
        m.TocKadoyaRTrial(k) = 300 - 4.5 * k, m.TocKadoyaReTrial(k) = 0.6 * m.TocKadoyaRTrial(k);
        m.TocKadoyaRePowTrial(k) = std::pow(m.TocKadoyaReTrial(k), -0.35);
        m.TocKadoyaTpTrial(k) = 150 * std::pow(0.4, 0.22) * m.TocKadoyaRePowTrial(k) / 60;
        m.TocKadoyaRFormulaTrial(k) = m.TocKadoyaRTrial(k) - 4.5;
    }
    m.KadoyaConvergedStep = kKadoyaTrials;
}

struct Case {
    const char* name;
    std::function<void(Model&)> fill;
    const char* title;
    int minPages;  // pages at the least, portrait and landscape
    int minPagesLandscape;
};

const Case kCases[] = {
    {"toc_velocity", Velocity, "等流流速法による洪水到達時間計算", 1, 1},
    {"toc_kraven", Kraven, "クラーヘン公式による洪水到達時間計算", 2, 2},
    {"toc_rziha", Rziha, "ルチハ式による洪水到達時間算定表", 1, 1},
    {"toc_doken", Doken, "土研式による洪水到達時間算定表", 1, 1},
    {"toc_kadoya", Kadoya, "角屋式による洪水到達時間算定表", 1, 1},
    {"toc_kadoya_long_hours", KadoyaLongHours, "角屋式による洪水到達時間算定表", 3, 3},
};

TEST(TocReportPdf, EachFormulaPrintsInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto fill = [&c](Model& m) {
            m.FormulaBFormat = "####0.000";
            c.fill(m);
        };
        testing::ExpectToolReportAsApproved(
            c.name, kJobTocTool, kPrintJobToc, fill,
            [&c](const testing::PreviewedReport& r, bool landscape, const std::string& text) {
                EXPECT_GE(static_cast<int>(r.doc.pages.size()), landscape ? c.minPagesLandscape : c.minPages);
                EXPECT_NE(text.find(c.title), std::string::npos);
            });
    }
}

}  // namespace
}  // namespace kelvo::gui
