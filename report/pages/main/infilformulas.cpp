// The design infiltration formulas of the infiltration guideline in the calculation conditions:
// trench, infiltration pond, cylindrical basin, square and oblong rectangular basin and large
// storage-infiltration facility, each once, with the α and β correction lines of the pond's
// faces and additional-head settings (see outletsections.h).
#include <array>
#include <string>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "report/pages/main/outletsections.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// One line of a formula block: blanks, text (first half of a split formula) and its continuation
// ("" for a line that is not split), and the markup.
struct BlockLine {
    int blanks;
    const char* text;
    const char* continuation;
    Markup markup;
};

constexpr int kContinuationBlanks = 31;  // a split formula's second half on a portrait page

// The PrintAlphaBetaPage codes of the facilities (the infiltration pond has a code of its own).
constexpr int kAlphaBetaTrench = 5, kAlphaBetaPond = 8, kAlphaBetaCylinder = 10, kAlphaBetaBasin = 11,
              kAlphaBetaLarge = 12;
// Its layouts: the α lines of the flagged faces, and their α and β lines.
constexpr int kAlphaLines = 7, kAlphaBetaLines = 9;
// Its rectangular-basin variants.
constexpr int kSquareVariant = 1, kOblongVariant = 2;
constexpr float kAlphaBetaPitchMm = 5, kAlphaBetaHeightMm = 4;

constexpr const char* kHeadNote = "※付加水圧あり(H>D)の場合";
constexpr const char* kHeadSubstitute = "上式にH=Dを代入し求めたQに次の補正係数βをかけて求める｡";
constexpr const char* kSideMinusBottom = "設計浸透量=側面･底面浸透量①-底面浸透量②";
constexpr const char* kHEqualsD = "設計浸透量Qの式にH=Dとα,βの値を代入して求める｡";
constexpr const char* kInfluence = "Cw,Cm:影響係数(地下水位,目づまり)";
constexpr const char* kInfluenceHead = "Cw,Cm:影響係数(地下水位,目づまり),h:付加水圧の水位h=H-D";

