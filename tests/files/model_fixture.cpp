// Models and project-file texts for the file tests (see model_fixture.h).
#include "tests/files/model_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <sstream>
#include <string>

#include "core/files/atomicfile.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"

namespace kelvo::fixture {

namespace {

// Outlet slots of one pond, counted from 1: up to ten facilities take slots 1 to 10, and the last
// slot, 11, belongs to the spillway however many facilities there are.
constexpr int kSlots = 11;

// ---- the network ------------------------------------------------------------------------------

// Values of one pond that every kind of pond stores, varied by `seed` so that no two ponds agree.
void FillCommon(Model& m, int st, int p, int seed)
{
    // The seed is kept once as double and once as float, to match the type of the field it goes
    // into. FillNetwork passes 1, 2 and 3, so a value with the seed in it tells which pond it came
    // from.
    const double d = seed;
    const float f = static_cast<float>(seed);
    m.PondStepCount(st, p) = 7201;
    m.HqTableRowCount(st, p) = static_cast<int16_t>(400 + seed);
    // The name holds quotes and a comma, the two characters that mark text and separate fields in
    // a record line, so it comes back whole only if the text is quoted and escaped properly.
    m.PondName(st, p) = "調節池\"" + std::to_string(seed) + "\", 東";
    m.PondOfficeName(st, p) = "事務所" + std::to_string(seed);
    m.BasinRowCount(st, p) = 3;
    // A stored value of its own, not the sum of the rows below: for seed 1 it is 13.5, while the
    // three rows hold 5.25, 9.5 and 13.75.
    m.AreaTotal(st, p) = 12.5 + d;
    m.CoefTotal(st, p) = 0.75f + 0.125f * f;
    m.ArrivalTime(st, p) = 20.0f;
    m.AllowableQc(st, p) = 1.5f + f;
    m.PondTypeName(st, p) = "防災調節池（オフサイト貯留施設）の設計";
    m.SedimentLevel(st, p) = 9.875 + d;
    for (int r = 1; r <= 3; ++r) {
        m.BasinRowArea(st, p, r) = 4.25 * r + d;
        m.BasinRowCoef(st, p, r) = 0.5f + 0.125f * static_cast<float>(r);
    }

    // rainfall
    m.HyetoShape(st, p) = kHyetoShapeCentral;
    m.RainDays(st, p) = 1;
    m.Rain48(st, p) = 210.5 + d;
    m.Rain72(st, p) = 250.25 + d;
    m.TiUnit(st, p) = kTiUnitMinutes;
    m.TiUnitFactor(st, p) = 1.0f;
    m.TiUnitText(st, p) = "分";
    m.DurationMode(st, p) = kDurationModeOwn;
    m.RainHours(st, p) = 12.0f;
    m.RainLong(st, p) = 300.5 + d;
    m.FormulaCount(st, p) = 2;
    m.FormulaJunction(st, p) = 60;
    m.FormulaA1(st, p) = 5000.5 + d;
    m.FormulaB1(st, p) = 40.25 + d;
    m.FormulaN1(st, p) = 750.0f;
    m.FormulaA2(st, p) = 6000.75 + d;
    m.FormulaB2(st, p) = 45.5;
    m.FormulaN2(st, p) = 800.0f;
    m.FormulaAAdopted(st, p) = 5500.125;
    m.FormulaBAdopted(st, p) = 42.0 + d;
    m.FormulaNSynth(st, p) = 775.0f;
    m.FormulaM1(st, p) = 1000.0f;
    m.FormulaM2(st, p) = 1000.0f;
    m.FormulaMSynth(st, p) = 1000.0f;
    m.JisekiPitch(st, p) = 10.0f;
    m.PeakPosition(st, p) = 0.375f;
    m.PondType(st, p) = kPondTypeRegulatingStorage;
    m.DischargePitch(st, p) = 0.0f;  // written, never read back (the calculation derives it)
    m.ReturnPeriod(st, p) = static_cast<int16_t>(10 * seed);
    // The span crosses midnight into a leap day. From 23:50 to 00:30 in steps of 10 minutes gives
    // five readings, the same five that FillRecordedRainfall enters for pond (1, 1).
    m.RecRainStartDate(st, p) = "2004.02.28";
    m.RecRainStartTime(st, p) = "23:50";
    m.RecRainEndDate(st, p) = "2004.02.29";
    m.RecRainEndTime(st, p) = "00:30";
    m.FormulaMerge(st, p) = kFormulaMergeSideBySide;

    // outlets: three facilities and the spillway, two cases
    m.OutletFacilityCount(st, p) = 3;
    m.SectionCaseCount(st, p) = 2;
    const int16_t kinds[] = {2, 5, 4};
    for (int k = 1; k <= kSlots; ++k) {
        // The sill is set for all eleven slots, before unused slots are skipped. For seed 1 slot 1
        // gets 11.25 and slot 11 gets 13.75.
        m.OutletSill(st, p, k) = 10.0 + 0.25 * k + d;
        // Slots 4 to 10 keep only their sill. The rest is filled for the three facilities and the
        // spillway.
        if (k > 3 && k < kSlots) continue;
        const float fk = static_cast<float>(k);
        for (int c = 1; c <= 2; ++c) {
            const float fc = static_cast<float>(c);
            // `kinds` has three entries, so slot 11 must take its own value here; indexing the
            // array with it would read past the end.
            m.OutletShape(st, p, k, c) = k == kSlots ? int16_t{8} : kinds[k - 1];
            m.OutletDL(st, p, k, c) = 0.5f + 0.125f * fk;
            m.OutletBL(st, p, k, c) = 0.25f * fk + 0.5f * fc;
            // Slot 1 gets 0.61, which has no exact binary form, unlike the quarters and eighths
            // around it. It therefore shows whether the digits written are enough to give back the
            // same double.
            m.OutletC1(st, p, k, c) = 0.6 + 0.01 * k;
            m.OutletC2(st, p, k, c) = 1.75f + 0.5f * fc;
            m.OutletName(st, p, k, c) = k == kSlots ? "余水吐" : "ｵﾘﾌｨｽ" + std::to_string(k);
            m.OutletLenN(st, p, k, c) = 2.5f * fk;
            m.OutletM2(st, p, k, c) = 0.5f * fc;
            m.OutletCw(st, p, k, c) = 0.875f;
            m.OutletCm(st, p, k, c) = 0.75f;
            m.OutletInfilPos(st, p, k, c) = k;
            m.OutletAddHead(st, p, k, c) = c;
            m.OutletOrificeLen(st, p, k, c) = 12.5 + k;
            m.OutletEntryLoss(st, p, k, c) = 0.5f;
            m.OutletRoughness(st, p, k, c) = 0.015f;
        }
    }

    // level tables
    m.HvEntRowCount(st, p) = 4;
    m.HvInputMode(st, p) = kHvLevelArea;
    m.SedimentRecalcAt(st, p) = kSedimentAtPitch;
    m.HvRecalcPitch(st, p) = 0.25f;
    for (int r = 1; r <= 4; ++r) {
        m.HvEntH(st, p, r) = 10.0 + 0.5 * r + d;
        m.HvEntA(st, p, r) = 100.0 * r + d;
        m.HvEntV(st, p, r) = 75.5 * r;
    }
    m.HvUsedRowCount(st, p) = 5;
    m.HvStoredRowCount(st, p) = 6;
    m.SedimentRecalc(st, p) = kYesCode;
    m.SedimentVolume(st, p) = 12.5;
    m.PitArea(st, p) = 2.25;
    m.SedimentLevelArea(st, p) = 50.5;
    m.SedimentLevelVolume(st, p) = 25.125;
    for (int r = 1; r <= 5; ++r) {
        // The used rows start half a unit below the entered ones (10.75 + 0.5 against 11.0 + 0.5
        // for seed 1 would be a quarter) and are not derived from them, so the two tables cannot
        // be mistaken for each other.
        m.HvUsedH(st, p, r) = 9.75 + 0.5 * r + d;
        m.HvUsedA(st, p, r) = 90.0 * r;
        m.HvUsedV(st, p, r) = 70.25 * r + d;
    }

    // basin infiltration
    m.InfilTableKind(st, p) = kInfilTableUnitRates;
    m.AreaInfilZone(st, p) = 4.5;
    m.AreaDirectZone(st, p) = 8.0 + d;
    m.CoefInfilZone(st, p) = 0.625f;
    m.CoefDirectZone(st, p) = 0.875f;
    // Pointers into the model's tables let one loop give each field its own value. The fields must
    // be double, and the bound 12 of the loop must follow the length of this list. For seed 1 the
    // values run from 2.5 to 19.0 in steps of 1.5.
    double* totals[] = {&m.BasinInfilQNBasins(st, p), &m.BasinInfilQNTrench(st, p), &m.BasinInfilQNPavement(st, p),
                        &m.BasinInfilNBasins(st, p),  &m.BasinInfilNTrench(st, p),  &m.BasinInfilNPavement(st, p),
                        &m.BasinInfilFc(st, p),       &m.BasinInfilQ(st, p),        &m.BasinInfilQNTotal(st, p),
                        &m.BasinVoidAreaTotal(st, p), &m.BasinVoidVolumeTotal(st, p), &m.BasinVoidStorage(st, p)};
    for (int i = 0; i < 12; ++i) *totals[i] = 1.5 * (i + 1) + d;
    m.InfilModel(st, p) = kInfilModelConstant;
    for (int r = 1; r <= 3; ++r) {
        const double dr = r;
        // Rows 1, 2 and 3 get the zones 2, 1 and 2, so both zone codes occur in a pond.
        m.BasinRowZone(st, p, r) = static_cast<int16_t>(r % 2 + 1);
        m.BasinAreaName(st, p, r) = "区域" + std::to_string(r);
        // The same scheme for the row's fields, with a bound of 21 in the loop below. A field
        // added here without raising the bound would keep its old value.
        double* row[] = {&m.BasinRowQBasins(st, p, r),   &m.BasinRowQTrench(st, p, r),
                         &m.BasinRowQPavement(st, p, r), &m.BasinRowNBasins(st, p, r),
                         &m.BasinRowNTrench(st, p, r),   &m.BasinRowNPavement(st, p, r),
                         &m.BasinRowQNBasins(st, p, r),  &m.BasinRowQNTrench(st, p, r),
                         &m.BasinRowQNPavement(st, p, r), &m.BasinRowQNTotal(st, p, r),
                         &m.BasinRowUnitVoidTrench(st, p, r), &m.BasinRowUnitVoidBasins(st, p, r),
                         &m.BasinRowUnitVoidPavement(st, p, r), &m.BasinRowVoidTrench(st, p, r),
                         &m.BasinRowVoidBasins(st, p, r), &m.BasinRowVoidPavement(st, p, r),
                         &m.BasinRowHeadTrench(st, p, r), &m.BasinRowHeadBasins(st, p, r),
                         &m.BasinRowHeadPavement(st, p, r), &m.BasinRowVoidVolume(st, p, r),
                         &m.BasinRowVoidStorage(st, p, r)};
        // Within a row all 21 values differ. Across rows they repeat four places on: for seed 1
        // the fifth field of row 1 and the first field of row 2 are both 3.25, so a mix-up of rows
        // shows in most fields only by position.
        for (int i = 0; i < 21; ++i) *row[i] = 0.25 * (i + 1) + dr + d;
        m.BasinVoidArea(st, p, r) = 0.5f;
        m.BasinVoidHeight(st, p, r) = 1.25f;
        m.BasinVoidPorosity(st, p, r) = 40.0f;
    }

    // modified RRL
    m.RrlK(st, p) = 0.5f;
    m.RrlN(st, p) = 0.75f;
    m.RrlS1Full(st, p) = 3.0f + f;
    m.RrlS2Count(st, p) = 2.0f;
    for (int r = 1; r <= 2; ++r) {
        m.RrlS2Q(st, p, r) = 1.5f * static_cast<float>(r);
        m.RrlS2(st, p, r) = 2.25f * static_cast<float>(r);
    }
    m.RrlCurveCount(st, p) = 2.0f;
    for (int i = 1; i <= 2; ++i) {
        m.RrlCurveQ(st, p, i) = 0.5f * static_cast<float>(i);
        // The sum i + j makes neighbouring curves overlap: curve 1 holds 2.5, 3.5, 4.5 and curve 2
        // holds 3.5, 4.5, 5.5.
        for (int j = 1; j <= 3; ++j) m.RrlCurveS(st, p, i, j) = static_cast<float>(i + j) + 0.5f;
    }
    // Only odd seeds get a band table. In FillNetwork ponds (1, 1) and (2, 1) have one and pond
    // (1, 2) leaves the count unset, so both forms of the field are covered.
    if (seed % 2 == 1) {
        m.RrlBandCount(st, p).set(2.0);
        for (int r = 1; r <= 2; ++r) {
            m.RrlBandTime(st, p, r) = 10.0f * static_cast<float>(r);
            m.RrlBandArea(st, p, r) = 1.25f * static_cast<float>(r);
        }
    }

    // single-tank pond: the two-tank section holds one inflow-tank case of zeros
    m.PondKind(st, p) = kPondKindSingle;
    m.TankCaseCount(st, p) = 0;
    // Seeds 1, 2 and 3 give the methods 2, 1 and 2.
    m.PeakCutMethod(st, p) = static_cast<int16_t>(seed % 2 + 1);

    // hydrograph-file settings of the network description
    m.HydroFileOut(st, p) = kYesCode;
    m.HydroFileEndTime(st, p) = 600.0f + f;
    m.HydroFileCase(st, p) = 2;
    // These flags are packed by facility count and do not follow the outlet slots: the three
    // facilities come first, the spillway sits at count + 1, which is 4 here and not 11, and the
    // passed-on inflow comes after it.
    m.HydroFileFacilityOut(st, p, 1) = kYesCode;
    m.HydroFileFacilityOut(st, p, 2) = kNoCode;
    m.HydroFileFacilityOut(st, p, 3) = kYesCode;
    m.HydroFileFacilityOut(st, p, 4) = kYesCode;  // the spillway
    m.HydroFileFacilityOut(st, p, 5) = kNoCode;  // the inflow passed on under peak cut
    m.PondQiDiagram(st, p) = 3.25 + d;
    m.PondQoDiagram(st, p) = 1.125 + d;
    m.PondQsDiagram(st, p) = 0.5 + d;

    // The default for a pond; FillTwoTank and FillRiverPond switch it on for theirs and so have to
    // run after this function.
    m.RiverLevelInfluence(st, p) = kNoCode;
}

// (1, 1): recorded rainfall of five rows at 10 min.
void FillRecordedRainfall(Model& m)
{
    // Replaces the central shape that FillCommon gave the pond, so this function has to run after
    // it.
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.RecRainEntryCount(1, 1) = 5;
    // The last dimension must reach row 5 in the three tables before the loop below writes to
    // them.
    m.RecRainValues.growLast(5);
    m.RecRainDates.growLast(5);
    m.RecRainTimes.growLast(5);
    // The second reading is zero, a dry interval inside the rain that must be kept as a row of its
    // own.
    const double rain[] = {1.5, 0.0, 12.25, 4.0, 0.5};
    const char* times[] = {"23:50", "00:00", "00:10", "00:20", "00:30"};
    for (int r = 1; r <= 5; ++r) {
        m.RecRainValues(1, 1, r) = rain[r - 1];
        // Only the first reading, at 23:50, falls on the 28th; from 00:00 on the date is the 29th.
        m.RecRainDates(1, 1, r) = r == 1 ? "2004.02.28" : "2004.02.29";
        m.RecRainTimes(1, 1, r) = times[r - 1];
    }
}

// (1, 2): a two-tank pond; its river level is entered every 30 min.
void FillTwoTank(Model& m)
{
    // Overrides the single-tank kind and the zero case count that FillCommon set for this pond.
    m.PondKind(1, 2) = kPondKindTwoTank;
    m.TankCaseCount(1, 2) = 2;
    for (int c = 1; c <= 2; ++c) {
        // Case 1 has two outlets and case 2 has three, so a reader that takes one count for both
        // cases is found out.
        m.TankOutletCount(1, 2, c) = static_cast<int16_t>(c + 1);
        // All eleven slots are filled whatever the count says, so the slots beyond it hold values
        // too.
        for (int k = 1; k <= kSlots; ++k) {
            const float fk = static_cast<float>(k);
            m.TankOutletSill(1, 2, k, c) = 11.0 + 0.125 * k;
            // Slot 11 gets kind 8 and the last counted outlet gets 13, the others 1. With c = 1
            // that is slot 2, with c = 2 it is slot 3.
            m.TankOutletKind(1, 2, k, c) = static_cast<int16_t>(k == kSlots ? 8 : (k == c + 1 ? 13 : 1));
            m.TankOutletDL(1, 2, k, c) = 0.25f * fk;
            m.TankOutletBL(1, 2, k, c) = 0.5f * fk;
            m.TankOutletC1(1, 2, k, c) = 0.6;
            m.TankOutletC2(1, 2, k, c) = 1.8f;
            m.TankOutletName(1, 2, k, c) = "槽" + std::to_string(k);
            m.TankOutletLenN(1, 2, k, c) = fk;
            m.TankOutletM2(1, 2, k, c) = 0.5f;
            m.TankOutletCw(1, 2, k, c) = 0.25f;
            m.TankOutletCm(1, 2, k, c) = 0.125f;
        }
        m.TankHvCount(1, 2, c) = 3;
        for (int r = 1; r <= 3; ++r) {
            m.TankHvH(1, 2, r, c) = 10.0 + r;
            m.TankHvA(1, 2, r, c) = 20.5 * r;
            // Only the volume depends on the case: row 1 holds 16.25 in case 1 and 17.25 in case
            // 2, while levels and areas are alike in both.
            m.TankHvV(1, 2, r, c) = 15.25 * r + c;
        }
    }
    m.WeirCoefCase(1, 2) = 3;
    m.WeirCrest(1, 2) = 12.5f;
    m.WeirCrestLength(1, 2) = 2.5f;
    m.WeirWidth(1, 2) = 4.75f;
    m.StartSectionHWL(1, 2) = 13.125;
    m.WeirM1(1, 2) = 1.0f;
    m.WeirN1(1, 2) = 2.0f;
    m.WeirM2(1, 2) = 1.5f;
    m.WeirN2(1, 2) = 3.0f;

    m.RiverLevelInfluence(1, 2) = kYesCode;
    m.RiverLevelMethod(1, 2) = kRiverLevelEntered;
    m.RiverRainSame(1, 2) = kRiverRainSameAsPond;
    m.RiverLevelCount(1, 2) = 5.0f;
    m.RiverLevelPitch(1, 2) = 30.0f;
    // The table is grown far beyond the five rows entered below. Only RiverLevelCount tells how
    // many of them are input.
    m.RiverLevels.growLast(14400);
    for (int r = 1; r <= 5; ++r) m.RiverLevels(1, 2, r) = 8.5 + 0.25 * r;
}

// (2, 1): the river level from the river's own basin, with a recorded river rainfall.
void FillRiverPond(Model& m)
{
    // Turns on the river influence that FillCommon switched off. The river's rainfall values below
    // differ from the pond's own, for example 220.5 against 213.5 for the 48-hour rain, so a value
    // stored under the wrong owner can be told apart.
    m.RiverLevelInfluence(2, 1) = kYesCode;
    m.RiverLevelMethod(2, 1) = kRiverLevelComputed;
    m.RiverRainSame(2, 1) = kRiverRainOwn;
    m.RiverHyetoShape(2, 1) = kHyetoShapeRecorded;
    m.RiverRain48(2, 1) = 220.5;
    m.RiverRain72(2, 1) = 260.25;
    m.RiverTiUnit(2, 1) = kTiUnitHours;
    // Goes with the unit of hours: 60 minutes to the unit, where the pond's own rainfall counts in
    // minutes with a factor of 1.
    m.RiverTiUnitFactor(2, 1) = 60.0f;
    m.RiverTiUnitText(2, 1) = "時間";
    m.RiverDurationMode(2, 1) = kDurationMode24h;
    m.RiverRainHours(2, 1) = 24.0f;
    m.RiverRainLong(2, 1) = 310.5;
    m.RiverFormulaCount(2, 1) = 2;
    m.RiverFormulaMerge(2, 1) = kFormulaMergeLeastSquares;
    m.RiverFormulaJunction(2, 1) = 120;
    m.RiverFormulaA1(2, 1) = 4000.5;
    m.RiverFormulaB1(2, 1) = 30.25;
    m.RiverFormulaN1(2, 1) = 700.0f;
    m.RiverFormulaM1(2, 1) = 1000.0f;
    m.RiverFormulaA2(2, 1) = 4500.5;
    m.RiverFormulaB2(2, 1) = 35.5;
    m.RiverFormulaN2(2, 1) = 725.0f;
    m.RiverFormulaM2(2, 1) = 1000.0f;
    m.RiverFormulaA3(2, 1) = 4250.25;
    m.RiverFormulaB3(2, 1) = 32.75;
    m.RiverFormulaN3(2, 1) = 712.5f;
    m.RiverFormulaM3(2, 1) = 1000.0f;
    m.RiverRecRainCount(2, 1) = 3;
    m.RiverPeakPosition(2, 1) = 0.5f;
    m.RiverReturnPeriod(2, 1) = 50;
    // Three readings 10 minutes apart that cross the end of a year: 23:40 and 23:50 on the last
    // day of 2003 and 00:00 on the first of 2004.
    m.RiverRecRainStartDate(2, 1) = "2003.12.31";
    m.RiverRecRainStartTime(2, 1) = "23:40";
    m.RiverRecRainEndDate(2, 1) = "2004.01.01";
    m.RiverRecRainEndTime(2, 1) = "00:00";
    m.RiverRecRainRows(2, 1) = 10;
    // Indexed by the stage alone, unlike the fields around it, so the ponds of a stage share one
    // count.
    m.RiverStepCount(2) = 4;
    m.RiverJisekiPitch(2, 1) = 10.0f;
    m.RiverRecRain.growLast(3);
    m.RiverRecRainDates.growLast(3);
    m.RiverRecRainTimes.growLast(3);
    const char* times[] = {"23:40", "23:50", "00:00"};
    for (int r = 1; r <= 3; ++r) {
        m.RiverRecRain(2, 1, r) = 2.5 * r;
        // The date changes with the third reading, at midnight, in step with the end date above.
        m.RiverRecRainDates(2, 1, r) = r < 3 ? "2003.12.31" : "2004.01.01";
        m.RiverRecRainTimes(2, 1, r) = times[r - 1];
    }
    m.RiverBasinCount(2, 1) = 2;
    for (int r = 1; r <= 2; ++r) {
        m.RiverBasinArea(2, 1, r) = 150.5 * r;
        m.RiverBasinCoef(2, 1, r) = 0.5f + 0.125f * static_cast<float>(r);
    }
    // The shape is given by coordinates, yet the dimensions are filled below as well. Both
    // descriptions of the section therefore hold values that a record can lose or swap.
    m.ChannelSectionShape(2, 1, 1, 1) = kSectionShapeCoordinates;
    // Here the totals do fit the rows: 150.5 + 301 gives 451.5, and the coefficient is the plain
    // mean of 0.625 and 0.75, not weighted by area.
    m.RiverBasinAreaTotal(2, 1) = 451.5f;
    m.RiverBasinCoefMean(2, 1) = 0.6875f;
    m.RiverArrivalTime(2, 1) = 90.0f;
    m.RiverBedLevel(2, 1) = 5.5f;
    m.ChannelSectionB(2, 1, 1, 1) = 12.0f;
    m.ChannelSectionHL(2, 1, 1, 1) = 3.5f;
    m.ChannelSectionHR(2, 1, 1, 1) = 3.75f;
    m.ChannelSectionHUL(2, 1, 1, 1) = 1.25f;
    m.ChannelSectionHUR(2, 1, 1, 1) = 1.5f;
    m.ChannelSectionBL(2, 1, 1, 1) = 2.0f;
    m.ChannelSectionBR(2, 1, 1, 1) = 2.5f;
    m.ChannelSectionDL(2, 1, 1, 1) = 1.5f;
    m.ChannelSectionDR(2, 1, 1, 1) = 2.0f;
    m.ChannelSectionUL(2, 1, 1, 1) = 2.5f;
    m.ChannelSectionUR(2, 1, 1, 1) = 3.0f;
    m.ChannelSectionSlope(2, 1, 1, 1) = 1500.0f;
    m.ChannelSectionRoughness(2, 1, 1, 1) = 0.035f;
    // Has to agree with the length of the two coordinate arrays below and with the size the tables
    // are grown to.
    m.ChannelSectionPointCount(2, 1, 1, 1) = 4.0f;
    m.ChannelSectionX.growLast(4);
    m.ChannelSectionY.growLast(4);
    // A channel with a flat bed from 3 to 9 at level 5.5, the same as RiverBedLevel. The banks end
    // at different heights, 9.0 on the left and 9.25 on the right, so a mirrored section is
    // noticed.
    const float xs[] = {0.0f, 3.0f, 9.0f, 12.5f};
    const float ys[] = {9.0f, 5.5f, 5.5f, 9.25f};
    for (int r = 1; r <= 4; ++r) {
        m.ChannelSectionX(2, 1, 1, 1, r) = xs[r - 1];
        m.ChannelSectionY(2, 1, 1, 1, r) = ys[r - 1];
    }
}

// The settings and project-wide values of a filled project.
void FillProjectValues(Model& m)
{
    m.AutoHydroCalc = kHydroCalculated;
    // FillNetwork keeps this step; FillLateralProject replaces it by 10 after the call.
    m.DeltaT = 1.0f;
    m.RoutingOption = kRoutingDirect;
    m.OrificeRaiseRule = 0;
    m.MieFlowFormula = kMieFormulaOn;
    // The four formula-form settings of this function alternate between Kinki and Nagano in the
    // order they are set, so two neighbours exchanged in the file do not go unnoticed.
    m.FormulaForm = kFormulaFormKinki;
    m.KanbenStd = kKanbenStdShizuoka;
    m.AreaNo = 5;
    m.MieRainPattern = kMiePatternUsed;
    m.InitStageCount = 2;
    m.RiverHeadFormula = kRiverHeadMie;
    m.CalcCutoffCode = 1;
    m.PeakCutStd = kPeakCutGeneral;
    m.PeakCutStorageFormula = kPeakCutStorageMeans;
    m.KanbenFormulaForm = kFormulaFormNagano;
    m.SpillFormulaForm = kFormulaFormKinki;
    m.KadoyaFormulaForm = kFormulaFormNagano;
    m.PrintPitch = 10.0f;
    m.GuidelineInfiltration = kGuidelineSheet;
    m.CircularOrificeCalc = kCircularAsCircle;
    m.PatternNo = 3;
    m.KouuBairitsu = 1.5f;
    m.PatternAreaName = "地域A";
    // Quotes inside a project-wide text, to test their escaping outside the pond records as well.
    m.PatternPlaceName = "地点\"B\"";
    m.RoughVolume = 1234.5;
    m.TocStoredTime = 42.5f;
    m.TaisaPlanVolume = 321.25;
    m.OrificeToolShape = 2;
    m.SpillAdoptedRow = 3;
    // With the user's scale chosen, the axis limits below count as input and each gets a value of
    // its own.
    m.GraphScaleMode = kGraphScaleUser;
    m.GraphHourMax = 48.0f;
    m.GraphRainMax = 80.0f;
    m.GraphLevelMin = 5.5f;
    m.GraphLevelMax = 15.25f;
    m.GraphFlowMax = 30.0f;
    m.PageNumberStart = 2;
    m.PageNumberFromPage = 3;
    m.PageNumberStyle = 1;
    m.PageNumberPosition = 2;
}

// Adds the names to the set. A name already there is kept once, so the lists given may overlap.
void CopyBlockNames(std::set<std::string>& names, std::initializer_list<const char*> list)
{
    for (const char* n : list) names.insert(n);
}

}  // namespace

// The counts go into the model before ModelAlloc, which takes its sizes from there. PondsPerStage
// is itself a table and can be filled only afterwards.
void OneStageOfPonds(Model& m, int ponds)
{
    m.StageCount = 1;
    m.MaxPondsPerStage = static_cast<int16_t>(ponds);
    ModelAlloc(m);
    m.PondsPerStage(1) = static_cast<int16_t>(ponds);
    m.CurStage = 1;
    m.CurPond = 1;
}

void ChainPond(Model& m, int16_t guideline, int16_t productMode)
{
    // Allocates first, then sets the two modes, so a mode passed in is not touched by the setup of
    // the stage.
    OneStageOfPonds(m);
    m.ProductMode = productMode;
    m.GuidelineInfiltration = guideline;
}

void EnteredPond(Model& m, int16_t guideline, int16_t type)
{
    // Gives no product mode, so the default of ChainPond applies. The pond type is a table entry
    // and needs the allocation done by this call.
    ChainPond(m, guideline);
    m.JobKind = kJobPondChain;
    m.PondType(1, 1) = type;
    m.InputCaption = "厳密解法データ入力  池.dat";
}

// Builds two stages with ponds (1, 1), (1, 2) and (2, 1). Each pond first gets the common values
// and then its special case, which overwrites part of them. `folder` is joined to the file names
// as it stands and so must end with a separator, as the root of a TempFolder does.
void FillNetwork(Model& m, const std::string& folder)
{
    m.ProductMode = kProductNetwork;
    m.RiverConditions = kRiverConditionsOn;
    m.RunoffMethod = kRunoffModifiedRrl;
    m.StageCount = 2.0f;
    // The larger of the two pond counts, 2 in stage 1. Stage 2 uses only the first of its two
    // places.
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    FillProjectValues(m);
    m.JobKind = kJobProject;
    m.CurStage = 1;
    m.CurPond = 1;
    const int ponds[] = {2, 1};
    int seed = 0;
    for (int st = 1; st <= 2; ++st) {
        m.PondsPerStage(st) = static_cast<int16_t>(ponds[st - 1]);
        LayoutStageSlots(m, st, ponds[st - 1]);
        for (int p = 1; p <= ponds[st - 1]; ++p) {
            // The seed counts on across the stages: (1, 1) gets 1, (1, 2) gets 2 and (2, 1) gets
            // 3.
            FillCommon(m, st, p, ++seed);
            // Gives pond11.dat, pond12.dat and pond21.dat. Stage and pond number are written
            // without a separator, which stays unique while both have one digit.
            m.PondFilePath(st, p) = folder + "pond" + std::to_string(st) + std::to_string(p) + ".dat";
            m.HydroFloodName(st, p) = "洪水" + std::to_string(seed);
            m.PondLinkTime(st, p) = 10.0f * static_cast<float>(seed);
            m.PondFacilityClass(st, p) = kFacilityClassStorage;
        }
    }
    // The three special cases come after the loop because they replace values of FillCommon, such
    // as the hyetograph shape, the pond kind and the river influence.
    FillRecordedRainfall(m);
    FillTwoTank(m);
    FillRiverPond(m);
    // (2, 1) has ten facilities: its hydrograph flags fill the whole table, slot 11 the spillway's
    m.OutletFacilityCount(2, 1) = 10;
    // FillCommon laid the flags out for three facilities, with the spillway's yes at 4. With ten
    // facilities 4 to 10 are facilities themselves, so they are cleared before the spillway's flag
    // is set at 11.
    for (int k = 4; k <= 10; ++k) m.HydroFileFacilityOut(2, 1, k) = kNoCode;
    m.HydroFileFacilityOut(2, 1, kSlots) = kYesCode;
}

// Builds one pond in the lateral mode from the same fillers as the network, then overrides what
// differs. As with FillNetwork, `folder` must end with a separator.
void FillLateralProject(Model& m, const std::string& folder)
{
    m.ProductMode = kProductLateral;
    m.RiverConditions = kRiverConditionsOff;
    m.RunoffMethod = kRunoffRational;
    m.StageCount = 1.0f;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    FillProjectValues(m);
    // Must follow FillProjectValues, which sets a step of 1.
    m.DeltaT = 10.0f;
    m.JobKind = kJobProject;
    m.CurStage = 1;
    m.CurPond = 1;
    m.PondsPerStage(1) = 1;
    LayoutStageSlots(m, 1, 1);
    FillCommon(m, 1, 1, 1);
    // This and the assignments after it replace values from FillCommon, which filled the pond as a
    // regulating storage pond with an arrival time of 20.
    m.PondType(1, 1) = kPondTypeLateralInfil;
    m.PondKind(1, 1) = kPondKindSingle;
    m.PeakCutMethod(1, 1) = kCodeUnset;        // a lateral-overflow record does not keep it
    m.RiverLevelInfluence(1, 1) = kCodeUnset;  // nor, with the river not considered, the river block
    m.ArrivalTime(1, 1) = 30.0f;
    m.RainPitch(1, 1) = 10.0f;
    m.PondFilePath(1, 1) = folder + "lateral.dat";
    m.PondFacilityClass(1, 1) = kFacilityClassStorage;
    m.RecRainSpanCount(1) = 37;
    // FillLateralBlock writes section points without sizing these tables, so they are grown before
    // the call at the end.
    m.LatSectionX.growLast(50);
    m.LatSectionY.growLast(50);
    m.ChannelSectionX.growLast(50);
    m.ChannelSectionY.growLast(50);

    FillLateralBlock(m);
}

// Fills pond (1, 1) whatever pond is current. The model must be allocated and LatSectionX and
// LatSectionY must hold at least four points; the inflow table is grown here. LateralModel and
// FillLateralProject both prepare this.
void FillLateralBlock(Model& m)
{
    m.LatWeirCount(1, 1) = 1;
    m.InflowMethod(1, 1) = kInflowSeries;
    m.StageFloodName(1) = "計画洪水";
    m.InflowCount(1, 1) = 4;
    m.InflowPitch(1, 1) = 10;
    // One value for each of the InflowCount entries, 10 apart, with the peak of 30.125 in third
    // place.
    const double flows[] = {0.5, 12.25, 30.125, 8.0};
    m.InflowFlows.growLast(4);
    for (int j = 1; j <= 4; ++j) m.InflowFlows(1, 1, j) = flows[j - 1];
    m.PondSide = 2;
    m.LatOutletPresent(1, 1) = kYesCode;
    m.WeirSlopeMode(1, 1) = 2;
    m.WeirWidth(1, 1) = 45.5f;
    m.WeirSlope(1, 1) = 800.0f;
    m.WeirCrest(1, 1) = 12.25f;
    m.GatePresent(1, 1) = 1;
    m.WeirFroude(1, 1) = 1.0f;
    m.WeirVelocityHeadFactor(1, 1) = 1.1f;
    m.WeirCoefCase(1, 1) = 3;
    m.WeirCrestLength(1, 1) = 2.5f;
    m.WeirM1(1, 1) = 1.0f;
    m.WeirN1(1, 1) = 2.0f;
    m.WeirM2(1, 1) = 1.0f;
    m.WeirN2(1, 1) = 3.0f;
    m.LatRiverInfluence(1, 1) = kNoCode;
    m.SectionDataKind(1, 1, 1) = 1;
    // Two sections, one for each way of entry: the first by coordinates, the second by dimensions.
    m.ChannelSectionCount(1, 1, 1) = 2;
    m.StartTableRowCount(1, 1, 1) = 3;
    m.WidthChangeRule(1, 1, 1) = 1;
    m.GateTableRowCount(1, 1, 1) = 2;
    m.ChanSectionInputMode(1, 1, 1) = 2;
    m.ChannelSectionName(1, 1, 1, 1) = "越流堰下流端";
    // The first section is the downstream end of the weir and the origin of the distances. The
    // second lies 45.5 upstream, which equals WeirWidth, so the weir reaches exactly from one
    // section to the other.
    m.ChannelSectionDistance(1, 1, 1, 1) = 0.0;
    m.ChannelSectionSlope(1, 1, 1, 1) = 1200.0f;
    m.ChannelSectionRoughness(1, 1, 1, 1) = 0.035f;
    m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCoordinates;
    m.SectionWeirSlope(1, 1, 1, 1) = 800.0f;
    m.LatSectionPointCount(1, 1, 1, 1) = 4;
    // A symmetric section 10 wide at the top, with its flat bed at 10.0, the level also given as
    // RiverBedLevel, and both banks at 14.5.
    const float xs[] = {0.0f, 2.0f, 8.0f, 10.0f};
    const float ys[] = {14.5f, 10.0f, 10.0f, 14.5f};
    for (int j = 1; j <= 4; ++j) {
        m.LatSectionX(1, 1, 1, 1, j) = xs[j - 1];
        m.LatSectionY(1, 1, 1, 1, j) = ys[j - 1];
    }
    m.ChannelSectionName(1, 1, 1, 2) = "越流堰上流端";
    m.ChannelSectionDistance(1, 1, 1, 2) = 45.5;
    m.ChannelSectionSlope(1, 1, 1, 2) = 1200.0f;
    m.ChannelSectionRoughness(1, 1, 1, 2) = 0.03f;
    m.ChannelSectionShape(1, 1, 1, 2) = kSectionShapeCompound;
    // Left and right dimensions differ in each pair, such as 2.5 and 2.75, so sides exchanged in
    // the file are found.
    m.ChannelSectionB(1, 1, 1, 2) = 6.0f;
    m.ChannelSectionHL(1, 1, 1, 2) = 2.5f;
    m.ChannelSectionHR(1, 1, 1, 2) = 2.75f;
    m.ChannelSectionDL(1, 1, 1, 2) = 1.5f;
    m.ChannelSectionDR(1, 1, 1, 2) = 2.0f;
    m.ChannelSectionBL(1, 1, 1, 2) = 3.0f;
    m.ChannelSectionBR(1, 1, 1, 2) = 4.0f;
    m.ChannelSectionUL(1, 1, 1, 2) = 2.0f;
    m.ChannelSectionUR(1, 1, 1, 2) = 2.5f;
    m.ChannelSectionHUL(1, 1, 1, 2) = 1.25f;
    m.ChannelSectionHUR(1, 1, 1, 2) = 1.5f;
    m.SectionWeirSlope(1, 1, 1, 2) = 800.0f;
    m.TrackPitch(1, 1) = 2.0f;
    m.StartSectionHWL(1, 1) = 14.25;
    m.StartTableMode(1, 1) = 2.0f;
    m.RiverBedLevel(1, 1) = 10.0f;
    // The levels run from the bed at 10.0 to the bank top at 14.5 with the flow rising from zero,
    // so the starting level of 14.25 lies inside the table. The three rows must match
    // StartTableRowCount.
    const float levels[] = {10.0f, 12.0f, 14.5f};
    const double qs[] = {0.0, 20.5, 61.25};
    for (int j = 1; j <= 3; ++j) {
        m.StartTableLevel(1, 1, 1, j) = levels[j - 1];
        m.StartTableFlow(1, 1, 1, j) = qs[j - 1];
    }
    m.GateTableLevel(1, 1, 1, 1) = 12.0f;
    m.GateTableFlow(1, 1, 1, 1) = 0.0;
    m.GateTableLevel(1, 1, 1, 2) = 13.0f;
    m.GateTableFlow(1, 1, 1, 2) = 4.75;
    // Lies above the last row of the gate table, whose two rows end at level 13.0 with a flow of
    // 4.75.
    m.GateTripLevel(1, 1, 1) = 13.125f;
}

// Names the tables that reading a file fills or resizes itself, so a difference in them does not
// mean that a stored value was lost. The names have to be spelt as a table's name() gives them,
// the form DifferingTables returns.
const std::set<std::string>& TablesDerivedByRead()
{
    // Built once, on the first call; the reference returned stays valid for the rest of the
    // program.
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        // the routing copy of the outlets and what it switches on
        CopyBlockNames(n, {"OutletEntryLevel", "OutletRtShape", "OutletRtDL", "OutletRtBL", "OutletRtC1",
                           "OutletRtC2", "OutletNameSorted", "OutletRtLenN", "OutletRtInfilPos", "OutletRtM2",
                           "OutletRtOrificeLen", "OutletRtEntryLoss", "OutletRtRoughness", "OutletRtCw",
                           "OutletRtCm", "OutletRtAddHead", "OutletRtDiameter", "OutletRtEntered"});
        // level rows derived from the used table
        CopyBlockNames(n, {"HvUsedRowCountBase", "HvExtraRows"});
        // the recorded rainfall at the calculation step, its labels, the row tables grown to the steps
        CopyBlockNames(n, {"RainSeries", "RainPitch", "StepDateTime", "RecRainDates", "RecRainTimes",
                           "RecRainValues", "RiverRainSeries"});
        // step series grown to the steps of every pond
        CopyBlockNames(n, {"UpstreamLagged", "HydroFlows", "UpstreamInflowSum"});
        // entered river levels at the calculation step
        CopyBlockNames(n, {"RiverLevelSteps", "RiverLevelAtStep"});
        // the river's recorded rainfall: rows and step series grown to the steps, labels, step rain
        CopyBlockNames(n, {"RiverRecRain", "RiverRecRainDates", "RiverRecRainTimes", "RiverStepDateTime",
                           "RiverStepRain", "RiverRainPitch", "RiverStepMeanIntensity"});
        // the lateral-overflow block: calculation sections and work tables re-created by its reader
        CopyBlockNames(n, {"CalcSectionCount", "CalcSectionName", "CalcSectionDistance", "CalcSectionSlope",
                           "CalcSectionRoughness", "CalcSectionShape", "CalcSectionB", "CalcSectionHL",
                           "CalcSectionHR", "CalcSectionDL", "CalcSectionDR", "CalcSectionBL", "CalcSectionBR",
                           "CalcSectionUL", "CalcSectionUR", "CalcSectionHUL", "CalcSectionHUR",
                           "CalcSectionWeirSlope", "ChannelSectionPointCount", "ChannelSectionX",
                           "ChannelSectionY", "InflowFlows", "PondInfilSeries", "LatStepCount", "LatArrivalSteps",
                           "SectionTableLevel", "SectionTableWidth", "SectionTablePerimeter"});
        return n;
    }();
    return names;
}

