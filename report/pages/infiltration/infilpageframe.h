// The frame the infiltration facilities' pages share: their arguments (page mode, scale, origin and
// text height in and out, facility or kind, position), the label form (asked for by origin x 0:
// the screens' sketches, names instead of values, the page's own origin written back) and the
// value form (the reports), where the values come from (a pond's outlet report copies at case 1, or
// the unit design infiltration tool's tables), the position texts, the correction texts and the
// infiltration amount at H=D. A page is one block drawn at its origin: a point (a, b) of a page
// stands at (x + a × scale, y + b × scale) mm, y downwards; the caller owns the sheet.
#pragma once

#include <string>
#include <string_view>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// Page modes.
inline constexpr int kInfilFacilityMode = 1;  // a facility of the current pond's outlet tables
inline constexpr int kInfilUnitMode = 2;      // a kind and position of the unit design infiltration tool
// Colours of the pages: the label form's heading and item names, everything else.
inline constexpr int kInfilLabelColour = 9;  // light blue
inline constexpr int kInfilBlack = 0;
// The unit design tool's kinds the pages here draw.
inline constexpr int kTaniTrench = 1, kTaniRectBasin = 3;
// The outline pen of the sketches (mm); the thin pen is ThinLineWidth.
inline constexpr float kInfilOutlineMm = 0.5f;
// The label form's formula lines are at most this share of their pitch high.
inline constexpr float kInfilLabelLineShare = 0.8f;
// The case titles of the unit design value form stand this high (mm) whatever the scale.
inline constexpr float kInfilCaseTitleMm = 3.0f;
// The report's formula lines stand this many times their text height apart, so that a raised unit
// or power ("m3") clears the line above it.
inline constexpr float kInfilReportFormulaPitch = 4.0f / 3.0f;

// The arguments of a page, origin and text height in and out.
struct InfilPageArgs {
    int mode = kInfilFacilityMode;
    float scale = 1.0f;  // mm per drawing unit: 1 in the reports, the zoom 1..3 on a screen
    float x = 0;         // left edge (mm); 0 asks for the label form, which writes its own origin back
    float y = 0;         // top (mm); replaced in the label form
    float height = 0;    // text height (mm); replaced in the label form
    int item = 0;        // facility mode: the facility's number (compact order 1..10, 0 none); unit mode: the kind 1..6
    int position = 0;    // unit mode: the infiltration position 1..5; facility mode: not read
    bool reportFormulas = false;  // value form of facility mode: the formula lines at the report's pitch
};

// The text of infiltration position `code` (1 "側面･底面浸透" .. 5 "片側面浸透"); "" for another.
std::string_view InfilPositionText(int code);

// The label form's text height (mm): 2 up to scale 1, 3 up to 2, 4 above.
float InfilLabelTextMm(float scale);

// Whether a rectangular basin of width w and length l (m) is square: both rounded to 0.001 m as
// Int(x × 1000 + 0.5001) / 1000 are equal.
bool InfilSquareBasin(float w, float l);

// The width row 1..3 of the square basin's formulas for width w (m), the calculation's rule:
// 1 for 0 ≤ w ≤ 1, 2 for 1 < w ≤ 10, 3 otherwise (wider, or a negative width).
int SquareWidthRow(float w);

// One page call's drawing: the origin and scale of the arguments (read anew at every point, since
// the unit design pages move their origin), the text height, the form and the correction texts.
class InfilPage {
public:
    InfilPage(PagePrinter& pp, InfilPageArgs& a);

    PagePrinter& pp() { return pp_; }
    Model& m() { return m_; }
    InfilPageArgs& args() { return a_; }
    bool facilityMode() const { return a_.mode == kInfilFacilityMode; }
    float k() const { return a_.scale; }
    float h() const { return a_.height; }
    // The height of a formula line 2 units under the one before: the page's, but in the label form,
    // whose text may be as high as its lines stand apart, at most kInfilLabelLineShare of that pitch,
    // so that a raised unit or power clears the line above.
    float lineHeight() const;
    // Starts the formula block, whose first line stands `firstLine` units under the origin. In the
    // main report's value form (reportFormulas) and in the unit design report's blocks (unit mode,
    // value form) the block's lines, 2 units apart on the screens, stand
    // kInfilReportFormulaPitch text heights apart: every point more than 2 units above the first
    // line (the sketch) stays, every point under it moves down with the lines. Called once, after
    // the sketch.
    void formulaLines(float firstLine);
    // The distance (mm) of two formula lines 2 units apart.
    float formulaPitchMm() const;
    // Whether the label form was asked for (set by labelForm).
    bool label() const { return label_; }
    // The label form: origin (x, y) and text height written into the arguments.
    void labelForm(float x, float y);
    // The point (a, b) in mm; under the formula block's start, b follows the block's pitch (formulaLines).
    float X(float a) const { return a_.x + a * a_.scale; }
    float Y(float b) const
    {
        return b <= anchor_ ? a_.y + b * a_.scale : a_.y + (anchor_ + (b - anchor_) * stretch_) * a_.scale;
    }
    // Moves the origin by (da, db) drawing units (the caller's variables).
    void moveOrigin(float da, float db);