// --- infiltration trench
constexpr std::array<BlockLine, 5> kTrenchLines = {{
    {11, "W:幅(m),L:長さ(m),ko:土壌の飽和透水係数(m/hr),H:水位(m),D:施設高さ(m)", "", Markup::Plain},
    {11, kInfluence, "", Markup::Plain},
    {11, "α:浸透位置による補正係数,β:付加水圧による補正係数,h:付加水圧の水位h=H-D", "", Markup::Plain},
    {11, "Q=ko×(3.093×H+1.34×W+0.677)×α×β×Cw×Cm×L/3600", "", Markup::Unit},
    {12, "(H≦D)の場合 (β=1)", "", Markup::Unit},
}};
// --- infiltration pond
constexpr std::array<BlockLine, 5> kPondLines = {{
    {12, "S1:池底面積(m2),ko:土壌の飽和透水係数(m/hr),H:水位(m)", "", Markup::Unit},
    {12, kInfluence, "", Markup::Plain},
    {12, "Q=ko×(0.014×H+1.287)×Cw×Cm×S1/3600", "", Markup::Unit},
    {12, kHeadNote, "", Markup::Plain},
    {14, kHeadSubstitute, "", Markup::Plain},
}};
// --- cylindrical basin
constexpr std::array<BlockLine, 2> kCylinderSideBottom = {{
    {14, "○ 0≦R(m)≦1  Q=ko×{(0.475×R+0.945)×H**2+(6.07×R+1.01)×H", "+2.570×R-0.188}×Cw×Cm×N/3600", Markup::Unit},
    {14, "○ 1＜R(m)≦10 Q=ko×{(6.244×R+2.853)×H+0.93×R**2+1.606×R", "-0.773}×Cw×Cm×N/3600", Markup::Unit},
}};
constexpr std::array<BlockLine, 2> kCylinderBottom = {{
    {14, "○ 0≦R(m)≦1  Q=ko×{(1.497×R-0.100)×H+1.13×R**2+0.638×R", "-0.011}×Cw×Cm×N/3600", Markup::Unit},
    {14, "○ 1＜R(m)≦10 Q=ko×{(2.556×R-2.052)×H+0.924×R**2+0.993×R", "-0.087}×Cw×Cm×N/3600", Markup::Unit},
}};
// --- rectangular basin
constexpr std::array<BlockLine, 3> kSquareSideBottom = {{
    {12, " ○    W(m)≦1   Q=ko×{(0.120×W+0.985)×H**2+(7.837×W+0.82)×H", "+2.858×W-0.283}×Cw×Cm×N/3600",
     Markup::Unit},
    {12, " ○ 1＜W(m)≦10  Q=ko×{(-0.453×W**2+8.289×W+0.753)×H+1.458×W**2", "+1.27×W+0.362}×Cw×Cm×N/3600",
     Markup::Unit},
    {12, " ○ 10＜W(m)≦80 Q=ko×{(0.747×W+21.355)×H+1.263×W**2+4.295×W", "-7.649}×Cw×Cm×N/3600", Markup::Unit},
}};
constexpr std::array<BlockLine, 3> kSquareBottom = {{
    {12, " ○    W(m)≦1   Q=ko×{(1.676×W-0.137)×H+1.496×W**2+0.671×W-0.015}", "×Cw×Cm×N/3600", Markup::Unit},
    {12, " ○ 1＜W(m)≦10  Q=ko×{(-0.204×W**2+3.166×W-1.936)×H+1.345×W**2", "+0.736×W+0.251}×Cw×Cm×N/3600",
     Markup::Unit},
    {12, " ○ 10＜W(m)≦80 Q=ko×{(1.265×W-15.670)×H+1.259×W**2+2.336×W", "-8.13}×Cw×Cm×N/3600", Markup::Unit},
}};
constexpr BlockLine kOblongFormula = {
    12, " ○ Q=ko×{(3.297×L+1.971×W+4.663)×H+(1.401×W+0.684)×L+1.214×W", "-0.834}×α×β×Cw×Cm×N/3600", Markup::Unit};
// --- large storage-infiltration facility: a width line's two pieces on one line
struct WidthLine {
    const char* first;
    const char* second;
};
constexpr std::array<WidthLine, 6> kLargeSideBottom = {{
    {"  W(m)=5  Q=ko×{8.83χ^^-0.461 ", "×H + 7.03}×L×Cw×Cm/3600"},
    {"  W(m)=10 Q=ko×{7.88χ^^-0.446 ", "×H +14.00}×L×Cw×Cm/3600"},
    {"  W(m)=20 Q=ko×{7.06χ^^-0.452 ", "×H +27.06}×L×Cw×Cm/3600"},
    {"  W(m)=30 Q=ko×{6.43χ^^-0.444 ", "×H +39.75}×L×Cw×Cm/3600"},
    {"  W(m)=40 Q=ko×{5.97χ^^-0.440 ", "×H +52.25}×L×Cw×Cm/3600"},
    {"  W(m)=50 Q=ko×{5.62χ^^-0.442 ", "×H +64.68}×L×Cw×Cm/3600"},
}};
constexpr std::array<WidthLine, 6> kLargeBottom = {{
    {"  W(m)=5  Q=ko×{1.94χ^^-0.328 ", "×H + 7.57}×L×Cw×Cm/3600"},
    {"  W(m)=10 Q=ko×{2.29χ^^-0.397 ", "×H +13.84}×L×Cw×Cm/3600"},
    {"  W(m)=20 Q=ko×{2.37χ^^-0.488 ", "×H +26.36}×L×Cw×Cm/3600"},
    {"  W(m)=30 Q=ko×{2.17χ^^-0.518 ", "×H +38.79}×L×Cw×Cm/3600"},
    {"  W(m)=40 Q=ko×{1.96χ^^-0.554 ", "×H +51.16}×L×Cw×Cm/3600"},
    {"  W(m)=50 Q=ko×{1.76χ^^-0.609 ", "×H +63.50}×L×Cw×Cm/3600"},
}};
constexpr float kWidthSecondBackMm = 15;  // the second piece stands this much left of the first's end

