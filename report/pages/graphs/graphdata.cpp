// The graph-data CSV files (see graphdata.h).
#include "report/pages/graphs/graphdata.h"

#include <algorithm>
#include <cmath>

#include "core/files/atomicfile.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::report {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kLevelVolumeMask = "#######0.000";  // 12 places, the level-volume values
constexpr double kThousandths = 1000.0;                   // the level-volume values of the first mode
constexpr double kTenThousandths = 10000.0;               // the times of the first-mode flood file
constexpr double kCloseLevels = 0.00001;                  // m: two table levels this close are one

const char* const kLevelVolumeHead[] = {"水位-容量曲線", "水位,水面積,容量", "(m),(m2),(m3)"};
const char* const kFloodTitle = "雨量･水位･流入流出量曲線";
const char* const kLateralHead[] = {"水位･流入流量曲線", "継続時間,河川水位,池内水位,調節前量,調節後量,越流量",
                                    "(min),(m),(m),(m3/s),(m3/s),(m3/s)"};

// Both conditions must hold: a pond of a lateral type under another product mode still gets the
// first-mode flood file, with its different columns and source tables.
bool IsLateralGraphPond(const Model& m, int st, int p)
{
    const int16_t type = m.PondType.get(st, p);
    return m.ProductMode == kProductLateral && (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil);
}

// Whether the pond's outlets include infiltration facilities: the flood file's long column set.
bool InfiltratingOutlets(const Model& m, int st, int p)
{
    const int16_t mix = m.OutletMix.get(st, p);
    return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump;
}

// A row of fields joined by ",", ended by CR LF.
class Row {
public:
    // The comma depends on text already being there, so a row's first field must not be empty or
    // its separator is lost. Numbers have to be turned into text first, since appending a bare
    // number to a std::string adds it as a single character.
    template <class T>
    Row& operator<<(const T& field)
    {
        if (!text_.empty()) text_ += ',';
        text_ += field;
        return *this;
    }
    std::string line() const { return text_ + kLineEnd; }

private:
    std::string text_;
};

// The level-volume pairs of the storage column: entry 0 (level 0, volume 0), then the refined
// table's rows, unrounded.
void LevelVolumePairs(const Model& m, int st, int p, std::vector<double>& levels, std::vector<double>& volumes)
{
    const int rows = std::max(0, static_cast<int>(m.LevelTableRowCount.get(st, p)));
    // The added zero entry lets a level under the table's first row interpolate instead of falling
    // below the table: with a first row of 0.5 m and 20 m3, level 0.25 gives 10 m3.
    levels.assign(1, 0.0);
    volumes.assign(1, 0.0);
    for (int r = 1; r <= rows; ++r) {
        levels.push_back(m.HvPitchH.get(st, p, r));
        volumes.push_back(m.HvPitchV.get(st, p, r));
    }
}

std::string FirstModeFloodCsv(const Model& m, int st, int p)
{
    const bool longSet = InfiltratingOutlets(m, st, p);
    // The outlet count shifts the result columns read below: with 2 outlets the total outflow is
    // column 4, and the long set's two flows are columns 6 and 7.
    const int f = m.OutletFacilityCount.get(st, p);
    std::string out = std::string(kFloodTitle) + kLineEnd;
    Row names, units;
    names << "継続時間" << "雨量" << "水位" << "流入量" << "流出量計";
    units << "(min)" << "(mm/" + NumText(m.DeltaT) + "min)" << "(m)" << "(m3/s)" << "(m3/s)";
    // The optional names, units and values must be added under the same condition and at the same
    // place, before the stored volume, or the columns stop matching their heads.
    if (longSet) {
        names << "浸透量" << "放流量";
        units << "(m3/s)" << "(m3/s)";
    }
    names << "貯留量";
    units << "(m3)";
    out += names.line() + units.line();

    std::vector<double> levels, volumes;
    LevelVolumePairs(m, st, p, levels, volumes);
    // Without an allocated routing result there are no steps, and the file ends after its three
    // head lines.
    const int steps = m.ResLevel.allocated() ? m.ResLevel.ubound(1) : 0;
    for (int i = 1; i <= steps; ++i) {
        const double level = m.ResLevel.get(i, 1);
        Row row;
        // Step 1 stands for time 0, so with a DeltaT of 10 step 4 is written as 30 min. Rain runs
        // one entry behind the step: the first row gets 0 and row 4 takes rain entry 3, which also
        // keeps index 0 from being read.
        row << NumText(Round5(static_cast<double>(m.DeltaT) * (i - 1), kTenThousandths))
            << NumText(i == 1 ? 0.0 : m.RainSeries.get(st, p, i - 1)) << NumText(level)
            << NumText(m.PondInflowSeries.get(st, p, i)) << NumText(m.RoutingResultTable.get(f + 2, i, 1));
        if (longSet) row << NumText(m.RoutingResultTable.get(f + 4, i, 1)) << NumText(m.RoutingResultTable.get(f + 5, i, 1));
        // The stored volume is not taken from the routing results but looked up from the step's
        // level on the level-volume table.
        row << NumText(InterpolateTable(level, levels, volumes));
        out += row.line();
    }
    return out;
}

