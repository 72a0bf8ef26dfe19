// The probability-rainfall print selection's window (see ritprintform.h).
#include "tools/probrain/ritprintform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include <deque>
#include <string>
#include <vector>

#include "gui/fonts.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "core/vb/vbformat.h"

namespace kelvo::gui {

namespace {

constexpr double kScreenPoints = 9;
// Rows of the item list step by the pitch: item 9 (i = 8) stands at 2040 + 8 * 420 = 5400.
constexpr int kItemTop = 2040, kItemPitch = 420;      // the item list
// The return-period list inside Frame2: a row for each period, tall enough that each row's check
// boxes stand whole and apart from the next row's.
constexpr int kPeriodTop = 1080, kPeriodPitch = 240;
// With the numbers the height is 1080 + 25 * 240 + 120 = 7200. The 25 is the row count of the loop
// over kRitReturnPeriods in Rows() and has to match it.
constexpr int kPeriodFrameTop = 480, kPeriodFrameHeight = kPeriodTop + 25 * kPeriodPitch + 120;
// The print settings and the ways out under the list.
constexpr int kSettingsTop = kPeriodFrameTop + kPeriodFrameHeight + 120;
// Everything below the list hangs on its height, so a new period pitch moves it all: settings at
// 480 + 7200 + 120 = 7800, buttons at 9600, client height 9600 + 615 + 255 = 10470. Frame3 is 1680
// high and so fits into the 1800 left for it.
constexpr int kButtonsTop = kSettingsTop + 1800, kButtonHeight = 615;
constexpr int kClientWidth = 12975, kClientHeight = kButtonsTop + kButtonHeight + 255;
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12};
// The tab numbers run without a gap: 0 and 1 for Option1 and Option2, 2 and 3 for 全選択 and 全ｸﾘｱ, 4
// to 28 for the 25 period boxes, 29 to 46 for the nine item pairs, then 47 to 59 for the rest. One
// more period or item shifts all the numbers after it.
constexpr int kTabItems = 29, kTabPeriods = 4;

// The suffix counts from 0 while RitPrint counts from 1: Option13_0 is the 有 of item 1.
std::string Indexed(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }

// The rows of the window; the texts they point to are kept for the program's run.
const std::vector<ControlRow>& Rows()
{
    // A deque, since adding at its end moves no string already there and the c_str() pointers in
    // the rows stay valid; a growing vector would move short strings away from under them. It is
    // declared before `rows`, so it is made first and destroyed last.
    static std::deque<std::string> texts;
    static const std::vector<ControlRow> rows = [] {
        auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
        std::vector<ControlRow> r = {
            Styled({"Label3", ControlKind::Label, "結果の印刷と採用式", {240, 120, 3600, 360}}, kHeadingStyle),
            {"Label1_0", ControlKind::Label, "１．確率雨量・降雨強度式計算結果の印刷", {240, 720, 4200, 300}},
            {"Frame1", ControlKind::Frame, "", {4500, 600, 1500, 480}},
            {"Option1", ControlKind::OptionButton, "有", {120, 150, 600, 270}, "Frame1", kAllLayouts, 0},
            {"Option2", ControlKind::OptionButton, "無", {780, 150, 600, 270}, "Frame1", kAllLayouts, 1},
            {"Label13", ControlKind::Label, "２．プリントアウト項目", {240, 1320, 3000, 300}},
            {"Label41", ControlKind::Label, "項　目　名", {480, 1680, 3600, 300}},
            {"Label51", ControlKind::Label, "ﾌﾟﾘﾝﾄの有無", {4500, 1680, 1500, 300}},
        };
        // Position i names the label of item i + 1. The last three are named again in refresh(),
        // which hides them when there are no formulas.
        static constexpr const char* kItemLabelNames[kProbRainPrintItems] = {
            "Label42", "Label43", "Label44", "Label45", "Label46", "Label47", "Label48", "Label2_1", "Label7"};
        for (int i = 0; i < kProbRainPrintItems; ++i) {
            const int top = kItemTop + i * kItemPitch;
            r.push_back({kItemLabelNames[i], ControlKind::Label, kRitPrintItemLabels[i], {480, top, 3900, 300}});
            const char* frame = keep(Indexed("Frame7", i));
            r.push_back({frame, ControlKind::Frame, "", {4500, top - 60, 1500, kItemPitch}});
            r.push_back({keep(Indexed("Option13", i)), ControlKind::OptionButton, "有", {120, 90, 600, 270}, frame,
                         kAllLayouts, kTabItems + 2 * i});
            r.push_back({keep(Indexed("Option14", i)), ControlKind::OptionButton, "無", {780, 90, 600, 270}, frame,
                         kAllLayouts, kTabItems + 2 * i + 1});
        }
        const int buttonsTop = kItemTop + kProbRainPrintItems * kItemPitch + 120;
        r.push_back({"Command1", ControlKind::CommandButton, "表紙の日付あり", {480, buttonsTop, 2000, 450}, "",
                     kAllLayouts, 47, "表紙に日付を表示するかどうか"});
        r.push_back({"Command4", ControlKind::CommandButton, "雨量公式表示有", {2640, buttonsTop, 2000, 450}, "",
                     kAllLayouts, kNoTab, "降雨強度式の上に､偏差最小の確率雨量公式を表示するかどうか"});

        // The return periods.
        r.push_back({"Frame2", ControlKind::Frame, "", {6300, kPeriodFrameTop, 2400, kPeriodFrameHeight}});
        r.push_back({"Label2_0", ControlKind::Label, "印刷と採用確率年", {120, 240, 2160, 270}, "Frame2"});
        r.push_back({"Label10", ControlKind::Label, "必要な確率欄をチェック", {120, 510, 2160, 270}, "Frame2"});
        r.push_back({"Label11", ControlKind::Label, "印刷", {840, 800, 540, 270}, "Frame2"});
        r.push_back({"Label8", ControlKind::Label, "採用式", {1440, 800, 720, 270}, "Frame2", kAllLayouts, kNoTab,
                     "防災調節容量計算等で使用したい式にチェック"});
        // Frame9 starts 30 above the first row and its boxes start 30 below its top, which brings
        // them level with Check1: for k = 9 both stand at 3240 within Frame2 (1050 + 30 + 2160 and
        // 1080 + 2160). Hiding this frame hides the whole adoption column.
        r.push_back({"Frame9", ControlKind::Frame, "", {1500, kPeriodTop - 30, 600, 25 * kPeriodPitch + 60}, "Frame2",
                     kAllLayouts, kNoTab, "防災調節容量計算等で使用したい式にチェック"});
        for (int k = 0; k < kRitReturnPeriods; ++k) {
            const int top = kPeriodTop + k * kPeriodPitch;
            // Years without decimals, so the tenth row reads 1/50.
            const std::string years = VbFormat(kRitReturnPeriodYears[static_cast<std::size_t>(k)], "0");
            r.push_back({keep(Indexed("Label9", k)), ControlKind::Label, keep("1/" + years), {120, top, 700, kPeriodPitch},
                         "Frame2"});
            r.push_back({keep(Indexed("Check1", k)), ControlKind::CheckBox, "", {900, top, 300, kPeriodPitch}, "Frame2",
                         kAllLayouts, kTabPeriods + k});
            r.push_back({keep(Indexed("Check2", k)), ControlKind::CheckBox, "", {150, 30 + k * kPeriodPitch, 300, kPeriodPitch},
                         "Frame9"});
        }
        r.push_back({"Command2", ControlKind::CommandButton, "全選択", {8880, 1560, 1000, 450}, "", kAllLayouts, 2,
                     "全確率にチェックする。"});
        r.push_back({"Command5", ControlKind::CommandButton, "全ｸﾘｱ", {8880, 2100, 1000, 450}, "", kAllLayouts, 3,
                     "全確率のチェックマークを消す。"});

        // The print settings.
        const std::vector<ControlRow> settings = {
            {"Frame3", ControlKind::Frame, "", {240, kSettingsTop, 9600, 1680}},
            {"Frame6", ControlKind::Frame, "ﾌﾟﾘﾝﾀｰ機種・文字フォント", {120, 180, 3600, 1260}, "Frame3"},
            {"Combo1", ControlKind::ComboBox, "", {120, 330, 3360, 330}, "Frame6", kAllLayouts, 48},
            {"Combo2", ControlKind::ComboBox, "", {120, 780, 3360, 330}, "Frame6", kAllLayouts, 49},
            {"Frame4", ControlKind::Frame, "", {3840, 180, 3000, 1260}, "Frame3"},
            {"Label24", ControlKind::Label, " ページ番号の印刷", {120, 180, 1740, 270}, "Frame4"},
            {"Option5", ControlKind::OptionButton, "有", {1860, 180, 540, 270}, "Frame4", kAllLayouts, 50},
            {"Option6", ControlKind::OptionButton, "無", {2400, 180, 540, 270}, "Frame4", kAllLayouts, 51},
            {"Frame15", ControlKind::Frame, "開始番号", {120, 510, 1320, 660}, "Frame4"},
            {"Text3", ControlKind::NumericField, "", {120, 270, 1080, 300}, "Frame15", kAllLayouts, 52, "ﾍﾟｰｼﾞの最初の数値"},
            {"Frame14", ControlKind::Frame, "開始ﾍﾟｰｼﾞ", {1560, 510, 1320, 660}, "Frame4"},
            {"Text4", ControlKind::NumericField, "", {120, 270, 1080, 300}, "Frame14", kAllLayouts, 53,
             "２ﾍﾟｰｼﾞ目から開始番号のﾍﾟｰｼﾞを振るには２を入力"},
            {"Frame5", ControlKind::Frame, "", {6960, 180, 2520, 540}, "Frame3"},
            {"Label5", ControlKind::Label, " カラー印刷", {120, 180, 1260, 270}, "Frame5"},
            {"Option7", ControlKind::OptionButton, "有", {1380, 180, 540, 270}, "Frame5", kAllLayouts, 54},
            {"Option8", ControlKind::OptionButton, "無", {1920, 180, 540, 270}, "Frame5", kAllLayouts, 55},
            {"Frame8", ControlKind::Frame, "", {6960, 840, 2520, 540}, "Frame3"},
            {"Label4", ControlKind::Label, " Ａ４用紙の方向", {120, 180, 1380, 270}, "Frame8"},
            {"Option9", ControlKind::OptionButton, "縦", {1500, 180, 480, 270}, "Frame8", kAllLayouts, 56},
            {"Option10", ControlKind::OptionButton, "横", {1980, 180, 480, 270}, "Frame8", kAllLayouts, 57},
            {"Frame13", ControlKind::Frame, "プレビュー", {9840, kSettingsTop, 1500, 540}, "", kAllLayouts, kNoTab,
             "印刷のすべてを画面で表示"},
            {"Option11", ControlKind::OptionButton, "有", {120, 210, 600, 270}, "Frame13"},
            {"Option12", ControlKind::OptionButton, "無", {720, 210, 600, 270}, "Frame13"},
            {"Command21", ControlKind::CommandButton, "印刷", {10920, kButtonsTop, 915, kButtonHeight}, "", kAllLayouts, 58,
             "プレビューで確認してから印刷します"},
            {"Command20", ControlKind::CommandButton, "前画面", {11940, kButtonsTop, 915, kButtonHeight}, "", kAllLayouts, 59},
        };
        r.insert(r.end(), settings.begin(), settings.end());
        return r;
    }();
    return rows;
}

}  // namespace

