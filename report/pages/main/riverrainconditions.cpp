// The river basin's rainfall conditions (see riverrainconditions.h).
#include "report/pages/main/riverrainconditions.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/calc/hyetograph.h"
#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "report/pages/main/conditionstext.h"
#include "report/pages/main/rainconditions.h"

namespace kelvo::report {

using namespace conditions;

namespace {

// Minutes in 24 hours: the upper bound of ti when the pond doesn't use its own duration, and the
// time at which R24 is taken.
constexpr double kDayMinutes = 1440;
constexpr int kFormulas = 3;          // formula 1, formula 2 and the adopted formula
constexpr int kPortraitIndent = 28;   // blanks before a formula under its range line
constexpr int kPortraitFormulaDrop = 2;  // lines from the range line down to its formula
constexpr int kFormulaLines = 2;         // a formula's line and its denominator's
constexpr int kValueColumn = 23;      // the listed ponds' labels start after 23 columns
// Line counts handed to pageCheck, the first after a printed formula, the second once the pond's
// whole formula part, probable rainfalls included, is done.
constexpr int kBlockAfterFormula = 6, kBlockAfterFormulas = 4;
constexpr float kFirstProbableRainHours = 48;  // the probable rainfalls are printed from a 48-hour rain

// An unlisted shape gives an empty name, so the waveform line then ends after its heading or
// label.
std::string WaveformName(int shape)
{
    switch (shape) {
    case kHyetoShapeFront: return "前方集中型";
    case kHyetoShapeCentral: return "中央集中型";
    case kHyetoShapeBack: return "後方集中型";
    case kHyetoShapeIshiguro: return "石黒型";
    case kHyetoShapeRecorded: return "実績降雨";
    case kHyetoShapeCentralLeft: return "中央集中型（次点ピークは左側）";
    default: return "";
    }
}

using Coefficients = IntensityCoefficients;

// Prints the block top to bottom by moving the model's PrintLineNo and drawing on it. The helpers
// for waveform, duration and formulas take no pond: they read whichever pond CurStage and CurPond
// name, so select() has to run before them, and print() calls restore() between sections. The
// constructor notes the pond to return to, which is why the object must be built while the printed
// pond is current.
class RiverRainBlock {
public:
    explicit RiverRainBlock(PagePrinter& pp) : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond) {}

    // Works out once which ponds are listed and how loosely formulas are spaced, then runs the
    // sections in their printed order. Sections share the line counter, so moving one moves what
    // follows it.
    void print()
    {
        KeepPond keep(m_);
        const int stages = Stages(m_);
        listing_ = stages > 1 && st_ >= stages;
        // The list runs by stage, then by pond within the stage. Outside a network's last stage
        // the list holds just the current pond, whatever its mark.
        if (listing_) {
            for (int s = 1; s <= st_; ++s)
                for (int q = 1; q <= m_.PondsPerStage(s); ++q)
                    if (m_.PondRiverMark(s, q) != kRiverMarkEntered) listed_.push_back({s, q});
        } else {
            listed_.push_back({st_, p_});
        }
        const int n = static_cast<int>(listed_.size());
        // Loose spacing applies when there is one formula part at most to set, for instance the
        // last stage's pond alone. With two or more ponds listed, formulas are set one line
        // closer.
        wide_ = !listing_ || n == 0 || (n == 1 && listed_[0].s == stages);
        // Counts the ponds of the whole network, including those left out of the list, so the page
        // checks below ask for an upper bound. With 3 ponds they ask for 5 lines, then 4, then 10.
        int ponds = 0;
        for (int s = 1; s <= stages; ++s) ponds += m_.PondsPerStage(s);

        pp_.pageCheck(ponds + 2, -2);
        m_.PrintLineNo += 2;
        Line(pp_, Space(4) + "(河川用)");
        waveform();
        restore();
        pp_.pageCheck(ponds + 1, -1);
        duration();
        restore();
        pp_.pageCheck(3 * ponds + 1, -1);
        formulas();
        restore();
        m_.PrintLineNo += 1;
        Line(pp_, Space(6) + "④流入公式　　池用と同じ");
    }

private:
    struct Pond {
        int s, q;
    };

