// What the print dispatcher works out for the page procedures of a report.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/table.h"

namespace kelvo {

struct ReportValues {
};

}  // namespace kelvo
