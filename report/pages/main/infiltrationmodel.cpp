// The infiltration-model page of an infiltration pond under the infiltration guideline (see
// landuseinfiltration.h): the land-use table by facility kind, the average design head, the
// integrated facility and the Fc line.
#include "report/pages/main/landuseinfiltration.h"

#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "report/pages/main/basinblocks.h"
#include "report/pages/main/conditionstext.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

using namespace conditions;
using namespace basinblocks;

namespace {

// table() uses this one height for both measuring and printing, so a table that is too wide loses
// column widening and not text size.
constexpr float kTableMm = 3.0f;
constexpr float kHeadingFitMm = 140;
// Heading rows above the first land-use row. The rate layout has three because its columns carry a
// unit row (head3); the amount layout has no unit row and uses two. The rows filled in
// landUseTable must agree with these counts, since body rows are placed at headRows_ + i.
constexpr int kRateHeadRows = 3, kAmountHeadRows = 2;
constexpr int16_t kModelStorage = 3;     // InfilModel: the storage-infiltration model
constexpr int16_t kAmountWithHead = 2;   // InfilTableKind of the amount layout that has a head table
// Four key columns plus two facility groups of three, so the portrait split falls between two
// group headings and not inside one.
constexpr int kPortraitColumns = 10;     // columns of the first table on portrait paper
constexpr int kLandUseColumn = 2;        // the land-use table's names
constexpr int kSecondTableLines = 4;     // room beyond the land-use rows before the second table
constexpr int kHeadTableLines = 8;       // room before the average design head
constexpr int kFacilityLines = 5;        // room before the integrated facility
constexpr int kFacilityRowLines = 4;     // its three rows and a blank line
constexpr int kFcLines = 3;
constexpr int kTitleIndent = 6;
constexpr int kFcLeadBlanks = 7;

// Indexed by InfilModel - 1, so the order follows the model numbers 1 to 3; heading() checks that
// range before it reads here.
const char* const kModelNames[] = {"-(有効降雨モデル)", "-(一定量差し引きモデル)", "-(貯留浸透モデル)"};

// The facility headings hold no blanks around their text: the columns are as wide as their widest
// cell, and a padded heading would widen every one of them beyond what a portrait line holds.
const std::string kTrench1 = "浸  透", kTrench2 = "トレンチ";
const std::string kBasins1 = "浸  透", kBasins2 = "ま  す";
const std::string kPavement1 = "透水性", kPavement2 = "舗  装";
const char* const kValueMask = "####0.000";
const char* const kSizeMask = "#####0.00";

// A column of a table: its heading rows, the value of a land-use row and of the total row.
struct Column {
    // head3 reaches the page only in the rate layout's land-use table, where it holds the unit.
    // The other column sets leave it empty because their tables have two heading rows.
    std::string head1, head2, head3;
    double (*row)(const Model&, int st, int p, int i);
    // Only landUseTable tests for nullptr. headTable calls this without a test, so each column of
    // the two head-column sets must have a total.
    double (*total)(const Model&, int st, int p);  // nullptr: an empty total cell
    const char* mask;
};

// A heading over `span` columns of the group row.
struct Group {
    std::string text;
    int span;
};

// The lambdas capture nothing, which lets them convert to the plain function pointers in Column.
// The cast to double gives fields of different numeric types one signature.
#define ROW(field) [](const Model& m, int st, int p, int i) { return static_cast<double>(m.field.get(st, p, i)); }
#define TOTAL(field) [](const Model& m, int st, int p) { return static_cast<double>(m.field.get(st, p)); }

// Columns 5.. of the land-use table, rate layout (3 heading rows).
const std::vector<Column>& RateColumns()
{
    // The order matters: without the storage model landUseTable takes only the first six entries
    // (sizes and unit rates), so the void and head columns have to stay at the end. The groups of
    // three must also keep matching the spans of the group headings.
    static const std::vector<Column> c = {
        {kTrench1, kTrench2, "(m)", ROW(BasinRowNTrench), TOTAL(BasinInfilNTrench), kSizeMask},
        {kBasins1, kBasins2, "(個)", ROW(BasinRowNBasins), TOTAL(BasinInfilNBasins), kSizeMask},
        {kPavement1, kPavement2, "(m2)", ROW(BasinRowNPavement), TOTAL(BasinInfilNPavement), kSizeMask},
        {kTrench1, kTrench2, "(m3/hr/m)", ROW(BasinRowQTrench), nullptr, kValueMask},
        {kBasins1, kBasins2, "(m3/hr/個)", ROW(BasinRowQBasins), nullptr, kValueMask},
        {kPavement1, kPavement2, "(m3/hr/m2)", ROW(BasinRowQPavement), nullptr, kValueMask},
        {kTrench1, kTrench2, "(m3/m)", ROW(BasinRowUnitVoidTrench), nullptr, kValueMask},
        {kBasins1, kBasins2, "(m3/個)", ROW(BasinRowUnitVoidBasins), nullptr, kValueMask},
        {kPavement1, kPavement2, "(m3/m2)", ROW(BasinRowUnitVoidPavement), nullptr, kValueMask},
        {kTrench1, kTrench2, "(m)", ROW(BasinRowHeadTrench), nullptr, kValueMask},
        {kBasins1, kBasins2, "(m)", ROW(BasinRowHeadBasins), nullptr, kValueMask},
        {kPavement1, kPavement2, "(m)", ROW(BasinRowHeadPavement), nullptr, kValueMask},
    };
    return c;
}

// Columns 5.. of the land-use table, amount layout (2 heading rows).
const std::vector<Column>& AmountColumns()
{
    // Without the storage model only the first three entries, the infiltration amounts, are used;
    // void storage and design head follow as entries four to nine. The heads have no total because
    // a sum of heads is not a meaningful figure; the mean head is given in its own table.
    static const std::vector<Column> c = {
        {kTrench1, kTrench2, "", ROW(BasinRowQNTrench), TOTAL(BasinInfilQNTrench), kValueMask},
        {kBasins1, kBasins2, "", ROW(BasinRowQNBasins), TOTAL(BasinInfilQNBasins), kValueMask},
        {kPavement1, kPavement2, "", ROW(BasinRowQNPavement), TOTAL(BasinInfilQNPavement), kValueMask},
        {kTrench1, kTrench2, "", ROW(BasinRowVoidTrench), TOTAL(BasinVoidTrenchTotal), kValueMask},
        {kBasins1, kBasins2, "", ROW(BasinRowVoidBasins), TOTAL(BasinVoidBasinsTotal), kValueMask},
        {kPavement1, kPavement2, "", ROW(BasinRowVoidPavement), TOTAL(BasinVoidPavementTotal), kValueMask},
        {kTrench1, kTrench2, "", ROW(BasinRowHeadTrench), nullptr, kValueMask},
        {kBasins1, kBasins2, "", ROW(BasinRowHeadBasins), nullptr, kValueMask},
        {kPavement1, kPavement2, "", ROW(BasinRowHeadPavement), nullptr, kValueMask},
    };
    return c;
}

// Columns 2.. of the average design head table, rate layout (columns 5.. with the storage model).
const std::vector<Column>& RateHeadColumns()
{
    // Without the storage model headTable prints only the first three entries. With it all nine
    // print, in three groups of three, which together with the name column makes ten columns.
    static const std::vector<Column> c = {
        {kTrench1, kTrench2, "", ROW(BasinRowQNTrench), TOTAL(BasinInfilQNTrench), kValueMask},
        {kBasins1, kBasins2, "", ROW(BasinRowQNBasins), TOTAL(BasinInfilQNBasins), kValueMask},
        {kPavement1, kPavement2, "", ROW(BasinRowQNPavement), TOTAL(BasinInfilQNPavement), kValueMask},
        {kTrench1, kTrench2, "", ROW(BasinRowVoidTrench), TOTAL(BasinVoidTrenchTotal), kValueMask},
        {kBasins1, kBasins2, "", ROW(BasinRowVoidBasins), TOTAL(BasinVoidBasinsTotal), kValueMask},
        {kPavement1, kPavement2, "", ROW(BasinRowVoidPavement), TOTAL(BasinVoidPavementTotal), kValueMask},
        {"④", "Σ①×②×③", "", ROW(BasinRowQHTotal), TOTAL(BasinQHTotal), kValueMask},
        {"⑤", "Σ①×②", "", ROW(BasinRowQNTotal), TOTAL(BasinInfilQNTotal), kValueMask},
        {"④/⑤", "H(m)", "", ROW(BasinRowMeanHead), TOTAL(BasinMeanHead), "##0.000"},
    };
    return c;
}

// Columns 2..4 of the average design head table, amount layout.
const std::vector<Column>& AmountHeadColumns()
{
    // These are printed only with the storage model, as print() does not call headTable for the
    // amount layout otherwise. The circled numbers continue from ① and ② in the amount layout's
    // group headings, whereas the rate layout's set refers to ① to ③ and so starts its results at
    // ④.
    static const std::vector<Column> c = {
        {"    ③     ", "Σ①×②", "", ROW(BasinRowQHTotal), TOTAL(BasinQHTotal), kValueMask},
        {"    ④     ", "Σ①", "", ROW(BasinRowQNTotal), TOTAL(BasinInfilQNTotal), kValueMask},
        {"  ③/④  ", " H(m)  ", "", ROW(BasinRowMeanHead), TOTAL(BasinMeanHead), "##0.000"},
    };
    return c;
}

#undef ROW
#undef TOTAL

// Prints one pond's page in a single pass. The constructor turns the pond's settings into flags,
// and print() then runs the steps from top to bottom, each moving PrintLineNo on for the next. All
// tables are built in the same PageText buffer, so each one must be filled, given its row sections
// and group headings, and printed before the buffer is cleared for the following one.
class ModelPage {
public:
    // st_ and p_ are read through m_, which works because m_ is declared before them. They fix the
    // stage and pond for the whole page, while tallest stays a reference so that the caller sees
    // the height left by the last table.
    ModelPage(PagePrinter& pp, int pondsShown, int stage, int& tallest)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), shown_(pondsShown), stage_(stage), tallest_(tallest)
    {
        rate_ = m_.InfilTableKind.get(st_, p_) == kRateLayout;
        infil_ = m_.InfilZonePresent.get(st_, p_) == 1;
        direct_ = m_.DirectZonePresent.get(st_, p_) == 1;
        storage_ = m_.InfilModel.get(st_, p_) == kModelStorage;
        portrait_ = m_.PaperOrientation == kPaperPortrait;
        wide_ = rate_ && portrait_ && infil_ && m_.InfilRatePresent.get(st_, p_) == 1;
        headRows_ = rate_ ? kRateHeadRows : kAmountHeadRows;
    }