RitPrintForm::RitPrintForm(RitPrint& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), print_(screen)
{
    OpenForm(*this, exit, kRitPrintScreen);
    setWindowTitle(QString::fromStdString(print_.model().RitFormCaption));
    setFont(UiFont(kGothicFace, kScreenPoints));
    build(Rows());
    setClientSize(kClientWidth, kClientHeight);

    printing_ = &optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(*printing_, [this](int v) { print_.choosePrinting(v == 1); });
    // Only a mouse release on 有 turns on all nine items; the choice alone goes through
    // choosePrinting() and turns on just the cover. With 無 there is nothing left to set, so the
    // focus goes straight to the leaving button.
    onMouseUp(*printing_, [this](int v) {
        if (v == 1) {
            print_.printingOnReleased();
            focusLater("Option13_0");
        } else {
            focusLater("Command21");
        }
    });
    for (int i = 0; i < kProbRainPrintItems; ++i) {
        const std::string on = Indexed("Option13", i), off = Indexed("Option14", i);
        items_[i] = &optionGroup({{on, 1}, {off, 2}});
        onChoice(*items_[i], [this, i](int v) { print_.chooseItem(i + 1, v == 1); });
    }
    for (int k = 0; k < kRitReturnPeriods; ++k) {
        const std::string box = Indexed("Check1", k);
        onClick(box, [this, k, box] { print_.checkPeriod(k + 1, control<QCheckBox>(box).isChecked()); });
        // The box's own tick is not read: adopt() decides, and refresh() ticks the one box that
        // matches the adopted period, so the column works as a choice of one.
        onClick(Indexed("Check2", k), [this, k] { print_.adopt(k + 1); });
    }
    onClick("Command2", [this] { print_.checkAllPeriods(true); });
    onClick("Command5", [this] { print_.checkAllPeriods(false); });
    onClick("Command1", [this] { print_.toggleCoverDate(); });
    onClick("Command4", [this] { print_.toggleFormulaShow(); });
    onChosen("Combo1", [this](int index) { print_.choosePrinter(index); });
    onChosen("Combo2", [this](int index) { print_.chooseFont(index); });
    pages_ = &optionGroup({{"Option5", 1}, {"Option6", 2}});
    // byUser keeps its default of true here, so the choice also goes into PageNumberOn and comes
    // back when printing is turned off and on.
    onChoice(*pages_, [this](int v) { print_.choosePageNumbers(v == 1); });
    // Text3 sits in Frame15, which refresh() hides with 無, so the focus then passes over the page
    // boxes to the colour options.
    onMouseUp(*pages_, [this](int v) { focusLater(v == 1 ? "Text3" : print_.colourOption()); });
    colour_ = &optionGroup({{"Option7", 1}, {"Option8", 2}});
    onChoice(*colour_, [this](int v) { print_.chooseColour(v == 1); });
    onMouseUp(*colour_, [this](int) { focusLater(print_.model().PaperOrientation == 1 ? "Option9" : "Option10"); });
    paper_ = &optionGroup({{"Option9", 1}, {"Option10", 2}});
    onChoice(*paper_, [this](int v) { print_.chooseOrientation(v); });
    onMouseUp(*paper_, [this](int) { focusLater("Command21"); });
    preview_ = &optionGroup({{"Option11", 1}, {"Option12", 2}});
    onChoice(*preview_, [this](int v) { print_.choosePreview(v); });
    bindFields(print_.fields());
    // An empty route from print() means a refusal, and the screen stays. back() has a route every
    // time and is wrapped only to give the same type.
    onRoute("Command21", RouteTarget(kSaveStepScreen), [this] { return print_.print(); });
    onRoute("Command20", RouteTarget(kRitResultsScreen), [this] { return std::optional<Route>(print_.back()); });

    // Both must run before refreshForm(): they replace unset choices and set the printer position,
    // which refresh() only reads.
    print_.load();
    print_.activate();
    {
        // The lists are filled before refreshForm(), because an index can be selected only once
        // its entry is there. Qt makes the first added entry current by itself; refresh() then
        // puts the stored position, or -1, in its place.
        auto& fonts = control<QComboBox>("Combo2");
        for (const std::string& f : print_.fonts()) fonts.addItem(QString::fromStdString(f));
        auto& printers = control<QComboBox>("Combo1");
        for (const std::string& p : print_.printers()) printers.addItem(QString::fromStdString(p));
    }
    refreshForm();
    centre();
    focusLater(print_.printing() ? "Option1" : "Option2");
}

