// The unit design infiltration screen's field rows (see tanifields.h).
#include "tools/unitinfil/tanifields.h"

#include <array>
#include <vector>
#include <functional>
#include <string_view>

#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {

namespace {

enum class Accept { AboveZero, ZeroOrAbove, ZeroOrAboveAlt, Conductivity };

// What a field checks beyond its place in the frame table.
struct FieldCheck {
    const char* name;
    Accept accept;
    const char* item;  // the text before the rule text of the refusal
    const char* next;  // where Enter goes (the preview button when it is hidden)
    // The warning: the recommended range (true: no warning) and its range text and suffix.
    std::function<bool(float value, const Model& m, int kind, int position)> recommended;
    const char* rangeText = "";
    const std::string* suffix = &kTaniWarnGuideline;
};

using M = const Model&;
const auto kNoWarning = std::function<bool(float, M, int, int)>();

const std::vector<FieldCheck>& Checks()
{
    static const std::vector<FieldCheck> checks = {
        // trench
        {"Text21", Accept::AboveZero, "幅W(m)は", "Text18", [](float v, M, int, int) { return !(v > 5.0f); }, "W=1.5程度",
         nullptr},
        {"Text18", Accept::AboveZero, "設計水頭H(m)は", "Text5", [](float v, M, int, int) { return !(v > 2.0f); }, "H≦2"},
        {"Text5", Accept::ZeroOrAbove, "付加水圧h(m)は", "Text19", kNoWarning},
        {"Text19", Accept::AboveZero, "導水管直径R(m)は", "Text1", kNoWarning},
        {"Text1", Accept::Conductivity, "", "Text12", kNoWarning},
        {"Text12", Accept::AboveZero, "影響係数(地下水位)は", "Text15", kNoWarning},
        {"Text15", Accept::AboveZero, "影響係数(目づまり)は", "Text20", kNoWarning},
        {"Text20", Accept::AboveZero, "空隙率は", kTaniPreviewButton, kNoWarning},
        // cylindrical basin
        {"Text38", Accept::AboveZero, "直径R(m)は", "Text39",
         [](float v, M, int, int) { return !(v < 0.2f || v > 10.0f); }, "0.2≦R＜10"},
        {"Text39", Accept::AboveZero, "設計水頭H(m)は", "Text6", [](float v, M, int, int) { return !(v > 2.0f); }, "H≦2"},
        {"Text6", Accept::ZeroOrAbove, "付加水圧h(m)は", "Text42", kNoWarning},
        {"Text42", Accept::AboveZero, "導水管直径R(m)は", "Text43", kNoWarning},
        {"Text43", Accept::AboveZero, "導水管の高さD2(m)は", "Text45", kNoWarning},
        {"Text45", Accept::Conductivity, "", "Text49", kNoWarning},
        {"Text49", Accept::AboveZero, "影響係数(地下水位)は", "Text48", kNoWarning},
        {"Text48", Accept::AboveZero, "影響係数(目づまり)は", "Text44", kNoWarning},
        {"Text44", Accept::ZeroOrAboveAlt, "空隙率は", kTaniPreviewButton, kNoWarning},
        // rectangular basin
        {"Text25", Accept::AboveZero, "幅W(m)は", "Text27", kNoWarning},
        {"Text27", Accept::AboveZero, "長さL(m)は", "Text23", kNoWarning},
        {"Text23", Accept::AboveZero, "設計水頭H(m)は", "Text7", kNoWarning},
        {"Text7", Accept::ZeroOrAbove, "付加水圧h(m)は", "Text26", kNoWarning},
        {"Text26", Accept::AboveZero, "導水管直径R(m)は", "Text22", kNoWarning},
        {"Text22", Accept::AboveZero, "導水管の高さD2(m)は", "Text2", kNoWarning},
        {"Text2", Accept::Conductivity, "", "Text13", kNoWarning},
        {"Text13", Accept::AboveZero, "影響係数(地下水位)は", "Text16", kNoWarning},
        {"Text16", Accept::AboveZero, "影響係数(目づまり)は", "Text24", kNoWarning},
        {"Text24", Accept::AboveZero, "空隙率は", kTaniPreviewButton, kNoWarning},
        // large storage-infiltration facility
        {"Text52", Accept::AboveZero, "幅W(m)は", "Text51", [](float v, M, int, int) { return !(v < 5.0f || v > 50.0f); },
         "5≦幅W(m)≦50"},
        {"Text51", Accept::AboveZero, "長さL(m)は", "Text50",
         [](float v, M m, int k, int p) {
             const float w = m.TaniW(k, p);
             if (!(w > 0)) return true;
             const float ratio = v / w;
             return !(ratio > 5.0f || v > 250.0f);
         },
         "L≦250  L/W≦5"},
        {"Text50", Accept::AboveZero, "設計水頭H(m)は", "Text8", [](float v, M, int, int) { return !(v > 5.0f); }, "H≦5"},
        {"Text8", Accept::ZeroOrAbove, "付加水圧h(m)は", "Text57", kNoWarning},
        {"Text57", Accept::Conductivity, "", "Text54", kNoWarning},
        {"Text54", Accept::AboveZero, "影響係数(地下水位)は", "Text53", kNoWarning},
        {"Text53", Accept::AboveZero, "影響係数(目づまり)は", "Text58", kNoWarning},
        {"Text58", Accept::AboveZero, "空隙率は", kTaniPreviewButton, kNoWarning},
        // pond
        {"Text37", Accept::AboveZero, "設計水頭H(m)は", "Text9", [](float v, M, int, int) { return !(v > 2.0f); }, "H≦2"},
        {"Text9", Accept::ZeroOrAbove, "付加水圧h(m)は", "Text40", kNoWarning},
        {"Text40", Accept::AboveZero, "S1は", "Text41", [](float v, M, int, int) { return !(v < 400.0f); }, "S1≧400"},
        {"Text41", Accept::AboveZero, "S2は", "Text60",
         [](float v, M m, int, int) { return !(v < m.TaniL(kTaniPond, 1)); }, "S2≧S1", &kTaniWarnRange},
        {"Text60", Accept::Conductivity, "", "Text63", kNoWarning},
        {"Text63", Accept::AboveZero, "影響係数(地下水位)は", "Text64", kNoWarning},
        {"Text64", Accept::AboveZero, "影響係数(目づまり)は", "Text59", kNoWarning},
        {"Text59", Accept::ZeroOrAboveAlt, "空隙率は", kTaniPreviewButton, kNoWarning},
        // permeable pavement
        {"Text28", Accept::AboveZero, "表層厚(m)は", "Text29", kNoWarning},
        {"Text29", Accept::AboveZero, "路盤厚(m)は", "Text3", kNoWarning},
        {"Text3", Accept::Conductivity, "", "Text14", kNoWarning},
        {"Text14", Accept::AboveZero, "影響係数(地下水位)は", "Text17", kNoWarning},
        {"Text17", Accept::AboveZero, "影響係数(目づまり)は", "Text30", kNoWarning},
        {"Text30", Accept::AboveZero, "空隙率は", kTaniPreviewButton, kNoWarning},
    };
    return checks;
}

// The trench's width warning has its own suffix.
const std::string kTaniWidthSuffix = "とされていますがよろしいですか";

const FieldCheck* CheckOf(std::string_view name)
{
    for (const FieldCheck& c : Checks())
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

FieldRows TaniFieldRows(Model& m, UsuiSinTani& screen, TaniFocusValue& focus)
{
    FieldRows rows;
    for (int kind = kTaniTrench; kind <= kTaniPavement; ++kind) {
        for (const TaniField& f : TaniFrameFields(kind)) {
            const FieldCheck* check = CheckOf(f.name);
            if (!check) continue;
            const std::string name = f.name;
            // The pond's fields but its added head, and the pavement's, edit their one cell.
            const bool fixedCell = kind == kTaniPavement || (kind == kTaniPond && name != "Text9");
            auto where = [&screen, kind, fixedCell] {
                return fixedCell ? std::array<int, 2>{kind, 1} : std::array<int, 2>{screen.kind(), screen.position()};
            };
            const TaniInput input = f.input;
            auto cell = [&m, input, where]() -> float& {
                const auto [k, p] = where();
                return TaniInputCell(m, input, k, p);
            };
            NumericRule rule(f.mask);
            rule.setTypingLimit(f.maxLength);
            switch (check->accept) {
            case Accept::AboveZero:
                rule.refuseUnless([](double v) { return v > 0; }, std::string(check->item) + "\r\n" + kTaniAboveZero);
                break;
            case Accept::ZeroOrAbove:
                rule.refuseUnless([](double v) { return v >= 0; }, std::string(check->item) + "\r\n" + kTaniZeroOrAbove);
                break;
            case Accept::ZeroOrAboveAlt:
                rule.refuseUnless([](double v) { return v >= 0; },
                                  std::string(check->item) + "\r\n" + kTaniZeroOrAboveAlt);
                break;
            case Accept::Conductivity:
                rule.refuseUnless([](double v) { return v > 0; }, kTaniConductivityMessage);
                break;
            }
            if (check->recommended) {
                const std::string suffix = check->suffix ? *check->suffix : kTaniWidthSuffix;
                auto recommended = check->recommended;
                rule.warnUnless(
                    [&m, recommended, where](double v) {
                        const auto [k, p] = where();
                        return recommended(static_cast<float>(v), m, k, p);
                    },
                    std::string(check->rangeText) + "\r\n" + suffix);
            }
            FieldRow row(name, std::move(rule),
                         BindThrough<float>([cell] { return cell(); }, [cell](float v) { cell() = v; }));
            const std::string next = check->next;
            rows.push_back(std::move(row)
                               .onFocus([&focus, cell] { focus.value = cell(); })
                               .onLeft([&screen, &focus, cell] { screen.inputLeft(focus.value, cell()); })
                               .enterTo(next, kTaniPreviewButton)
                               .refocusOnRefusal(false));
        }
    }
    return rows;
}

}  // namespace kelvo::gui
