// The channel conditions of a lateral-overflow pond (see lateralconditions.h).
#include <algorithm>
#include <string>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/lateral/channelsectionfigure.h"
#include "report/pages/lateral/lateralblocks.h"
#include "report/pages/lateral/lateralconditions.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Prints the channel-conditions section for the current stage and pond, every value being read
// from the model. The section data kind picks the body: dimension tables followed by a pair of
// cross-section figures, or level tables; the start-section table and the allowable release follow
// whatever the kind. The steps share the model's PrintLineNo as their cursor, so each starts where
// the one before left it and their order fixes the layout. The dimension tables also leave their
// row pitch in step_ for the coordinate table that can follow them.
constexpr float kLineMm = 5.0f;
constexpr float kTextMm = 4.0f;
constexpr float kTableMm = 9;
constexpr float kFigureDxMm = 20;
constexpr float kFigureGapMm = kSectionFigurePairGapMm;
constexpr int kCellBytes = 88;           // a coordinate cell
constexpr int kLevelRows = 7;            // levels of a level table printed
constexpr double kNoCrest = 1000;        // PointCrestLevel where the point has no weir
// Codes of SectionDataKind once rounded. With a code outside these three, print() leaves out
// tables and figures of the sections and goes straight on to the start-section table.
constexpr int kDataDimensions = 1, kDataLevelWidth = 2, kDataLevelWidthPerimeter = 3;
constexpr const char* kShapeNames[] = {"単断面", "複断面", "座　標"};
constexpr const char* kFigureCaption = "河道断面(越流堰下流端-左 越流堰上流端-右)";

// Pads by the AnsiLenB count, the same measure coordinateLines tests against kCellBytes, so both
// agree on when a cell is full.
std::string PadBytes(std::string s, int bytes)
{
    return s + Blanks(bytes - AnsiLenB(s));
}

class ChannelConditions {
public:
    explicit ChannelConditions(PagePrinter& pp) : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond)
    {
        // counts and codes of a damaged file stay within the tables (the pond check refuses them
        // before a calculation)
        const float points = m_.CalcSectionCount.get(st_, p_, 1);
        // The limit is applied before the cast to int, so a huge count becomes kLatSections
        // instead of overflowing. Anything below 1, or not a number, gives 0, and the section
        // tables and figures then return without printing.
        points_ = points >= 1.0f ? static_cast<int>(RoundHalfEven(std::min(points, static_cast<float>(kLatSections)))) : 0;
        // Mode 1 starts the dimension tables at point 2, mode 2 at point 1; an unexpected rule
        // value falls into mode 2.
        mode_ = RoundHalfEven(m_.WidthChangeRule.get(st_, p_, 1)) == 1.0f ? 1 : 2;
        // Taken over without a range check: a point outside the reach simply underlines no row in
        // u(), and figures() replaces it with point 1.
        weirEnd_ = m_.WeirDownPoint.get(st_, p_);
    }

    void print()
    {
        pp_.pageCheck(15, -2);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        line("  " + headingNumber() + "河道の条件");
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        line(std::string("    ○計算断面諸元(ｱﾝﾀﾞｰﾗｲﾝは堰下流端") +
             (mode_ == 1 ? "､越流堰上下流端入力データによりその間は計算)" : ")"));
        ++m_.PrintLineNo;
        const int kind = static_cast<int>(RoundHalfEven(m_.SectionDataKind.get(st_, p_, 1)));
        if (kind == kDataDimensions) {
            dimensionTables();
            figures();
        } else if (kind == kDataLevelWidth || kind == kDataLevelWidthPerimeter) {
            levelTables(kind == kDataLevelWidthPerimeter);
        }
        startTable();
        pp_.pageCheck(3, -2);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        m_.PrintText = "    ○下流河川への許容放流量  Qc=" + VbFormat(m_.AllowableQc.get(st_, p_), m_.FlowFormat) + "(m3/s)";
        pp_.prnUnitText({.x = m_.PrintLeftMm, .y = y(), .text = m_.PrintText});
    }

