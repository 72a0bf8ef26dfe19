// The design guide windows and the input help windows: the remembered case of the combined-facility
// guides, the frame and caption the outlet help shows for a list index, each window's wiring and
// layout in each of its states, and the sketches, drawn with the program's font, keeping every
// label inside its picture without one label over another.
#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "app/guides/horyusisetudispform.h"
#include "app/guides/jidodisp.h"
#include "app/guides/sintodispform.h"
#include "app/network/startup.h"
#include "app/guides/tippeakcut.h"
#include "gui/fonts.h"
#include "gui/sketchpicture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {

using report::BreakAtBlankRuns;
using report::DrawAutoPattern;
using report::DrawOutletFacility;
using report::DrawSinto2Case;
using report::DrawSintoCase;
using report::ProcedureText;
using report::WrapText;
using report::kAutoNotes;
using report::kAutoPatternHeight;
using report::kAutoPatternWidth;
using report::kOutletSketchHeight;
using report::kOutletSketchWidth;
using report::kSinto2Case;
using report::kSintoCaseHeadlines;
using report::kSintoCases;
using report::kSintoPictureHeight;
using report::kSintoPictureWidth;
using report::kSintoSteps;
using report::kSintoStepsLeft;
namespace {

// The program's screen font for the length of a test.
class ProgramFont {
public:
    ProgramFont() : kept_(QApplication::font()) { QApplication::setFont(UiFont(kGothicFace, kScreenFontPoints)); }
    ~ProgramFont() { QApplication::setFont(kept_); }

private:
    QFont kept_;
};

// ---- The remembered case --------------------------------------------------------------------------

TEST(GuideCases, LoadTakesTheRememberedCaseOrTheFirstAndAChoiceIsRemembered)
{
    int16_t remembered = 0;
    GuideCases first(remembered, 5);
    EXPECT_EQ(first.caseOnLoad(), 1);
    EXPECT_EQ(first.shown(), 0);
    first.choose(first.caseOnLoad());
    EXPECT_EQ(remembered, 1);
    first.choose(4);
    EXPECT_EQ(first.shown(), 4);
    first.choose(6);  // no such case
    first.choose(0);
    EXPECT_EQ(first.shown(), 4);
    EXPECT_EQ(remembered, 4);
    EXPECT_EQ(GuideCases(remembered, 5).caseOnLoad(), 4);
}

// ---- The outlet help's choice ---------------------------------------------------------------------

struct OutletCase {
    int n;
    bool lateral;
    bool raiseRule;
    int frame;  // -1: nothing shown
    const char* caption;
};

class OutletHelpChoiceCases : public ::testing::TestWithParam<OutletCase> {};

TEST_P(OutletHelpChoiceCases, FrameAndCaptionFollowTheListOfThePond)
{
    const OutletCase& c = GetParam();
    const auto choice = ChooseOutletHelp(c.n, c.lateral, c.raiseRule);
    if (c.frame < 0) {
        EXPECT_FALSE(choice.has_value());
        return;
    }
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(*choice, (OutletHelpChoice{c.frame, c.caption}));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OutletHelpChoiceCases,
    ::testing::Values(
        OutletCase{1, false, true, 0, "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)"},  // only with the municipal rule
        OutletCase{1, false, false, -1, ""},
        OutletCase{2, false, false, 1, "１．矩形オリフィス"},
        OutletCase{3, false, false, 2, "２．円形オリフィス"},
        OutletCase{4, false, false, 3, "３．浸透(一定量差引モデル)"},
        OutletCase{5, false, true, 4, "４．ポンプ"},
        OutletCase{6, false, false, 5, "５．浸透トレンチ(貯留浸透モデル)"},
        OutletCase{7, false, false, 6, "６．穴無底(施設のない池底)"},
        OutletCase{8, false, false, 7, "７．台形オリフィス(洪水吐のみ)"},
        OutletCase{0, false, true, -1, ""},  // the heading of the list
        OutletCase{9, false, false, -1, ""},
        // a lateral-overflow pond lists four kinds: the pump third, under its own caption
        OutletCase{2, true, true, 1, "１．矩形オリフィス"},
        OutletCase{3, true, false, 2, "２．円形オリフィス"},
        OutletCase{4, true, false, 4, "３．ポンプ"},
        OutletCase{5, true, false, 6, "６．穴無底(施設のない池底)"},
        OutletCase{1, true, true, -1, ""},
        OutletCase{6, true, false, -1, ""}),
    NameCases<OutletCase>([](const OutletCase& c) { return CaseName("n", c.n, c.lateral ? "lateral" : "network", c.raiseRule ? "rule" : ""); }));

TEST(OutletHelp, OnlyTheSecondModesOverflowPondsListTheShortList)
{
    auto m = std::make_unique<Model>();
    fixture::OneStageOfPonds(*m);
    struct Case {
        int16_t type, mode;
        bool lateral;
    };
    for (const Case c : {Case{11, 1, true}, Case{12, 1, true}, Case{13, 1, false}, Case{11, 2, false}, Case{3, 1, false}}) {
        m->PondType(1, 1) = c.type;
        m->ProductMode = c.mode;
        EXPECT_EQ(IsSecondModeLateralPond(*m), c.lateral) << c.type << " " << c.mode;
    }
}

// ---- The sketches -----------------------------------------------------------------------------------

// Records what a sketch draws, measured with the program's font.
class Recorder : public report::DrawSurface {
public:
    struct Placed {
        double x, y, w, h;
        std::string text;
    };
    Recorder() : report::DrawSurface(metrics_), metrics_(UiFont(kGothicFace, kScreenFontPoints)) {}
    void paint(const report::DrawOp& op) override
    {
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            texts.push_back({t->x, t->y, metrics_.width(t->text, t->font), metrics_.height(t->font), t->text});
        } else if (const auto& s = std::get<report::ShapeOp>(op); s.kind == report::ShapeOp::Line) {
            lines.push_back(s.coords);
        }
    }