class InfiltrationBlocks {
public:
    InfiltrationBlocks(PagePrinter& pp, const PageProcedures& pages, const FacilitySurvey& survey)
        : pp_(pp), m_(pp.model()), pages_(pages), s_(survey)
    {
    }

    void trench();
    void infiltrationPond();
    void cylinder();
    void rectangularBasin();
    void large();

private:
    // The block check (restart -2), two lines down and the title there.
    void start(int lines, const std::string& title)
    {
        SectionBlockCheck(pp_, lines, -2);
        m_.PrintLineNo += 2;
        PrintLine(pp_, 8, title, Markup::Unit);
    }
    // A line of a block on the next line; a split formula on two lines in portrait (the second
    // after 31 blanks) and on one in landscape.
    void line(const BlockLine& l)
    {
        const std::string second = l.continuation;
        room(second.empty() || m_.PaperOrientation != kPaperPortrait ? 1 : 2);
        if (second.empty()) {
            PrintNextLine(pp_, l.blanks, l.text, l.markup);
        } else if (m_.PaperOrientation == kPaperPortrait) {
            PrintNextLine(pp_, l.blanks, l.text, Markup::Unit);
            PrintNextLine(pp_, kContinuationBlanks, second, Markup::Unit);
        } else {
            PrintNextLine(pp_, l.blanks, std::string(l.text) + second, Markup::Unit);
        }
    }
    template <std::size_t N>
    void lines(const std::array<BlockLine, N>& ls)
    {
        for (const BlockLine& l : ls) line(l);
    }
    void unit(int blanks, const std::string& text)
    {
        room(1);
        PrintNextLine(pp_, blanks, text, Markup::Unit);
    }
    void plain(int blanks, const std::string& text)
    {
        room(1);
        PrintNextLine(pp_, blanks, text, Markup::Plain);
    }
    // A new page where the next `count` lines would stand below the page's last line (the block
    // check reserves a block's usual lines; its α/β lines may take more).
    void room(int count)
    {
        if (m_.PrintLineNo + count > m_.LinesPerPage) pp_.breakPage(0);
    }
    // The α/β lines of PrintAlphaBetaPage through PrintAtLines at `xMm` right of the left edge.
    void alphaBeta(int code, int layout, const std::array<int, 5>& faces, int variant, int headFlag, float xMm)
    {
        if (!pages_.PrintAlphaBetaPage || !pages_.PrintAtLines) return;
        PageProcedures::AlphaBetaArgs args;
        args.facilityCode = code;
        args.layout = layout;
        args.faces = faces;
        args.variant = variant;
        args.symbol = 1;
        args.headFlag = headFlag;
        const std::string text = pages_.PrintAlphaBetaPage(args);
        m_.PrintLineNo = static_cast<int16_t>(pages_.PrintAtLines(pp_, text, "@", m_.PrintLeftMm + xMm, m_.PrintTopMm,
                                                                  m_.PrintLineNo, kAlphaBetaPitchMm, 1,
                                                                  kAlphaBetaHeightMm));
    }
    // A sub-title numbered `number` ("①", "②") when the all-sides face is among the faces.
    void subTitle(bool numbered, const char* number, const char* text)
    {
        unit(12, std::string(numbered ? number : "") + text);
    }
    static int sum(const std::array<int, 4>& faces) { return faces[1] + faces[2] + faces[3]; }
    static std::array<int, 5> threeFaces(const std::array<int, 4>& f) { return {f[1], f[2], f[3], 0, 0}; }

    PagePrinter& pp_;
    Model& m_;
    const PageProcedures& pages_;
    const FacilitySurvey& s_;
};

