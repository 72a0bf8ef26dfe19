// The probability-rainfall print selection and formula adoption, its rules (see ritprint.h).
#include "tools/probrain/ritprint.h"

#include <algorithm>

#include "core/files/printersettings.h"
#include "core/vb/vbmath.h"
#include "printframe/zpriset.h"
#include "report/figures/ritpens.h"
#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"
#include "tools/probrain/ritinput.h"

namespace kelvo::gui {

namespace {

// A 1-based place in the list of 25 return periods, not a number of years; load() stores it when
// the index is still 0.
constexpr int kDefaultAdoptIndex = 10;  // 1/50
constexpr double kARound = 1000;         // a to 0.001
constexpr double kDefaultBRound = 1000;  // b when CoefBRoundFactor is unset

// A stored 0 means not chosen yet and becomes 1, the value of kYes, so an unset choice starts as
// 有. A stored kNo (2) passes through unchanged.
template <class T>
void OneWhenZero(T& v)
{
    if (v == 0) v = 1;
}

// Writes the printer settings file back; without a data folder there is no file to write.
void WriteSettings(const Model& m, Prompt& prompt)
{
    if (m.DataFolder.empty()) return;
    std::string error;
    if (!PrinterSettingsWrite(m, m.DataFolder, &error)) prompt.message(error);
}

}  // namespace

RitPrint::RitPrint(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                   std::string defaultPrinter)
    : m_(m), prompt_(prompt), preview_(std::move(preview)), r_(std::make_unique<RitResults>()),
      printers_(std::move(printers)), defaultPrinter_(std::move(defaultPrinter))
{
    // The only fit this controller makes: formulasShown(), adoptable() and leave() all read r_, so
    // inputs changed later need a new controller.
    RitFit(static_cast<const RitTool&>(m_), m_.CoefBRoundFactor, *r_);
}

void RitPrint::load()
{
    if (m_.RitAdoptIndex == 0) m_.RitAdoptIndex = kDefaultAdoptIndex;
}

void RitPrint::activate()
{
    // Has to be settled before choosePrinting() is asked: a 0 would compare unequal to kYes and
    // turn every item to 無.
    OneWhenZero(m_.RitPrintOn);
    OneWhenZero(m_.RitRainFormulaShow);
    choosePrinting(m_.RitPrintOn == kYes);
    for (int k = 1; k <= kProbRainPrintPeriods; ++k) OneWhenZero(m_.ProbRainPrintPeriods(k));
    for (int i = 1; i <= kProbRainPrintItems; ++i) OneWhenZero(m_.ProbRainPrintItems(i));
    for (int16_t* v : {&m_.RitPageNumberPrint, &m_.PageNumberStart, &m_.PageNumberFromPage, &m_.RitColorPrint,
                       &m_.PreviewMode, &m_.PaperOrientation})
        OneWhenZero(*v);
    // The printer settings file and the two lists; the shared filler also sets an unset
    // ResultPrintOn of the main report, which is none of this screen's business.
    const int16_t mainReport = m_.ResultPrintOn;
    const PrintPanelState lists = PrintSettingsLoad2(m_, printers_, defaultPrinter_);
    m_.ResultPrintOn = mainReport;
    printerPosition_ = lists.printerPosition;
    OneWhenZero(m_.CoverDateFlag);
    choosePageNumbers(m_.RitPageNumberPrint == kYes, false);
}

// --- printing on or off --------------------------------------------------------------------------

void RitPrint::choosePrinting(bool on)
{
    if (on) {
        m_.RitPrintOn = kYes;
        m_.ProbRainPrintItems(1) = kYes;  // a printed report always has its cover
        // An unticked period holds 0, just as an unset one does, so this ticks all the periods.
        for (int k = 1; k <= kProbRainPrintPeriods; ++k) OneWhenZero(m_.ProbRainPrintPeriods(k));
        printerShown_ = settingsShown_ = true;
        // Takes the page-number choice back from PageNumberOn, which the off branch leaves alone
        // by passing byUser as false. With PageNumberOn at 1, turning printing off and on again
        // brings the start boxes back.
        choosePageNumbers(m_.PageNumberOn == kYes, false);
        return;
    }
    m_.RitPrintOn = kNo;
    for (int k = 1; k <= kProbRainPrintPeriods; ++k) m_.ProbRainPrintPeriods(k) = 0;
    for (int i = 1; i <= kProbRainPrintItems; ++i) m_.ProbRainPrintItems(i) = kNo;
    printerShown_ = settingsShown_ = false;
    choosePageNumbers(false, false);
}

// Choosing 有 by itself turns on just the cover; this further step, on releasing the mouse, turns
// on all nine. activate() calls only choosePrinting(), so items 2 to 9 stored as 無 stay 無 when the
// screen opens.
void RitPrint::printingOnReleased()
{
    for (int i = 1; i <= kProbRainPrintItems; ++i) chooseItemOn(i);
}

// --- items ---------------------------------------------------------------------------------------

void RitPrint::chooseItem(int i, bool on)
{
    if (i < 1 || i > kProbRainPrintItems) return;
    if (on) {
        chooseItemOn(i);
        return;
    }
    m_.ProbRainPrintItems(i) = kNo;
    // Printing follows the items: with eight at 無 and the ninth just switched, the count reaches 9
    // and the whole report is off. Unlike choosePrinting(false), this keeps the period ticks and
    // the page-number choice.
    int off = 0;
    for (int j = 1; j <= kProbRainPrintItems; ++j) off += m_.ProbRainPrintItems(j) == kNo ? 1 : 0;
    if (off == kProbRainPrintItems) {
        m_.RitPrintOn = kNo;
        printerShown_ = settingsShown_ = false;
    } else {
        m_.RitPrintOn = kYes;
        settingsShown_ = true;
    }
}

void RitPrint::chooseItemOn(int i)
{
    m_.RitPrintOn = kYes;
    m_.ProbRainPrintItems(i) = kYes;
    // Every item's 有 shows the printer list again, not only the eighth's: the list belongs to a
    // report that prints.
    printerShown_ = settingsShown_ = true;
}

// --- return periods ------------------------------------------------------------------------------

void RitPrint::checkPeriod(int k, bool on)
{
    // Unticked is 0 here, not kNo as for the items; a k outside the list is ignored.
    if (k >= 1 && k <= kProbRainPrintPeriods) m_.ProbRainPrintPeriods(k) = on ? 1.0f : 0.0f;
}

void RitPrint::checkAllPeriods(bool on)
{
    for (int k = 1; k <= kProbRainPrintPeriods; ++k) checkPeriod(k, on);
}

int RitPrint::adoptedPeriod() const { return static_cast<int>(RoundHalfEven(m_.RitAdoptIndex)); }

void RitPrint::adopt(int k)
{
    // Choosing the adopted period again ends here, before the fit is asked about, so it brings no
    // message even when that period has no formula.
    if (k < 1 || k > kRitReturnPeriods || k == adoptedPeriod()) return;
    if (!adoptable(k)) {
        prompt_.refuse(kRitAdoptRefusedMessage);
        return;
    }
    // Only the index moves here; the coefficients are copied to the model by leave().
    m_.RitAdoptIndex = static_cast<float>(k);
}

// --- settings ------------------------------------------------------------------------------------

void RitPrint::toggleCoverDate()
{
    m_.CoverDateFlag = m_.CoverDateFlag == kNo ? kYes : kNo;
    WriteSettings(m_, prompt_);
}

void RitPrint::toggleFormulaShow() { m_.RitRainFormulaShow = m_.RitRainFormulaShow == kNo ? kYes : kNo; }

const std::vector<std::string>& RitPrint::fonts() const { return kPrinterFontList; }

int RitPrint::fontPosition() const
{
    const auto it = std::find(kPrinterFontList.begin(), kPrinterFontList.end(), m_.PrinterFontName);
    return it == kPrinterFontList.end() ? -1 : static_cast<int>(it - kPrinterFontList.begin());
}

void RitPrint::choosePrinter(int position)
{
    if (position < 0 || position >= static_cast<int>(printers_.size())) return;
    printerPosition_ = position;
    m_.PrinterDeviceName = printers_[static_cast<std::size_t>(position)];
}

void RitPrint::chooseFont(int position)
{
    if (position < 0 || position >= static_cast<int>(kPrinterFontList.size())) return;
    m_.PrinterFontName = kPrinterFontList[static_cast<std::size_t>(position)];
    // Counts from 1: the first font, position 0, is stored as 1.
    m_.PrinterFontIndex = static_cast<int16_t>(position + 1);
}

void RitPrint::choosePageNumbers(bool on, bool byUser)
{
    m_.RitPageNumberPrint = on ? kYes : kNo;
    if (byUser) m_.PageNumberOn = on ? kYes : kNo;
}

FieldRows RitPrint::fields()
{
    FieldRows rows;
    rows.push_back(FieldRow("Text3", ToolPrintPanel::StartRule(), BindValue(m_.PageNumberStart)).enterTo("Text4"));
    FieldRow from("Text4", ToolPrintPanel::FromPageRule(), BindValue(m_.PageNumberFromPage));
    // Worked out when the field is left, not when the row is made, so the focus follows the colour
    // choice of that moment. The row holds `this` and must not outlive the controller.
    from.entered = [this] { return colourOption(); };
    rows.push_back(std::move(from));
    return rows;
}

// --- leaving -------------------------------------------------------------------------------------

std::optional<Route> RitPrint::print()
{
    int16_t periods = 0;
    for (int k = 1; k <= kProbRainPrintPeriods; ++k) periods += periodChecked(k) ? 1 : 0;
    m_.RitPrintPeriodCount = periods;
    // With fewer than two durations items 7 to 9 are hidden yet may still be 有 in the model, so
    // they must not hold the user here. Example: with two durations and no period ticked, item 8
    // at 有 is refused, while items 1 to 6 alone go on.
    if (printing() && periods == 0 && formulasShown()) {
        // Items 1..6 print without a return period; the formula items need one.
        for (int i = kRitFirstFormulaItem; i <= kProbRainPrintItems; ++i)
            if (itemOn(i)) {
                prompt_.refuse(kRitNeedPeriodMessage);
                return std::nullopt;
            }
    }
    bool anyItem = false;
    for (int i = 1; i <= kProbRainPrintItems; ++i) anyItem = anyItem || itemOn(i);
    if (!anyItem) choosePrinting(false);
    report::SetRitPensForPrint(m_, m_.RitColorPrint == kYes);
    m_.HeadingNumber = 0;
    // The report is built from the model, so the settings and the adopted formula are stored
    // before the preview opens.
    leave();
    if (printing() && preview_) preview_({kPrintJobRit, kPrintSubRit});
    return Route::next(kSaveStepScreen);
}

Route RitPrint::back()
{
    leave();
    return Route::back(kRitResultsScreen);
}

void RitPrint::leave()
{
    WriteSettings(m_, prompt_);
    // A period without a formula adopts nothing: the formula adopted before stays, unless an input
    // was stored since it was adopted (then it is of other inputs and is withdrawn).
    ToolResultRule rule(m_, [this] { WithdrawRitFormula(m_); });
    auto adoptNothing = [&rule] {
        if (rule.editedSinceResult()) rule.withdraw();
    };
    const int k = adoptedPeriod();
    // The order of the tests matters: k is known to be 1 to 25 before it indexes the fit results.
    if (!formulasShown() || k < 1 || k > kRitReturnPeriods || !r_->FitBestOk(k)) return adoptNothing();
    const int slot = r_->FitBestMethod(k), e = r_->FitBestExponent(k);
    const double bRound = m_.CoefBRoundFactor > 0 ? m_.CoefBRoundFactor : kDefaultBRound;
    // Each formula type keeps the constants it has: b and n, b alone, or n alone. The one it lacks
    // is cleared, so that nothing of a formula adopted earlier is left beside the new one.
    switch (m_.IntensityFormulaType) {
    case kRitFormulaKimijima:
        m_.RitAdoptB = static_cast<float>(Round5001(r_->FitB(slot, k, e), bRound));
        m_.RitAdoptN = r_->FitNText(slot, k);
        break;
    case kRitFormulaKunoIshiguro:
    case kRitFormulaTalbot:
        m_.RitAdoptB = static_cast<float>(Round5001(r_->FitB(slot, k, e), bRound));
        m_.RitAdoptN.clear();
        break;
    case kRitFormulaSherman:
        m_.RitAdoptB = 0;
        m_.RitAdoptN = r_->FitNText(slot, k);
        break;
    default: return adoptNothing();  // another type adopts nothing
    }
    // Reached only with b and n written, so the four adopted values change together or not at all.
    m_.RitAdoptYears = r_->ReturnPeriods(k);
    m_.RitAdoptA = static_cast<float>(Round5001(r_->FitA(slot, k, e), kARound));
    rule.resulted();
}

}  // namespace kelvo::gui