    std::vector<std::vector<double>> lines;
    std::vector<Placed> texts;
    FontTextMetrics metrics_;

    // Texts outside the picture (w × h twips) or over another text (by more than a pixel), and lines
    // outside the picture, as readable lines.
    std::vector<std::string> faults(double w, double h) const
    {
        constexpr double kPixel = 15;
        std::vector<std::string> out;
        for (const Placed& t : texts)
            if (t.x < 0 || t.y < 0 || t.x + t.w > w || t.y + t.h > h) out.push_back("outside: " + t.text);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Placed &a = texts[i], &b = texts[j];
                const double dx = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const double dy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                if (dx > kPixel && dy > kPixel) out.push_back("overlap: " + a.text + " / " + b.text);
            }
        for (const auto& l : lines)
            if (std::min(l[0], l[2]) < 0 || std::min(l[1], l[3]) < 0 || std::max(l[0], l[2]) > w || std::max(l[1], l[3]) > h)
                out.push_back("line outside");
        return out;
    }
    std::string allText() const
    {
        std::string all;
        for (const Placed& t : texts) all += t.text;
        return all;
    }
};

struct SketchCase {
    const char* name;
    std::function<void(report::DrawSurface&)> draw;
    double width, height;
    std::vector<std::string> labels;  // texts the picture must show (each drawn whole, on one line)
    double rightOfSketch;             // texts below the headline stay left of this (the procedure box)
};

