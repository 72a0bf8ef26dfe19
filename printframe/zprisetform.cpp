// The printer-settings window (see zprisetform.h).
#include "printframe/zprisetform.h"

#include <QComboBox>
#include <QRadioButton>

#include "gui/fonts.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/print/printers.h"
#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

// The two-column rows add up to this width: 120 margin + 2820 frame + 120 gap = 3060 (kRight), and
// 3060 + 2820 = 5880 leaves 120 at the right edge.
constexpr int kClientWidth = 6000, kClientHeight = 5400;
constexpr int kOpt = 270;    // an option's height
constexpr int kCombo = 330;  // a list's height
constexpr int kHalf = 2820;  // a frame of the two-column rows
constexpr int kRight = 3060;

// The last entry of a row names the frame holding the control, and the position then counts from
// that frame: Frame5 at (120, 630) lies inside Frame4, itself at (120, 1680). Each frame stands
// before its contents. The constructor, refresh() and the controller's field rows find controls by
// these names.
const ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, "プリンター機種の選定", {120, 120, 5760, 690}},
    {"Combo1", ControlKind::ComboBox, "", {120, 270, 5520, kCombo}, "Frame1"},
    {"Frame2", ControlKind::Frame, "プリンターフォントの選定", {120, 900, kHalf, 690}},
    {"Combo2", ControlKind::ComboBox, "", {120, 270, 2580, kCombo}, "Frame2"},
    {"Frame3", ControlKind::Frame, "プリンターフォントサイズ", {kRight, 900, kHalf, 690}},
    {"Combo3", ControlKind::ComboBox, "", {120, 270, 2580, kCombo}, "Frame3"},
    {"Frame4", ControlKind::Frame, "ページ番号の印刷", {120, 1680, 5760, 1440}},
    {"Option5", ControlKind::OptionButton, "有", {120, 270, 700, kOpt}, "Frame4"},
    {"Option6", ControlKind::OptionButton, "無", {900, 270, 700, kOpt}, "Frame4"},
    {"Frame5", ControlKind::Frame, "開始番号", {120, 630, 1320, 690}, "Frame4"},
    {"Text3", ControlKind::NumericField, "", {120, 270, 1080, 300}, "Frame5"},
    {"Frame6", ControlKind::Frame, "開始ﾍﾟｰｼﾞ", {1560, 630, 1320, 690}, "Frame4"},
    {"Text4", ControlKind::NumericField, "", {120, 270, 1080, 300}, "Frame6"},
    {"Frame8", ControlKind::Frame, "飾り", {3000, 630, 1260, 690}, "Frame4"},
    {"Combo4", ControlKind::ComboBox, "", {120, 270, 1020, kCombo}, "Frame8"},
    {"Frame9", ControlKind::Frame, "位置", {4380, 630, 1260, 690}, "Frame4"},
    {"Combo5", ControlKind::ComboBox, "", {120, 270, 1020, kCombo}, "Frame9"},
    {"Frame10", ControlKind::Frame, "カラー印刷", {120, 3210, kHalf, 630}},
    {"Option7", ControlKind::OptionButton, "有", {120, 270, 700, kOpt}, "Frame10"},
    {"Option8", ControlKind::OptionButton, "無", {900, 270, 700, kOpt}, "Frame10"},
    {"Frame11", ControlKind::Frame, "両面印刷", {kRight, 3210, kHalf, 630}},
    {"Option11", ControlKind::OptionButton, "有", {120, 270, 700, kOpt}, "Frame11"},
    {"Option12", ControlKind::OptionButton, "無", {900, 270, 700, kOpt}, "Frame11"},
    {"Frame12", ControlKind::Frame, "Ａ４用紙の向き", {120, 3930, kHalf, 630}},
    {"Option1", ControlKind::OptionButton, "縦", {120, 270, 700, kOpt}, "Frame12"},
    {"Option2", ControlKind::OptionButton, "横", {900, 270, 700, kOpt}, "Frame12"},
    {"Frame13", ControlKind::Frame, "プレビュー", {kRight, 3930, kHalf, 630}},
    {"Option3", ControlKind::OptionButton, "有", {120, 270, 700, kOpt}, "Frame13"},
    {"Option4", ControlKind::OptionButton, "無", {900, 270, 700, kOpt}, "Frame13"},
    {"Frame14", ControlKind::Frame, "プレビュー画面の規模", {120, 4650, kHalf, 630}},
    {"Option9", ControlKind::OptionButton, "大", {120, 270, 700, kOpt}, "Frame14"},
    {"Option10", ControlKind::OptionButton, "小", {900, 270, 700, kOpt}, "Frame14"},
    {"Command21", ControlKind::CommandButton, "OK", {4560, 4800, 1320, 450}},
};

