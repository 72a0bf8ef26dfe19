// The tools menu's result summary and its take-overs into the current pond.
#include "tools/menu/menusummary.h"

#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {

namespace {

// Turns the results the tools leave in the model into label texts and carries some of them into
// the current pond. SummaryItem builds the text of one item and changes nothing; ICALMM calls it
// item by item and does the take-overs in between. Both share the rule that a result of 0 means
// there is none, and a pond value is filled only while it is 0 itself. ICALMM can therefore run
// again after every tool without overwriting what the pond already holds.
constexpr int16_t kSedimentByArea = 1;  // SedimentMethod
constexpr int16_t kKimijima = 1, kKunoIshiguro = 2, kSherman = 3, kTalbot = 4;  // IntensityFormulaType

// "a=…､b=…､" CR LF "n/m=…" of an intensity-formula tool's result: the comma ends the first line, as
// no Japanese line begins with one.
std::string FormulaText(const Model& m, double a, double b, const std::string& exponent)
{
    return "a=" + VbFormat(a, kFormulaAMask) + "､" + "b=" + VbFormat(b, m.FormulaBFormat) + "､" + "\r\n" + "n/m=" +
           exponent;
}

// The lines of an adopted spillway or weir section, listed while its width is above 0.
std::optional<std::string> AdoptedWidth(float width)
{
    // The negated test also drops a NaN width, which a test for width <= 0 would let through.
    if (!(width > 0)) return std::nullopt;
    return "L=" + VbFormat(width, "##0.0") + "m";
}
std::optional<std::string> AdoptedDepth(float width, const char* name, float depth)
{
    // The width decides, not the depth: with an adopted width a depth of 0 is still listed, as
    // "H=0.00m".
    if (!(width > 0)) return std::nullopt;
    return name + VbFormat(depth, "#0.00") + "m";
}

// Stage and pond count from 1 here, so 0 means none is chosen. ICALMM tests this before it indexes
// any pond value.
bool PondCurrent(const Model& m) { return m.CurStage > 0 && m.CurPond > 0; }

// Whether the planned sediment tool has a result of its method.
bool SedimentResult(const Model& m)
{
    if (m.SedimentMethod == kSedimentByArea) {
        const int years = m.SedimentYears;
        // The range test comes first so that the table is never read at a year outside 1 to
        // kTaisaYears; such a year counts as no result.
        return years >= 1 && years <= kTaisaYears && m.TaisaYearCumVolume(years) != 0;
    }
    return m.TaisaYearVolume(1) != 0;
}

// Formula 1 of the current pond from a tool's formula, when the pond has none.
bool TakeFormula(Model& m, double a, double b, const std::string& exponent)
{
    const int st = m.CurStage, p = m.CurPond;
    // One coefficient other than 0 is enough to keep the pond's formula, so a partly entered one
    // is never mixed with the tool's values.
    if (m.FormulaA1(st, p) != 0 || m.FormulaB1(st, p) != 0 || m.FormulaN1(st, p) != 0 || m.FormulaM1(st, p) != 0)
        return false;
    // The exponent is split before anything is stored, so an empty text leaves all four values as
    // they were. "2/3" stores n = 2 and m = 3.
    const std::optional<ExponentParts> parts = SplitExponent(exponent);
    if (!parts) return false;
    m.FormulaA1(st, p) = a;
    m.FormulaB1(st, p) = b;
    m.FormulaN1(st, p) = static_cast<float>(parts->n);
    m.FormulaM1(st, p) = static_cast<float>(parts->m);
    return true;
}

}  // namespace

double SummaryTocMinutes(const Model& m)
{
    const bool hours = m.TocFormula == kTocKadoya && m.KadoyaTimeUnit == kKadoyaHours;
    // A stored time of 1.5 in hours gives 90; the factor applies to the Kadoya formula alone,
    // whatever KadoyaTimeUnit holds for another one.
    return hours ? static_cast<double>(m.TocStoredTime) * kMinutesPerHour : static_cast<double>(m.TocStoredTime);
}

std::optional<ExponentParts> SplitExponent(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    const auto slash = text.find('/');
    if (slash == std::string::npos) return ExponentParts{Val(text), 1};
    return ExponentParts{Val(text.substr(0, slash)), Val(text.substr(slash + 1))};
}

