// The guide sketches drawn with the program's screen font: every label whole inside its picture and
// none over another, long labels wrapped within their width with blank runs breaking the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "report/figures/guidesketches.h"
#include "report/figures/guidetexts.h"
#include "app/guides/horyusisetudisp.h"
#include "gui/fonts.h"
#include "gui/sketchpicture.h"
#include "tests/gui/programfont.h"

namespace kelvo::gui {
namespace {

using namespace kelvo::report;  // the shared drawings and their texts

// Records what a sketch draws, measured with the program's font.
class Recorder : public report::DrawSurface {
public:
    // The measured box of one text in twips: x and y are its top left corner, w and h its size
    // when it was painted.
    struct Placed {
        double x, y, w, h;
        std::string text;
    };
    Recorder() : report::DrawSurface(metrics_), metrics_(UiFont(kGothicFace, kScreenFontPoints)) {}
    // Receives the drawing one operation at a time. Texts are measured here, so faults() can work
    // on plain boxes; of the shapes only lines are kept, so a rectangle or ellipse takes no part
    // in the bounds check.
    void paint(const report::DrawOp& op) override
    {
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            // Measured in the operation's own font, which may differ from the one metrics_ was
            // built with.
            texts.push_back({t->x, t->y, metrics_.width(t->text, t->font), metrics_.height(t->font), t->text});
        } else if (const auto& s = std::get<report::ShapeOp>(op); s.kind == report::ShapeOp::Line) {
            lines.push_back(s.coords);
        }
    }

    // One entry for each line in drawing order, as x1, y1, x2, y2.
    std::vector<std::vector<double>> lines;
    std::vector<Placed> texts;
    FontTextMetrics metrics_;

    // Texts outside the picture (w × h twips) or over another text (by more than a pixel), and lines
    // outside the picture, as readable lines.
    std::vector<std::string> faults(double w, double h) const
    {
        // At 96 dpi a pixel is 1440 / 96 = 15 twips.
        constexpr double kPixel = 15;
        std::vector<std::string> out;
        // No tolerance here: a text may touch the picture's edge but not pass it.
        for (const Placed& t : texts)
            if (t.x < 0 || t.y < 0 || t.x + t.w > w || t.y + t.h > h) out.push_back("outside: " + t.text);
        // Starting j at i + 1 compares each pair once and no text with itself.
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Placed &a = texts[i], &b = texts[j];
                // Width of the common part, negative when the boxes lie apart: spans 0..100 and
                // 80..200 give 100 - 80 = 20. Both dx and dy must exceed a pixel, so neighbours in
                // one row that merely touch are no fault.
                const double dx = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const double dy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                if (dx > kPixel && dy > kPixel) out.push_back("overlap: " + a.text + " / " + b.text);
            }
        // A line can be drawn in either direction, so the smaller and larger end are picked before
        // comparing with the picture.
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

// One picture to check. The draw function hides the differing parameters of the sketch functions,
// so a single loop can run them all.
struct SketchCase {
    const char* name;
    std::function<void(report::DrawSurface&)> draw;
    double width, height;
    std::vector<std::string> labels;  // texts the picture must show (each drawn whole, on one line)
    double rightOfSketch;             // texts below the headline stay left of this (the procedure box)
};

std::vector<SketchCase> SketchCases()
{
    // So large that the right-hand limit holds for pictures without a procedure box.
    const double none = 1e9;
    // Labels are compared exactly, so a leading blank as in " 浸透施設" belongs to the expected text.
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
    // The position in this array is the frame number handed to DrawOutletFacility, so the lists
    // must stay in frame order.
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
    // k is captured by value because the function runs only after this loop has ended.
    for (int k = 0; k < kOutletHelpFrames; ++k)
        cases.push_back({"Outlet", [k](auto& s) { DrawOutletFacility(s, k); }, kOutletSketchWidth, kOutletSketchHeight,
                         outletLabels[k], none});
    return cases;
}

TEST(GuideSketches, EveryLabelIsWholeInsideItsPictureAndNoneLiesOverAnother)
{
    ProgramFont font;
    for (const SketchCase& c : SketchCases()) {
        // A fresh recorder for each case, otherwise texts of different pictures would count as
        // overlapping.
        Recorder r;
        c.draw(r);
        // The outlet cases share one name, so the first text drawn tells them apart in a failure
        // message; front() needs the check for an empty list.
        SCOPED_TRACE(std::string(c.name) + " " + (r.texts.empty() ? "" : r.texts.front().text));
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // faults themselves.
        EXPECT_EQ(r.faults(c.width, c.height), std::vector<std::string>{});
        for (const std::string& label : c.labels) {
            bool found = false;
            // The whole text must match: a label wrapped over two lines or drawn in pieces is not
            // found.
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
    // Nothing is drawn on this one; it only supplies the text measurement for WrapText.
    const Recorder metrics;
    const std::string headline = kSintoCaseHeadlines[0];
    const auto lines = WrapText(metrics, headline, 3000);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(metrics.textWidth(line), 3000);
        // Joined without a separator, so a blank dropped or added at a line break would show in
        // the comparison below.
        joined += line;
    }
    EXPECT_EQ(joined, headline);  // nothing lost, no character split
    EXPECT_GT(lines.size(), 3u);
    // The newline forces a break although both letters would fit on one line, and it is not part
    // of either result.
    EXPECT_EQ(WrapText(metrics, "a\nb", 3000), (std::vector<std::string>{"a", "b"}));

    // The run of full-width blanks is replaced by one newline, with no blank left at either side
    // of the break.
    EXPECT_EQ(BreakAtBlankRuns("対象池－矩形・円形　　　　　　オリフィス"), "対象池－矩形・円形\nオリフィス");
    EXPECT_EQ(BreakAtBlankRuns(kAutoNotes[2]), "※３．対象池の自動計算解除は｢なし(解除)｣、全池の解除\nは｢全解除｣で行う");
    // Both kinds of single blank are covered: the full-width one after the bracket and the ASCII
    // one before the last letter.
    EXPECT_EQ(BreakAtBlankRuns("(HL≦H≦Wmのとき)　Qc=Qo+a･H a"), "(HL≦H≦Wmのとき)　Qc=Qo+a･H a");  // single blanks stay
}

}  // namespace
}  // namespace kelvo::gui