    // Needed after each section because section() and formulas() leave the last pond they printed
    // selected.
    void restore()
    {
        m_.CurStage = static_cast<int16_t>(st_);
        m_.CurPond = static_cast<int16_t>(p_);
    }
    void select(const Pond& d)
    {
        m_.CurStage = static_cast<int16_t>(d.s);
        m_.CurPond = static_cast<int16_t>(d.q);
    }
    // The mark and the shape belong to the selected pond, so the lambdas below get a different
    // answer for each listed pond.
    int16_t mark() const { return m_.PondRiverMark(m_.CurStage, m_.CurPond); }
    int16_t shape() const { return m_.RiverHyetoShape.get(m_.CurStage, m_.CurPond); }

    // "2段目③" and its tail: "(最終池)" for the last stage, else blanks as wide (with `blankTail`).
    std::string label(const Pond& d, bool blankTail) const
    {
        std::string text = FormatR(d.s, "#0") + "段目" + Circled(d.q);
        if (d.s == Stages(m_)) return text + "(最終池)";
        return blankTail ? text + " 　　　 " : text;
    }

    // ① and ② alike: the heading and each listed pond's value; the first listed pond's label
    // `gap` blanks after the heading, the others after 23 columns.
    template <class Value>
    void section(const std::string& heading, int gap, Value value)
    {
        // The value is computed after select(), so the callable can read the current pond. The
        // first pond shares the heading's line and later ponds take a new line each.
        m_.PrintLineNo += 1;
        if (!listing_) {
            select({st_, p_});
            Line(pp_, heading + Space(7) + value());
            return;
        }
        bool first = true;
        for (const Pond& d : listed_) {
            select(d);
            std::string text;
            if (first) {
                // The gap brings the first label to the column of the others. Counting a
                // full-width character as two columns, ① takes 6 + 10 + 7 = 23 and ② takes 6 + 14
                // + 3 = 23, which is kValueColumn; a changed heading needs a changed gap.
                text = heading + Space(gap) + label(d, true);
                first = false;
            } else {
                m_.PrintLineNo += 1;
                text = Space(kValueColumn) + label(d, true);
            }
            Line(pp_, text + Space(2) + value());
        }
        if (first) Line(pp_, heading);  // no pond listed
    }

    void waveform()
    {
        section(Space(6) + "①降雨波形", 7, [&] {
            // A pond without a river rainfall of its own refers to the pond's conditions, and its
            // river waveform fields are not read.
            if (mark() != kRiverMarkOwnRain) return std::string("池用と同じ");
            const int st = m_.CurStage, p = m_.CurPond;
            std::string text = WaveformName(shape());
            if (shape() == kHyetoShapeIshiguro)
                text += "{ピークの位置(0～1)=" + VbFormat(m_.RiverPeakPosition.get(st, p), "0.00") + "}";
            return text;
        });
    }

    void duration()
    {
        section(Space(6) + "②降雨継続時間", 3, [&] {
            if (mark() != kRiverMarkOwnRain) return std::string("池用と同じ");
            const int st = m_.CurStage, p = m_.CurPond;
            double minutes = 0, hours = 0;
            // A recorded rainfall has no entered duration: it is the number of values times their
            // pitch, so 144 values at 10 minutes give 1440 minutes and print as
            // TK=24(時間)[1440(分)]. Other shapes go the opposite way, from hours to minutes.
            if (shape() == kHyetoShapeRecorded) {
                minutes = RoundHalfEven(static_cast<double>(m_.RiverRecRainCount.get(st, p)) * m_.RiverJisekiPitch.get(st, p));
                hours = minutes / 60;
            } else {
                hours = m_.RiverRainHours.get(st, p);
                minutes = hours * 60;
            }
            return "TK=" + VbFormat(hours, "#0") + "(時間)[" + VbFormat(minutes, "####0") + "(分)]";
        });
    }

