// Writing and reading the tools' settings blocks and tool records: each block is one field list
// (recordfields.h) that writes it and reads it back, the own files' older layouts included.
#include "core/files/toolblocks.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/existingfile.h"
#include "core/files/paths.h"
#include "core/files/recordfields.h"
#include "core/vb/vbarray.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Versions that change the spillway block's layout.
constexpr float kKouzibakiHasHead = 1.01f;       // return period, rain factor, type, reserved
constexpr float kKouzibakiHasQFactor = 1.02f;    // SpillQFactor
constexpr float kKouzibakiHasFormForm = 1.03f;   // SpillFormulaForm in the own file
constexpr float kKouzibakiHasWeirOwn = 1.04f;    // the weir's μ and result apart from the spillway's
constexpr float kOldProbabilityCode100 = 1.0f;   // old probability code of the 1/100 design
constexpr int16_t kOldReturnPeriod100 = 100;
constexpr float kOldRainFactor100 = 1.2f;
constexpr int16_t kOldReturnPeriod200 = 200;
constexpr float kOldRainFactor200 = 1.0f;
constexpr float kDefaultQFactor = 1.2f;          // SpillQFactor of a 1.01 block that holds 0
constexpr int16_t kOldSpillwayType = 1;

// Versions of the simplified-method data file.
constexpr float kKanbenUntagged = 2.21f;
constexpr float kKanbenHasInfilPond = 2.22f;
constexpr float kKanbenHasTiUnit = 2.23f;
constexpr float kKanbenHasM = 2.5f;
constexpr float kKanbenHasCoefF12 = 2.6f;
constexpr float kKanbenHasSite = 2.61f;          // KanbenSite above it; the 22-value line from it
constexpr float kKanbenHasOffSite = 2.62f;       // KanbenOffTpch, sub-area rows, drain line
constexpr float kKanbenHasFormulaForm = 2.7f;
constexpr float kKanbenHasGuideTi = 2.8f;        // the 22-value line's duration is the guideline's own ti
constexpr float kOldExponentScale = 1000.0f;     // n stored as a fraction before 2.5: n/m, m = 1000
constexpr int16_t kKanbenOldKindShiftFrom = 3;   // kinds from 3 moved up one when KanbenSite came

// Version of the design-infiltration file above which the reserved line exists.
constexpr float kSintoHasReservedLine = 2.7f;

// Versions of the probability-rainfall file.
constexpr float kRitVersion1 = 1.0f;
constexpr float kRitTaggedBelow = 2.0f;
constexpr float kRitHasPlotting = 1.6f;

// Reserved values of the design-infiltration record's fifth line.
constexpr int kSintoReservedInts = 2;
constexpr int kSintoReservedSinglesBefore = 1;
constexpr int kSintoReservedSinglesAfter = 3;
constexpr int kSintoReservedDoubles = 5;
constexpr int kSintoReservedStrings = 3;

bool OwnFile(float place) { return place == kPlaceOwnFile; }

// A table count as written: clamped to 0..bound so that the file reads back.
int16_t CountToWrite(int n, int bound) { return static_cast<int16_t>(std::clamp(n, 0, bound)); }

// A table count of a field list: written clamped to 0..bound, read and checked to lie in 0..bound
// (RecordError otherwise; `count` is set only when it does). Returns the rows that follow.
template <class IO>
int TableCount(IO& io, int16_t& count, int bound, std::string_view what)
{
    int16_t n = 0;
    if constexpr (!IO::reading) n = CountToWrite(count, bound);
    io.count(n, 0, bound, what);
    if constexpr (IO::reading) count = n;
    return n;
}

// The tag of a record: written as the record's own tag, read (without comparing it) into `read`.
template <class IO>
void TagField(IO& io, std::string& read, const char* tag)
{
    if constexpr (IO::reading) {
        io.field(read);
    } else {
        const std::string own = tag;
        io.field(own);
    }
}

// Rows 1..n of a one-column table, one value a line.
template <class IO, class T>
void ColumnFields(IO& io, FixedTable<T, 1>& column, int n)
{
    for (int i = 1; i <= n; ++i) io.field(column(i)).endLine();
}

// A stored tool input that must be above 0: 0 (unset) when it is not.
template <class T>
void UnsetUnlessPositive(T& v)
{
    if (!(v > 0)) v = 0;
}

// -1 or a value above 2 is no formula form of the simplified-method tool: 0.
void NormaliseKanbenFormulaForm(Model& m)
{
    if (m.KanbenFormulaForm == kFormulaFormUnset || m.KanbenFormulaForm > kFormulaFormKinki) m.KanbenFormulaForm = kFormulaFormGeneral;
}

// ---- Settings blocks

