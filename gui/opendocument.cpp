// Opening a document with the desktop's default program (see opendocument.h).
#include "gui/opendocument.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace kelvo::gui {

// Hands documents to the desktop: one function opens an existing file through its URL handler, the
// other asks xdg-mime for the default PDF application and returns an empty string when the query
// fails.
bool OpenDocument(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

std::string FindPdfViewer()
{
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return {};
    QProcess p;
    p.start(query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    // Blocks the caller for up to 3 seconds; a process that failed to start also ends up here.
    if (!p.waitForFinished(3000)) {
        p.kill();
        // Lets the killed process end before p is destroyed.
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().toStdString();
}

}  // namespace kelvo::gui