    void print()
    {
        const int rows = m_.BasinRowCount.get(st_, p_);
        // A basin without land-use rows leaves here before the buffer, the line position or
        // tallest_ is touched.
        if (rows <= 0) return;
        ClearTableBuffer(m_);
        Placement place = PlaceBlock(m_, tallest_);
        MakeRoom(pp_, rate_, place, tallest_);
        heading(place);
        landUseTable(place);
        // The rate layout has this table whenever there is infiltration land. The amount layout
        // needs both the table kind with a head table and the storage model, since its three
        // columns are all about the mean head.
        if (infil_ && (rate_ || (m_.InfilTableKind.get(st_, p_) == kAmountWithHead && storage_))) headTable(place);
        if (infil_) facilityTable(place);
        if (rate_ && infil_) {
            pp_.pageCheck(kFcLines, -1, BlockFit::ReachesLastLine);
            m_.PrintLineNo += 1;
            FcLine(pp_, Space(kFcLeadBlanks));
            m_.PrintLineNo += 1;
        }
        BreakAfterBlock(pp_, shown_);
    }

private:
    void heading(const Placement& place)
    {
        // With a single stage there is nothing to tell apart, so no heading prints and no line is
        // used up.
        if (Stages(m_) <= 1) return;
        m_.PrintLineNo += 1;
        std::string text = PondMark(st_, p_) + "(" + m_.PondFileName(st_, p_) + ")";
        // This compares the stage passed by the caller, not CurStage, with the number of stages.
        if (stage_ == Stages(m_)) text += "(最終池)";
        const int16_t model = m_.InfilModel.get(st_, p_);
        if (m_.PondType.get(st_, p_) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet && infil_) {
            text += "　浸透量の算定手法";
            // A model number outside 1 to 3 leaves the method label without a name instead of
            // reading past the array.
            if (model >= 1 && model <= 3) text += kModelNames[model - 1];
        }
        m_.PrintText = text;
        pp_.prnUnitText({.x = HeadingX(m_, place, wide_), .y = LineY(m_), .fitWidth = static_cast<int>(kHeadingFitMm),
                         .text = m_.PrintText, .height = kHeadingMm});
    }

