// A temporary folder of a benchmark's own, for the data paths and result files of what it calculates;
// removed with everything in it when the benchmark ends. With KELVO_BENCH_KEEP_FILES=<folder> the
// files are written to <folder>/<name> instead and kept, to compare the files of two builds.
#pragma once

#include <cstdlib>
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
        const char* keep = std::getenv("KELVO_BENCH_KEEP_FILES");
        keep_ = keep != nullptr && *keep != '\0';
        root_ = keep_ ? std::filesystem::path(keep) / name
                      : std::filesystem::temp_directory_path() / ("kelvo-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
    }
    ~BenchFolder()
    {
        if (keep_) return;
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // The folder with a trailing "/".
    std::string path() const { return root_.string() + "/"; }

private:
    std::filesystem::path root_;
    bool keep_ = false;
};

}  // namespace kelvo::bench