void Fill(QComboBox& box, const std::vector<std::string>& items)
{
    // Clearing first lets a second call replace the entries instead of appending to them. The
    // order of the items matters, as the controller takes positions in the same lists.
    box.clear();
    for (const std::string& item : items) box.addItem(QString::fromStdString(item));
}

}  // namespace

// `printers` is moved into the controller and must not be used in the body; the list is read back
// through controller_.printers().
ZPriSetForm::ZPriSetForm(Model& m, Prompt& prompt, std::vector<std::string> printers, QWidget* parent)
    : Form(prompt, parent), controller_(m, prompt, std::move(printers))
{
    setObjectName(QStringLiteral("ZPriSet"));
    setWindowTitle(QString::fromStdString(kPriSetCaption));
    setWindowIcon(ProgramIcon());
    setFont(UiFont(kGothicFace, kSettingsFontPoints));
    // Everything below looks controls up by name, so they have to be built first.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);
    // The preview-size frame is hidden and refresh() does not show it again; its two options are
    // still wired and still follow PreviewScale.
    setShown("Frame14", false);

    // Adding to an empty QComboBox makes its first entry current. The lists are filled before any
    // handler is attached, so this cannot reach the controller as a choice and overwrite a
    // setting.
    Fill(control<QComboBox>("Combo1"), controller_.printers());
    Fill(control<QComboBox>("Combo2"), kPrinterFontList);
    Fill(control<QComboBox>("Combo3"), kFontSizeEntries);
    Fill(control<QComboBox>("Combo4"), kPageNumberStyles);
    Fill(control<QComboBox>("Combo5"), kPageNumberPositions);

    bindFields(controller_.fields());

    onChosen("Combo1", [this](int i) {
        controller_.choosePrinter(i);
        // The tooltip gives the whole device name when it is wider than the list; it is set on a
        // choice, not in refresh().
        control<QComboBox>("Combo1").setToolTip(control<QComboBox>("Combo1").currentText());
    });
    onChosen("Combo2", [this](int i) { controller_.chooseFont(i); });
    onChosen("Combo3", [this](int i) { controller_.chooseFontSize(i); });
    onChosen("Combo4", [this](int i) { controller_.chooseNumberStyle(i); });
    onChosen("Combo5", [this](int i) { controller_.chooseNumberPosition(i); });

    // The number beside each option is the setting's value: the handler receives it, and refresh()
    // passes the same value to show().
    pageNumbers_ = &optionGroup({{"Option5", 1}, {"Option6", 2}});
    onChoice(*pageNumbers_, [this](int v) { controller_.choosePageNumbers(v); });
    colour_ = &optionGroup({{"Option7", 1}, {"Option8", 2}});
    onChoice(*colour_, [this](int v) { controller_.chooseColour(v); });
    // The values are swapped against the other groups because DuplexMode 2 means on.
    duplex_ = &optionGroup({{"Option11", 2}, {"Option12", 1}});
    onChoice(*duplex_, [this](int v) { controller_.chooseDuplex(v); });
    paper_ = &optionGroup({{"Option1", 1}, {"Option2", 2}});
    onChoice(*paper_, [this](int v) { controller_.chooseOrientation(v); });
    preview_ = &optionGroup({{"Option3", 1}, {"Option4", 2}});
    onChoice(*preview_, [this](int v) { controller_.choosePreview(v); });
    previewSize_ = &optionGroup({{"Option9", 1}, {"Option10", 2}});
    onChoice(*previewSize_, [this](int v) { controller_.choosePreviewSize(v); });

    // Enter in a list moves the focus on, as the window's focus chain does.
    const std::pair<const char*, std::function<QWidget*()>> enterMoves[] = {
        {"Combo1", [this] { return &control<QWidget>("Combo2"); }},
        {"Combo2", [this] { return &control<QWidget>("Combo3"); }},
        {"Combo3", [this] { return static_cast<QWidget*>(pageNumbers_->button(controller_.model().PageNumberOn)); }},
        {"Combo4", [this] { return &control<QWidget>("Combo5"); }},
        {"Combo5", [this] { return static_cast<QWidget*>(colour_->button(controller_.model().ColorPrint)); }},
    };
    // The targets are functions, so they are worked out when Enter is pressed: with PageNumberOn
    // at 2 by then, Enter in Combo3 goes to the option for 2, Option6. The handler copies its
    // function in the capture, since enterMoves is gone once the constructor returns.
    for (const auto& [name, target] : enterMoves)
        onKeyDown(name, [target = target](int key, int) {
            // Returning false leaves other keys, such as the arrows that move through a list, to
            // their normal handling.
            if (key != VbKey::Enter) return false;
            // A group may have no button for the current value; the focus then stays where it is,
            // but the key still counts as handled.
            if (QWidget* w = target()) w->setFocus(Qt::OtherFocusReason);
            return true;
        });
    onClick("Command21", [this] {
        // A failed write leaves the window open with the choices intact, so the user can press
        // "OK" again.
        if (controller_.ok()) accept();
    });

    // Loading comes after all the wiring: the settings can only be shown once the lists are filled
    // and the option groups exist.
    run(kScreenWorkDoing, [this] { controller_.open(); });
    centre();
}

