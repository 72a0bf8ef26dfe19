// The input fields of the detailed outlet-facility sheet (see sheetfields.h).
#include "input/detailedoutlet/sheetfields.h"

#include <stdexcept>
#include <utility>

namespace kelvo::gui {

SheetFields::SheetFields(Model& m, Prompt& prompt, SheetFieldHooks hooks)
    : m_(m), prompt_(prompt), hooks_(std::move(hooks))
{
}

int SheetFields::st() const { return m_.CurStage; }
int SheetFields::p() const { return m_.CurPond; }
int SheetFields::slot() const { return hooks_.slot ? hooks_.slot() : 1; }
int SheetFields::sec() const { return m_.SectionCase; }

FieldRows SheetFields::fields() { return {}; }

FieldRow SheetFields::field(std::string_view name)
{
    throw std::out_of_range("no numeric field " + std::string(name));
}

std::vector<SheetNameRow> SheetFields::NameRows() { return {}; }

std::string SheetFields::nameShown() const { return m_.OutletName(st(), p(), slot(), sec()); }

void SheetFields::storeName(const std::string& text)
{
    m_.OutletName(st(), p(), slot(), sec()) = text;
    if (hooks_.redisplay) hooks_.redisplay();
}

std::vector<SheetFieldInfo> SheetFields::FrameFields(int) { return {}; }

std::string SheetFields::Tooltip(std::string_view) { return {}; }

}  // namespace kelvo::gui