// "Time.$dt": the formula, then what that formula needs (nothing for formula 0 or any unknown one).
template <class IO>
void TimeFields(IO& io, Model& m)
{
    io.field(m.TocFormula).endLine();
    switch (m.TocFormula) {
    case kTocVelocity:
    case kTocKraven:
    case kTocRziha: {
        const int n = TableCount(io, m.TocRowCount, kTocRows, "TocRowCount");
        io.field(m.TocInflowTime).endLine();
        ColumnFields(io, m.TocSectionLength, n);
        if (m.TocFormula == kTocVelocity) {
            ColumnFields(io, m.TocSectionVelocity, n);
        } else {
            ColumnFields(io, m.TocSectionDrop, n);
            if (m.TocFormula == kTocRziha) ColumnFields(io, m.TocRowCode, n);
        }
        break;
    }
    case kTocPwri:
        io.field(m.TocRowCode(1)).field(m.DokenL).field(m.DokenH).endLine();
        break;
    case kTocKadoya:
        io.field(m.KadoyaCoefCMode).field(m.TocKadoyaC).field(m.KadoyaTimeUnit).field(m.KadoyaArea1);
        io.field(m.KadoyaArea2).field(m.TocKadoyaCoef1).field(m.TocKadoyaCoef2).field(m.KadoyaA);
        io.field(m.KadoyaB).field(m.KadoyaN).field(m.KadoyaM).endLine();
        break;
    default:
        break;
    }
}

// "Orifis.$dt": the shape and the six inputs; in the project also the section found.
template <class IO>
void OrifisFields(IO& io, Model& m, float place)
{
    io.field(m.InletSectionShape).field(m.InletAlpha).field(m.InletBeta).field(m.InletQc).field(m.InletC1);
    io.field(m.InletHL).field(m.InletHHL).endLine();
    if (!OwnFile(place)) io.field(m.InletHeight).field(m.InletWidth).endLine();
}

// A block older than 1.04, just read, holds one coefficient in SpillCrestCoef (and, in the
// project, one result in SpillwayL, H, S): a block the weir wrote (SpillwayType still 0, which the
// spillway tool never leaves) gives them to the weir, any other keeps them the spillway's (see
// KouzibakiSettingsRead).
void OneCoefficientToItsTool(Model& m, float version, float place)
{
    const bool weirWrote = version >= kKouzibakiHasHead && m.SpillwayType == 0;
    if (!weirWrote) {
        m.SpillWeirMu = 0;
        if (!OwnFile(place)) m.SpillWeirL = m.SpillWeirH = m.SpillWeirS = 0;
        return;
    }
    m.SpillWeirMu = m.SpillCrestCoef;
    m.SpillCrestCoef = 0;
    if (!OwnFile(place)) {
        m.SpillWeirL = m.SpillwayL, m.SpillWeirH = m.SpillwayH, m.SpillWeirS = m.SpillwayS;
        m.SpillwayL = m.SpillwayH = m.SpillwayS = 0;
    }
}

// "Kouzibaki.$dt": headed by the block version, which the writer sets to 1.04 (with the reserved
// value 0) and the reader takes its layout from.
template <class IO>
void KouzibakiFields(IO& io, Model& m, float place)
{
    if constexpr (!IO::reading) {
        m.KouzibakiVersion = kKouzibakiBlockVersion;
        m.SpillOldFormatValue = 0;
    }
    io.field(m.KouzibakiVersion);
    const float v = m.KouzibakiVersion;
    if (v >= kKouzibakiHasHead) {
        io.field(m.SpillReturnPeriod).field(m.SpillRainFactor).field(m.SpillwayType).field(m.SpillOldFormatValue);
        if (v >= kKouzibakiHasQFactor) {
            io.field(m.SpillQFactor);
        } else if constexpr (IO::reading) {
            if (m.SpillQFactor == 0) m.SpillQFactor = kDefaultQFactor;
        }
    } else if constexpr (IO::reading) {
        // The first value was the design-probability code.
        m.SpillOldFormatValue = v;
        if (v == kOldProbabilityCode100) {
            m.SpillReturnPeriod = kOldReturnPeriod100;
            m.SpillRainFactor = kOldRainFactor100;
        } else {
            m.SpillReturnPeriod = kOldReturnPeriod200;
            m.SpillRainFactor = kOldRainFactor200;
        }
        if (!OwnFile(place)) m.SpillwayType = kOldSpillwayType;
    }
    io.field(m.SpillArrivalTime).field(m.SpillBasinArea).field(m.SpillRunoffCoef).field(m.SpillRainA);
    io.field(m.SpillRainB).field(m.SpillRainN).field(m.SpillRainM).field(m.SpillFreeboard).field(m.SpillCrestCoef);
    io.field(m.SpillTopLevel).field(m.SpillCrestLevel).field(m.SpillCurvePoint);
    const bool weirOwn = v >= kKouzibakiHasWeirOwn;
    if (weirOwn) io.field(m.SpillWeirMu);
    io.endLine();
    if (OwnFile(place)) {
        if (v >= kKouzibakiHasFormForm) io.field(m.SpillFormulaForm).endLine();
    } else {
        io.field(m.SpillwayL).field(m.SpillwayH).field(m.SpillwayS);
        if (weirOwn) io.field(m.SpillWeirL).field(m.SpillWeirH).field(m.SpillWeirS);
        io.endLine();
    }
    if constexpr (IO::reading) {
        if (!weirOwn) OneCoefficientToItsTool(m, v, place);
    }
}

