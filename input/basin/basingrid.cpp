// The basin grids of the two basin screens: layouts, cell texts, stores, Enter moves, applier.
#include "input/basin/basingrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

namespace {

// Places (twips) of the guideline grid and of what follows it.
constexpr int kGuidelineTopTw = 1800;
constexpr int kGuidelineInfilLeftTw = 240;      // NodeClass 1
constexpr int kGuidelinePlainLeftTw = 2280;     // the other classes
constexpr int kGuidelineInfilButtonsLeftTw = 10680;
constexpr int kGuidelinePlainButtonsLeftTw = 4570;
// Places (twips) of the general grid.
constexpr int kGeneralLeftTw = 1440;
constexpr int kGeneralTopTw = 2160;

constexpr int kGuidelineFixedCols = 2;   // row number, zone
constexpr int kGeneralFixedCols = 1;     // row number
constexpr int kZoneCol = 1;
constexpr int kNameCol = kBasinNameCol;
constexpr int kAreaCol = 3;
constexpr int kCoefCol = 4;
constexpr int kGeneralLastDirectCol = kCoefCol;  // last input column of a zone-2 row
// The widest guideline layout has 5 common plus 12 infiltration columns, numbered 0..16, so 16 is
// the last column a store may reach. Adding a column to the tables below means raising this too.
constexpr int kGuidelineLastStoredCol = 16;

constexpr const char* kCoefMask = "0.000";
constexpr const char* kZoneMask = "0";

// --- which table each column shows

struct ColumnSlot {
    // Kind says which pointer is set: Double goes with d, Single with f, the other three with
    // neither. Code that dereferences a pointer must test kind first; code that only compares
    // pointers need not, because an unset one is null and equals no table.
    enum class Kind { None, Zone, Name, Double, Single };
    Kind kind = Kind::None;
    PondTable<double, 1> Model::*d = nullptr;
    PondTable<float, 1> Model::*f = nullptr;
};

// D and F set the kind together with the matching pointer, so the two cannot disagree in the
// switches below.
ColumnSlot D(PondTable<double, 1> Model::*t) { return {ColumnSlot::Kind::Double, t, nullptr}; }
ColumnSlot F(PondTable<float, 1> Model::*t) { return {ColumnSlot::Kind::Single, nullptr, t}; }

// Columns 0..4 are the same on both grids and in every table kind.
ColumnSlot CommonSlot(int col)
{
    // Column 0 falls to the default and has no slot, since the row number is not a model value.
    switch (col) {
    case kZoneCol: return {ColumnSlot::Kind::Zone};
    case kNameCol: return {ColumnSlot::Kind::Name};
    case kAreaCol: return D(&Model::BasinRowArea);
    case kCoefCol: return F(&Model::BasinRowCoef);
    default: return {};
    }
}

// The meaning of a column depends on the table kind: column 8 is BasinRowQTrench with kind 1 and
// BasinRowVoidTrench otherwise. The function knows nothing of the layout and also answers for
// columns that are not shown without model 3, so callers must check the column against
// layout.cols().
ColumnSlot GuidelineSlot(int16_t tableKind, int col)
{
    if (col <= kCoefCol) return CommonSlot(col);
    if (tableKind == kInfilTableUnitRates) {
        switch (col) {
        case 5: return D(&Model::BasinRowNTrench);
        case 6: return D(&Model::BasinRowNBasins);
        case 7: return D(&Model::BasinRowNPavement);
        case 8: return D(&Model::BasinRowQTrench);
        case 9: return D(&Model::BasinRowQBasins);
        case 10: return D(&Model::BasinRowQPavement);
        case 11: return D(&Model::BasinRowUnitVoidTrench);
        case 12: return D(&Model::BasinRowUnitVoidBasins);
        case 13: return D(&Model::BasinRowUnitVoidPavement);
        case 14: return D(&Model::BasinRowHeadTrench);
        case 15: return D(&Model::BasinRowHeadBasins);
        case 16: return D(&Model::BasinRowHeadPavement);
        default: return {};
        }
    }
    // Any kind other than 1 ends here. The three head tables serve both kinds, at columns 14..16
    // with kind 1 and 11..13 here, so a head entered under one kind shows again under the other.
    switch (col) {
    case 5: return D(&Model::BasinRowQNTrench);
    case 6: return D(&Model::BasinRowQNBasins);
    case 7: return D(&Model::BasinRowQNPavement);
    case 8: return D(&Model::BasinRowVoidTrench);
    case 9: return D(&Model::BasinRowVoidBasins);
    case 10: return D(&Model::BasinRowVoidPavement);
    case 11: return D(&Model::BasinRowHeadTrench);
    case 12: return D(&Model::BasinRowHeadBasins);
    case 13: return D(&Model::BasinRowHeadPavement);
    default: return {};
    }
}

// The order differs from the guideline grid: here basins come before trenches and each Q stands
// before its N. With kind 1, column 5 is BasinRowQBasins here but BasinRowNTrench there, so a
// column number must not be carried from one grid to the other.
ColumnSlot GeneralSlot(int16_t tableKind, int col)
{
    if (col <= kCoefCol) return CommonSlot(col);
    if (tableKind == kInfilTableUnitRates) {
        switch (col) {
        case 5: return D(&Model::BasinRowQBasins);
        case 6: return D(&Model::BasinRowNBasins);
        case 7: return D(&Model::BasinRowQTrench);
        case 8: return D(&Model::BasinRowNTrench);
        case 9: return D(&Model::BasinRowQPavement);
        case 10: return D(&Model::BasinRowNPavement);
        case 11: return F(&Model::BasinVoidArea);
        case 12: return F(&Model::BasinVoidHeight);
        case 13: return F(&Model::BasinVoidPorosity);
        default: return {};
        }
    }
    switch (col) {
    case 5: return D(&Model::BasinRowQNTotal);
    case 6: return F(&Model::BasinVoidArea);
    case 7: return F(&Model::BasinVoidHeight);
    case 8: return F(&Model::BasinVoidPorosity);
    default: return {};
    }
}

// The general grid's masks after a stored edit: as the redisplay's, but one digit shorter for the
// quantities N (columns 6, 8 and 10 of kind 1).
std::string GeneralStoreMask(const BasinGridLayout& layout, int16_t tableKind, int col)
{
    constexpr const char* kQuantityStoreMask = "####0";
    if (tableKind == kInfilTableUnitRates && (col == 6 || col == 8 || col == 10)) return kQuantityStoreMask;
    // The index is unchecked; the caller has to have tested col against the same layout.
    return layout.columns[static_cast<std::size_t>(col)].mask;
}

std::string SlotText(const Model& m, const ColumnSlot& slot, int r, const std::string& mask)
{
    // The row r is a basin row counted from 1, not a grid row. The mask is ignored for names, and
    // a column without a slot gives an empty text.
    const int st = m.CurStage;
    const int p = m.CurPond;
    switch (slot.kind) {
    case ColumnSlot::Kind::Name: return m.BasinAreaName(st, p, r);
    case ColumnSlot::Kind::Zone: return FormatR(m.BasinRowZone(st, p, r), mask);
    case ColumnSlot::Kind::Double: return FormatR((m.*slot.d)(st, p, r), mask);
    case ColumnSlot::Kind::Single: return FormatR((m.*slot.f)(st, p, r), mask);
    case ColumnSlot::Kind::None: break;
    }
    return {};
}

// Stores the leading number of `text` into a number slot and returns the cell text of the stored
// value. A number the slot's type cannot hold (beyond the single-precision range, or not finite) is
// not stored: the cell shows the value kept.
std::string StoreNumber(Model& m, const ColumnSlot& slot, int r, std::string_view text, const std::string& mask,
                        bool& stored)
{
    // The slot must be of kind Double or Single: whatever is not Double is written through slot.f.
    // Callers sort out the zone, name and empty slots before they come here.
    const int st = m.CurStage;
    const int p = m.CurPond;
    const double v = Val(text);
    if (slot.kind == ColumnSlot::Kind::Double) {
        double& cell = (m.*slot.d)(st, p, r);
        stored = std::isfinite(v);
        if (stored) cell = v;
        // The text is made from the table's cell and not from v, so a refused number puts the old
        // value back on the screen.
        return FormatR(cell, mask);
    }
    float& cell = (m.*slot.f)(st, p, r);
    // The range is tested on the double before the cast, because converting a double beyond the
    // float range is undefined. For example 1e39 is finite but larger than FLT_MAX (about 3.4e38),
    // so the cell keeps its value.
    stored = std::isfinite(v) && std::fabs(v) <= FLT_MAX;
    if (stored) cell = static_cast<float>(v);
    return FormatR(cell, mask);
}

// The number is the basin row: grid row 6 of the guideline grid is basin row 3 and gives "区域-3".
std::string DefaultAreaName(int r) { return std::string(kDefaultAreaNamePrefix) + std::to_string(r); }

// The general grid's zone rule by facility class: classes 1 and 3 turn a zone of 0 into 2; classes
// 2, 4 and 5 have only the direct-runoff zone; any other class keeps the zone.
int16_t ZoneOfClass(int16_t zone, int16_t nodeClass)
{
    // This is the rule for a zone that is typed, pasted or cut. It differs from RowZoneOfClass,
    // which turns 0 into 1 for the same classes 1 and 3. With class 1 a typed 0 becomes 2, a typed
    // 1 stays 1 and a typed 7 stays 7.
    switch (nodeClass) {
    case kFacilityClassInfilType:
    case kFacilityClassMixed: return zone == 0 ? kBasinZoneDirect : zone;
    case kFacilityClassStorage:
    case kFacilityClassOldLayout:
    case kFacilityClassNone: return kBasinZoneDirect;
    default: return zone;
    }
}

// The slot behind column `col` of the layout's grid for the current table kind; none for a column
// the layout lacks, the row-number column and the guideline grid's zone column.
ColumnSlot BasinSlot(const Model& m, const BasinGridLayout& layout, int col)
{
    // The test against the layout hides columns that GuidelineSlot would still answer for. With
    // kind 1 and without model 3 the layout has 11 columns, so column 12 gets no slot although a
    // table exists for it.
    if (col < 1 || col >= layout.cols()) return {};
    const int16_t kind = m.InfilTableKind(m.CurStage, m.CurPond);
    if (layout.screen == BasinScreen::Guideline) {
        // The guideline zone is shown as a caption, not as a number to enter. Without a slot, cut,
        // paste and the cell rule all leave it alone.
        if (col == kZoneCol) return {};
        return GuidelineSlot(kind, col);
    }
    return GeneralSlot(kind, col);
}

// --- layout tables

struct InfilColumn {
    // There is no mask here, unlike in GeneralColumn: GuidelineGridLayout picks it from the kind
    // and the column number. Entry i describes grid column 5 + i and has to stay in step with
    // GuidelineSlot.
    int widthTw;
    const char* group;
    const char* heading;
};

// Guideline grid, InfilTableKind 1, columns 5..16 (11..16 only with InfilModel 3).
constexpr InfilColumn kGuidelineUnitRateCols[] = {
    {1070, "浸透施設規模", " 浸 透     ﾄﾚﾝﾁ　(m)"},
    {1070, "浸透施設規模", " 浸 透     ま す   (個)"},
    {1070, "浸透施設規模", " 透水性     舗装    (㎡)"},
    {1070, "単位設計浸透量", " 浸 透    ﾄﾚﾝﾁ  (m3/hr/m)"},
    {1170, "単位設計浸透量", " 浸 透   ま す  (m3/hr/個)"},
    {1170, "単位設計浸透量", " 透水性   舗装  (m3/hr/㎡)"},
    {1070, "単位施設空隙貯留量", " 浸 透    ﾄﾚﾝﾁ  (m3/m)"},
    {1070, "単位施設空隙貯留量", " 浸 透    ま す  (m3/個)"},
    {1070, "単位施設空隙貯留量", " 透水性     舗装  (m3/㎡)"},
    {1070, "設計水頭", " 浸 透     ﾄﾚﾝﾁ   (m)"},
    {1070, "設計水頭", " 浸 透    ま す  (m)"},
    {1070, "設計水頭", " 透水性     舗装  (m)"},
};
// Guideline grid, InfilTableKind 2, columns 5..13 (8..13 only with InfilModel 3).
constexpr InfilColumn kGuidelineAmountCols[] = {
    {1070, "設計浸透量", " 浸 透     ﾄﾚﾝﾁ   (m3/hr)"},
    {1070, "設計浸透量", " 浸 透    ま す  (m3/hr)"},
    {1070, "設計浸透量", " 透水性     舗装   (m3/hr)"},
    {1070, "総空隙貯留量", " 浸 透     ﾄﾚﾝﾁ   (m3)"},
    {1070, "総空隙貯留量", " 浸 透    ま す  (m3)"},
    {1070, "総空隙貯留量", " 透水性     舗装   (m3)"},
    {1070, "設計水頭", " 浸 透     ﾄﾚﾝﾁ   (m)"},
    {1070, "設計水頭", " 浸 透    ま す  (m)"},
    {1070, "設計水頭", " 透水性     舗装    (m)"},
};
// These counts take the front part of the tables above, giving 5 + 6 = 11 columns for kind 1 and 5
// + 3 = 8 for kind 2. That works only while the model 3 columns stand at the end of each table.
constexpr int kGuidelineBaseInfilCols[] = {6, 3};  // infiltration columns without model 3, by kind 1 / 2

struct GeneralColumn {
    int widthTw;
    const char* heading;
    const char* mask;
};
// The nine entries are columns 5..13, in the order of the kind 1 cases of GeneralSlot. Moving an
// entry here without moving its case there would put a heading over another table's values.
constexpr GeneralColumn kGeneralUnitRateCols[] = {
    {935, "Q", "###0.000"}, {815, "N ", "#####0"}, {935, "Q", "###0.000"},
    {815, "N ", "#####0"},  {935, "Q", "###0.000"}, {815, "N ", "#####0"},
    {755, "面積 ha", "#0.000"}, {455, "高", "0.0"}, {380, "率", "#0"},
};
// The four entries are columns 5..8 and pair with the second switch of GeneralSlot.
constexpr GeneralColumn kGeneralAmountCols[] = {
    {1415, "浸透量(Q)", "###0.000"}, {935, "面積(ha)", "#0.000"}, {815, "高さ(m)", "0.0"},
    {980, "空隙率(%)", "####0"},
};

}  // namespace

