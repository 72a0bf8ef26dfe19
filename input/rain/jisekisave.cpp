// The pattern library's registration and deletion windows (see jisekisave.h).
#include "input/rain/jisekisave.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/files/pattern.h"
#include "input/rain/jiseki.h"

namespace kelvo::gui {

namespace {

// Drives the windows that register a pattern file in the library or delete one; deleting_ tells
// which. open() takes the project's region and pattern, chooseRegion() lists the ten names and
// reads the texts of the chosen pattern, and registerPattern() or deletePattern() then works on
// the file. PatternRead() delivers its texts through the model, so the project's own three texts
// are set aside before reading and put back after it. Choices made here stay in region_ and
// pattern_.
const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};

std::string Label(int n) { return std::string("降雨パターン") + kCircled[std::clamp(n, 1, kPatternsPerRegion) - 1]; }

}  // namespace

PatternWindow::PatternWindow(Model& m, Prompt& prompt, bool deleting) : m_(m), prompt_(prompt), deleting_(deleting) {}

bool PatternWindow::exists(int n) const
{
    // Looks in the window's own region_, which can differ from the project's AreaNo.
    std::error_code ec;
    return std::filesystem::is_regular_file(PatternPath(m_, region_, n), ec);
}

// PatHyoji of a window: the names of the ten patterns read (texts only), the project's names kept.
void PatternWindow::list()
{
    const std::string area = m_.PatternAreaName, place = m_.PatternPlaceName, note = m_.PatternNote;
    names_.assign(kPatternsPerRegion, {});
    for (int n = 1; n <= kPatternsPerRegion; ++n) {
        const bool registered = PatternRead(m_, region_, n, 2, prompt_) == PatternReadResult::Read;
        const std::string caption = PatternButtonCaption(n, registered, m_.PatternPlaceName);
        // Cuts off what PatternButtonCaption() puts before the name. Label(n) takes 7 characters
        // of 3 bytes in UTF-8, so the name starts at 21 + 2 = 23; both functions must keep the
        // same beginning.
        names_[static_cast<std::size_t>(n - 1)] = caption.substr(Label(n).size() + 2);
    }
    m_.PatternAreaName = area;
    m_.PatternPlaceName = place;
    m_.PatternNote = note;
    entries_.clear();
    for (int n = 1; n <= kPatternsPerRegion; ++n) entries_.push_back(Label(n) + "  " + names_[static_cast<std::size_t>(n - 1)]);
}

// The window's names on its own controls: the registration window edits all three in Text7-9 (its
// Label1 is the hint under the pattern name); the deletion window only shows the region name in
// Label1.
void PatternWindow::showTexts()
{
    if (deleting_) {
        state_.setText("Label1", regionName_);
        return;
    }
    state_.setText("Text7", regionName_);
    state_.setText("Text8", placeName_);
    state_.setText("Text9", note_);
}

void PatternWindow::open()
{
    state_ = ScreenState();
    region_ = std::clamp<int>(m_.AreaNo, 1, kPatternRegions);
    // Must be set before chooseRegion() below, which reads the texts of pattern_.
    pattern_ = std::clamp<int>(m_.PatternNo, 1, kPatternsPerRegion);
    state_.setText("Command1", deleting_ ? "削除" : "登録");
    chooseRegion(region_ - 1);
}

void PatternWindow::chooseRegion(int index)
{
    region_ = std::clamp(index + 1, 1, kPatternRegions);
    list();
    // the names of the window's pattern read again, the project's kept
    const std::string area = m_.PatternAreaName, place = m_.PatternPlaceName, note = m_.PatternNote;
    PatternRead(m_, region_, pattern_, 2, prompt_);
    regionName_ = m_.PatternAreaName;
    placeName_ = m_.PatternPlaceName;
    note_ = m_.PatternNote;
    m_.PatternAreaName = area;
    m_.PatternPlaceName = place;
    m_.PatternNote = note;
    showTexts();
}

// The texts are not read again, so those typed or last read go along to the newly chosen number.
void PatternWindow::choosePattern(int index) { pattern_ = std::clamp(index + 1, 1, kPatternsPerRegion); }
void PatternWindow::setRegionName(const std::string& text) { regionName_ = text; }
void PatternWindow::setPlaceName(const std::string& text) { placeName_ = text; }
void PatternWindow::setNote(const std::string& text) { note_ = text; }

void PatternWindow::registerPattern()
{
    if (exists(pattern_)) {
        prompt_.beep();
        if (!prompt_.askYesNo(Label(pattern_) + kPatternOverwriteTail)) return;
    }
    if (!PatternWrite(m_, region_, pattern_, note_, regionName_, placeName_)) {
        prompt_.refuse(kPatternWriteFailed);
        return;
    }
    // The button's caption serves as the confirmation until registerLeft() sets it back.
    state_.setText("Command1", kPatternRegistered);
    showTexts();
}

void PatternWindow::registerLeft()
{
    if (!deleting_) state_.setText("Command1", "登録");
}

void PatternWindow::deletePattern()
{
    if (!exists(pattern_)) {
        prompt_.refuse(kPatternNotRegistered);
        return;
    }
    const PatternLibrary lib = PatternLibraryFor(m_);
    if (!prompt_.askYesNo(PatternAreaFolder(region_) + "\\" + lib.prefix + std::to_string(pattern_) + kPatternDeleteTail))
        return;
    std::error_code ec;
    // remove() returns false without an error when the file is already gone, so both results are
    // tested.
    if (!std::filesystem::remove(PatternPath(m_, region_, pattern_), ec) || ec) {
        prompt_.refuse(kPatternDeleteFailed);
        return;
    }
    regionName_.clear();
    placeName_.clear();
    // names_ and entries_ get their ten elements in list(), so open() has to come before a
    // deletion.
    names_[static_cast<std::size_t>(pattern_ - 1)].clear();
    entries_[static_cast<std::size_t>(pattern_ - 1)] = Label(pattern_) + "  ";
    showTexts();
}

}  // namespace kelvo::gui