// "KE-KYOD1.$dt": the two formulas to compose; in the project also the composed a, b and exponent.
template <class IO>
void Kyod1Fields(IO& io, Model& m, float place)
{
    io.field(m.SynthMethod).field(m.IntensityToolMaxDuration).field(m.IntensityToolSplitDuration);
    io.field(m.IntensityToolA1).field(m.IntensityToolB1).field(m.IntensityToolN1).field(m.IntensityToolM1);
    io.field(m.IntensityToolA2).field(m.IntensityToolB2).field(m.IntensityToolN2).field(m.IntensityToolM2);
    io.field(m.IntensityToolPitch).field(m.IntensityUnitConvert).endLine();
    if (!OwnFile(place)) {
        io.field(m.IntensityToolA).field(m.IntensityToolB).field(m.SynthExpText).endLine();
    } else if constexpr (IO::reading) {
        // The own file holds inputs the tool checked before it stored them: a value that must be
        // above 0 and is not counts as unset, so the tool's load gives it its default (b may be
        // anything).
        for (double* v : {&m.IntensityToolMaxDuration, &m.IntensityToolSplitDuration, &m.IntensityToolA1,
                          &m.IntensityToolN1, &m.IntensityToolM1, &m.IntensityToolA2, &m.IntensityToolN2,
                          &m.IntensityToolM2, &m.IntensityToolPitch})
            UnsetUnlessPositive(*v);
        UnsetUnlessPositive(m.SynthMethod);
        UnsetUnlessPositive(m.IntensityUnitConvert);
    }
}

// "KE-KYOD2.$dt": the formula to convert; in the project also the converted a, b and exponent.
template <class IO>
void Kyod2Fields(IO& io, Model& m, float place)
{
    io.field(m.IntensityUnitConvert).field(m.IntensityToolMaxDuration).field(m.IntensityToolA);
    io.field(m.IntensityToolB).field(m.IntensityToolN).field(m.IntensityToolM).field(m.IntensityToolPitch).endLine();
    if (!OwnFile(place)) {
        io.field(m.IntensityToolConvA).field(m.IntensityToolConvB).field(m.ConvExpText).endLine();
    } else if constexpr (IO::reading) {
        // As for KE-KYOD1: checked inputs, so a value not above 0 counts as unset (b may be anything).
        for (double* v : {&m.IntensityToolMaxDuration, &m.IntensityToolA, &m.IntensityToolN, &m.IntensityToolM,
                          &m.IntensityToolPitch})
            UnsetUnlessPositive(*v);
        UnsetUnlessPositive(m.IntensityUnitConvert);
    }
}

// ---- Tool records

// What the last line of a simplified-method record read from the tool's own file may be: read in
// full (a block), or each of its two values skipped when the file ends before it (a file on disk).
enum class KanbenTail { Whole, MayEnd };

// The line after the 2.7 record of the tool's own file: the permeable-pavement columns of rows
// 1..n as KanbenSubPavementQ(1), KanbenSubPavementN(1), KanbenSubPavementQ(2), ... (no line when n is
// 0). A file on disk may end before it, or within it: the rows it does not hold read 0.
template <class IO>
void KanbenPavementFields(IO& io, Model& m, int n, KanbenTail tail)
{
    if (n <= 0) return;
    for (int i = 1; i <= n; ++i) {
        if constexpr (IO::reading) {
            if (tail == KanbenTail::MayEnd && io.reader().eof()) {
                m.KanbenSubPavementQ(i) = m.KanbenSubPavementN(i) = 0;
                continue;
            }
            io.field(m.KanbenSubPavementQ(i));
            if (tail == KanbenTail::MayEnd && io.reader().eof()) {
                m.KanbenSubPavementN(i) = 0;
                continue;
            }
        } else {
            io.field(m.KanbenSubPavementQ(i));
        }
        io.field(m.KanbenSubPavementN(i));
    }
    io.endLine();
}