    // Texts anchored at their bottom left; a height of 0 takes the page's.
    void text(float a, float b, const std::string& t, int colour = kInfilBlack, float heightMm = 0);
    void unitText(float a, float b, const std::string& t, int colour = kInfilBlack, float heightMm = 0);
    void unitTextMm(float xMm, float b, const std::string& t, float heightMm = 0);
    void thin(float a1, float b1, float a2, float b2);
    void outline(float a1, float b1, float a2, float b2);
    void box(float a1, float b1, float a2, float b2, float widthMm);
    // A circle of radius r drawing units (rMm: millimetres whatever the scale).
    void circle(float a, float b, float r, float widthMm);
    void circleMm(float a, float b, float rMm, float widthMm);
    void ellipse(float a1, float b1, float a2, float b2, double start, double end, float widthMm);
    void polygon(float a1, float b1, float a2, float b2, float a3, float b3, float a4, float b4, float widthMm);
    // Dimensions: vertical (PrintTextAngleMode 1 around it unless `upright`), along a line (mode 2
    // around it when `slanted`).
    void dimV(float a, float b1, float b2, const std::string& t, int side, int end, int colour, bool upright = false);
    void dimH(float a1, float b1, float a2, float b2, const std::string& t, int side, int end, int colour,
              bool slanted = false);
    void groundMark(float a, float b);
    void levelMark(float a, float b, const std::string& t);
    // An arrow: shaft from (a1, b1) to its tip (a2, b2), head strokes from the tip to (h1a, h1b)
    // and (h2a, h2b), thin and black.
    void arrow(float a1, float b1, float a2, float b2, float h1a, float h1b, float h2a, float h2b);

    // The correction text of the facility code with this page's mode as head letter and the
    // page's additional-head flag.
    std::string correction(int code, int layout, int form, float d = 0, float w = 0, float l = 0,
                           int variant = 0) const;
    // Prints an "@"-lined text at xMm from the line counter `line` on (line n at base + n × scale),
    // 2 units a line, heightMm high (0: the page's height); the new counter.
    int atLines(std::string text, float xMm, float base, int line, float heightMm = 0);
    // Facility mode, value form, facility 1 or more: "H=Dの浸透量Qd=" and the OutletQdText of the
    // facility FindSameFacility finds, through atLines; the counter unchanged when none is found.
    int qdLine(float xMm, float base, int line);

    // The additional-head flag of the page: the facility's OutletRepAddHead (the report copy) in
    // facility mode with a facility number of 1 or more, else 1.
    int headFlag() const { return headFlag_; }
    // The position code: the facility's OutletRepInfilPos (slot `item` of the report copy), 1
    // without a facility, the argument in unit mode.
    int position() const { return position_; }
    // Whether the page prints a facility of the pond (facility mode, number 1 or more).
    bool hasFacility() const { return facilityMode() && a_.item >= 1; }

    // Report copies of the facility at case 1 (0 without a facility).
    float repDL() const;
    float repBL() const;
    float repC1() const;
    float repLenN() const;
    float repM2() const;
    float repC2() const;
    float repCw() const;
    float repCm() const;
    double printLevel() const;

private:
    PagePrinter& pp_;
    Model& m_;
    InfilPageArgs& a_;
    bool label_ = false;
    // The formula block's stretch: points more than anchor_ units under the origin stand stretch_
    // times as far under it.
    float anchor_ = 0;
    float stretch_ = 1;
    int headFlag_ = 1;
    int position_ = 1;
};

}  // namespace kelvo::report
