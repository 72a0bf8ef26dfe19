// Opening a document with the desktop's default program (see opendocument.h).
#include "gui/opendocument.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace kelvo::gui {

bool OpenDocument(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

}  // namespace kelvo::gui
