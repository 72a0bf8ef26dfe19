// The report faces as the PDF writer embeds them: the TrueType tables of the face Qt draws a
// report font with, its character map, the glyph advances Qt lays text out with, and the subset
// of the glyphs a document uses (glyph numbers kept, the others emptied).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/canvas/drawsurface.h"

namespace kelvo::gui::pdf {

class PdfFace {
public:
    // The face of `font` (its bold, italic and size aside), loaded once for the whole run; null
    // when Qt gives no TrueType tables for it. Any thread may ask.
    static const PdfFace* Of(const report::FontSpec& font);

    const std::string& postscriptName() const { return name_; }
    int glyphCount() const { return glyphs_; }
    int unitsPerEm() const { return upem_; }

    // The glyph of a character (0 when the face has none).
    std::uint16_t glyph(char32_t c) const;
    // The lowest BMP character drawn with glyph `g` (0 for none): what a reader takes the glyph for.
    char16_t character(std::uint16_t g) const { return g < reverse_.size() ? reverse_[g] : 0; }
    // The advance of glyph `g` in font units.
    int advanceUnits(std::uint16_t g) const;

    // The metrics Qt gives the face at `pixels` pixels (a whole number, as Qt rounds a font's
    // size), in pixels: a glyph's advance (multiples of 1/64, from the linear advance as with
    // hinting off), the underline's offset below the baseline and its thickness.
    double advance(std::uint16_t g, int pixels) const;
    double underlineOffset(int pixels) const;
    double lineThickness(int pixels) const;

    // The font descriptor's values in thousandths of an em.
    double ascent() const { return Thousandths(ascender_); }
    double descent() const { return Thousandths(descender_); }
    double stemV() const { return Thousandths(underlineThickness_); }
    double bbox(int i) const { return Thousandths(bbox_[static_cast<std::size_t>(i)]); }
    double Thousandths(int units) const { return units * 1000.0 / upem_; }

    // The TrueType font of the glyphs marked in `used` (indexed by glyph; glyph 0 and the
    // components of composite glyphs are added): every glyph keeps its number, the others are
    // empty; of the tables just those a renderer draws the glyphs with.
    std::string Subset(std::vector<char> used) const;

private:
    bool Load(const report::FontSpec& font);
    const std::string* table(const char* tag) const;

    std::string name_;
    std::vector<std::pair<std::string, std::string>> tables_;  // tag, bytes
    const std::string* hmtx_ = nullptr;
    int glyphs_ = 0, upem_ = 1000, metricsCount_ = 0, locaFormat_ = 0;
    int ascender_ = 0, descender_ = 0, underlinePosition_ = 0, underlineThickness_ = 0;
    int bbox_[4] = {0, 0, 0, 0};
    std::vector<std::uint16_t> bmp_;       // glyph of every BMP character
    std::vector<std::uint32_t> groups_;    // (first, last, glyph) of the characters above the BMP
    std::vector<char16_t> reverse_;        // lowest character of every glyph
    std::vector<std::uint32_t> loca_;      // glyph offsets into glyf
};

}  // namespace kelvo::gui::pdf
