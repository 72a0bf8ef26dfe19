// The formula section of the rectangular infiltration basin's page (see rectbasinpage.h): the
// square basin's formulas by width and faces, the oblong basin's formula with α and β, the
// additional head, and the arrows of the infiltrating faces.
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "report/pages/infiltration/alphabetatext.h"
#include "report/pages/infiltration/rectbasinpage.h"

namespace kelvo::report {

namespace {

constexpr int kUnitFirstLine = 43;
constexpr float kPlanShift = 35;          // the plan view's shift, taken back before the formulas
constexpr float kHeadTextMm = 2.0f;       // the square's β text stands this far right of the origin (mm)
constexpr float kTitleX = -3;
const std::string kContinuationBlanks(18, ' ');
const std::string kOblongBlanks(8, ' ');

// --- arrows of the infiltrating faces
void RightSide(InfilPage& k)
{
    for (int i = 1; i <= 4; ++i) {
        const float d = 2.5f * static_cast<float>(i);
        k.arrow(40.5f, 3 + d, 44, 5 + d, 42, 3 + d, 41.5f, 4.5f + d);
    }
}
void LeftSide(InfilPage& k)
{
    for (int i = 1; i <= 4; ++i) {
        const float d = 2.5f * static_cast<float>(i);
        k.arrow(6.5f, 13 + d, 3, 15 + d, 5, 13 + d, 5.5f, 14.5f + d);
    }
}
void FrontBottom(InfilPage& k)
{
    for (int i = 1; i <= 4; ++i) {
        const float a = 7 + static_cast<float>(i);
        k.arrow(a, 27.5f, a, 31, a - 1, 29, a + 1, 29);
    }
}
void RearBottom(InfilPage& k)
{
    for (int i = 1; i <= 5; ++i) {
        const float a = 22 + static_cast<float>(i), d = 1.6f * static_cast<float>(i);
        k.arrow(a, 27.5f - d, a, 31 - d, a - 1, 29 - d, a + 1, 29 - d);
    }
}

// --- the square basin's formulas: faces (0 side and bottom, 1 bottom) by width row 1..3
struct SquareFormula {
    std::array<const char*, 3> first;  // range, then pieces around Q and H: range Q f1 H f2 H
    const char* continuationHead;      // before H in the continuation ("" when H stands on the first line)
    const char* continuation;          // the rest of the continuation, up to the Cw×Cm text
};

constexpr std::array<const char*, 3> kRanges = {"     W(m)≦1   ", "  1＜W(m)≦10  ", "  10＜W(m)≦80 "};

// The first line of the formula of `faces` and width row `row` (1..3).
std::string FirstLine(int faces, int row, const RectBasinValues& v)
{
    const std::string Q = v.symbol, H = v.head, range = kRanges[static_cast<std::size_t>(row - 1)];
    if (faces == 0) {
        if (row == 1) return range + Q + "=ko×{(0.120×W+0.985)×" + H + "**2+(7.837×W+0.82)×" + H;
        if (row == 2) return range + Q + "=ko×{(-0.453×W**2+8.289×W+0.753)";
        return range + Q + "=ko×{(0.747×W+21.355)×" + H + "+1.263×W**2+4.295×W";
    }
    if (row == 1) return range + Q + "=ko×{(1.676×W-0.137)×" + H + "+1.496×W**2+0.671×W-0.015}";
    if (row == 2) return range + Q + "=ko×{(-0.204×W**2+3.166×W-1.936)";
    return range + Q + "=ko×{(1.265×W-15.670)×" + H + "+1.259×W**2+2.336×W";
}

// The continuation of that formula, up to and with its "×" before the Cw×Cm text.
std::string Continuation(int faces, int row, const RectBasinValues& v)
{
    const std::string H = v.head;
    if (faces == 0) {
        if (row == 1) return "+2.858×W-0.283}×";
        if (row == 2) return "×" + H + "+1.458×W**2+1.27×W+0.362}×";
        return "-7.649}×";
    }
    if (row == 1) return "×";
    if (row == 2) return "×" + H + "+1.345×W**2+0.736×W+0.251}×";
    return "-8.13}×";
}

class Section {
public:
    Section(InfilPage& k, const RectBasinValues& v) : k_(k), v_(v), p_(InfilPositionText(k.position())) {}