void InfiltrationBlocks::trench()
{
    const auto& f = s_.trenchFace;
    const std::array<int, 5> faces = {f[1], f[2], f[3], f[4], f[5]};
    constexpr int kBaseLines = 10;
    start(kBaseLines + 2 * (f[1] + f[2] + f[3] + f[4] + f[5]), "（浸透トレンチの設計浸透量Q(m3/s)）");
    lines(kTrenchLines);
    const int head = InfilHeadFlag(s_, kOutletTrench);
    constexpr float kTrenchMm = 27;
    alphaBeta(kAlphaBetaTrench, kAlphaLines, faces, 0, kAddHeadIgnored, kTrenchMm);
    unit(12, "(H＞D)付加水圧ありの場合");
    alphaBeta(kAlphaBetaTrench, kAlphaBetaLines, faces, 0, head, kTrenchMm);
    unit(15, kHEqualsD);
}

void InfiltrationBlocks::infiltrationPond()
{
    constexpr int kLines = 9;
    start(kLines, "（浸透池の設計浸透量Q(m3/s)）");
    lines(kPondLines);
    constexpr float kPondMm = 26;
    alphaBeta(kAlphaBetaPond, kAlphaLines, {0, s_.kindPresent[kOutletInfilPond], 0, 0, 0}, 0,
              InfilHeadFlag(s_, kOutletInfilPond), kPondMm);
}

// The base lines of the cylindrical, rectangular and large blocks: by the all-sides face, by the
// side-and-bottom and bottom faces together, or by one of them (also when none of the three is
// set).
int BaseLines(const std::array<int, 4>& f, int allSides, int bothFaces, int oneFace)
{
    if (f[3] == 1) return allSides;
    return f[1] == 1 && f[2] == 1 ? bothFaces : oneFace;
}

void InfiltrationBlocks::cylinder()
{
    const auto& f = s_.cylinderFace;
    constexpr int kAllSides = 20, kBoth = 18, kOne = 12;
    start(BaseLines(f, kAllSides, kBoth, kOne) + sum(f), "（中小型円筒ますの設計浸透量Q(m3/s)）");
    plain(12, "R:直径(m),ko:土壌の飽和透水係数(m/hr),N:個数,H:水位(m),D:施設高さ(m)");
    plain(12, kInfluenceHead);
    const bool numbered = f[3] == 1;
    if (f[1] == 1 || f[3] == 1) {
        subTitle(numbered, "①", "側面･底面浸透の場合");
        lines(kCylinderSideBottom);
    }
    if (f[2] == 1 || f[3] == 1) {
        subTitle(numbered, "②", "底面浸透の場合");
        lines(kCylinderBottom);
    }
    if (f[3] == 1) {
        unit(12, "③側面浸透の場合");
        unit(14, kSideMinusBottom);
    }
    plain(12, kHeadNote);
    plain(14, kHeadSubstitute);
    constexpr float kCylinderMm = 26;
    alphaBeta(kAlphaBetaCylinder, kAlphaLines, threeFaces(f), 0, InfilHeadFlag(s_, kOutletCylBasin), kCylinderMm);
}

