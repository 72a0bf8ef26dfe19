// The calculation-condition start screen as a form (see filedialogform.h).
#include "app/chain/filedialogform.h"

namespace kelvo::gui {

namespace {

// The form's client area (twips); the window with its title bar is 9720 twips high.
constexpr int kClientWidth = 13200, kClientHeight = 9240;
// The option rows inside a frame step by this same height (270, 540, 810 in fraDischarge), so they
// touch without overlapping. A larger value needs new tops for the rows and taller frames.
constexpr int kOptionHeight = 270;
// Frame21 adds 240 to this, which leaves 120 on each side of the inner frames. Its right edge is
// then 1380 + 11760 = 13140, only 60 short of kClientWidth, so there is almost no room to widen
// it. Frame22 has its own literal widths and does not follow this value.
constexpr int kStandardsWidth = 11520;  // the frames of the special standards of the calculation

// Positions are left, top, width, height in twips, counted from the frame a row names, or from the
// window when it names none. Option5 therefore sits at left 1380 + 120 + 240 = 1740 and top 4920 +
// 270 + 270 = 5460. Each frame's row comes before the rows placed in it. Frame21 ends at 4920 +
// 4320 = 9240, exactly the client height, so it cannot grow downwards. Option10 and Option11 have
// a frame of their own inside fraFormula because they answer a different question from the three
// formulas beside them.
constexpr ControlRow kControls[] = {
    {"lblHeading", ControlKind::Label, "計算に使用する条件データの入力", {1440, 180, 6000, 300}},
    {"Frame1", ControlKind::Frame, "", {1440, 600, 7200, 780}},
    {"lblMethod", ControlKind::Label, "入力方法", {240, 330, 1200, 270}, "Frame1"},
    {"Command6", ControlKind::MouseUpButton, "ﾌｧｲﾙを開く", {1560, 210, 1800, 450}, "Frame1", kAllLayouts, 0},
    {"Command7", ControlKind::MouseUpButton, "新規入力", {3480, 210, 1800, 450}, "Frame1", kAllLayouts, 1},
    {"lblTitle", ControlKind::Label, "ﾀｲﾄﾙ名", {1440, 1620, 1200, 270}},
    {"Text4", ControlKind::NameField, "", {2760, 1590, 6600, 330}, "", kAllLayouts, 4},
    {"Label8", ControlKind::Label, "事業所名", {1440, 2040, 1200, 270}},
    {"Text5", ControlKind::NameField, "", {2760, 2010, 6600, 330}, "", kAllLayouts, 5},

    {"Frame5", ControlKind::Frame, "", {1440, 2580, 7200, 1020}},
    {"lblPlotting", ControlKind::Label, "トーマスプロット､ヘイズンプロットの選択", {240, 240, 6000, 270}, "Frame5"},
    {"Option13", ControlKind::OptionButton, "トーマス", {240, 600, 1680, kOptionHeight}, "Frame5", kAllLayouts, 2},
    {"Option14", ControlKind::OptionButton, "ヘイズン", {2040, 600, 1680, kOptionHeight}, "Frame5", kAllLayouts, 3},

    // the frames are as wide as the window leaves them: the explanation of 三角形単位図法 is long
    {"Frame21", ControlKind::Frame, "特殊基準の設定状況", {1380, 4920, kStandardsWidth + 240, 4320}},
    {"fraDischarge", ControlKind::Frame, "放流施設に関する特殊基準の選択", {120, 270, kStandardsWidth, 1140}, "Frame21"},
    {"Option5", ControlKind::OptionButton, "一般基準", {240, 270, 2400, kOptionHeight}, "fraDischarge", kAllLayouts, 6},
    {"Option4", ControlKind::OptionButton,
     "静岡県榊野市の指導(雨降後のｵﾘﾌｨｽ高変更)  呑口形状に\"0\"を入力して雨降後ｵﾘﾌｨｽ高入力", {240, 540, 10800, kOptionHeight},
     "fraDischarge", kAllLayouts, 7},
    {"Option3", ControlKind::OptionButton, "三重県の流量公式使用", {240, 810, 4200, kOptionHeight}, "fraDischarge",
     kAllLayouts, 8},
    {"fraFormula", ControlKind::Frame, "降雨強度式の選択", {120, 1470, kStandardsWidth, 1140}, "Frame21"},
    {"Option7", ControlKind::OptionButton, "一般基準 I=", {240, 270, 2520, kOptionHeight}, "fraFormula", kAllLayouts, 11},
    {"lblFormula7", ControlKind::Label, "a / (t^(n/m) + b)", {2880, 270, 2400, kOptionHeight}, "fraFormula"},
    {"Option12", ControlKind::OptionButton, "長野県基準 I=", {240, 540, 2520, kOptionHeight}, "fraFormula", kAllLayouts, 12},
    {"lblFormula12", ControlKind::Label, "a / (t + b)^(n/m)", {2880, 540, 2400, kOptionHeight}, "fraFormula"},
    {"Option20", ControlKind::OptionButton, "近畿地方整備局基準 I=", {240, 810, 2520, kOptionHeight}, "fraFormula",
     kAllLayouts, 13},
    {"lblFormula20", ControlKind::Label, "a / (√t + b)^(n/m)", {2880, 810, 2400, kOptionHeight}, "fraFormula"},
    {"fraMiePattern", ControlKind::Frame, "三重県の降雨パターン使用(実績降雨)", {5700, 240, 5460, 720}, "fraFormula"},
    {"Option10", ControlKind::OptionButton, "使用する", {120, 330, 1800, kOptionHeight}, "fraMiePattern"},
    {"Option11", ControlKind::OptionButton, "使用しない", {2040, 330, 1800, kOptionHeight}, "fraMiePattern"},
    {"fraRunoff", ControlKind::Frame, "流入量計算式", {120, 2670, kStandardsWidth, 1605}, "Frame21"},
    {"Option15", ControlKind::OptionButton, "一般合理式Q=1/360･f･I･A", {240, 270, 4200, kOptionHeight}, "fraRunoff",
     kAllLayouts, 9},
    {"Option16", ControlKind::OptionButton, "三角形単位図法（札幌市土木部）", {240, 540, 4200, kOptionHeight}, "fraRunoff",
     kAllLayouts, 10},
    {"lblRunoff16", ControlKind::Label,
     "Qo=0.8･f･A/(3.6･tc)･{Ri+R(i-1)/3}(洪水到達時間10分の場合)､20分､30分､40分､50分､60分では式が異なる ､ 実績降雨のみ対応",
     {180, 810, kStandardsWidth - 240, 240}, "fraRunoff"},
    {"Option9", ControlKind::OptionButton, "修正RRL法", {240, 1080, 1800, kOptionHeight}, "fraRunoff"},
    {"lblRunoff9a", ControlKind::Label, "(1)不浸透面積率の決定  (2)下水道配管図による等到達時間域図、S～Qカーブの算出",
     {2100, 1080, 9000, 240}, "fraRunoff"},
    {"lblRunoff9b", ControlKind::Label, "(3)降雨ハイエトグラフからハイドログラフの算出", {2100, 1320, 9000, 240},
     "fraRunoff"},

    {"Frame22", ControlKind::Frame, "特殊基準の設定状況", {1440, 4920, 11640, 2460}},
    {"fraKanbenFormula", ControlKind::Frame, "降雨強度式の選択", {120, 270, 11400, 1140}, "Frame22"},
    {"Option17", ControlKind::OptionButton, "一般基準 I=", {240, 270, 2520, kOptionHeight}, "fraKanbenFormula",
     kAllLayouts, 16},
    {"lblFormula17", ControlKind::Label, "a / (t^(n/m) + b)", {2880, 270, 2400, kOptionHeight}, "fraKanbenFormula"},
    {"Option18", ControlKind::OptionButton, "長野県基準 I=", {240, 540, 2520, kOptionHeight}, "fraKanbenFormula",
     kAllLayouts, 17},
    {"lblFormula18", ControlKind::Label, "a / (t + b)^(n/m)", {2880, 540, 2400, kOptionHeight}, "fraKanbenFormula"},
    {"Option19", ControlKind::OptionButton, "近畿地方整備局基準 I=", {240, 810, 2520, kOptionHeight}, "fraKanbenFormula",
     kAllLayouts, 18},
    {"lblFormula19", ControlKind::Label, "a / (√t + b)^(n/m)", {2880, 810, 2400, kOptionHeight}, "fraKanbenFormula"},
    {"fraKanbenStd", ControlKind::Frame, "簡便法－特殊基準の選択", {120, 1470, 11400, 900}, "Frame22"},
    {"Option6", ControlKind::OptionButton, "一般基準", {240, 360, 1800, kOptionHeight}, "fraKanbenStd", kAllLayouts, 14},
    {"Option1", ControlKind::OptionButton, "静岡県土地利用事業の適正化に関する指導要綱", {2160, 360, 6600, kOptionHeight},
     "fraKanbenStd", kAllLayouts, 15},

    {"Command21", ControlKind::CommandButton, "次画面", {120, 7920, 1200, 450}, "", kAllLayouts, 19},
    {"Command20", ControlKind::CommandButton, "答･ﾒﾆｭｰ", {120, 8520, 1200, 450}, "", kAllLayouts, 20},
};

}  // namespace

// Builds the controls first, then attaches the handlers, and only then lets the controller settle
// its state and shows it. The exit callback is moved into the base, so the parameter must not be
// used in the body.
FileDialogForm::FileDialogForm(Model& m, Prompt& prompt, FileChooser& files, ScreenExit exit, QWidget* parent)
    : StartForm(m, prompt, files, std::move(exit), parent)
{
    // The same name that SaveStep's routes use to lead back to this screen.
    setObjectName(QString::fromStdString(kFileDialogScreen));
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    // Ties the option names of the control table to a group and a value, so renaming an option
    // means changing both tables. Values count from 1: Option16 carries 2, which stands for
    // RunoffMethod 1.
    wireStart(kFOptions);
    onMouseUp(group(FGroup::Plotting), [this](int v) { controller_.plottingReleased(v); });
    // The first callback only tells the destination, the second runs the check and may return
    // nothing, which keeps the screen open. A changed destination in next() has to be changed in
    // nextTarget() too.
    onRoute("Command21", [this] { return controller_.nextTarget(); }, [this] { return controller_.next(); });
    onRoute("Command20", [this] { return controller_.menuTarget(); }, [this] { return controller_.menu(); });

    // Loading comes once, before the first activation. The activation may itself start new input
    // for an empty pond without a file, so constructing the form can already change the model.
    controller_.load();
    controller_.activate();
    // Needed after the two calls above, since the frame flags start as false and would otherwise
    // be shown before they are decided.
    refreshForm();
    centre();
}

// Only copies the controller's state to the controls. Rules about what is visible belong in the
// controller, which works without widgets.
void FileDialogForm::refresh()
{
    showStart();
    // Follows directly from PrintJobKind, while the next two frames follow flags the controller
    // stores.
    setShown("Frame5", controller_.frame5Shown());
    // Frame21 and Frame22 both start at top 4920 and cover the same area. The form does not choose
    // between them, so the controller must not set both flags at once.
    setShown("Frame21", controller_.frame21Shown());
    setShown("Frame22", controller_.frame22Shown());
}

}  // namespace kelvo::gui
