// The program's font faces render with the IPA fonts, whose half-width glyphs are half an em.
#include <QApplication>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "gui/fonts.h"

namespace {

// The tests' application object, made by their entry.
QApplication& App() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

TEST(Fonts, OldFacesMapToIpaFonts)
{
    EXPECT_EQ(kelvo::gui::FontFamilyFor(kelvo::gui::kGothicFace), "IPAGothic");
    EXPECT_EQ(kelvo::gui::FontFamilyFor(kelvo::gui::kMinchoFace), "IPAMincho");
    EXPECT_EQ(kelvo::gui::FontFamilyFor("Arial"), "Arial");
}

TEST(Fonts, HalfWidthGlyphIsHalfTheFullWidthGlyph)
{
    App();
    for (const QString& face : {kelvo::gui::kGothicFace, kelvo::gui::kMinchoFace}) {
        QFontMetricsF fm(kelvo::gui::UiFont(face, 12));
        double half = fm.horizontalAdvance(QStringLiteral("0"));
        double kana = fm.horizontalAdvance(QStringLiteral("ｱ"));
        double full = fm.horizontalAdvance(QStringLiteral("あ"));
        EXPECT_NEAR(half * 2, full, 0.01) << face.toStdString();
        EXPECT_NEAR(kana, half, 0.01) << face.toStdString();
    }
}

}  // namespace