// ---- layouts

std::string BasinGridLayout::headingText(int row, int col) const
{
    // The general grid has fixedRows 0, so each request for it ends here with an empty text.
    if (row < 0 || row >= fixedRows || col < 0 || col >= cols()) return {};
    const BasinGridColumn& c = columns[static_cast<std::size_t>(col)];
    // Only row 0 takes the group. A column without one returns its heading in all four heading
    // rows, which gives the equal cells that the grid merges downwards.
    if (row == 0 && !c.group.empty()) return c.group;
    return c.heading;
}

BasinGridLayout GuidelineGridLayout(const Model& m)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    const int16_t kind = m.InfilTableKind(st, p);
    const bool storageModel = m.InfilModel(st, p) == kInfilModelStorage;

    BasinGridLayout l;
    l.screen = BasinScreen::Guideline;
    l.rows = kGuidelineGridRows;
    l.fixedRows = kGuidelineHeadingRows;
    l.fixedCols = kGuidelineFixedCols;
    l.topTw = kGuidelineTopTw;
    // The area mask is copied from the model as the layout is built. A layout kept while
    // AreaFormat, the class, the table kind or the infiltration model changes no longer fits the
    // model and has to be built again.
    l.columns = {
        {455, "", Blanks(7) + "No", "", false},
        {1550, "", Blanks(30) + "流域区分", "", false},
        {1295, "", Blanks(26) + "土地利用", "", true},
        {975, "", Blanks(18) + " 面積  (ha)", m.AreaFormat, true},
        {720, "", Blanks(11) + "  流出 係数", kCoefMask, true},
    };

    const bool infilClass = m.NodeClass == kFacilityClassInfilType;
    // Class 1 with neither table kind skips this block and keeps just the five common columns.
    if (infilClass && (kind == kInfilTableUnitRates || kind == kInfilTableAmounts)) {
        const bool unitRates = kind == kInfilTableUnitRates;
        // The two arrays have 12 and 9 entries and so different types; the spans give both
        // branches one common type.
        const auto& table = unitRates ? std::span<const InfilColumn>(kGuidelineUnitRateCols)
                                      : std::span<const InfilColumn>(kGuidelineAmountCols);
        const std::size_t count = storageModel ? table.size() : std::size_t(kGuidelineBaseInfilCols[unitRates ? 0 : 1]);
        for (std::size_t i = 0; i < count; ++i) {
            const int col = kCoefCol + 1 + static_cast<int>(i);
            // Columns 5..7 of kind 1 hold the facility quantities and take two decimals; the other
            // infiltration columns take three. The first pass, i = 0, is column 5.
            const std::string mask = (unitRates && col <= 7) ? "#####0.00" : "####0.000";
            l.columns.push_back({table[i].widthTw, table[i].group, table[i].heading, mask, true});
        }
    }
    if (infilClass) {
        l.leftTw = kGuidelineInfilLeftTw;
        l.infilFramesVisible = true;
        l.rowButtonsLeftTw = kGuidelineInfilButtonsLeftTw;
    } else {
        l.leftTw = kGuidelinePlainLeftTw;
        l.rowButtonsLeftTw = kGuidelinePlainButtonsLeftTw;
    }
    // This has to follow the column loop, since both the test and the sum read the finished
    // columns. With model 3 the width is fixed and smaller than the columns: kind 1 adds up to
    // 4995 + 13040 = 18035 twips against 12615, so the right-hand columns lie outside the visible
    // part. Class 1 without a table kind has five columns and gets the summed width even with
    // model 3.
    l.widthTw = (infilClass && storageModel && l.cols() > kCoefCol + 1) ? kGuidelineWideGridTw
                                                                         : BasinGridColumnsWidth(l);
    return l;
}

