// The drawing pieces the outlet facilities' input-item pages share: one page's frame (the report or
// the sheet variant chosen by an origin x of exactly 0, the heading, the item colour), its pens in
// sketch units, the value texts, and the discharge-formula blocks of the orifice pages, which the
// single-tank pages and the two-tank pond's pages both print.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "report/pages/outlet/facilitypageargs.h"

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

inline constexpr int kSketchBlack = 0;
inline constexpr int kSketchItemColour = 9;  // light blue: item names on a sheet
inline constexpr int kSketchMarkColour = 12; // light red: the element a sheet edits

// One page being drawn: its origin, scale, text height, variant and the pen helpers in sketch units
// (a point (a, b) stands for (x + a × scale, y + b × scale) mm).
class FacilitySketch {
public:
    using Pt = std::pair<float, float>;

    // Applies the sheet variant's set-up to `a` when a.x is 0 (see facilitypages.h) and prints the
    // heading: the sheet's in the item colour, or "No1-" + the facility number + `reportHeading`.
    FacilitySketch(PagePrinter& pp, FacilityPageArgs& a, std::string_view sheetHeading, std::string_view reportHeading);

    bool report() const { return report_; }
    int item() const { return item_; }
    // The colour of the element a sheet edits: light red on a sheet, black in the report.
    int mark() const { return report_ ? kSketchBlack : kSketchMarkColour; }
    float h() const { return h_; }
    float scale() const { return s_; }
    float X(float a) const { return x_ + a * s_; }
    float Y(float b) const { return y_ + b * s_; }
    Model& m() { return m_; }
    PagePrinter& pp() { return pp_; }
    int facility() const { return facility_; }
    // Whether a text ending at `rightMm` stays within the sheet's picture (always in the report).
    bool inPicture(float rightMm) const { return pictureRight_ <= 0 || rightMm <= pictureRight_; }
    // The picture's right edge (mm); 0 when the whole page is seen.
    float pictureRight() const { return pictureRight_; }
    // The right end (mm) of text `t` printed at xMm, estimated from its byte length (a power's
    // marks not counted).
    float textEnd(float xMm, const std::string& t) const;

    // Report copies of the facility at case 1: the pond's, or the inflow tank's calculation copy
    // when the page draws a facility of the inflow tank (its sill the slot's TankCalcSill).
    float repBL() const;
    float repDL() const;
    float repC1() const;
    float repC2() const;
    float repM2() const;
    double printLevel() const;

    void text(float a, float b, const std::string& t, int colour = kSketchBlack);
    void unitText(float a, float b, const std::string& t, int colour = kSketchBlack);
    // A label: the sheet's name of the item, or the report's text with the value.
    void label(float a, float b, const std::string& sheet, const std::string& rep);
    void line(float a1, float b1, float a2, float b2, float width, int colour = kSketchBlack);
    void thin(float a1, float b1, float a2, float b2);
    // An outline with the thin pen.
    void box(float a1, float b1, float a2, float b2);
    void fill(float a1, float b1, float a2, float b2, int colour);
    // A circle's outline with the thin pen, or a disc of `colour`; radius in sketch units.
    void circle(float a, float b, float r);
    void disc(float a, float b, float r, int colour);
    // A wall or structure with the thick pen through `points`.
    void wall(std::initializer_list<Pt> points, int colour = kSketchBlack);
    // The water surface from a1 to a2 at b with the water-level mark at aMark.
    void water(float a1, float a2, float b, float aMark);
    // Dimensions with their labels; in the report a label on side 2 (below a horizontal one, right
    // of a vertical one) stands upright clear of the dimension's marks.
    void dimH(float a1, float b, float a2, const std::string& label, int side, int colour);
    void dimV(float a, float b1, float b2, const std::string& label, int side, int colour);
    // A root formula at mm position (xMm, b): `lead`, then the root sign over `radicand`; PrintPosX
    // is left just after it.
    void root(float xMm, float b, const std::string& lead, const std::string& radicand);
    // The x (mm) an orifice formula continues at, estimated from the piece's byte length.
    float after(float xMm, const std::string& piece, float back) const;

private:
    PagePrinter& pp_;
    Model& m_;
    float x_ = 0, y_ = 0, s_ = 1, h_ = 0;
    int facility_ = 0;
    bool inflowTank_ = false;
    float pictureRight_ = 0;
    bool report_ = true;
    int item_ = kSketchBlack;
};

// Value texts of the pages: lengths "#0.000", levels "###0.000".
std::string SketchLength(float v);
std::string SketchLevel(double v);

// The discharge-formula blocks of the orifice pages, their first line at b = 21 + db (the
// single-tank pages pass 0, the two-tank pond's pages 1); C1 and C2 are the printed coefficients.
// The rectangular opening in the report: orifice, weir and the line between, the last line at
// b = lastB + db.
void RectFormulasReport(FacilitySketch& k, float db, float c1, float c2, float lastB);
// The rectangular opening on a sheet: the two coefficients with their usual values.
void RectFormulasSheet(FacilitySketch& k, float db);
// The prefectural flow formulas (C1 codes 9.0 and 9.9): two lines in the report, the codes
// explained on a sheet.
void MieFormulasReport(FacilitySketch& k, float db);
void MieFormulasSheet(FacilitySketch& k, float db);
// A circular opening routed as a circle: in the report, the orifice and the sum of small orifices
// with the values; on a sheet, with the coefficients' names.
void CircleFormulasReport(FacilitySketch& k, float db, float c1, float c2);
void CircleFormulasSheet(FacilitySketch& k, float db);
// A circular opening routed as its equivalent rectangle, on a sheet: the rectangle's formulas with
// the usual C1 right after the orifice formula.
void CircleAsRectFormulasSheet(FacilitySketch& k, float db);

}  // namespace kelvo::report
