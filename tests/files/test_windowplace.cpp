// The main window's place file "Zeze.win": the written line and its reading back, the files that
// read as nothing, the name in another case, and a failed write.
#include "core/files/windowplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/files/atomicfile.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

class WindowPlaceFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_ = fs::temp_directory_path() / ("kelvo-win-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_ / "SystemData");
    }
    void TearDown() override { fs::remove_all(data_); }
    std::string folder() const { return data_.string(); }
    void putFile(const std::string& bytes, const char* name = "Zeze.win")
    {
        ASSERT_TRUE(WriteFileAtomically(data_ / "SystemData" / name, bytes));
    }

    fs::path data_;
};

TEST_F(WindowPlaceFile, WritesOneCrLfLineAndReadsItBack)
{
    const WindowPlace cases[] = {{120, 80, 1024, 720}, {-1700, 0, 900, 600}, {0, -20, 1, 1}};
    for (const WindowPlace& place : cases) {
        ASSERT_TRUE(WindowPlaceWrite(folder(), place));
        const auto back = WindowPlaceRead(folder());
        ASSERT_TRUE(back.has_value()) << place.left;
        EXPECT_EQ(*back, place);
    }
    EXPECT_EQ(ReadWholeFile(data_ / "SystemData" / "Zeze.win").value_or(""), "0,-20,1,1\r\n");
    // a maximized window: its normal place and a fifth number
    const WindowPlace maximized{10, 20, 800, 600, true};
    ASSERT_TRUE(WindowPlaceWrite(folder(), maximized));
    EXPECT_EQ(ReadWholeFile(data_ / "SystemData" / "Zeze.win").value_or(""), "10,20,800,600,2\r\n");
    EXPECT_EQ(WindowPlaceRead(folder()), maximized);
    EXPECT_EQ(WindowPlacePath(folder()), (data_ / "SystemData" / "Zeze.win").string());
}

TEST_F(WindowPlaceFile, AMissingShortOrDamagedFileReadsAsNothing)
{
    EXPECT_FALSE(WindowPlaceRead(folder()).has_value());  // no file
    EXPECT_FALSE(WindowPlaceRead("").has_value());         // no data folder
    const char* damaged[] = {
        "",                        // empty
        "10,20,1024\r\n",          // a number short
        "10,20,0,720\r\n",         // no width
        "10,20,1024,-5\r\n",       // a negative height
        "10,20,100001,720\r\n",    // wider than any desktop
        "100001,20,1024,720\r\n",  // a corner far off
        "\"a\",\"b\",\"c\",\"d\"\r\n",
    };
    for (const char* bytes : damaged) {
        putFile(bytes);
        EXPECT_FALSE(WindowPlaceRead(folder()).has_value()) << bytes;
    }
}

TEST_F(WindowPlaceFile, ANameInAnotherCaseIsFound)
{
    putFile("5,6,700,500\r\n", "ZEZE.WIN");
    const auto place = WindowPlaceRead(folder());
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(*place, (WindowPlace{5, 6, 700, 500}));
}

TEST_F(WindowPlaceFile, AFailedWriteIsReportedAndKeepsNothingHalfWritten)
{
    // SystemData is a file: neither the folder nor the place file can be made.
    fs::remove_all(data_ / "SystemData");
    { std::ofstream(data_ / "SystemData") << "x"; }
    std::string error;
    EXPECT_FALSE(WindowPlaceWrite(folder(), {1, 2, 300, 200}, &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(WindowPlaceWrite("", {1, 2, 300, 200}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kelvo
