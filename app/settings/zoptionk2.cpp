// The rules of the second mode's general settings screen (see zoptionk2.h).
#include "app/settings/zoptionk2.h"

#include <iterator>

#include "app/settings/settingsrecord.h"
#include "app/settings/settingstexts.h"
#include "core/files/optionfile.h"

namespace kelvo::gui {

namespace {

// Values that replace 0 on opening and that "初期値に戻す" sets.
constexpr int16_t kStartPitchDefault = 10;  // 10 x 0.1 m = 1.0 m
constexpr int16_t kCutoffDefault = 2;       // 10 x the rainfall duration

// Only an exact 0 counts as unset. Another value outside a list, such as a start pitch of 25, is
// kept, and position() then reports -1 for it.
void DefaultWhenZero(int16_t& v, int16_t value)
{
    if (v == 0) v = value;
}

}  // namespace

ZOptionK2Controller::ZOptionK2Controller(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// Both the opening snapshot and the check at OK come from here, so the order of the fields is
// free, but a field left out can never count as a change.
std::array<int16_t, 9> ZOptionK2Controller::compared() const
{
    return {m_.HqPitchCode,          m_.FlowDecimals,           m_.AreaDecimals,
            m_.HqvPrintPitch,        m_.FormulaBDecimals,       m_.LatRevetmentOverMode,
            m_.LatStartLevelPitchIndex, m_.RoutingOption,       m_.CalcCutoffCode};
}

void ZOptionK2Controller::open()
{
    // Taken before any value is normalised, so a filled default counts as a change: a stored
    // cut-off of 0 is remembered as 0, becomes 2 below, and OK reports a difference even if the
    // user touched nothing.
    opening_ = compared();

    // A code outside the list is left as stored, unlike the two-way choices below, where any value
    // other than the tested one falls to the second alternative.
    if (m_.HqPitchCode >= 1 && m_.HqPitchCode <= static_cast<int>(kHqPitches.size())) chooseHqPitch(m_.HqPitchCode);
    chooseHqvPrint(m_.HqvPrintPitch == kHqvPrintAtTablePitch ? kHqvPrintAtTablePitch : kHqvPrintThinned);
    chooseFlowDecimals(m_.FlowDecimals == kDecimalsFour ? kDecimalsFour : kDecimalsThree);
    // An unset 0 ends as four decimals here, whereas the reset chooses three.
    chooseFormulaBDecimals(m_.FormulaBDecimals == kBDecimalsThree ? kBDecimalsThree : kBDecimalsFour);
    chooseAreaDecimals(m_.AreaDecimals == kDecimalsFour ? kDecimalsFour : kDecimalsThree);
    chooseRouting(m_.RoutingOption == kRoutingDirect ? kRoutingDirect : kRoutingTable);

    DefaultWhenZero(m_.LatRevetmentOverMode, kRevetmentSlope);
    DefaultWhenZero(m_.LatStartLevelPitchIndex, kStartPitchDefault);
    DefaultWhenZero(m_.RiverHeadFormula, kRiverHeadSubmergedOrifice);
    DefaultWhenZero(m_.CalcCutoffCode, kCutoffDefault);

    // The zeros are filled by now, so this catches the remaining odd codes: a stored 7 becomes the
    // slope treatment.
    chooseRevetment(m_.LatRevetmentOverMode == kRevetmentVertical ? kRevetmentVertical : kRevetmentSlope);
    chooseRiverHead(m_.RiverHeadFormula == kRiverHeadSluiceGate ? kRiverHeadSluiceGate : kRiverHeadSubmergedOrifice);
}

void ZOptionK2Controller::chooseHqPitch(int code) { m_.HqPitchCode = static_cast<int16_t>(code); }
void ZOptionK2Controller::chooseHqvPrint(int code) { m_.HqvPrintPitch = static_cast<int16_t>(code); }
void ZOptionK2Controller::chooseRevetment(int code) { m_.LatRevetmentOverMode = static_cast<int16_t>(code); }
void ZOptionK2Controller::chooseRiverHead(int code) { m_.RiverHeadFormula = static_cast<int16_t>(code); }

void ZOptionK2Controller::chooseFlowDecimals(int code)
{
    // The code is stored first because the masks are derived from the settings record, not from
    // the argument.
    m_.FlowDecimals = static_cast<int16_t>(code);
    DeriveFlowMasks(m_);
}

void ZOptionK2Controller::chooseAreaDecimals(int code)
{
    m_.AreaDecimals = static_cast<int16_t>(code);
    DeriveAreaMasks(m_);
}

void ZOptionK2Controller::chooseFormulaBDecimals(int code)
{
    m_.FormulaBDecimals = static_cast<int16_t>(code);
    DeriveFormulaBMasks(m_);
}

void ZOptionK2Controller::chooseRouting(int code)
{
    m_.RoutingOption = static_cast<int16_t>(code);
    pitchFramesShown_ = code != kRoutingDirect;
}

void ZOptionK2Controller::pick(ZOptionK2List list, int pos)
{
    const auto value = static_cast<int16_t>(pos + 1);
    if (list == ZOptionK2List::StartPitch) m_.LatStartLevelPitchIndex = value;
    else m_.CalcCutoffCode = value;
}

int ZOptionK2Controller::position(ZOptionK2List list) const
{
    const bool pitch = list == ZOptionK2List::StartPitch;
    // For the start pitch, 20 gives position 19 and 21 gives -1; the cut-off's limit follows the
    // length of its text array.
    const int value = pitch ? m_.LatStartLevelPitchIndex : m_.CalcCutoffCode;
    const int entries = pitch ? kStartPitchEntries : static_cast<int>(std::size(kCutoffMultiples));
    return value >= 1 && value <= entries ? value - 1 : -1;
}

void ZOptionK2Controller::resetDefaults()
{
    // Going through the choose functions and pick() keeps the masks and the frame visibility in
    // step with the codes, which plain assignments would not.
    chooseRouting(kRoutingDirect);
    chooseFlowDecimals(kDecimalsFour);
    chooseAreaDecimals(kDecimalsFour);
    chooseFormulaBDecimals(kBDecimalsThree);
    chooseRevetment(kRevetmentSlope);
    // pick() expects a position and adds 1, so the default 10 is passed as 9.
    pick(ZOptionK2List::StartPitch, kStartPitchDefault - 1);
    chooseRiverHead(kRiverHeadSubmergedOrifice);
    pick(ZOptionK2List::Cutoff, kCutoffDefault - 1);
}

bool ZOptionK2Controller::ok()
{
    // Storing comes first: after a failed write the change flags are untouched and opening_ still
    // holds the original values, so a second OK compares against the same start.
    if (!StoreSettingsRecord(m_, prompt_)) return false;
    m_.AutoHydroCalcChanged = 0;
    // The arrays are compared element by element, so a setting changed and then put back to its
    // opening value does not count as a change.
    ReportSettingsChange(m_, compared() != opening_);
    return true;
}

}  // namespace kelvo::gui