std::vector<SketchCase> SketchCases()
{
    const double none = 1e9;
    std::vector<SketchCase> cases = {
        {"Sinto1", [](auto& s) { DrawSintoCase(s, 1); }, kSintoPictureWidth, kSintoPictureHeight,
         {"例：３施設", "浸透処理区域 S", "無処理区域", " 浸透施設", "調節(整)池"}, kSintoStepsLeft},
        {"Sinto2", [](auto& s) { DrawSintoCase(s, 2); }, kSintoPictureWidth, kSintoPictureHeight,
         {"例：３施設", "浸透処理区域", " 浸透施設", "調節(整)池"}, kSintoStepsLeft},
        {"Sinto3", [](auto& s) { DrawSintoCase(s, 3); }, kSintoPictureWidth, kSintoPictureHeight,
         {"例：２施設", "例：１施設", "浸透処理区域 S1", "浸透処理区域 S2", "無処理区域", "調節(整)池"}, kSintoStepsLeft},
        {"Sinto4", [](auto& s) { DrawSintoCase(s, 4); }, kSintoPictureWidth, kSintoPictureHeight,
         {"例：２池", "浸透池の区域 S", " 浸透池", "空隙貯留施設", "貯留処理区域", "調節(整)池"}, kSintoStepsLeft},
        {"Sinto5", [](auto& s) { DrawSintoCase(s, 5); }, kSintoPictureWidth, kSintoPictureHeight,
         {"貯留処理区域", "調節(整)池", "浸透ます", "浸透トレンチ"}, kSintoStepsLeft},
        {"Sinto2Chain", [](auto& s) { DrawSinto2Case(s); }, kSintoPictureWidth, kSintoPictureHeight,
         {kSinto2Case, "貯留処理区域 S1", "貯留処理区域 S2", "貯留処理区域 S3", "調節池"}, kSintoStepsLeft},
        {"Auto1", [](auto& s) { DrawAutoPattern(s, 1); }, kAutoPatternWidth, kAutoPatternHeight, {"● なし(解除)"}, none},
        {"Auto2", [](auto& s) { DrawAutoPattern(s, 2); }, kAutoPatternWidth, kAutoPatternHeight, {"● 最小最下段オリフィス断面", "設定", "対象池－矩形・円形", "オリフィス"}, none},
        {"Auto3", [](auto& s) { DrawAutoPattern(s, 3); }, kAutoPatternWidth, kAutoPatternHeight, {"設定", "対象池－貯留施設の", "ある池"}, none},
        {"Auto4", [](auto& s) { DrawAutoPattern(s, 4); }, kAutoPatternWidth, kAutoPatternHeight, {"● 任意最下段オリフィス断面の結果"}, none},
    };
    const std::vector<std::string> outletLabels[kOutletHelpFrames] = {
        {"静岡県榊野市指導による", "呑口形状に", "\"0\""},
        {"矩形オリフィスのときの入力項目", "幅(BL)", "高さ(DL)", "敷高(HL)", "放流口"},
        {"円形オリフィスのときの入力項目", "径(直径)", "敷高(HL)", "放流口", "換算後", "正方形", "幅(BL)", "高さ(DL)"},
        {"浸透施設(一定量差引ﾓﾃﾞﾙ)のときの入力項目", "浸透量：Qo(m3/s)", "直線の傾き：a", "水位Hの範囲の上限値：Wm", "敷高",
         "(HL≦H≦Wmのとき)　Qc=Qo+a･H", "(H＞Wmのとき)　　　　Qc=Qo+a･Wmで一定"},
        {"ポンプのときの入力項目", "敷高", "停止敷高", "仕事量：Qo(m3/s)"},
        {"浸透トレンチ(貯留浸透ﾓﾃﾞﾙ)施設のときの入力項目", "QC = Qo･L + a･H", "浸透量：Qo(m3/s/m)", "直線の傾き：a", "全長L(m)", "下幅",
         "高さ", "空隙率(小数)", "敷高"},
        {"穴無底(施設のない池底)のときの入力項目", "池底の敷高(HL)", "ため池"},
        {"台形オリフィス(洪水吐のみ)断面のときの入力項目", "下幅(BL)", "高さ(DL)", "敷高(HL)", "法勾配(1:m2)", "水面幅(BH)",
         "流量係数(堰C2=0.6～0.66)", "洪水吐"},
    };
    for (int k = 0; k < kOutletHelpFrames; ++k)
        cases.push_back({"Outlet", [k](auto& s) { DrawOutletFacility(s, k); }, kOutletSketchWidth, kOutletSketchHeight,
                         outletLabels[k], none});
    return cases;
}

TEST(GuideSketches, EveryLabelIsWholeInsideItsPictureAndNoneLiesOverAnother)
{
    ProgramFont font;
    for (const SketchCase& c : SketchCases()) {
        Recorder r;
        c.draw(r);
        SCOPED_TRACE(std::string(c.name) + " " + (r.texts.empty() ? "" : r.texts.front().text));
        EXPECT_EQ(r.faults(c.width, c.height), std::vector<std::string>{});
        for (const std::string& label : c.labels) {
            bool found = false;
            for (const auto& t : r.texts) found = found || t.text == label;
            EXPECT_TRUE(found) << label;
        }
        // below the headline, the sketch leaves the procedure box its room
        for (const auto& t : r.texts) {
            if (t.y <= 800) continue;  // the headline spans the picture
            EXPECT_LE(t.x + t.w, c.rightOfSketch) << t.text;
        }
    }
}

