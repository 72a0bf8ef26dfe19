// The tools menu window: its control table, its wiring and its refresh from the controller.
#include "tools/menu/zsonotakeisanform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>

#include <string_view>

#include "gui/optiongroup.h"
#include "gui/print/pagepreview.h"
#include "gui/programicon.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"
#include "report/figures/ritformula.h"
#include "report/pages/reportpages.h"

namespace kelvo::gui {

namespace {

// The client area (twips): the old window's height; wider than it was, so that the two long tool
// captions stand on one line each.
constexpr int kClientWidth = 13350, kClientHeight = 9210;
constexpr int kButtonHeight = 375;
constexpr int kRow1 = 120, kRow2 = 720, kLabelRow1 = 480, kLabelRow2 = 1110, kLabelHeight = 240;
constexpr int kFrameTop = 1620, kFrameWidth = kClientWidth - 195, kFrameHeight = kClientHeight - kFrameTop - 120;
constexpr int kPageLeft = 120 + 1755 + 50, kPageTop = 360;

constexpr ControlRow kControls[] = {
    // the tool buttons (captions and tool tips come from the controller's tool list)
    {"Command8", ControlKind::CommandButton, "", {120, kRow1, 1335, kButtonHeight}, "", kAllLayouts, 0},
    {"Command9", ControlKind::CommandButton, "", {1440, kRow1, 1335, kButtonHeight}, "", kAllLayouts, 1},
    {"Command10", ControlKind::CommandButton, "", {2760, kRow1, 1335, kButtonHeight}, "", kAllLayouts, 2},
    {"Command11", ControlKind::CommandButton, "", {4080, kRow1, 1335, kButtonHeight}, "", kAllLayouts, 3},
    {"Command14", ControlKind::MouseUpButton, "", {5400, kRow1, 850, kButtonHeight}, "", kAllLayouts, 4},
    {"Command4", ControlKind::MouseUpButton, "", {6260, kRow1, 850, kButtonHeight}, "", kAllLayouts, 5},
    {"Command16", ControlKind::CommandButton, "", {7125, kRow1, 2370, kButtonHeight}, "", kAllLayouts, 6},
    {"Command17", ControlKind::CommandButton, "", {9510, kRow1, 1305, kButtonHeight}, "", kAllLayouts, 7},
    {"Command2", ControlKind::MouseUpButton, "", {10830, kRow1, 2400, kButtonHeight}, "", kAllLayouts, 8},
    {"Command12_0", ControlKind::CommandButton, "", {120, kRow2, 1980, kButtonHeight}, "", kAllLayouts, 9},
    {"Command12_1", ControlKind::CommandButton, "", {2115, kRow2, 1980, kButtonHeight}, "", kAllLayouts, 10},
    {"Command13", ControlKind::CommandButton, "", {4110, kRow2, 1275, kButtonHeight}, "", kAllLayouts, 11},
    {"Command3", ControlKind::MouseUpButton, "", {9510, kRow2, 1700, kButtonHeight}, "", kAllLayouts, 12},
    {"Command21", ControlKind::CommandButton, "OK", {12360, kRow2, 855, 615}, "", kAllLayouts, 13},
    // the summary labels Label11(0..13); L, H and S of 洪水吐 (7..9) and of 越流堰 (11..13) under their
    // buttons
    {"Label11_0", ControlKind::Label, "", {120, kLabelRow1, 1335, kLabelHeight}},
    {"Label11_1", ControlKind::Label, "", {1440, kLabelRow1, 1335, kLabelHeight}},
    {"Label11_2", ControlKind::Label, "", {2760, kLabelRow1, 1320, kLabelHeight}},
    {"Label11_3", ControlKind::Label, "", {4080, kLabelRow1, 1320, kLabelHeight}},
    {"Label11_4", ControlKind::Label, "", {120, kLabelRow2, 1980, 480}},
    {"Label11_5", ControlKind::Label, "", {2115, kLabelRow2, 1980, 480}},
    {"Label11_6", ControlKind::Label, "", {4110, kLabelRow2, 1275, 480}},  // QD, its unit on a line below
    {"Label11_7", ControlKind::Label, "", {5400, kLabelRow1, 850, kLabelHeight}},
    {"Label11_8", ControlKind::Label, "", {5400, kLabelRow1 + 240, 850, kLabelHeight}},
    {"Label11_9", ControlKind::Label, "", {5400, kLabelRow1 + 480, 850, kLabelHeight}},
    {"Label11_10", ControlKind::Label, "", {7125, kLabelRow1, 2370, kLabelHeight}},
    {"Label11_11", ControlKind::Label, "", {6260, kLabelRow1, 850, kLabelHeight}},
    {"Label11_12", ControlKind::Label, "", {6260, kLabelRow1 + 240, 850, kLabelHeight}},
    {"Label11_13", ControlKind::Label, "", {6260, kLabelRow1 + 480, 850, kLabelHeight}},
    // the adopted intensity formula under "確率雨量･降雨強度式"
    {"Picture1", ControlKind::Custom, "", {7125, kRow2, 2370, 495}},
    // the preview frame
    {"Frame3", ControlKind::Frame, "プレビュー", {120, kFrameTop, kFrameWidth, kFrameHeight}},
    {"Progress1", ControlKind::ProgressBar, "", {120, kPageTop, 1755, 135}, "Frame3"},
    {"Command1", ControlKind::CommandButton, "PDF出力", {120, 600, 1755, 495}, "Frame3", kAllLayouts, 14,
     "出力全体をPDFﾌｧｲﾙ(*.pdf)に変換して指定ﾃﾞﾚｸﾄﾘｰにﾌｧｲﾙ出力します"},
    {"CopyPage", ControlKind::CommandButton, "頁コピー", {120, 1320, 870, 465}, "Frame3", kAllLayouts, 15,
     "表示されている画面の画面コピーを行います。他の画面への貼り付けが可能。"},
    {"PrintPage", ControlKind::CommandButton, "頁印刷", {1005, 1320, 870, 465}, "Frame3", kAllLayouts, 16,
     "表示されている頁のみの印刷を行います。"},
    {"Ok", ControlKind::CommandButton, "全印刷", {120, 1800, 870, 465}, "Frame3", kAllLayouts, 17, "全頁の印刷を行います。"},
    {"Frame15", ControlKind::Frame, "Ａ４用紙", {120, 2640, 1755, 600}, "Frame3", kAllLayouts, kNoTab,
     "Ａ４用紙に印刷する際の縦置、横置を選択"},
    {"Option21", ControlKind::OptionButton, "縦", {120, 270, 720, 270}, "Frame15", kAllLayouts, 18, "Ａ４番用紙の縦置きに設定"},
    {"Option22", ControlKind::OptionButton, "横", {900, 270, 720, 270}, "Frame15", kAllLayouts, 19, "Ａ４番用紙の横置きに設定"},
    {"Label35", ControlKind::Label, "", {120, 3360, 1755, 255}, "Frame3"},
    {"Printer2", ControlKind::Custom, "", {kPageLeft, kPageTop, kFrameWidth - kPageLeft - 120, kFrameHeight - kPageTop - 120},
     "Frame3"},
};

// The anchor of the adopted formula on Picture1 (twips).
// A small font, so that the numerator ends above the fraction's bar in the low box; the anchor a
// little right of the old one, so that the return period's "(" is not cut by the border.
constexpr double kFormulaX = 340, kFormulaY = 80, kFormulaPt = 7;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A label shows a CR LF line break as one, and its text from the first character that is not a
// blank: the blanks a mask pads with to its width would carry the text of a proportional font past
// the end of its label, up to the next label's ("3,909 m363.2 (分)").
std::string Shown(std::string text)
{
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    return text;
}

}  // namespace

NavigatorStarter::NavigatorStarter(Model& m, const ScreenRegistry& screens, QWidget* parent)
    : screens_(screens), navigator_(m, screens, {}, parent)
{
}

ZSonotaKeisanForm::ZSonotaKeisanForm(Model& m, Prompt& prompt, FileChooser& files, const ScreenRegistry& screens,
                                     const report::PageProcedures& pages, QWidget* parent, ToolStarter* starter,
                                     PrintOutput* output)
    : Form(prompt, parent)
{
    setObjectName(QStringLiteral("ZSonotaKeisan"));
    setWindowTitle(Text(kToolsMenuCaption));
    setWindowIcon(ProgramIcon());
    if (!output) {
        ownOutput_ = std::make_unique<QtPrintOutput>();
        output = ownOutput_.get();
    }
    if (!starter) {
        ownStarter_ = std::make_unique<NavigatorStarter>(m, screens, this);
        starter = ownStarter_.get();
    }
    menu_ = std::make_unique<ZSonotaKeisan>(m, prompt, files, *output, pages, progress_, *starter);
    build(kControls, [&m](const ControlRow& row, QWidget& parentWidget) -> QWidget* {
        if (std::string_view(row.name) != "Picture1") return new PagePreview(&parentWidget);
        auto* picture = new SketchPicture(&parentWidget);
        picture->setSketch([&m](report::DrawSurface& box) {
            const auto formula = AdoptedFormulaPicture(m);
            if (!formula) return;
            box.setFontSize(kFormulaPt);
            report::ShowFormulaValues(box, *formula, kFormulaX, kFormulaY);
        });
        return picture;
    });
    setMinimumSize(Twips::ToPixels(kClientWidth), Twips::ToPixels(kClientHeight));
    resize(Twips::ToPixels(kClientWidth), Twips::ToPixels(kClientHeight));
    progress_.attach(control<QProgressBar>("Progress1"));
    const std::vector<MenuTool>& tools = MenuTools();
    for (const MenuTool& tool : tools) setCaption(tool.button, tool.caption);
    paper_ = &optionGroup({{"Option21", kPaperPortrait}, {"Option22", kPaperLandscape}});
    wire();
    menu_->load();
    refreshForm();
    centre();
}

ZSonotaKeisanForm::~ZSonotaKeisanForm() = default;

PagePreview& ZSonotaKeisanForm::pagePreview() const { return control<PagePreview>("Printer2"); }

void ZSonotaKeisanForm::wire()
{
    const std::vector<MenuTool>& tools = MenuTools();
    for (size_t i = 0; i < tools.size(); ++i)
        onClick(tools[i].button, [this, i] { menu_->startTool(i); });
    // After these tools the focus goes on to "OK".
    for (const char* button : {"Command14", "Command4", "Command3", "Command2"})
        onMouseUp(button, [this] { focusLater("Command21"); });
    onClick("Command21", [this] {
        menu_->ok();
        accept();
    });
    onClick("Ok", [this] {
        if (menu_->printAll()) accept();
    });
    onClick("PrintPage", [this] { menu_->preview().printPage(pagePreview().currentPage()); });
    onClick("CopyPage", [this] { menu_->preview().copyPage(pagePreview().currentPage()); });
    onClick("Command1", [this] {
        menu_->preview().exportPdf();
        focusLater("Command21");
    });
    onChoice(*paper_, [this](int v) {
        if (v == kPaperPortrait)
            menu_->preview().choosePortrait();
        else
            menu_->preview().chooseLandscape();
    });
    onMouseUp(*paper_, [this](int) { menu_->preview().orientationReleased(); });
}

void ZSonotaKeisanForm::refresh()
{
    const std::vector<MenuTool>& tools = MenuTools();
    for (size_t i = 0; i < tools.size(); ++i) {
        enableControl(tools[i].button, menu_->available(i));
        control<QPushButton>(tools[i].button).setToolTip(Text(menu_->toolTip(i)));
    }
    const SummaryLabels& labels = menu_->labels();
    for (int i = 0; i < kSummaryItems; ++i) setCaption("Label11_" + std::to_string(i), Shown(labels[static_cast<size_t>(i)]));
    // The adopted formula's box stands only while there is a formula to hold.
    setShown("Picture1", AdoptedFormulaPicture(menu_->model()).has_value());
    control<QWidget>("Picture1").update();
    const MenuPreview& preview = menu_->preview();
    if (preview.revision() != shownRevision_) {
        pagePreview().setDocument(preview.document());
        pagePreview().fitWidth();
        shownRevision_ = preview.revision();
    }
    for (const char* button : {"Command1", "CopyPage", "PrintPage", "Ok"}) enableControl(button, preview.rendered());
    setShown("Ok", preview.printAllShown());
    paper_->show(menu_->model().PaperOrientation);
}

void ZSonotaKeisanForm::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // The preview frame fills the window below the tool buttons; "OK" keeps to its right edge.
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    const int frameWidth = width - 195, frameHeight = height - kFrameTop - 135;
    place("Frame3", {120, kFrameTop, frameWidth, frameHeight});
    place("Printer2", {kPageLeft, kPageTop, frameWidth - kPageLeft - 120, frameHeight - kPageTop - 120});
    place("Command21", {width - 990, kRow2, 855, 615});
}

void ZSonotaKeisanForm::closeEvent(QCloseEvent* event)
{
    run(kScreenWorkDoing, [this] { menu_->ok(); });
    Form::closeEvent(event);
}

void ShowToolsMenu(QWidget* parent, Model& m, Prompt& prompt, FileChooser& files, const ScreenRegistry& screens)
{
    ZSonotaKeisanForm menu(m, prompt, files, screens, report::ReportPages(), parent);
    menu.exec();
    // However the window went (Esc included), the main window gets what "OK" hands back.
    menu.controller().ok();
}

}  // namespace kelvo::gui
