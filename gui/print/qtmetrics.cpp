// The report fonts in Qt (see qtmetrics.h).
#include "gui/print/qtmetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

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

// The advances of the BMP characters of one font measured so far, in pages of 256 code units made
// when a character of the page is first measured. Any thread reads and fills it: an advance is the
// same whichever thread measures it, so two threads measuring one character at once store the same
// value.
class AdvanceTable {
public:
    AdvanceTable() = default;
    AdvanceTable(const AdvanceTable&) = delete;
    AdvanceTable& operator=(const AdvanceTable&) = delete;
    ~AdvanceTable()
    {
        for (auto& page : pages_) delete page.load(std::memory_order_relaxed);
    }

    // The advance of `c`, or -1 when it is not measured yet.
    double find(char16_t c) const
    {
        const Page* page = pages_[c >> 8].load(std::memory_order_acquire);
        return page ? page->advance[c & 0xFF].load(std::memory_order_relaxed) : -1.0;
    }

    void store(char16_t c, double advance)
    {
        std::atomic<Page*>& slot = pages_[c >> 8];
        Page* page = slot.load(std::memory_order_acquire);
        if (!page) {
            auto made = std::make_unique<Page>();
            if (slot.compare_exchange_strong(page, made.get(), std::memory_order_acq_rel)) page = made.release();
            // otherwise another thread made the page first and `page` is now that one
        }
        page->advance[c & 0xFF].store(advance, std::memory_order_relaxed);
    }

private:
    struct Page {
        Page()
        {
            for (auto& a : advance) a.store(-1.0, std::memory_order_relaxed);
        }
        std::array<std::atomic<double>, 256> advance;
    };
    std::array<std::atomic<Page*>, 256> pages_{};
};

// What is known of one report font, kept for the whole run and shared by every thread: its height
// and ascent and the advances of its characters.
struct SharedFont {
    double height = 0, ascent = 0;
    AdvanceTable advances;
};

// Measuring `font` on the twip device. Qt's font engines are per thread, so every thread that has
// to measure something keeps metrics of its own.
std::unique_ptr<QFontMetricsF> MeasuringMetrics(const report::FontSpec& font)
{
    return std::make_unique<QFontMetricsF>(ReportFont(font), &TwipDevice());
}

using FontKey = std::tuple<std::string, double, bool, bool, bool>;
FontKey KeyOf(const report::FontSpec& font) { return {font.name, font.pt, font.underline, font.bold, font.italic}; }

// One thread's handle on a report font: the shared facts, and the thread's own metrics, made when
// the thread first measures a text the shared table does not answer.
struct FontMeasure {
    const report::FontSpec spec;
    SharedFont* shared = nullptr;
    std::unique_ptr<QFontMetricsF> metrics;

    const QFontMetricsF& own()
    {
        if (!metrics) metrics = MeasuringMetrics(spec);
        return *metrics;
    }
};

// The shared facts of `font`, measured by the first thread that asks (which keeps its metrics in
// `madeHere`).
SharedFont& SharedFontOf(const report::FontSpec& font, std::unique_ptr<QFontMetricsF>& madeHere)
{
    static std::mutex mutex;
    static std::map<FontKey, std::unique_ptr<SharedFont>> fonts;  // for the whole run
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = fonts.find(KeyOf(font));
    if (it == fonts.end()) {
        madeHere = MeasuringMetrics(font);
        auto made = std::make_unique<SharedFont>();
        made->height = madeHere->height();
        made->ascent = madeHere->ascent();
        it = fonts.emplace(KeyOf(font), std::move(made)).first;
    }
    return *it->second;
}

// This thread's handle on `font`. The font used last is kept at hand, as texts come in runs of one
// font.
FontMeasure& MeasureOf(const report::FontSpec& font)
{
    thread_local std::map<FontKey, std::unique_ptr<FontMeasure>> handles;
    thread_local FontMeasure* last = nullptr;
    if (last && font == last->spec) return *last;
    const FontKey key = KeyOf(font);
    auto it = handles.find(key);
    if (it == handles.end()) {
        auto made = std::make_unique<FontMeasure>(FontMeasure{font, nullptr, nullptr});
        made->shared = &SharedFontOf(font, made->metrics);
        it = handles.emplace(key, std::move(made)).first;
    }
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

// With kerning and hinting off a line of these faces is as wide as the sum of its characters'
// advances, which are multiples of 1/64 twip, so adding them up gives the shaped width exactly;
// measuring each character once spares the shaping of every text a report measures (its fitted
// texts many times).
double QtTextMetrics::width(std::string_view utf8, const report::FontSpec& font) const
{
    FontMeasure& measure = MeasureOf(font);
    AdvanceTable& advances = measure.shared->advances;
    double sum = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = NextBmpChar(utf8, i);
        if (c < 0 || !MeasuredAlone(static_cast<char16_t>(c)))
            return measure.own().horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        const auto unit = static_cast<char16_t>(c);
        double advance = advances.find(unit);
        if (advance < 0) {
            advance = measure.own().horizontalAdvance(QChar(unit));
            advances.store(unit, advance);
        }
        sum += advance;
    }
    return sum;
}

double QtTextMetrics::height(const report::FontSpec& font) const { return MeasureOf(font).shared->height; }

double QtTextMetrics::ascent(const report::FontSpec& font) const { return MeasureOf(font).shared->ascent; }

}  // namespace kelvo::gui