// Pairs the tables by their position in the two lists, which both come from the same class. Plain
// members of the model, such as DeltaT, are not tables and have to be compared by the caller.
std::set<std::string> DifferingTables(const Model& a, const Model& b)
{
    std::set<std::string> names;
    const std::vector<const TableBase*> ta = a.tables(), tb = b.tables();
    for (std::size_t i = 0; i < ta.size() && i < tb.size(); ++i)
        if (!ta[i]->sameAs(*tb[i])) names.insert(ta[i]->name());
    return names;
}

// ---- old pond records ---------------------------------------------------------------------------

std::string OldPondRecord(const OldRecordLayout& s)
{
    RecordWriter w;
    // The version is a float, and so are the limits below. As a float 2.1 is slightly less than
    // the double 2.1, so a limit written without the f would place a 2.1 record below it.
    const float v = s.version;
    // A given version text is written as it stands, which allows spellings the number writer would
    // not produce; `emptyVersion` asks for an empty one. Without either, a record below 2.1 gets
    // no version line and starts with the row counts.
    if (!s.versionText.empty() || s.emptyVersion) {
        std::string line = s.versionText;
        // A raw line is not quoted by the writer, so the separator and the quotes of the tag are
        // put in by hand.
        if (v >= 2.7f) line += ",\"" + s.tag + "\"";
        w.rawLine(line);
    } else if (v >= 2.1f) {
        w.num(v);
        if (v >= 2.7f) w.str(s.tag);
        w.endLine();
    }
    // G2, G3, G4
    w.num(s.steps).num(s.hqRows).num(s.storedRows).endLine();
    w.str(s.name).str("事業所").num(s.basinRows).num(s.areaTotal).num(s.coefTotal).num(s.arrival).num(s.pitch);
    w.num(s.qc).str(s.typeName).num(10.0).endLine();
    for (int r = 1; r <= s.basinRows; ++r) w.num(12.5 * r).num(0.8f).endLine();

    // G5
    const int16_t hyeto = v < 2.6f ? static_cast<int16_t>(s.hyetoStored + 1) : s.hyetoStored;
    // The stored code goes into the record, while `hyeto` decides which rows follow. Below 2.6 the
    // stored code is one lower: a stored 4 there and a stored 5 from 2.6 on both mean recorded
    // rainfall.
    w.num(s.hyetoStored).num(s.rainDays).num(150.0).num(180.0);
    if (v >= 2.225f) w.num(int16_t{1}).num(1.0f).str("分");
    // Up to 2.1 a record holds a single formula. From 2.2 on it holds the duration settings and
    // two formulas with their junction.
    if (v <= 2.1f) {
        w.num(s.a1).num(s.b1).num(s.n1);
    } else if (v >= 2.2f) {
        w.num(s.durationMode).num(s.rainHours).num(0.0).num(s.formulaCount).num(s.junction);
        w.num(s.a1).num(s.b1).num(s.n1).num(s.a2).num(s.b2).num(s.n2);
    }
    if (v >= 2.21f) w.num(5500.0).num(42.0).num(s.nSynth);
    if (v >= 2.5f) w.num(s.m1).num(s.m2).num(s.mSynth);
    w.num(static_cast<int16_t>(s.recValues.size())).num(s.jisekiPitch).num(0.5f).num(s.pondType).num(s.levelPitch);
    w.num(int16_t{10}).str(s.startDate).str(s.startTime).str("2004.02.29").str("00:40");
    w.num(s.patternNo).num(s.formulaMerge).num(s.kouu).endLine();
    // Records from 2.2 up to but not including 2.5 hold a line of two values for each calculation
    // step ahead of the recorded rows. A reader has to pass over `steps` lines to reach the
    // rainfall.
    if (v >= 2.2f && v < 2.5f && hyeto == 5)
        for (int i = 0; i < s.steps; ++i) w.num(0.5 * i).num(0.25).endLine();
    // G6
    if (hyeto == 5)
        for (std::size_t r = 0; r < s.recValues.size(); ++r)
            w.num(s.recValues[r]).str(s.startDate + "extra").str(s.startTime + ":99").endLine();

    // G7..G9
    const int n = static_cast<int>(s.kinds.size());
    w.num(static_cast<int16_t>(n)).num(s.cases).endLine();
    // Gives the kind for a slot: with two kinds listed, slots 1 and 2 return them, 3 to 10 return
    // 0 and 11 returns the spillway's.
    auto kindOf = [&](int k) -> int16_t {
        if (k == kSlots) return s.spillwayKind;
        return k <= n ? s.kinds[static_cast<std::size_t>(k - 1)] : int16_t{0};
    };
    if (v < 2.1f) {
        // three facilities: two outlets and the spillway
        for (int k = 1; k <= 3; ++k) w.num(10.0 + k).num(s.c1 + 0.1 * k).num(1.5f + static_cast<float>(k)).endLine();
        // The third place is the spillway here, so its kind is taken directly; kindOf knows the
        // spillway only at slot 11. With two cases this makes six lines, after the three lines of
        // levels.
        for (int k = 1; k <= 3; ++k)
            for (int c = 1; c <= s.cases; ++c)
                w.num(k == 3 ? s.spillwayKind : kindOf(k)).num(s.dl * static_cast<float>(c)).num(s.bl * static_cast<float>(k)).endLine();
    } else {
        // All eleven levels come first, and only then the values by slot and case. Unused slots
        // are written too, so the number of lines depends on the cases alone.
        for (int k = 1; k <= kSlots; ++k) w.num(10.0 + k).endLine();
        for (int k = 1; k <= kSlots; ++k) {
            for (int c = 1; c <= s.cases; ++c) {
                w.num(kindOf(k)).num(s.dl).num(s.bl).num(s.c1).num(1.5f);
                // Newer versions add fields at the end of the same line, so these tests must stay
                // in rising order of version.
                if (v >= 2.7f) w.str("施設" + std::to_string(k)).num(s.lenN).num(0.3f);
                if (v >= 3.54f) w.num(0.7f).num(0.8f);
                if (v >= 3.55f) w.num(0);
                if (v >= 4.52f) w.num(int32_t{3});
                if (v >= 6.02f) w.num(int32_t{2});
                w.endLine();
                // From 3.3 on each slot and case has a second line, written after the first is
                // closed. With two cases that makes 44 lines in place of 22.
                if (v >= 3.3f) w.num(12.0).num(0.4f).num(0.015f).endLine();
            }
        }
    }

    // G10..G14
    w.num(s.levelRows).num(s.hvInputMode);
    // Still part of the line with the row count, which is why the line is closed only after this
    // test.
    if (v >= 2.51f) w.num(s.sedimentRecalcAt).num(s.hvRecalcPitch);
    w.endLine();
    for (int r = 1; r <= s.levelRows; ++r) w.num(10.0 + r).num(100.0 * r).num(50.0 * r).endLine();
    if (v >= 2.8f) {
        w.num(s.usedRows).num(int16_t{1}).num(0.0).num(0.0).num(0.0).num(0.0).endLine();
        for (int r = 1; r <= s.usedRows; ++r) w.num(10.0 + 0.5 * r).num(90.0 * r).num(40.0 * r).endLine();
        // Filler for the fields after the used rows: two lines of five zeros, one of nine zeros
        // and one of nine empty texts. They keep what follows in its place.
        for (int i = 0; i < 5; ++i) w.num(0);
        w.endLine();
        for (int i = 0; i < 5; ++i) w.num(0);
        w.endLine();
        for (int i = 0; i < 9; ++i) w.num(0);
        w.endLine();
        for (int i = 0; i < 9; ++i) w.str("");
        w.endLine();
    }

    // G15..G17
    if (v >= 2.9f) {
        w.num(int16_t{1}).num(2.0).num(10.5).num(0.5f).num(0.8f);
        for (int i = 0; i < 6; ++i) w.num(1.0 + i);
        // The only two totals of this line that a test can choose; the rest are fixed numbers.
        w.num(s.infilFc).num(s.infilQ);
        for (int i = 0; i < 4; ++i) w.num(2.0 + i);
        w.endLine();
    }
    if (v >= 3.53f) {
        w.num(s.guideline).num(s.circular).num(0).num(0).str("地域").str(s.placeName);
        for (int i = 0; i < 4; ++i) w.num(0);
        w.endLine();
    }
    // The version is part of the loop condition, so a record below 2.9 gets no rows here. Three
    // basin rows give three lines from 2.9 on and six from 3.53 on.
    for (int r = 1; r <= s.basinRows && v >= 2.9f; ++r) {
        w.num(int16_t{1}).str("区域");
        for (int i = 0; i < 10; ++i) w.num(0.5 * i);
        w.num(0.5f).num(1.0f).num(40.0f).num(1.5).num(0.6).endLine();
        if (v >= 3.53f) {
            w.num(int16_t{3});
            for (int i = 0; i < 9; ++i) w.num(0.25 * i);
            w.endLine();
        }
    }

    // the file list below 3.1, else the river block
    if (v < 3.1f) {
        // The count is that of the files. The times, written from 2.5 on, come from a list of
        // their own, so a test has to give one for each file if the two are to match.
        w.num(static_cast<int16_t>(s.legacyFiles.size())).endLine();
        for (const std::string& f : s.legacyFiles) w.str(f).endLine();
        if (v >= 2.5f)
            for (float t : s.legacyTimes) w.num(t).endLine();
    } else {
        w.num(s.riverConditions).endLine();
        if (s.riverConditions == 1) {
            // The block is split and passed on line by line, so its text may end with or without a
            // line break.
            std::istringstream lines(s.riverBlock);
            for (std::string line; std::getline(lines, line);) w.rawLine(line);
        }
    }
    if (v < 3.3f) return w.bytes();

    // G24, G26, G27, G28
    w.num(0.5f).num(0.75f).num(3.0f).endLine();
    // Two zero counts and an empty field, so no table rows follow any of them.
    w.num(0.0f).endLine();
    w.num(0.0f).endLine();
    w.empty().endLine();
    const bool lateralType = s.pondType >= 11 && s.pondType <= 13;
    // The types 11 to 13 have no tank section, and with it they lack the peak-cut line nested
    // inside, even from 6.01 on.
    if (v >= 4.5f && !lateralType) {
        w.num(s.pondKind).endLine();
        // No tank cases, yet one line of case values follows all the same, as a single-tank pond
        // is stored with one case.
        w.num(int16_t{0}).endLine();
        w.num(int16_t{4}).num(0.0f).num(0.0f).num(0.0f).num(0.0).num(0.0f).num(0.0f).num(0.0f).num(0.0f).endLine();
        if (v >= 6.01f) {
            w.num(s.peakCutMethod);
            for (int i = 0; i < 19; ++i) w.num(int32_t{0});
            w.endLine();
        }
    }
    // Written for all pond types, with the settings on one line and the print pitch on a line of
    // its own.
    if (v >= 4.51f) {
        for (int16_t value : s.settings) w.num(value);
        w.endLine();
        w.num(s.printPitch).endLine();
    }
    return w.bytes();
}