BasinGridLayout GeneralGridLayout(const Model& m)
{
    const bool unitRates = m.InfilTableKind(m.CurStage, m.CurPond) == kInfilTableUnitRates;
    BasinGridLayout l;
    l.screen = BasinScreen::General;
    l.rows = kGeneralGridRows;
    // With no heading rows, grid row 0 already shows basin row 1.
    l.fixedRows = 0;
    l.fixedCols = kGeneralFixedCols;
    l.leftTw = kGeneralLeftTw;
    l.topTw = kGeneralTopTw;
    l.columns = {
        {455, "", "  No", "", false},
        {575, "", "    流域区分", kZoneMask, true},
        {1295, "", "         土地利用", "", true},
        {995, "", "                    　面積           (ha)", m.AreaFormat, true},
        {640, "", "　 　        流出     係数", kCoefMask, true},
    };
    const auto table = unitRates ? std::span<const GeneralColumn>(kGeneralUnitRateCols)
                                 : std::span<const GeneralColumn>(kGeneralAmountCols);
    for (const GeneralColumn& c : table) l.columns.push_back({c.widthTw, "", c.heading, c.mask, true});
    // The width is a constant, not a sum. The columns add up to 10800 twips with kind 1 and 8105
    // otherwise, which leaves 230 and 235 twips over; changing a column's width calls for a new
    // constant as well.
    l.widthTw = unitRates ? kGeneralUnitRatesWidthTw : kGeneralAmountsWidthTw;
    l.rowHeightTw = kGeneralRowHeightTw;
    return l;
}