// "KE-KANBN" after its tag and version, in the layout of io.version() (a block and the writer: the
// current one; a file on disk: its own, with the older conversions). The own file ends with
// KanbenFormulaForm and FcFormula (normalised where it has none).
template <class IO>
void KanbenBodyFields(IO& io, Model& m, float place, KanbenTail tail = KanbenTail::Whole)
{
    const float v = io.version();
    io.name(m.KanbenTitle, kNameBytesKept).name(m.KanbenOfficeName, kNameBytesKept).field(m.KanbenArea).field(m.KanbenCoefF).field(m.KanbenA);
    io.field(m.KanbenB).field(m.KanbenN).field(m.KanbenDuration).field(m.KanbenQc).field(m.KanbenZ);
    const int n = TableCount(io, m.KanbenFacilityRows, kKanbenRows, "KanbenFacilityRows");
    io.field(m.KanbenKind);
    if (v > kKanbenHasSite) {
        io.field(m.KanbenSite);
    } else if constexpr (IO::reading) {
        if (m.KanbenKind >= kKanbenOldKindShiftFrom) m.KanbenKind = static_cast<int16_t>(m.KanbenKind + 1);
        m.KanbenSite = kKanbenOffSite;
    }
    if (v >= kKanbenHasM) {
        io.field(m.KanbenM);
    } else if constexpr (IO::reading) {
        m.KanbenN = m.KanbenN * kOldExponentScale;
        m.KanbenM = kOldExponentScale;
    }
    if (v >= kKanbenHasInfilPond) io.field(m.KanbenInfilPondArea).field(m.KanbenInfilK);
    if (v >= kKanbenHasTiUnit) io.field(m.KanbenTiUnit);
    if (v >= kKanbenHasOffSite) io.field(m.KanbenOffTpch);
    io.endLine();
    if (v >= kKanbenHasOffSite)
        for (int i = 1; i <= n; ++i) {
            io.field(m.KanbenRowZone(i)).field(m.KanbenSubCoef(i)).field(m.KanbenSubBasinQ(i));
            io.field(m.KanbenSubTrenchQ(i)).field(m.KanbenSubBasinN(i)).field(m.KanbenSubTrenchN(i)).endLine();
        }
    for (int i = 1; i <= n; ++i) {
        io.name(m.KanbenFacilityName(i), kNameBytesKept).field(m.KanbenFacArea(i)).field(m.KanbenFacVolume(i));
        io.field(m.KanbenFacQ(i)).field(m.KanbenFacRc(i)).endLine();
    }
    if (v >= kKanbenHasCoefF12) io.field(m.KanbenCoefF1).field(m.KanbenCoefF2).endLine();
    if (v >= kKanbenHasSite) {
        // The 22-value line: standard, areas, the three formulas, head and spillway widths.
        io.field(m.KanbenStd).field(m.KanbenAreaInside).field(m.KanbenAreaOutside).field(m.KanbenAreaDirect);
        // Up to 2.7 this place repeated the rain duration T, which the guideline screen then took
        // for its ti; from 2.8 it holds the guideline's own ti. An older record gives T (the same
        // value as above) and leaves the guideline's ti unset, so its screen opens at its default.
        if constexpr (IO::reading) {
            if (m.KanbenFileVersion >= kKanbenHasGuideTi) {
                io.field(m.KanbenGuideTi);
            } else {
                io.field(m.KanbenDuration);
                m.KanbenGuideTi = 0;
            }
        } else {
            io.field(m.KanbenGuideTi);
        }
        io.field(m.KanbenA50).field(m.KanbenA1y).field(m.KanbenA100).field(m.KanbenB50);
        io.field(m.KanbenB1y).field(m.KanbenB100).field(m.KanbenN50).field(m.KanbenN1y).field(m.KanbenN100);
        io.field(m.KanbenM50).field(m.KanbenM1y).field(m.KanbenM100).field(m.KanbenHeadH).field(m.KanbenOverflowHh);
        io.field(m.KanbenSpillB0).field(m.KanbenSpillB1).field(m.KanbenTiUnit).endLine();
    }
    if (v >= kKanbenHasOffSite) {
        io.field(m.DrainArea).field(m.DrainCoefC).field(m.DrainOrificeArea).field(m.DrainH1(1));
        io.field(m.DrainH2).endLine();
    }
    if (!OwnFile(place)) return;
    if (v >= kKanbenHasFormulaForm) {
        if constexpr (IO::reading) {
            if (tail == KanbenTail::MayEnd) {
                if (!io.reader().eof()) io.field(m.KanbenFormulaForm);
                if (!io.reader().eof()) io.field(m.FcFormula);
                KanbenPavementFields(io, m, n, tail);
                return;
            }
        }
        io.field(m.KanbenFormulaForm).field(m.FcFormula).endLine();
        KanbenPavementFields(io, m, n, tail);
    } else if constexpr (IO::reading) {
        NormaliseKanbenFormulaForm(m);
        for (int i = 1; i <= n; ++i) m.KanbenSubPavementQ(i) = m.KanbenSubPavementN(i) = 0;
    }
}

// "KE-KANBN" in the current layout: tag, the current version (read into KanbenFileVersion), then the
// body.
template <class IO>
void KanbenRecFields(IO& io, Model& m, float place)
{
    TagField(io, m.KanbenFileTag, kKanbenTag);
    if constexpr (IO::reading) {
        io.field(m.KanbenFileVersion);
    } else {
        // Written in the current layout wherever it goes, and so marked: a reader tells by the
        // version whether the 22-value line's duration is the guideline's own ti.
        float version = kKanbenRecordVersion;
        io.field(version);
    }
    KanbenBodyFields(io, m, place);
}

