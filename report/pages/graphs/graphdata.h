// The data behind two result graphs of the current pond as comma-separated files for a
// spreadsheet: the level-area-volume curve ("_hfvgraph.csv") and the flood-routing curves
// ("_kozuigraph.csv", or "_yokograph.csv" for a lateral-overflow pond of the second product mode).
//
// Both files are CP932 text, one record a line ended by CR LF, fields joined by "," without blanks
// around them or quotes; three head lines (title, column names, units), then the data rows.
#pragma once

#include <string>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

// GraphDataExport kinds.
inline constexpr int kGraphDataLevelVolume = 1;  // the level-area-volume curve to HvGraphCsvPath
inline constexpr int kGraphDataFlood = 2;        // the flood-routing curves to FloodGraphCsvPath
inline constexpr int kGraphDataBoth = 3;         // both, the level-area-volume curve first

// Writes the file(s) of `kind` for pond (CurStage, CurPond) from the model's tables and the result
// tables of the pond's routing (ResLevel, RoutingResultTable for case 1), each to the path the model
// holds for it, kept as the user chose it. A file is written whole into a temporary file beside it
// and renamed over it, so a failed write leaves any earlier file as it was. Writes nothing and
// succeeds when GraphDataSaved is not 1. False, with a one-line reason in *error (when given), when
// a file has no path or could not be written; kind 3 stops at the first file that fails.
bool GraphDataExport(Model& m, int kind, std::string* error = nullptr);

// The whole text of each file (UTF-8, CR LF lines), as GraphDataExport writes it in CP932.
std::string LevelVolumeCsv(const Model& m);
std::string FloodCurvesCsv(const Model& m);

// The stored volume at level `x` on the table of levels `xs` and volumes `ys` (the same length,
// indexed from 0, levels rising): linear between the first pair of neighbouring levels that holds
// x; the lower volume when those two levels lie closer than 0.00001 m. A level above the top row
// gives the top row's volume; a level below the first row, or an empty table, gives 0.
double InterpolateTable(double x, const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace kelvo::report
