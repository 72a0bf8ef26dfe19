// The detailed outlet sheet's tests' ponds: a pond of the guideline's chain with rectangular
// orifices and a weir spillway, and an infiltration facility with every value it needs.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "input/detailedoutlet/horyusisetusintogrid.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::sheettest {

inline constexpr int kSpill = kSintoSpillwaySlot;

// Pond (1, 1) of the guideline's chain with `n` rectangular orifices (sills 1.0, 1.5, ...; 0.3 ×
// 0.2, C1 0.6, C2 1.8) in `sections` sections and a rectangular weir spillway at 5.0 (10 × 1, C2 1.8).
inline void Pond(Model& m, int n = 1, int sections = 1, int ponds = 1)
{
    fixture::OneStageOfPonds(m, ponds);
    m.ProductMode = kProductNetwork;
    m.GuidelineInfiltration = 2;
    m.JobKind = kJobPondChain;
    m.PondType(1, 1) = 1;
    m.InputCaption = "厳密解法データ入力  池.dat";
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(sections);
    m.SectionCase = 1;
    for (int s = 1; s <= sections; ++s) {
        for (int k = 1; k <= n; ++k) {
            m.OutletShape(1, 1, k, s) = kOutletRectOrifice;
            m.OutletBL(1, 1, k, s) = 0.3f;
            m.OutletDL(1, 1, k, s) = 0.2f;
            m.OutletC1(1, 1, k, s) = 0.6;
            m.OutletC2(1, 1, k, s) = 1.8f;
        }
        m.OutletShape(1, 1, kSpill, s) = kOutletRectWeir;
        m.OutletBL(1, 1, kSpill, s) = 10.0f;
        m.OutletDL(1, 1, kSpill, s) = 1.0f;
        m.OutletC2(1, 1, kSpill, s) = 1.8f;
    }
    for (int k = 1; k <= n; ++k) m.OutletSill(1, 1, k) = 1.0 + 0.5 * (k - 1);
    m.OutletSill(1, 1, kSpill) = 5.0;
}

// Makes slot `slot` of section `s` an infiltration facility of kind `kind` with every value it needs.
inline void Infil(Model& m, int slot, int kind, int s = 1)
{
    m.OutletShape(1, 1, slot, s) = static_cast<int16_t>(kind);
    m.OutletBL(1, 1, slot, s) = 1.5f;
    m.OutletDL(1, 1, slot, s) = 1.0f;
    m.OutletC1(1, 1, slot, s) = kind == kOutletInfilPond ? 500.0 : kind == kOutletLargeInfil ? 20.0 : 3.0;
    m.OutletLenN(1, 1, slot, s) = kind == kOutletInfilPond ? 600.0f : 10.0f;
    m.OutletC2(1, 1, slot, s) = 0.01f;
    m.OutletM2(1, 1, slot, s) = 40.0f;
    m.OutletCw(1, 1, slot, s) = 0.9f;
    m.OutletCm(1, 1, slot, s) = 0.9f;
    m.OutletInfilPos(1, 1, slot, s) = 1;
    if (kind == kOutletLargeInfil) m.OutletBL(1, 1, slot, s) = 10.0f;
}

}  // namespace kelvo::gui::sheettest