// Copies the controller's state into the controls and decides nothing itself. The group pointers
// are used without a null check, so it must not run before the constructor has created all six
// groups.
void ZPriSetForm::refresh()
{
    const Model& m = controller_.model();
    // A position of -1 clears the selection, as for a stored printer that is not installed.
    control<QComboBox>("Combo1").setCurrentIndex(controller_.printerPosition());
    control<QComboBox>("Combo2").setCurrentIndex(controller_.fontPosition());
    control<QComboBox>("Combo3").setCurrentIndex(controller_.fontSizePosition());
    control<QComboBox>("Combo4").setCurrentIndex(controller_.stylePosition());
    control<QComboBox>("Combo5").setCurrentIndex(controller_.positionPosition());
    pageNumbers_->show(m.PageNumberOn);
    // These frames hold Text3, Text4, Combo4 and Combo5, which matter only while page numbers are
    // printed; a new page-number frame has to be added to this list.
    for (const char* frame : {"Frame5", "Frame6", "Frame8", "Frame9"}) setShown(frame, m.PageNumberOn == 1);
    colour_->show(m.ColorPrint);
    duplex_->show(m.DuplexMode);
    paper_->show(m.PaperOrientation);
    preview_->show(m.PreviewMode);
    // Choosing no preview also changes the scale, so this group is brought up to date along with
    // the preview group.
    previewSize_->show(m.PreviewScale);
}

bool ShowPrinterSettings(QWidget* parent, Model& m, Prompt& prompt)
{
    std::vector<std::string> printers;
    // The names become UTF-8 here and are turned back by fromStdString in Fill, so Japanese device
    // names survive the round trip.
    for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
    ZPriSetForm screen(m, prompt, std::move(printers), parent);
    // exec() blocks until the window closes, so the local form and the borrowed model and prompt
    // only need to last for this call. Accepted comes from the accept() after a successful ok();
    // closing the window by its frame or Esc gives Rejected and so false.
    return screen.exec() == QDialog::Accepted;
}

}  // namespace kelvo::gui