void InfiltrationBlocks::rectangularBasin()
{
    const auto& f = s_.basinFace;
    constexpr int kAllSides = 20, kBoth = 18, kOne = 13;
    const int faceLines = (s_.oblongBasin == 1 ? 2 : 1) * sum(f);
    const char* title = s_.squareBasin == 1 && s_.oblongBasin == 1 ? "（中小型矩形ますの設計浸透量Q(m3/s)）"
                        : s_.oblongBasin == 1                      ? "（矩形ますの設計浸透量Q(m3/s)）"
                                                                   : "（正方形ますの設計浸透量Q(m3/s)）";
    start(BaseLines(f, kAllSides, kBoth, kOne) + faceLines, title);
    plain(12, "W:幅(m),L:長さ(m),ko:土壌の飽和透水係数(m/hr),N:個数,H:水位(m),D:施設高さ(m)");
    plain(12, kInfluenceHead);
    constexpr float kSquareMm = 26, kOblongMm = 27;
    if (s_.squareBasin == 1) {
        const bool numbered = f[3] == 1;
        if (f[1] == 1 || f[3] == 1) {
            subTitle(numbered, "①", "側面･底面浸透の場合");
            lines(kSquareSideBottom);
        }
        if (f[2] == 1 || f[3] == 1) {
            subTitle(numbered, "②", "底面浸透の場合");
            lines(kSquareBottom);
        }
        if (f[3] == 1) {
            unit(12, "③側面浸透の場合");
            unit(14, kSideMinusBottom);
        }
        unit(12, kHeadNote);
        unit(14, kHeadSubstitute);
        alphaBeta(kAlphaBetaBasin, kAlphaLines, threeFaces(f), kSquareVariant, InfilHeadFlag(s_, kOutletRectBasin),
                  kSquareMm);
    }
    if (s_.oblongBasin == 1) {
        unit(12, "矩形ます(W<L)の場合");
        line(kOblongFormula);
        unit(12, "(H≦D)の場合 (α:浸透位置による補正係数,β=1)");
        alphaBeta(kAlphaBetaBasin, kAlphaLines, threeFaces(f), kOblongVariant, kAddHeadIgnored, kOblongMm);
        unit(12, "(H＞D)付加水圧ありの場合 (β:付加水圧による補正係数)");
        alphaBeta(kAlphaBetaBasin, kAlphaBetaLines, threeFaces(f), kOblongVariant, InfilHeadFlag(s_, kOutletRectBasin),
                  kOblongMm);
        unit(15, kHEqualsD);
    }
}

void InfiltrationBlocks::large()
{
    const auto& f = s_.largeFace;
    constexpr int kMany = 24, kOne = 15;
    start(BaseLines(f, kMany, kMany, kOne) + sum(f), "（大型貯留浸透施設の設計浸透量Q(m3/s)）");
    plain(12, "W:幅(m),L:長さ(m),ko:土壌の飽和透水係数(m/hr),H:水位(m),D:施設高さ(m)");
    plain(12, kInfluenceHead);
    const auto widthLines = [this](const std::array<WidthLine, 6>& ls) {
        for (const WidthLine& l : ls) {
            const std::string first = std::string(12, ' ') + l.first;
            PrintNextLine(pp_, 0, first, Markup::Unit);
            pp_.prnText({.x = m_.PrintLeftMm + 2.0f * static_cast<float>(AnsiLenB(first)) - kWidthSecondBackMm,
                         .y = LineY(m_), .text = l.second});
        }
    };
    const bool numbered = f[3] == 1;
    if (f[1] == 1 || f[3] == 1) {
        subTitle(numbered, "①", "側面･底面浸透の場合(χ=L/W)");
        widthLines(kLargeSideBottom);
    }
    if (f[2] == 1 || f[3] == 1) {
        subTitle(numbered, "②", "底面浸透の場合(χ=L/W)");
        widthLines(kLargeBottom);
    }
    if (f[3] == 1) {
        unit(12, "③側面浸透の場合");
        unit(14, kSideMinusBottom);
    }
    unit(14, "※1 Wのポイント間は両ポイントの按分");
    unit(14, "※2 付加水圧あり(H>D)の場合");
    unit(18, kHeadSubstitute);
    constexpr float kLargeMm = 33;
    alphaBeta(kAlphaBetaLarge, kAlphaLines, threeFaces(f), 0, InfilHeadFlag(s_, kOutletLargeInfil), kLargeMm);
}

}  // namespace

void PrintInfiltrationFormulas(PagePrinter& pp, const PageProcedures& pages, const FacilitySurvey& survey)
{
    if (pp.model().GuidelineInfiltration != kGuidelineSheet) return;
    InfiltrationBlocks blocks(pp, pages, survey);
    if (survey.kindPresent[kOutletTrench] == 1) blocks.trench();
    if (survey.kindPresent[kOutletInfilPond] == 1) blocks.infiltrationPond();
    if (survey.kindPresent[kOutletCylBasin] == 1) blocks.cylinder();
    if (survey.kindPresent[kOutletRectBasin] == 1) blocks.rectangularBasin();
    if (survey.kindPresent[kOutletLargeInfil] == 1) blocks.large();
}

}  // namespace kelvo::report
