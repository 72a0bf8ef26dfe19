// The recorded-rainfall screen's window (see jisekiform.h).
#include "input/rain/jisekiform.h"

#include <QComboBox>

#include "gui/twips.h"
#include "input/rain/jisekisaveform.h"

namespace kelvo::gui {

namespace {

// Builds the recorded-rainfall window from a table of control rows and ties its controls to the
// controller RecordedRain. The constructor hands the table to the shared base window, fills the
// region list, connects the buttons and calls start() last. Clicks go to the controller, which
// changes the model and the display state; no rule of the screen is decided here. In the other
// direction, refreshOwn() sets the region list from the model. The control names are the link
// between both sides, so a name changed here must change in the controller too.
constexpr int kClientWidth = 12975, kClientHeight = 9210;
constexpr int kLabelHeight = 240;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
// The buttons end at 8580 + 450 = 9030, inside the client height of 9210.
constexpr int kButtonTop = 8580;
constexpr int kColWidths[] = {900, 1500, 1300, 1500};
constexpr ControlStyle kWrapped = {.wrap = true};
constexpr ControlStyle kBoldList = {.bold = true};
constexpr ControlStyle kPatternFace = {.align = Align::Left, .face = Face::Gothic, .points = 9};

// Pattern button n of the library's frame, one under the other.
constexpr ControlRow PatternButton(int n)
{
    // n must be 1..10, since the array is read at n - 1 without a check. The names have to equal
    // those that ButtonName() builds in the controller and those the constructor connects.
    constexpr const char* names[] = {"Command5_1", "Command5_2", "Command5_3", "Command5_4", "Command5_5",
                                     "Command5_6", "Command5_7", "Command5_8", "Command5_9", "Command5_10"};
    // Button 1 starts at 1320 and button 10 at 1320 + 9 * 450 = 5370, ending at 5790, above the
    // multiplier's field at 5925. The tab numbers 7 to 16 fit between the region list (6) and the
    // multiplier (17).
    return Styled({names[n - 1], ControlKind::CommandButton, "", {120, 1320 + (n - 1) * 450, 4020, 420}, "Frame1",
                   kAllLayouts, 6 + n},
                  kPatternFace);
}

// Rows that name a frame are placed relative to it: Label14 at 120, 330 lies in the corner of
// Frame1. Frame3 and Frame6 have the same rectangle, because explain() shows one in place of the
// other; if one is moved or resized, the other must follow. Labels with an empty text, such as
// Label10 or Label17, get theirs from the controller.
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "", {240, 120, 4000, kLabelHeight}},
    {"Label2", ControlKind::Label, "注：降雨開始･完了時刻は降雨(R1･Rn)が降り終わった時刻", {4440, 120, 7200, kLabelHeight}},
    {"Frame5", ControlKind::Frame, "１．実績降雨日時", {240, 480, 8280, 2700}},

    {"Label8", ControlKind::Label, "２．入力時間ピッチ", {240, 3360, 2160, kLabelHeight}},
    {"Text6", ControlKind::NumericField, "", {2400, 3315, 600, kFieldHeight}, "", kAllLayouts, 4},
    {"Label9", ControlKind::Label, "（分）", {3060, 3360, 720, kLabelHeight}},
    Styled({"Label10", ControlKind::Label, "", {3840, 3300, 4680, 480}}, kWrapped),

    // the pattern library
    {"Frame1", ControlKind::Frame, "降雨パターン読み込みと降雨倍率", {8580, 480, 4260, 7020}},
    {"Label14", ControlKind::Label, "地域 No", {120, 330, 900, kLabelHeight}, "Frame1"},
    Styled({"Combo1", ControlKind::ComboBox, "", {1080, 285, 1800, 330}, "Frame1", kAllLayouts, 6}, kBoldList),
    {"Label13", ControlKind::Label, "更新", {120, 690, 600, kLabelHeight}, "Frame1"},
    {"Label16", ControlKind::Label, "", {720, 690, 3420, kLabelHeight}, "Frame1"},
    {"Label12", ControlKind::Label, "地域名", {120, 990, 900, kLabelHeight}, "Frame1"},
    {"Label15", ControlKind::Label, "", {1080, 990, 3060, kLabelHeight}, "Frame1"},
    PatternButton(1), PatternButton(2), PatternButton(3), PatternButton(4), PatternButton(5),
    PatternButton(6), PatternButton(7), PatternButton(8), PatternButton(9), PatternButton(10),
    {"Label11", ControlKind::Label, "降雨倍率", {120, 5970, 1080, kLabelHeight}, "Frame1"},
    {"Text1", ControlKind::NumericField, "", {1200, 5925, 720, kFieldHeight}, "Frame1", kAllLayouts, 17},
    {"Command11", ControlKind::CommandButton, "説明", {120, 6420, 1080, 420}, "Frame1", kAllLayouts, kNoTab},
    {"Command6", ControlKind::CommandButton, "登録", {1320, 6420, 1200, 420}, "Frame1", kAllLayouts, kNoTab,
     "降雨データファイルを降雨パターンに登録します"},
    {"Command7", ControlKind::CommandButton, "削除", {2640, 6420, 1200, 420}, "Frame1", kAllLayouts, kNoTab,
     "登録されている降雨データファイルを削除します"},

