// (being written)
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

struct FileValues {
};

}  // namespace kelvo
