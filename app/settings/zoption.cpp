// The rules of the general settings screen (see zoption.h).
#include "app/settings/zoption.h"

#include "app/settings/settingsrecord.h"
#include "app/settings/settingstexts.h"
#include "core/files/optionfile.h"

namespace kelvo::gui {

namespace {

// Defaults that replace 0 on opening and that "初期値に戻す" chooses.
constexpr int16_t kStageCountDefault = 2;
constexpr int16_t kCutoffDefault = 2;  // 10 x the rainfall duration

bool QoCriterion(int c) { return c == kCriterionQoMax || c == kCriterionQoMin; }
bool LevelOrTimeCriterion(int c) { return c == kCriterionHMin || c == kCriterionEmptyMin; }

void DefaultWhenZero(int16_t& v, int16_t value)
{
    if (v == 0) v = value;
}

}  // namespace

// Refuses a repeated criterion, and also the two discharge criteria together in any two places:
// QoMax, HMin, QoMin fails although no value repeats.
bool CaseOrderValid(int second, int third, int fourth)
{
    if (second == third || second == fourth || third == fourth) return false;
    const auto has = [&](int c) { return second == c || third == c || fourth == c; };
    return !(has(kCriterionQoMax) && has(kCriterionQoMin));
}

ZOptionController::ZOptionController(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// The settings whose change ok() reports together. InitStageCount is not among them, and
// AutoHydroCalc is compared separately because it has its own flag.
std::array<int16_t, 11> ZOptionController::compared() const
{
    return {m_.HqPitchCode,      m_.FlowDecimals,     m_.AreaDecimals,     m_.HqvPrintPitch,
            m_.CaseSelectOrder2, m_.CaseSelectOrder3, m_.CaseSelectOrder4, m_.FormulaBDecimals,
            m_.RoutingOption,    m_.PreferredExt,     m_.CalcCutoffCode};
}

void ZOptionController::open()
{
    // Taken before any default is filled in, so a replaced value counts as a change: a cutoff code
    // of 0 becomes 2, and ok() then reports a difference even without a click.
    opening_ = compared();
    openingHydro_ = m_.AutoHydroCalc;

    // Each frame selects its button from the setting, with the button's effect.
    chooseHydro(m_.AutoHydroCalc == kHydroCalculated ? kHydroCalculated : kHydroByHand);
    // There is no fallback here: a code outside the list is kept, and no button's effect runs.
    if (m_.HqPitchCode >= 1 && m_.HqPitchCode <= static_cast<int>(kHqPitches.size())) chooseHqPitch(m_.HqPitchCode);
    chooseFlowDecimals(m_.FlowDecimals == kDecimalsFour ? kDecimalsFour : kDecimalsThree);
    chooseAreaDecimals(m_.AreaDecimals == kDecimalsFour ? kDecimalsFour : kDecimalsThree);
    chooseHqvPrint(m_.HqvPrintPitch == kHqvPrintAtTablePitch ? kHqvPrintAtTablePitch : kHqvPrintThinned);
    chooseFormulaBDecimals(m_.FormulaBDecimals == kBDecimalsThree ? kBDecimalsThree : kBDecimalsFour);
    chooseRouting(m_.RoutingOption == kRoutingDirect ? kRoutingDirect : kRoutingTable);
    if (m_.PreferredExt >= kPreferredKel && m_.PreferredExt <= kPreferredAny) choosePreferredExt(m_.PreferredExt);

    DefaultWhenZero(m_.CaseSelectOrder2, kCriterionQoMax);
    DefaultWhenZero(m_.CaseSelectOrder3, kCriterionHMin);
    DefaultWhenZero(m_.CaseSelectOrder4, kCriterionEmptyMin);
    DefaultWhenZero(m_.InitStageCount, kStageCountDefault);
    DefaultWhenZero(m_.CalcCutoffCode, kCutoffDefault);

    // Showing each box's entry runs its click, the criteria rules included; a value outside the
    // list shows no entry and stays as it is.
    for (ZOptionBox box : {ZOptionBox::CaseOrder2, ZOptionBox::CaseOrder3, ZOptionBox::CaseOrder4,
                           ZOptionBox::StageCount, ZOptionBox::Cutoff}) {
        // The boxes go second, third, fourth, so each is checked against values already settled; a
        // stored third that clashes is corrected here, with the message.
        const int shown = position(box);
        if (shown >= 0) pick(box, shown);
    }
}

void ZOptionController::chooseHydro(int v) { m_.AutoHydroCalc = static_cast<int16_t>(v); }
void ZOptionController::chooseHqPitch(int code) { m_.HqPitchCode = static_cast<int16_t>(code); }
void ZOptionController::chooseHqvPrint(int code) { m_.HqvPrintPitch = static_cast<int16_t>(code); }
void ZOptionController::choosePreferredExt(int code) { m_.PreferredExt = static_cast<int16_t>(code); }

void ZOptionController::chooseFlowDecimals(int code)
{
    m_.FlowDecimals = static_cast<int16_t>(code);
    DeriveFlowMasks(m_);
}

void ZOptionController::chooseAreaDecimals(int code)
{
    m_.AreaDecimals = static_cast<int16_t>(code);
    DeriveAreaMasks(m_);
}

void ZOptionController::chooseFormulaBDecimals(int code)
{
    m_.FormulaBDecimals = static_cast<int16_t>(code);
    DeriveFormulaBMasks(m_);
}

void ZOptionController::chooseRouting(int code)
{
    m_.RoutingOption = static_cast<int16_t>(code);
    pitchFramesShown_ = code != kRoutingDirect;
}

int ZOptionController::position(ZOptionBox box) const
{
    int value = 0, entries = 0;
    switch (box) {
    case ZOptionBox::CaseOrder2: value = m_.CaseSelectOrder2, entries = kCaseCriterionCount; break;
    case ZOptionBox::CaseOrder3: value = m_.CaseSelectOrder3, entries = kCaseCriterionCount; break;
    case ZOptionBox::CaseOrder4: value = m_.CaseSelectOrder4, entries = kCaseCriterionCount; break;
    case ZOptionBox::StageCount: value = m_.InitStageCount, entries = kStageCountEntries; break;
    case ZOptionBox::Cutoff: value = m_.CalcCutoffCode, entries = kCutoffEntries; break;
    }
    // Entries count from 0 and codes from 1, so code 2 is position 1. Zero and codes past the list
    // give -1, which open() takes as nothing to pick.
    return value >= 1 && value <= entries ? value - 1 : -1;
}

// `pos` must not be the -1 of position(): it would store code 0, the unset value.
void ZOptionController::pick(ZOptionBox box, int pos)
{
    const auto value = static_cast<int16_t>(pos + 1);
    int16_t& second = m_.CaseSelectOrder2;
    int16_t& third = m_.CaseSelectOrder3;
    int16_t& fourth = m_.CaseSelectOrder4;
    switch (box) {
    // Stored without a check against the other two; a clash caused here is left to ok().
    case ZOptionBox::CaseOrder2: second = value; break;
    case ZOptionBox::StageCount: m_.InitStageCount = value; break;
    case ZOptionBox::Cutoff: m_.CalcCutoffCode = value; break;
    case ZOptionBox::CaseOrder3:
        // The third may be neither the second nor the other discharge criterion.
        third = value;
        if (third == second || (QoCriterion(second) && QoCriterion(third))) {
            // With QoMax second, picking QoMin gives HMin; with HMin second, picking HMin again
            // gives QoMax. Either way the result differs from the second and the pair holds a
            // single discharge criterion.
            third = QoCriterion(second) ? kCriterionHMin : kCriterionQoMax;
            prompt_.message(kPickAnotherCase);
        }
        break;
    case ZOptionBox::CaseOrder4:
        // The fourth takes the level or time criterion the other two leave, where one of them is
        // a discharge criterion and the other a level or time criterion; otherwise it stays.
        fourth = value;
        if (fourth == second || fourth == third ||
            (QoCriterion(fourth) && (QoCriterion(second) || QoCriterion(third)))) {
            const bool mixed = (QoCriterion(second) && LevelOrTimeCriterion(third)) ||
                               (QoCriterion(third) && LevelOrTimeCriterion(second));
            if (mixed) {
                // Finds which of the two is the level or time criterion, so that the fourth gets
                // the other one: after QoMax and HMin, a fourth of HMin becomes EmptyMin.
                const int16_t used = LevelOrTimeCriterion(second) ? second : third;
                fourth = used == kCriterionHMin ? kCriterionEmptyMin : kCriterionHMin;
            }
            // Also shown where the fourth was left as picked, as with HMin, EmptyMin, HMin; ok()
            // then refuses that order.
            prompt_.message(kPickAnotherCase);
        }
        break;
    }
}

// Goes through the same methods as the user's choices, so the masks and the pitch frames follow.
// HqPitchCode and HqvPrintPitch keep their values.
void ZOptionController::resetDefaults()
{
    chooseHydro(kHydroCalculated);
    chooseRouting(kRoutingDirect);
    chooseFlowDecimals(kDecimalsFour);
    chooseAreaDecimals(kDecimalsFour);
    choosePreferredExt(kPreferredDat);
    chooseFormulaBDecimals(kBDecimalsThree);
    // The second must be set first: with an old second of HMin, picking HMin as the third would
    // clash, turn it into QoMax and show the message.
    pick(ZOptionBox::CaseOrder2, kCriterionQoMax - 1);
    pick(ZOptionBox::CaseOrder3, kCriterionHMin - 1);
    pick(ZOptionBox::CaseOrder4, kCriterionEmptyMin - 1);
    pick(ZOptionBox::StageCount, kStageCountDefault - 1);
    pick(ZOptionBox::Cutoff, kCutoffDefault - 1);
}

bool ZOptionController::ok()
{
    // Checked as a whole, since changing the second can break an order that was valid when the
    // third and fourth were picked.
    if (!CaseOrderValid(m_.CaseSelectOrder2, m_.CaseSelectOrder3, m_.CaseSelectOrder4)) {
        prompt_.message(kCaseOrderWrong);
        return false;
    }
    // A failed store returns before the change flags are touched, so a later successful OK still
    // compares with the values from opening.
    if (!StoreSettingsRecord(m_, prompt_)) return false;
    m_.AutoHydroCalcChanged = m_.AutoHydroCalc != openingHydro_ ? 1 : 0;
    ReportSettingsChange(m_, compared() != opening_);
    return true;
}

}  // namespace kelvo::gui
