// The save step's window (see fileoutform.h).
#include "app/chain/fileoutform.h"

#include <QLabel>

#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 13200, kClientHeight = 9720;
constexpr int kNavTop = 8520, kNavWidth = 855, kNavHeight = 615;

// The guides: a heading, then its explanation indented by the blanks that begin it.
inline const char* const kGuideNeedText =
    "１．ファイル保存の必要性\n"
    "　　個々のデータを含めた全体データは１つのファイルとしてメニュー画面の「ファイル－全データ名前を付けて保存」"
    "で登録出来ますが、個々池のデータは取り出せません。ケースが変わった場合等に個々池のデータを使用するために"
    "必ず登録します。各流域及び池の名前としても使用します。\n"
    "２．ここで保存したﾌｧｲﾙ名の変更\n"
    "　　メニュー画面で、まず池を選択して「ファイル－個別データ名前を付けて保存」で可能です。";
inline const char* const kGuideSeveralText =
    "メニューに戻って、「全データ名前をつけて保存」か「全データ上書き保存」で全データを保存してください。保存しない場合、前のデータで"
    "計算したものが表示されています。新しく変更されたデータで計算した結果は、全データを保存した後表示されます。";

constexpr ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "入力全データの保存", {3840, 1320, 5055, 495}},
    {"Frame1", ControlKind::Frame, "", {3840, 2040, 5055, 1335}},
    {"Label4", ControlKind::Label, "保存", {240, 570, 1200, 300}, "Frame1"},
    {"Command6", ControlKind::MouseUpButton, "ファイル保存", {1680, 360, 1575, 735}, "Frame1", kAllLayouts, 0},
    {"Command7", ControlKind::MouseUpButton, "保存なし", {3360, 360, 1575, 735}, "Frame1", kAllLayouts, 1},
    {"Label2", ControlKind::Label, "既ファイル名", {1560, 3570, 1200, 300}},
    {"Label3", ControlKind::Label, "", {2760, 3570, 8895, 495}},
    // the guide's lines are taller with these fonts than the old frame left them
    // the guides are wider than the old frames, so that they show whole in the screens' font
    {"Frame3", ControlKind::Frame, "ファイル保存の必要性と方法", {1560, 4200, 10080, 2175}},
    {"Label5", ControlKind::WrappedText, kGuideNeedText, {120, 240, 9840, 1860}, "Frame3"},
    // the calculation's caption of the probability-rainfall tool is the longest
    {"Frame2", ControlKind::Frame, "", {2940, 5040, 7215, 1095}},
    {"Command5", ControlKind::CommandButton, "", {120, 360, 2895, 495}, "Frame2", kAllLayouts, 2},
    {"Command1", ControlKind::CommandButton, "データの入力･変更", {3120, 360, 1935, 495}, "Frame2", kAllLayouts, 3},
    {"Command2", ControlKind::CommandButton, "メインメニューへ", {5160, 360, 1935, 495}, "Frame2", kAllLayouts, 4},
    {"Frame4", ControlKind::Frame, "池が複数ある場合で個ファイルを変更してﾌｧｲﾙ名を変更した場合の処理", {1560, 6480, 10080, 1215}},
    {"Label6", ControlKind::WrappedText, kGuideSeveralText, {120, 240, 9840, 900}, "Frame4"},
    {"Command3", ControlKind::CommandButton, "当初", {10080, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 7},
    {"Command20", ControlKind::CommandButton, "前画面", {11040, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 6},
    {"Command21", ControlKind::CommandButton, "ﾒﾆｭｰ", {12000, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 5},
};

}  // namespace

SaveStepForm::SaveStepForm(SaveStep& step, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), step_(step)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kSaveStepScreen));
    setWindowIcon(ProgramIcon());
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    // What stays while the screen is open.
    setCaption("Command5", step_.calcCaption());
    setShown("Command7", !step_.saveOnly());
    if (step_.saveOnly()) place("Command6", {2400, 360, 1575, 735});
    setShown("Frame2", step_.calcShown());
    setShown("Command1", step_.changeShown());
    setShown("Frame3", step_.guidesShown());
    setShown("Frame4", step_.guidesShown());
    setShown("Command21", step_.menuShown());
    setShown("Command3", step_.firstShown());

    // The two save buttons act on the mouse release only.
    onMouseUp("Command6", [this] { step_.save(); });
    onMouseUp("Command7", [this] { step_.skip(); });
    onRoute("Command21", [this] { return step_.menuTarget(); }, [this] { return step_.menu(); });
    onRoute("Command2", [this] { return step_.mainMenu(); }, [this] { return step_.mainMenu(); });
    onRoute("Command5", [this] { return step_.calculate(); }, [this] { return step_.calculate(); });
    onRoute("Command1", [this] { return step_.change(); }, [this] { return step_.change(); });
    onRoute("Command3", [this] { return step_.first(); }, [this] { return step_.first(); });
    onRoute("Command20", [this] { return step_.back(); }, [this] { return step_.back(); });

    refreshForm();
    centre();
}

void SaveStepForm::refresh()
{
    setWindowTitle(QString::fromStdString(step_.caption()));
    setCaption("Label3", step_.pathLabel());
}

}  // namespace kelvo::gui