// "KE-TAISA" after its tag and version: the same at both places. Items up to 21 for the names,
// up to 5 once there is a year of areas to hold (a writer with years writes only the first 5);
// years up to the area table's 50, so a removal method's design years come back as saved.
// Areas item by item, years inner.
template <class IO>
void TaisaBodyFields(IO& io, Model& m)
{
    io.name(m.TaisaTitle, kNameBytesKept).name(m.TaisaOfficeName, kNameBytesKept).field(m.SedimentMethod);
    int16_t items = 0;
    int16_t years = 0;
    if constexpr (!IO::reading) {
        items = CountToWrite(m.SedimentItemCount, kTaisaItemNames);
        years = CountToWrite(m.SedimentYears, kTaisaYears);
        if (years > 0) items = std::min<int16_t>(items, kTaisaAreaItems);
    }
    TableCount(io, items, kTaisaItemNames, "SedimentItemCount");
    TableCount(io, years, kTaisaYears, "SedimentYears");
    if constexpr (IO::reading) {
        m.SedimentItemCount = items;
        m.SedimentYears = years;
        if (years > 0 && items > kTaisaAreaItems)
            throw RecordError("SedimentItemCount " + std::to_string(items) + " above " +
                              std::to_string(kTaisaAreaItems) + " with areas");
    }
    io.field(m.SedimentDevYears).endLine();
    for (int i = 1; i <= items; ++i) io.name(m.TaisaAreaName(i), kNameBytesKept).field(m.TaisaUnitVolume(i)).endLine();
    for (int i = 1; i <= items; ++i)
        for (int y = 1; y <= years; ++y) io.field(m.TaisaArea(i, y)).endLine();
}

template <class IO>
void TaisaRecFields(IO& io, Model& m)
{
    TagField(io, m.TaisaFileTag, kTaisaTag);
    io.field(m.TaisaFileVersion);
    TaisaBodyFields(io, m);
}

// "KE-SINTO" after its tag and version: the test points to the clogging line, then (in the layout
// of io.version(), above 2.7) the fifth line with SintoA15 (4th) and SintoK2Input (5th) among
// reserved values; in the project also SintoQD.
template <class IO>
void SintoBodyFields(IO& io, Model& m, float place)
{
    io.name(m.SintoTitle, kNameBytesKept).name(m.SintoOfficeName, kNameBytesKept).field(m.InfilTestKind);
    const int n = TableCount(io, m.InfilTestRows, kSintoTestRows, "InfilTestRows");
    io.field(m.A15Mode).endLine();
    for (int i = 1; i <= n; ++i) {
        io.field(m.SintoTestArea(i)).field(m.SintoTestDepth(i)).field(m.SintoTestQ(i));
        io.field(m.InfilTestTemp(i)).endLine();
    }
    io.field(m.SintoK1).field(m.SintoK2).field(m.SintoK3).field(m.SintoK4).field(m.SintoK5).field(m.SintoAlpha);
    io.field(m.SintoHD).field(m.SintoAP).endLine();
    io.field(m.InfilFacilityShape).field(m.SintoTrenchWidth).field(m.InfilSideOn).field(m.InfilTrenchNear(1));
    io.field(m.SintoCylDiameter).field(m.SintoLambda).endLine();
    io.field(m.SintoSo).field(m.SintoCatchArea).field(m.SintoCoefF).field(m.SintoInfilArea);
    io.field(m.SintoAnnualRain).field(m.SintoServiceLife).endLine();
    if (io.version() > kSintoHasReservedLine) {
        io.reserved(kSintoReservedInts, int16_t{0}).reserved(kSintoReservedSinglesBefore, 0.0f);
        io.field(m.SintoA15).field(m.SintoK2Input);
        io.reserved(kSintoReservedSinglesAfter, 0.0f).reserved(kSintoReservedDoubles, 0.0);
        io.reserved(kSintoReservedStrings, std::string()).endLine();
    }
    if (!OwnFile(place)) io.field(m.SintoQD).endLine();
}

template <class IO>
void SintoRecFields(IO& io, Model& m, float place)
{
    TagField(io, m.SintoFileTag, kSintoTag);
    io.field(m.SintoFileVersion);
    SintoBodyFields(io, m, place);
}

// The method line of "Rit".
template <class IO>
void RitOptionFields(IO& io, Model& m)
{
    io.field(m.RitMethod).field(m.IntensityFormulaType).field(m.RitThomasPoints).field(m.RitThomasTopN);
    io.field(m.RitYearPlusOne).endLine();
}

// "Rit" from its counts: durations, dates and rainfall, then calendar, unit, title, office and
// (from 1.6, the layout of io.version()) RitPlotting on one line.
template <class IO>
void RitSeriesFields(IO& io, Model& m)
{
    const int durations = TableCount(io, m.RitDurationCount, kRitDurations, "RitDurationCount");
    const int years = TableCount(io, m.RitYearCount, kRitYears, "RitYearCount");
    io.endLine();
    for (int d = 1; d <= durations; ++d) io.field(m.RitDurations(d)).endLine();
    for (int d = 1; d <= durations; ++d)
        for (int y = 1; y <= years; ++y) io.field(m.RitDates(d, y)).field(m.RitRain(d, y)).endLine();
    io.field(m.RitCalendar).field(m.RitDurationUnit).name(m.RitTitle, kNameBytesKept).name(m.RitOffice, kNameBytesKept);
    if (io.version() >= kRitHasPlotting) io.field(m.RitPlotting);
    io.endLine();
}

