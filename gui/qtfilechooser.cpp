// File dialogs over Qt (see qtfilechooser.h).
#include "gui/qtfilechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

namespace kelvo::gui {

namespace {

// The dialog's own look on every desktop; the description alone is shown for each filter.
constexpr QFileDialog::Options kDialogOptions = QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;

// The patterns of one filter entry, "*.a;*.b" → "*.a *.b", with "*.*" as "*".
QString QtPatterns(const QString& patterns)
{
    QStringList out;
    for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p.isEmpty()) continue;
        out << (p == QStringLiteral("*.*") ? QStringLiteral("*") : p);
    }
    return out.join(QLatin1Char(' '));
}

// The first entry of a Qt filter list, which the dialog selects when it opens.
QString FirstFilter(const QString& filter)
{
    return filter.section(QStringLiteral(";;"), 0, 0);
}

// The column of the files' sizes in the dialog's detail view.
constexpr int kSizeColumn = 1;

// The dialog's detail view keeps its size column as wide as its widest entry and its heading, so
// that no size is cut short; the name column takes what room is left.
void FitSizeColumn(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !view->header()) return;
    view->header()->setSectionResizeMode(kSizeColumn, QHeaderView::ResizeToContents);
}

// The extension of the first pattern of a Qt filter entry ("説明 (*.dat *.x)" gives "dat"), or ""
// when it is no plain extension ("*", "*.*", "a*.dat").
QString FirstExtension(const QString& entry)
{
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    if (open < 0) return {};
    const QString first = entry.mid(open + 1).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')')).trimmed();
    if (!first.startsWith(QStringLiteral("*."))) return {};
    const QString ext = first.mid(2);
    if (ext.isEmpty() || ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?'))) return {};
    return ext;
}

// The dialog as the program shows it: Qt's own, modal over `parent`, starting at `start`, the first
// entry of `filter` chosen. The chosen path, or "" when cancelled.
std::string RunDialog(QWidget* parent, const std::string& title, const QString& start, const QString& filter, bool save)
{
    QFileDialog dialog(parent, QString::fromStdString(title), start, filter);
    dialog.setOptions(kDialogOptions);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const QString selected = FirstFilter(filter);
    if (!selected.isEmpty()) dialog.selectNameFilter(selected);
    // A name typed or proposed without its extension is the file of the filter's kind: the dialog
    // asks before that file is replaced, not only before a file of the bare name.
    if (save) dialog.setDefaultSuffix(FirstExtension(selected));
    // The widgets of Qt's own dialog may come only as it is shown.
    FitSizeColumn(dialog);
    QTimer::singleShot(0, &dialog, [&dialog] { FitSizeColumn(dialog); });
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0).toStdString();
}

}  // namespace

QString QtFileChooser::QtFilter(const std::string& filter)
{
    const QString text = QString::fromStdString(filter);
    if (!text.contains(QLatin1Char('|'))) return text;
    const QStringList parts = text.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QtPatterns(parts[i + 1]);
        if (patterns.isEmpty()) continue;
        const QString description = parts[i].trimmed().isEmpty() ? patterns : parts[i];
        entries << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtFileChooser::StartPath(const FileDialogRequest& dialog, const QString& home)
{
    const QString name = QString::fromStdString(dialog.fileName);
    const QString folder = dialog.folder.empty() ? home : QString::fromStdString(dialog.folder);
    if (folder.isEmpty()) return name;
    return QDir(folder).filePath(name);
}

std::string QtFileChooser::openFile(const FileDialogRequest& dialog)
{
    return RunDialog(parent_.data(), dialog.title, StartPath(dialog, home_), QtFilter(dialog.filter), false);
}

std::string QtFileChooser::saveFile(const FileDialogRequest& dialog)
{
    return RunDialog(parent_.data(), dialog.title, StartPath(dialog, home_), QtFilter(dialog.filter), true);
}

}  // namespace kelvo::gui
