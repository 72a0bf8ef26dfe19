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

constexpr int kLabelChars = 10;  // the label: at most this many characters, a blank within as many
constexpr float kTitleMm = 5.0f;
constexpr float kLimitMm = 2.0f;
constexpr float kTableTextMm = 4.0f;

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
        const std::size_t n = Utf8CharBytes(label, keep);
        const int w = AnsiLenB(std::string_view(label).substr(keep, n));
        if (bytes + w > kSedimentNameCellBytes) break;
        bytes += w;
        keep += n;
    }
    label.resize(keep);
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
    m.PrintText = "ファイル名 " + SplitPath(m.TaisaFilePath).file;
    const int fit = m.PaperOrientation == kPaperLandscape ? 0 : fitPortraitMm;
    pp.prnText({.x = m.PrintLeftMm + fileDx, .y = y, .fitWidth = fit, .text = m.PrintText});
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

void SedimentSigmaLimit(PagePrinter& pp, float dx, int line, float raiseMm, const std::string& text)
{
    Model& m = pp.model();
    pp.prnText({.x = m.PrintLeftMm + dx, .y = LineTopMm(m, line) - raiseMm, .text = text, .height = kLimitMm});
}

void SedimentPrintTable(PagePrinter& pp, float dx, std::initializer_list<int> groups)
{
    Model& m = pp.model();
    m.TableFontSize = kTableTextMm;
    m.TableRuleCount = static_cast<int16_t>(groups.size());
    int g = 0;
    for (int rows : groups) m.TableRuleRows(++g) = static_cast<int16_t>(rows);
    float height = m.TableFontSize;
    PrintTableBuffer(pp, m.PrintLeftMm + dx, 0, 0, height, 0, 0);
}

}  // namespace kelvo::report