    // Prints the heading, then one formula part per pond. In a list each part stands under its
    // pond's label; a single pond needs no label.
    void formulas()
    {
        m_.PrintLineNo += 1;
        Line(pp_, Space(6) + "③降雨強度式");
        if (!listing_) {
            select({st_, p_});
            formulaPart();
            return;
        }
        const int stages = Stages(m_);
        for (const Pond& d : listed_) {
            // Leaves out a pond of an earlier stage whose adopted formula equals that of pond 1 of
            // the last stage. Ponds of the last stage are kept even when equal, so the formula
            // still appears there.
            if (d.s != stages && sameAdopted(d, {stages, 1})) continue;
            select(d);
            m_.PrintLineNo += 1;
            Line(pp_, Space(8) + label(d, false));
            formulaPart();
        }
    }

    // Compares the four adopted coefficients exactly, with no tolerance; ranges, return periods
    // and formulas 1 and 2 play no part.
    bool sameAdopted(const Pond& a, const Pond& b) const
    {
        return m_.RiverFormulaA3.get(a.s, a.q) == m_.RiverFormulaA3.get(b.s, b.q) &&
               m_.RiverFormulaB3.get(a.s, a.q) == m_.RiverFormulaB3.get(b.s, b.q) &&
               m_.RiverFormulaN3.get(a.s, a.q) == m_.RiverFormulaN3.get(b.s, b.q) &&
               m_.RiverFormulaM3.get(a.s, a.q) == m_.RiverFormulaM3.get(b.s, b.q);
    }

    // Any index other than 1 or 2 gives the adopted formula. The braces fill IntensityCoefficients
    // by position, so the order A, B, N, M has to match its members.
    Coefficients formulaOf(int i) const
    {
        const int st = m_.CurStage, p = m_.CurPond;
        switch (i) {
        case 1:
            return {m_.RiverFormulaA1.get(st, p), m_.RiverFormulaB1.get(st, p), m_.RiverFormulaN1.get(st, p),
                    m_.RiverFormulaM1.get(st, p)};
        case 2:
            return {m_.RiverFormulaA2.get(st, p), m_.RiverFormulaB2.get(st, p), m_.RiverFormulaN2.get(st, p),
                    m_.RiverFormulaM2.get(st, p)};
        default:
            return {m_.RiverFormulaA3.get(st, p), m_.RiverFormulaB3.get(st, p), m_.RiverFormulaN3.get(st, p),
                    m_.RiverFormulaM3.get(st, p)};
        }
    }

    // How formula i is printed.
    enum class Form { None, Ranged, Labelled };

