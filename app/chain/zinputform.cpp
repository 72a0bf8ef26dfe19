// The start screen of the pond input chain as a form (see zinputform.h).
#include "app/chain/zinputform.h"

namespace kelvo::gui {

namespace {

// The form's client area (twips); the window with its title bar is 9720 twips high.
constexpr int kClientWidth = 12000, kClientHeight = 9240;
// Options stacked in one frame sit exactly 270 twips apart (Frame4: 270, 540, 810), so a larger
// height here makes neighbours overlap unless their tops move too.
constexpr int kOptionHeight = 270;
// Label9 and Label10 lie directly on each other with this height: 1080 + 240 = 1320, the top of
// Label10.
constexpr int kWideLabel = 240;  // a label of one line under an option
// Frame21 is 240 wider, which leaves 120 on either side of the inner frames; its right edge is
// then 120 + 11760 = 11880 of the 12000 client width. Label14 derives its width from this value as
// well, but Frame10, Frame14 and Frame3 have fixed widths and must be checked by hand when it
// shrinks.
constexpr int kStandardsWidth = 11520;  // the frames of the special standards

// Places are relative to the frame named in the row, and each frame's row stands above the rows
// that name it. The six frames in Frame21 are stacked with 30 twips between them (Frame16 ends at
// 270 + 600 = 870, Frame6 starts at 900), so a taller frame means moving those below it. The
// Option names must agree with kZOptions, which gives each its group and value. The tab numbers 0
// to 25 occur once each and do not follow the rows: Frame16 holds 21 and 22, just before the
// bottom buttons.
constexpr ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, "", {240, 60, 3720, 900}},
    {"Command6", ControlKind::MouseUpButton, "ﾌｧｲﾙを開く", {120, 300, 1680, 450}, "Frame1", kAllLayouts, 0},
    {"Command7", ControlKind::MouseUpButton, "新規入力", {1920, 300, 1680, 450}, "Frame1", kAllLayouts, 1},
    {"Label1", ControlKind::Label, "印刷時に出力する", {4200, 60, 2400, 270}},
    {"Label7", ControlKind::Label, "全体のタイトル", {4200, 390, 1800, 270}},
    {"Text4", ControlKind::NameField, "", {6120, 360, 5640, 330}, "", kAllLayouts, 2},
    {"Label8", ControlKind::Label, "事 業 所 名", {4200, 720, 1800, 270}},
    {"Text5", ControlKind::NameField, "", {6120, 690, 5640, 330}, "", kAllLayouts, 3},

    // the frames are as wide as the window leaves them: the explanation of 三角形単位図法 is long
    {"Frame21", ControlKind::Frame, "特殊基準の設定状況(最終池のみ入力可)", {120, 1080, kStandardsWidth + 240, 7560}},
    {"Frame16", ControlKind::Frame, "雨水浸透施設技術指針(案)-（社）雨水貯留浸透技術協会による浸透計算",
     {120, 270, kStandardsWidth, 600}, "Frame21"},
    {"Option6", ControlKind::OptionButton, "使用する(推奨)", {240, 270, 2100, kOptionHeight}, "Frame16", kAllLayouts, 21},
    {"Option7", ControlKind::OptionButton, "使用しない", {2460, 270, 1560, kOptionHeight}, "Frame16", kAllLayouts, 22},
    {"Label2", ControlKind::Label, "２槽式洪水調節池は使用するを選択のこと", {4200, 270, 5700, kOptionHeight}, "Frame16"},

    {"Frame6", ControlKind::Frame,
     "ピークカット方式の選択(複数の池の中で１池でもピークカット方式の場合はピークカット方式)", {120, 900, kStandardsWidth, 1170},
     "Frame21"},
    {"Option19", ControlKind::OptionButton, "熊本県ピークカット方式による", {240, 360, 3300, kOptionHeight}, "Frame6",
     kAllLayouts, 18, "熊本県方式"},
    {"Option18", ControlKind::OptionButton, "一般基準による", {240, 720, 3300, kOptionHeight}, "Frame6", kAllLayouts, 17},
    {"Frame10", ControlKind::Frame, "貯留量V(t)の計算方法", {3720, 240, 7440, 870}, "Frame6"},
    {"Option23", ControlKind::OptionButton, "[{I(n)+I(n-1)}/2-{O(n)+O(n-1)}/2]･Δt", {120, 270, 6000, kOptionHeight},
     "Frame10", kAllLayouts, 19, "防災調節池基準の中央差分の式"},
    {"Option24", ControlKind::OptionButton, "[I(n)-O(n)]･Δt", {120, 540, 6000, kOptionHeight}, "Frame10", kAllLayouts, 20,
     "熊本県方式"},

