// Wrapped captions break at their last run of blanks that fits: the lines a caption shows, and the
// picture it paints, for a table of captions and widths (break at the run; no usable run: exactly
// as QLabel's word wrap; fits: one line, exactly as QLabel); and a control table's wrapped label
// follows the rule.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gui/captionlabel.h"
#include "gui/fonts.h"
#include "gui/form.h"
#include "gui/mouseup.h"
#include "gui/twips.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// The caption of the outlet sheets' orifice coefficient and the width of its place there.
const QString kOrificeC1 = QStringLiteral("オリフィスの流量係数(C1)                一般にC1=0.6");
constexpr int kSheetLabelTwips = 3700;
constexpr double kSheetLabelPoints = 8;
// Room for rounding: a width this much over a piece's advance holds it (pixels).
constexpr int kSlack = 2;

QFont CaptionFont() { return UiFont(kGothicFace, kSheetLabelPoints); }

// A width in pixels that just holds `piece` in the caption font.
int Holding(const QString& piece)
{
    return static_cast<int>(std::ceil(QFontMetricsF(CaptionFont()).horizontalAdvance(piece))) + kSlack;
}

// A label of `text` in a shown window, `width` pixels wide and high enough for three lines.
struct Shown {
    QWidget window;
    QLabel* label;
    Shown(QLabel* made, const QString& text, int width, bool wrap, Qt::Alignment align) : label(made)
    {
        window.setFont(CaptionFont());
        window.resize(width + 40, 120);
        label->setParent(&window);
        label->setText(text);
        label->setWordWrap(wrap);
        label->setAlignment(align);
        label->setGeometry(10, 10, width, 80);
        window.show();
        QApplication::processEvents();
    }
    QImage picture() const { return label->grab().toImage(); }
};

QImage PlainPicture(const QString& text, int width, bool wrap, Qt::Alignment align)
{
    Shown plain(new QLabel, text, width, wrap, align);
    return plain.picture();
}

std::vector<std::string> S(const QStringList& lines)
{
    std::vector<std::string> out;
    for (const QString& line : lines) out.push_back(line.toStdString());
    return out;
}

TEST(CaptionLabel, WrappedCaptionsBreakAtTheLastRunOfBlanksThatFits)
{
    const QString weir = QStringLiteral("堰の流量係数(C2)   一般にC2=1.8   参考値");
    const QString pitch = QStringLiteral("計算はΔtで印刷　　　は印刷ピッチで行うこともできます。");
    const QString longRest = QStringLiteral("流量係数(C1)  一般にC1=0.6の値を用いることが多い");
    struct Case {
        const char* why;
        QString text;
        int width;
        QStringList lines;  // the first lines, broken at runs; Qt breaks what follows them
        QString rest;       // what Qt's word wrap breaks after those lines (empty: nothing)
    };
    const Case cases[] = {
        {"the sheets' orifice caption: its two parts, not after 一般", kOrificeC1, Twips::ToPixels(kSheetLabelTwips),
         {QStringLiteral("オリフィスの流量係数(C1)"), QStringLiteral("一般にC1=0.6")}, {}},
        {"the last of two runs that fits", weir, Holding(QStringLiteral("堰の流量係数(C2)   一般にC2=1.8   参")),
         {QStringLiteral("堰の流量係数(C2)   一般にC2=1.8"), QStringLiteral("参考値")}, {}},
        {"the earlier run where the text before the later one is too wide", weir,
         Holding(QStringLiteral("堰の流量係数(C2)   一般にC2")),
         {QStringLiteral("堰の流量係数(C2)"), QStringLiteral("一般にC2=1.8   参考値")}, {}},
        {"a run of full-width blanks", pitch, Holding(QStringLiteral("は印刷ピッチで行うこともできます。")),
         {QStringLiteral("計算はΔtで印刷"), QStringLiteral("は印刷ピッチで行うこともできます。")}, {}},
        {"each paragraph on its own", QStringLiteral("係数\n") + kOrificeC1, Twips::ToPixels(kSheetLabelTwips),
         {QStringLiteral("係数"), QStringLiteral("オリフィスの流量係数(C1)"), QStringLiteral("一般にC1=0.6")}, {}},
        {"what follows the run, still too wide, breaks as Qt breaks it", longRest,
         Holding(QStringLiteral("流量係数(C1)  一")), {QStringLiteral("流量係数(C1)")},
         QStringLiteral("一般にC1=0.6の値を用いることが多い")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Shown shown(new CaptionLabel, c.text, c.width, true, Qt::AlignLeft | Qt::AlignVCenter);
        const auto& label = static_cast<const CaptionLabel&>(*shown.label);
        QStringList expected = c.lines;
        if (!c.rest.isEmpty()) {
            const QStringList rest = QtWrappedLines(c.rest, label.font(), c.width, shown.label);
            ASSERT_GT(rest.size(), 1);  // the case holds a rest that Qt must break
            expected << rest;
        }
        EXPECT_EQ(S(label.lines()), S(expected));
        // Qt alone breaks the caption elsewhere: the case tests the rule
        EXPECT_NE(S(QtWrappedLines(c.text, label.font(), c.width, shown.label)), S(expected));
        for (const QString& line : expected)
            EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(line), c.width) << line.toStdString();
        // painted as a plain label paints those lines, the blanks at the breaks dropped
        EXPECT_EQ(shown.picture(), PlainPicture(expected.join(QLatin1Char('\n')), c.width, false,
                                                Qt::AlignLeft | Qt::AlignVCenter));
    }
}

