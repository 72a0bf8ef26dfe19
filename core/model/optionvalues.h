// (being written)
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

struct OptionValues {
};

}  // namespace kelvo