TEST(GuideSketches, LongLabelsWrapWithinTheirWidthAndBlankRunsBreakTheLine)
{
    ProgramFont font;
    const Recorder metrics;
    const std::string headline = kSintoCaseHeadlines[0];
    const auto lines = WrapText(metrics, headline, 3000);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(metrics.textWidth(line), 3000);
        joined += line;
    }
    EXPECT_EQ(joined, headline);  // nothing lost, no character split
    EXPECT_GT(lines.size(), 3u);
    EXPECT_EQ(WrapText(metrics, "a\nb", 3000), (std::vector<std::string>{"a", "b"}));

    EXPECT_EQ(BreakAtBlankRuns("対象池－矩形・円形　　　　　　オリフィス"), "対象池－矩形・円形\nオリフィス");
    EXPECT_EQ(BreakAtBlankRuns(kAutoNotes[2]), "※３．対象池の自動計算解除は｢なし(解除)｣、全池の解除\nは｢全解除｣で行う");
    EXPECT_EQ(BreakAtBlankRuns("(HL≦H≦Wmのとき)　Qc=Qo+a･H a"), "(HL≦H≦Wmのとき)　Qc=Qo+a･H a");  // single blanks stay
}

// ---- The windows --------------------------------------------------------------------------------------

std::string Steps(const QPlainTextEdit& box) { return box.toPlainText().toStdString(); }

// The pictures of SintoDisp that are shown.
std::vector<std::string> ShownPictures(const ScreenHarness& h)
{
    std::vector<std::string> shown;
    for (int k = 1; k <= kSintoCases; ++k)
        if (h.shown("Picture" + std::to_string(k))) shown.push_back("Picture" + std::to_string(k));
    return shown;
}

TEST(SintoGuide, OpensOnCaseOneShowsOnePictureAndReopensOnTheCaseLastChosen)
{
    ProgramFont font;
    GuideMemory memory;
    {
        ScreenHarness h;
        SintoGuideWindow window(memory, nullptr);
        h.open(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("設計ガイド(浸透施設と調節池の複合施設)"));
        EXPECT_EQ(ShownPictures(h), std::vector<std::string>{"Picture1"});
        EXPECT_TRUE(h.find<QRadioButton>("Option1_1").isChecked());
        EXPECT_EQ(memory.sintoCase, 1);
        for (int k : {3, 5, 2, 4}) {
            h.click("Option1_" + std::to_string(k));
            const std::string picture = "Picture" + std::to_string(k);
            EXPECT_EQ(ShownPictures(h), std::vector<std::string>{picture});
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "case " << k;
        }
        h.click("Command1");
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(memory.sintoCase, 4);
    ScreenHarness h;
    SintoGuideWindow again(memory, nullptr);
    h.open(again);
    EXPECT_EQ(ShownPictures(h), std::vector<std::string>{"Picture4"});
    EXPECT_TRUE(h.find<QRadioButton>("Option1_4").isChecked());
    h.click("Option1_1");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

TEST(SintoGuide, ProcedureBoxesHoldTheStepsWholeAndReadOnly)
{
    ProgramFont font;
    GuideMemory memory;
    ScreenHarness h;
    SintoGuideWindow window(memory, nullptr);
    h.open(window);
    for (int k = 1; k <= kSintoCases; ++k) {
        h.click("Option1_" + std::to_string(k));
        auto& box = h.find<QPlainTextEdit>("Text1_" + std::to_string(k));
        EXPECT_TRUE(box.isReadOnly());
        std::string expected = ProcedureText(kSintoSteps[k - 1]);
        for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.replace(at, 2, "\n");
        EXPECT_EQ(Steps(box), expected);
        // the widest line fits: no sideways scrolling
        EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0) << "case " << k;
    }
    EXPECT_EQ(h.text("lblSteps_3"), "入力手順");
    const std::string first = ProcedureText(kSintoSteps[0]);
    EXPECT_EQ(first.substr(0, first.find("\r\n\r\n")), "１．無処理区域と浸透処理区域に分ける(MとS)");
}

TEST(Sinto2Guide, ShowsItsOneCaseAndRemembersIt)
{
    ProgramFont font;
    GuideMemory memory;
    ScreenHarness h;
    Sinto2GuideWindow window(memory, nullptr);
    h.open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("設計ガイド(調節池の複合施設)"));
    EXPECT_EQ(h.text("Option1_1"), "複数の調節池がある場合(例：３段池)");
    EXPECT_TRUE(h.shown("Picture1"));
    EXPECT_EQ(memory.sinto2Case, 1);
    EXPECT_EQ(memory.sintoCase, 0);
    EXPECT_EQ(h.find<QPlainTextEdit>("Text1_1").horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

TEST(AutoGuide, ShowsStepsNotesAndTheFourPatterns)
{
    ProgramFont font;
    ScreenHarness h;
    AutoGuideWindow window(nullptr);
    h.open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("設計ガイド(自動計算方法)"));
    EXPECT_EQ(h.text("Frame1"), "自動計算の方法");
    EXPECT_EQ(h.text("Label1_3"), "４．｢計算開始｣があるものは｢計算開始｣をクリックします");
    EXPECT_EQ(h.text("Frame2"), "注意点");
    EXPECT_EQ(h.text("Label2_1"), "※２．パターン2,3,4の中で続けて行うことも可能であるが、\nその組み合わせによって結果が異なるので注意");
    for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4"}) EXPECT_TRUE(h.shown(picture));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command1");
    EXPECT_FALSE(window.isVisible());
}

