// The worked cases the simplified method's volume tests start from, and the fine scan their closed
// forms are checked against.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/model/model.h"

namespace kelvo::fixture {

// Kind 1 on-site, minutes: A 20 ha, f 0.9, a 100, b 4, n = m = 1, T 60, Qc 0.25, Z 1.25, formula
// form 0; loaded as the on-site input screen loads it.
std::unique_ptr<Model> KanbenStorageCase();

// Kind 2, minutes: A 10 ha, f 0.8, a 1000, b 10, n = m = 1, T 60, K 0.001 cm/s, a' 1000 m2, formula
// form 0; loaded as the on-site input screen loads it.
std::unique_ptr<Model> KanbenInfilPondCase();

// The time and volume of a largest volume.
struct KanbenPeak {
    double t = 0, v = 0;
};

// The largest volume of `volumeAt` (no value: undefined there) over 0..tMax by a fine scan: steps
// of 0.01, then steps of 0.00001 within 0.02 of the best of them.
KanbenPeak KanbenFineScan(const std::function<std::optional<double>(double)>& volumeAt, double tMax);

}  // namespace kelvo::fixture
