// The texts and page mechanics shared by the simplified-method pages (see kanbentext.h).
#include "report/pages/kanben/kanbentext.h"

#include <cmath>

#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

// The cover's rows: row n at PrintTopMm + 20 + 5 n mm; its heading 6 mm high.
constexpr float kCoverRowsTopMm = 20;
constexpr float kCoverHeadingMm = 6;

constexpr int kKindStorage = 1;
constexpr int kKindWithInfil = 3;
constexpr int kKindWithStorage = 4;
constexpr int kKindCombinedInfil = 5;
constexpr int kSiteOn = 1;
// The KanbenTiUnit value that selects hours; KanbenScanStatement words any other value as minutes.
constexpr int kTiHours = 2;
constexpr int kSecondSolution = 2;

// Strips only the one-byte blank at both ends, so a full-width blank at an edge stays and also
// shields half-width blanks behind it. Blanks inside the text are kept.
std::string TrimHalfWidthBlanks(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    // A text that is empty or all blanks has no first character to keep; substr would throw if it
    // were given npos as its start.
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace

std::string KanbenR(double value, std::string_view mask) { return FormatR(value, mask); }
// The float overloads keep a single from being widened to double before formatting, which could
// bring out digits that the single does not really hold.
std::string KanbenR(float value, std::string_view mask) { return FormatR(value, mask); }
std::string KanbenF(double value, std::string_view mask) { return VbFormat(value, mask); }
std::string KanbenF(float value, std::string_view mask) { return VbFormat(value, mask); }
std::string KanbenG(double value) { return NumText(value); }

double KanbenRootTime(const Model& m, int i)
{
    // A stored root of 0 or below counts as not kept.
    const double root = m.KanbenSolutionRootT(i);
    return root > 0 ? root : m.KanbenSolutionT(i);
}

std::string KanbenLongestDurationSentence(double rootTime, const std::string& unit)
{
    constexpr std::string_view kTimeMask = "##,###,##0.000";
    const std::string longest = VbFormat(kKanbenLongestDuration, kTimeMask) + unit;
    // Both times use the same mask, so they compare digit for digit: a root time of 6000 with the
    // unit 分 opens the sentence as "t=6,000.000分".
    return "t=" + VbFormat(rootTime, kTimeMask) + unit + "は本方法で扱う降雨継続時間の上限" + longest +
           "を超えるため、t=" + longest + "を採用する。";
}
std::string KanbenG(float value) { return NumText(value); }

std::string KanbenFacilityQandN(const Model& m, int i)
{
    // Each mask ends in a blank that separates the columns. While the values fit their masks, a
    // row is 3 × (9 + 6) = 45 characters wide, so rows line up under each other.
    return KanbenR(m.KanbenSubBasinQ(i), "###0.000 ") + KanbenR(m.KanbenSubBasinN(i), "####0 ") +
           KanbenR(m.KanbenSubTrenchQ(i), "###0.000 ") + KanbenR(m.KanbenSubTrenchN(i), "####0 ") +
           KanbenR(m.KanbenSubPavementQ(i), "###0.000 ") + KanbenR(m.KanbenSubPavementN(i), "####0 ");
}

std::string KanbenFacilityQtimesN(const Model& m, int i)
{
    return KanbenR(m.KanbenSubBasinQN(i), "#####0.000 ") + KanbenR(m.KanbenSubTrenchQN(i), "#####0.000 ") +
           KanbenR(m.KanbenSubPavementQN(i), "#####0.000 ") + KanbenR(m.KanbenSubQN(i), "#####0.000");
}

std::string KanbenQtimesNTotals(const Model& m)
{
    // The masks must stay the same as in KanbenFacilityQtimesN, or the totals no longer stand
    // under their columns.
    return KanbenR(m.KanbenQNBasinsSum, "#####0.000 ") + KanbenR(m.KanbenQNTrenchSum, "#####0.000 ") +
           KanbenR(m.KanbenQNPavementSum, "#####0.000 ") + KanbenR(m.KanbenRm, "#####0.000");
}

std::string KanbenBSign(const Model& m) { return m.KanbenB < 0 ? " -" : " +"; }

std::string KanbenBMagnitude(const Model& m)
{
    const std::string mask = m.FormulaBFormat.empty() ? std::string(kKanbenBMaskDefault) : m.FormulaBFormat;
    // The sign is dropped here because KanbenBSign prints it: b = -0.5 gives " -" and, with the
    // default mask, "0.500", joined as " -0.500".
    return VbFormat(std::fabs(m.KanbenB), mask);
}

std::string KanbenExpNM(const Model& m) { return ExponentText(m.KanbenN, m.KanbenM); }
std::string KanbenExpMN(const Model& m) { return ExponentText(m.KanbenM, m.KanbenN); }
std::string KanbenRatioNM(const Model& m) { return RatioText(m.KanbenN, m.KanbenM); }

int KanbenEffectiveKind(const Model& m)
{
    // An area of exactly 0 leaves nothing to combine, so kind 5 prints as plain kind 1.
    if (m.KanbenKind == kKindCombinedInfil && m.KanbenSumArea == 0) return kKindStorage;
    // Both amounts must be 0 to fall back: with KanbenVcr 0 and KanbenSumQcs 12 the kind stays 4.
    if (m.KanbenKind == kKindWithStorage && m.KanbenVcr == 0 && m.KanbenSumQcs == 0) return kKindStorage;
    return m.KanbenKind;
}

bool KanbenInfiltrationCase(const Model& m, int effectiveKind)
{
    return effectiveKind == kKindCombinedInfil || (effectiveKind == kKindWithInfil && m.KanbenSite == kSiteOn);
}

bool KanbenReductionFollows(const Model& m)
{
    // Tests the stored kind and is the exact opposite of the kind 4 fallback in
    // KanbenEffectiveKind; change the two together.
    return m.KanbenKind == kKindWithStorage && (m.KanbenVcr != 0 || m.KanbenSumQcs != 0);
}

// Any stored value other than 2 becomes 1, so callers get only 1 or 2.
int KanbenChoiceK(const Model& m) { return m.KanbenValueChoice == kSecondSolution ? kSecondSolution : 1; }

std::string KanbenScanStatement(const Model& m)
{
    if (m.KanbenTiUnit == kTiHours)
        return "tiを0.1時間から5760時間(240日)まで、0.1時間刻みで変化させ、Viを求めた結果、";
    return "tiを0.1分から5760分(96時間)まで、0.1分刻みで変化させ、Viを求めた結果、";
}

bool KanbenVolumeRounded(double volumeM3) { return volumeM3 >= kKanbenRoundFromM3; }

std::string KanbenRoundedVolumeText(double adoptedM3)
{
    // Nothing is rounded to hundreds here, the mask only drops decimals; the caller must pass the
    // volume already rounded, such as 12300 for 12345.
    return KanbenF(adoptedM3, "##,###,##0") + " (m3) (１００未満四捨五入)";
}

std::string KanbenTiUnitTrimmed(const Model& m) { return TrimHalfWidthBlanks(m.KanbenTiUnitText); }

std::string KanbenTiUnitInParentheses(const Model& m)
{
    // the unit text keeps a full-width blank before 分 to align with 時間 on the screens
    std::string unit = TrimHalfWidthBlanks(m.KanbenTiUnitText);
    constexpr std::string_view kFullWidthBlank = "　";
    for (auto at = unit.find(kFullWidthBlank); at != std::string::npos; at = unit.find(kFullWidthBlank))
        unit.erase(at, kFullWidthBlank.size());
    return "(" + unit + ")";
}

void KanbenPrintTable(PagePrinter& pp, float x, int header, int body, int footer)
{
    Model& m = pp.model();
    // These settings stay in the model after the call. The three rule groups are numbered from 1,
    // and their row counts should together match the rows the caller put in PageText.
    m.TableFontSize = kKanbenTableTextMm;
    m.TableRuleCount = 3;
    m.TableRuleRows(1) = static_cast<int16_t>(header);
    m.TableRuleRows(2) = static_cast<int16_t>(body);
    m.TableRuleRows(3) = static_cast<int16_t>(footer);
    float h = m.TableFontSize;
    PrintTableBuffer(pp, x, 0, 0, h, 0, 0);
}

bool KanbenPageCheck(PagePrinter& pp, int lines, int restart)
{
    return pp.pageCheck(lines, restart, BlockFit::PastLastLine);
}

float KanbenLineY(const Model& m, int line) { return LineTopMm(m, line); }

void KanbenEndPage(PagePrinter& pp, bool anotherPageFollows, int restart)
{
    // On the last page only the number is printed; restart is ignored and PrintLineNo keeps its
    // value.
    if (anotherPageFollows)
        pp.breakPage(restart);
    else
        pp.prnPageNo(1);
}

void PrintKanbenCoverRow(PagePrinter& pp, float left, float indent, const std::string& s)
{
    Model& m = pp.model();
    m.PrintText = s;
    // The row comes from PrintLineNo, so callers move it before the call; row 4 stands 40 mm below
    // PrintTopMm.
    const float y = m.PrintTopMm + kCoverRowsTopMm + kReportLineMm * static_cast<float>(m.PrintLineNo);
    pp.prnText({.x = left + indent, .y = y, .text = s});
}

void PrintKanbenCoverHead(PagePrinter& pp, float left, float headingIndent, float infoIndent, int firstRowStep,
                          const std::string& fileName)
{
    Model& m = pp.model();
    m.PrintLineNo = 0;
    m.PrintText = "簡便法による洪水調節容量計算";
    pp.prnText({.x = left + headingIndent, .y = m.PrintTopMm + kCoverRowsTopMm, .text = m.PrintText,
                .height = kCoverHeadingMm});
    // The step is taken with or without a title, so the rows below never shift: with a step of 4
    // the title is on row 4, the file name on 6 and the contents heading on 8.
    m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + firstRowStep);
    if (!m.KanbenTitle.empty()) PrintKanbenCoverRow(pp, left, infoIndent, "【タイトル】　" + m.KanbenTitle);
    m.PrintLineNo += 2;
    PrintKanbenCoverRow(pp, left, infoIndent, "【データファイル名】　" + fileName);
    m.PrintLineNo += 2;
    PrintKanbenCoverRow(pp, left, infoIndent, "【プリントアウト内容】");
}

std::string KanbenFileName(const Model& m) { return SplitPath(m.ToolFilePath).file; }

}  // namespace kelvo::report
