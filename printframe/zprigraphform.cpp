// The graph-data export's window (see zprigraphform.h).
#include "printframe/zprigraphform.h"

#include "report/figures/guidesketches.h"
#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

const char* const kDoneStyle = "background-color: #00FF00;";  // palette entry 10

// The names are the keys by which the constructor and refresh() find the controls, so a renamed
// row needs the same change there. Label2 stays empty here because its text is computed in the
// constructor.
constexpr ControlRow kControls[] = {
    {"Label22", ControlKind::Label, "グラフデータのファイル出力", {360, 240, 6600, 300}},
    Styled({"Label2", ControlKind::Label, "", {360, 660, 6600, 780}}, {.wrap = true}),
    {"Label3", ControlKind::Label, "○水位－容量グラフデータ出力(CSV形式)", {360, 1680, 5160, 300}},
    {"Command1", ControlKind::MouseUpButton, "保存", {5640, 1620, 1320, 420}, "", kAllLayouts, 1},
    {"Label4", ControlKind::Label, "○洪水調節計算結果グラフデータ出力(CSV形式)", {360, 2280, 5160, 300}},
    {"Command2", ControlKind::MouseUpButton, "保存", {5640, 2220, 1320, 420}, "", kAllLayouts, 2},
    {"Command21", ControlKind::CommandButton, "戻る", {5640, 3000, 1320, 450}, "", kAllLayouts, 0},
};

}  // namespace

GraphExportForm::GraphExportForm(GraphExport& exporter, Prompt& prompt, QWidget* parent)
    : Form(prompt, parent), exporter_(exporter)
{
    setObjectName(QStringLiteral("ZPriGraph"));
    setWindowTitle(QString::fromStdString(kGraphExportCaption));
    setWindowIcon(ProgramIcon());
    exporter_.open();
    // Creates the controls; the captions, handlers and focus calls below look them up by name and
    // so must come after it.
    build(kControls);
    setClientSize(7320, 3720);
    // The run of ideographic blanks wrapped the old label's text: here it breaks the line.
    setCaption("Label2", report::BreakAtBlankRuns(kGraphExportText));
    onClick("Command1", [this] { exporter_.save(kGraphHv); });
    onClick("Command2", [this] { exporter_.save(kGraphFlood); });
    // Moves the focus from the save button to "戻る" once the mouse is released.
    onMouseUp("Command1", [this] { control("Command21").setFocus(); });
    onMouseUp("Command2", [this] { control("Command21").setFocus(); });
    // Clears the GraphDataSaved mark before accept() ends the modal loop, so the caller of the
    // dialog already sees it as 0.
    onClick("Command21", [this] {
        exporter_.back();
        accept();
    });
    refreshForm();
    control("Command21").setFocus();
    centre();
}

// Derives both buttons from the exporter's done flags and keeps no state of its own. The empty
// style sheet removes the green again after a failed save. A saved button is not disabled, so its
// file can be written again.
void GraphExportForm::refresh()
{
    for (auto [name, kind] : {std::pair{"Command1", kGraphHv}, std::pair{"Command2", kGraphFlood}}) {
        const bool done = exporter_.done(kind);
        setCaption(name, done ? kSavedCaption : kSaveCaption);
        control(name).setStyleSheet(done ? QString::fromLatin1(kDoneStyle) : QString());
    }
}

void ShowGraphExport(QWidget* parent, Model& m, Prompt& prompt, FileChooser& files, GraphDataWriter writer)
{
    // Declared before the form, which holds a reference to it, and therefore destroyed after it. A
    // new exporter for each showing also means that both buttons start as not saved.
    GraphExport exporter(m, prompt, files, std::move(writer));
    GraphExportForm form(exporter, prompt, parent);
    form.exec();
}

}  // namespace kelvo::gui
