// The texts and page mechanics shared by the planned-sediment reports (see sedimenttext.h).
#include "report/pages/taisa/sedimenttext.h"

#include "core/files/optionfile.h"
#include "core/files/paths.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/utf8.h"
#include "core/vb/vbtext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

// Cuts item names to labels and cells, and draws the title lines, text lines, Σ limits and tables
// for both sediment reports. Position and text travel through the shared model: callers set
// PrintLineNo before SedimentLine or SedimentPrintTable, and neither moves it on, so the caller
// also steps past what was drawn. The title line resets it to 0 and therefore comes first.
constexpr int kLabelChars = 10;  // the label: at most this many characters, a blank within as many
constexpr float kTitleMm = 5.0f;
constexpr float kLimitGapMm = 0.3f;  // between a limit of Σ and the Σ
constexpr float kTableTextMm = 4.0f;
// prnText's anchors: a text's bottom centre, bottom right corner, top centre
constexpr float kBottomCentre = 1, kBottomRight = 2, kTopCentre = 7;

}  // namespace

std::string SedimentItemLabel(std::string_view name)
{
    const std::u32string chars = DecodeUtf8(name);
    int p = 0;
    for (int j = 1; j <= kLabelChars; ++j)
        if (InStrChars(j, chars, U"　") > 0) p = j;
    return EncodeUtf8(MidChars(chars, p + 1, kLabelChars));
}

std::string SedimentNameCell(std::string_view name)
{
    std::string label = SedimentItemLabel(name);
    // a label wider than the cell loses its last characters, never half of one
    std::size_t keep = 0;
    int bytes = 0;
    while (keep < label.size()) {
        // Two lengths are needed: n steps through the UTF-8 string, while w counts against the
        // cell. A kanji takes 3 bytes in the first and 2 in the second.
        const std::size_t n = Utf8CharBytes(label, keep);
        const int w = AnsiLenB(std::string_view(label).substr(keep, n));
        if (bytes + w > kSedimentNameCellBytes) break;
        bytes += w;
        keep += n;
    }
    label.resize(keep);
    // An odd remainder puts the extra blank on the right: a 7-byte label in the 10-byte cell gets
    // 1 blank before and 2 after.
    const int d = kSedimentNameCellBytes - bytes;
    return Blanks(d / 2) + label + Blanks(d - d / 2);
}

std::string SedimentAreaMask(const Model& m)
{
    return m.AreaFormatWide.empty() ? std::string(kAreaFormatWide3) : m.AreaFormatWide;
}

void SedimentTitleLine(PagePrinter& pp, const std::string& title, float fileDx, int fitPortraitMm)
{
    Model& m = pp.model();
    m.PrintLineNo = 0;
    const float y = LineTopMm(m, 0);
    m.PrintText = title;
    pp.prnText({.x = m.PrintLeftMm, .y = y, .text = title, .height = kTitleMm});
    // a record not yet saved has no file name to show
    if (const std::string file = SplitPath(m.TaisaFilePath).file; !file.empty()) {
        m.PrintText = "ファイル名 " + file;
        const int fit = m.PaperOrientation == kPaperLandscape ? 0 : fitPortraitMm;
        pp.prnText({.x = m.PrintLeftMm + fileDx, .y = y, .fitWidth = fit, .text = m.PrintText});
    }
    if (!m.TaisaTitle.empty()) {
        m.PrintText = kSedimentTitleCaption + m.TaisaTitle;
        pp.prnText({.x = m.PrintLeftMm, .y = LineTopMm(m, kSedimentTitleLine), .text = m.PrintText});
    }
    if (!m.TaisaOfficeName.empty()) {
        m.PrintText = m.TaisaOfficeName;
        pp.prnText({.x = m.PrintRightMm, .y = LineTopMm(m, kSedimentOfficeLine), .text = m.PrintText,
                    .anchor = kBottomRight});
    }
}

bool SedimentBlockCheck(PagePrinter& pp, int lines, int restart)
{
    return pp.pageCheck(lines, restart, BlockFit::PastLastLine);
}

void SedimentLine(PagePrinter& pp, const std::string& text, bool unit)
{
    Model& m = pp.model();
    m.PrintText = text;
    const TextArgs a{.x = m.PrintLeftMm, .y = pp.lineY(), .text = text};
    if (unit)
        pp.prnUnitText(a);
    else
        pp.prnText(a);
}

void SedimentSigmaLimits(PagePrinter& pp, int line, const std::string& before, const std::string& upper,
                         const std::string& lower)
{
    Model& m = pp.model();
    PageCanvas& c = pp.canvas();
    // The widths and the height below are measured in the current font, so the body size must be
    // set first.
    c.setFontSize(pp.mmToPoints(kBodyTextMm));
    const float mmPerTwip = m.MmPerTwip;
    const float centre = m.PrintLeftMm + static_cast<float>(c.textWidth(before) + c.textWidth("Σ") / 2) * mmPerTwip;
    // The line's position is the foot of its text. With the foot at 80 mm and a text height of 4
    // mm, the upper limit ends at 75.7 mm and the lower one starts at 80.3 mm.
    const float foot = LineTopMm(m, line), head = foot - static_cast<float>(c.textHeight()) * mmPerTwip;
    pp.prnText({.x = centre, .y = head - kLimitGapMm, .text = upper, .anchor = kBottomCentre, .height = kLeastTextMm});
    pp.prnText({.x = centre, .y = foot + kLimitGapMm, .text = lower, .anchor = kTopCentre, .height = kLeastTextMm});
}

void SedimentPrintTable(PagePrinter& pp, float dx, std::initializer_list<int> groups)
{
    Model& m = pp.model();
    m.TableFontSize = kTableTextMm;
    m.TableRuleCount = static_cast<int16_t>(groups.size());
    int g = 0;
    // Groups count from 1. Entries beyond the new count are not cleared here, so TableRuleCount
    // has to be set along with them.
    for (int rows : groups) m.TableRuleRows(++g) = static_cast<int16_t>(rows);
    float height = m.TableFontSize;
    PrintTableBuffer(pp, m.PrintLeftMm + dx, 0, 0, height, 0, 0);
}

}  // namespace kelvo::report