    // Steps 5 to 8: the land-use table, in portrait split after column 10.
    void landUseTable(const Placement& place)
    {
        auto& t = m_.PageText;
        const std::vector<Column>& extra = rate_ ? RateColumns() : AmountColumns();
        // The number of facility columns beside the four key columns. With storage it is 12 (rate)
        // or 9 (amount), giving 16 or 13 columns in all; without storage it is 6 or 3, giving 10
        // or 7.
        const int own = storage_ ? static_cast<int>(extra.size()) : (rate_ ? 6 : 3);
        if (rate_) {
            // The key names go on the middle of the three heading rows, level with the second half
            // of the facility names; row 1 gets blanks and row 3 stays empty.
            const char* head1[] = {"      ", "              ", "          ", "          "};
            const char* head2[] = {"流域", "土地利用", "面  積", "流出係数"};
            for (int k = 1; k <= 4; ++k) {
                t(1, k) = head1[k - 1];
                t(2, k) = head2[k - 1];
            }
        } else {
            const char* head1[] = {" 流域 ", "   土地利用   ", "  面  積  ", " 流出係数 "};
            for (int k = 1; k <= 4; ++k) t(1, k) = head1[k - 1];
        }
        for (int k = 0; k < own; ++k) {
            const Column& c = extra[static_cast<std::size_t>(k)];
            t(1, 5 + k) = c.head1;
            t(2, 5 + k) = c.head2;
            if (rate_) t(3, 5 + k) = c.head3;
        }
        const int rows = m_.BasinRowCount.get(st_, p_);
        for (int i = 1; i <= rows; ++i) {
            // A row that is left out still keeps its table line, because r follows i. With five
            // rows in the rate layout and the third left out, the others stand on table rows 4, 5,
            // 7 and 8, and the totals still start at row 9.
            if (!RowPrinted(m_, i)) continue;
            const int r = headRows_ + i;
            const int16_t zone = m_.BasinRowZone.get(st_, p_, i);
            t(r, 1) = zone == kZoneDirect ? "直接" : "浸透";
            t(r, 2) = LandUseName(m_.BasinAreaName.get(st_, p_, i));
            t(r, 3) = FormatR(m_.BasinRowArea.get(st_, p_, i), m_.AreaFormat);
            t(r, 4) = FormatR(m_.BasinRowCoef.get(st_, p_, i), "0.000");
            // Rows outside the infiltration zone end after the four key columns, so their facility
            // cells stay blank and do not show zeros.
            if (zone != kZoneInfiltration) continue;
            for (int k = 0; k < own; ++k) {
                const Column& c = extra[static_cast<std::size_t>(k)];
                t(r, 5 + k) = FormatR(c.row(m_, st_, p_, i), c.mask);
            }
        }
        int totals = 0;
        // The totals follow all row slots, printed or not. totals++ below hands out consecutive
        // rows, so an absent zone leaves no gap.
        const int first = headRows_ + rows + 1;
        if (infil_) {
            const int r = first + totals++;
            t(r, 2) = "浸透処理区域計";
            t(r, 3) = FormatR(m_.AreaInfilZone.get(st_, p_), m_.AreaFormat);
            t(r, 4) = FormatR(m_.CoefInfilZone.get(st_, p_), "0.000");
            for (int k = 0; k < own; ++k) {
                const Column& c = extra[static_cast<std::size_t>(k)];
                if (c.total) t(r, 5 + k) = FormatR(c.total(m_, st_, p_), c.mask);
            }
        }
        if (direct_) {
            const int r = first + totals++;
            t(r, 2) = "直接流出域計　";
            t(r, 3) = FormatR(m_.AreaDirectZone.get(st_, p_), m_.AreaFormat);
            t(r, 4) = FormatR(m_.CoefDirectZone.get(st_, p_), "0.000");
        }
        // The grand total prints only when both zones exist; with one zone it would repeat the
        // line above it.
        if (direct_ && infil_) {
            const int r = first + totals++;
            t(r, 2) = "　　　計　　　";
            t(r, 3) = FormatR(m_.AreaTotal.get(st_, p_), m_.AreaFormat);
            t(r, 4) = FormatR(m_.CoefTotal.get(st_, p_), "0.000");
        }
        sections(headRows_, rows, totals);
        // The last row filled, headings included. Five rows in the rate layout with both zones
        // give first = 9 and totals = 3, so lastRow = 11; without totals it is the last land-use
        // row.
        const int lastRow = first + totals - 1;

        std::vector<Group> groups;
        if (rate_) {
            // The spans must add up to 4 + own: 4+3+3 = 10, and 16 with the two storage groups. In
            // the amount layout they add up to 7 or 13.
            groups = {{"流域諸元", 4}, {"浸透施設規模①", 3}, {"単位設計浸透量②", 3}};
            if (storage_) groups.insert(groups.end(), {{"単位施設の空隙貯留量", 3}, {"設計水頭③", 3}});
        } else {
            groups = {{"流域諸元", 4}, {"設計浸透量(m3/hr)①", 3}};
            if (storage_) groups.insert(groups.end(), {{"総空隙貯留量(m3)", 3}, {"設計水頭(m)②", 3}});
        }
        const int columns = 4 + own;
        // On portrait paper only the storage model goes beyond ten columns, so the split below is
        // reached only with 16 or 13 columns.
        if (!portrait_ || columns <= kPortraitColumns) {
            groupRow(groups);
            table(place, kLandUseColumn);
            CloseBlock(m_, tallest_);
            return;
        }
        // portrait: columns 11.. go to a second table under the first
        std::vector<std::vector<std::string>> kept;
        // Columns 11 and up are moved out, heading rows and totals too, and cleared so that the
        // first table ends at column 10. They have to be saved now because the buffer is emptied
        // before the second table is built.
        for (int r = 1; r <= lastRow; ++r) {
            std::vector<std::string> cells;
            for (int k = kPortraitColumns + 1; k <= columns; ++k) {
                cells.push_back(t(r, k));
                t(r, k).clear();
            }
            kept.push_back(cells);
        }
        std::vector<Group> firstGroups, secondGroups;
        int span = 0;
        // A group goes to the table in which its first column lies, so span is tested before the
        // group's own width is added. In the rate layout the groups start after 0, 4, 7, 10 and 13
        // columns: the first three go to the first table, the last two to the second.
        for (const Group& g : groups) {
            (span < kPortraitColumns ? firstGroups : secondGroups).push_back(g);
            span += g.span;
        }
        groupRow(firstGroups);
        table(place, kLandUseColumn);
        // This must come before the row sections are set again, as PrintedRows() reads the counts
        // of the table just printed.
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + PrintedRows());
        ClearTableBuffer(m_);
        // When the check reports a break, the height of blocks placed earlier no longer counts, so
        // tallest_ starts again from zero.
        if (pp_.pageCheck(rows + kSecondTableLines, -1, BlockFit::ReachesLastLine)) tallest_ = 0;
        m_.PrintLineNo += 1;
        // Column 11 becomes column 1 and so on, while the rows keep their numbers so that
        // headings, body and totals still match the sections.
        for (int r = 1; r <= lastRow; ++r)
            for (std::size_t k = 0; k < kept[static_cast<std::size_t>(r - 1)].size(); ++k)
                t(r, static_cast<int>(k) + 1) = kept[static_cast<std::size_t>(r - 1)][k];
        // The counts are set afresh because after the first table they include the second lines of
        // long names, which this table does not have.
        sections(headRows_, rows, totals);
        groupRow(secondGroups);
        // No name column is given: this table holds facility figures only, and its rows are
        // matched to the land uses by their order.
        table(place);
        CloseBlock(m_, tallest_);
    }

    // Step 9: the average design head of the infiltration-treated land uses.
    void headTable(const Placement& place)
    {
        if (pp_.pageCheck(m_.BasinRowCount.get(st_, p_) + kHeadTableLines, -2, BlockFit::ReachesLastLine)) tallest_ = 0;
        m_.PrintLineNo += 2;
        Line(pp_, Space(kTitleIndent) + (rate_ ? "設計浸透量、総空隙貯留量、平均設計水頭の計算" : "平均設計水頭の計算"));
        ClearTableBuffer(m_);
        auto& t = m_.PageText;
        const std::vector<Column>& cols = rate_ ? RateHeadColumns() : AmountHeadColumns();
        // The amount layout takes its full set of three; only the rate layout shortens its set
        // when there is no storage.
        const int n = rate_ ? (storage_ ? static_cast<int>(cols.size()) : 3) : static_cast<int>(cols.size());
        t(1, 1) = "   土地利用   ";
        for (int k = 0; k < n; ++k) {
            t(1, 2 + k) = cols[static_cast<std::size_t>(k)].head1;
            t(2, 2 + k) = cols[static_cast<std::size_t>(k)].head2;
        }
        int lines = 0;
        for (int i = 1; i <= m_.BasinRowCount.get(st_, p_); ++i) {
            if (!RowPrinted(m_, i) || m_.BasinRowZone.get(st_, p_, i) != kZoneInfiltration) continue;
            // Unlike the land-use table, rows are packed here: lines counts only the infiltration
            // rows that print. If rows 2 and 4 of the basin qualify, they stand on table rows 3
            // and 4, below the two heading rows used in both layouts, and the total follows on row
            // 5.
            const int r = 3 + lines++;
            t(r, 1) = LandUseName(m_.BasinAreaName.get(st_, p_, i));
            for (int k = 0; k < n; ++k) {
                const Column& c = cols[static_cast<std::size_t>(k)];
                t(r, 2 + k) = FormatR(c.row(m_, st_, p_, i), c.mask);
            }
        }
        const int total = 3 + lines;
        for (int k = 0; k < n; ++k) {
            const Column& c = cols[static_cast<std::size_t>(k)];
            t(total, 2 + k) = FormatR(c.total(m_, st_, p_), c.mask);
        }
        sections(2, lines, 1);
        if (rate_) {
            // The name column counts as a group of its own with span 1, so the spans add up to n +
            // 1: 4 columns, or 10 with storage.
            std::vector<Group> groups = {{"流域諸元", 1}, {"設計浸透量(m3/hr)", 3}};
            if (storage_) groups.insert(groups.end(), {{"総空隙貯留量(m3)", 3}, {"平均設計水頭H(m)", 3}});
            groupRow(groups);
        } else {
            groupRow({{"流域諸元", 1}, {"平均設計水頭H(m)", 3}});
        }
        table(place, 1);
        // The rows are taken after printing so that wrapped names are counted, and the line
        // position then moves below the table for the facility table.
        tallest_ = PrintedRows();
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + tallest_);
    }

    // Step 10: the integrated infiltration-model facility.
    void facilityTable(const Placement& place)
    {
        if (pp_.pageCheck(kFacilityLines, -2, BlockFit::ReachesLastLine)) tallest_ = 0;
        m_.PrintLineNo += 2;
        Line(pp_, Space(kTitleIndent) + "統合した浸透モデル施設の諸元");
        ClearTableBuffer(m_);
        auto& t = m_.PageText;
        t(1, 1) = " 処理区域面積 ";
        t(2, 1) = "(ha)";
        // The area is written with the fixed three-decimal mask, not with AreaFormat as in the
        // land-use table.
        t(3, 1) = FormatR(m_.AreaInfilZone.get(st_, p_), kValueMask);
        t(1, 2) = " 設計浸透量 ";
        t(2, 2) = "(m3/hr)";
        t(3, 2) = FormatR(m_.BasinInfilQNTotal.get(st_, p_), kValueMask);
        // Without the storage model the table ends after two columns, area and design
        // infiltration.
        if (storage_) {
            t(1, 3) = " 平均設計水頭 ";
            t(2, 3) = "(m)";
            t(3, 3) = FormatR(m_.BasinMeanHead.get(st_, p_), kValueMask);
            t(1, 4) = " 設計空隙貯留量 ";
            t(2, 4) = "(m3)";
            t(3, 4) = FormatR(m_.BasinVoidFacilitiesTotal.get(st_, p_), kValueMask);
        }
        m_.TableRuleCount = 2;
        m_.TableRuleRows(1) = 2;
        m_.TableRuleRows(2) = 1;
        // The third count is cleared because the table before this one can have left its number of
        // total rows there.
        m_.TableRuleRows(3) = 0;
        table(place);
        tallest_ = kFacilityRowLines;
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + tallest_);
    }

    // The rows of the table printed last, a long name's second lines included.
    int PrintedRows() const { return m_.TableRuleRows(1) + m_.TableRuleRows(2) + m_.TableRuleRows(3); }

    // Tells the table printer how many rows belong to headings, body and totals. It must be called
    // after the totals are known and before table(), and the counts must match the rows put into
    // PageText.
    void sections(int heads, int body, int totals)
    {
        // Without totals only two sections are ruled; the third count is still written as zero
        // because PrintedRows() adds up all three.
        m_.TableRuleCount = static_cast<int16_t>(totals > 0 ? 3 : 2);
        m_.TableRuleRows(1) = static_cast<int16_t>(heads);
        m_.TableRuleRows(2) = static_cast<int16_t>(body);
        m_.TableRuleRows(3) = static_cast<int16_t>(totals);
    }

    // The group row above the column headings: PageText row 0 and the columns each heading spans.
    void groupRow(const std::vector<Group>& groups)
    {
        // k is the number of the group, not of a table column. The text goes to row 0 and the span
        // to row 1 of PageColumnWidths, so headings with spans 4 and 3 fill cells 1 and 2 and
        // cover columns 1 to 4 and 5 to 7.
        for (int k = 1; k <= static_cast<int>(groups.size()); ++k) {
            m_.PageText(0, k) = groups[static_cast<std::size_t>(k - 1)].text;
            m_.PageColumnWidths(1, k) = static_cast<float>(groups[static_cast<std::size_t>(k - 1)].span);
        }
    }

    // Every column as wide as its widest cell and a long land-use name (column `nameColumn`) on two
    // lines, so that no cell prints smaller than the table; a widening that would run the table past
    // the right margin is given up, the facility columns' first.
    void table(const Placement& place, int nameColumn = 0)
    {
        m_.TableFontSize = kTableMm;
        float h = m_.TableFontSize;
        const float x = m_.PrintLeftMm + kTableIndentMm + place.offsetMm;
        // Starts with every column widened; name wrapping stays on through all the steps below if
        // a name column is given.
        CellFit fit{.widenThrough = kPageTextColumns, .wrapColumn = nameColumn, .wrapBytes = kLandUseWrapBytes};
        // Two steps back at most: if the fully widened table passes the right margin, widening is
        // cut to the land-use columns, and if that is still too wide, to none. When a width fits,
        // the later tests leave it unchanged. The last setting is not measured again.
        for (int through : {kLandUseCellFit.widenThrough, 0})
            if (x + TableBodyWidthMm(pp_, h, fit) > m_.PrintRightMm) fit.widenThrough = through;
        PrintTableBuffer(pp_, x, 0, 0, h, 0, 0, fit);
    }

    PagePrinter& pp_;
    Model& m_;
    const int st_, p_;
    const int shown_, stage_;
    int& tallest_;
    bool rate_ = false, infil_ = false, direct_ = false, storage_ = false, portrait_ = true, wide_ = false;
    int headRows_ = 0;
};

}  // namespace

// Works on the pond given by CurStage and CurPond in the model, so both must be set before the
// call. On return tallest holds the height that the next block is placed by.
void PrintInfiltrationModel(PagePrinter& pp, int pondsShown, int stage, int& tallest)
{
    ModelPage(pp, pondsShown, stage, tallest).print();
}

}  // namespace kelvo::report