    {"Frame4", ControlKind::Frame, "放流施設に関する特殊基準の選択", {120, 2100, kStandardsWidth, 1140}, "Frame21"},
    {"Option5", ControlKind::OptionButton, "一般基準", {240, 270, 2400, kOptionHeight}, "Frame4", kAllLayouts, 4},
    {"Option4", ControlKind::OptionButton,
     "静岡県榊野市の指導(雨降後のｵﾘﾌｨｽ高変更)  呑口形状に\"0\"を入力して雨降後ｵﾘﾌｨｽ高入力", {240, 540, 10800, kOptionHeight},
     "Frame4", kAllLayouts, 5, "オリフィスの諸元入力時に、呑口形状に\"0\"を入力すると雨降後のオリフィス高の入力が可"},
    {"Option3", ControlKind::OptionButton, "三重県の流量公式使用", {240, 810, 4200, kOptionHeight}, "Frame4", kAllLayouts, 6,
     "オリフィスの諸元入力時に、Ｃ１の値を設定すること"},

    {"Frame9", ControlKind::Frame, "流入量計算式", {120, 3270, kStandardsWidth, 1620}, "Frame21"},
    {"Option15", ControlKind::OptionButton, "一般合理式Q=1/360･f･I･A", {240, 270, 4200, kOptionHeight}, "Frame9",
     kAllLayouts, 7, "Q=1/360･f･I･A"},
    {"Option14", ControlKind::OptionButton, "三角形単位図法（札幌市土木部）", {240, 540, 4200, kOptionHeight}, "Frame9",
     kAllLayouts, 8, "Qo=0.8･A/100/(3.6･T/60)･{(1-1/1.5)･Re(i-1)+Rei}"},
    {"Label14", ControlKind::Label,
     "Qo=0.8･f･A/(3.6･tc)･{Ri+R(i-1)/3}(洪水到達時間10分の場合)､20分､30分､40分､50分､60分では式が異なる ､ 実績降雨のみ対応",
     {180, 810, kStandardsWidth - 240, kWideLabel}, "Frame9"},
    {"Option9", ControlKind::OptionButton, "修正RRL法", {240, 1080, 1800, kOptionHeight}, "Frame9", kAllLayouts, kNoTab},
    {"Label9", ControlKind::Label, "(1)不浸透面積率の決定  (2)下水道配管図による等到達時間域図、S～Qカーブの算出",
     {2100, 1080, 9000, kWideLabel}, "Frame9"},
    {"Label10", ControlKind::Label, "(3)降雨ハイエトグラフからハイドログラフの算出", {2100, 1320, 9000, kWideLabel}, "Frame9"},

    {"Frame2", ControlKind::Frame, "河川水位の影響の考慮(池水位と河川水位のヘッド差で放流)", {120, 4920, kStandardsWidth, 1410},
     "Frame21"},
    {"Option1", ControlKind::OptionButton, "考慮する", {240, 420, 1440, kOptionHeight}, "Frame2", kAllLayouts, 9},
    {"Option2", ControlKind::OptionButton, "考慮しない", {240, 780, 1440, kOptionHeight}, "Frame2", kAllLayouts, 10},
    {"Frame14", ControlKind::Frame, "放流量計算式の選択", {1800, 240, 9360, 1110}, "Frame2"},
    {"Option10", ControlKind::OptionButton, "樋門公式(北海道開発局)", {120, 270, 3000, kOptionHeight}, "Frame14",
     kAllLayouts, 11},
    {"Option11", ControlKind::OptionButton, "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)", {3240, 270, 4800, kOptionHeight},
     "Frame14", kAllLayouts, 12},
    {"Option8", ControlKind::OptionButton, "三重県の流量公式使用", {120, 540, 3000, kOptionHeight}, "Frame14", kAllLayouts,
     13, "オリフィスの諸元入力時に、Ｃ１の値を設定すること"},
    {"Label3", ControlKind::Label,
     "円形オリフィスを使用する場合は[もぐりｵﾘﾌｨｽ公式]を除いて｢矩形断面に換算して計算｣でのみ可能です",
     {120, 810, 9120, kWideLabel}, "Frame14"},