TEST(CaptionLabel, CaptionsWithoutAUsableRunOrThatFitAreShownAsQtShowsThem)
{
    const int sheet = Twips::ToPixels(kSheetLabelTwips);
    struct Case {
        const char* why;
        QString text;
        int width;
        bool wrap;
        Qt::Alignment align;
        int lines;  // how many lines it shows
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Case cases[] = {
        // no run: the present breaking
        {"one blank is no run", QStringLiteral("オリフィスの流量係数(C1) 一般にC1=0.6の値を用いる"), sheet, true, left, 2},
        {"no blank at all", QStringLiteral("（参考）Ｔは､小さくすればするほど正確な強度式が得られる。"), sheet, true, left, 2},
        {"the text before the run is wider than the line", QStringLiteral("オリフィスの流量係数(C1)   一般"),
         Holding(QStringLiteral("オリフィスの流量")), true, left, 2},
        {"leading blanks are an indent", QStringLiteral("    オリフィスの流量係数(C1)一般にC1=0.6"), sheet / 2, true, left,
         2},
        {"blanks at the end hang", QStringLiteral("オリフィスの流量係数(C1)") + QString(20, QLatin1Char(' ')),
         Holding(QStringLiteral("オリフィスの流量係数(C1)")), true, left, 1},
        // fits: one line
        {"the sheets' caption where it fits", kOrificeC1, Holding(kOrificeC1), true, left, 1},
        {"centred, fitting", kOrificeC1, Holding(kOrificeC1) + 30, true, Qt::AlignCenter, 1},
        // not wrapped: Qt's own single line, cut where the label ends
        {"a label that does not wrap", kOrificeC1, sheet, false, left, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Shown shown(new CaptionLabel, c.text, c.width, c.wrap, c.align);
        const auto& label = static_cast<const CaptionLabel&>(*shown.label);
        if (c.wrap) {
            EXPECT_TRUE(BlankRunLines(c.text, label.font(), c.width, shown.label).isEmpty());
        }
        const QStringList lines = label.lines();
        EXPECT_EQ(lines.size(), c.lines) << lines.join(QLatin1Char('/')).toStdString();
        if (c.wrap) {
            EXPECT_EQ(S(lines), S(QtWrappedLines(c.text, label.font(), c.width, shown.label)));
        }
        EXPECT_EQ(shown.picture(), PlainPicture(c.text, c.width, c.wrap, c.align));
    }
}

// The labels of a control table are caption labels: a wrapped row shows the rule, an unwrapped one
// keeps its line.
TEST(CaptionLabel, ControlTableLabelsFollowTheRuleWhereTheyWrap)
{
    ScreenHarness h;
    Form form(h.prompt);
    const std::string caption = kOrificeC1.toStdString();
    const ControlStyle wrapped = {Align::Default, VAlign::Middle, Border::Default, true, Face::Inherit, kSheetLabelPoints};
    const ControlRow rows[] = {
        Styled({"Label61", ControlKind::Label, caption.c_str(), {120, 270, kSheetLabelTwips, 390}}, wrapped),
        {"Label62", ControlKind::Label, caption.c_str(), {120, 900, kSheetLabelTwips * 2, 270}},
    };
    form.build(rows);
    form.setClientSize(kSheetLabelTwips * 2 + 600, 1500);
    h.open(form);
    EXPECT_EQ(S(form.control<CaptionLabel>("Label61").lines()),
              (std::vector<std::string>{"オリフィスの流量係数(C1)", "一般にC1=0.6"}));
    EXPECT_EQ(S(form.control<CaptionLabel>("Label62").lines()), std::vector<std::string>{caption});
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
