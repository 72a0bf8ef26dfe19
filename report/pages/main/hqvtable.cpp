// The level-outflow-storage table of the main design report.
#include "report/pages/main/hqvtable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/model/orificediameter.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/main/tableblocks.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr float kBlockGapMm = 10.0f;    // gap between two blocks of a row
constexpr float kBlockLeadMm = 6.0f;    // the first block stands this far right of the left margin
constexpr int kBlockSpareLines = 6;     // a block ends when its rows, its top line and these reach the page's last line
constexpr int kHeadingRows = 3;         // body rows above the data: units, levels, sections
constexpr int kNoteIndent = 3;          // the note's continuation indent (blanks)
constexpr int kCaptionBlanks = 3;
constexpr int kItemHqvTable = 5;
constexpr int kSectionHqv = 5;          // the table's entry in the page list
constexpr float kRowsPerTenthM = 0.1f;  // the thinned print keeps a row every 0.1 m

constexpr const char* kHeading = ". 水位・放流量・貯留量";
constexpr const char* kLevelMask = "###0.000";
constexpr const char* kVolumeMask = "#,###,##0.00";
constexpr const char* kDischargeUnit = "  (m3/s)  ";
// Bytes of the unit row's cells, which size the columns: level, discharge, spillway, storage.
constexpr int kLevelUnitBytes = 9, kDischargeUnitBytes = 10, kSpillwayUnitBytes = 12, kVolumeUnitBytes = 13;

// Character height (mm) of the table by the number of facilities and the paper: landscape 3.0 from
// nine facilities, else 3.8; portrait 3.8 up to three, else the least height of a table.
float TableFont(int facilities, bool landscape)
{
    if (landscape) return facilities >= 9 ? 3.0f : 3.8f;
    if (facilities <= 3) return 3.8f;
    return kLeastTableMm;
}

// `name` centred in `bytes` bytes: half the spare blanks in front (halves to even), the rest behind.
std::string Centred(const std::string& name, int bytes)
{
    const int d = bytes - AnsiLenB(name);
    if (d <= 0) return name;
    const int front = static_cast<int>(RoundHalfEven(d / 2.0));
    return std::string(static_cast<std::size_t>(front), ' ') + name + std::string(static_cast<std::size_t>(d - front), ' ');
}

// The name of facility i of kind `kind` when it has none of its own.
std::string KindName(int kind, int i)
{
    switch (kind) {
    case kOutletRaisedOrifice:
    case kOutletRectOrifice:
    case kOutletCircOrifice:
    case kOutletTrapWeir: return "  ｵﾘﾌｨｽ" + FormatR(i, "#0 ");
    case kOutletConstInfil: return "   浸 透  ";
    case kOutletPump: return "   ﾎﾟﾝﾌﾟ  ";
    case kOutletTrench: return "   ﾄﾚﾝﾁ   ";
    case kOutletBottom: return "   池 底  ";
    case kOutletInfilPond: return "  浸透池  ";
    case kOutletCylBasin: return " 円筒ます ";
    case kOutletRectBasin: return " 矩形ます ";
    case kOutletLargeInfil: return " 大型浸透 ";
    default: return "";
    }
}

// A run of discharge columns printed as one table: discharges first..last (n + 1 the spillway,
// n + 2 the total) after the level column, and the storage column when `volume`.
struct ColumnPart {
    int first = 1, last = 0;
    bool volume = false;
    float fontMm = 0;  // the character height of every part of the table
};

class HqvTable {
public:
    explicit HqvTable(PagePrinter& pp)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), c_(m_.CurSectionCase)
    {
        n_ = m_.OutletFacilityCount.get(st_, p_);
        rows_ = m_.HqRowCount.get(st_, p_);
        raised_ = m_.OrificeRaiseRule == 1;
        flow_ = m_.FlowFormat;
    }

    void print()
    {
        const std::vector<ColumnPart> parts = columnParts();
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (k > 0) pp_.breakPage(0);
            // each part of columns has sheets of its own and stands centred on landscape paper by its
            // own width (the table keeps no state of its own beyond the model's, so the measuring run
            // draws the part through a table of its own printer)
            const bool firstPart = k == 0;
            PrintCentredOnLandscape(pp_, [&](PagePrinter& p) { HqvTable(p).printPart(parts[k], firstPart); });
        }
        pp_.endSection(pp_.endsReport(kItemHqvTable));
    }

