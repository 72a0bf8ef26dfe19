// The unit design infiltration screen's field rows (see tanifields.h).
#include "tools/unitinfil/tanifields.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {

namespace {

// The trench's width warning has its own tail.
const std::string kTaniWidthSuffix = "とされていますがよろしいですか";

const std::string& Tail(TaniWarningTail tail)
{
    switch (tail) {
    case TaniWarningTail::Range: return kTaniWarnRange;
    case TaniWarningTail::Plain: return kTaniWidthSuffix;
    default: return kTaniWarnGuideline;
    }
}

// The refusal rule of a field: the foot of its range, shared with the check of a file's values
// (the box refuses a value above the range as too wide for it).
void Refuse(NumericRule& rule, const TaniField& f)
{
    rule.refuseUnless([&f](double v) { return !TaniBelowRange(f, v); },
                      NumericRule::Composer([&f](double v) { return TaniBelowRange(f, v).value_or(""); }));
}

}  // namespace

FieldRows TaniFieldRows(Model& m, UsuiSinTani& screen, TaniFocusValue& focus)
{
    FieldRows rows;
    for (int kind = kTaniTrench; kind <= kTaniPavement; ++kind) {
        const std::vector<TaniField>& fields = TaniFrameFields(kind);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const TaniField& f = fields[i];
            const std::string name = f.name;
            // The pond's fields but its added head, and the pavement's, edit their one cell.
            const bool fixedCell = kind == kTaniPavement || (kind == kTaniPond && f.input != TaniInput::H);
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
            Refuse(rule, f);
            if (const auto recommended = f.warning.recommended) {
                rule.warnUnless(
                    [&m, recommended, where](double v) {
                        const auto [k, p] = where();
                        return recommended(static_cast<float>(v), m, k, p);
                    },
                    std::string(f.warning.range) + "\r\n" + Tail(f.warning.tail));
            }
            // Enter goes on to the frame's next field, from the last to the preview button (also
            // when the field it names is hidden).
            const std::string next = i + 1 < fields.size() ? fields[i + 1].name : kTaniPreviewButton;
            FieldRow row(name, std::move(rule),
                         BindThrough<float>([cell] { return cell(); }, [cell](float v) { cell() = v; }));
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
