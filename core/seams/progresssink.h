// ProgressSink: where a long calculation reports how far it has come.
#pragma once

#include <vector>

namespace kelvo {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // `percent` 0..100.
    virtual void setValue(int percent) = 0;
};

// Shows nothing.
class NullProgress : public ProgressSink {
public:
    void setValue(int) override {}
};

// Keeps every value it is given, for tests.
class RecordingProgress : public ProgressSink {
public:
    std::vector<int> values;

    void setValue(int percent) override { values.push_back(percent); }
};

}  // namespace kelvo
