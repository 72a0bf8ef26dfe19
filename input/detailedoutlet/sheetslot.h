// One facility of an outlet sheet as references into its table set, and the redisplay's silent range
// corrections over it: the detailed outlet sheet runs them on the pond's outlet tables, the inflow-tank
// sheet on the tank's, each with its own kept ranges.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "input/detailedoutlet/sheetfields.h"

namespace kelvo::gui {

// The entries of one slot (and section or tank) of an outlet table set.
struct SheetSlot {
    double& sill;
    std::string& name;
    int16_t& kind;
    float& bl;
    float& dl;
    double& c1;
    float& c2;
    float& lenN;
    float& m2;
    float& cw;
    float& cm;
};
// Slot `slot` 1..11 of section `sec` 1..5 of the current pond's outlet tables (the sill is per slot).
SheetSlot PondSheetSlot(Model& m, int slot, int sec);
// Slot `slot` 1..11 of inflow tank `tank` 1..5 of the current pond.
SheetSlot TankSheetSlot(Model& m, int slot, int tank);

// The number behind grid column `col` (1..35, the detailed sheet's columns) of a slot, from the
// column's table; 0 for a column without a number (the name, the kind).
double SheetColumnNumber(const SheetSlot& s, int col);
// Number `v` stored into the table behind column `col` with the table's precision (a single clipped
// to the largest single, so a number too large for it never becomes infinite).
void StoreSheetColumn(SheetSlot& s, int col, double v);

// What a sheet's redisplay keeps, per kind and parameter; any other stored value takes the range's
// replacement.
struct SheetKeptRanges {
    SheetKeptRange raisedC1, raisedC2, raisedSize;             // kind 0 (BL, DL, DL2)
    SheetKeptRange rectC1, rectC2, rectSize;                   // kind 1 (BL, DL)
    SheetKeptRange circDiameter, circC1, circC2;               // kind 2
    SheetKeptRange trenchWidth, trenchHeight;                  // kind 5
    SheetKeptRange trapWidth, trapHeight, trapSlope, trapC2;   // kind 7
    SheetKeptRange rectWeirWidth, rectWeirHeight, rectWeirC2;  // kind 8
    SheetKeptRange infilPondHeight, infilPondArea;             // kind 9 (D, S1 and S2)
    SheetKeptRange cylDiameter, basinHeight, basinCount;       // kinds 10, 11 (height also 12)
    SheetKeptRange basinWidth, rectBasinLength, largeLength;   // kinds 11, 12
    SheetKeptRange soilKo, porosity;                           // kinds 5, 9..12
};

// The corrections of the redisplay for a facility of kind `kind` (0..12; others are left alone),
// in the order the sheets make them. `keepRectC1` leaves a rectangular orifice's C1 as it is (a
// 三重県 flow-formula code).
void CorrectSheetRanges(SheetSlot s, int kind, const SheetKeptRanges& kept, bool keepRectC1);

// The stored defaults of a facility whose kind infiltrates from a body of its own (5, 9..12,
// IsStoringInfiltrationKind) that a sheet writes when it shows the facility: the influence
// coefficients Cw and Cm of 0 become kSintoInfluenceDefault. Any other kind is left alone. (The
// faces of a large facility are kept apart by each table set: the caller defaults them.)
void FillInfluenceDefaults(SheetSlot s, int kind);

// What a sheet's check asks beyond the values of the slot: the infiltrating faces where the table
// set keeps them (OutletInfilPos; without them a large facility's LenN 1 or 2 says which faces
// infiltrate), whether a pump that cannot run is noticed, whether a trench's length and a basin's
// number must be above 0, and whether a pump of capacity 0 (one that never runs) passes.
struct SheetCheckRules {
    std::optional<int32_t> face;
    bool pumpNotice = false;
    bool lengthRequired = false;
    bool idlePumpPasses = false;
};

// The check of one facility before the next screen: false when a value its kind needs is missing or
// out of range. Guideline notices ("仮定断面" `sec` "･No" `pos` ...) are appended to `notices` in
// order; `stop` is set by a circular orifice with a 三重県 code as C1 (9 or more). A large facility's
// length-to-width notice is formed only for a width above 0.
bool CheckSheetFacility(const SheetSlot& s, const SheetCheckRules& rules, int sec, int pos,
                        std::vector<std::string>& notices, bool& stop);

// The values the slot's kind does not use set to 0 (sill, name and kind stay); `face` is the faces
// entry where the table set has one.
void ClearSheetUnused(SheetSlot s, int32_t* face);

}  // namespace kelvo::gui
