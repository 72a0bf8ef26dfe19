// The range of an input field as its refusal names it, so that a value refused for lying beyond a
// bound its field's message does not mention (a reach length of 1E+308 told only "0より大きい") is
// told the whole range.
#pragma once

#include <string>
#include <string_view>

#include "core/model/fieldrange.h"

namespace kelvo {

// `range` written as the fields' messages write one: "0＜値≦1000", "値≧0.1", "-10000≦値≦10000"; ""
// for a range without bounds.
std::string RangeText(const NumericRange& range);

// The message a refused value of `field` is told: the field's own message, followed on a line of its
// own by "(入力範囲：" + RangeText + ")" unless the message already names every bound of the range.
std::string RefusalNamingRange(const FieldRange& field);

// The same for a refusal whose words are not a declared field's: `message` is told with `range`
// where it leaves a bound of it unsaid (a value above a box's width told only "以下", a count told
// only its lower bound).
std::string RefusalNamingRange(std::string_view message, const NumericRange& range);

}  // namespace kelvo