std::optional<std::string> SummaryItem(const Model& m, int item)
{
    switch (item) {
    case 0:
        if (m.RoughVolume == 0) return std::nullopt;
        return FormatR(m.RoughVolume, kRoughVolumeMask) + kRoughVolumeUnit;
    case 1:
        if (m.TocStoredTime == 0) return std::nullopt;
        return VbFormat(SummaryTocMinutes(m), kTocTimeMask) + kTocTimeUnit;
    case 2:
        if (m.InletHeight == 0) return std::nullopt;
        if (m.OrificeToolShape == kInletRectangle)
            return "縦" + VbFormat(m.InletHeight, "#0.00") + "･横" + VbFormat(m.InletWidth, "#0.00");
        // Every shape but the rectangle is listed by InletHeight alone, with three decimals;
        // InletWidth is not used.
        return "φ" + VbFormat(m.InletHeight, "##0.000");
    case 3:
        if (m.TaisaPlanVolume == 0) return std::nullopt;
        return FormatR(m.TaisaPlanVolume, kSedimentMask) + kSedimentUnit;
    case 4:
        if (m.IntensityToolA == 0 || m.SynthExpText.empty()) return std::nullopt;
        return FormulaText(m, m.IntensityToolA, m.IntensityToolB, m.SynthExpText);
    case 5:
        if (m.IntensityToolConvA == 0 || m.ConvExpText.empty()) return std::nullopt;
        return FormulaText(m, m.IntensityToolConvA, m.IntensityToolConvB, m.ConvExpText);
    case 6:
        if (m.SintoQD == 0) return std::nullopt;
        // A QD of 0.0000005 m3/s becomes 1.8 and is listed as "1.800".
        return VbFormat(m.SintoQD * kSintoLitresPerHourPerM3s, kSintoMask) + kSintoUnit;
    case 7: return AdoptedWidth(m.SpillwayL);
    case 8: return AdoptedDepth(m.SpillwayL, "H=", m.SpillwayH);
    case 9: return AdoptedDepth(m.SpillwayL, "S=", m.SpillwayS);
    case 10: {
        if (m.RitAdoptA == 0) return std::nullopt;
        const std::string a = "a=" + VbFormat(m.RitAdoptA, kFormulaAMask);
        // The type decides which constants follow a: b and n for type 1, b for 2 and 4, n for 3.
        // Any other type gives no text, even with an adopted a.
        switch (m.IntensityFormulaType) {
        case kKimijima: return a + ",b=" + VbFormat(m.RitAdoptB, m.FormulaBFormat) + ",n=" + m.RitAdoptN;
        case kKunoIshiguro:
        case kTalbot: return a + ",b=" + VbFormat(m.RitAdoptB, m.FormulaBFormat);
        case kSherman: return a + ",n=" + m.RitAdoptN;
        default: return std::nullopt;
        }
    }
    case 11: return AdoptedWidth(m.SpillWeirL);
    case 12: return AdoptedDepth(m.SpillWeirL, "H=", m.SpillWeirH);
    case 13: return AdoptedDepth(m.SpillWeirL, "S=", m.SpillWeirS);
    default: return std::nullopt;
    }
}

std::optional<report::RitFormula> AdoptedFormulaPicture(const Model& m)
{
    if (m.RitAdoptA == 0 || m.IntensityFormulaType < 1 || m.IntensityFormulaType > 4) return std::nullopt;
    return report::RitFormulaOf(m, m.IntensityFormulaType, m.RitAdoptYears, m.RitAdoptA, m.RitAdoptB, m.RitAdoptN);
}

bool ICALMM(Model& m, SummaryLabels& labels)
{
    const bool pond = PondCurrent(m);
    const int st = m.CurStage, p = m.CurPond;
    bool taken = false;
    auto write = [&](int item) {
        // Without a result the label keeps its earlier text; follow, further down, empties it
        // instead.
        if (std::optional<std::string> text = SummaryItem(m, item)) labels[static_cast<size_t>(item)] = *text;
    };

    write(0);
    // The arrival time in whole minutes (a Kadoya result in hours counted in minutes).
    if (pond && m.ArrivalTime(st, p) == 0) {
        if (const std::optional<double> minutes = TocHandOverMinutes(m)) {
            // Rounds halves up: 12.5 minutes become 13. A time of 0.3 becomes 0, which leaves the
            // pond without a value and so does not count as taken over.
            m.ArrivalTime(st, p) = static_cast<float>(Int(*minutes + 0.5));
            taken = taken || m.ArrivalTime(st, p) != 0;
        }
    }
    write(1);
    m.OrificeToolShape = m.InletSectionShape;
    write(2);
    if (pond && m.TaisaPlanVolume != 0 && m.SedimentVolume(st, p) == 0 && SedimentResult(m)) {
        m.SedimentVolume(st, p) = m.TaisaPlanVolume;
        taken = true;
    }
    write(3);
    write(4);
    // TakeFormula stands left of || so that it runs even when taken is already true; the other way
    // round, an arrival time taken earlier would suppress the formula. Once this formula is
    // stored, the converted one below finds the pond's values filled and is refused.
    if (pond && SummaryItem(m, 4)) taken = TakeFormula(m, m.IntensityToolA, m.IntensityToolB, m.SynthExpText) || taken;
    write(5);
    if (pond && SummaryItem(m, 5))
        taken = TakeFormula(m, m.IntensityToolConvA, m.IntensityToolConvB, m.ConvExpText) || taken;
    write(6);
    m.SpillAdoptedRow = m.SpillCurvePoint;
    // The spillway's and the weir's lines follow their results: a tool's run can work the other
    // tool's result out again from the inputs they share, or find that none fits any more.
    const auto follow = [&](int item) { labels[static_cast<size_t>(item)] = SummaryItem(m, item).value_or(""); };
    // These items are written even when they have no text, so a section that is no longer adopted
    // disappears from its three labels.
    for (const int item : kSpillwaySummaryItems) follow(item);
    write(10);
    for (const int item : kWeirSummaryItems) follow(item);
    if (taken) MarkEntryUnsaved(m);
    return taken;
}

}  // namespace kelvo::gui
