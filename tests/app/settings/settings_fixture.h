// What the settings screens' tests share: a model on a fresh data folder with the settings of a
// first start, the record as stored in "Option.$dt", a data folder whose settings file cannot be
// written, picking an entry of a drop-down box as the user does, and the cases of the flags a
// general settings screen's OK raises.
#pragma once

#include <QComboBox>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/optionfile.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {

class SettingsFixture {
public:
    SettingsFixture()
    {
        h.m.DataFolder = dir_.path().toStdString() + "/data";
        std::filesystem::create_directories(h.m.DataFolder + "/SystemData");
        OptionDefaults(h.m);
    }

    ScreenHarness h;

    // The fields of the stored record; empty when there is no file.
    std::vector<int> stored() const
    {
        std::ifstream in(OptionFilePath(h.m), std::ios::binary);
        std::vector<int> fields;
        std::string field;
        while (std::getline(in, field, ',')) fields.push_back(std::stoi(field));
        return fields;
    }
    // The stored line as it is on disk; empty when there is no file.
    std::string storedLine() const
    {
        std::ifstream in(OptionFilePath(h.m), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Makes the settings file unwritable: the SystemData folder is a plain file.
    void makeUnwritable()
    {
        const std::filesystem::path folder = std::filesystem::path(h.m.DataFolder) / "SystemData";
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "not a folder";
    }
    // Picks entry `index` of the drop-down box as the user does.
    void pick(const char* box, int index)
    {
        auto& combo = h.find<QComboBox>(box);
        combo.setCurrentIndex(index);
        emit combo.activated(index);
        ScreenHarness::settle();
    }

private:
    QTemporaryDir dir_;
};

// A change made on a general settings screen before OK, and the flags OK leaves.
struct FlagCase {
    const char* change;    // what the user changes on the screen
    bool pondCurrent;      // whether a pond is current
    int changedBefore;     // OptionsChanged before the screen opens
    int changedAfter;      // OptionsChanged and OptionsDirty after OK
    int hydroChanged = 0;  // AutoHydroCalcChanged after OK
};

// The flag cases named by their change, pond and flag before.
inline auto FlagCaseNames()
{
    return NameCases<FlagCase>([](const FlagCase& c) {
        return CaseName(c.change, c.pondCurrent ? "pond" : "nopond", "before", c.changedBefore);
    });
}

}  // namespace kelvo::gui
