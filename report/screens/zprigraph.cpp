// The graph-data export dialog (see zprigraph.h).
#include "report/screens/zprigraph.h"

#include <QLabel>

#include "report/figures/guidesketches.h"
#include "core/files/paths.h"
#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

constexpr int kCancelled = 32755;  // DialogErrNo of a cancelled dialog
const char* const kDoneStyle = "background-color: #00FF00;";  // palette entry 10

// The names are the keys by which GraphExportForm reaches its controls (onClick, setCaption,
// control), so a name changed here must be changed there too. Label2's text comes from the
// constructor, and refresh() rewrites the captions of Command1 and Command2.
constexpr ControlRow kControls[] = {
    {"Label22", ControlKind::Label, "グラフデータのファイル出力", {360, 240, 6600, 300}},
    Styled({"Label2", ControlKind::Label, "", {360, 660, 6600, 780}}, {.wrap = true}),
    {"Label3", ControlKind::Label, "○水位－容量グラフデータ出力(CSV形式)", {360, 1680, 5160, 300}},
    {"Command1", ControlKind::MouseUpButton, "保存", {5640, 1620, 1320, 420}, "", kAllLayouts, 1},
    {"Label4", ControlKind::Label, "○洪水調節計算結果グラフデータ出力(CSV形式)", {360, 2280, 5160, 300}},
    {"Command2", ControlKind::MouseUpButton, "保存", {5640, 2220, 1320, 420}, "", kAllLayouts, 2},
    {"Command21", ControlKind::CommandButton, "戻る", {5640, 3000, 1320, 450}, "", kAllLayouts, 0},
};

// Changes ASCII letters only and keeps the length, so a position found in the lowered copy is also
// valid in the original string.
std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// `s` without leading and trailing blanks.
std::string TrimBlanks(const std::string& s)
{
    const std::size_t b = s.find_first_not_of(' ');
    // A string of blanks alone ends here; substr would throw on a start of npos.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Types 11 and 12 count as lateral only while the program runs in the lateral product mode; in
// another mode they get the flood suffix.
bool IsLateral(const Model& m)
{
    const int type = m.PondType(m.CurStage, m.CurPond);
    return (type == 11 || type == 12) && m.ProductMode == kProductLateral;
}

}  // namespace

// Swaps the file's ending for `suffix` without doubling it. With a suffix "_x.csv", "pond.dat"
// gives "pond_x.csv", and "pond_X.csv" is first cut to "pond." and gives "pond_x.csv" again. The
// name ends at its first dot, so "a.b.dat" becomes "a_x.csv"; a name without a dot is kept whole.
std::string GraphCsvProposal(const std::string& path, const std::string& suffix)
{
    PathParts parts = SplitPath(path);
    if (parts.folder.empty() && parts.file.empty()) parts.file = path;  // a bare name
    std::string name = parts.file;
    const std::size_t at = Lower(name).find(Lower(suffix));
    if (at != std::string::npos) name = name.substr(0, at) + ".";
    return parts.folder + name.substr(0, name.find('.')) + suffix;
}

GraphExport::GraphExport(Model& m, Prompt& prompt, FileChooser& files, GraphDataWriter writer)
    : m_(m), prompt_(prompt), files_(files), writer_(std::move(writer))
{
}

void GraphExport::open()
{
    // Only 0 is raised to 1; another value already in the model stays. back() sets it to 0 again.
    if (m_.GraphDataSaved == 0) m_.GraphDataSaved = 1;
}

std::string GraphExport::suffix(int kind) const
{
    if (kind == kGraphHv) return kHvGraphSuffix;
    return IsLateral(m_) ? kLateralGraphSuffix : kFloodGraphSuffix;
}

void GraphExport::save(int kind)
{
    const bool noPond = m_.CurStage == 0;
    // The stage is tested first, so PeakInflow is not asked with stage 0. The H-V graph needs no
    // calculated inflow, the flood graph does.
    if (noPond || (kind == kGraphFlood && m_.PeakInflow(m_.CurStage, m_.CurPond) == 0)) {
        prompt_.message(kNoGraphData);
        return;
    }
    // A reference into the model: the assignment further down changes the model's own path for
    // this kind of graph.
    std::string& stored = kind == kGraphHv ? m_.HvGraphCsvPath : m_.FloodGraphCsvPath;
    const PathParts proposal = SplitPath(GraphCsvProposal(stored.empty() ? m_.DataFileName : stored, suffix(kind)));
    std::string chosen = files_.saveFile({kGraphSaveTitle, proposal.folder, proposal.file, kGraphCsvFilter});
    chosen = TrimBlanks(chosen);
    // A name of blanks alone counts as cancelled. Cancelling leaves the stored path,
    // GraphDataSaved and the done marks as they were.
    m_.DialogErrNo = chosen.empty() ? kCancelled : 0;
    if (chosen.empty()) return;
    EnsureExt(chosen, "csv");
    // The path is stored before writing because the writer is handed the model and the kind, but
    // no path. It stays stored when writing fails, so the next proposal starts from it.
    stored = chosen;
    m_.GraphDataSaved = 1;
    std::string error;
    bool written = false;
    // Without a writer `written` stays false, and the export is reported through the same failure
    // message as a failed write.
    if (writer_) written = writer_(m_, kind, &error);
    else error = "グラフデータの出力はまだ用意されていません";
    (kind == kGraphHv ? hvDone_ : floodDone_) = written;
    // The done mark has already taken this result, so a failure after an earlier success clears
    // the mark.
    if (!written) {
        prompt_.beep();
        prompt_.message(error.empty() ? kGraphWriteFailed : kGraphWriteFailed + "\r\n" + error);
    }
}

void GraphExport::back() { m_.GraphDataSaved = 0; }

GraphExportForm::GraphExportForm(GraphExport& exporter, Prompt& prompt, QWidget* parent)
    : Form(prompt, parent), exporter_(exporter)
{
    setObjectName(QStringLiteral("ZPriGraph"));
    setWindowTitle(QString::fromStdString(kGraphExportCaption));
    setWindowIcon(ProgramIcon());
    exporter_.open();
    build(kControls);
    setClientSize(7320, 3720);
    // The run of ideographic blanks wrapped the old label's text: here it breaks the line.
    setCaption("Label2", BreakAtBlankRuns(kGraphExportText));
    onClick("Command1", [this] { exporter_.save(kGraphHv); });
    onClick("Command2", [this] { exporter_.save(kGraphFlood); });
    onMouseUp("Command1", [this] { control("Command21").setFocus(); });
    onMouseUp("Command2", [this] { control("Command21").setFocus(); });
    onClick("Command21", [this] {
        exporter_.back();
        accept();
    });
    refreshForm();
    control("Command21").setFocus();
    centre();
}

void GraphExportForm::refresh()
{
    // An empty style sheet takes the green away again when the last save of that kind failed.
    for (auto [name, kind] : {std::pair{"Command1", kGraphHv}, std::pair{"Command2", kGraphFlood}}) {
        const bool done = exporter_.done(kind);
        setCaption(name, done ? kSavedCaption : kSaveCaption);
        control(name).setStyleSheet(done ? QString::fromLatin1(kDoneStyle) : QString());
    }
}

void ShowGraphExport(QWidget* parent, Model& m, Prompt& prompt, FileChooser& files, GraphDataWriter writer)
{
    // The form keeps a reference to the exporter, so the exporter is declared first and destroyed
    // last.
    GraphExport exporter(m, prompt, files, std::move(writer));
    GraphExportForm form(exporter, prompt, parent);
    form.exec();
}

}  // namespace kelvo::gui
