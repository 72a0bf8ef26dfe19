// The check that ends every tool's calculation (see toolfinite.h).
#include "tools/common/toolfinite.h"

#include <cmath>

namespace kelvo {

std::optional<std::string> FirstNonFiniteResult(const std::vector<ToolResultValue>& results)
{
    for (const ToolResultValue& r : results)
        if (!std::isfinite(r.value)) return std::string(r.caption);
    return std::nullopt;
}

std::string NonFiniteResultMessage(std::string_view caption)
{
    return kToolResultNotFinite1 + std::string(caption) + kToolResultNotFinite2;
}

}  // namespace kelvo