    void run();

private:
    void unit(float a, const std::string& t, float heightMm = 0)
    {
        k_.unitText(a, static_cast<float>(line_), t, kInfilBlack, heightMm > 0 ? heightMm : lineHeight());
    }
    void advance(int n) { line_ += n; }
    float base() const { return k_.args().y; }
    void at(const std::string& text, float a) { line_ = k_.atLines(text, k_.X(a), base(), line_, lineHeight()); }
    float lineHeight() const { return k_.lineHeight(); }

    // The blocks of a square basin for the page's position (value forms), or all of them (facility
    // label form).
    void squareBlocks(bool all);
    void faceBlock(int faces, const char* mark, const char* name);
    void formula(int faces, int row);
    void sideBlock();
    void headBlock();
    void oblongBlock();

    InfilPage& k_;
    const RectBasinValues& v_;
    const std::string p_;
    int line_ = 0;
};

void Section::run()
{
    const int pos = k_.position();
    const bool square = InfilSquareBasin(v_.w, v_.l);
    if (k_.facilityMode()) {
        line_ = kRectBasinFormulaLine;
        if (k_.label()) {
            RightSide(k_);
            LeftSide(k_);
            FrontBottom(k_);
            RearBottom(k_);
            advance(2);
            unit(kTitleX, " 正方形ます(W=L)");
            squareBlocks(true);
            advance(4);
            unit(kTitleX, " 矩形ます(W<L)");
            oblongBlock();
            return;
        }
        if (pos == 1 || pos == 3) {
            RightSide(k_);
            LeftSide(k_);
        }
        if (pos == 1 || pos == 2) {
            FrontBottom(k_);
            RearBottom(k_);
        }
        if (square)
            squareBlocks(false);
        else
            oblongBlock();
        return;
    }
    // unit design: back from the plan view
    k_.moveOrigin(-kPlanShift, 0);
    line_ = kUnitFirstLine;
    if (!k_.label()) {
        advance(2);
        unit(kTitleX, std::string(square ? "正方形ます(W=L)" : "矩形ます(W<L)") + "(" + p_ + "の場合)", kInfilCaseTitleMm);
        advance(2);
        if (square)
            squareBlocks(false);
        else
            oblongBlock();
    } else {
        line_ = kUnitFirstLine + static_cast<int>(std::lround(2 * k_.k()));
        unit(kTitleX, " 正方形ます(W=L)");
        squareBlocks(false);
        advance(4);
        unit(kTitleX, " 矩形ます(W<L)");
        oblongBlock();
    }
    // the arrows at shifted origins, left so for the caller
    if (pos == 1) {
        k_.moveOrigin(-2, 6);
        FrontBottom(k_);
        k_.moveOrigin(-8, 8);
        RightSide(k_);
        k_.moveOrigin(0, -11);
        LeftSide(k_);
    } else if (pos == 2) {
        k_.moveOrigin(-2, 6);
        FrontBottom(k_);
    } else if (pos == 3) {
        k_.moveOrigin(-10, 14);
        RightSide(k_);
        k_.moveOrigin(0, -11);
        LeftSide(k_);
    }
}

void Section::squareBlocks(bool all)
{
    const int pos = k_.position();
    if (all) {
        faceBlock(0, "", "側面･底面浸透の場合の");
        faceBlock(1, "", "底面浸透の場合の");
        sideBlock();
    } else if (pos == 1) {
        faceBlock(0, "", "側面･底面浸透の場合の");
    } else if (pos == 2) {
        faceBlock(1, "", "底面浸透の場合の");
    } else if (pos == 3) {
        sideBlock();
        faceBlock(0, "①", "側面･底面浸透の場合の");
        faceBlock(1, "②", "底面浸透の場合の");
    }
    headBlock();
}

void Section::faceBlock(int faces, const char* mark, const char* name)
{
    advance(2);
    unit(0, std::string(k_.position() == 3 ? mark : "") + name + v_.caption);
    if (k_.label()) {
        for (int row = 1; row <= 3; ++row) formula(faces, row);
    } else {
        formula(faces, SquareWidthRow(v_.w));
    }
}

void Section::formula(int faces, int row)
{
    advance(2);
    unit(0, FirstLine(faces, row, v_));
    advance(2);
    unit(0, kContinuationBlanks + Continuation(faces, row, v_) + (k_.label() ? "Cw×Cm" : v_.cwCm) + v_.factor);
}

void Section::sideBlock()
{
    advance(2);
    unit(0, std::string(k_.position() == 3 ? "③" : "") + "側面浸透の場合の" + v_.caption);
    advance(2);
    unit(2, v_.caption + "=側面･底面浸透量①-底面浸透量②");
}

void Section::headBlock()
{
    const bool facility = k_.facilityMode();
    line_ = k_.qdLine(k_.X(2), base(), line_);
    advance(2);
    unit(0, facility ? "※付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに" : "※付加水圧ありの場合は､求めたQoに");
    advance(2);
    unit(0, facility ? "  次の補正係数βをかけて求める｡(h=H-D)" : "  次の補正係数βをかけて求める｡(h:付加水位(m))");
    std::string beta;
    if (k_.hasFacility())  // every facility of a pond with its own dimensions
        beta = k_.correction(kCorrBasin, k_.position(), 2, v_.d, v_.w, v_.l, kCorrSquare);
    else if (facility)
        beta = k_.correction(kCorrBasin, kCorrEveryLine, 0, 0, 0, 0, kCorrSquare);
    else
        beta = k_.correction(kCorrBasin, k_.position(), 1, 0, 0, 0, kCorrSquare);
    line_ = k_.atLines(beta, k_.args().x + kHeadTextMm, base(), line_, lineHeight());
}

void Section::oblongBlock()
{
    const bool facility = k_.facilityMode(), label = k_.label();
    const std::string& Q = v_.symbol;
    advance(2);
    unit(1, "矩形ます(" + p_ + ")の" + v_.caption);
    advance(2);
    unit(2, Q + "=ko×{(3.297×L+1.971×W+4.663)×" + v_.head + "+(1.401×W+0.684)×L+1.214");
    advance(2);
    unit(1, kOblongBlanks + "×W-0.834}×α×β×" + (label ? std::string("Cw×Cm") : v_.cwCm) + v_.factor);
    advance(2);
    const std::string alphaHead = facility ? "(H≦D)の場合 α" : "付加水圧なしの場合 α";
    if (!label) {
        unit(2, alphaHead + "(" + p_ + "の補正係数),β=1");
        at(k_.correction(kCorrBasin, k_.position(), 2, v_.d, v_.w, v_.l, kCorrOblong), 4);
        line_ = k_.qdLine(k_.X(4), base(), line_);
    } else {
        unit(2, alphaHead + "(浸透位置による補正係数),β=1");
        if (facility)
            at(k_.correction(kCorrBasin, kCorrEveryLine, 0, 0, 0, 0, kCorrOblong), 4);
        else
            at(k_.correction(kCorrBasin, k_.position(), 1, 0, 0, 0, kCorrOblong), 4);
    }
    advance(2);
    unit(2, facility ? "(H＞D)付加水圧ありの場合 β(付加水圧による補正係数):h=H-D"
                     : "付加水圧ありの場合 β(付加水圧による補正係数),h:付加水位(m)");
    if (k_.hasFacility())  // every facility of a pond with its own dimensions
        at(k_.correction(kCorrBasin, k_.position(), 4, v_.d, v_.w, v_.l, kCorrOblong), 4);
    else if (facility)
        at(k_.correction(kCorrBasin, kCorrEveryAlphaBeta, 0, 0, 0, 0, kCorrOblong), 4);
    else
        at(k_.correction(kCorrBasin, k_.position(), 3, 0, 0, 0, kCorrOblong), 4);
    advance(2);
    unit(4, v_.caption + (facility ? "の式にH=Dとα,βの値を代入して求める｡" : "の式にα,βの値を代入して求める｡"));
}

}  // namespace

void PrintRectBasinFormulas(InfilPage& k, const RectBasinValues& v) { Section(k, v).run(); }

}  // namespace kelvo::report
