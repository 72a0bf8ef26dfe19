// Saving the stand-alone tools' data files: what the writers add around the records (the file's
// folder, name and caption, the last-folder file, the version, the "rid" extension), that the
// written file reads back, and that a failed save reports itself and keeps the old file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/files/atomicfile.h"
#include "core/files/toolblocks.h"
#include "core/files/toolfiles.h"
#include "core/files/toolfilewrite.h"
#include "core/vb/cp932.h"
#include "core/vb/record.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

using Writer = bool (*)(Model&, Prompt&);

// One kind of tool file, with its model slots and a value of its record to follow through the file.
struct Kind {
    const char* name;
    Writer write;
    const char* lastDir;
    std::string FileValues::*path;
    std::string FileValues::*folder;
    std::string FileValues::*fileName;
    std::string FileValues::*caption;
    std::string FileValues::*captionHead;
    const char* head;  // the caption head the start screen sets
    // Puts a distinctive value into the record, clears the version, and reads both back.
    void (*fill)(Model&);
    std::string (*probe)(const Model&);
    const char* version;  // the version written, as the probe ends
    // Reads the file back into `into` as the start screen does; true when it was read whole.
    bool (*readBack)(Model& into, const std::string& path);
};

template <class Read>
bool Take(Model& into, const Read& read)
{
    TakeToolFile(into, read);
    return read.read();
}

const Kind kKinds[] = {
    {"Kanben", KanbenWrite, "Wkbn.dir", &FileValues::ToolFilePath, &FileValues::ToolFolder,
     &FileValues::ToolFileName, &FileValues::ToolCaption, &FileValues::ToolCaptionHead, "簡便法による洪水調節容量計算",
     [](Model& m) {
         m.KanbenTitle = "簡便法の題";
         m.KanbenArea = 12.5;
         m.KanbenFormulaForm = 2;
         m.KanbenFileVersion = 0;
     },
     [](const Model& m) {
         return m.KanbenTitle + "/" + std::to_string(m.KanbenArea) + "/" + std::to_string(m.KanbenFormulaForm) +
                "/" + std::to_string(m.KanbenFileVersion);
     },
     "/2.800000", [](Model& b, const std::string& p) { return Take(b, ReadKanbenFile(p, b)); }},
    {"Taisa", TaisaWrite, "Wtsa.dir", &FileValues::TaisaFilePath, &FileValues::TaisaFolder,
     &FileValues::TaisaFileName, &FileValues::TaisaCaption, &FileValues::TaisaCaptionHead, "計画堆砂量の計算",
     [](Model& m) {
         m.TaisaTitle = "堆砂の題";
         m.SedimentDevYears = 7;
         m.TaisaFileVersion = 0;
     },
     [](const Model& m) {
         return m.TaisaTitle + "/" + std::to_string(m.SedimentDevYears) + "/" + std::to_string(m.TaisaFileVersion);
     },
     "/2.700000", [](Model& b, const std::string& p) { return Take(b, ReadTaisaFile(p, b)); }},
    {"Sinto", SintoWrite, "Wsin.dir", &FileValues::SintoFilePath, &FileValues::SintoFolder,
     &FileValues::SintoFileName, &FileValues::SintoCaption, &FileValues::SintoCaptionHead, "設計浸透量の計算",
     [](Model& m) {
         m.SintoTitle = "浸透の題";
         m.SintoA15 = 0.25f;
         m.SintoFileVersion = 0;
     },
     [](const Model& m) {
         return m.SintoTitle + "/" + std::to_string(m.SintoA15) + "/" + std::to_string(m.SintoFileVersion);
     },
     "/2.800000", [](Model& b, const std::string& p) { return Take(b, ReadSintoFile(p, b)); }},
    {"Rit", RitWrite, "Rit.dir", &FileValues::RitFilePath, &FileValues::RitFolder,
     &FileValues::RitFileName, &FileValues::RitFormCaption, &FileValues::RitCaptionHead, "確率雨量・降雨強度式の計算",
     [](Model& m) {
         m.RitTitle = "確率の題";
         m.RitPlotting = 1;
         m.RitVersion = 0;
     },
     [](const Model& m) {
         return m.RitTitle + "/" + std::to_string(m.RitPlotting) + "/" + std::to_string(m.RitVersion);
     },
     "/1.600000", [](Model& b, const std::string& p) {
         ScriptedPrompt quiet;
         return ToolRecordLoad(b, ToolRecord::Rit, p, quiet);
     }},
};