BasinGridLayout BasinGridLayoutFor(const Model& m, BasinScreen screen)
{
    return screen == BasinScreen::Guideline ? GuidelineGridLayout(m) : GeneralGridLayout(m);
}

int BasinGridColumnsWidth(const BasinGridLayout& layout)
{
    // For the five common guideline columns this gives 320 + 4995 = 5315 twips.
    int width = kGuidelineWidthAllowanceTw;
    for (const BasinGridColumn& c : layout.columns) width += c.widthTw;
    return width;
}

int GridRowOfBasinRow(BasinScreen screen, int basinRow)
{
    // Basin row 1 is grid row 1 + 4 - 1 = 4 on the guideline grid and grid row 0 on the general
    // grid.
    return screen == BasinScreen::Guideline ? basinRow + kGuidelineHeadingRows - 1 : basinRow - 1;
}

int BasinRowOfGridRow(BasinScreen screen, int gridRow)
{
    // The result is not limited to 1..10: guideline heading rows 0..3 give -3..0. The stores, cut,
    // paste and BasinCellRule rely on this and refuse a row by testing r after the call.
    return screen == BasinScreen::Guideline ? gridRow - kGuidelineHeadingRows + 1 : gridRow + 1;
}

// ---- cell texts

std::string ZoneCaption(int16_t zone)
{
    if (zone == kBasinZoneInfil) return std::string(kZoneCaptionInfil);
    if (zone == kBasinZoneDirect) return std::string(kZoneCaptionDirect);
    return {};
}