    {"Frame6", ControlKind::Frame, "３．実績降雨量(注：各ピッチごとに雨が降り終わった時刻の降雨量を記入)",
     {240, 3780, 8280, 4560}},
    {"Command10", ControlKind::CommandButton, "数値消去", {6000, 1440, 1400, 420}, "Frame6", kAllLayouts, kNoTab,
     "データをすべて０にします。誤って必要なデータを消さないように！"},

    // the explanation of the library, over the table while it is shown
    {"Frame3", ControlKind::Frame, "操作の説明", {240, 3780, 8280, 4560}},
    {"Label17", ControlKind::Label, "", {120, 300, 8040, kLabelHeight}, "Frame3"},
    Styled({"Label18", ControlKind::Label, "", {360, 570, 7800, 480}, "Frame3"}, kWrapped),
    {"Label19", ControlKind::Label, "２．降雨パターンの登録と削除(1～20地域の範囲，1地域の中に1～10降雨パターンまで)",
     {120, 1110, 8040, kLabelHeight}, "Frame3"},
    Styled({"Label20", ControlKind::Label,
            "この画面で、新しい降雨パターンの登録、または、既に登録されている降雨パターンの削除ができます。登録・削除は慎重に行って下さい",
            {360, 1380, 7800, 480}, "Frame3"},
           kWrapped),
    Styled({"Label21", ControlKind::Label,
            "登録：未登録な降雨パターンを選択し、降雨量を入力します。次に登録ボタンをクリックして降雨　　　データ登録画面を表示させます。関連データを入力の上、登録ボタンクリックで完了です　　　　登録されている降雨データを表示させ、未登録の降雨パターンに登録することも可能です",
            {360, 1920, 7800, 960}, "Frame3"},
           kWrapped),
    Styled({"Label22", ControlKind::Label,
            "削除：登録してある降雨パターンを選択し、削除ボタンをクリックして降雨データ削除画面を表示　　　させます。確認の上、削除ボタンクリックで完了です",
            {360, 2940, 7800, 720}, "Frame3"},
           kWrapped),
    {"Command12", ControlKind::CommandButton, "OK", {6960, 3900, 1080, 420}, "Frame3"},

    {"Command1", ControlKind::CommandButton, "当初", {8280, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 9},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9360, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 8},
    {"Command20", ControlKind::CommandButton, "前画面", {10440, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 7},
    {"Command21", ControlKind::CommandButton, "次画面", {11640, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 6},
};

}  // namespace

// The window keeps only a reference to the controller, which must therefore outlive it.
RecordedRainForm::RecordedRainForm(RecordedRain& rain, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : RecordedRainWindow(rain, prompt, parent, kRecordedRainfallScreen, kControls, kColWidths, "Command3"), rain_(rain)
{
    setExit(exit);
    setClientSize(kClientWidth, kClientHeight);
    auto& regions = control<QComboBox>("Combo1");
    // Filled before onChosen() connects the list. The first item added to an empty list becomes
    // the current one, and a handler already connected could take that for a choice of region 1.
    // Item r stands at index r - 1, as chooseRegion() expects.
    for (int r = 1; r <= kPatternRegions; ++r) regions.addItem(QStringLiteral("Area-no%1").arg(r));
    onChosen("Combo1", [this](int index) { rain_.chooseRegion(index); });
    // n is captured by value: the click comes long after the loop has ended.
    for (int n = 1; n <= kPatternsPerRegion; ++n)
        onClick("Command5_" + std::to_string(n), [this, n] { rain_.choosePattern(n); });
    onClick("Command11", [this] { rain_.explain(true); });
    onClick("Command12", [this] { rain_.explain(false); });
    // the library's windows, over this screen; back from them the region is listed again
    for (const auto& [name, deleting] : {std::pair{"Command6", false}, std::pair{"Command7", true}}) {
        // One handler serves both buttons, with deleting telling them apart. reactivate() comes
        // after the window, so that a pattern just registered or deleted shows in the button
        // captions and colours.
        onClick(name, [this, deleting] {
            ShowPatternWindow(this, rain_.model(), this->prompt(), deleting);
            rain_.reactivate();
        });
    }
    // The destination and the move are asked separately: nextTarget() only reads the model, while
    // next() checks the input and sets the flags. When next() returns no route, the screen stays.
    onRoute("Command21", [this] { return rain_.nextTarget(); }, [this] { return rain_.next(); });
    // The target is a constant here because back() leads to the same screen in every mode. Like
    // the two routes below, it never refuses, so its route is simply wrapped in an optional.
    onRoute("Command20", kRainfallScreen, [this] { return std::optional<Route>(rain_.back()); });
    onRoute("Command1", [this] { return rain_.firstTarget(); }, [this] { return std::optional<Route>(rain_.first()); });
    onRoute("Command4", [this] { return rain_.menuTarget(); }, [this] { return std::optional<Route>(rain_.menu()); });
    // Comes last, when the list is filled and the handlers are connected.
    start();
}

void RecordedRainForm::refreshOwn()
{
    const Model& m = rain_.model();
    // Region 5 is index 4. Without the range test an AreaNo of 0 would give index -1, which clears
    // the selection of a combo box.
    if (m.AreaNo >= 1 && m.AreaNo <= kPatternRegions) control<QComboBox>("Combo1").setCurrentIndex(m.AreaNo - 1);
}

}  // namespace kelvo::gui
