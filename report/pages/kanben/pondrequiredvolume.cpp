// The regulating-pond required volume page (see pondrequiredvolume.h).
#include "report/pages/kanben/pondrequiredvolume.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/vb/vbtext.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/pages/kanben/pitchvolumetable.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

// Prints the required volume calculation as one run of lines down the page, from the formulas to
// the resulting volume. print() first reads the kind, unit and formula form into members, then
// calls the sections in a fixed order; they share the line cursor m_.PrintLineNo, which each step
// moves down. Formula calls leave their end point in PrintPosX and PrintPosY, and the next piece
// of the same line starts there, so calls within a line cannot be reordered. The general form
// finds the largest volume through a quadratic, the other forms report a scan over ti. Volumes,
// roots and solved times come ready from the model and are formatted here.
constexpr int kKindStorage = 1, kKindWithInfil = 3, kKindWithStorage = 4, kKindCombinedInfil = 5;
constexpr int kTiHours = 2;
constexpr int kYes = 1;

// x positions (mm from PrintLeftMm).
constexpr float kContinuationMm = 4;  // L4: continuation lines of the root statement
constexpr float kLegendMm = 90;       // S: the side legend
constexpr float kLegendSecondMm = 97; // S7: second halves of the infiltration legend (portrait)
constexpr float kLegendTextMm = 3.5f;
constexpr float kExponentRaiseMm = 2.5f;  // the closing brace of the root formula

// Block sizes of the page check (lines).
constexpr int kSubstitutionLines = 11, kSecondRowLines = 4, kDerivationLines = 12, kScanLines = 6;
constexpr int kScanMaximumLines = 3, kRootFormulaLines = 7, kTimeBasisLines = 2, kLongestLines = 2, kVolumeLines = 8;
constexpr int kPondingLines = 20;

// Masks.
constexpr const char* kAMask = "#####0.000";
constexpr const char* kAreaMask = "###0.000";
constexpr const char* kCoefMask = "0.000";
constexpr const char* kRateMask = "##0.000";
// F6 = f A / 6 with the decimals the volume is formed with, so that the printed operands give it
constexpr const char* kF6Mask = "##0.000######";
constexpr const char* kRootMask = "####0.000";
constexpr const char* kVolumeMask = "##,###,##0.000";

class PondVolumePage {
public:
    PondVolumePage(PagePrinter& pp, const KanbenSpecsSection& specs) : pp_(pp), m_(pp.model()), specs_(specs) {}