class ToolFileWrite : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kelvo-toolfilewrite-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Save.Dir");
        m_->DataFolder = (dir_ / "home").string();
        const Kind& k = GetParam();
        FileValues& v = *m_;
        v.*k.captionHead = k.head;
        k.fill(*m_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The record of the last-folder file as read back: "folder|file".
    std::string lastDir() const
    {
        const auto bytes = ReadWholeFile(dir_ / "home" / "SystemData" / GetParam().lastDir);
        if (!bytes) return "(none)";
        RecordReader r(*bytes);
        const std::string folder = r.str();
        return folder + "|" + r.str();
    }

    fs::path dir_;
    std::unique_ptr<Model> m_ = std::make_unique<Model>();
    ScriptedPrompt prompt_;
};

TEST_P(ToolFileWrite, DescribesTheFileRemembersItsFolderAndWritesAFileThatReadsBack)
{
    const Kind& k = GetParam();
    FileValues& v = *m_;
    const std::string folder = (dir_ / "Save.Dir").string() + "/";
    v.*k.path = folder + "Pond.Data.rid";  // the case the user chose stays

    ASSERT_TRUE(k.write(*m_, prompt_));
    EXPECT_TRUE(prompt_.events.empty());
    EXPECT_EQ(v.*k.folder, folder);
    EXPECT_EQ(v.*k.fileName, "Pond.Data.rid");
    EXPECT_EQ(v.*k.caption, std::string(k.head) + "  Pond.Data.rid");
    EXPECT_EQ(lastDir(), folder + "|Pond.Data.rid");
    ASSERT_TRUE(fs::exists(folder + "Pond.Data.rid"));

    // the version of the kind is set before the record is written, and the file reads back whole
    auto back = std::make_unique<Model>();
    ASSERT_TRUE(k.readBack(*back, v.*k.path));
    EXPECT_EQ(k.probe(*back), k.probe(*m_));
    EXPECT_TRUE(k.probe(*back).ends_with(k.version)) << k.probe(*back);
}

TEST_P(ToolFileWrite, AFailedSaveReportsItselfAndKeepsTheOldFile)
{
    const Kind& k = GetParam();
    FileValues& v = *m_;
    const fs::path target = dir_ / "Save.Dir" / "old.rid";
    ASSERT_TRUE(WriteFileAtomically(target, std::string("old content")));
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    v.*k.path = target.string();

    EXPECT_FALSE(k.write(*m_, prompt_));
    ASSERT_EQ(prompt_.events.size(), 2u);
    EXPECT_EQ(prompt_.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(prompt_.events[1].text, "ファイルの登録ができません");
    EXPECT_EQ(ReadWholeFile(target), std::optional<std::string>("old content"));
    // the description and the last-folder file keep their new values all the same
    EXPECT_EQ(v.*k.fileName, "old.rid");
    EXPECT_EQ(v.*k.caption, std::string(k.head) + "  old.rid");
    EXPECT_EQ(lastDir(), (dir_ / "Save.Dir").string() + "/|old.rid");
}

TEST_P(ToolFileWrite, AnUnwritableLastFolderFileDoesNotStopTheSave)
{
    const Kind& k = GetParam();
    FileValues& v = *m_;
    m_->DataFolder = (dir_ / "Save.Dir" / "plain file").string();  // no folder can be made there
    ASSERT_TRUE(WriteFileAtomically(m_->DataFolder, std::string("x")));
    v.*k.path = (dir_ / "Save.Dir" / "a.rid").string();
    EXPECT_TRUE(k.write(*m_, prompt_));
    EXPECT_TRUE(prompt_.events.empty());
    EXPECT_TRUE(fs::exists(dir_ / "Save.Dir" / "a.rid"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ToolFileWrite, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// The probability-rainfall file always ends in "rid": only the extension of the file-name part is
// replaced, so a folder whose name holds a dot keeps the file inside it.
TEST(RitWrite, GivesTheFileNameTheRidExtension)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {
        {"x.dat", "x.rid"},
        {"x.DAT", "x.rid"},
        {"x", "x.rid"},
        {"x.", "x.rid"},
        {"Sub.Dir/ab", "Sub.Dir/ab.rid"},
        {"Sub.Dir/ab.txt", "Sub.Dir/ab.rid"},
    };
    const fs::path dir = fs::temp_directory_path() / ("kelvo-ritwrite-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Sub.Dir");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        auto m = std::make_unique<Model>();
        m->DataFolder = (dir / "home").string();
        m->RitFilePath = (dir / c.chosen).string();
        ScriptedPrompt prompt;
        ASSERT_TRUE(RitWrite(*m, prompt));
        EXPECT_EQ(m->RitFilePath, (dir / c.written).string());
        EXPECT_TRUE(fs::exists(dir / c.written));
        EXPECT_EQ(m->RitFileName, fs::path(c.written).filename().string());
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kelvo