private:
    int columnsPerDischarge() const { return raised_ ? 2 : 1; }

    // The discharge column of the table's j-th discharge: facility j of the outlet sheet (j <= n)
    // from the routing slot that holds it, the spillway (n + 1) and the total (n + 2) as they are.
    int slotOf(int j) const { return j <= n_ ? RoutingSlotOf(m_, st_, p_, c_, j) : j; }

    // The discharges split so that no part needs more than the page buffer's columns and header
    // cells or more than the printable width: the level column, the discharges, and the storage
    // column in the last part. Widths are those of the unit row, which sizes the columns.
    // The parts at the height of the table's facilities, or at the largest height below it (not
    // under the least height of a table) that needs no more parts than the least height does.
    std::vector<ColumnPart> columnParts() const
    {
        constexpr float kStepMm = 0.05f;
        const CellBytes cells = cellBytes();
        const std::size_t fewest = columnParts(kLeastTableMm, cells).size();
        float font = TableFont(n_, m_.PaperOrientation == kPaperLandscape);
        std::vector<ColumnPart> parts = columnParts(font, cells);
        while (parts.size() > fewest && font - kStepMm >= kLeastTableMm) {
            font -= kStepMm;
            parts = columnParts(font, cells);
        }
        if (parts.size() > fewest) parts = columnParts(font = kLeastTableMm, cells);
        for (ColumnPart& part : parts) part.fontMm = font;
        return parts;
    }

    // The bytes the data cells take in their columns (CellRoomBytes), at least their units': the
    // level column, each discharge's column and its column after the rain, and the storage column.
    struct CellBytes {
        int level = kLevelUnitBytes, volume = kVolumeUnitBytes;
        std::vector<int> entered, afterRain;  // discharge j at j - 1
    };
    CellBytes cellBytes() const
    {
        CellBytes b;
        for (int j = 1; j <= n_ + 2; ++j) {
            b.entered.push_back(dischargeBytes(j));
            b.afterRain.push_back(j == n_ + 1 ? kSpillwayUnitBytes : kDischargeUnitBytes);
        }
        for (int r = 1; r <= rows_; ++r) {
            b.level = std::max(b.level, CellRoomBytes(FormatR(m_.HqLevel.get(c_, r), kLevelMask)));
            b.volume = std::max(b.volume, CellRoomBytes(FormatR(m_.HqVolume.get(c_, r), kVolumeMask)));
            for (int j = 1; j <= n_ + 2; ++j) {
                const int k = slotOf(j);
                const auto at = static_cast<std::size_t>(j - 1);
                b.entered[at] = std::max(b.entered[at], CellRoomBytes(FormatR(m_.HqDischarge.get(c_, kSetAsEntered, k, r), flow_)));
                if (raised_)
                    b.afterRain[at] = std::max(
                        b.afterRain[at],
                        CellRoomBytes("(" + FormatR(m_.HqDischarge.get(c_, kSetAfterRain, k, r), flow_) + ")"));
            }
        }
        return b;
    }

    std::vector<ColumnPart> columnParts(float font, const CellBytes& cells) const
    {
        const int per = columnsPerDischarge();
        const int capacity = std::min((kPageTextColumns - 2) / per, kHeaderCells - 2);
        const double room = m_.PrintWidthMm - kBlockLeadMm;
        // a column's millimetres as the table prints it: widened so that its rounding keeps its texts whole
        auto widthOf = [&](int bytes) { return TableWidthMm(m_, {bytes}, font); };
        auto dischargeWidth = [&](int j) {
            const auto at = static_cast<std::size_t>(j - 1);
            return widthOf(cells.entered[at]) + (per - 1) * widthOf(cells.afterRain[at]);
        };
        std::vector<ColumnPart> parts;
        ColumnPart part;
        double width = widthOf(cells.level);
        for (int j = 1; j <= n_ + 2; ++j) {
            const double w = dischargeWidth(j) + (j == n_ + 2 ? widthOf(cells.volume) : 0.0);
            const int count = part.last - part.first + 1;
            if (count > 0 && (count + 1 > capacity || width + w > room)) {
                parts.push_back(part);
                part = ColumnPart{j, j - 1, false};
                width = widthOf(cells.level);
            }
            part.last = j;
            width += dischargeWidth(j);
        }
        part.volume = true;
        parts.push_back(part);
        return parts;
    }

    void printPart(const ColumnPart& part, bool firstPart)
    {
        heading(firstPart);
        ClearTableBuffer(m_);
        m_.TableFontSize = part.fontMm;
        headingRows(part);
        const int step = HqvRowStep(m_.HqvPrintPitch, m_.DischargePitch.get(st_, p_));
        note(step);
        if (part.first <= n_ + 1 && n_ + 1 <= part.last) rimNote();
        const std::vector<int> printed = HqvPrintedRows(rows_, step);
        int top = m_.PrintLineNo;  // the first line of the current row of blocks
        int counter = 0, across = 1, count = 0;
        std::vector<int> widths;  // the columns' widths (bytes) over the part's blocks so far
        for (std::size_t i = 0; i < printed.size(); ++i) {
            ++count;
            dataRow(part, count + kHeadingRows, printed[i]);
            const bool last = i + 1 == printed.size();
            if (!last && count + top + kBlockSpareLines < m_.LinesPerPage) continue;
            ++counter;
            if (counter > across) {
                counter = 1;
                pp_.breakPage(0);
                top = 0;
            }
            m_.TableRuleCount = 2;
            m_.TableRuleRows(1) = kHeadingRows;
            m_.TableRuleRows(2) = static_cast<int16_t>(count);
            float offset = BlockOffsetMm(m_, kBlockGapMm, counter - 1, kBlockLeadMm);
            m_.PrintLineNo = top;
            float h = m_.TableFontSize;
            // every column as wide as its widest cell (a section wider than its unit), alike in
            // every block of the part
            widths = WidenColumnsToCells(m_, kHeadingRows + count, widths);
            for (std::size_t k = 0; k < widths.size(); ++k) {
                widths[k] = RoomAtHeight(m_, widths[k], h);
                PadCentred(m_.PageText(1, static_cast<int>(k) + 1), widths[k]);
            }
            // the first block's lead, less where the widened columns would reach past the right
            // margin (the outer rules half a millimetre beyond the columns)
            constexpr float kFrameMm = 0.5f;
            if (counter == 1)
                offset = std::clamp(m_.PrintRightMm - m_.PrintLeftMm - TableWidthMm(m_, widths, h) - kFrameMm, 0.0f,
                                    offset);
            PrintTableBuffer(pp_, m_.PrintLeftMm + offset, 0, 0, h, 0, 0);
            if (counter == 1) across = BlocksAcross(m_, kBlockGapMm);  // from the first block's width
            if (counter % across == 0 && !last) top = 0;  // the next block opens a page
            count = 0;
            ClearTableBuffer(m_);
            headingRows(part);
        }
    }

    // Steps 1 and 2: the heading at the top of the page and the pond's line; the first page of the
    // table starts the section of the page list.
    void heading(bool firstPart)
    {
        const int stages = m_.stageBound();
        if (firstPart && (st_ == stages || m_.PrintEveryStage == 1)) m_.SectionIndex = kSectionHqv;
        m_.PrintLineNo = 0;
        std::string text = FormatR(m_.HeadingNumber, "0") + kHeading + "(計算水位ピッチ=" +
                           FormatR(m_.DischargePitch.get(st_, p_), "0.00") + "m)";
        const int cases = m_.SectionCaseCount.get(st_, p_);
        if (cases != 1 && !(m_.OrificeCaseMode == kPrintHydroFileCase && c_ == m_.HydroFileCase.get(st_, p_)))
            text += "--- Case No." + VbFormat(c_, "0") + " / Case No." + VbFormat(cases, "0");
        line(text);
        m_.PrintLineNo += 1;
        if (stages > 1) {
            m_.PrintLineNo += 1;
            line(std::string(kCaptionBlanks, ' ') + FormatR(st_, "#0") + "段目" +
                 kCircledNumerals[static_cast<std::size_t>(std::clamp(p_, 1, 10) - 1)] + "(" +
                 m_.PondFileName.get(st_, p_) + ")");
        }
    }

    void line(const std::string& text)
    {
        pp_.printLine({.text = text, .advance = 0});
    }

    // Step 6: the note when the printed rows leave out the table's last pitch.
    void note(int step)
    {
        if (rows_ / step * step == rows_) return;
        m_.PrintLineNo += 1;
        const std::string text = "   実際の計算は、" + VbFormat(m_.HqLevel.get(c_, 1), kLevelMask) + "m～" +
                                 VbFormat(m_.HqLevel.get(c_, rows_), kLevelMask) + "mまでを" +
                                 VbFormat(m_.DischargePitch.get(st_, p_), "0.00") +
                                 "mピッチごとに計算した放流量・貯留量を使用した。";
        pp_.prnWrapped(text, kNoteIndent);
        m_.PrintLineNo += 1;
    }

    // Above the HWL the spillway column holds the overflow over the pond rim besides the spillway's
    // own formula: the note gives that term with its coefficient and the rim length.
    void rimNote()
    {
        const double rim = m_.PondCircumference.get(st_, p_);
        const double hwl = m_.PondHWL.get(st_, p_);
        if (!(rim > 0) || rows_ < 1 || !(m_.HqLevel.get(c_, rows_) > hwl)) return;
        m_.PrintLineNo += 1;
        pp_.prnWrapped("   HWL=" + VbFormat(hwl, kLevelMask) + "mを超える水位の洪水吐放流量は池周囲からの越流量を含む。",
                       kNoteIndent);
        m_.PrintLineNo += 1;
        pp_.prnUnitText({.x = m_.PrintLeftMm, .y = pp_.lineY(),
                         .text = "      Qr = C2･L(H-HWL)**1.5  (C2=" +
                                 VbFormat(m_.OutletRtC2.get(st_, p_, n_ + 1, c_), "0.000") +
                                 ", L=" + VbFormat(rim, "#,##0.000") + "m)"});
        m_.PrintLineNo += 1;
    }

    // Step 7: the cells of table row r in buffer row `row`.
    void dataRow(const ColumnPart& part, int row, int r)
    {
        int col = 1;
        m_.PageText(row, col) = FormatR(m_.HqLevel.get(c_, r), kLevelMask);
        for (int j = part.first; j <= part.last; ++j) {
            const int k = slotOf(j);
            m_.PageText(row, ++col) = FormatR(m_.HqDischarge.get(c_, kSetAsEntered, k, r), flow_);
            if (raised_) m_.PageText(row, ++col) = "(" + FormatR(m_.HqDischarge.get(c_, kSetAfterRain, k, r), flow_) + ")";
        }
        if (part.volume) m_.PageText(row, ++col) = FormatR(m_.HqVolume.get(c_, r), kVolumeMask);
    }

    // Step 8: the names (header row 0) and the rows of units, levels and sections (rows 1..3).
    void headingRows(const ColumnPart& part)
    {
        const int per = columnsPerDischarge();
        int col = 1, cell = 1;
        auto column = [&](const std::string& name, int span, const std::string& unit) {
            m_.PageText(0, cell) = name;
            m_.PageColumnWidths(1, cell) = static_cast<float>(span);
            for (int k = 0; k < span; ++k) m_.PageText(1, col + k) = unit;
            ++cell;
        };
        column(" 水  位 ", 1, "  H(m)   ");
        m_.PageText(3, 1) = "断面";
        for (int j = part.first; j <= part.last; ++j) {
            ++col;
            const DischargeHeads h = dischargeHeads(j);
            column(h.name, per, h.unit);
            m_.PageText(2, col) = h.level;
            m_.PageText(3, col) = h.section;
            col += per - 1;
        }
        if (part.volume) {
            ++col;
            column("  貯 留 量   ", 1, "    V(m3)    ");
        }
    }

    // The heading cells of the table's j-th discharge: its name (row 0), unit (row 1, which sizes
    // its columns), sill or crest level (row 2) and opening (row 3).
    struct DischargeHeads {
        std::string name, unit, level, section;
    };
    DischargeHeads dischargeHeads(int j) const
    {
        if (j <= n_) {
            const int k = slotOf(j);
            const int kind = m_.OutletRtShape.get(st_, p_, k, c_);
            std::string name = m_.OutletNameSorted.get(st_, p_, k, c_);
            if (name.empty()) name = KindName(kind, j);
            return {Centred(name, 10), kDischargeUnit,
                    "HL" + VbFormat(j, "#0") + "=" + VbFormat(m_.OutletRtLevel.get(st_, p_, k, c_), kLevelMask),
                    sectionText(k, kind, false)};
        }
        if (j == n_ + 1) {
            std::string name = m_.OutletNameSorted.get(st_, p_, j, c_);
            if (name.empty()) name = "洪水吐放流量";
            return {Centred(name, 12), "   (m3/s)   ", SpillwayLevelCell(m_, st_, p_, n_, "###0.000  "),
                    sectionText(j, m_.OutletRtShape.get(st_, p_, j, c_), true)};
        }
        return {"放流量合計", kDischargeUnit, "", ""};
    }

    // Bytes of the j-th discharge's first column: its unit's, or the room its widest heading cell
    // takes (the table widens a column to its widest cell).
    int dischargeBytes(int j) const
    {
        const DischargeHeads h = dischargeHeads(j);
        int bytes = AnsiLenB(h.unit);
        for (const std::string* cell : {&h.level, &h.section}) bytes = std::max(bytes, CellRoomBytes(*cell));
        if (columnsPerDischarge() == 1) bytes = std::max(bytes, CellRoomBytes(h.name));
        return bytes;
    }

    // Row 3: the opening of facility i (the spillway with `spillway`) by its kind.
    std::string sectionText(int i, int kind, bool spillway) const
    {
        const float bl = m_.OutletRtBL.get(st_, p_, i, c_);
        const float dl = m_.OutletRtDL.get(st_, p_, i, c_);
        const float diameter = RoutingCopyDiameter(m_, st_, p_, i, c_);
        const char* width = spillway ? "##0.000" : "0.000";
        const bool rect = spillway ? (kind == kOutletRectOrifice || kind == kOutletRectWeir)
                                   : (kind == kOutletRaisedOrifice || kind == kOutletRectOrifice);
        if (rect) return "□" + FormatR(bl, width) + "×" + FormatR(dl, "0.000");
        if (kind == kOutletCircOrifice) return "φ" + FormatR(diameter, width);
        if (kind == kOutletTrapWeir)
            return "v" + FormatR(bl, width) + " 1:" + VbFormat(m_.OutletRtM2.get(st_, p_, i, c_), "##0.00");
        return "";
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_, c_;
    int n_ = 0, rows_ = 0;
    bool raised_ = false;
    std::string flow_;
};

}  // namespace

int HqvRowStep(int printPitch, float pitchM)
{
    if (printPitch != kHqvPrintThinned || pitchM <= 0.0f) return 1;
    return std::max(1, static_cast<int>(RoundHalfEven(static_cast<double>(kRowsPerTenthM / pitchM))));
}

std::vector<int> HqvPrintedRows(int rows, int step)
{
    std::vector<int> printed;
    if (rows <= 0) return printed;
    step = std::max(step, 1);
    for (int r = 1; r <= rows; r += step) printed.push_back(r);
    if (printed.back() != rows) printed.push_back(rows);
    return printed;
}

void PrintHQVTable(PagePrinter& pp) { HqvTable(pp).print(); }

}  // namespace kelvo::report