std::string BasinCellText(const Model& m, const BasinGridLayout& layout, int basinRow, int col)
{
    // This test comes before the mask is read, because the columns vector is indexed without a
    // check of its own.
    if (col < 1 || col >= layout.cols() || basinRow < 1 || basinRow > kBasinRowsMax) return {};
    const int16_t kind = m.InfilTableKind(m.CurStage, m.CurPond);
    const std::string& mask = layout.columns[static_cast<std::size_t>(col)].mask;
    if (layout.screen == BasinScreen::Guideline) {
        if (col == kZoneCol) return ZoneCaption(m.BasinRowZone(m.CurStage, m.CurPond, basinRow));
        return SlotText(m, GuidelineSlot(kind, col), basinRow, mask);
    }
    return SlotText(m, GeneralSlot(kind, col), basinRow, mask);
}

std::string TakeAllowableQcText(Model& m)
{
    float& qc = m.AllowableQc(m.CurStage, m.CurPond);
    if (qc == kAllowableQcShownAsZero) qc = 0.0f;
    return FormatR(qc, kAllowableQcMask);
}

// ---- heading labels of the general grid

std::vector<std::string> GeneralInfilHeadingLabels(const Model& m, bool colouring)
{
    if (m.InfilTableKind(m.CurStage, m.CurPond) == kInfilTableUnitRates) {
        std::vector<std::string> labels = {"Label16", "Label17", "Label18", "Label14", "Label56", "Label57",
                                           "Label58", "Label29", "Label30", "Label19", "Label20", "Label24",
                                           "Label22", "Label40", "Label36", "Label37", "Label38"};
        if (!colouring) labels.push_back("Label32");
        return labels;
    }
    // The list for the other kinds is the same whether the headings are being coloured or not.
    return {"Label41", "Label42", "Label59", "Label48", "Label49", "Label46", "Label45", "Label44", "Label43",
            "Label47"};
}

bool GeneralInfilHeadingsInput(int16_t nodeClass)
{
    return nodeClass == kFacilityClassInfilType || nodeClass == kFacilityClassMixed;
}

