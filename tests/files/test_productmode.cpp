// The product-mode file: its round trip and bytes, and what a stored file reads.
#include "core/files/productmode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Each test works in a folder of its own under the temporary folder.
class ProductModeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() /
                ("kelvo-productmode-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(ProductModeFile, RoundTripAndBytes)
{
    const std::string data = (root_ / "data").string();  // SystemData is created by the write
    struct Case {
        int16_t mode;
        std::string bytes;
    };
    for (const Case& c : {Case{2, "2\r\n"}, Case{1, "1\r\n"}, Case{7, "7\r\n"}}) {
        ASSERT_TRUE(WriteProductMode(data, c.mode));
        EXPECT_EQ(ReadWholeFile(ProductModeFilePath(data)), c.bytes);
        int16_t mode = 0;
        EXPECT_TRUE(ReadProductMode(data, mode));
        EXPECT_EQ(mode, c.mode);
    }
    EXPECT_EQ(ProductModeFilePath(data), fs::path(data) / "SystemData" / "Vadirododo.$dt");
}

TEST_F(ProductModeFile, WhatAStoredFileReads)
{
    const std::string data = root_.string();
    fs::create_directories(root_ / "SystemData");
    struct Case {
        const char* name;   // nullptr: no file
        std::string bytes;
        bool read;
        int16_t mode;       // starting from 5
    };
    const Case cases[] = {
        {nullptr, "", false, 5},                 // missing: unchanged
        {"Vadirododo.$dt", "1\r\n", true, 1},
        {"VADIRODODO.$DT", "1\r\n", true, 1},    // copied from Windows with another case
        {"Vadirododo.$dt", "", false, 5},        // empty
        {"Vadirododo.$dt", "99999\r\n", false, 5},  // beyond an integer
        {"Vadirododo.$dt", "abc\r\n", true, 0},  // no number: read as 0
        {"Vadirododo.$dt", "0\r\n", true, 0},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(root_ / "SystemData")) fs::remove(e.path());
        if (c.name) WriteText(root_ / "SystemData" / c.name, c.bytes);
        int16_t mode = 5;
        EXPECT_EQ(ReadProductMode(data, mode), c.read) << (c.name ? c.name : "none") << " " << c.bytes;
        EXPECT_EQ(mode, c.mode) << (c.name ? c.name : "none") << " " << c.bytes;
    }
}

}  // namespace
}  // namespace kelvo