void RitPrintForm::refresh()
{
    const Model& m = print_.model();
    const bool formulas = print_.formulasShown();
    printing_->show(print_.printing() ? 1 : 2);
    for (int i = 0; i < kProbRainPrintItems; ++i) {
        items_[i]->show(print_.itemOn(i + 1) ? 1 : 2);
        setShown(Indexed("Frame7", i), print_.itemShown(i + 1));
    }
    // Items 7 to 9 lose their buttons in the loop above and their labels here. Label8 and Frame9
    // are the heading and boxes of the adoption column, which has no meaning without formulas.
    for (const char* name : {"Label48", "Label2_1", "Label7", "Label8", "Frame9"}) setShown(name, formulas);
    const int adopted = print_.adoptedPeriod();
    for (int k = 0; k < kRitReturnPeriods; ++k) {
        auto& box = control<QCheckBox>(Indexed("Check1", k));
        // setChecked() emits signals just as a click does; the blockers last to the end of the
        // pass, so that redrawing is not taken for a choice by the user.
        const QSignalBlocker quiet(&box);
        box.setChecked(print_.periodChecked(k + 1));
        auto& adopt = control<QCheckBox>(Indexed("Check2", k));
        const QSignalBlocker quietAdopt(&adopt);
        adopt.setChecked(adopted == k + 1);
        // The adopted period stays enabled even when it has no fitted formula, so its tick is not
        // greyed. Example: with index 10 and no formula for period 10, box 10 stays enabled; once
        // another period is adopted, the next refresh disables it.
        enableControl(Indexed("Check2", k), print_.adoptable(k + 1) || adopted == k + 1);
    }
    setCaption("Command1", print_.coverDateCaption());
    setCaption("Command4", print_.formulaShowCaption());
    setCaption("Command21", print_.mainCaption());
    setShown("Frame3", print_.settingsShown());
    // Combo1 lies inside Frame3 through Frame6, so it is seen only when both settingsShown() and
    // printerListShown() hold.
    setShown("Combo1", print_.printerListShown());
    setShown("Frame13", false);
    pages_->show(print_.pageBoxesShown() ? 1 : 2);
    setShown("Frame14", print_.pageBoxesShown());
    setShown("Frame15", print_.pageBoxesShown());
    colour_->show(m.RitColorPrint == RitPrint::kYes ? 1 : 2);
    paper_->show(m.PaperOrientation == 2 ? 2 : 1);
    preview_->show(m.PreviewMode == 2 ? 2 : 1);
    {
        auto& printers = control<QComboBox>("Combo1");
        const QSignalBlocker quiet(&printers);
        printers.setCurrentIndex(print_.printerPosition());
        auto& fonts = control<QComboBox>("Combo2");
        const QSignalBlocker quietFonts(&fonts);
        // Position -1, as for a font name that is not in the list, clears the selection.
        fonts.setCurrentIndex(print_.fontPosition());
    }
}

}  // namespace kelvo::gui
