// The report fonts in Qt (see qtmetrics.h).
#include "gui/print/qtmetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "core/vb/utf8.h"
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

// The metrics of one report font and the advances of the characters measured in it so far. With
// kerning and hinting off a line of these faces is as wide as the sum of its characters' advances,
// which are multiples of 1/64 twip, so adding them up gives the shaped width exactly; measuring each
// character once spares the shaping of every text a report measures (its fitted texts many times).
struct FontMeasure {
    explicit FontMeasure(const report::FontSpec& font) : metrics(ReportFont(font), &TwipDevice()) {}
    QFontMetricsF metrics;
    std::vector<double> bmp = std::vector<double>(0x10000, -1.0);  // advance per BMP code unit, -1 unmeasured
};

// The measures of `font`, made on first use; each thread keeps its own, as Qt's font engines are
// per thread. The font measured last is kept at hand, as texts come in runs of one font.
FontMeasure& MeasureOf(const report::FontSpec& font)
{
    using Key = std::tuple<std::string, double, bool, bool, bool>;
    thread_local std::map<Key, std::unique_ptr<FontMeasure>> cache;
    thread_local report::FontSpec lastFont;
    thread_local FontMeasure* last = nullptr;
    if (last && font == lastFont) return *last;
    const Key key{font.name, font.pt, font.underline, font.bold, font.italic};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, std::make_unique<FontMeasure>(font)).first;
    lastFont = font;
    last = it->second.get();
    return *last;
}

// The next UTF-8 character of `text` from `i` on, moving `i` past it; -1 for a sequence that is
// not well-formed or lies outside the BMP.
long NextBmpChar(std::string_view text, std::size_t& i)
{
    const Utf8Char c = Utf8CharAt(text, i);
    i += c.bytes;
    // The shortest form only: an overlong one is not well-formed, and four bytes lie beyond the BMP.
    const bool shortest = c.bytes == 1 || (c.bytes == 2 && c.code >= 0x80) || (c.bytes == 3 && c.code >= 0x800);
    return c.wellFormed && shortest ? static_cast<long>(c.code) : -1;
}

// Characters whose advance does not depend on their neighbours in these faces: everything of the
// BMP but the surrogates, combining marks and other characters shaping may join or reorder.
bool MeasuredAlone(char16_t c)
{
    if (c < 0x20) return false;
    if (c < 0x0300) return true;                     // Latin, with its signs
    if (c >= 0x3000 && c <= 0x9FFF) return c != 0x3099 && c != 0x309A;  // CJK and kana, not the combining voicing marks
    if (c >= 0xFF00 && c <= 0xFFEF) return true;     // full- and half-width forms
    if (c >= 0x2000 && c <= 0x2BFF) return true;     // punctuation, symbols, arrows, box drawing, circled numbers
    return false;
}

const QFontMetricsF& MetricsOf(const report::FontSpec& font) { return MeasureOf(font).metrics; }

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
    FontMeasure& measure = MeasureOf(font);
    double sum = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = NextBmpChar(utf8, i);
        if (c < 0 || !MeasuredAlone(static_cast<char16_t>(c)))
            return measure.metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        double& advance = measure.bmp[static_cast<std::size_t>(c)];
        if (advance < 0) advance = measure.metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        sum += advance;
    }
    return sum;
}

double QtTextMetrics::height(const report::FontSpec& font) const { return MetricsOf(font).height(); }

double QtTextMetrics::ascent(const report::FontSpec& font) const { return MetricsOf(font).ascent(); }

}  // namespace kelvo::gui