// "Rit": version (the writer sets 1.6), tag (read into FileTag), the method line, the series; in
// the project also the adopted formula.
template <class IO>
void RitRecFields(IO& io, Model& m, float place)
{
    if constexpr (!IO::reading) m.RitVersion = kRitRecordVersion;
    io.field(m.RitVersion);
    TagField(io, m.FileTag, kRitTag);
    io.endLine();
    RitOptionFields(io, m);
    RitSeriesFields(io, m);
    if (!OwnFile(place)) {
        io.field(m.RitAdoptYears).field(m.RitAdoptIndex).field(m.RitAdoptA).field(m.RitAdoptB);
        io.field(m.RitAdoptN).endLine();
    }
}

// ---- Own files

const char* SettingsFileName(ToolFile f)
{
    switch (f) {
    case ToolFile::Time: return kTimeSettingsFile;
    case ToolFile::Orifis: return kOrifisSettingsFile;
    case ToolFile::Kouzibaki: return kKouzibakiSettingsFile;
    case ToolFile::Kyod1: return kKyod1SettingsFile;
    case ToolFile::Kyod2: return kKyod2SettingsFile;
    }
    return kTimeSettingsFile;
}

using BlockWriter = void (*)(Model&, RecordWriter&, float);
using BlockReader = void (*)(Model&, RecordReader&, float);

BlockWriter SettingsWriter(ToolFile f)
{
    switch (f) {
    case ToolFile::Time: return TimeSettingsWrite;
    case ToolFile::Orifis: return OrifisSettingsWrite;
    case ToolFile::Kouzibaki: return KouzibakiSettingsWrite;
    case ToolFile::Kyod1: return Kyod1SettingsWrite;
    case ToolFile::Kyod2: return Kyod2SettingsWrite;
    }
    return TimeSettingsWrite;
}

BlockReader SettingsReader(ToolFile f)
{
    switch (f) {
    case ToolFile::Time: return TimeSettingsRead;
    case ToolFile::Orifis: return OrifisSettingsRead;
    case ToolFile::Kouzibaki: return KouzibakiSettingsRead;
    case ToolFile::Kyod1: return Kyod1SettingsRead;
    case ToolFile::Kyod2: return Kyod2SettingsRead;
    }
    return TimeSettingsRead;
}



// File-name part of a path ("C:\x\y.dat" and "/x/y.dat" give "y.dat").
std::string FileNamePart(const std::string& path)
{
    PathParts parts = SplitPath(path);
    return parts.folder.empty() && parts.file.empty() ? path : parts.file;
}

void Refuse(Prompt& prompt, const std::string& shown, const std::string& sentence)
{
    const std::string text = RefusalHeadShowing(shown, kToolRefusalHead) + sentence;
    prompt.refuse(text);
}

// Values outside ToolRecords that the tool records touch: kept to restore a refused file.
struct OutsideValues {
    int16_t KanbenStd;
    int16_t KanbenFormulaForm;
    int16_t SpillFormulaForm;
    std::string FileTag;

    static OutsideValues of(const Model& m)
    {
        return {m.KanbenStd, m.KanbenFormulaForm, m.SpillFormulaForm, m.FileTag};
    }
    void restore(Model& m) const
    {
        m.KanbenStd = KanbenStd;
        m.KanbenFormulaForm = KanbenFormulaForm;
        m.SpillFormulaForm = SpillFormulaForm;
        m.FileTag = FileTag;
    }
};

enum class LoadOutcome { Read, OtherKind, Newer };

// Own data file of the simplified-method tool, every version.
LoadOutcome LoadKanbenFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    std::string tag = r.str();
    float v = kKanbenUntagged;
    if (tag == kKanbenTag) {
        v = r.numF();
        if (v > kKanbenRecordVersion) return LoadOutcome::Newer;
    } else {
        if (tag.rfind("KE-", 0) == 0) return LoadOutcome::OtherKind;
        r = RecordReader(bytes);  // an untagged file: its first value is the title
    }
    m.KanbenFileTag = kKanbenTag;
    m.KanbenFileVersion = v;
    RecordIn in(r, v);
    KanbenBodyFields(in, m, kPlaceOwnFile, KanbenTail::MayEnd);
    return LoadOutcome::Read;
}

LoadOutcome LoadTaisaFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    std::string tag = r.str();
    if (tag != kTaisaTag) return LoadOutcome::OtherKind;
    float v = r.numF();
    if (v > kTaisaRecordVersion) return LoadOutcome::Newer;
    m.TaisaFileTag = tag;
    RecordIn in(r, v);
    TaisaBodyFields(in, m);
    m.TaisaFileVersion = kTaisaRecordVersion;  // whatever the file said
    return LoadOutcome::Read;
}

LoadOutcome LoadSintoFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    std::string tag = r.str();
    float v = r.numF();
    if (tag != kSintoTag) return LoadOutcome::OtherKind;
    if (v > kSintoRecordVersion) return LoadOutcome::Newer;
    m.SintoFileTag = tag;
    m.SintoFileVersion = v;
    RecordIn in(r, v);
    SintoBodyFields(in, m, kPlaceOwnFile);
    return LoadOutcome::Read;
}

