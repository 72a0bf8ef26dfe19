// The report fonts' metrics in twips: a font's height and ascent are those of Qt's metrics of the
// font on a 1440-dpi device, and every thread (the PDF writer's too) reads the same heights,
// ascents and widths, whichever thread measured the font first.
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "gui/print/qtmetrics.h"

namespace kelvo::gui {
namespace {

// The fonts a report may draw in: both faces, plain, bold and underlined, from 3 to 36 points by
// quarter points, with the sizes the font scale and the footer make.
std::vector<report::FontSpec> ReportFonts()
{
    std::vector<double> sizes;
    for (int q = 12; q <= 144; ++q) sizes.push_back(q / 4.0);
    for (double pt : {10.5 * 0.9, 10.5 * 1.1, 4.0 / 0.35278, 9.75 * 1.15}) sizes.push_back(pt);
    std::vector<report::FontSpec> fonts;
    for (std::string_view face : {report::kGothicFontName, report::kMinchoFontName})
        for (double pt : sizes)
            for (int style = 0; style < 3; ++style) {
                report::FontSpec f;
                f.name = std::string(face);
                f.pt = pt;
                f.bold = style == 1;
                f.underline = style == 2;
                fonts.push_back(f);
            }
    return fonts;
}

std::string Describe(const report::FontSpec& f)
{
    return f.name + " " + std::to_string(f.pt) + (f.bold ? " bold" : "") + (f.underline ? " underline" : "");
}

// Qt's metrics of `font` on a device where one pixel is one twip, made afresh.
QFontMetricsF TwipMetrics(const report::FontSpec& font, const QImage& device)
{
    return QFontMetricsF(ReportFont(font), &device);
}

QImage TwipDevice()
{
    QImage img(1, 1, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(1440 / 0.0254));
    img.setDotsPerMeterY(qRound(1440 / 0.0254));
    return img;
}

// A line with Latin, kana, kanji, full-width forms, a symbol and a combining mark (measured whole).
const char* const kLines[] = {"時刻 (分) 12.345 m3/s", "ﾎﾟﾝﾌﾟ 放流量 ＱＭＡＸ", "①〜③ → ┌─┐", "か\xE3\x82\x99き"};

TEST(QtTextMetrics, HeightAndAscentAreQtsOnATwipDevice)
{
    const QImage device = TwipDevice();
    const QtTextMetrics metrics;
    for (const report::FontSpec& f : ReportFonts()) {
        const QFontMetricsF qt = TwipMetrics(f, device);
        EXPECT_EQ(metrics.ascent(f), qt.ascent()) << Describe(f);
        EXPECT_EQ(metrics.height(f), qt.height()) << Describe(f);
    }
}

TEST(QtTextMetrics, EveryThreadMeasuresAlike)
{
    const QImage device = TwipDevice();
    const std::vector<report::FontSpec> fonts = ReportFonts();
    // Half the fonts measured here first, the other half first by the other thread.
    struct Measured {
        double ascent = 0, height = 0;
        std::vector<double> widths;
    };
    auto measure = [&](std::size_t i) {
        const QtTextMetrics metrics;
        Measured m{metrics.ascent(fonts[i]), metrics.height(fonts[i]), {}};
        for (const char* line : kLines) m.widths.push_back(metrics.width(line, fonts[i]));
        return m;
    };
    std::vector<Measured> here(fonts.size()), there(fonts.size());
    for (std::size_t i = 0; i < fonts.size(); i += 2) here[i] = measure(i);
    std::thread other([&] {
        for (std::size_t i = 0; i < fonts.size(); ++i) there[i] = measure(i);
    });
    other.join();
    for (std::size_t i = 1; i < fonts.size(); i += 2) here[i] = measure(i);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_EQ(here[i].ascent, there[i].ascent) << Describe(fonts[i]);
        EXPECT_EQ(here[i].height, there[i].height) << Describe(fonts[i]);
        EXPECT_EQ(here[i].widths, there[i].widths) << Describe(fonts[i]);
    }
    // And the widths are those of the shaped lines.
    for (std::size_t i = 0; i < fonts.size(); i += 37) {
        const QFontMetricsF qt = TwipMetrics(fonts[i], device);
        for (std::size_t k = 0; k < std::size(kLines); ++k)
            EXPECT_EQ(here[i].widths[k], qt.horizontalAdvance(QString::fromUtf8(kLines[k]))) << Describe(fonts[i]) << " " << kLines[k];
    }
}

}  // namespace
}  // namespace kelvo::gui
