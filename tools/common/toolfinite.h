// The check that ends every tool's calculation: each result it stores, shows or prints is a finite
// number. Inputs within their fields' ranges can still give a product beyond what a number holds (a
// large area times a large rate) or a quotient of two tiny values; such a result is never kept
// as "" or printed, the calculation tells the user which result it was and keeps nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// One result of a tool's calculation, as the screen or the report names it.
struct ToolResultValue {
    std::string_view caption;
    double value = 0;
};

// The caption of the first result that is not a finite number; none when every one is.
std::optional<std::string> FirstNonFiniteResult(const std::vector<ToolResultValue>& results);

// Every value of a series, each under the series' caption.
template <class Series>
void AddResultRows(std::vector<ToolResultValue>& results, std::string_view caption, const Series& rows)
{
    for (const auto& v : rows) results.push_back({caption, static_cast<double>(v)});
}

// What the tool tells for such a result: kToolResultNotFinite1 + caption + kToolResultNotFinite2.
std::string NonFiniteResultMessage(std::string_view caption);
inline const std::string kToolResultNotFinite1 = "計算結果の「";
inline const std::string kToolResultNotFinite2 =
    "」が数値になりません(無限大または非数)。\r\n入力値を確認してください(計算結果は表示・印刷しません)。";

}  // namespace kelvo
