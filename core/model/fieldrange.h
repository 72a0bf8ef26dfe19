// The accepted values of an input field, declared once beside the table that keeps the value, so
// that the input screens and the check that runs before a calculation refuse the same values with
// the same message.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace kelvo {

// A range of values; a missing bound is no limit. For a single-precision value compare with
// single-precision bounds (AtLeast(0.1f)) where the field's check states its constant as a single.
struct NumericRange {
    std::optional<double> min;
    bool minInclusive = true;
    std::optional<double> max;
    bool maxInclusive = true;

    // True when `value` lies in the range (never for NaN; an infinity only where a side has no
    // bound).
    constexpr bool contains(double value) const
    {
        if (value != value) return false;
        if (min && (minInclusive ? value < *min : value <= *min)) return false;
        if (max && (maxInclusive ? value > *max : value >= *max)) return false;
        return true;
    }

    static constexpr NumericRange AtLeast(double min) { return {min, true, std::nullopt, true}; }      // v ≥ min
    static constexpr NumericRange Above(double min) { return {min, false, std::nullopt, true}; }       // v > min
    static constexpr NumericRange AtMost(double max) { return {std::nullopt, true, max, true}; }       // v ≤ max
    static constexpr NumericRange Below(double max) { return {std::nullopt, true, max, false}; }       // v < max
    static constexpr NumericRange Between(double min, double max) { return {min, true, max, true}; }  // min ≤ v ≤ max
};

// One input field's accepted values: what the pond check calls the field, the range, and the
// field's own message for a value outside it.
struct FieldRange {
    std::string_view caption;  // the value as the user knows it ("洪水到達時間")
    NumericRange accepted;
    std::string_view message;  // the input field's message for a refused value

    constexpr bool holds(double value) const { return accepted.contains(value) && std::isfinite(value); }
};

}  // namespace kelvo