    // Decides for formulas 1, 2 and 3 whether and how each is printed. With one formula, the
    // adopted one stands alone with its range. With two, formulas 1 and 2 come first and the
    // adopted one follows after a least-squares merge. Probable rainfalls close the part.
    void formulaPart()
    {
        if (mark() != kRiverMarkOwnRain) {
            m_.PrintLineNo += 1;
            Line(pp_, Space(9) + "○池用と同じ");
            return;
        }
        if (shape() == kHyetoShapeRecorded) {
            m_.PrintLineNo += 1;
            Line(pp_, Space(9) + "○実績降雨");
            return;
        }
        const int st = m_.CurStage, p = m_.CurPond;
        const int junction = m_.RiverFormulaJunction.get(st, p);
        const float u = m_.RiverTiUnitFactor.get(st, p);
        // A factor that is not above 0 counts as 1, which keeps ti in minutes and avoids a
        // division by zero.
        const double unit = u > 0 ? u : 1.0;
        const double rti = RoundHalfEven(junction / unit);
        const std::string mask = m_.RiverTiUnit.get(st, p) == kTiUnitHours ? "##0.000" : "###0";
        // The Ishiguro waveform takes the entered duration even when the duration mode is not the
        // pond's own. A 48-hour rain then gives 2880 minutes, and with a unit factor of 60 an
        // upper bound of 48.
        const bool own = shape() == kHyetoShapeIshiguro || m_.RiverDurationMode.get(st, p) == kDurationModeOwn;
        // the upper bound of ti in its unit, and the duration in minutes the junction is compared with
        const double durationMin = own ? static_cast<double>(m_.RiverRainHours.get(st, p)) * 60 : kDayMinutes;
        const double d = durationMin / unit;
        const int count = m_.RiverFormulaCount.get(st, p);
        const int16_t merge = m_.RiverFormulaMerge.get(st, p);
        // This junction value is a marker for averaging both formulas and not a time, so the
        // formulas get labels in place of ranges.
        const bool mean = junction == kFormulaJunctionMean;
        const bool merged = merge == kFormulaMergeLeastSquares;
        const bool atDuration = static_cast<double>(junction) == durationMin;
        // Becomes 0 only for a single formula in a close-set list. probableRains() and the end of
        // this method read it to make up the line the denominator needs.
        linesAfter_ = wide_ ? 1 : (count == 2 ? 1 : 0);
        for (int i = 1; i <= kFormulas; ++i) {
            Form form = Form::None;
            std::string lower, upper;
            if (count != 2) {
                if (i == 3) form = Form::Ranged;
            } else if (mean) {
                form = i < 3 ? Form::Labelled : Form::None;
            } else if (i < 3) {
                // With the junction at the full duration, formula 2 would have an empty range, so
                // both formulas are labelled by number.
                form = merged && atDuration ? Form::Labelled : Form::Ranged;
            } else {
                form = merged ? Form::Ranged : Form::None;
            }
            // The explanation must come before formula 3, and for the simple mean it takes the
            // formula's place.
            if (i == 3 && count == 2 && (merged || mean)) {
                if (!explanation(mean, junction, RoundHalfEven(durationMin))) continue;
            }
            if (form == Form::None) continue;
            // The ranges join at the junction. With a junction of 180 minutes, a duration of 1440
            // and a factor of 60, formula 1 runs from 0 to 3, formula 2 from 3 to 24 and the
            // adopted formula from 0 to 24.
            if (i == 1) upper = FormatR(rti, mask);
            if (i == 2) {
                lower = FormatR(rti, mask);
                upper = FormatR(d, mask);
            }
            if (i == 3 || count != 2) upper = FormatR(d, mask);
            m_.PrintLineNo += wide_ ? 2 : 1;
            formula(i, form, i == 2 ? lower : std::string(), upper);
            pp_.pageCheck(kBlockAfterFormula, -1);
            m_.PrintLineNo += linesAfter_;
        }
        const bool rains = m_.RiverDurationMode.get(st, p) != kDurationModeOwn;
        if (rains) probableRains();
        // a formula with no line below it and no probable rainfall after it: its denominator takes
        // the next line, which the next label or "④流入公式" would otherwise meet
        if (linesAfter_ == 0 && !(rains && m_.RiverRainHours.get(st, p) >= kFirstProbableRainHours)) m_.PrintLineNo += 1;
        pp_.pageCheck(kBlockAfterFormulas, -1);
    }

    // The sentences before the adopted formula of two formulas; false when it is not printed (the
    // simple mean). The junction and the duration are compared in minutes.
    bool explanation(bool mean, int junction, double durationMin)
    {
        const auto sentence = [&](const char* text) {
            m_.PrintLineNo += 1;
            Line(pp_, Space(11) + text);
        };
        if (mean) {
            sentence("tiに対応する上記２式の単純平均値を降雨強度として使用する。");
            m_.PrintLineNo += 1;
            return false;
        }
        // A junction beyond the duration gets neither opening sentence, just the two that follow.
        if (junction < durationMin)
            sentence("上記二式から降雨継続時間とそれに対応する式の降雨強度の値をプロットし");
        else if (junction == durationMin)
            sentence("上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし");
        sentence("その関係を最小二乗法を使って君島型の降雨強度式に近似させた。");
        sentence("以降、次式を使用する。");
        if (wide_) m_.PrintLineNo += 1;
        return true;
    }

