// (being written)
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

struct ToolRecords {
};

}  // namespace kelvo
