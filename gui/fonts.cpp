// Mapping of the program's font faces onto the installed IPA fonts.
#include "gui/fonts.h"

namespace kelvo::gui {

QString FontFamilyFor(const QString& face)
{
    if (face.contains(QStringLiteral("ゴシック")) || face.compare(QStringLiteral("IPAGothic")) == 0)
        return QStringLiteral("IPAGothic");
    if (face.contains(QStringLiteral("明朝")) || face.compare(QStringLiteral("IPAMincho")) == 0)
        return QStringLiteral("IPAMincho");
    return face;
}

QFont UiFont(const QString& face, double pointSize)
{
    QFont f(FontFamilyFor(face));
    f.setPointSizeF(pointSize);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

}  // namespace kelvo::gui
