// A tool's own settings file as the settings sweeps write it: a data folder of its own, the case
// written as the tool's settings file in its SystemData, and the model and prompt the tool then
// opens with.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tests/tools/recordsweep.h"

namespace kelvo::testing {

struct SettingsFileCase {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    ToolFile kind;

    // `text` written as the settings file `kind` of the case's data folder.
    SettingsFileCase(ToolFile kind, const std::string& text) : kind(kind)
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        recordsweep::WriteCase(path(), text);
    }
    std::string path() const { return ToolSettingsPath(m, kind); }
    // The tool then finds no settings file of its own.
    void removeFile() const { std::filesystem::remove(path()); }
    // The file's bytes now.
    std::string file() const { return recordsweep::FileBytes(path()); }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
};

}  // namespace kelvo::testing
