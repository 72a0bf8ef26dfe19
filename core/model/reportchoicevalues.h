// The report choices of the report-choice window that no other group keeps.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

struct ReportChoiceValues {
};

}  // namespace kelvo