private:
    float y() const { return pp_.lineY(); }
    // Prints without moving the cursor (advance 0), so the caller has to change PrintLineNo itself
    // before the next text, or both land on the same line.
    void line(const std::string& t)
    {
        pp_.printLine({.text = t, .advance = 0});
    }
    // The number depends on how many optional sections apply: (3) with neither outlets nor inflow
    // from rain, (4) with one of them, (5) with both.
    std::string headingNumber() const
    {
        const bool outlets = m_.LatOutletPresent.get(st_, p_) == 1;
        const bool rain = m_.InflowMethod.get(st_, p_) == kInflowFromRain;
        return outlets ? (rain ? "(5)" : "(4)") : (rain ? "(4)" : "(3)");
    }
    int shape(int q) const { return static_cast<int>(RoundHalfEven(m_.CalcSectionShape.get(st_, p_, 1, q))); }
    // A code outside 1..3 gives an empty name, which keeps the index into kShapeNames within its
    // three entries.
    std::string shapeName(int q) const
    {
        const int s = shape(q);
        return s >= 1 && s <= 3 ? kShapeNames[s - 1] : "";
    }
    // Prefix for the cells of the row at the weir's downstream end. Number and name cells go
    // without it, and so do cells left blank.
    std::string u(int q) const { return q == weirEnd_ ? kUnderlineMark : ""; }

    // The coordinate cell lines of point q: pairs appended while the cell stays within 88 bytes.
    std::vector<std::string> coordinateLines(int q) const
    {
        // Starting with one empty line means a point without coordinates still returns one blank
        // padded cell, so callers can rely on at least one line.
        std::vector<std::string> lines(1);
        const int n = static_cast<int>(RoundHalfEven(m_.ChannelSectionPointCount.get(st_, p_, 1, q)));
        for (int j = 1; j <= n; ++j) {
            const std::string pair = "(" + VbFormat(m_.ChannelSectionX.get(st_, p_, 1, q, j), "#####0.0##") + "," +
                                     VbFormat(m_.ChannelSectionY.get(st_, p_, 1, q, j), "#####0.0##") + ")";
            // A pair is never split, and exactly 88 bytes still fit: pairs such as "(12.5,3.25)"
            // take 11 bytes, so eight fill a line and the ninth opens the next. The empty() test
            // stops an overlong single pair from leaving a blank line before it.
            if (!lines.back().empty() && AnsiLenB(lines.back() + pair) > kCellBytes) {
                lines.back() = PadBytes(lines.back(), kCellBytes);
                lines.emplace_back();
            }
            lines.back() += pair;
        }
        lines.back() = PadBytes(lines.back(), kCellBytes);
        return lines;
    }

    // Picks one of two forms. When all the printed points are coordinate sections, the coordinates
    // go in the table's last column; otherwise the dimensions get columns, and coordinate points
    // are listed again in a table of their own.
    void dimensionTables()
    {
        // Mode 1 gives 2 and mode 2 gives 1. The printed number q + mode_ - 2 makes up for it, so
        // the first row is No 1 either way.
        const int from = 3 - mode_;
        if (points_ < from) return;
        int compound = 0, coordinates = 0;
        for (int q = from; q <= points_; ++q) {
            compound += shape(q) == 2;
            coordinates += shape(q) == 3;
        }
        // Compares with the number of printed points, not points_: with 5 points in mode 1 only
        // points 2 to 5 count, so four coordinate sections are enough.
        const bool formA = coordinates == points_ - from + 1;
        const bool landscape = m_.PaperOrientation == kPaperLandscape;
        const bool large = m_.PrinterFontScale == kFontScale11pt;
        float size = 0;
        if (formA) {
            size = landscape ? 2.8f : 2.0f;
            step_ = landscape ? 3.0f : 2.0f;
        } else if (compound > 0) {
            size = landscape ? (large ? 2.6f : 2.8f) : (large ? 1.6f : 1.8f);
            step_ = landscape ? 3.0f : 2.0f;
        } else {
            size = landscape ? (large ? 3.6f : 3.8f) : (large ? 2.3f : 2.5f);
            step_ = landscape ? 4.0f : 2.5f;
        }
        // never under the least report size: a table too wide for the page then prints in parts,
        // each with the point's number and name
        if (size < kLeastTextMm) {
            size = kLeastTextMm;
            // The pitch grows with the letters, because a pitch below the text height would make
            // the rows overlap.
            step_ = std::max(step_, kLeastTextMm);
        }
        // Continuation rows of the current point's coordinates. The page test captures it by
        // reference, so it has to be declared before the blocks and set before itemDone for the
        // test to count them.
        int extra = 0;
        LateralBlocks::Layout layout{.offsetMm = kTableMm, .fontMm = size, .reserve = 0, .bandAdvance = true,
                                     .stepMm = step_, .keepColumns = 2};
        if (formA)
            layout.full = [&](int rows) {
                // LinesPerPage is converted to this table's finer pitch, and ten rows are held
                // back. With 60 lines a page and a pitch of 3 mm the limit is 60 rows, so the page
                // counts as full once PrintLineNo, rows and extra add up to 50.
                return static_cast<float>(m_.LinesPerPage) * 4 / (step_ + 1) <=
                       static_cast<float>(m_.PrintLineNo + rows + extra + 10);
            };
        else
            layout.full = [&](int rows) {
                // Int drops the fraction before comparing, which can end the page a row earlier:
                // 60 lines at a pitch of 3 mm give 68.57, cut to 68, so a sum of 68 is already
                // full.
                return Int(static_cast<double>(m_.LinesPerPage) * 4 / (step_ + 0.5)) <= m_.PrintLineNo + rows + 10;
            };
        // One compound point is enough to add the four floodplain and levee columns for the whole
        // table; single-section rows then print their stored values there too.
        const bool withCompound = compound > 0;
        LateralBlocks blocks(pp_, layout, [&] { formA ? headerA() : headerB(withCompound); });
        for (int q = from; q <= points_; ++q) {
            const int r = blocks.addRow();
            blocks.cell(r, 1) = VbFormat(q + mode_ - 2, "##0") + " ";
            blocks.cell(r, 2) = m_.CalcSectionName.get(st_, p_, 1, q);
            blocks.cell(r, 3) = u(q) + VbFormat(m_.CalcSectionDistance.get(st_, p_, 1, q), "###0.000");
            blocks.cell(r, 4) = u(q) + " 1/" + VbFormat(m_.CalcSectionSlope.get(st_, p_, 1, q), "####0.0");
            blocks.cell(r, 5) = u(q) + VbFormat(m_.CalcSectionRoughness.get(st_, p_, 1, q), "#0.0000");
            const double crest = m_.PointCrestLevel.get(st_, p_, 1, q);
            extra = 0;
            if (formA) {
                blocks.cell(r, 6) = u(q) + VbFormat(m_.PointBedLevel.get(st_, p_, 1, q), "##0.000");
                // The exact comparison works because 1000 has an exact floating-point form; a
                // point holding it has no weir and gets a blank cell.
                blocks.cell(r, 7) = crest == kNoCrest ? "" : u(q) + VbFormat(crest, "##0.000");
                blocks.cell(r, 8) = u(q) + shapeName(q);
                const std::vector<std::string> lines = coordinateLines(q);
                // The first line shares the row of the point's other data, and each further one
                // opens a row that holds coordinates only.
                for (std::size_t k = 0; k < lines.size(); ++k) blocks.cell(k == 0 ? r : blocks.addRow(), 9) = lines[k];
                extra = static_cast<int>(lines.size()) - 1;
            } else {
                blocks.cell(r, 6) = u(q) + shapeName(q);
                int k = 7;
                const bool coord = shape(q) == 3;
                // Fills the next column and moves k on even when the cell is blank, so coordinate
                // points keep the later columns in line. The order of the calls must match
                // headerB.
                const auto dim = [&](float v) {
                    blocks.cell(r, k++) = coord ? "" : u(q) + VbFormat(v, "##0.000");
                };
                dim(m_.CalcSectionB.get(st_, p_, 1, q));
                dim(m_.CalcSectionDL.get(st_, p_, 1, q));
                dim(m_.CalcSectionDR.get(st_, p_, 1, q));
                dim(m_.CalcSectionHL.get(st_, p_, 1, q));
                dim(m_.CalcSectionHR.get(st_, p_, 1, q));
                if (withCompound) {
                    dim(m_.CalcSectionBL.get(st_, p_, 1, q));
                    dim(m_.CalcSectionBR.get(st_, p_, 1, q));
                    dim(m_.CalcSectionUL.get(st_, p_, 1, q));
                    dim(m_.CalcSectionUR.get(st_, p_, 1, q));
                }
                // k has run past the dimensions by now: the bed level lands in column 12, or in 16
                // when the compound columns are present, with the crest level right after it.
                blocks.cell(r, k++) = u(q) + VbFormat(m_.PointBedLevel.get(st_, p_, 1, q), " ##0.000");
                blocks.cell(r, k) = crest == kNoCrest ? "" : u(q) + VbFormat(crest, " ##0.000");
            }
            blocks.itemDone(q == points_);
        }
        blocks.finish();
        // Needed only for a mixed table, where coordinate points have blank dimension cells. It
        // relies on the size and step_ settled above.
        if (!formA && coordinates > 0) coordinateTable(from, size);
    }

    void headerA()
    {
        const char* h1[] = {" No ", " 　断面名称　 ", " 距離Lr ", "河床勾配ir", "粗度係数S", "河床高Hd", "越流堰敷高Hu", "断面形状"};
        for (int k = 0; k < 8; ++k) m_.PageText(1, k + 1) = h1[k];
        // The title takes 10 bytes, so with 39 blanks on both sides the heading is 88 bytes wide,
        // the same as a padded coordinate cell.
        m_.PageText(1, 9) = Blanks(39) + "座 標(X,Y)" + Blanks(39);
        m_.PageText(2, 3) = "(m)";
        m_.PageText(2, 6) = "(m)";
        m_.PageText(2, 7) = "(m)";
    }

    void headerB(bool compound)
    {
        std::vector<std::pair<const char*, const char*>> h = {
            {" No ", ""},           {" 　断面名称　 ", ""},         {" 距離Lr ", "(m)"},
            {"河床勾配ir", ""},      {"粗度係数S", ""},              {"断面形状", ""},
            {"河床幅B", "(m)"},      {"左岸側低水路", "法面勾配1:DL"}, {"右岸側低水路", "法面勾配1:DR"},
            {"左岸側高水敷迄", "の高さHL(m)"}, {"右岸側高水敷迄", "の高さHR(m)"}};
        // The extra columns go between the heights and the levels, which is where dimensionTables
        // writes them; changing one place without the other would put values under the wrong
        // headings.
        if (compound)
            h.insert(h.end(), {{"左岸側高水", "敷幅BL(m)"},
                               {"右岸側高水", "敷幅BR(m)"},
                               {"左岸側堤防の", "法面勾配1:UL"},
                               {"右岸側堤防の", "法面勾配1:UR"}});
        h.insert(h.end(), {{"河床高Hd", "(m)"}, {"越流堰敷高Hu", "(m)"}});
        for (std::size_t k = 0; k < h.size(); ++k) {
            m_.PageText(1, static_cast<int>(k) + 1) = h[k].first;
            m_.PageText(2, static_cast<int>(k) + 1) = h[k].second;
        }
    }

    // Lists all the points of the dimension table again under the same numbers, leaving the
    // coordinate cell empty for single and compound sections.
    void coordinateTable(int from, float size)
    {
        pp_.pageCheck(10, -1);
        ++m_.PrintLineNo;
        LateralBlocks blocks(pp_, {.offsetMm = kTableMm, .fontMm = size, .reserve = 0, .bandAdvance = true, .stepMm = step_,
                                   .keepColumns = 2},
                             [this] {
                                 m_.PageText(1, 1) = " No ";
                                 m_.PageText(1, 2) = " 　断面名称　 ";
                                 m_.PageText(1, 3) = " 距離Lr ";
                                 m_.PageText(1, 4) = "断面形状";
                                 m_.PageText(1, 5) = Blanks(44) + "座 標(X,Y)" + Blanks(44);
                                 m_.PageText(2, 3) = "(m)";
                             });
        for (int q = from; q <= points_; ++q) {
            const int r = blocks.addRow();
            blocks.cell(r, 1) = VbFormat(q + mode_ - 2, "##0") + " ";
            blocks.cell(r, 2) = m_.CalcSectionName.get(st_, p_, 1, q);
            blocks.cell(r, 3) = VbFormat(m_.CalcSectionDistance.get(st_, p_, 1, q), "###0.000");
            blocks.cell(r, 4) = shapeName(q);
            if (shape(q) == 3) {
                const std::vector<std::string> lines = coordinateLines(q);
                for (std::size_t k = 0; k < lines.size(); ++k) blocks.cell(k == 0 ? r : blocks.addRow(), 5) = lines[k];
            }
            blocks.itemDone(q == points_);
        }
        blocks.finish();
    }

    void figures()
    {
        if (points_ < 1) return;
        pp_.pageCheck(12, -1);
        ++m_.PrintLineNo;
        // Kept in a variable because the caption and both figures hang from this one height, while
        // drawing a coordinate section moves PrintLineNo.
        const float y0 = y();
        m_.PrintText = kFigureCaption;
        pp_.prnText({.x = m_.PrintLeftMm + kTableMm, .y = y0, .text = m_.PrintText});
        // the two rows of the table the caption names: the weir's downstream end (the underlined
        // row) and its upstream end, the reach's last point
        const int down = weirEnd_ >= 1 && weirEnd_ <= points_ ? weirEnd_ : 1;
        const ChannelSectionOutline left = ReachSectionOutline(m_, st_, p_, down);
        const ChannelSectionOutline right = ReachSectionOutline(m_, st_, p_, points_);
        const float x = m_.PrintLeftMm + kFigureDxMm;
        SectionFigureEnd first;
        if (left.shape == kSectionCoordinates && right.shape == kSectionCoordinates) {
            // one scale for both, the first leaving the second the room its texts need
            const CoordinatePairLayout pair = CoordinateSectionPair(pp_, left, right, x);
            // Stored in the model because a drawing with keepScale true takes its scale from
            // there; both figures of the pair are drawn that way.
            m_.SectionFigureScale = pair.scale;
            first = DrawChannelSection(pp_, left, 0, x, y0, true, pair.firstRightMm);
        } else {
            // With keepScale false a single or compound section sets the common scale from both
            // top widths: 6 m and 4 m share the figure width over 10 m, before any reduction to
            // fit. It must therefore be drawn before the right one, which starts from that stored
            // scale.
            first = DrawChannelSection(pp_, left, SectionTopWidth(right), x, y0, false);
        }
        const auto second = DrawChannelSection(pp_, right, SectionTopWidth(left), NextSectionFigureX(first, kFigureGapMm), y0, true);
        const float b = std::max(first.y, second.y);
        m_.PrintLineNo = static_cast<int16_t>(RoundHalfEven((b - m_.PrintTopMm) / kLineMm + 0.9f));
    }

    // Starts at point 2 in either mode and numbers it 1, so a reach with fewer than two points
    // prints nothing here.
    void levelTables(bool perimeter)
    {
        if (points_ < 2) return;
        LateralBlocks blocks(pp_, {.offsetMm = kTableMm, .fontMm = kTextMm, .reserve = 0, .bandAdvance = true},
                             [this, perimeter] {
                                 const char* h1[] = {" No ", " 　断面名称　 ", "  距離  ", "粗度係数", "水位No", " 水位HS ",
                                                     "水面幅BB"};
                                 for (int k = 0; k < 7; ++k) m_.PageText(1, k + 1) = h1[k];
                                 m_.PageText(2, 3) = "(m)";
                                 m_.PageText(2, 6) = "(m)";
                                 m_.PageText(2, 7) = "(m)";
                                 if (perimeter) {
                                     m_.PageText(1, 8) = " 潤辺SS ";
                                     m_.PageText(2, 8) = "(m)";
                                 }
                             });
        for (int q = 2; q <= points_; ++q) {
            for (int k = 1; k <= kLevelRows; ++k) {
                const int r = blocks.addRow();
                // Number, name, distance and roughness appear only beside the first of the point's
                // seven levels.
                if (k == 1) {
                    blocks.cell(r, 1) = VbFormat(q - 1, "##0");
                    const std::string name = m_.CalcSectionName.get(st_, p_, 1, q);
                    // Sets the name flush right in 12 bytes after a leading blank: an 8-byte name
                    // gets four blanks more.
                    blocks.cell(r, 2) = " " + Blanks(12 - AnsiLenB(name)) + name;
                    blocks.cell(r, 3) = VbFormat(m_.CalcSectionDistance.get(st_, p_, 1, q), "###0.000");
                    blocks.cell(r, 4) = VbFormat(m_.CalcSectionRoughness.get(st_, p_, 1, q), "#0.0000");
                }
                blocks.cell(r, 5) = VbFormat(k, "#0");
                blocks.cell(r, 6) = VbFormat(m_.SectionTableLevel.get(st_, p_, 1, q, k), "##0.000");
                blocks.cell(r, 7) = VbFormat(m_.SectionTableWidth.get(st_, p_, 1, q, k), "##0.000");
                if (perimeter) blocks.cell(r, 8) = VbFormat(m_.SectionTablePerimeter.get(st_, p_, 1, q, k), "##0.000");
            }
            // Called once after all seven level rows, so a point is handed over as one item rather
            // than row by row.
            blocks.itemDone(q == points_);
        }
        blocks.finish();
    }

    void startTable()
    {
        pp_.pageCheck(12, -2);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        line("    ○河道計算開始断面の水位・流量");
        ++m_.PrintLineNo;
        const int rows = static_cast<int>(RoundHalfEven(m_.StartTableRowCount.get(st_, p_, 1)));
        PrintLevelFlowTable(pp_, {.offsetMm = kTableMm, .fontMm = kTextMm, .reserve = 0, .bandAdvance = true}, rows,
                            m_.StartTableLevel, m_.StartTableFlow, "##0.000");
    }

    // Declaration order matters: members are initialised in this order, and st_ and p_ are read
    // through m_, so m_ has to stay ahead of them.
    PagePrinter& pp_;
    Model& m_;
    int st_, p_;
    int points_ = 0, mode_ = 1, weirEnd_ = 0;
    // Row pitch in mm. dimensionTables replaces this starting value, unless it returns early for
    // lack of points, in which case coordinateTable is not reached either.
    float step_ = 4;
};

}  // namespace

void PrintLateralChannelConditions(PagePrinter& pp) { ChannelConditions(pp).print(); }

}  // namespace kelvo::report
