// Cutting a text to a number of bytes of the Japanese ANSI code page (932), as a box limited to so
// many bytes stops typing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo {

// The longest run of whole characters from the start of the UTF-8 text whose CP932 form takes at most
// `bytes` bytes (the text itself when it fits; "" for `bytes` 0 or less). A full-width character
// that would straddle the limit is left out whole.
std::string LeftBytes(std::string_view utf8, int32_t bytes);

}  // namespace kelvo