std::vector<std::string> GeneralKindLabels(int16_t tableKind)
{
    // The two lists share no name. A label in both would be shown for one kind and hidden for the
    // other in the same pass, and the result would depend on the order.
    if (tableKind == kInfilTableUnitRates) {
        return {"Label14",  "Label16",  "Label17",  "Label18",  "Label19",  "Label20",  "Label22",
                "Label24",  "Label29",  "Label30",  "Label32",  "Label36",  "Label37",  "Label38",
                "Label40",  "Label56",  "Label57",  "Label58",  "Label8_0", "Label8_1", "Label8_2",
                "Label8_3", "Label8_4", "Label8_5", "Label8_6", "Label9_0", "Label10_0", "Label10_1",
                "Label11_0", "Label26_0", "Label26_1", "Label31_0", "Label33_0", "Label33_1"};
    }
    return {"Label41",  "Label42",  "Label43",   "Label44",   "Label45",   "Label46",   "Label48",
            "Label49",  "Label59",  "Label8_7",  "Label8_8",  "Label8_9",  "Label8_10", "Label8_11",
            "Label8_12", "Label47"};
}

// ---- storing an edited cell

int16_t RowZoneOfClass(int16_t zone, int16_t nodeClass, BasinScreen screen)
{
    // Here the class overrides whatever zone the row had: a row of zone 2 in class 1 becomes zone
    // 1.
    if (screen == BasinScreen::Guideline) {
        if (nodeClass == kFacilityClassInfilType) return kBasinZoneInfil;
        if (nodeClass == kFacilityClassStorage || nodeClass == kFacilityClassNone) return kBasinZoneDirect;
        return zone;
    }
    switch (nodeClass) {
    case kFacilityClassInfilType:
    // A 0 counts as not yet given and becomes 1, while other values stay.
    case kFacilityClassMixed: return zone == 0 ? kBasinZoneInfil : zone;
    case kFacilityClassStorage:
    case kFacilityClassOldLayout:
    case kFacilityClassNone: return kBasinZoneDirect;
    default: return zone;
    }
}

BasinCellStore StoreGuidelineCell(Model& m, const BasinGridLayout& layout, int gridRow, int col,
                                  std::string_view text)
{
    BasinCellStore res;
    const int r = BasinRowOfGridRow(BasinScreen::Guideline, gridRow);
    // The result still has basinRow 0 here, which tells the caller that the edit hit no basin row.
    if (r < 1 || r > kBasinRowsMax) return res;
    const int st = m.CurStage;
    const int p = m.CurPond;
    res.basinRow = r;

    // The zone is written before the column is examined, so an edit in a column that stores
    // nothing still sets the row's zone.
    int16_t& zone = m.BasinRowZone(st, p, r);
    zone = RowZoneOfClass(zone, m.NodeClass, BasinScreen::Guideline);
    res.zoneCaption = ZoneCaption(zone);

    if (col == kNameCol) {
        // The cell text stays unset, so after an empty entry the model holds the default name
        // while the cell remains empty.
        m.BasinAreaName(st, p, r) = text.empty() ? DefaultAreaName(r) : std::string(text);
        res.stored = true;
        return res;
    }
    // The second bound keeps the mask lookup below inside the layout and refuses columns that the
    // current layout does not show.
    if (col < kAreaCol || col > kGuidelineLastStoredCol || col >= layout.cols()) return res;
    const ColumnSlot slot = GuidelineSlot(m.InfilTableKind(st, p), col);
    if (slot.kind != ColumnSlot::Kind::Double && slot.kind != ColumnSlot::Kind::Single) return res;
    // The cell text is set even when the number is refused; stored alone tells the two outcomes
    // apart.
    res.cellText = StoreNumber(m, slot, r, text, layout.columns[static_cast<std::size_t>(col)].mask, res.stored);
    return res;
}

BasinCellStore StoreGeneralCell(Model& m, int gridRow, int col, std::string_view text)
{
    BasinCellStore res;
    const int r = BasinRowOfGridRow(BasinScreen::General, gridRow);
    if (r < 1 || r > kBasinRowsMax) return res;
    const int st = m.CurStage;
    const int p = m.CurPond;
    const int16_t kind = m.InfilTableKind(st, p);
    // The layout is built from the model here and not passed in, so its columns and masks match
    // the table kind read just above.
    const BasinGridLayout layout = GeneralGridLayout(m);
    res.basinRow = r;
    if (col < kZoneCol || col >= layout.cols()) return res;

    const ColumnSlot slot = GeneralSlot(kind, col);
    if (slot.kind == ColumnSlot::Kind::Zone) {
        int16_t& zone = m.BasinRowZone(st, p, r);
        // A zone beyond the 16-bit range is not stored; the cell shows the zone kept.
        const double typed = RoundHalfEven(Val(text));
        // Rounding comes before the test, and the test before the cast, which would be undefined
        // for a value outside the type. 2.5 rounds to 2, and 32767.5 rounds to 32768 and is
        // refused.
        if (typed >= INT16_MIN && typed <= INT16_MAX) {
            zone = ZoneOfClass(static_cast<int16_t>(typed), m.NodeClass);
            res.stored = true;
        }
        res.cellText = FormatR(zone, kZoneMask);
        // This looks at the zone now in the model, also when the typed one was refused. A zone
        // such as 0 or 7 sets neither value, so the headings keep their colour.
        if (zone == kBasinZoneInfil) res.infilHeadingsInput = true;
        if (zone == kBasinZoneDirect) res.infilHeadingsInput = false;
    } else if (slot.kind == ColumnSlot::Kind::Name) {
        m.BasinAreaName(st, p, r) = text.empty() ? DefaultAreaName(r) : std::string(text);
        res.stored = true;
    } else if (slot.kind != ColumnSlot::Kind::None) {
        res.cellText = StoreNumber(m, slot, r, text, GeneralStoreMask(layout, kind, col), res.stored);
    }
    // The count comes after the store so that it takes in the new value. StoreGuidelineCell has no
    // such step and leaves BasinRowCount as it was.
    m.BasinRowCount(st, p) = LeadingCompleteRows(m);
    return res;
}

