// Values that saving and opening a project file use besides the tables: the page-numbering
// settings as last saved, the automatic-calculation save request and the caption head of the input
// windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/model/table.h"

namespace kelvo {

// Design types that have a caption entry (PondTypeCode 1..13).
inline constexpr int kDesignKindCount = 13;

// A data file as this program last read or wrote it: whether it was there, its size and a hash of
// its bytes.
struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileStamp&) const = default;
};

struct FileValues {
    // --- the project and pond files this program read or wrote, by their resolved path: a save
    // asks before it replaces one that changed since (another instance of the program, or another
    // program, saved it); not stored
    std::map<std::string, FileStamp> KnownFileStamps;

    // --- page numbering as last saved: ProjectWrite (whole network) and the main window's load set
    // them equal to PageNumberStart, PageNumberFromPage, PageNumberStyle and PageNumberPosition; the
    // main window compares them to tell whether the page numbering changed since the last save
    int16_t PageNumberStartStored = 0;
    int16_t PageNumberFromPageStored = 0;
    int16_t PageNumberStyleStored = 0;
    int16_t PageNumberPositionStored = 0;

    // --- automatic calculation of the main window
    // 1 while a save should store the automatic-calculation result: the user answered Yes to
    // "自動計算結果を保存しますか"; set by the caller of ProjectWrite before the call and reset to 0 after it
    int16_t AutoCalcSaveResult = 0;
    // 1 while the results on screen come from the main window's automatic-calculation frame;
    // ProjectWrite sets 0 after saving such a result
    int16_t AutoCalcActive = 0;

    // --- captions
    // head of the input windows' caption, e.g. "厳密解法データ入力"; ProjectWrite sets InputCaption to
    // it + two blanks + ProjectFileTitle, the project reader to it + "【" + PondTypeName + "】 " + title
    std::string InputCaptionHead;

    // --- the data files of the stand-alone tools' chains: for each, the file's path, its folder
    // (with the trailing separator) and file name, the chain's window caption (its head + two
    // blanks + the file name) and how the chain's data came: 0 not chosen yet, 1 opened from a
    // file ("ﾌｧｲﾙを開く"), 2 new input ("新規入力")
    // simplified method; ToolFolder is also called ToolFileFolder, ToolCaptionHead KanbenCaptionHead
    std::string ToolFilePath, ToolFolder, ToolFileName, ToolCaption, ToolCaptionHead;
    int16_t KanbenInputOrigin = 0;
    // planned sediment; TaisaFolder is also called TaisaFileFolder
    std::string TaisaFilePath, TaisaFolder, TaisaFileName, TaisaCaption, TaisaCaptionHead;
    int16_t TaisaInputOrigin = 0;
    // design infiltration; SintoFolder is also called SintoFileFolder
    std::string SintoFilePath, SintoFolder, SintoFileName, SintoCaption, SintoCaptionHead;
    int16_t SintoInputOrigin = 0;
    // probability rainfall (extension "rid")
    std::string RitFilePath, RitFolder, RitFileName, RitFormCaption, RitCaptionHead;
    int16_t RitInputOrigin = 0;

    // caption of design type i (1..13) in the arrangement the design-type screen showed last
    // (empty for a type that arrangement does not offer); PondTypeName takes the chosen one
    FixedTable<std::string, 1> DesignKindCaptions{{kDesignKindCount}};
};

}  // namespace kelvo