    // Formula i on the current line (ranged over lower..upper, from 0 when lower is empty), then its
    // return period.
    void formula(int i, Form form, const std::string& lower, const std::string& upper)
    {
        const int st = m_.CurStage, p = m_.CurPond;
        const Coefficients c = formulaOf(i);
        std::string lead;
        std::string aText;
        // the range line (portrait), the formula's line and its denominator's go on one page
        const bool rangeAbove = form == Form::Ranged && m_.PaperOrientation == kPaperPortrait;
        if (m_.PrintLineNo + (rangeAbove ? kPortraitFormulaDrop : 0) + kFormulaLines - 1 > m_.LinesPerPage) pp_.breakPage(1);
        if (form == Form::Ranged) {
            const std::string unit = TiUnitName(m_.RiverTiUnit.get(st, p));
            // Formula 2's lower bound is excluded and formula 1's upper bound included, so a ti
            // equal to the junction belongs to formula 1.
            const std::string range =
                lower.empty() ? "   0≦ti(" + unit + ")≦" + upper : lower + "＜ti(" + unit + ")≦" + upper;
            lead = Space(9) + "○降雨継続時間 " + range + "のとき";
            if (m_.PaperOrientation == kPaperPortrait) {
                // the formula under its range, a line apart: its numerator would meet the range
                Line(pp_, lead);
                m_.PrintLineNo += kPortraitFormulaDrop;
                lead = Space(kPortraitIndent);
            }
            lead += " ri＝";
            aText = VbFormat(c.a, "#####0.000");
        } else {
            lead = Space(9) + "○降雨強度式" + VbFormat(i, "0") + "  ri＝";
            aText = FormatR(c.a, "#####0.000");
        }
        PrintIntensityFormulaLine(pp_, lead, aText, c, m_.RiverReturnPeriod.get(st, p));
    }

    // R24 of the river's formula 1 at 24 hours in its own time unit.
    double rain24() const
    {
        const int st = m_.CurStage, p = m_.CurPond;
        const float u = m_.RiverTiUnitFactor.get(st, p);
        // The formula expects ti in its own unit: a factor of 60 gives t = 24, a factor of 1 gives
        // t = 1440.
        const double t = u > 0 ? kDayMinutes / u : kDayMinutes;
        double r = 0;
        if (!FormulaMeanIntensity(m_.FormulaForm, m_.RiverFormulaA1.get(st, p), m_.RiverFormulaB1.get(st, p),
                                  m_.RiverFormulaN1.get(st, p), m_.RiverFormulaM1.get(st, p), static_cast<float>(t), r))
            return 0;
        // The mean intensity over 24 hours times 24 is the depth, rounded to whole mm: 8.34 mm/hr
        // gives 200.16 and so 200.
        return Int(r * 24 + 0.5);
    }

    // Prints nothing and moves no line below 48 hours. A 48-hour rain gets R24 and R48, a 72-hour
    // rain adds R72, and a 96-hour rain adds R96 as a fourth line.
    void probableRains()
    {
        const int st = m_.CurStage, p = m_.CurPond;
        const float hours = m_.RiverRainHours.get(st, p);
        pp_.pageCheck(hours > 72 ? 4 : (hours > 48 ? 3 : 2), -1);
        // after a formula with no line below it the first line would meet its denominator
        if (hours >= kFirstProbableRainHours && linesAfter_ == 0) m_.PrintLineNo += 1;
        const auto line = [&](const std::string& text, double mm) {
            m_.PrintLineNo += 1;
            Line(pp_, Space(9) + text + FormatR(mm, "###0.000") + "(mm)");
        };
        if (hours >= kFirstProbableRainHours) {
            line("　◇24時間雨量　　 R24=", rain24());
            line("　◇48時間雨量　　 R48=", m_.RiverRain48.get(st, p));
        }
        if (hours >= 72) line("　◇72時間雨量　　 R72=", m_.RiverRain72.get(st, p));
        if (hours > 72) {
            // At most three characters of the duration go into the label, so 120 hours reads R120.
            const std::string h = ShortestNumber(hours).substr(0, 3);
            line("　◇" + h + "時間雨量　　 R" + h + "=", m_.RiverRainLong.get(st, p));
        }
        if (hours >= kFirstProbableRainHours) m_.PrintLineNo += 1;
    }

    PagePrinter& pp_;
    Model& m_;
    // The pond to return to, fixed at construction; CurStage and CurPond themselves change while
    // ponds are listed.
    const int st_, p_;
    bool listing_ = false, wide_ = true;
    // Set by formulaPart() for the pond in hand and read by probableRains(), so it must be
    // assigned before that call.
    int linesAfter_ = 1;
    std::vector<Pond> listed_;
};

}  // namespace

void PrintRainConditions(PagePrinter& pp) { RiverRainBlock(pp).print(); }

}  // namespace kelvo::report