    // The members set at the top must be complete before any section runs, since the sections read
    // them without checks. k_ comes first because the infiltration test depends on it.
    void print()
    {
        k_ = KanbenEffectiveKind(m_);
        infil_ = KanbenInfiltrationCase(m_, k_);
        hours_ = m_.KanbenTiUnit == kTiHours;
        form_ = m_.KanbenFormulaForm;
        choice_ = KanbenChoiceK(m_);
        // Set before the specs section runs; heading() reads the number back from the model
        // afterwards, so a value changed by that section is the one printed.
        m_.HeadingNumber = 1;
        m_.PrintLineNo = 0;
        ClearTableBuffer(m_);
        expNM_ = KanbenExpNM(m_);
        expMN_ = KanbenExpMN(m_);
        ratioNM_ = KanbenRatioNM(m_);
        sign_ = KanbenBSign(m_);
        mag_ = KanbenBMagnitude(m_);

        // Runs ahead of the heading and only in the infiltration case; an empty specs_ is skipped.
        if (infil_ && specs_) specs_(pp_, k_);
        heading();
        volumeFormula();
        legend();
        method();
        formula4();
        substitution();
        if (form_ == kFormulaFormGeneral) {
            derivation();
            // Without a usable root there is no time to insert, so the page ends here and the
            // volume, the ponding time and the pitch table are all left out.
            if (!maximumOfQuadratic()) {
                KanbenEndPage(pp_, KanbenReductionFollows(m_), -1);
                return;
            }
            volume();
        } else {
            scan();
            scanMaximum();
        }
        if ((k_ == kKindStorage || k_ == kKindWithInfil) && m_.KanbenSite == kKanbenOnSite) pondingTime();
        const bool pitch = m_.KanbenPitchPrint == kYes;
        // The pitch table starts at the top of a fresh page, so its coming counts as a reason for
        // a new page here. PrintTiViTable then ends its own page and asks again whether the
        // reduction page follows.
        KanbenEndPage(pp_, pitch || KanbenReductionFollows(m_));
        if (pitch) PrintTiViTable(pp_);
    }

private:
    // --- placing
    float y() const { return LineTopMm(m_, m_.PrintLineNo); }
    float left() const { return m_.PrintLeftMm; }
    // Moves the cursor only; it neither prints nor tests for room, which is why sections call
    // check() before their first step.
    void step(int lines) { m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + lines); }
    void text(float x, float at, const std::string& s)
    {
        m_.PrintText = s;
        pp_.prnText({.x = x, .y = at, .text = s});
    }
    // Takes the strings that hold m2, m3 or text from RaisedText; plain strings go through text().
    void unitText(float x, float at, const std::string& s)
    {
        m_.PrintText = s;
        pp_.prnUnitText({.x = x, .y = at, .text = s});
    }
    void line(int lines, int blanks, const std::string& s, float indent = 0)
    {
        step(lines);
        text(left() + indent, y(), Blanks(blanks) + s);
    }
    void unitLine(int lines, int blanks, const std::string& s, float indent = 0)
    {
        step(lines);
        unitText(left() + indent, y(), Blanks(blanks) + s);
    }
    void fraction(float x, float at, const std::string& lead, const std::string& num, const std::string& den)
    {
        pp_.prnFormula({.x = x, .y = at, .lead = lead, .numerator = num, .denominator = den});
    }
    // A fraction whose denominator is "(" √ti `after` (formula form 2).
    void rootTiFraction(float x, float at, const std::string& lead, const std::string& num, const std::string& after)
    {
        std::string open = "(";
        // With rowOrder 2 the root stands in the denominator and o1 is the numerator.
        // rootFormula() uses rowOrder 1, where the root is on top and o1 is the denominator.
        pp_.prnFormulaMulti({.x = x, .y = at, .lead = lead, .b = open, .r = "ti", .a = after, .o1 = num,
                             .rootSize = 1, .rowOrder = 2});
    }
    // The callers ignore the result because both outcomes go on the same way: the next step counts
    // from wherever the cursor stands after the check.
    bool check(int lines, int restart) { return KanbenPageCheck(pp_, lines, restart); }

    // --- values
    std::string aText(const char* mask = kAMask) const { return KanbenF(m_.KanbenA, mask); }
    std::string areaText() const { return KanbenF(m_.KanbenArea, kAreaMask); }
    std::string coefText() const { return KanbenF(m_.KanbenCoefF, kCoefMask); }
    std::string unit() const { return m_.KanbenTiUnitText; }

    // The numeric intensity fraction of the "ri" line with `lead` at the current line (forms 0, 1
    // leave PrintPosY on the line; form 2 takes one line more).
    void intensityFraction(const std::string& lead)
    {
        const float at = y();
        // The forms differ in what the exponent covers: the whole sum ti + b in the Nagano form,
        // the sum √ti + b in the Kinki form, and ti alone in the general form, where b is added
        // afterwards.
        switch (form_) {
        case kFormulaFormNagano:
            fraction(left(), at, lead, aText(), RaisedText("(ti" + sign_ + mag_ + ")", expNM_));
            // Set by hand so that callers can go on at PrintPosY in every form; in the Kinki form
            // the value left by the formula call itself is used.
            m_.PrintPosY = at;
            break;
        case kFormulaFormKinki: rootTiFraction(left(), at, lead, aText(), RaisedText(sign_ + mag_ + ")", expNM_)); break;
        default:
            fraction(left(), at, lead, aText(), RaisedText("ti", expNM_) + sign_ + mag_);
            m_.PrintPosY = at;
            break;
        }
    }
    void formTwoExtraLine()
    {
        // Called once the formula's row is complete, so that the next step starts below the deeper
        // denominator with the root.
        if (form_ == kFormulaFormKinki) step(1);
    }

    // --- sections
    void heading()
    {
        const std::string h = KanbenR(static_cast<double>(m_.HeadingNumber), "0");
        if (k_ == kKindStorage) line(0, 0, h + ". 調節池の必要調節容量の計算");
        else if (k_ == kKindWithStorage) line(0, 0, h + ". 調節池単独での必要調節容量の計算");
        else if (infil_) line(1, 0, h + ". 貯留・浸透施設との併用計算(浸透施設を併用)");
    }

    void volumeFormula()
    {
        const std::string term = infil_ ? "-Fc" : "";
        // The three leader dots give way to the three characters of -Fc, so the equation number
        // (1) stays in the same column. The two endings below are balanced likewise: ･60 replaces
        // two dots.
        const std::string dots = infil_ ? "" : "･･･";
        line(2, 2, hours_ ? "Vi=(ri-rc/Z" + term + ")･60･ti･ft･A/360･60 " + dots + "････(1)"
                          : "Vi=(ri-rc/Z" + term + ")･60･ti･ft･A/360  " + dots + "･･････(1)");
        step(2);
        const std::string lead = Blanks(3) + "ri= ";
        const float at = y();
        switch (form_) {
        case kFormulaFormNagano:
            fraction(left(), at, lead, "a", "(ti + b)**n/m");
            text(m_.PrintPosX, at, "  ･･････････････････(2)");
            break;
        case kFormulaFormKinki:
            rootTiFraction(left(), at, lead, "a", "+ b)**n/m");
            text(m_.PrintPosX, m_.PrintPosY, "  ･･･････････････(2)");
            step(1);
            break;
        default:
            fraction(left(), at, lead, "a", "ti**n/m + b");
            text(m_.PrintPosX, at, "  ････････････････････(2)");
            break;
        }
        step(2);
        fraction(left(), y(), Blanks(3) + "rc= ", "360･Qc", "ft･A");
        text(m_.PrintPosX, y(), "  ･･･････････････････････(3)");
    }

    // Whether `s` in the legend's size, from `at` mm right of the left edge, ends within the right
    // margin.
    bool fitsRight(const std::string& s, float at)
    {
        PageCanvas& c = pp_.canvas();
        // textWidth measures with the canvas's current font, so the legend size must be set first.
        // The size stays set after the call.
        c.setFontSize(pp_.mmToPoints(kLegendTextMm));
        // The measured width is in twips and has to be turned into mm before it is added to the mm
        // positions.
        return left() + at + static_cast<float>(c.textWidth(s)) * m_.MmPerTwip <= m_.PrintRightMm;
    }

    void legend()
    {
        int n = 0;
        const auto entry = [&](const std::string& s, bool units = false, float at = kLegendMm) {
            // Only entries at the main legend position advance n. For a second half the caller
            // raises n itself before the call, so leaving that out would print it over the line
            // above.
            if (at == kLegendMm) ++n;
            m_.PrintText = s;
            const TextArgs a{.x = left() + at, .y = LineTopMm(m_, n), .text = s, .height = kLegendTextMm};
            if (units) pp_.prnUnitText(a);
            else pp_.prnText(a);
        };
        entry("Vi :容量 (m3)", true);
        entry("ri :任意降雨継続時間tiの降雨強度 (mm/hr)");
        entry("rc :下流許容放流量相当降雨強度 (mm/hr)");
        entry("ti :任意の降雨継続時間 " + KanbenTiUnitInParentheses(m_));
        entry("ft :流出率（暫定基準:流出係数） ft=" + KanbenR(m_.KanbenCoefF, kCoefMask));
        entry("A  :流域面積 (ha)  A=" + areaText());
        entry("    a,b,n,m :降雨強度曲線式の定数");
        entry("Z  :定数  Z=" + KanbenR(m_.KanbenZ, kCoefMask));
        entry("Qc :下流許容放流量 (m3/s)  Qc=" + KanbenF(m_.KanbenQc, kRateMask), true);
        if (infil_) {
            // Portrait has too little room right of the legend position for the long entries, so
            // they are split over two lines there; landscape joins the halves again.
            const bool portrait = m_.PaperOrientation != kPaperLandscape;
            struct Halves {
                std::string first, second;
                bool units = false;
            };
            // The facility table (kind 5) gives the areas in ha with rc, fc and L; the treated-area
            // tables (kind 3) give them in m2 with Qi and Ni, so Fc converts them to ha.
            std::vector<Halves> entries;
            // The blanks in these strings matter: two at the end of a first half keep the halves
            // apart when landscape joins them, and a double blank inside a second half marks where
            // portrait may cut it.
            const auto add = [&entries](std::string first, std::string second, bool units = false) {
                entries.push_back({std::move(first), std::move(second), units});
            };
            if (k_ == kKindWithInfil) {
                add("Ai :個々の浸透施設の集水面積(m2)  ", "Σ(Ai)=" + KanbenF(m_.KanbenSumArea, "#######0"), true);
                add("Fc :池の流域面積に対する平均浸透", "強度(mm/hr)  Fc=rcc･Σ(Ai)／(10000･A)");
                // The factor 1000 turns m/hr into mm/hr: a total Qi･Ni of 2 m3/hr over 400 m2 is
                // 0.005 m/hr, or 5 mm/hr. With FcFormula 1 the area is also multiplied by ft.
                add("rcc:浸透施設への総集水面積に対する平均",
                    std::string("浸透強度(mm/hr)  rcc=Σ(Qi･Ni)×1000／") + (m_.FcFormula == 1 ? "(ft･Σ(Ai))" : "Σ(Ai)"));
                add("Qi :Ai内の浸透施設の単位設計浸透量", "(m3/hr･個,m3/hr･m,m3/hr･m2)", true);
                add("Ni :Aiに対する浸透施設の設置量", "");
            } else {
                add("Ai :個々の浸透施設の集水面積(ha)  ", "Σ(Ai)=" + KanbenF(m_.KanbenSumArea, "##0.000"));
                add("Fc :池の流域面積に対する平均浸透", "強度(mm/hr)  Fc=rcc･Σ(Ai)／A");
                add("rcc:浸透施設への総集水面積に対する平均", "浸透強度(mm/hr)  rcc=Σ(rc･Ai)／Σ(Ai)");
                add("rc :Ai内の浸透施設の単位面積当り計画浸", "透強度(mm/hr)  rc=fc･L／10000／Ai");
                add("fc :Ai内の浸透施設の単位設計浸透量", "(ι/hr･m)");
                add("L  :Aiに対する浸透施設の設置量(m)", "");
            }
            for (const Halves& h : entries) {
                if (h.second.empty()) {
                    entry(h.first, h.units);
                } else if (portrait) {
                    entry(h.first, h.units);
                    ++n;
                    // a second half wider than the room to the right margin goes on below its
                    // double blank
                    const std::size_t cut = h.second.find("  ");
                    // A second half without a double blank has no place to cut and is printed
                    // whole, however wide it is.
                    if (cut != std::string::npos && !fitsRight(h.second, kLegendSecondMm)) {
                        entry(h.second.substr(0, cut), h.units, kLegendSecondMm);
                        ++n;
                        // The offset 2 drops the double blank itself, so "透強度(mm/hr)" is followed
                        // by "rc=fc･L／10000／Ai" flush with it on the next line.
                        entry(h.second.substr(cut + 2), h.units, kLegendSecondMm);
                    } else {
                        entry(h.second, h.units, kLegendSecondMm);
                    }
                } else {
                    entry(h.first + h.second, h.units);
                }
            }
        }
        m_.PrintLineNo = static_cast<int16_t>(std::max<int>(m_.PrintLineNo, n));
    }

    void method()
    {
        line(2, 2, "本計算は任意tiに対するViを求め、最大となる値をもって必要調節容量とするもので");
        line(1, 2, form_ == kFormulaFormGeneral
                       ? "あり、(1)式に(2)及び(3)式を代入した(4)式をdV/dt=0となるtiによって与えられる。"
                       : "あり、(1)式に(2)及び(3)式を代入した(4)式のtiに任意の数値を入力し最大のViを求める。");
    }

    // Prints equation (4) in symbols, then ri and rc with their numbers, which substitution() puts
    // into (4) next.
    void formula4()
    {
        step(2);
        const std::string lead = Blanks(2) + "Vi=（";
        const float at = y();
        switch (form_) {
        case kFormulaFormKinki: rootTiFraction(left(), at, lead, "a", RaisedText("+ b)", expNM_)); break;
        case kFormulaFormNagano:
            fraction(left(), at, lead, "a", RaisedText("(ti + b)", expNM_));
            m_.PrintPosY = at;
            break;
        default:
            fraction(left(), at, lead, "a", RaisedText("ti", expNM_) + " + b");
            m_.PrintPosY = at;
            break;
        }
        // Kept in a variable because the fractions that follow may move PrintPosY, and all parts
        // of the equation must stay on one height.
        const float py = m_.PrintPosY;
        fraction(m_.PrintPosX, py, " - ", "rc", "Z");
        fraction(m_.PrintPosX, py, (infil_ ? " - Fc" : "") + std::string(" ）･60･ti･ft･A･"), "1", "360");
        text(m_.PrintPosX, py, std::string(hours_ ? "･60" : "") + " ･････････(4)");
        formTwoExtraLine();

        step(2);
        intensityFraction(Blanks(2) + "ri= ");
        formTwoExtraLine();

        step(2);
        fraction(left(), y(), Blanks(2) + "rc= ", "360×Qc", "ft×A");
        // 360 links m3/s with mm/hr over hectares: Qc=0.5, ft=0.9 and A=10 give 360×0.5/(0.9×10) =
        // 20 mm/hr. The result shown is the model's KanbenRc, not a product formed here.
        fraction(m_.PrintPosX, y(), " = ", "360×" + KanbenF(m_.KanbenQc, kRateMask), coefText() + "×" + areaText());
        text(m_.PrintPosX, y(), " = " + KanbenF(m_.KanbenRc, kRateMask) + " (mm/hr)");
    }

    void substitution()
    {
        check(kSubstitutionLines, kKanbenRestartTwo);
        line(2, 2, "riとrcを(4)式に代入する。");
        step(2);
        intensityFraction(Blanks(2) + "Vi=(");
        const float py = m_.PrintPosY;
        fraction(m_.PrintPosX, py, " - ", KanbenF(m_.KanbenRc, kRateMask), KanbenF(m_.KanbenZ, kCoefMask));
        // Begins with the bracket that closes the one opened before the intensity fraction, so the
        // Fc term has to be put in front of it to stay inside.
        const std::string data = ")×60×ti×" + coefText() + "×" + areaText() + "×";
        fraction(m_.PrintPosX, py, infil_ ? " - " + KanbenF(m_.KanbenFc, "####0.000") + data : data, "1", "360");
        if (hours_) text(m_.PrintPosX, py, "× 60");
        formTwoExtraLine();

        check(kSecondRowLines, kKanbenRestartTwo);
        step(2);
        intensityFraction(Blanks(4) + "=(");
        // Folds the two subtracted terms into one number and the constant factors into another.
        // With rc=20, Z=2 and Fc=3 the first is 13; with ft=0.9 and A=10 the second is
        // 60×0.9×10/360 = 1.5.
        text(m_.PrintPosX, m_.PrintPosY, " -" + KanbenF(m_.KanbenRcZFc, kRateMask) + ")×" +
                                             KanbenF(m_.KanbenFA6, kF6Mask) + "×ti" + (hours_ ? "× 60" : ""));
        formTwoExtraLine();
    }

    void derivation()
    {
        // after a break the first fraction stands on line 1, its numerator inside the top margin
        check(kDerivationLines, kKanbenRestartOne);
        step(2);
        const std::string rcz = KanbenF(m_.KanbenRcZFc, kRateMask);
        fraction(left(), y(), Blanks(2) + "y =（", aText(), RaisedText("ti", expNM_) + sign_ + mag_);
        fraction(m_.PrintPosX, y(), " -" + rcz + "）×ti とおき、", "dy", "dti");
        text(m_.PrintPosX, y(), " = 0 として微分すると、");
        step(2);
        fraction(left(), y(), "", "dy", "dti");
        // The quotient rule applied to ti over (ti raised + b): ratioNM_ is the factor the
        // exponent brings down, and the squared denominator belongs to the fraction only, so the
        // constant term is subtracted after it.
        fraction(m_.PrintPosX, y(), " = ",
                 aText() + "×｛(" + RaisedText("ti", expNM_) + sign_ + mag_ + ")-(" + ratioNM_ + ")×" +
                     RaisedText(expNM_.empty() ? "ti" : "ti　", expNM_) + " ｝",
                 "(" + RaisedText("ti", expNM_) + sign_ + mag_ + ")  **2 ");
        text(m_.PrintPosX, y(), " -" + rcz + " = 0");
    }

    void scan()
    {
        check(kScanLines, kKanbenRestartTwo);
        line(2, 2, KanbenScanStatement(m_));
    }

    // The adopted volume rounded to hundreds, wherever the tool adopted it so.
    void roundedLine()
    {
        // The unrounded volume decides whether the line appears, while the adopted one is printed.
        // When it is skipped the cursor does not move.
        if (!KanbenVolumeRounded(m_.KanbenRootV(choice_))) return;
        unitLine(2, 14, KanbenRoundedVolumeText(m_.KanbenRootVAdopted(choice_)));
        step(1);
    }

    void scanMaximum()
    {
        check(kScanMaximumLines, kKanbenRestartTwo);
        unitLine(2, 2, "Viが最大となるtiとViの値は､ti=" + KanbenF(m_.KanbenTiMax, "####,##0.0 ") + KanbenTiUnitTrimmed(m_) +
                           "､必要調節容量 Vi=" + KanbenF(m_.KanbenRootV(choice_), kVolumeMask) + " (m3)である。");
        roundedLine();
    }

    // The quadratic, its roots and the time of the largest volume; false when no root is usable
    // (the statement says no volume is needed).
    bool maximumOfQuadratic()
    {
        const bool portrait = m_.PaperOrientation != kPaperLandscape;
        // A stored root of 0 counts as absent. One absent root leads to the sentence that the
        // other value of X was negative and is ruled out.
        const bool x1 = m_.KanbenRootX1 != 0, x2 = m_.KanbenRootX2 != 0;
        // KanbenNoMaximum overrules the roots: even with two of them present, the page then states
        // that there is no solution.
        const bool none = (!x1 && !x2) || m_.KanbenNoMaximum == kYes;
        const bool both = x1 && x2 && !none;
        // Portrait needs one line more wherever the sentence after r0 moves to a line of its own;
        // the case of a single root has the same length in both orientations.
        const int lines = both ? (portrait ? 7 : 6) : none ? (portrait ? 6 : 5) : 5;
        check(lines, kKanbenRestartTwo);
        unitLine(2, 2, "となり、" + RaisedText("ti", expNM_) + " = X とおいて上式を整理すると");
        // Supplies the plus only, since a negative coefficient brings its own minus: 12.5 gives
        // "+" before the number, -12.5 nothing. Zero counts as positive.
        const auto signOf = [](double v) { return std::string(v < 0 ? "" : "+"); };
        unitLine(2, 2, KanbenR(m_.KanbenQuadA, "###0.000 ") + "X**2 " + signOf(m_.KanbenQuadB) +
                           KanbenR(m_.KanbenQuadB, "####0.000 ") + "X" + signOf(m_.KanbenQuadC) +
                           KanbenR(m_.KanbenQuadC, "#,###,##0.000") + " = 0");
        const std::string r0 = "２次方程式より、Viが最大となるtの値は、";
        const std::string adopted = "X=" + KanbenF(m_.KanbenSolutionX(choice_), kRootMask) + "を採用";
        if (none) {
            if (portrait) {
                line(2, 2, r0);
                line(1, 2, kKanbenNoRootText, kContinuationMm);
            } else {
                line(2, 2, r0 + kKanbenNoRootText);
            }
            return false;
        }
        if (both) {
            const std::string two = "２値存在(X=" + KanbenF(m_.KanbenSolutionX(1), kRootMask) + "､" +
                                    KanbenF(m_.KanbenSolutionX(2), kRootMask) + ")するため、";
            if (portrait) {
                line(2, 2, r0);
                line(1, 2, two, kContinuationMm);
            } else {
                line(2, 2, r0 + two);
            }
            line(1, 2, adopted, kContinuationMm);
        } else {
            line(2, 2, r0 + "(Xの２値のうち１つは負の値で不適)");
        }
        rootFormula();
        return true;
    }

    // Solves for X and turns it back into a time by the inverse exponent. With A=1, B=-5 and C=4
    // the root is 3 and the upper X is (5+3)/2 = 4; if X is ti raised to 2/3, then t is 4 raised
    // to 3/2, which is 8.
    void rootFormula()
    {
        const bool changed = m_.KanbenTimeBasis == 1;
        const double solved = m_.KanbenSolutionT(choice_);
        // the root's own time, beyond the longest duration the volume is taken at
        const double root = KanbenRootTime(m_, choice_);
        // Applies only when the time basis was not changed, so at most one of the two extra
        // statements is printed and counted in the page check.
        const bool bounded = !changed && root > solved;
        check(kRootFormulaLines + (changed ? kTimeBasisLines : 0) + (bounded ? kLongestLines : 0), kKanbenRestartTwo);
        step(2);
        // B is negated before formatting, so a negative coefficient prints as a positive number
        // here; the sign of the chosen root follows it directly.
        std::string before = KanbenF(-m_.KanbenQuadB, "######0.000") + m_.KanbenSignText(choice_);
        pp_.prnFormulaMulti({.x = left(), .y = y(), .lead = Blanks(2) + "t =｛", .b = before,
                             .r = "(" + KanbenF(m_.KanbenQuadB, kRootMask) + ")**2 -4×(" +
                                  KanbenF(m_.KanbenQuadA, kAMask) + ")×(" + KanbenF(m_.KanbenQuadC, "########0.000") + ")",
                             .o1 = "2×" + KanbenF(m_.KanbenQuadA, kAMask), .rootSize = 1, .rowOrder = 1});
        unitText(m_.PrintPosX, m_.PrintPosY + kExponentRaiseMm, RaisedText(" ｝", expMN_) + " ");
        // The line below equates this time with the power of X, so it must be the root's own time
        // and not the limited one. A root of 1500 against a limit of 1440 shows 1500 here, and the
        // sentence about the longest duration follows.
        const double shown = changed ? m_.KanbenTimeBeforeChange(2) : root;
        unitLine(3, 4, "= " + RaisedText(KanbenF(m_.KanbenSolutionX(choice_), kRootMask), expMN_) + " = " +
                           KanbenF(shown, "##,##0.000 ") + unit());
        if (bounded) line(2, 2, KanbenLongestDurationSentence(root, unit()));
        if (changed) {
            // The volume is computed with the solved time: the statement names it as the one used.
            if (m_.KanbenTFormula >= solved) {
                line(2, 2, "t=" + KanbenF(shown, "##,###,##0.000") + unit() + "であるが､降雨継続時間" +
                               KanbenF(solved, "####,##0.000") + unit() + "を使用する。");
            } else {
                line(2, 2, KanbenF(m_.KanbenTFormula, "####,##0.000") + unit() + "(降雨継続時間)<" +
                               KanbenF(solved, "##,###,##0.000") + unit() + "より、t=" +
                               KanbenF(solved, "####,##0.000") + unit() + "を採用する。");
            }
        }
        step(1);
    }

    // Inserts the adopted time into the formula for the general form; it relies on
    // maximumOfQuadratic() having found a root.
    void volume()
    {
        check(kVolumeLines, kKanbenRestartOne);
        // Takes the solved time, which may be shorter than the root's own time printed above. This
        // is the one place on the page that writes KanbenTAdopted, so the scan forms leave it as
        // it was.
        m_.KanbenTAdopted = m_.KanbenSolutionT(choice_);
        const std::string t = KanbenF(m_.KanbenTAdopted, "######0.000");
        const bool alone = k_ == kKindWithStorage;
        line(1, 2, alone ? "調節池単独の場合の必要調節容量(Vi)は、" : "この時の必要調節容量(V)は、");
        step(2);
        fraction(left(), y(), Blanks(2) + (alone ? "Vi=（" : "V = ("), aText(kRootMask),
                 RaisedText(t, expNM_) + sign_ + mag_);
        text(m_.PrintPosX, y(), " -" + KanbenF(m_.KanbenRcZFc, kRateMask) + "）×" + KanbenF(m_.KanbenFA6, kF6Mask) +
                                    "×" + t + (hours_ ? "× 60" : ""));
        unitLine(2, 4, "= " + KanbenF(m_.KanbenRootV(choice_), kVolumeMask) + " (m3)");
        roundedLine();
    }

    // Prints the time an orifice needs to lower the water from Ｈ1 to Ｈ2 at a constant pond area.
    // With Ａ=1000, Ｃ=0.6, ａ=0.1, Ｈ1=1 and Ｈ2=0 the formula gives 2000/(0.06×√19.6), about 7529
    // seconds or 125.5 minutes.
    void pondingTime()
    {
        check(kPondingLines, kKanbenRestartTwo);
        // The second element of DrainH1 is read as the finished time in minutes, not as a depth;
        // the first is the depth Ｈ1.
        const float c = m_.DrainCoefC, a = m_.DrainOrificeArea, area = m_.DrainArea, h1 = m_.DrainH1(1),
                    h2 = m_.DrainH2, minutes = m_.DrainH1(2);
        // The printed formula yields seconds while the model holds minutes, so the result is
        // converted back: 12.5 minutes become 750 seconds.
        const float seconds = minutes * 60.0f;
        // Within this method aText is the text of the pond area and hides the member function
        // aText(), which formats the constant a of the intensity formula.
        const std::string cText = KanbenF(c, "0.0"), aSmall = KanbenF(a, "#0.000"), aText = KanbenF(area, "###0.000");
        const std::string h1Text = KanbenF(h1, "##0.000"), h2Text = KanbenF(h2, "##0.000");
        line(2, 2, "また、湛水時間Ｔ(分)は、");
        step(2);
        std::string ca = "Ｃ×ａ";
        pp_.prnFormulaMulti({.x = left(), .y = y(), .lead = Blanks(2) + "Ｔ = ", .b = ca, .r = "2ｇ", .o1 = "2×Ａ",
                             .rootSize = 1, .rowOrder = 2});
        unitText(m_.PrintPosX, m_.PrintPosY, "×(Ｈ1^^0.5 - Ｈ2^^0.5 )");
        step(3);
        std::string caData = cText + "×" + aSmall;
        pp_.prnFormulaMulti({.x = left(), .y = y(), .lead = Blanks(5) + "=", .b = caData, .r = "2×9.8",
                             .o1 = "2×" + aText, .rootSize = 1, .rowOrder = 2});
        unitText(m_.PrintPosX, m_.PrintPosY, "×(" + h1Text + "^^0.5 - " + h2Text + "^^0.5 )");
        line(3, 5, "=" + KanbenF(seconds, "#######0") + "(秒)" + " = " + KanbenF(minutes, "###0.00") + "(分)");
        unitLine(2, 13, "Ａ  :貯留面積(m2)  Ａ=" + aText);
        line(1, 13, "Ｃ  :放流孔(オリフィス)の流量係数  Ｃ=" + cText);
        unitLine(1, 13, "ａ  :放流孔の断面積(m2)  ａ=" + aSmall);
        unitLine(1, 13, "ｇ  :重力加速度(m/s2)  ｇ=9.8");
        line(1, 13, "Ｈ1､Ｈ2 :放流孔の中心から貯留水位までの水深と利用面までの水深(m)");
        // 22 blanks are the usual 13 plus the nine columns of the label "Ｈ1､Ｈ2 :" above, with each
        // wide letter counted as two, so the values stand under its text.
        line(1, 22, "Ｈ1=" + h1Text + "  Ｈ2=" + h2Text);
        line(1, 13, "Ｔ  :Ｈ1からＨ2に低下するのに要する時間(秒)");
    }

    PagePrinter& pp_;
    Model& m_;
    // Held by reference, so the callable must outlive the page object; PrintPondRequiredVolume
    // builds and uses the page within one expression.
    const KanbenSpecsSection& specs_;
    // The starting values here and below are placeholders until print() sets them from the model.
    int k_ = kKindStorage;
    bool infil_ = false, hours_ = false;
    int form_ = kFormulaFormGeneral;
    int choice_ = 1;
    // Ready-made pieces of the intensity formula. The sign and the size of b are kept apart so
    // that a negative b prints as a subtraction after ti.
    std::string expNM_, expMN_, ratioNM_, sign_, mag_;
};

}  // namespace

void PrintPondRequiredVolume(PagePrinter& pp, const KanbenSpecsSection& specs) { PondVolumePage(pp, specs).print(); }

}  // namespace kelvo::report