TEST(OutletHelpWindow, ShowsAtMostTheOneFrameOfTheClickedKindUnderItsCaption)
{
    ProgramFont font;
    struct Case {
        const char* tag;
        int16_t type, mode, rule;
        int frame;
        const char* caption;
    };
    const Case cases[] = {
        {"1", 3, 2, 1, 0, "０．雨降後のｵﾘﾌｨｽ高変更(榊野市)"},
        {"2", 3, 2, 0, 1, "１．矩形オリフィス"},
        {"3", 3, 2, 0, 2, "２．円形オリフィス"},
        {"4", 3, 2, 0, 3, "３．浸透(一定量差引モデル)"},
        {"5", 3, 2, 0, 4, "４．ポンプ"},
        {"6", 3, 2, 0, 5, "５．浸透トレンチ(貯留浸透モデル)"},
        {"7", 3, 2, 0, 6, "６．穴無底(施設のない池底)"},
        {"8", 3, 2, 0, 7, "７．台形オリフィス(洪水吐のみ)"},
        {"4", 11, 1, 0, 4, "３．ポンプ"},  // the pump of a lateral-overflow pond
        {"1", 3, 2, 0, -1, "入力の説明"},  // no frame, the caption stays
        {"x", 3, 2, 0, -1, "入力の説明"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.caption);
        ScreenHarness h;
        fixture::OneStageOfPonds(h.m);
        h.m.PondType(1, 1) = c.type;
        h.m.ProductMode = c.mode;
        h.m.OrificeRaiseRule = c.rule;
        OutletHelpWindow window(h.m, c.tag, nullptr);
        h.open(window);
        EXPECT_EQ(window.windowTitle().toStdString(), c.caption);
        for (int k = 0; k < kOutletHelpFrames; ++k) {
            const std::string frame = "Frame1_" + std::to_string(k);
            EXPECT_EQ(h.shown(frame), k == c.frame) << frame;
            EXPECT_EQ(h.text(frame), "入力の説明");
        }
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
        h.click("Command1");
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(PeakCutTip, ShowsTheCautionsAndClosesWithOk)
{
    ProgramFont font;
    ScreenHarness h;
    PeakCutTipWindow window(nullptr);
    h.open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ﾜﾝﾎﾟｲﾝﾄ"));
    EXPECT_EQ(h.text("lblTitle"), "熊本県ピークカット方式を選択した場合の注意");
    EXPECT_EQ(h.text("lblSubtitle"), "使用上の注意");
    EXPECT_EQ(h.text("lblTipText_2"), "　・ピークカット量を流入量から差し引いていますので、池にはオリフィスを設ける必要はありません");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("cmdOK");
    EXPECT_FALSE(window.isVisible());
}

// The open functions show their windows modally and return when they are closed.
TEST(GuideWindows, OpenFunctionsShowTheirWindowModally)
{
    ProgramFont font;
    auto model = std::make_unique<Model>();
    fixture::OneStageOfPonds(*model);
    GuideMemory memory;
    const std::vector<std::pair<std::function<void()>, std::string>> opens = {
        {[&] { ShowSintoGuide(nullptr, memory); }, "SintoDisp"},
        {[&] { ShowSinto2Guide(nullptr, memory); }, "SintoDisp2"},
        {[&] { ShowAutoGuide(nullptr); }, "JidoDisp"},
        {[&] { ShowOutletHelp(nullptr, *model, 3); }, "horyusisetuDisp"},
        {[&] { ShowPeakCutTip(nullptr); }, "frmTipPeakCut"},
    };
    for (const auto& [open, name] : opens) {
        std::string shown;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            shown = modal->objectName().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
        });
        open();
        EXPECT_EQ(shown, name);
    }
    EXPECT_EQ(memory.sintoCase, 1);
}

}  // namespace
}  // namespace kelvo::gui