std::string LateralFloodCsv(const Model& m, int st, int p)
{
    std::string out;
    for (const char* head : kLateralHead) out += std::string(head) + kLineEnd;
    // The step count comes from the pond's own lateral routing, not from ResLevel as in the first
    // mode; a count of 0 leaves just the heads.
    const int steps = m.LatStepCount.get(st, p);
    for (int i = 1; i <= steps; ++i) {
        Row row;
        row << NumText(Round5(static_cast<double>(m.DeltaT) * (i - 1), kThousandths))
            << NumText(m.ChanDownLevelSeries.get(st, p, i)) << NumText(m.PondLevelSeries.get(st, p, i))
            << NumText(m.ChanInflowSeries.get(st, p, i)) << NumText(m.ChanDownFlowSeries.get(st, p, i))
            << NumText(m.OverflowSeries.get(st, p, i));
        out += row.line();
    }
    return out;
}

// Writes `utf8` in CP932 to `path`; false with a reason in *error when it cannot.
bool WriteCsv(const std::string& path, const std::string& utf8, std::string* error)
{
    // Tested before the text is encoded, so a missing path is reported with its own reason.
    if (path.empty()) {
        if (error) *error = "ファイル名がありません";
        return false;
    }
    return WriteFileAtomically(path, Cp932Encode(utf8), error);
}

}  // namespace

double InterpolateTable(double x, const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Only the length common to both lists is used, so neither is read past its end.
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0) return 0.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Both ends count as inside, so a level equal to the top row is found here. With levels 0,
        // 1, 2 and volumes 0, 100, 300, level 1.5 gives 100 + 200 / 1 x 0.5 = 200.
        if (!(xs[i] <= x && x <= xs[i + 1])) continue;
        // V = V(i) + (V(i+1) - V(i)) / (H(i+1) - H(i)) x (H - H(i))
        if (std::fabs(xs[i + 1] - xs[i]) > kCloseLevels) return ys[i] + (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) * (x - xs[i]);
        // Dividing by so small a level difference would blow up the slope, hence the lower volume.
        return ys[i];
    }
    // Above the top row the pond holds its top volume (it does not empty).
    if (x > xs[n - 1]) return ys[n - 1];
    return 0.0;
}

std::string LevelVolumeCsv(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    // Rounding follows the product mode alone, whatever the pond's type; the mask applies either
    // way.
    const bool rounded = m.ProductMode != kProductLateral;
    std::string out;
    for (const char* head : kLevelVolumeHead) out += std::string(head) + kLineEnd;
    const int rows = m.LevelTableRowCount.get(st, p);
    for (int r = 1; r <= rows; ++r) {
        Row row;
        // The order level, area, volume has to match the column names in kLevelVolumeHead.
        for (double v : {m.HvPitchH.get(st, p, r), m.HvPitchA.get(st, p, r), m.HvPitchV.get(st, p, r)})
            row << FormatR(rounded ? Round5(v, kThousandths) : v, kLevelVolumeMask);
        out += row.line();
    }
    return out;
}

std::string FloodCurvesCsv(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    return IsLateralGraphPond(m, st, p) ? LateralFloodCsv(m, st, p) : FirstModeFloodCsv(m, st, p);
}

bool GraphDataExport(Model& m, int kind, std::string* error)
{
    // Switched-off saving counts as success, and *error is left untouched.
    if (m.GraphDataSaved != 1) return true;
    // The text is built only when the kind asks for this file. If the flood file then fails under
    // kind 3, the level-volume file already written stays; a kind outside the three writes nothing
    // and returns true.
    if ((kind == kGraphDataLevelVolume || kind == kGraphDataBoth) && !WriteCsv(m.HvGraphCsvPath, LevelVolumeCsv(m), error))
        return false;
    if ((kind == kGraphDataFlood || kind == kGraphDataBoth) && !WriteCsv(m.FloodGraphCsvPath, FloodCurvesCsv(m), error))
        return false;
    return true;
}

}  // namespace kelvo::report
