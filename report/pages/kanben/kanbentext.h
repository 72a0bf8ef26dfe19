// The texts and page mechanics shared by the pages of the simplified-method report: number texts of
// the value slots (padded, mask-only and general), the sign and magnitude of the formula's b, the
// exponent texts n/m and m/n, the kind a page prints as, the block check with the pages' restart
// values, the end of a page and the data file's name. The pages read the model only.
#pragma once

#include <string>
#include <string_view>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// --- number texts of a value slot

// R: the value with `mask`, padded on the left with blanks to the mask's length (FormatR).
std::string KanbenR(double value, std::string_view mask);
std::string KanbenR(float value, std::string_view mask);
// F: the value with `mask` alone, no blanks added (VbFormat). A single is formatted from its
// single-precision value.
std::string KanbenF(double value, std::string_view mask);
std::string KanbenF(float value, std::string_view mask);
// G: the number's general (shortest) text, as 2 or 0.75: singles at 7, doubles at 15 significant
// digits (NumText).
std::string KanbenG(double value);
std::string KanbenG(float value);

// --- the longest duration the method admits

// The time of solution i that the root formula gives (KanbenSolutionRootT), or KanbenSolutionT
// where none was kept.
double KanbenRootTime(const Model& m, int i);
// The sentence that takes a largest volume beyond the longest duration at that duration:
// "t=<root time><unit>は本方法で扱う降雨継続時間の上限<longest><unit>を超えるため、t=<longest><unit>を採用する。"
std::string KanbenLongestDurationSentence(double rootTime, const std::string& unit);

// --- the intensity formula's b and exponents

// The mask of b when the settings leave FormulaBFormat empty.
inline constexpr const char* kKanbenBMaskDefault = "####0.000";
// sign(b): " -" when KanbenB < 0, otherwise " +" (also for b = 0).
std::string KanbenBSign(const Model& m);
// mag(b): |KanbenB| with the mask FormulaBFormat, F (kKanbenBMaskDefault when it is empty).
std::string KanbenBMagnitude(const Model& m);
// The exponents n/m and m/n as a power prints them (ExponentText: "2/3", "0.8", nothing for 1), and
// n/m as a factor (RatioText: "1" for 1).
std::string KanbenExpNM(const Model& m);
std::string KanbenExpMN(const Model& m);
std::string KanbenRatioNM(const Model& m);

// --- the kind a page prints as

// The effective kind K: KanbenKind, except 1 when KanbenKind is 5 and KanbenSumArea is 0, or
// KanbenKind is 4 and KanbenVcr and KanbenSumQcs are both 0.
int KanbenEffectiveKind(const Model& m);
// The infiltration case of a kind K (KanbenEffectiveKind): K = 5, or K = 3 with KanbenSite 1 (on site).
bool KanbenInfiltrationCase(const Model& m, int effectiveKind);
// Whether the print dispatcher prints the combined-reduction page after the pages of the volume:
// KanbenKind 4 with KanbenVcr or KanbenSumQcs not 0.
bool KanbenReductionFollows(const Model& m);
// The solution in use k: KanbenValueChoice, 1 unless it is 2.
int KanbenChoiceK(const Model& m);

// --- statements shared by the volume pages

// The statement of the scan of formula forms 1 and 2, in the unit ti is scanned in (the tool steps
// ti by 0.1 of its unit up to 5760 of it): minutes "tiを0.1分から5760分(96時間)まで、0.1分刻みで
// 変化させ、Viを求めた結果、", hours the same in 時間 (to 5760 hours, 240 days).
std::string KanbenScanStatement(const Model& m);
// The statement of a quadratic with no usable root (both stored roots 0); the page prints no volume.
inline constexpr const char* kKanbenNoRootText = "(Xの２値のうち、２つとも不適)、必要調節容量は０です。";
// The volume from which the tool adopts a volume rounded to hundreds (m3): a volume V >= 10000
// prints its rounded line (10000 does, 9999.999 does not).
inline constexpr double kKanbenRoundFromM3 = 10000.0;
bool KanbenVolumeRounded(double volumeM3);
// The rounded line of an adopted volume: `adopted` "##,###,##0" F & " (m3) (１００未満四捨五入)".
std::string KanbenRoundedVolumeText(double adoptedM3);
// The unit text of ti without its leading and trailing half-width blanks ("　分" keeps its
// full-width blank).
std::string KanbenTiUnitTrimmed(const Model& m);
// The unit of ti in parentheses, no blank inside: "(分)" or "(時間)".
std::string KanbenTiUnitInParentheses(const Model& m);

// --- the sub-area facility columns

// The unit design infiltration Qi and the number Ni of the basins, trenches and pavements of
// facility row i, each pair "###0.000 " "####0 ", R.
std::string KanbenFacilityQandN(const Model& m, int i);
// The Qi×Ni of the basins, trenches and pavements of row i and their sum, "#####0.000", R.
std::string KanbenFacilityQtimesN(const Model& m, int i);
// The sums of the Qi×Ni columns over the rows and their total (KanbenRm), "#####0.000", R.
std::string KanbenQtimesNTotals(const Model& m);

// --- page mechanics

// The text height of the pages' tables (mm).
inline constexpr float kKanbenTableTextMm = 4.0f;
// Prints the table in PageText at x mm on the current line, kKanbenTableTextMm high, with its three
// rule groups of `header`, `body` and `footer` rows (PrintTableBuffer).
void KanbenPrintTable(PagePrinter& pp, float x, int header, int body, int footer);

// The restart values of the block check: a block whose first step is +2 restarts at -2 so that it
// prints on line 0, the volume block (first step +1) at -1.
inline constexpr int kKanbenRestartTwo = -2;
inline constexpr int kKanbenRestartOne = -1;
// The block check of the simplified-method pages: PrintBlockLines = lines; when PrintLineNo + lines >
// LinesPerPage the page ends (PrnPageNo 1, NewPage) and PrintLineNo = restart. Whether it broke.
bool KanbenPageCheck(PagePrinter& pp, int lines, int restart);
// The y (mm) of page line `line`: PrintTopMm + 5 × line.
float KanbenLineY(const Model& m, int line);
// The end of a page: PrnPageNo(1), then NewPage and PrintLineNo = restart only when another page
// follows, so that a report that ends here has no empty last page.
void KanbenEndPage(PagePrinter& pp, bool anotherPageFollows, int restart = 0);

// --- the cover

// A row of a simplified-method cover: `s` at left + indent mm on row PrintLineNo, row n standing at
// PrintTopMm + 20 + 5 n mm; kept in PrintText.
void PrintKanbenCoverRow(PagePrinter& pp, float left, float indent, const std::string& s);
// The head of a simplified-method cover, `left` mm from the paper's edge: on row 0 the heading
// "簡便法による洪水調節容量計算" 6 mm high, `headingIndent` further right; then, `infoIndent` right
// of `left`, `firstRowStep` rows on the title line (when there is a title), two rows on the data
// file's line with `fileName` and two rows on "【プリントアウト内容】", where PrintLineNo stays.
void PrintKanbenCoverHead(PagePrinter& pp, float left, float headingIndent, float infoIndent, int firstRowStep,
                          const std::string& fileName);

// --- file names

// The file-name part of ToolFilePath (SplitPath): never a folder; "" for a path without a separator
// or one that ends in it.
std::string KanbenFileName(const Model& m);

}  // namespace kelvo::report
