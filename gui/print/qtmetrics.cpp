// The report fonts in Qt (see qtmetrics.h).
#include "gui/print/qtmetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <map>
#include <memory>
#include <tuple>

#include "gui/fonts.h"

namespace kelvo::gui {

namespace {

// A device of 1440 dots per inch: one pixel is one twip.
const QImage& TwipDevice()
{
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(1440 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return image;
}

const QFontMetricsF& MetricsOf(const report::FontSpec& font)
{
    using Key = std::tuple<std::string, double, bool, bool, bool>;
    static std::map<Key, std::unique_ptr<QFontMetricsF>> cache;
    const Key key{font.name, font.pt, font.underline, font.bold, font.italic};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_unique<QFontMetricsF>(ReportFont(font), &TwipDevice())).first;
    return *it->second;
}

}  // namespace

QFont ReportFont(const report::FontSpec& font)
{
    QFont f(FontFamilyFor(QString::fromStdString(font.name)));
    f.setPointSizeF(font.pt > 0 ? font.pt : 1.0);
    f.setUnderline(font.underline);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

double QtTextMetrics::width(std::string_view utf8, const report::FontSpec& font) const
{
    return MetricsOf(font).horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

double QtTextMetrics::height(const report::FontSpec& font) const { return MetricsOf(font).height(); }

double QtTextMetrics::ascent(const report::FontSpec& font) const { return MetricsOf(font).ascent(); }

}  // namespace kelvo::gui
