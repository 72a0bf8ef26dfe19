// A pond basin for the basin-table pages: three land uses (two infiltration-treated, one direct
// runoff between them) with infiltration facilities, void storage and the guideline's per-kind
// values, and the zone and pond totals the basin calculation would have left.
#pragma once

#include "core/model/model.h"

namespace kelvo::testing {

// Writes one pond's basin rows and totals into a Model as literals, so a table page can be tested
// without running a calculation. The options in BasinSetup decide the zone of each row, and
// FillBasin goes from those zones to the facility values, the presence flags and the totals. The
// totals are typed in, not summed, so a change to a row's numbers has to be carried into them by
// hand.
struct BasinSetup {
    int16_t tableKind = 1;     // InfilTableKind: 1 rate layout, else amount layout
    bool voidStorage = true;   // InfilRatePresent
    bool infiltration = true;  // zone-1 rows (else every row is direct runoff)
    bool direct = true;        // the zone-2 row
    int16_t model = 3;         // InfilModel
};

// No table is sized here, so the caller must have made room for stage s, pond p and three rows.
inline void FillBasin(Model& m, int s, int p, const BasinSetup& b = {})
{
    m.BasinRowCount(s, p) = 3;
    const char* names[] = {"住宅地", "道路", "公園緑地"};
    // Rows 1 and 3 change zone together; row 2 follows `direct` alone and gets zone 0 when that is
    // off.
    const int16_t zones[] = {static_cast<int16_t>(b.infiltration ? 1 : 2), static_cast<int16_t>(b.direct ? 2 : 0),
                             static_cast<int16_t>(b.infiltration ? 1 : 2)};
    const double areas[] = {1.2, 0.5, 0.3};
    const float coefs[] = {0.8f, 0.9f, 0.3f};
    for (int i = 1; i <= 3; ++i) {
        m.BasinAreaName(s, p, i) = names[i - 1];
        m.BasinRowZone(s, p, i) = zones[i - 1];
        m.BasinRowArea(s, p, i) = areas[i - 1];
        m.BasinRowCoef(s, p, i) = coefs[i - 1];
        // A row outside zone 1 keeps whatever its facility fields held, so refilling the same pond
        // with other options does not clear earlier values.
        if (zones[i - 1] != 1) continue;
        m.BasinRowQBasins(s, p, i) = 0.5 * i;
        m.BasinRowNBasins(s, p, i) = 10 * i;
        m.BasinRowQTrench(s, p, i) = 0.25 * i;
        m.BasinRowNTrench(s, p, i) = 100 * i;
        m.BasinRowQPavement(s, p, i) = 0.01 * i;
        m.BasinRowNPavement(s, p, i) = 1000 * i;
        // Value times count, hence the square of i: row 3 has 1.5 * 30 = 45.
        m.BasinRowQNBasins(s, p, i) = 5.0 * i * i;
        m.BasinRowQNTrench(s, p, i) = 25.0 * i * i;
        m.BasinRowQNPavement(s, p, i) = 10.0 * i * i;
        m.BasinRowQNTotal(s, p, i) = 40.0 * i * i;
        if (b.voidStorage) {
            m.BasinVoidArea(s, p, i) = 0.05f * static_cast<float>(i);
            m.BasinVoidHeight(s, p, i) = 0.5f;
            m.BasinRowVoidVolume(s, p, i) = 250.0 * i;
            m.BasinVoidPorosity(s, p, i) = 30;
            m.BasinRowVoidStorage(s, p, i) = 75.0 * i;
        }
        m.BasinRowUnitVoidTrench(s, p, i) = 0.3;
        m.BasinRowUnitVoidBasins(s, p, i) = 0.8;
        m.BasinRowUnitVoidPavement(s, p, i) = 0.05;
        m.BasinRowVoidTrench(s, p, i) = 30.0 * i;
        m.BasinRowVoidBasins(s, p, i) = 8.0 * i;
        m.BasinRowVoidPavement(s, p, i) = 50.0 * i;
        m.BasinRowHeadTrench(s, p, i) = 1.0;
        m.BasinRowHeadBasins(s, p, i) = 1.2;
        m.BasinRowHeadPavement(s, p, i) = 0.2;
        m.BasinRowQHTotal(s, p, i) = 39.0 * i * i;
        m.BasinRowMeanHead(s, p, i) = 0.975;
    }
    m.InfilTableKind(s, p) = b.tableKind;
    m.InfilModel(s, p) = b.model;
    m.InfilZonePresent(s, p) = b.infiltration ? 1 : 0;
    // Without infiltration rows 1 and 3 fall into zone 2, so the direct zone exists even when
    // `direct` is false.
    m.DirectZonePresent(s, p) = b.direct || !b.infiltration ? 1 : 0;
    m.InfilRatePresent(s, p) = b.infiltration && b.voidStorage ? 1 : 0;
    m.AreaInfilZone(s, p) = b.infiltration ? 1.5 : 0;
    m.AreaDirectZone(s, p) = b.infiltration ? 0.5 : 2.0;
    m.AreaTotal(s, p) = 2.0;
    // Area-weighted over rows 1 and 3: (1.2 * 0.8 + 0.3 * 0.3) / 1.5 = 0.7.
    m.CoefInfilZone(s, p) = 0.7f;
    m.CoefDirectZone(s, p) = 0.9f;
    m.CoefTotal(s, p) = 0.75f;
    // The sum of rows 1 and 3, 5 + 45. It is stored whatever the options are; the flags and zone
    // areas above are what change without infiltration.
    m.BasinInfilQNBasins(s, p) = 50;
    m.BasinInfilQNTrench(s, p) = 250;
    m.BasinInfilQNPavement(s, p) = 100;
    m.BasinInfilQNTotal(s, p) = 123.456;
    m.BasinInfilQ(s, p) = 0.0343;
    m.BasinVoidAreaTotal(s, p) = 0.2;
    m.BasinVoidVolumeTotal(s, p) = 1000;
    m.BasinVoidStorage(s, p) = 300;
    m.BasinInfilNTrench(s, p) = 400;
    m.BasinInfilNBasins(s, p) = 40;
    m.BasinInfilNPavement(s, p) = 4000;
    m.BasinVoidTrenchTotal(s, p) = 120;
    m.BasinVoidBasinsTotal(s, p) = 32;
    m.BasinVoidPavementTotal(s, p) = 200;
    m.BasinVoidFacilitiesTotal(s, p) = 352;
    m.BasinQHTotal(s, p) = 390;
    m.BasinMeanHead(s, p) = 0.975;
    m.AreaFormat = "##0.000";
    m.FlowFormat = "###0.000";
}

}  // namespace kelvo::testing