// ---- the rule of a typed or pasted cell

std::optional<GridCellRule> BasinCellRule(const Model& m, const BasinGridLayout& layout, int gridRow, int col)
{
    const int r = BasinRowOfGridRow(layout.screen, gridRow);
    if (r < 1 || r > kBasinRowsMax) return std::nullopt;
    const ColumnSlot slot = BasinSlot(m, layout, col);
    const FieldRange* range = nullptr;
    NumericStorage storage = NumericStorage::Double;
    switch (slot.kind) {
    // The storage kind is derived from the zone table's own element type, so the rule follows if
    // that type is changed.
    case ColumnSlot::Kind::Zone: storage = StorageOf<std::remove_cvref_t<decltype(m.BasinRowZone.get(1, 1, 1))>>(); break;
    case ColumnSlot::Kind::Single: storage = NumericStorage::Single; break;
    case ColumnSlot::Kind::Double: storage = NumericStorage::Double; break;
    case ColumnSlot::Kind::Name:
    case ColumnSlot::Kind::None: return std::nullopt;
    }
    const auto isInfilAmount = [&slot] {
        for (PondTable<double, 1> Model::*t :
             {&Model::BasinRowQTrench, &Model::BasinRowQBasins, &Model::BasinRowQPavement, &Model::BasinRowNTrench,
              &Model::BasinRowNBasins, &Model::BasinRowNPavement, &Model::BasinRowQNTrench, &Model::BasinRowQNBasins,
              &Model::BasinRowQNPavement, &Model::BasinRowQNTotal})
            if (slot.d == t) return true;
        return false;
    };
    // A zone or single-precision slot has a null d, which matches none of the listed tables.
    const auto isOneOf = [&slot](std::initializer_list<PondTable<double, 1> Model::*> tables) {
        return std::find(tables.begin(), tables.end(), slot.d) != tables.end();
    };
    // Each table gets at most one range. The zone column and the three BasinVoid columns match no
    // branch, so their rule rests on the mask and the storage kind alone.
    if (slot.d == &Model::BasinRowArea) range = &kBasinAreaRange;
    else if (slot.f == &Model::BasinRowCoef) range = &kRunoffCoefRange;
    else if (slot.kind == ColumnSlot::Kind::Double && isInfilAmount()) range = &kBasinInfilRange;
    // the storage-infiltration model's columns, right of the grid's visible part, as the others
    else if (isOneOf({&Model::BasinRowUnitVoidTrench, &Model::BasinRowUnitVoidBasins, &Model::BasinRowUnitVoidPavement}))
        range = &kBasinUnitVoidRange;
    else if (isOneOf({&Model::BasinRowVoidTrench, &Model::BasinRowVoidBasins, &Model::BasinRowVoidPavement}))
        range = &kBasinVoidStorageRange;
    else if (isOneOf({&Model::BasinRowHeadTrench, &Model::BasinRowHeadBasins, &Model::BasinRowHeadPavement}))
        range = &kBasinDesignHeadRange;

    NumericRule rule(layout.columns[static_cast<std::size_t>(col)].mask, storage);
    if (range) rule.refuseOutside(range->accepted, std::string(range->message));
    // the heading without its blanks (half- and full-width), after its group where it has one
    const BasinGridColumn& c = layout.columns[static_cast<std::size_t>(col)];
    std::string heading;
    // Group and heading are packed separately and joined by one blank. Guideline column 5 of kind
    // 2 in basin row 3 is named "No.3 設計浸透量 浸透ﾄﾚﾝﾁ(m3/hr)".
    for (const std::string& part : {c.group, c.heading}) {
        std::string packed;
        for (std::size_t i = 0; i < part.size();) {
            if (part[i] == ' ') { ++i; continue; }
            // The full-width blank takes three bytes in UTF-8, hence the 3 in both the comparison
            // and the step. The remaining bytes are copied one by one in order, which keeps the
            // other multi-byte characters whole.
            if (part.compare(i, 3, "\u3000") == 0) { i += 3; continue; }
            packed += part[i++];
        }
        if (packed.empty()) continue;
        if (!heading.empty()) heading += ' ';
        heading += packed;
    }
    return GridCellRule{std::move(rule), "No." + std::to_string(r) + " " + heading};
}

