// Older data versions of the project file: the version at which each part of the pond record and
// of the whole-project container appeared (the pond record's field list gates its fields on them),
// the values that stand in for what an older record lacks, and the three forms of the network
// description.
//
// Every reader here reads at the position of `r`, the open project file, gating each field on the
// data version `v` (single precision, compared with float literals so that a version equal to a
// threshold counts as that version). They throw RecordError for data that ends early, a number
// that does not fit its type or a count outside its table, VbSubscriptError / VbOverflow where the
// old runtime stopped; the project reader turns each into its read-error message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/model.h"
#include "core/model/readvalues.h"
#include "core/vb/record.h"

namespace kelvo {

// --- data versions of the pond record at which a field or group appeared or changed
inline constexpr float kVerHeader = 2.1f;          // below: no version or tag in front; old outlet layout
inline constexpr float kVerSingleFormula = 2.1f;   // up to: one intensity formula only
inline constexpr float kVerTwoFormulas = 2.2f;     // duration and two intensity formulas
inline constexpr float kVerAdoptedFormula = 2.21f; // adopted / synthesized formula
inline constexpr float kVerTiUnit = 2.225f;        // unit of ti in the formulas
inline constexpr float kVerExponentDivisor = 2.5f; // divisors m; before: n stored as n/1000
inline constexpr float kVerSedimentPitch = 2.51f;  // SedimentRecalcAt, HvRecalcPitch
inline constexpr float kVerHyetoShape = 2.6f;      // before: HyetoShape stored one lower
inline constexpr float kVerTag = 2.7f;             // record tag; facility name, LenN, M2
inline constexpr float kVerLevelPitchCode = 2.8f;  // up to: the level-pitch field sets HqPitchCode
inline constexpr float kVerUsedTable = 2.8f;       // used level table and reserved lines
inline constexpr float kVerInfilZones = 2.9f;      // zone split, basin infiltration; full row counts
inline constexpr float kVerRiver = 3.1f;           // river block; before: the list of upstream files
inline constexpr float kVerHydroFileFlags = 3.2f;  // C3b
inline constexpr float kVerTail = 3.3f;            // modified RRL, lateral/two-tank part, settings
inline constexpr float kVerPageStart = 3.4f;       // C6
inline constexpr float kVerLateralType11 = 3.5f;   // a type-11 pond counts as lateral-overflow pond
inline constexpr float kVerPageFrom = 3.51f;       // C7
inline constexpr float kVerPageStyle = 3.52f;      // C8
inline constexpr float kVerGuideline = 3.53f;      // guideline values, second basin line; kind 8 kept
inline constexpr float kVerCwCm = 3.54f;           // Cw, Cm of the outlets
inline constexpr float kVerOutletReserved = 3.55f; // reserved field of the outlet line
inline constexpr float kVerTwoTank = 4.5f;         // two-tank section
inline constexpr float kVerSettingsLine = 4.51f;   // settings line and PrintPitch
inline constexpr float kVerInfilPos = 4.52f;       // infiltration position of the outlets
inline constexpr float kVerPeakCutMethod = 6.01f;  // PeakCutMethod and its reserved fields
inline constexpr float kVerAddHead = 6.02f;        // added head of the outlets

// --- bounds that every count read is checked against
inline constexpr int kMaxStageCount = 10;          // stages of a network
inline constexpr int kMaxFacilities = 10;          // outlet facilities (entry 11 is the spillway)
inline constexpr int kMaxCases = 5;                // assumed outlet sections
inline constexpr int kMaxBasinRows = 10;           // basin rows and river sub-basin rows
inline constexpr int kMaxRrlRows = 50;             // modified-RRL rows, curve points and bands
inline constexpr int kMaxTankRows = 100;           // rows of an inflow tank's level table
inline constexpr int kMaxUpstream = 10;            // upstream ponds of an old two-stage network
// Entered and used level tables grow beyond their 100 rows; a row count is an integer.
inline constexpr int kMaxLevelRows = 32767;
// Calculation steps of a pond: kMaxPondSteps beside PondStepCount, the calculation's own limit.
// Rows of entered river levels (ten days at one-minute pitch) and points of a channel section.
inline constexpr int kRiverLevelRows = 14400;
inline constexpr int kMaxSectionPoints = 1000;

// --- reading helpers shared by the reader's files

// A whole number read as an integer field that must lie in lo..hi; RecordError otherwise.
int16_t ReadCount(RecordReader& r, int lo, int hi, std::string_view what);
// `n` checked to lie in lo..hi; RecordError otherwise.
int CheckCount(double n, int lo, int hi, std::string_view what);
// A count held as a single or general number: rounded to the nearest whole number (halves to the
// even one) and checked to lie in 0..hi (a negative count gives no rows).
int RowsOfCount(double count, int hi, std::string_view what);
// Reads and discards `n` fields.
void SkipFields(RecordReader& r, int n);

// --- conversions of single values

// HqTableRowCount of a record below 2.9, stored in tenths: 3277 or more gives 32760, any other
// value ten times itself (VbOverflow below -3276).
int16_t HqTableRowCountFromTenths(int16_t stored);
// The level-pitch code of the level pitch field of a record up to 2.8: 0.1 m -> 1, 0.05 -> 2,
// 0.02 -> 3, 0.01 -> 4 (compared in single precision); false for any other pitch.
bool HqPitchCodeFromPitch(float pitch, int16_t& code);
// Each of FormulaForm, KanbenFormulaForm, SpillFormulaForm, KadoyaFormulaForm that is -1 or 3
// and above becomes 0.
void NormaliseFormulaForms(Model& m);

// --- stand-ins of the pond record

// The stand-ins of G27 and G28 for records from 3.3 to below 4.51: the settings defaults.
void SettingsFromDefaults(Model& m);

// --- the network description after the pond records (whole project, OldVersionData 0)

// Splits `stored` (a Windows or a local path) with SplitPath and puts its file name into `folder`.
// An empty name stays empty; a name without any separator is taken whole.
std::string RerootPath(const std::string& folder, const std::string& stored);
// `path` with the extension of its file-name part replaced by `ext` (appended after a "." when the
// file name has none); the folder part is never touched.
std::string ReplaceExtension(const std::string& path, std::string_view ext);

// Unpacks the last value of C3b of pond (st, p) with n facilities: 10 or more puts its units digit
// into entry n+2 and the rest / 10 into entry n+1; below 10 entry n+1 takes the value and entry
// n+2 the value 2. An entry beyond 11 (n = 10) is never touched.
void UnpackHydroFacilityFlags(Model& m, int st, int p, int n, int packed);

// The diagram of an old network: two stages with `upstream` ponds in stage 1 (slots 5, 6, 4, ...)
// and one pond in stage 2 (slot 5), or one pond when `upstream` is 0.
void OldNetworkLayout(Model& m, int upstream);

// Reads the network description of a whole project in the form that the version `vCurrent` of the
// current pond asks for: below 2.9 nothing is read (the network comes from the last record's file
// list); from 2.9 to below 3.1 the upstream count, the per-pond lines and the tool results; from
// 3.1 on the slot tables and per-pond lines, the tool results and, gated on the version of pond 1
// of the last stage, the hydrograph-file flags, the tool blocks, the graph line and the page
// numbering (a page value of 0 becomes 1). Every stored pond file path is put into ProjectFolder;
// a one-stage network's pond (1, 1) has `path` itself as its file, unless (from 3.1 on) the
// project names a pond file of the pond's own for it (not `path`'s name, not a .kel or .kem file).
void NetworkDescriptionRead(Model& m, ReadValues& rv, RecordReader& r, const std::string& path,
                            float vCurrent);

}  // namespace kelvo