    {"Frame8", ControlKind::Frame, "降雨強度式の選択", {120, 6360, kStandardsWidth, 1140}, "Frame21"},
    {"Option13", ControlKind::OptionButton, "一般基準 I=", {240, 270, 2520, kOptionHeight}, "Frame8", kAllLayouts, 14},
    {"Label13", ControlKind::Label, "a / (t^(n/m) + b)", {2880, 270, 2400, kOptionHeight}, "Frame8"},
    {"Option12", ControlKind::OptionButton, "長野県基準 I=", {240, 540, 2520, kOptionHeight}, "Frame8", kAllLayouts, 15},
    {"Label12", ControlKind::Label, "a / (t + b)^(n/m)", {2880, 540, 2400, kOptionHeight}, "Frame8"},
    {"Option20", ControlKind::OptionButton, "近畿地方整備局基準 I=", {240, 810, 2520, kOptionHeight}, "Frame8", kAllLayouts,
     16},
    {"Label20", ControlKind::Label, "a / (√t + b)^(n/m)", {2880, 810, 2400, kOptionHeight}, "Frame8"},
    {"Frame3", ControlKind::Frame, "三重県の降雨パターン使用(実績降雨)", {5700, 240, 5460, 720}, "Frame8"},
    {"Option16", ControlKind::OptionButton, "使用する", {120, 330, 1800, kOptionHeight}, "Frame3", kAllLayouts, kNoTab},
    {"Option17", ControlKind::OptionButton, "使用しない", {2040, 330, 1800, kOptionHeight}, "Frame3", kAllLayouts, kNoTab},

    {"Command21", ControlKind::CommandButton, "次へ", {6960, 8730, 1500, 420}, "", kAllLayouts, 23},
    {"Command20", ControlKind::CommandButton, "前画面", {8580, 8730, 1500, 420}, "", kAllLayouts, 24},
    {"Command4", ControlKind::CommandButton, "Cancel", {10200, 8730, 1500, 420}, "", kAllLayouts, 25},
};

}  // namespace

// The order of the body matters: controls are built, then wired, then the controller is activated,
// and only then is its state drawn. The base class takes over the exit callback, through which the
// routes leave the screen.
ZInputForm::ZInputForm(Model& m, Prompt& prompt, FileChooser& files, ScreenExit exit, QWidget* parent)
    : StartForm(m, prompt, files, std::move(exit), parent)
{
    setObjectName(QString::fromStdString(kZInputScreen));
    // Everything below addresses controls by their names in the table, so this has to come first.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    // One option group per frame; the user's clicks run the buttons' rules.
    wireStart(kZOptions);
    // An extra handler beside the click rule, for the release of the mouse on Option6 (value 2)
    // only; Option7 (value 1) has nothing to refuse. It asks for the option group by its key, so
    // it stays after wireStart.
    onMouseUp(group(ZGroup::Guideline), [this](int v) {
        if (v == 2) controller_.guidelineReleased();
    });
    // The first function only tells the target and must stay free of side effects; the second does
    // the work of leaving and may return no route, in which case the screen stays.
    onRoute("Command21", [this] { return controller_.nextTarget(); }, [this] { return controller_.next(); });
    onRoute("Command20", [this] { return controller_.backTarget(); }, [this] { return controller_.back(); });
    // Cancel shares backTarget() with Command20 because both lead to the same place, but it runs
    // its own cancel().
    onRoute("Command4", [this] { return controller_.backTarget(); }, [this] { return controller_.cancel(); });

    // Fills the controller with the texts and standards of the data, so it must precede
    // refreshForm(), which would otherwise draw the state from before activation.
    controller_.activate();
    // Virtual calls made during this constructor reach ZInputForm's refresh(), not an override in
    // a class derived from it.
    refreshForm();
    centre();
}

// Copies state from the controller to the widgets and decides nothing itself; a new rule about
// what is shown belongs in ZInputController.
void ZInputForm::refresh()
{
    showStart();
    // The table leaves this caption empty, so the frame has no heading until this line has run.
    setCaption("Frame1", controller_.frame1Caption());
    // Replaces the table's text, which is just a starting value, since the label depends on the
    // controller's state.
    setCaption("Label7", controller_.titleLabel());
    // Hidden only while PeakCut is 2: choosing Option18 removes the storage formulas, choosing
    // Option19 (1) brings them back.
    setShown("Frame10", controller_.frame10Shown());
    // Likewise for River: Option2 (2) hides the discharge formulas, Option1 (1) shows them.
    setShown("Frame14", controller_.frame14Shown());
}

}  // namespace kelvo::gui
