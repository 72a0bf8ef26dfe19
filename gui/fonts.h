// Fonts of the screens and reports: the old faces "ＭＳ ゴシック" and "ＭＳ 明朝" are rendered with
// IPAGothic and IPAMincho, whose half-width glyphs are exactly half an em.
#pragma once

#include <QFont>
#include <QString>

namespace kelvo::gui {

inline const QString kGothicFace = QStringLiteral("ＭＳ ゴシック");
inline const QString kMinchoFace = QStringLiteral("ＭＳ 明朝");

// Point sizes of the screens' fonts.
inline constexpr double kScreenFontPoints = 10;    // the screens' font ("ＭＳ ゴシック")
// The settings screens are drawn in the old forms' 9-point gothic, whose half-width characters
// take 90 twips (the widths of their frames follow from it).
inline constexpr double kSettingsFontPoints = 9;
inline constexpr double kRaisedThreePoints = 6;    // the raised "3" of m³ beside a unit caption

// The installed family that renders the face: IPAGothic for the gothic faces, IPAMincho for the
// mincho faces; any other name is returned unchanged.
QString FontFamilyFor(const QString& face);

// A font of that face and point size.
QFont UiFont(const QString& face, double pointSize);

}  // namespace kelvo::gui
