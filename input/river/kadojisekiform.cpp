// The window of the river basin's recorded rainfall (see kadojisekiform.h).
#include "input/river/kadojisekiform.h"

namespace kelvo::gui {

namespace {

// 9720 twips high with the title bar, as the other river screens
constexpr int kClientWidth = 8760, kClientHeight = 9390;
constexpr int kLabelHeight = 240;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8820;
constexpr int kColWidths[] = {1000, 1450, 1300, 1300};
// For Label10, whose text load() sets to either the pitch hint or the fixed-pitch note; its 480
// twips are twice the usual label height, leaving room for a second line.
constexpr ControlStyle kWrapped = {.wrap = true};

const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "実績降雨の入力", {240, 120, 4000, kLabelHeight}},
    {"Label2", ControlKind::Label, "注：降雨開始･完了時刻は降雨(R1･Rn)が降り終わった時刻", {240, 420, 8280, kLabelHeight}},
    {"Frame5", ControlKind::Frame, "１．実績降雨日時", {240, 780, 8280, 2700}},

    {"Label8", ControlKind::Label, "２．入力時間ピッチ", {240, 3660, 2160, kLabelHeight}},
    {"Text6", ControlKind::NumericField, "", {2400, 3615, 600, kFieldHeight}, "", kAllLayouts, 4},
    {"Label9", ControlKind::Label, "（分）", {3060, 3660, 720, kLabelHeight}},
    Styled({"Label10", ControlKind::Label, "", {3840, 3600, 4680, 480}}, kWrapped),

    {"Frame6", ControlKind::Frame, "３．実績降雨量(注：各ピッチごとに雨が降り終わった時刻の降雨量を記入)",
     {240, 4140, 8280, 4560}},
    {"Command10", ControlKind::CommandButton, "数値消去", {6000, 1440, 1400, 420}, "Frame6", kAllLayouts, kNoTab,
     "年月日・時刻・降雨量をすべて消去します"},

    {"Command21", ControlKind::CommandButton, "戻る", {6000, kButtonTop, 1200, kButtonHeight}, "", kAllLayouts, 6},
    {"Command1", ControlKind::CommandButton, "Cancel", {7320, kButtonTop, 1200, kButtonHeight}, "", kAllLayouts, 7},
};

}  // namespace

// The base works on the same controller through the shared table type; rain_ keeps the river type
// because back() and cancel() are declared only there.
RiverRecordedRainForm::RiverRecordedRainForm(RiverRecordedRain& rain, Prompt& prompt, QWidget* parent)
    : RecordedRainWindow(rain, prompt, parent, kRiverJisekiScreen, kControls, kColWidths, "Command2"), rain_(rain)
{
    setClientSize(kClientWidth, kClientHeight);
    onClick("Command21", [this] {
        // back() counts the rows and checks the bounds and the pitch, so the open edit must be
        // stored before it. When it refuses, the window stays open: with Δt 5, a pitch of 7 is no
        // whole multiple and returns to Text6.
        storeGridEdits();
        if (rain_.back()) accept();
    });
    onClick("Command1", [this] {
        // Rejecting undoes nothing, as entered values are already in the model.
        rain_.cancel();
        reject();
    });
    start();
}

// Blocks until the window closes. The controller is declared before the form, which refers to it,
// so the form is destroyed first. The result of exec() is not needed, since both ways out leave
// the values in the model.
void ShowRiverRecordedRain(QWidget* over, Model& m, Prompt& prompt)
{
    RiverRecordedRain rain(m, prompt);
    RiverRecordedRainForm form(rain, prompt, over);
    form.exec();
}

}  // namespace kelvo::gui
