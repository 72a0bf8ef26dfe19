// The pattern library's two windows over the recorded-rainfall screen without widgets: the
// registration window JisekiSave ("降雨データ登録"), which stores the current pond's recorded
// rainfall as a pattern, and the deletion window JisekiDelete ("降雨データ削除"), which deletes a
// pattern's file. Each keeps its own region, pattern and names, starting from the project's, and
// never writes AreaNo or PatternNo back. PatternWindowForm (input/rain/jisekisaveform.h) is the
// window of both.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

inline const std::string kJisekiSaveCaption = "降雨データ登録";
inline const std::string kJisekiDeleteCaption = "降雨データ削除";
inline const std::string kPatternOverwriteTail = "には既に登録済みのデータがあります。上書きしますか";
inline const std::string kPatternRegistered = "登録済";
inline const std::string kPatternWriteFailed = "降雨パターンを登録できませんでした\r\n登録先のフォルダに書き込めるか確認してください";
inline const std::string kPatternNotRegistered = "登録がありません";
inline const std::string kPatternDeleteTail = "を削除します。よろしいですか。";
inline const std::string kPatternDeleteFailed = "降雨パターンを削除できませんでした\r\nファイルが使用中でないか確認してください";

class PatternWindow {
public:
    // `deleting`: the deletion window; else the registration window.
    PatternWindow(Model& m, Prompt& prompt, bool deleting);

    bool deleting() const { return deleting_; }
    // The opening: the project's region, pattern and names, the region's patterns listed.
    void open();
    const ScreenState& state() const { return state_; }
    int region() const { return region_; }
    int pattern() const { return pattern_; }
    // The entries of the pattern list: label, two blanks and the listed name.
    const std::vector<std::string>& entries() const { return entries_; }

    void chooseRegion(int index);   // Combo1: the region's names read again
    void choosePattern(int index);  // Combo2: only the number changes
    void setRegionName(const std::string& text);  // Text7
    void setPlaceName(const std::string& text);   // Text8
    void setNote(const std::string& text);        // Text9

    // "登録": after a question when the number is registered; "登録済" only when the write
    // succeeded, a failed write told.
    void registerPattern();
    // "削除": after a question; a failed delete told.
    void deletePattern();
    // The registration button lost the focus: "登録" again.
    void registerLeft();

private:
    void list();
    void showTexts();
    bool exists(int n) const;

    Model& m_;
    Prompt& prompt_;
    bool deleting_;
    ScreenState state_;
    int region_ = 1, pattern_ = 1;
    std::string regionName_, placeName_, note_;
    std::vector<std::string> names_;    // the listed name of each pattern (PatternListName)
    std::vector<std::string> entries_;
};

}  // namespace kelvo::gui
