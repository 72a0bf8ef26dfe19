// The peak results section of the main design report, "計算結果（仮定断面ごとの各項目最大値）": the
// table of peak values of the flood routing of the printed pond, or of every calculated pond of the
// network when the report reaches its final stage, laid out side by side; also the main window's
// and the preview window's results view "結果数値" (PreviewKind 6).
#pragma once

#include <string>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// Width (mm) of a pond's block in the all-ponds layout: the plain table, and what the trench column
// or the in-pond infiltration column adds.
inline constexpr float kPeakBlockWidthMm = 115.0f;
inline constexpr float kPeakTrenchColumnMm = 28.0f;
inline constexpr float kPeakInfilColumnMm = 18.0f;

// The section: its heading and the peak tables of the current pond (CurStage, CurPond), or, on the
// final stage of a network of several stages, of every pond the network calculated (every stage
// when AutoHydroCalc is 1, the final stage's ponds when it is 2; PeakLayoutPonds). On the final stage it goes on
// with the evaluation diagram of `pages` on a new page; it ends its page unless it ends the report
// or draws the results view (PreviewKind 6). Restores CurStage and CurPond.
void PrintPeakResults(PagePrinter& pp, const PageProcedures& pages);

// The peak table of the current pond (one pond's block of the section): the note line, then the
// table at the current line PrintLineNo, `offsetMm` right of the block's usual place; the note in
// `noteHeightMm` mm characters; the trench column ("浸透施設考慮") when `trenchColumn`. Leaves
// PrintLineNo one line lower when it printed the note, and below the legend line of a two-tank pond.
void PrintPondPeakTable(PagePrinter& pp, float offsetMm, float noteHeightMm, bool trenchColumn);

// --- the layout of the section

// The section cases 1..SectionCaseCount of pond (st, p) that the table lists, in ascending order:
// those the report prints (only HydroFileCase with OrificeCaseMode 2, else every case) and that
// are listed (CaseSelect 1).
std::vector<int> ListedPeakCases(const Model& m, int st, int p);
// Whether the pond's table has the trench column: some case the report prints (whatever its
// CaseSelect) holds an infiltration trench.
bool PeakTrenchColumn(const Model& m, int st, int p);

// One pond of the all-ponds layout: its stage and pond, the text rows its table needs and the width
// of its block (mm).
struct PeakLayoutPond {
    int stage = 0, pond = 0;
    int rows = 0;
    float widthMm = 0;
};
// A row of blocks: its ponds (indices into the layout's ponds, first..last) and the rows of its
// tallest table.
struct PeakLayoutGroup {
    int first = 0, last = 0;
    int rows = 0;
};
// The ponds of the all-ponds mode in printing order (stage 1.. and pond 1.. within a stage) with
// their rows and widths; a pond without a data file, or left without results by a stopped run
// (PondLeftWithoutResults), is not calculated and not listed.
std::vector<PeakLayoutPond> PeakLayoutPonds(const Model& m);
// The rows of blocks: ponds fill a row left to right while their widths fit the printable width
// PrintWidthMm; a pond that does not fit opens the next row. Any number of ponds and rows.
std::vector<PeakLayoutGroup> PeakLayoutGroups(const std::vector<PeakLayoutPond>& ponds, float printWidthMm);

}  // namespace kelvo::report
