// The unit design infiltration screen's field texts and formula box (see tanidisplay.h).
#include "tools/unitinfil/tanidisplay.h"

#include <cmath>

#include "core/format/formatr.h"
#include "core/vb/vbtext.h"
#include "core/format/reporttext.h"
#include "core/model/rangetext.h"
#include "core/vb/utf8.h"
#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo {

namespace {

constexpr const char* kLength = "#0.000";
constexpr const char* kConductivity = "##0.0000";
constexpr const char* kCoefficient = "0.000";
constexpr const char* kPorosity = "#0.0";
constexpr int kLengthChars = 6, kConductivityChars = 8, kCoefficientChars = 5, kPorosityChars = 4;
constexpr int kAreaChars = 10;  // the pond's areas S1, S2 (m²)

// The values the fields take. Each top is the widest value of nines the field's box shows whole
// (its mask in its characters), as the box states it when it refuses a wider one typed; a file is
// held to the same, so that no value past it reaches the products of Qo and the storages.
constexpr NumericRange kLengthAccepted{0.0, false, 99.999, true};            // 0 < v ≤ 99.999 ("#0.000", 6)
constexpr NumericRange kAddedHeadAccepted{0.0, true, 99.999, true};          // 0 ≤ v ≤ 99.999 ("#0.000", 6)
constexpr NumericRange kConductivityAccepted{0.0, false, 999.9999, true};    // 0 < v ≤ 999.9999 ("##0.0000", 8)
constexpr NumericRange kCoefficientAccepted{0.0, false, 9.999, true};        // 0 < v ≤ 9.999 ("0.000", 5)
constexpr NumericRange kPorosityAccepted{0.0, false, 99.9, true};            // 0 < v ≤ 99.9 ("#0.0", 4)
constexpr NumericRange kPorosityOrZeroAccepted{0.0, true, 99.9, true};       // 0 ≤ v ≤ 99.9 ("#0.0", 4)
constexpr NumericRange kAreaAccepted{0.0, false, 99999.999, true};           // 0 < v ≤ 99999.999 ("#0.000", 10)

// The caret passes of T4 and the characters each keeps after the caret.
constexpr int kCaretPasses = 3;
constexpr std::size_t kCaretTailChars = 600;
const std::string kMarker = "@ ";
const std::string kLineBreak = "\r\n";

using I = TaniInput;

using A = TaniAccept;
using T = UsuiTaniTool;

// The rows of the fields every frame has: the added head h, and the soil's rows it ends with.
TaniField AddedHead(const char* name)
{
    return {name, "付加水圧h(m)", I::H, kLength, kLengthChars, "Dを超える水頭", A::ZeroOrAbove, kAddedHeadAccepted, "付加水圧h(m)は"};
}
TaniField DesignHead(const char* name, const char* note, TaniWarning warning)
{
    return {name, "設計水頭D(m)", I::D, kLength, kLengthChars, note, A::AboveZero, kLengthAccepted, "設計水頭H(m)は", warning};
}
TaniField Length(const char* name, const char* caption, TaniInput input, const char* item, const char* note = "",
                 TaniWarning warning = {})
{
    return {name, caption, input, kLength, kLengthChars, note, A::AboveZero, kLengthAccepted, item, warning};
}

// Ko, Cw, Cm and the porosity, the last rows of every frame.
struct SoilRows {
    const char* ko;
    const char* cw;
    const char* cm;
    const char* porosity;
    A porosityAccept = A::AboveZero;
    const char* porosityCaption = "空隙率(%)";
};

std::vector<TaniField> Frame(std::vector<TaniField> fields, const SoilRows& soil)
{
    fields.push_back({soil.ko, "土壌飽和透水係数(m/hr)", I::Ko, kConductivity, kConductivityChars, "", A::Conductivity,
                      kConductivityAccepted, ""});
    fields.push_back({soil.cw, "地下水位(Cw)", I::Cw, kCoefficient, kCoefficientChars, "", A::AboveZero,
                      kCoefficientAccepted, "影響係数(地下水位)は"});
    fields.push_back({soil.cm, "目づまり(Cm)", I::Cm, kCoefficient, kCoefficientChars, "", A::AboveZero,
                      kCoefficientAccepted, "影響係数(目づまり)は"});
    fields.push_back({soil.porosity, soil.porosityCaption, I::Porosity, kPorosity, kPorosityChars, "", soil.porosityAccept,
                      soil.porosityAccept == A::AboveZero ? kPorosityAccepted : kPorosityOrZeroAccepted, "空隙率は"});
    return fields;
}

// The recommended ranges of the warnings.
bool HeadUpTo2(float v, const T&, int, int) { return !(v > 2.0f); }
bool HeadUpTo5(float v, const T&, int, int) { return !(v > 5.0f); }
bool TrenchWidth(float v, const T&, int, int) { return !(v > 5.0f); }
bool CylinderDiameter(float v, const T&, int, int) { return !(v < 0.2f || v > 10.0f); }
bool LargeWidth(float v, const T&, int, int) { return !(v < 5.0f || v > 50.0f); }
bool LargeLength(float v, const T& t, int k, int p)
{
    const float w = t.TaniW(k, p);
    if (!(w > 0)) return true;
    return !(v / w > 5.0f || v > 250.0f);
}
bool PondBottom(float v, const T&, int, int) { return !(v < 400.0f); }
bool PondTop(float v, const T& t, int, int) { return !(v < t.TaniL(kTaniPond, 1)); }

constexpr TaniWarning kDesignHead2{HeadUpTo2, "H≦2"};

const std::array<std::vector<TaniField>, 6> kFrames = {{
    Frame({Length("Text21", "幅W(m)", I::W, "幅W(m)は", "W≦1.5", {TrenchWidth, "W=1.5程度", TaniWarningTail::Plain}),
           DesignHead("Text18", "D≦2", kDesignHead2), AddedHead("Text5"),
           Length("Text19", "導水管直径R(m)", I::R1, "導水管直径R(m)は")},
          {"Text1", "Text12", "Text15", "Text20"}),
    Frame({Length("Text38", "直径R(m)", I::W, "直径R(m)は", "0.2≦R≦10", {CylinderDiameter, "0.2≦R＜10"}),
           DesignHead("Text39", "D≦2", kDesignHead2), AddedHead("Text6"),
           Length("Text42", "導水管直径R1(m)", I::R1, "導水管直径R(m)は"),
           Length("Text43", "導水管の高さD2(m)", I::D2, "導水管の高さD2(m)は")},
          {"Text45", "Text49", "Text48", "Text44", A::ZeroOrAboveAlt}),
    Frame({Length("Text25", "幅W(m)", I::W, "幅W(m)は", "正方形ます W≦80　W<LではW≦4"),
           Length("Text27", "長さL(m)", I::L, "長さL(m)は", "正方形ますL≦80　W<LではL≦200"),
           DesignHead("Text23", "D≦2", {}), AddedHead("Text7"),
           Length("Text26", "導水管直径R(m)", I::R1, "導水管直径R(m)は"),
           Length("Text22", "導水管の高さD2(m)", I::D2, "導水管の高さD2(m)は")},
          {"Text2", "Text13", "Text16", "Text24"}),
    Frame({Length("Text52", "短辺幅W(m)", I::W, "幅W(m)は", " 5≦W≦50", {LargeWidth, "5≦幅W(m)≦50"}),
           Length("Text51", "長辺長さL(m)", I::L, "長さL(m)は", "L≦250  L/W≦5", {LargeLength, "L≦250  L/W≦5"}),
           DesignHead("Text50", "D≦5", {HeadUpTo5, "H≦5"}), AddedHead("Text8")},
          {"Text57", "Text54", "Text53", "Text58"}),
    Frame({DesignHead("Text37", "D≦2", kDesignHead2), AddedHead("Text9"),
           {"Text40", "池底面積S1(㎡) (S1≧400)", I::L, kLength, kAreaChars, "", A::AboveZero, kAreaAccepted, "S1は", {PondBottom, "S1≧400"}},
           {"Text41", "池上面水面積S2(㎡)(S2≧S1)", I::W, kLength, kAreaChars, "", A::AboveZero, kAreaAccepted, "S2は",
            {PondTop, "S2≧S1", TaniWarningTail::Range}}},
          {"Text60", "Text63", "Text64", "Text59", A::ZeroOrAboveAlt}),
    Frame({Length("Text28", "表層厚(m)", I::W, "表層厚(m)は"), Length("Text29", "路盤厚(m)", I::D, "路盤厚(m)は")},
          {"Text3", "Text14", "Text17", "Text30", A::AboveZero, "平均的な空隙率(%)"}),
}};

template <class Tool>
auto& InputTable(Tool& t, TaniInput input)
{
    switch (input) {
    case I::W: return t.TaniW;
    case I::L: return t.TaniL;
    case I::D: return t.TaniD;
    case I::H: return t.TaniH;
    case I::R1: return t.TaniR1;
    case I::D2: return t.TaniD2;
    case I::Ko: return t.TaniKo;
    case I::Cw: return t.TaniCw;
    case I::Cm: return t.TaniCm;
    default: return t.TaniPorosity;
    }
}

}  // namespace

