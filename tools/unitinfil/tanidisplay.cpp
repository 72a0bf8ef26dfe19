// The unit design infiltration screen's field texts and formula box (see tanidisplay.h).
#include "tools/unitinfil/tanidisplay.h"

#include "core/format/formatr.h"
#include "core/format/reporttext.h"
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

// The caret passes of T4 and the characters each keeps after the caret.
constexpr int kCaretPasses = 3;
constexpr std::size_t kCaretTailChars = 600;
const std::string kMarker = "@ ";
const std::string kLineBreak = "\r\n";

using I = TaniInput;

const std::array<std::vector<TaniField>, 6> kFrames = {{
    {
        {"Text21", "幅W(m)", I::W, kLength, kLengthChars, "W≦1.5"},
        {"Text18", "設計水頭D(m)", I::D, kLength, kLengthChars, "D≦2"},
        {"Text5", "付加水圧h(m)", I::H, kLength, kLengthChars, "Dを超える水頭"},
        {"Text19", "導水管直径R(m)", I::R1, kLength, kLengthChars, ""},
        {"Text1", "土壌飽和透水係数(m/hr)", I::Ko, kConductivity, kConductivityChars, ""},
        {"Text12", "地下水位(Cw)", I::Cw, kCoefficient, kCoefficientChars, ""},
        {"Text15", "目づまり(Cm)", I::Cm, kCoefficient, kCoefficientChars, ""},
        {"Text20", "空隙率(%)", I::Porosity, kPorosity, kPorosityChars, ""},
    },
    {
        {"Text38", "直径R(m)", I::W, kLength, kLengthChars, "0.2≦R≦10"},
        {"Text39", "設計水頭D(m)", I::D, kLength, kLengthChars, "D≦2"},
        {"Text6", "付加水圧h(m)", I::H, kLength, kLengthChars, "Dを超える水頭"},
        {"Text42", "導水管直径R1(m)", I::R1, kLength, kLengthChars, ""},
        {"Text43", "導水管の高さD2(m)", I::D2, kLength, kLengthChars, ""},
        {"Text45", "土壌飽和透水係数(m/hr)", I::Ko, kConductivity, kConductivityChars, ""},
        {"Text49", "地下水位(Cw)", I::Cw, kCoefficient, kCoefficientChars, ""},
        {"Text48", "目づまり(Cm)", I::Cm, kCoefficient, kCoefficientChars, ""},
        {"Text44", "空隙率(%)", I::Porosity, kPorosity, kPorosityChars, ""},
    },
    {
        {"Text25", "幅W(m)", I::W, kLength, kLengthChars, "正方形ます W≦80　W<LではW≦4"},
        {"Text27", "長さL(m)", I::L, kLength, kLengthChars, "正方形ますL≦80　W<LではL≦200"},
        {"Text23", "設計水頭D(m)", I::D, kLength, kLengthChars, "D≦2"},
        {"Text7", "付加水圧h(m)", I::H, kLength, kLengthChars, "Dを超える水頭"},
        {"Text26", "導水管直径R(m)", I::R1, kLength, kLengthChars, ""},
        {"Text22", "導水管の高さD2(m)", I::D2, kLength, kLengthChars, ""},
        {"Text2", "土壌飽和透水係数(m/hr)", I::Ko, kConductivity, kConductivityChars, ""},
        {"Text13", "地下水位(Cw)", I::Cw, kCoefficient, kCoefficientChars, ""},
        {"Text16", "目づまり(Cm)", I::Cm, kCoefficient, kCoefficientChars, ""},
        {"Text24", "空隙率(%)", I::Porosity, kPorosity, kPorosityChars, ""},
    },
    {
        {"Text52", "短辺幅W(m)", I::W, kLength, kLengthChars, " 5≦W≦50"},
        {"Text51", "長辺長さL(m)", I::L, kLength, kLengthChars, "L≦250  L/W≦5"},
        {"Text50", "設計水頭D(m)", I::D, kLength, kLengthChars, "D≦5"},
        {"Text8", "付加水圧h(m)", I::H, kLength, kLengthChars, "Dを超える水頭"},
        {"Text57", "土壌飽和透水係数(m/hr)", I::Ko, kConductivity, kConductivityChars, ""},
        {"Text54", "地下水位(Cw)", I::Cw, kCoefficient, kCoefficientChars, ""},
        {"Text53", "目づまり(Cm)", I::Cm, kCoefficient, kCoefficientChars, ""},
        {"Text58", "空隙率(%)", I::Porosity, kPorosity, kPorosityChars, ""},
    },
    {
        {"Text37", "設計水頭D(m)", I::D, kLength, kLengthChars, "D≦2"},
        {"Text9", "付加水圧h(m)", I::H, kLength, kLengthChars, "Dを超える水頭"},
        {"Text40", "池底面積S1(㎡) (S1≧400)", I::L, kLength, kAreaChars, ""},
        {"Text41", "池上面水面積S2(㎡)(S2≧S1)", I::W, kLength, kAreaChars, ""},
        {"Text60", "土壌飽和透水係数(m/hr)", I::Ko, kConductivity, kConductivityChars, ""},
        {"Text63", "地下水位(Cw)", I::Cw, kCoefficient, kCoefficientChars, ""},
        {"Text64", "目づまり(Cm)", I::Cm, kCoefficient, kCoefficientChars, ""},
        {"Text59", "空隙率(%)", I::Porosity, kPorosity, kPorosityChars, ""},
    },
    {
        {"Text28", "表層厚(m)", I::W, kLength, kLengthChars, ""},
        {"Text29", "路盤厚(m)", I::D, kLength, kLengthChars, ""},
        {"Text3", "土壌飽和透水係数(m/hr)", I::Ko, kConductivity, kConductivityChars, ""},
        {"Text14", "地下水位(Cw)", I::Cw, kCoefficient, kCoefficientChars, ""},
        {"Text17", "目づまり(Cm)", I::Cm, kCoefficient, kCoefficientChars, ""},
        {"Text30", "平均的な空隙率(%)", I::Porosity, kPorosity, kPorosityChars, ""},
    },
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