LoadOutcome LoadRitFile(Model& m, const std::string& bytes)
{
    RecordReader r(bytes);
    float v = r.numF();
    if (v > kRitVersion1 && v < kRitTaggedBelow) {
        std::string tag = r.str();
        if (tag != kRitTag) return LoadOutcome::OtherKind;
        if (v > kRitRecordVersion) return LoadOutcome::Newer;
        m.FileTag = tag;
        RecordIn options(r, v);
        RitOptionFields(options, m);
    } else {
        // A version-1 file begins with its duration count; its options are not stored.
        r = RecordReader(bytes);
        v = kRitVersion1;
        m.FileTag = kRitTag;
    }
    m.RitVersion = v;
    RecordIn in(r, v);
    RitSeriesFields(in, m);
    return LoadOutcome::Read;
}

}  // namespace

// ---- Settings blocks and tool records ----------------------------------------------------------
// Each writes its field list in the current layout and reads the same list back.

void TimeSettingsWrite(Model& m, RecordWriter& w, float /*place*/)
{
    RecordOut io(w);
    TimeFields(io, m);
}

void TimeSettingsRead(Model& m, RecordReader& r, float /*place*/)
{
    RecordIn io(r);
    TimeFields(io, m);
}

void OrifisSettingsWrite(Model& m, RecordWriter& w, float place)
{
    RecordOut io(w);
    OrifisFields(io, m, place);
}

void OrifisSettingsRead(Model& m, RecordReader& r, float place)
{
    RecordIn io(r);
    OrifisFields(io, m, place);
}

void KouzibakiSettingsWrite(Model& m, RecordWriter& w, float place)
{
    RecordOut io(w, kKouzibakiBlockVersion);
    KouzibakiFields(io, m, place);
}

void KouzibakiSettingsRead(Model& m, RecordReader& r, float place)
{
    RecordIn io(r);  // the block's version is its first field
    KouzibakiFields(io, m, place);
}

void Kyod1SettingsWrite(Model& m, RecordWriter& w, float place)
{
    RecordOut io(w);
    Kyod1Fields(io, m, place);
}

void Kyod1SettingsRead(Model& m, RecordReader& r, float place)
{
    RecordIn io(r);
    Kyod1Fields(io, m, place);
}

void Kyod2SettingsWrite(Model& m, RecordWriter& w, float place)
{
    RecordOut io(w);
    Kyod2Fields(io, m, place);
}

void Kyod2SettingsRead(Model& m, RecordReader& r, float place)
{
    RecordIn io(r);
    Kyod2Fields(io, m, place);
}

void KanbnRecWrite(Model& m, RecordWriter& w, float place)
{
    RecordOut io(w, kKanbenRecordVersion);
    KanbenRecFields(io, m, place);
}

void KanbnRecRead(Model& m, RecordReader& r, float place)
{
    RecordIn io(r, kKanbenRecordVersion);
    KanbenRecFields(io, m, place);
}

void TaisaRecWrite(Model& m, RecordWriter& w, float /*place*/)
{
    RecordOut io(w, kTaisaRecordVersion);
    TaisaRecFields(io, m);
}

void TaisaRecRead(Model& m, RecordReader& r, float /*place*/)
{
    RecordIn io(r, kTaisaRecordVersion);
    TaisaRecFields(io, m);
}

void SintoRecWrite(Model& m, RecordWriter& w, float place)
{
    RecordOut io(w, kSintoRecordVersion);
    SintoRecFields(io, m, place);
}

void SintoRecRead(Model& m, RecordReader& r, float place)
{
    RecordIn io(r, kSintoRecordVersion);
    SintoRecFields(io, m, place);
}

void RitRecWrite(Model& m, RecordWriter& w, float place)
{
    RecordOut io(w, kRitRecordVersion);
    RitRecFields(io, m, place);
}

void RitRecRead(Model& m, RecordReader& r, float place)
{
    RecordIn io(r, kRitRecordVersion);
    RitRecFields(io, m, place);
}

// ---- Own files of the tools ------------------------------------------------------------------

std::string ToolSettingsPath(const Model& m, ToolFile f)
{
    return m.DataFolder + "/" + kToolSystemData + "/" + SettingsFileName(f);
}

bool ToolSettingsSave(Model& m, ToolFile f)
{
    RecordWriter w;
    SettingsWriter(f)(m, w, kPlaceOwnFile);
    const fs::path target = ToolSettingsPath(m, f);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    return WriteFileAtomically(target, w.bytes());
}