float& TaniInputCell(UsuiTaniTool& t, TaniInput input, int kind, int position)
{
    return InputTable(t, input)(kind, position);
}

float TaniInputCell(const UsuiTaniTool& t, TaniInput input, int kind, int position)
{
    return InputTable(t, input)(kind, position);
}

std::optional<std::string> TaniBelowRange(const TaniField& f, double value)
{
    if (!(f.accepted.min && (f.accepted.minInclusive ? value < *f.accepted.min : value <= *f.accepted.min)) &&
        value == value)
        return std::nullopt;
    if (f.accept == A::Conductivity) return kTaniConductivityMessage;
    const std::string item = std::string(f.item) + kLineBreak;
    switch (f.accept) {
    case A::ZeroOrAbove: return item + kTaniZeroOrAbove;
    case A::ZeroOrAboveAlt: return item + kTaniZeroOrAboveAlt;
    default: return item + kTaniAboveZero;
    }
}

std::optional<std::string> TaniRefusal(const TaniField& f, double value)
{
    if (f.accepted.contains(value) && std::isfinite(value)) return std::nullopt;
    // the field's words name one bound each: a file's refusal names the range
    if (std::optional<std::string> below = TaniBelowRange(f, value)) return RefusalNamingRange(*below, f.accepted);
    const std::string item = f.accept == A::Conductivity ? kTaniConductivityItem : std::string(f.item);
    return RefusalNamingRange(item + kLineBreak + kTaniWidthHead + Trim(FormatR(*f.accepted.max, f.mask)) + kTaniWidthTail,
                              f.accepted);
}

