// The page-table buffer of the report pages and the measures its writer leaves.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

struct PageTableValues {
};

}  // namespace kelvo
