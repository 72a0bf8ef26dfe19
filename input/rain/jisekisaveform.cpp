// The pattern library's registration and deletion windows (see jisekisaveform.h).
#include "input/rain/jisekisaveform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "gui/fonts.h"
#include "gui/namefield.h"
#include "input/rain/jiseki.h"

namespace kelvo::gui {

namespace {

// Shared by both tables, so a changed height moves the controls of the registration and the
// deletion window alike.
constexpr int kLabelHeight = 240, kFieldHeight = 315, kComboHeight = 330;
constexpr ControlStyle kBold = {.bold = true};

// The names are the keys by which the constructor and refresh() look the controls up, so renaming
// a row means changing those calls too. Command1 is a MouseUpButton here because the constructor
// wires it with onMouseUp() and onLeave(); the deletion table uses a plain CommandButton with
// onClick().
const ControlRow kSaveControls[] = {
    {"Label22", ControlKind::Label, "地域 No", {240, 300, 1800, kLabelHeight}},
    Styled({"Combo1", ControlKind::ComboBox, "", {2160, 255, 1800, kComboHeight}, "", kAllLayouts, 0}, kBold),
    {"Label23", ControlKind::Label, "地域名", {240, 720, 1800, kLabelHeight}},
    {"Text7", ControlKind::NameField, "", {2160, 675, 3600, kFieldHeight}, "", kAllLayouts, 1},
    {"Label24", ControlKind::Label, "現在の降雨データを登録します", {240, 1200, 5520, kLabelHeight}},
    {"Label25", ControlKind::Label, "登録先の降雨パターン番号を選択してください", {240, 1500, 5520, kLabelHeight}},
    {"Label26", ControlKind::Label, "登録する降雨パターン番号", {240, 1920, 3000, kLabelHeight}},
    Styled({"Combo2", ControlKind::ComboBox, "", {240, 2220, 5520, kComboHeight}, "", kAllLayouts, 2}, kBold),
    {"Label27", ControlKind::Label, "登録する降雨パターンの名称", {240, 2700, 3000, kLabelHeight}},
    {"Text8", ControlKind::NameField, "", {240, 3000, 3480, kFieldHeight}, "", kAllLayouts, 3},
    {"Label1", ControlKind::Label, "漢字のみ１３文字以内", {3780, 3045, 1980, kLabelHeight}},
    {"Label13", ControlKind::Label, "更新日時", {240, 3480, 1800, kLabelHeight}},
    {"Text9", ControlKind::NameField, "", {2160, 3435, 3600, kFieldHeight}, "", kAllLayouts, 4},
    {"Command1", ControlKind::MouseUpButton, "登録", {2400, 4020, 1500, 450}, "", kAllLayouts, 5,
     "対象の降雨をパターンに登録します"},
    {"Command21", ControlKind::CommandButton, "戻る", {4200, 4020, 1500, 450}, "", kAllLayouts, 6},
};

// Combo1, Combo2, Command1 and Command21 keep the names of the other table, which lets refresh()
// and the Esc key serve both windows. There is no Text7, Text8 or Text9 here, so those may be
// looked up only on the registration side.
const ControlRow kDeleteControls[] = {
    {"Label33", ControlKind::Label, "地域 No", {240, 300, 1800, kLabelHeight}},
    Styled({"Combo1", ControlKind::ComboBox, "", {2160, 255, 1800, kComboHeight}, "", kAllLayouts, 0}, kBold),
    {"Label32", ControlKind::Label, "地域名", {240, 720, 1800, kLabelHeight}},
    {"Label1", ControlKind::Label, "", {2160, 720, 3600, kLabelHeight}},
    {"Label30", ControlKind::Label, "削除する降雨パターン番号を選択してください", {240, 1200, 5520, kLabelHeight}},
    {"Label29", ControlKind::Label, "削除する降雨パターン番号", {240, 1620, 3000, kLabelHeight}},
    Styled({"Combo2", ControlKind::ComboBox, "", {240, 1920, 5520, kComboHeight}, "", kAllLayouts, 1}, kBold),
    {"Command1", ControlKind::CommandButton, "削除", {2400, 2580, 1500, 450}, "", kAllLayouts, 2,
     "対象の降雨パターンを削除します"},
    {"Command21", ControlKind::CommandButton, "戻る", {4200, 2580, 1500, 450}, "", kAllLayouts, 3},
};

}  // namespace

// The controller is held by reference and not owned: it must outlive the form. The handlers only
// pass input on to it, and refresh() brings its state back to the widgets.
PatternWindowForm::PatternWindowForm(PatternWindow& window, Prompt& prompt, QWidget* parent)
    : Form(prompt, parent), window_(window)
{
    const bool deleting = window_.deleting();
    setObjectName(deleting ? QStringLiteral("JisekiDelete") : QStringLiteral("JisekiSave"));
    setWindowTitle(QString::fromStdString(deleting ? kJisekiDeleteCaption : kJisekiSaveCaption));
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    // The controls must exist before the lookups and handlers below refer to them by name.
    if (deleting) build(kDeleteControls);
    else build(kSaveControls);
    // Both heights leave 210 below the buttons: 4020 + 450 = 4470 of 4680 for registration, 2580 +
    // 450 = 3030 of 3240 for deletion.
    setClientSize(6000, deleting ? 3240 : 4680);
    auto& regions = control<QComboBox>("Combo1");
    for (int r = 1; r <= kPatternRegions; ++r) regions.addItem(QStringLiteral("Area-no%1").arg(r));
    onChosen("Combo1", [this](int index) { window_.chooseRegion(index); });
    onChosen("Combo2", [this](int index) { window_.choosePattern(index); });
    if (deleting) {
        onClick("Command1", [this] { window_.deletePattern(); });
    } else {
        // Each text field is paired with the setter that takes its text, so one loop connects all
        // three.
        const std::pair<const char*, void (PatternWindow::*)(const std::string&)> texts[] = {
            {"Text7", &PatternWindow::setRegionName}, {"Text8", &PatternWindow::setPlaceName}, {"Text9", &PatternWindow::setNote}};
        for (const auto& [name, set] : texts) {
            auto* field = &control<NameField>(name);
            // textEdited reports only the user's typing, not setText(), so texts written by the
            // program do not come back as input. The setter is captured by copy because the table
            // ends with this block.
            connect(field, &QLineEdit::textEdited, this,
                    [this, set](const QString& text) { (window_.*set)(text.toStdString()); });
        }
        onMouseUp("Command1", [this] { window_.registerPattern(); });
        onLeave("Command1", [this] { window_.registerLeft(); });
    }
    onClick("Command21", [this] { accept(); });
    // The controller must be opened before the first refresh, which reads its region, pattern and
    // entries.
    window_.open();
    refreshForm();
    centre();
}

void PatternWindowForm::refresh()
{
    apply(window_.state());
    auto& patterns = control<QComboBox>("Combo2");
    QStringList items;
    for (const std::string& e : window_.entries()) items << QString::fromStdString(e);
    QStringList shown;
    for (int i = 0; i < patterns.count(); ++i) shown << patterns.itemText(i);
    // The list is rebuilt only when a text differs, for instance after a pattern was registered or
    // deleted; otherwise the combo box keeps its items.
    if (shown != items) {
        patterns.clear();
        patterns.addItems(items);
    }
    // Numbers start at 1 and list positions at 0, so pattern 1 is row 0. This has to follow the
    // rebuild, since clear() drops the selection.
    patterns.setCurrentIndex(window_.pattern() - 1);
    control<QComboBox>("Combo1").setCurrentIndex(window_.region() - 1);
}

void PatternWindowForm::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the button itself, so both ways out run the same handler. Esc with a modifier
    // goes on to Form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        control<QAbstractButton>("Command21").click();
        return;
    }
    Form::keyPressEvent(event);
}

void ShowPatternWindow(QWidget* parent, Model& m, Prompt& prompt, bool deleting)
{
    // The controller is declared before the form and so is destroyed after it, as the form's
    // reference needs. Each opening makes a new controller, so no choice carries over from the
    // last one.
    PatternWindow window(m, prompt, deleting);
    PatternWindowForm form(window, prompt, parent);
    form.exec();
}

}  // namespace kelvo::gui
