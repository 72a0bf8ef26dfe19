// The water level - volume graph of a pond: its volume (and, for a table entered by level and
// area, its water-surface area) against the water level, as report page item 8, as the compact
// view of the main window's result frame and as the trial drawing of the minimum-volume automatic
// calculation.
#pragma once

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// PrintHVGraph's modes.
inline constexpr int kHvGraphPage = 0;     // the report page: title, ticks, tick labels and the optional table
inline constexpr int kHvGraphCompact = 1;  // the compact view: captions, legend lines, axis lines and curves only

// The column headings of the data table printed with the graph (their blanks belong to them).
inline constexpr const char* kHvTableLevelHeader = " 水位H(m)  ";
inline constexpr const char* kHvTableAreaHeader = " 湛水面積F(m2)  ";
inline constexpr const char* kHvTableVolumeHeader = "   湛水容量V(m3)    ";

// The axis maxima of the graph.
struct HvGraphMaxima {
    double volume = 0;  // Vmax (m3)
    double area = 0;    // Amax (m2)
};

// The number of rows N of the current pond's refined level table (HvPitch..) that the graph and its
// table show: the first row whose level equals the top level of the routing table
// (HvUsedH(HvUsedRowCount)), else LevelTableRowCount.
int HvGraphRows(const Model& m, int st, int p);

// The unit (1, 1000, 100000 or 10000000) and the caption of the volume axis for a largest volume
// of `vmax` m3, with G = Int(vmax / 1000 + 0.8): below 1000 m3 plain m3, G <= 500 x1000, G <= 50000
// x100,000, else x10,000,000.
struct AxisUnit {
    double unit = 1;
    const char* caption = "";
};
AxisUnit HvVolumeUnit(double vmax);
// The same for the area axis from `amax` m2; areas are never shown in plain m2.
AxisUnit HvAreaUnit(double amax);

// PrintHVGraph: draws the graph of the current pond (CurStage, CurPond) in `mode` on the printer's
// page. The report page (kHvGraphPage) starts at the top of the page (PrintLineNo 0), marks report
// section 8 when the pond's stage pass ends the report's sections, prints the title, scales and
// labels the three axes, draws the curves and, when printing with HVTableWithGraph 1, the level,
// area and volume rows in blocks of 15 over the upper part of the page; it ends its page unless it
// is the last page of the report (or the level - volume graph alone is previewed, PreviewKind 2).
// The compact view (kHvGraphCompact) draws the captions, legend lines, axis lines and curves in a
// 180 x 50 mm frame at (20, 20) mm and counts its page. `trial` is the trial number of the
// minimum-volume automatic calculation (0 otherwise): while a pond with AutoCalcMode 3 is searched
// (and the last screen was not left backwards) the compact view's volume and area axes run to
// 1 + GraphAxisExtendPct / 100 times the data, the maxima of trial 1 are kept and trials 2, 3, ...
// are drawn on them. The report page always shows the pond's own maxima. A pond whose level table
// has no rows draws its captions and axis lines only. A two-tank pond draws its inflow tank's
// entered table (TankHv*, case 1) beside the regulating pond's on the same axes, in the same pens
// and another line style, names each tank at the top end of its volume curve and the two line
// styles under the frame; the data table stays the regulating pond's.
void PrintHVGraph(PagePrinter& pp, int mode, int trial);

}  // namespace kelvo::report
