// File dialogs over Qt (see qtfilechooser.h).
#include "gui/qtfilechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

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
    const QString filter = QtFilter(dialog.filter);
    QString selected = FirstFilter(filter);
    return QFileDialog::getOpenFileName(parent_.data(), QString::fromStdString(dialog.title), StartPath(dialog, home_),
                                        filter, &selected, kDialogOptions)
        .toStdString();
}

std::string QtFileChooser::saveFile(const FileDialogRequest& dialog)
{
    const QString filter = QtFilter(dialog.filter);
    QString selected = FirstFilter(filter);
    return QFileDialog::getSaveFileName(parent_.data(), QString::fromStdString(dialog.title), StartPath(dialog, home_),
                                        filter, &selected, kDialogOptions)
        .toStdString();
}

}  // namespace kelvo::gui