const std::vector<TaniField>& TaniFrameFields(int kind)
{
    static const std::vector<TaniField> kNone;
    return kind >= 1 && kind <= kTaniKinds ? kFrames[static_cast<std::size_t>(kind - 1)] : kNone;
}

std::vector<TaniFieldText> Hyoji1(const UsuiTaniTool& t, int combination)
{
    std::vector<TaniFieldText> texts;
    if (combination < 1 || combination > kTaniCombinations) return texts;
    int16_t kind = 0, position = 0;
    NoSub(combination, kind, position);
    for (const TaniField& f : TaniFrameFields(kind))
        texts.push_back({f.name, RightAlignText(FormatR(TaniInputCell(t, f.input, kind, position), f.mask), f.maxLength)});
    return texts;
}

std::string T4(const UsuiTaniTool& t, int combination)
{
    if (combination < 1 || combination > kTaniCombinations) return {};
    int16_t k = 0, p = 0;
    NoSub(combination, k, p);
    if (!(t.TaniQo(k, p) > 0)) return {};
    std::string text = t.TaniKfText(k, p);
    if (!t.TaniAlphaText(k, p).empty()) text += kLineBreak + t.TaniAlphaText(k, p);
    if (!t.TaniBetaText(k, p).empty()) text += kLineBreak + t.TaniBetaText(k, p);
    text += kLineBreak + t.TaniQoText(k, p);
    text = RemoveMarker(text, kMarker);
    // The first three "^^" each become "^": the text before the first caret, then at most 600
    // characters from the second caret on.
    for (int pass = 0; pass < kCaretPasses && !text.empty(); ++pass) {
        const std::size_t at = text.find("^^");
        if (at == std::string::npos) continue;
        text = text.substr(0, at) + Utf8Left(std::string_view(text).substr(at + 1), kCaretTailChars);
    }
    return text;
}

}  // namespace kelvo