int GuidelineColumnOf(const Model& m, const BasinGridLayout& layout, PondTable<double, 1> Model::*table)
{
    // Going through BasinSlot means only shown columns are found: BasinRowHeadTrench is column 14
    // with kind 1 and model 3, 11 with kind 2 and model 3, and 0 without model 3. The table must
    // not be null, as column 4 has a null d and would match.
    for (int col = kAreaCol; col < layout.cols(); ++col)
        if (BasinSlot(m, layout, col).d == table) return col;
    return 0;
}

// ---- cut and paste of cells

bool CutBasinCell(Model& m, const BasinGridLayout& layout, int gridRow, int col)
{
    const int r = BasinRowOfGridRow(layout.screen, gridRow);
    if (r < 1 || r > kBasinRowsMax) return false;
    const int st = m.CurStage;
    const int p = m.CurPond;
    const ColumnSlot slot = BasinSlot(m, layout, col);
    switch (slot.kind) {
    // The cleared zone passes through the class rule, so in classes 1 to 5 the field ends as 2,
    // not 0.
    case ColumnSlot::Kind::Zone: m.BasinRowZone(st, p, r) = ZoneOfClass(0, m.NodeClass); return true;
    case ColumnSlot::Kind::Name: m.BasinAreaName(st, p, r) = DefaultAreaName(r); return true;
    // True means that the field was written, even if it already held 0.
    case ColumnSlot::Kind::Double: (m.*slot.d)(st, p, r) = 0.0; return true;
    case ColumnSlot::Kind::Single: (m.*slot.f)(st, p, r) = 0.0f; return true;
    case ColumnSlot::Kind::None: break;
    }
    return false;
}

bool PasteBasinCell(Model& m, const BasinGridLayout& layout, int gridRow, int col, std::string_view text)
{
    const int r = BasinRowOfGridRow(layout.screen, gridRow);
    if (r < 1 || r > kBasinRowsMax) return false;
    const int st = m.CurStage;
    const int p = m.CurPond;
    const ColumnSlot slot = BasinSlot(m, layout, col);
    switch (slot.kind) {
    case ColumnSlot::Kind::Zone: {
        // a zone beyond the 16-bit range is not stored
        const double pasted = RoundHalfEven(Val(text));
        // The refusal happens before anything is written, so the row keeps its zone.
        if (pasted < INT16_MIN || pasted > INT16_MAX) return false;
        m.BasinRowZone(st, p, r) = ZoneOfClass(static_cast<int16_t>(pasted), m.NodeClass);
        return true;
    }
    case ColumnSlot::Kind::Name:
        m.BasinAreaName(st, p, r) = text.empty() ? DefaultAreaName(r) : std::string(text);
        return true;
    case ColumnSlot::Kind::Double:
    case ColumnSlot::Kind::Single: {
        bool stored = false;
        // Only the stored flag matters here; the returned cell text is dropped, so the mask is
        // left empty.
        StoreNumber(m, slot, r, text, std::string(), stored);
        return stored;
    }
    case ColumnSlot::Kind::None: break;
    }
    return false;
}

// ---- Enter

std::optional<GridCell> GuidelineEnterMove(int gridRow, int col, int cols)
{
    const int lastRow = kGuidelineGridRows - 1;
    if (col >= 1 && col <= cols - 2) return GridCell{gridRow, col + 1};
    // The next row starts at column 2 because columns 0 and 1 are fixed. With 11 columns, Enter at
    // row 4, column 10 goes to row 5, column 2.
    if (col == cols - 1 && gridRow < lastRow) return GridCell{gridRow + 1, kNameCol};
    return std::nullopt;
}

std::optional<GridCell> GeneralEnterMove(int gridRow, int col, int cols, int16_t zone)
{
    // The row's zone sets where it ends: from row 3, column 4 the cursor goes to row 4, column 1
    // in zone 2, but to row 3, column 5 in zone 1.
    const int last = zone == kBasinZoneDirect ? kGeneralLastDirectCol : cols - 1;
    if (col >= 1 && col <= last - 1) return GridCell{gridRow, col + 1};
    // The remainder takes row 9 back to row 0, so unlike the guideline grid this one has no last
    // cell at which Enter stops. The new row starts at the zone column, which is an input column
    // here.
    if (col == last) return GridCell{(gridRow + 1) % kGeneralGridRows, kZoneCol};
    return std::nullopt;
}

}  // namespace kelvo::gui
