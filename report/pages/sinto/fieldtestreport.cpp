// The design infiltration report from field tests (see fieldtestreport.h).
#include "report/pages/sinto/fieldtestreport.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr float kLineMm = 5.0f;
constexpr float kTitleMm = 5.0f;
constexpr float kFileNameMm = 85.0f;     // the file name's x from the left edge
constexpr float kTableIndentMm = 10.0f;
constexpr float kTableFontMm = 4.0f;
constexpr float kSsValuesMm = 45.0f;     // the y line's values
constexpr float kSecondPieceMm = 24.0f;  // portrait: the substituted formula's second line
constexpr int kRestartLine = -2;
// Codes compared with InfilTestKind, A15Mode and InfilFacilityShape. Every other value takes the
// opposite branch: the full-size model wording, the test point section, the cylinder derivation.
constexpr int16_t kCylinderTest = 1, kA15Entered = 2, kTrenchShape = 1;

constexpr const char* kK = "##0.000";
constexpr const char* kLength = "#####0.000";

template <class T>
std::string F(T x, const char* mask)
{
    return VbFormat(x, mask);
}

// Prints the report top to bottom in one pass. The cursor is not held here but in the model:
// PrintLineNo is the current line and PrintPosX the x where the next piece of a formula goes on.
// The sections therefore depend on the order in which print() calls them, and on the two flags it
// sets first.
class FieldTestReport {
public:
    explicit FieldTestReport(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    void print()
    {
        m_.PrintLineNo = 0;
        // An exact zero stands for "no result". It is tested before the flags are set or a section
        // runs, and the page with the message still gets its number.
        if (m_.SintoQD == 0) {
            line(Blanks(4) + std::string(kFieldTestNoResult));
            pp_.prnPageNo(1);
            return;
        }
        cylinder_ = m_.InfilTestKind == kCylinderTest;
        entered_ = m_.A15Mode == kA15Entered;
        pp_.prnText({.x = m_.PrintLeftMm, .y = y(),
                     .text = cylinder_ ? "円筒型施設による設計浸透量の計算" : "実物大モデルによる設計浸透量の計算",
                     .height = kTitleMm});
        // Shares the title's line, as PrintLineNo has not moved yet; with an empty path nothing is
        // printed here.
        if (!m_.SintoFilePath.empty())
            text(m_.PrintLeftMm + kFileNameMm, "(ファイル名  " + SplitPath(m_.SintoFilePath).file + ")");
        // Leaving this section out renumbers the rest: qdHeading() then prints 1 instead of 2,
        // result() prints 2 instead of 3, and factors() adds an item (9) for a15.
        if (!entered_) testPoints();
        qdHeading();
        k1();
        k2();
        factors();
        result();
        pp_.prnPageNo(1);
    }

private:
    float y() const { return pp_.lineY(); }
    void text(float x, const std::string& s) { pp_.prnText({.x = x, .y = y(), .text = s}); }
    void line(const std::string& s) { text(m_.PrintLeftMm, s); }
    void next(int k, const std::string& s)
    {
        m_.PrintLineNo += k;
        line(s);
    }
    void nextUnit(int k, const std::string& s)
    {
        m_.PrintLineNo += k;
        pp_.prnUnitText({.x = m_.PrintLeftMm, .y = y(), .text = s});
    }
    // The count has to cover the advances up to the next block(), so adding a line to a section
    // means raising the count before it.
    void block(int lines) { pp_.pageCheck(lines, kRestartLine); }
    // Callers chain pieces by reading PrintPosX right after this call, so nothing else may be
    // printed in between.
    void fraction(float x, const std::string& lead, const std::string& num, const std::string& den)
    {
        pp_.prnFormula({.x = x, .y = y(), .lead = lead, .numerator = num, .denominator = den});
    }

    void testPoints()
    {
        next(3, cylinder_ ? " １．区分面毎の円筒型実験施設における平均浸透能力係数(a15)計算"
                          : " １．実物大モデルにおける平均浸透能力係数(a15)計算");
        next(2, Blanks(5) + (cylinder_ ? "各測定点における試験結果" : "実物大モデルによる試験結果"));
        ++m_.PrintLineNo;
        // Keeps the stored row count within the table's capacity; zero or a negative count leaves
        // only the two heading rows.
        const int n = std::clamp<int>(m_.InfilTestRows, 0, kSintoTestRows);
        ClearTableBuffer(m_);
        static constexpr std::array<const char*, 8> kRow1 = {"測点 ", "浸透底面積", " 湛水深  ", "    浸透量    ",
                                                             " 水温 ", "νt/ν15", "     Q15       ", "   a15    "};
        static constexpr std::array<const char*, 8> kRow2 = {"", "(cm2)", "(cm)", "(cm3/hr)", "(ﾟC)", "", "(cm3/hr)", "(1/hr)"};
        for (int c = 1; c <= 8; ++c) {
            m_.PageText(1, c) = kRow1[static_cast<std::size_t>(c - 1)];
            // Empty headings are skipped, so their cells stay blank only because the buffer was
            // cleared above.
            if (*kRow2[static_cast<std::size_t>(c - 1)] != '\0') m_.PageText(2, c) = kRow2[static_cast<std::size_t>(c - 1)];
        }
        for (int i = 1; i <= n; ++i) {
            // Rows 1 and 2 hold the headings and units, so test point 1 goes to row 3.
            const int r = i + 2;
            m_.PageText(r, 1) = FormatR(i, "###0");
            m_.PageText(r, 2) = FormatR(m_.SintoTestArea(i), "######0");
            m_.PageText(r, 3) = FormatR(m_.SintoTestDepth(i), "###0.000");
            m_.PageText(r, 4) = FormatR(m_.SintoTestQ(i), "#########0.000");
            m_.PageText(r, 5) = FormatR(m_.InfilTestTemp(i), "##0.0");
            m_.PageText(r, 6) = FormatR(m_.InfilTestViscRatio(i), "0.000");
            m_.PageText(r, 7) = FormatR(m_.InfilTestQ15(i), "#########0.000");
            m_.PageText(r, 8) = FormatR(m_.InfilTestA15(i), "####0.000");
        }
        m_.TableFontSize = kTableFontMm;
        m_.TableRuleCount = 2;
        m_.TableRuleRows(1) = 2;
        // Rows in the second ruled group, after the two heading rows; kept at 1 or more when there
        // are no test points.
        m_.TableRuleRows(2) = static_cast<int16_t>(std::max(n, 1));
        float height = kTableFontMm;
        const int pageBefore = pp_.canvas().pageCount();
        PrintTableBuffer(pp_, m_.PrintLeftMm + kTableIndentMm, 0, 0, height, 0, 0);
        if (pp_.canvas().pageCount() == pageBefore)
            m_.PrintLineNo += 2 + n;
        else  // the points ran over the page: continue below the last part
            m_.PrintLineNo = static_cast<int>((m_.TableBottomMm - m_.PrintTopMm) / kLineMm + 0.999f);
        next(2, Blanks(4) + "平均浸透能力係数 a15(1/hr)= " + F(m_.SintoA15, "####0.000"));
        nextUnit(1, Blanks(4) + "平均浸透量 Q(cm3/hr)= " + F(m_.SintoA15, "####0.000") + "･H･A");
        // Keeps the next heading and its formula (2 + 2 lines) together.
        block(4);
    }

    void qdHeading()
    {
        next(2, std::string(" ") + (entered_ ? "１" : "２") +
                    (cylinder_ ? "．円筒型施設による設計浸透量ＱD(l/hr)の計算" : "．実物大モデルによる設計浸透量ＱD(l/hr)の計算"));
        next(2, Blanks(5) + " {ＱD=1000･Ｋ1･Ｋ2･Ｋ3･Ｋ4･Ｋ5･α･a15･ＨD･ＡP}");
        // Covers k1(), whose longest path, a cylinder near a trench, advances 13 lines.
        block(15);
    }

    void k1()
    {
        next(2, Blanks(4) + "(1)Ｋ1-形状換算係数" + (cylinder_ ? "" : "(実物大ﾓﾃﾞﾙ:K1=1)") + "  Ｋ1= " + F(m_.SintoK1, kK));
        // The derivation is printed only when the K1 in use equals the calculated one; otherwise
        // the heading's value stands alone.
        if (m_.SintoK1 != m_.SintoK1Calc) return;
        const bool trench = m_.InfilFacilityShape == kTrenchShape;
        const bool side = m_.InfilSideOn == 1, near = m_.InfilTrenchNear(1) == 1;
        std::string reason = Blanks(8) + "施設形状は";
        if (trench)
            reason += "トレンチ型であるから、";
        else
            reason += std::string("円筒型、側面からの浸透は") + (side ? "あり" : "なし") + "、ﾄﾚﾝﾁ型施設への2m以上の近づけが" +
                      (near ? "あり" : "なし") + "の場合であるから、";
        m_.PrintLineNo += 2;
        pp_.prnWrapped(reason, 8);
        m_.PrintLineNo += 2;
        // K1 = 30 / (3 L): a width of 20 cm gives 30 / 60 = 0.500. The printed result is the
        // stored K1, not worked out here.
        if (trench) {
            const std::string l = F(m_.SintoTrenchWidth, kLength);
            fraction(m_.PrintLeftMm, Blanks(8) + "Ｋ1 = ", "1･30", "3･ L");
            fraction(m_.PrintPosX, " = ", "1×30", "3×" + l);
            text(m_.PrintPosX, " = " + F(m_.SintoK1, kK));
            next(2, Blanks(11) + "ﾄﾚﾝﾁ幅 L(cm)= " + l);
            ++m_.PrintLineNo;
            return;
        }
        const std::string d = F(m_.SintoCylDiameter, kLength), lambda = F(m_.SintoLambda, kLength);
        fraction(m_.PrintLeftMm, Blanks(8) + "Ｋ1 = ", "30", "D");
        if (side) {
            fraction(m_.PrintPosX, "･λ = ", "30", d);
            text(m_.PrintPosX, "×" + lambda + " = " + F(m_.SintoK1Base, kK));
            next(2, Blanks(14) + "円筒の直径 D(cm)= " + d + " , " + "λ= " + lambda);
        } else {
            fraction(m_.PrintPosX, " = ", "30", d);
            text(m_.PrintPosX, " = " + F(m_.SintoK1Base, kK));
            next(2, Blanks(14) + "円筒の直径 D(cm)= " + d);
        }
        // SintoK1Base is the value before this reduction: 30 / D with D = 20 gives 1.500, and ×
        // 3/4 gives 1.125.
        if (near) {
            next(2, Blanks(8) + "円筒施設をﾄﾚﾝﾁ型施設に2m以上近づける場合であるから、");
            next(2, Blanks(8) + (side ? "Ｋ1 = " : "Ｋ1= ") + F(m_.SintoK1Base, kK) + (side ? "×3/4 = " : "×3/4 =") +
                        F(m_.SintoK1, kK));
            ++m_.PrintLineNo;
        }
    }

    void k2()
    {
        const bool typed = m_.SintoK2Input != 0;
        // The heading takes 2 lines; a y line, if printed, takes 2 more.
        block(typed ? 2 : 4);
        next(2, Blanks(4) + "(2)Ｋ2-目づまりによる影響係数 Ｋ2= " + F(m_.SintoK2, "###0.00"));
        if (typed) return;
        if (m_.SintoYCalc != m_.SintoYInput) next(2, Blanks(14) + "y:浸透変化率= " + F(m_.SintoYInput, "###0.00"));
        // Without a load there is no x to derive, so K2 ends here.
        if (m_.SintoSSLoad == 0) return;
        block(6);
        const std::string so = F(m_.SintoSo, "##0.000"), a = F(m_.SintoCatchArea, "#######0"), f = F(m_.SintoCoefF, "0.000");
        const std::string l = F(m_.SintoInfilArea, "#######0"), ro = F(m_.SintoAnnualRain, "####0.000");
        const std::string t = F(m_.SintoServiceLife, "##0"), x = F(m_.SintoSSLoad, kLength);
        // With So 0.01, A 1000, f 0.8, L 40, Ro 1.5 and T 10, x is 0.01 × 20 × 1.5 × 10 = 3, and y
        // = e^-0.0225 prints as 0.98.
        next(2, Blanks(8) + "x=So･{A･f/L}･Ro･T = " + so + "×{" + a + "×" + f + "/" + l + "}×" + ro + "×" + t);
        next(2, Blanks(9) + "= " + x);
        nextUnit(2, Blanks(8) + "y=e^^-0.0075χ = ");
        // Starts at a fixed x rather than at PrintPosX, so a longer lead text would run into it.
        pp_.prnUnitText({.x = m_.PrintLeftMm + kSsValuesMm, .y = y(),
                         .text = "e^^-0.0075×" + x + " = " + F(m_.SintoYCalc, "###0.00")});
        block(9);
        next(2, Blanks(14) + "y:浸透変化率");
        nextUnit(1, Blanks(14) + "x:SS量(kg/m2)");
        nextUnit(1, Blanks(14) + "年間平均浮遊物濃度 SO(kg/m3)= " + so);
        nextUnit(1, Blanks(14) + "集水区域 A(m2)= " + a);
        next(1, Blanks(14) + "流出係数 f= " + f);
        nextUnit(1, Blanks(14) + "施設の浸透面積 L(m2)= " + l);
        next(1, Blanks(14) + "年間総降雨量 Ro(m/年)= " + ro);
        next(1, Blanks(14) + "耐用年数 T(年)= " + t);
    }

    void factors()
    {
        // Six items of 2 lines, or seven when a15 was entered.
        block(entered_ ? 14 : 12);
        next(2, Blanks(4) + "(3)Ｋ3-地下水位（宙水位）による影響係数 Ｋ3= " + F(m_.SintoK3, kK));
        next(2, Blanks(4) + "(4)Ｋ4-降雨による影響係数 Ｋ4= " + F(m_.SintoK4, kK));
        next(2, Blanks(4) + "(5)Ｋ5-温度補正係数 Ｋ5= " + F(m_.SintoK5, kK));
        next(2, Blanks(4) + "(6) α-安全（政策）係数 α= " + F(m_.SintoAlpha, kK));
        next(2, Blanks(4) + "(7)ＨD-施設の設計水深(m) ＨD= " + F(m_.SintoHD, kK));
        nextUnit(2, Blanks(4) + "(8)ＡP-施設の浸透底面積(m2) ＡP= " + F(m_.SintoAP, kK));
        if (entered_) next(2, Blanks(4) + "(9)a15-浸透能力係数(1/hr) a15= " + F(m_.SintoA15, kK));
    }

    void result()
    {
        block(12);
        next(2, std::string(" ") + (entered_ ? "２" : "３") + "．計算結果");
        next(2, Blanks(4) + "上記条件より、本施設の設計浸透量 ＱD(l/hr)は、");
        next(2, Blanks(4) + "ＱD = 1000･Ｋ1･Ｋ2･Ｋ3･Ｋ4･Ｋ5･α･a15･ＨD･ＡP");
        // The factors are shown rounded while QD below is the stored result, so multiplying the
        // printed numbers can differ in the last digits.
        const std::string a = Blanks(6) + "　= 1000×" + F(m_.SintoK1, kK) + "×" + F(m_.SintoK2, "###0.00") + "×" +
                              F(m_.SintoK3, kK) + "×" + F(m_.SintoK4, kK) + "×" + F(m_.SintoK5, kK) + "×" +
                              F(m_.SintoAlpha, kK) + "×" + F(m_.SintoA15, kK);
        const std::string b = "×" + F(m_.SintoHD, kK) + "×" + F(m_.SintoAP, kK);
        // Portrait splits the product: the HD and AP factors go one line lower, indented.
        if (m_.PaperOrientation == kPaperPortrait) {
            next(2, a);
            ++m_.PrintLineNo;
            text(m_.PrintLeftMm + kSecondPieceMm, b);
        } else {
            next(2, a + b);
        }
        // Seven decimals because the m3/s figure is tiny: 3600 l/hr is 0.0010000 m3/s.
        nextUnit(2, Blanks(6) + "　= " + F(m_.SintoQDLitre, "#######0.000") + "(l/hr) = " + F(m_.SintoQD, "###0.0000000") +
                        "(m3/s)");
    }

    PagePrinter& pp_;
    // Not const: printing moves the cursor and fills the table buffer and settings in the model.
    Model& m_;
    bool cylinder_ = false, entered_ = false;
};

}  // namespace

void PrintTestInfiltration(PagePrinter& pp) { FieldTestReport(pp).print(); }

}  // namespace kelvo::report