// Puts the one header line of a single-pond file, with the calculation step, in front of a record
// such as OldPondRecord returns.
std::string SinglePondFile(float deltaT, const std::string& record)
{
    RecordWriter w;
    w.num(int16_t{1}).str("個データ").num(deltaT).endLine();
    return w.bytes() + record;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // A failed ASSERT leaves only this function. The calling test is marked as failed but runs on,
    // unless it checks for a fatal failure itself.
    ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
}

// The path is made from the process id and the names of the running test, so tests run in parallel
// do not meet. Two objects alive in one test would share the folder, and the second would empty
// it.
TempFolder::TempFolder()
{
    namespace fs = std::filesystem;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "kelvo-" + std::to_string(::getpid()) + "-";
    // Outside a running test there is no test info, and the process id alone makes up the name.
    if (info) name += std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterized tests contain slashes, which would make nested folders: Files/Read
    // and Case/0 become Files_Read-Case_0.
    for (char& c : name)
        if (c == '/') c = '_';
    const fs::path dir = fs::temp_directory_path() / name;
    // Clears what an earlier run with the same process id may have left. A folder that does not
    // exist is no error here.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The closing slash lets file names be appended directly, as FillNetwork and
    // FillLateralProject do.
    root_ = dir.string() + "/";
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

// Sets only plain members and allocates no tables, so the model is ready to open a file but has no
// ponds to read from yet.
void PrepareForOpening(Model& m, const TempFolder& folder)
{
    m.DataFolder = folder / "data";
    m.JobKind = kJobProject;
    m.CurStage = 1;
    m.CurPond = 1;
    m.AutoHydroCalc = kHydroCalculated;
    m.ProductMode = kProductNetwork;
    m.InputCaptionHead = "厳密解法データ入力";
}

}  // namespace kelvo::fixture
