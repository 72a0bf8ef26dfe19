// A temporary folder of a benchmark's own, for the data paths and result files of what it calculates;
// removed with everything in it when the benchmark ends.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kelvo::bench {

class BenchFolder {
public:
    // `name`: the benchmark's part of the folder's name, "kelvo-bench-<name>-<process id>" under the
    // system's temporary folder.
    explicit BenchFolder(const std::string& name)
    {
        root_ = std::filesystem::temp_directory_path() / ("kelvo-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // The folder with a trailing "/".
    std::string path() const { return root_.string() + "/"; }

private:
    std::filesystem::path root_;
};

}  // namespace kelvo::bench