bool ToolSettingsLoad(Model& m, ToolFile f, Prompt& prompt, const ToolSettingsValues& values)
{
    const std::string name = SettingsFileName(f);
    const auto file = FindEntryIgnoringCase(fs::path(m.DataFolder) / kToolSystemData, name);
    if (!file) return false;
    const auto bytes = ReadWholeFile(*file);
    if (!bytes) return false;

    const ToolRecords saved = m;
    const OutsideValues outside = OutsideValues::of(m);
    std::string place;
    try {
        if (f == ToolFile::Kouzibaki) {
            RecordReader head(*bytes);
            if (head.numF() > kKouzibakiBlockVersion) {
                Refuse(prompt, name, kToolNewerVersion);
                return false;
            }
        }
        RecordReader r(*bytes);
        SettingsReader(f)(m, r, kPlaceOwnFile);
        const std::optional<std::string> refusal = values ? FirstRefusal(values(m)) : std::nullopt;
        if (!refusal) return true;
        static_cast<ToolRecords&>(m) = saved;
        outside.restore(m);
        Refuse(prompt, name, *refusal);
        return false;
    } catch (const NumberOutOfRange& e) {
        place = ValuePlaceText(e);
    } catch (const RecordError&) {
    } catch (const VbSubscriptError&) {
    } catch (const VbOverflow&) {
    }
    static_cast<ToolRecords&>(m) = saved;
    outside.restore(m);
    Refuse(prompt, name, kToolSettingsUnreadable + place);
    return false;
}

bool ToolRecordSave(Model& m, ToolRecord k, const std::string& path)
{
    RecordWriter w;
    switch (k) {
    case ToolRecord::Kanbn:
        m.KanbenFileVersion = kKanbenRecordVersion;
        KanbnRecWrite(m, w, kPlaceOwnFile);
        break;
    case ToolRecord::Taisa:
        m.TaisaFileVersion = kTaisaRecordVersion;
        TaisaRecWrite(m, w, kPlaceOwnFile);
        break;
    case ToolRecord::Sinto:
        m.SintoFileVersion = kSintoRecordVersion;
        SintoRecWrite(m, w, kPlaceOwnFile);
        break;
    case ToolRecord::Rit:
        RitRecWrite(m, w, kPlaceOwnFile);
        break;
    }
    return WriteFileAtomically(path, w.bytes());
}

std::string ValuePlaceText(const NumberOutOfRange& e)
{
    return "（" + std::to_string(e.line()) + "行目の" + std::to_string(e.place()) + "番目の値）";
}

ToolRecordOutcome ToolRecordRead(Model& m, ToolRecord k, const std::string& path, std::string* place)
{
    std::optional<std::string> bytes;
    if (!path.empty()) bytes = ReadWholeFile(path);
    if (!bytes) return ToolRecordOutcome::Missing;
    try {
        LoadOutcome outcome = LoadOutcome::Read;
        switch (k) {
        case ToolRecord::Kanbn: outcome = LoadKanbenFile(m, *bytes); break;
        case ToolRecord::Taisa: outcome = LoadTaisaFile(m, *bytes); break;
        case ToolRecord::Sinto: outcome = LoadSintoFile(m, *bytes); break;
        case ToolRecord::Rit: outcome = LoadRitFile(m, *bytes); break;
        }
        switch (outcome) {
        case LoadOutcome::Read: return ToolRecordOutcome::Read;
        case LoadOutcome::OtherKind: return ToolRecordOutcome::OtherKind;
        case LoadOutcome::Newer: return ToolRecordOutcome::Newer;
        }
    } catch (const NumberOutOfRange& e) {
        if (place) *place = ValuePlaceText(e);
    } catch (const RecordError&) {
    } catch (const VbSubscriptError&) {
    } catch (const VbOverflow&) {
    }
    return ToolRecordOutcome::Unreadable;
}

bool ToolRecordLoad(Model& m, ToolRecord k, const std::string& path, Prompt& prompt, const ToolRecordValues& values)
{
    const std::string& sentence = k == ToolRecord::Kanbn   ? kKanbenNotData
                                  : k == ToolRecord::Taisa ? kTaisaNotData
                                  : k == ToolRecord::Sinto ? kSintoNotData
                                                           : kRitNotData;
    const std::string shown = k == ToolRecord::Rit ? path : FileNamePart(path);

    const ToolRecords saved = m;
    const OutsideValues outside = OutsideValues::of(m);
    auto refuse = [&](const std::string& text, bool clearTitle) {
        static_cast<ToolRecords&>(m) = saved;
        outside.restore(m);
        if (clearTitle) {
            switch (k) {
            case ToolRecord::Kanbn: m.KanbenTitle.clear(); m.KanbenOfficeName.clear(); break;
            case ToolRecord::Taisa: m.TaisaTitle.clear(); m.TaisaOfficeName.clear(); break;
            case ToolRecord::Sinto: m.SintoTitle.clear(); m.SintoOfficeName.clear(); break;
            case ToolRecord::Rit: break;
            }
        }
        Refuse(prompt, shown, text);
        return false;
    };

    std::string place;
    switch (ToolRecordRead(m, k, path, &place)) {
    case ToolRecordOutcome::Read:
        if (values) {
            if (std::optional<std::string> refusal = FirstRefusal(values(m))) return refuse(*refusal, false);
        }
        return true;
    case ToolRecordOutcome::OtherKind: return refuse(sentence, false);
    case ToolRecordOutcome::Newer: return refuse(kToolNewerVersion, false);
    case ToolRecordOutcome::Refused: return refuse(sentence, false);
    case ToolRecordOutcome::Missing:
    case ToolRecordOutcome::Unreadable: break;
    }
    return refuse(sentence + place, true);
}

}  // namespace kelvo
