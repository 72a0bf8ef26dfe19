// Clearing the lateral-overflow data of a pond (see lateralblockclear.h).
#include "core/files/lateralblockclear.h"

#include <string>

#include "core/files/lateralblock.h"
#include "core/files/lateralblockparts.h"

namespace kelvo {

namespace {

using lateralblock::Recreate;
using lateralblock::UboundOr0;

// Empties one pond by writing zeros, empty texts or "0" texts cell by cell, while four series
// tables are re-created outright. LateralDataClear takes the pond from CurStage and CurPond and
// runs the helpers: level 4 starts with the pond record, and both levels then clear the lateral
// inputs and the calculation sections. Cell writes are bounds-checked, and loops run to the bound
// of one leading table or to a fixed limit, so a table that is unsized or shorter than its leader
// is passed over without an error. The helpers share nothing but the model.
void ClearPondRecord(Model& m, int st, int p)
{
    m.DataVersion.setIfInBounds(0.0f, st, p);
    m.PondName.setIfInBounds(std::string(), st, p);
    m.PondOfficeName.setIfInBounds(std::string(), st, p);
    m.BasinRowCount.setIfInBounds(0, st, p);
    m.AreaTotal.setIfInBounds(0.0, st, p);
    m.CoefTotal.setIfInBounds(0.0f, st, p);
    m.ArrivalTime.setIfInBounds(0.0f, st, p);
    m.AllowableQc.setIfInBounds(0.0f, st, p);
    m.SedimentLevel.setIfInBounds(0.0, st, p);
    // BasinRowArea leads for all the row tables. Unsized, it gives a bound of 0 and the loop does
    // not run; a shorter companion skips the excess writes, but a longer one would keep its tail,
    // so a table added to this loop must not have more rows than BasinRowArea.
    for (int row = 1; row <= UboundOr0(m.BasinRowArea, 3); ++row) {
        m.BasinRowArea.setIfInBounds(0.0, st, p, row);
        m.BasinRowCoef.setIfInBounds(0.0f, st, p, row);
        m.BasinRowZone.setIfInBounds(0, st, p, row);
        m.BasinAreaName.setIfInBounds(std::string(), st, p, row);
        m.BasinRowQBasins.setIfInBounds(0.0, st, p, row);
        m.BasinRowQTrench.setIfInBounds(0.0, st, p, row);
        m.BasinRowQPavement.setIfInBounds(0.0, st, p, row);
        m.BasinRowNBasins.setIfInBounds(0.0, st, p, row);
        m.BasinRowNTrench.setIfInBounds(0.0, st, p, row);
        m.BasinRowNPavement.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNBasins.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNTrench.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNPavement.setIfInBounds(0.0, st, p, row);
        m.BasinRowQNTotal.setIfInBounds(0.0, st, p, row);
        m.BasinVoidArea.setIfInBounds(0.0f, st, p, row);
        m.BasinVoidHeight.setIfInBounds(0.0f, st, p, row);
        m.BasinVoidPorosity.setIfInBounds(0.0f, st, p, row);
        m.BasinRowVoidVolume.setIfInBounds(0.0, st, p, row);
        m.BasinRowVoidStorage.setIfInBounds(0.0, st, p, row);
    }

    // rainfall
    m.HyetoShape.setIfInBounds(0, st, p);
    m.RainDays.setIfInBounds(0, st, p);
    m.Rain48.setIfInBounds(0.0, st, p);
    m.Rain72.setIfInBounds(0.0, st, p);
    m.TiUnit.setIfInBounds(0, st, p);
    m.TiUnitFactor.setIfInBounds(0.0f, st, p);
    m.TiUnitText.setIfInBounds(std::string("0"), st, p);
    m.DurationMode.setIfInBounds(0, st, p);
    m.RainHours.setIfInBounds(0.0f, st, p);
    m.RainLong.setIfInBounds(0.0, st, p);
    m.FormulaCount.setIfInBounds(0, st, p);
    m.FormulaJunction.setIfInBounds(0, st, p);
    m.FormulaA1.setIfInBounds(0.0, st, p);
    m.FormulaB1.setIfInBounds(0.0, st, p);
    m.FormulaN1.setIfInBounds(0.0f, st, p);
    m.FormulaA2.setIfInBounds(0.0, st, p);
    m.FormulaB2.setIfInBounds(0.0, st, p);
    m.FormulaN2.setIfInBounds(0.0f, st, p);
    m.FormulaAAdopted.setIfInBounds(0.0, st, p);
    m.FormulaBAdopted.setIfInBounds(0.0, st, p);
    m.FormulaNSynth.setIfInBounds(0.0f, st, p);
    m.FormulaM1.setIfInBounds(0.0f, st, p);
    m.FormulaM2.setIfInBounds(0.0f, st, p);
    m.FormulaMSynth.setIfInBounds(0.0f, st, p);
    m.RecRainEntryCount.setIfInBounds(0, st, p);
    m.PeakPosition.setIfInBounds(0.0f, st, p);
    m.ReturnPeriod.setIfInBounds(0, st, p);
    // A cleared date is not an empty text, so a test for emptiness takes it for filled. A month
    // taken from characters 6 and 7 of "0" finds nothing there and comes out as 0.
    m.RecRainStartDate.setIfInBounds(std::string("0"), st, p);
    m.RecRainStartTime.setIfInBounds(std::string("0"), st, p);
    m.RecRainEndDate.setIfInBounds(std::string("0"), st, p);
    m.RecRainEndTime.setIfInBounds(std::string("0"), st, p);
    m.FormulaMerge.setIfInBounds(0, st, p);
    // Unlike the cell writes above, this drops the series of the other ponds too, so anything
    // still needed from them must be taken out before a level 4 clear. The tables then hold
    // kLatClearedSteps steps whatever their size was before, and a reader with a longer series has
    // to size them again, as the import does for InflowFlows.
    Recreate(m.RainSeries, m, {kLatClearedSteps});
    Recreate(m.RecRainDates, m, {kLatClearedSteps});
    Recreate(m.RecRainTimes, m, {kLatClearedSteps});
    Recreate(m.InflowFlows, m, {kLatClearedSteps});
    // The name is indexed by pond alone, without a stage, so clearing it here clears it for that
    // pond number in all stages.
    m.StageFloodName.setIfInBounds(std::string(), p);

    m.InflowCount.setIfInBounds(0, st, p);
    m.InflowPitch.setIfInBounds(0, st, p);
    m.LevelTableRowCount.setIfInBounds(0, st, p);
    m.HvInputMode.setIfInBounds(0, st, p);
    m.SedimentRecalcAt.setIfInBounds(0, st, p);
    m.HvRecalcPitch.setIfInBounds(0.0f, st, p);

    // outlets
    for (int k = 1; k <= kOutletSlots; ++k) {
        // The sill belongs to the outlet as a whole, so it is set once per outlet; the other
        // outlet values exist once per outlet and section case.
        m.OutletSill.setIfInBounds(0.0, st, p, k);
        for (int c = 1; c <= kSectionCases; ++c) {
            m.OutletShape.setIfInBounds(0, st, p, k, c);
            m.OutletDL.setIfInBounds(0.0f, st, p, k, c);
            m.OutletBL.setIfInBounds(0.0f, st, p, k, c);
            m.OutletC1.setIfInBounds(0.0, st, p, k, c);
            m.OutletC2.setIfInBounds(0.0f, st, p, k, c);
            m.OutletName.setIfInBounds(std::string(), st, p, k, c);
            m.OutletLenN.setIfInBounds(0.0f, st, p, k, c);
            m.OutletM2.setIfInBounds(0.0f, st, p, k, c);
            m.OutletInfilPos.setIfInBounds(0, st, p, k, c);
            m.OutletOrificeLen.setIfInBounds(0.0, st, p, k, c);
            m.OutletEntryLoss.setIfInBounds(0.0f, st, p, k, c);
            m.OutletRoughness.setIfInBounds(0.0f, st, p, k, c);
        }
    }

    // level tables
    for (int row = 1; row <= UboundOr0(m.HvEntH, 3); ++row) {
        // The entered, used and pitch tables are cleared together, row by row, up to the row bound
        // of HvEntH. The stored row counts play no part, so rows left over beyond an earlier count
        // are emptied as well.
        m.HvEntH.setIfInBounds(0.0, st, p, row);
        m.HvEntA.setIfInBounds(0.0, st, p, row);
        m.HvEntV.setIfInBounds(0.0, st, p, row);
        m.HvUsedH.setIfInBounds(0.0, st, p, row);
        m.HvUsedA.setIfInBounds(0.0, st, p, row);
        m.HvUsedV.setIfInBounds(0.0, st, p, row);
        m.HvPitchH.setIfInBounds(0.0, st, p, row);
        m.HvPitchA.setIfInBounds(0.0, st, p, row);
        m.HvPitchV.setIfInBounds(0.0, st, p, row);
    }
}

// Two kinds of data are mixed here: cells addressed by stage and pond, and plain values that the
// model holds only once. Clearing one pond therefore resets the plain values for the whole model.
void ClearLateralInputs(Model& m, int st, int p)
{
    m.LatWeirCount.setIfInBounds(0, st, p);
    m.InflowMethod.setIfInBounds(0, st, p);
    // PondSide has no stage or pond index, so the side is reset for the model and not just for
    // this pond.
    m.PondSide = 0;
    m.LatOutletPresent.setIfInBounds(0, st, p);
    m.WeirSlopeMode.setIfInBounds(0, st, p);
    m.WeirWidth.setIfInBounds(0.0f, st, p);
    m.WeirSlope.setIfInBounds(0.0f, st, p);
    m.WeirCrest.setIfInBounds(0.0f, st, p);
    m.GatePresent.setIfInBounds(0, st, p);
    m.WeirFroude.setIfInBounds(0.0f, st, p);
    m.WeirVelocityHeadFactor.setIfInBounds(0.0f, st, p);
    // The five coefficients, the two limits and the two tolerances below are single model-wide
    // values as well. After a clear they are 0 until a reader or an input sets them.
    m.WeirCoef = m.WeirCoef2 = m.WeirCoef3 = m.WeirCoef4 = m.WeirCoef5 = 0.0f;
    m.WeirFreeLimit = m.WeirSubmergedLimit = 0.0f;
    m.TrackLevelTol = 0.0f;
    m.OverflowTolFactor = 0.0f;
    m.WeirCoefCase.setIfInBounds(0, st, p);
    m.WeirCrestLength.setIfInBounds(0.0f, st, p);
    m.WeirM1.setIfInBounds(0.0f, st, p);
    m.WeirN1.setIfInBounds(0.0f, st, p);
    m.WeirM2.setIfInBounds(0.0f, st, p);
    m.WeirN2.setIfInBounds(0.0f, st, p);
    m.LatRiverInfluence.setIfInBounds(0, st, p);
    m.TrackPitch.setIfInBounds(0.0f, st, p);
    m.StartSectionHWL.setIfInBounds(0.0, st, p);

    // The loop runs over the weirs the table can hold, not over LatWeirCount. That count has
    // already been set to 0 above, so a loop over it would leave the weir data in place.
    for (int w = 1; w <= UboundOr0(m.SectionDataKind, 3); ++w) {
        // Kinds and counts of a weir are held as singles, hence 0.0f for values that are whole
        // numbers.
        m.SectionDataKind.setIfInBounds(0.0f, st, p, w);
        m.ChannelSectionCount.setIfInBounds(0.0f, st, p, w);
        m.StartTableRowCount.setIfInBounds(0.0f, st, p, w);
        m.WidthChangeRule.setIfInBounds(0.0f, st, p, w);
        m.GateTableRowCount.setIfInBounds(0.0f, st, p, w);
        m.LatWeirSpare.setIfInBounds(0.0f, st, p, w);
        // All section slots are visited, whatever the weir's own section count was; that count has
        // just become 0. ChannelSectionName leads for the section tables, and an unsized one gives
        // no passes.
        for (int k = 1; k <= UboundOr0(m.ChannelSectionName, 4); ++k) {
            m.ChannelSectionName.setIfInBounds(std::string(), st, p, w, k);
            m.ChannelSectionDistance.setIfInBounds(0.0, st, p, w, k);
            m.ChannelSectionSlope.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionRoughness.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionShape.setIfInBounds(0, st, p, w, k);
            m.ChannelSectionB.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionDL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionDR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionBL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionBR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionUL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionUR.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHUL.setIfInBounds(0.0f, st, p, w, k);
            m.ChannelSectionHUR.setIfInBounds(0.0f, st, p, w, k);
            m.SectionWeirSlope.setIfInBounds(0.0f, st, p, w, k);
            m.LatSectionPointCount.setIfInBounds(0.0f, st, p, w, k);
            // LatSectionX leads for both coordinate tables. If it has not been sized, the loop is
            // empty and only the point count above is reset.
            for (int j = 1; j <= UboundOr0(m.LatSectionX, 5); ++j) {
                m.LatSectionX.setIfInBounds(0.0f, st, p, w, k, j);
                m.LatSectionY.setIfInBounds(0.0f, st, p, w, k, j);
            }
        }
        // The start table is walked to the fixed row limit instead of its own bound; when it holds
        // fewer rows, the bounds check drops the remaining writes.
        for (int j = 1; j <= kLatMaxTableRows; ++j) {
            m.StartTableLevel.setIfInBounds(0.0f, st, p, w, j);
            m.StartTableFlow.setIfInBounds(0.0, st, p, w, j);
        }
    }
}

// The calculation sections are a second copy of the section data with sizes of their own, so the
// loops use their own bounds. If the inputs hold 2 weirs and these tables 5, all 5 are cleared
// here.
void ClearCalcSections(Model& m, int st, int p)
{
    for (int w = 1; w <= UboundOr0(m.CalcSectionCount, 3); ++w) {
        m.CalcSectionCount.setIfInBounds(0.0f, st, p, w);
        for (int k = 1; k <= UboundOr0(m.CalcSectionName, 4); ++k) {
            m.CalcSectionName.setIfInBounds(std::string("0"), st, p, w, k);
            m.CalcSectionDistance.setIfInBounds(0.0, st, p, w, k);
            m.CalcSectionSlope.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionRoughness.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionShape.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionB.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionDL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionDR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionBL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionBR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionUL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionUR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHUL.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionHUR.setIfInBounds(0.0f, st, p, w, k);
            m.CalcSectionWeirSlope.setIfInBounds(0.0f, st, p, w, k);
            // Despite their names, ChannelSectionPointCount, ChannelSectionX and ChannelSectionY
            // are cleared with the calculation sections. Their counterparts among the inputs are
            // LatSectionPointCount, LatSectionX and LatSectionY.
            m.ChannelSectionPointCount.setIfInBounds(0.0f, st, p, w, k);
            for (int j = 1; j <= UboundOr0(m.ChannelSectionX, 5); ++j) {
                m.ChannelSectionX.setIfInBounds(0.0f, st, p, w, k, j);
                m.ChannelSectionY.setIfInBounds(0.0f, st, p, w, k, j);
            }
        }
    }
}

}  // namespace

void LateralDataClear(Model& m, int level)
{
    // The level is a code, not a depth: 2 or 5 returns here with nothing touched, and 4 includes
    // everything that 3 does.
    if (level != 3 && level != 4) return;
    const int st = m.CurStage, p = m.CurPond;
    // The three helpers write separate tables and none reads a value that another has cleared, so
    // their order carries no meaning. Only the pond record depends on the level.
    if (level == 4) ClearPondRecord(m, st, p);
    ClearLateralInputs(m, st, p);
    ClearCalcSections(m, st, p);
}

}  // namespace kelvo
