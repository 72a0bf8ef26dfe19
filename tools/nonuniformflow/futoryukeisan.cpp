// The non-uniform flow screen without widgets (see futoryukeisan.h).
#include "tools/nonuniformflow/futoryukeisan.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "core/calc/nonuniformflow.h"
#include "core/files/futofile.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/format/formatr.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

namespace {

// Headings and masks share the column index that numberAt() switches on and that the panel's field
// table names: column 2 is the distance, 6 is B, 16 is HUR. A column added or moved has to be
// changed in these places together, or a value appears under another's heading. Columns 0 and 1
// have no mask because they show the row number and the name.
constexpr const char* kHeadings[kFutoGridCols] = {
    " No",     "  断面名称", "累加距離(m)", "河床高Hd(m)", "粗度係数n", "流量(m3/s)", "  Ｂ(m)", "ＨＬ(m)", "ＨＲ(m)",
    " ＤＬ",   " ＤＲ",      "ＢＬ(m)",     "ＢＲ(m)",     " ＵＬ",     " ＵＲ",      " HUL(m)", " HUR(m)"};
constexpr const char* kMasks[kFutoGridCols] = {"",       "",       "###0.000", "###0.000", "0.0000", "###0.000",
                                               "###0.000", "#0.000", "#0.000", "#0.000", "#0.000", "##0.000",
                                               "##0.000", "#0.000", "#0.000", "##0.000", "##0.000"};
constexpr float kDefaultTolerance = 0.001f;
constexpr int kClearedSections = 50;  // the calculation clears the sections after N up to here
constexpr int16_t kPrintOn = 1;         // ResultPrintOn: print the results

// The results of every section cleared: nothing of them is handed on.
void WithdrawLevels(FutoTool& c)
{
    // The bound of the arrays is used here, not the section count, so that results left beyond a
    // reduced count are cleared too.
    for (int i = 1; i <= c.FutoSecLevel.ubound(); ++i) {
        c.FutoSecLevel(i) = c.FutoSecVelocity(i) = c.FutoSecWidth(i) = c.FutoSecArea(i) = 0;
        c.FutoSecRadius(i) = c.FutoSecFroude(i) = c.FutoSecPerimeter(i) = 0;
    }
}

// Strips blanks and tabs at both ends. Text made up only of these becomes empty, which save()
// takes as no file chosen.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

const char* FutoGridHeading(int col) { return col >= 0 && col < kFutoGridCols ? kHeadings[col] : ""; }
const char* FutoGridMask(int col) { return col >= 0 && col < kFutoGridCols ? kMasks[col] : ""; }

// The area serves as the mark of a result: one section with an area above 0 is enough.
// WithdrawLevels() sets the areas to 0, so this answers false after it.
bool FutoHasLevels(const FutoTool& c)
{
    // The count can be larger than the arrays while they have not been sized to it yet, so the
    // smaller of the two ends the loop.
    const int n = std::min(c.sectionCount(), c.FutoSecArea.ubound());
    for (int i = 1; i <= n; ++i)
        if (c.FutoSecArea(i) > 0) return true;
    return false;
}

// The rule is handed a callback that clears the results through a reference to the model, so the
// model must outlive this object.
FutoCase::FutoCase(Model& m, Prompt& prompt, FileChooser& files, Preview preview, std::vector<std::string> printers,
                   std::string defaultPrinter)
    : ToolPrintHost(m, ToolPrintPanelSetup{kFutoPrintPanelNames, ToolButtonRule::Conversion, 0, kJobNonUniformFlow},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt),
      files_(files),
      rule_(m, [&m] { WithdrawLevels(m); })
{
}

// With printing on and the preview at window scale, both buttons show: menu on Command20, print on
// Command21. With printing on at another scale Command20 is hidden, and Command21 becomes the way
// out, captioned return when the screen was entered from the inlet tool and menu otherwise. With
// printing off, Command20 alone remains.
void FutoCase::applyButtons()
{
    ScreenState& s = *state_;
    s.show("Frame16");
    if (m_.ResultPrintOn == kPrintOn) {
        const bool large = m_.PreviewScale == kPreviewScaleWindow;
        s.show("Command20", large);
        s.setText("Command20", kToolButtonMenu);
        s.show("Command21");
        s.setText("Command21", large ? kToolButtonPrint : m_.ReturnContext == kReturnFromInletTool ? kToolButtonReturn : kToolButtonMenu);
    } else {
        s.show("Command20");
        s.setText("Command20", kToolButtonMenu);
        s.hide("Command21");
    }
}

// An empty result means that the screen stays: either the calculation was refused or the preview
// was opened over it. A route to the menu is given when the calculation succeeded and no
// window-scale preview is wanted.
std::optional<Route> FutoCase::calculateAndPrint()
{
    if (!calculate()) {
        rule_.withdraw();  // told: "ﾒﾆｭｰ" after it hands nothing on without saying it again
        return std::nullopt;
    }
    // The job codes are set and the result is reported to the rule after calculate() has
    // succeeded, so a refused calculation reaches neither.
    m_.PrintJobKind = kPrintJobNonUniformFlow;
    m_.PrintJobSubKind = 0;
    rule_.resulted();
    if (m_.ResultPrintOn == kPrintOn && m_.PreviewScale == kPreviewScaleWindow) {
        // The flag is 1 just for the call that shows the preview and is put back to 0 before
        // returning, so that it does not carry over to a later step.
        m_.SkipToolPrint = 1;
        showPreview({kPrintJobNonUniformFlow, kPrintSubNonUniformFlow});
        m_.SkipToolPrint = 0;
        return std::nullopt;
    }
    m_.SkipToolPrint = 0;
    return Route::menu();
}

// Leaves for the menu unless the save question holds the user back. The question comes first: on a
// cancel, neither the result nor the navigation flags have been touched.
std::optional<Route> FutoCase::menu()
{
    if (!leave()) return std::nullopt;
    // The menu's pane prints the levels of the inputs shown, or nothing (a withdrawn result).
    rule_.leave([this] { return calculate(); });
    m_.SkipToolPrint = 0;
    m_.NavBackFlag = kNavBackward;
    return Route::menu();
}

// Prepares the model for the screen. A setting of 0 counts as never chosen and gets its default,
// while a value already there is kept; the tolerance is the exception and is set anew at each
// load.
void FutoCase::load()
{
    if (m_.FutoSectionCount == 0) m_.FutoSectionCount = 2;
    if (m_.FutoSectionType == 0) m_.FutoSectionType = kFutoSingle;
    if (m_.FutoFroudeLimit == 0) m_.FutoFroudeLimit = 1.0f;
    if (m_.FutoFroudeDepthMode == 0) m_.FutoFroudeDepthMode = kFutoDepthAT;
    if (m_.FutoAlphaChoice == 0) m_.FutoAlphaChoice = kFutoAlpha100;
    if (m_.FutoStartMode == 0) m_.FutoStartMode = kFutoStartNormal;
    m_.FutoTolerance = kDefaultTolerance;
    m_.JobKind = kJobNonUniformFlow;
    m_.PrintJobKind = kPrintJobNonUniformFlow;
    m_.PrintJobSubKind = 0;
    // The arrays are sized before the names are tidied, because tidyEndNames() does nothing when
    // the count lies beyond their bound.
    ensureDim(m_.sectionCount());
    tidyEndNames();
    // 0 stands for no section chosen yet. The methods that work on the current section raise it to
    // 1 before they index the arrays.
    current_ = 0;
    changed_ = false;
    loadPrintPanel();
    applyButtons();
}

// The bound of FutoSecName stands for that of the other section arrays, which are indexed on the
// strength of this one check. Nothing is resized when the bound already fits.
void FutoCase::ensureDim(int n)
{
    const int dim = FutoTool::dimFor(n);
    if (m_.FutoSecName.ubound() != dim) m_.futoRedimPreserve(dim);
}

// One row more than the sections, for the heading in row 0, but no fewer than the least number, so
// that a short reach still fills the grid.
int FutoCase::gridRows() const { return std::max(m_.sectionCount() + 1, kFutoLeastGridRows); }

int FutoCase::lastEnterCol() const
{
    return m_.FutoSectionType == kFutoCompound ? kFutoLastCompoundCol : kFutoLastSingleCol;
}

// Gives a reference, so the same lookup serves reading and writing. The name and the discharge
// must be handled before calling: the name is text and the discharge is a double, and a column not
// listed here ends up at HUR.
float& FutoCase::numberAt(int s, int col)
{
    switch (col) {
    case 2: return m_.FutoSecDistance(s);
    case 3: return m_.FutoSecBedLevel(s);
    case 4: return m_.FutoSecRoughness(s);
    case 6: return m_.FutoSecB(s);
    case 7: return m_.FutoSecHL(s);
    case 8: return m_.FutoSecHR(s);
    case 9: return m_.FutoSecDL(s);
    case 10: return m_.FutoSecDR(s);
    case 11: return m_.FutoSecBL(s);
    case 12: return m_.FutoSecBR(s);
    case 13: return m_.FutoSecUL(s);
    case 14: return m_.FutoSecUR(s);
    case 15: return m_.FutoSecHUL(s);
    default: return m_.FutoSecHUR(s);
    }
}

// Text of one grid cell: row 0 gives the headings and column 0 the row number. Rows past the
// section count are blank even if the arrays still hold values there, so leftovers of a reduced
// count do not show.
std::string FutoCase::cellText(int row, int col) const
{
    if (row == 0) return FutoGridHeading(col);
    if (col == 0) return std::to_string(row);
    if (row > m_.sectionCount() || row > m_.FutoSecName.ubound() || col >= kFutoGridCols) return {};
    if (col == kFutoColName) return m_.FutoSecName(row);
    if (col == kFutoColQ) return FormatR(m_.FutoSecQ(row), kMasks[col]);
    // numberAt() is not const because it hands out a writable reference; the cast is sound here
    // since the value is just read.
    return FormatR(const_cast<FutoCase*>(this)->numberAt(row, col), kMasks[col]);
}

// Takes over the text typed into a grid cell, makes its row the current section and reports
// whether the value really differs. Retyping the same number therefore does not count as a change
// of the inputs to the calculation.
void FutoCase::commitCell(int row, int col, const std::string& text)
{
    if (row < 1 || col < 1 || col >= kFutoGridCols) return;
    ensureDim(std::max(row, m_.sectionCount()));
    current_ = row;
    if (col == kFutoColName) {
        std::string name = text;
        // An emptied name in the first or last section falls back to its end name. With the first
        // filled in, the second test no longer applies, so a single section gets the downstream
        // name.
        if (name.empty() && row == 1) name = kFutoDownEnd;
        if (name.empty() && row == m_.sectionCount()) name = kFutoUpEnd;
        m_.FutoSecName(row) = name;
        markChanged(false);  // the levels do not depend on the names
        return;
    }
    bool differs = false;
    if (col == kFutoColQ) {
        // The discharge is compared and stored as a double, apart from the other columns, which
        // are floats.
        const double v = NumericRule::Parse(text);
        differs = m_.FutoSecQ(row) != v;
        m_.FutoSecQ(row) = v;
    } else {
        // The cast comes before the comparison: a typed 0.1 held as a double would never equal the
        // stored float 0.1, and an unchanged cell would count as edited.
        const auto v = static_cast<float>(NumericRule::Parse(text));
        differs = numberAt(row, col) != v;
        numberAt(row, col) = v;
    }
    markChanged(differs);
}

// The Enter key walks along the row from the name to the last column of the section type, then to
// the name of the next section. With 3 sections, the last column of row 2 leads to row 3, column
// 1, and that of row 3 leads nowhere.
std::optional<std::pair<int, int>> FutoCase::enterStep(int row, int col) const
{
    const int last = lastEnterCol();
    if (col >= 1 && col < last) return std::pair{row, col + 1};
    if (col == last && m_.sectionCount() > row) return std::pair{row + 1, 1};
    return std::nullopt;
}

void FutoCase::clearCell(int row, int col)
{
    if (row < 1 || row > m_.FutoSecName.ubound() || col < 1 || col >= kFutoGridCols) return;
    bool differs = false;
    // Clearing a name leaves `differs` false, since the levels do not depend on it. For the
    // numbers, std::exchange returns the old value while storing 0, so a cell that was already 0
    // is not counted as a difference.
    if (col == kFutoColName) m_.FutoSecName(row).clear();
    else if (col == kFutoColQ) differs = std::exchange(m_.FutoSecQ(row), 0.0) != 0;
    else differs = std::exchange(numberAt(row, col), 0.0f) != 0;
    markChanged(differs);
}

// Removes end names stranded in the middle after the count or the order of the sections has
// changed. If neither end carries its own name, the names are left as they are.
void FutoCase::tidyEndNames()
{
    const int n = m_.sectionCount();
    if (n < 1 || n > m_.FutoSecName.ubound()) return;
    if (m_.FutoSecName(1) != kFutoDownEnd && m_.FutoSecName(n) != kFutoUpEnd) return;
    for (int i = 2; i <= n - 1; ++i)
        if (m_.FutoSecName(i) == kFutoDownEnd || m_.FutoSecName(i) == kFutoUpEnd) m_.FutoSecName(i).clear();
}

namespace {

// Every input value of section `to` taken from section `from` (from 0: emptied).
void CopySection(FutoTool& c, int to, int from)
{
    // One generic copy serves the text, float and double arrays; from 0 it assigns the element
    // type's empty value, "" or 0. The computed levels are not among the arrays copied, so results
    // from before a shift no longer match their sections.
    auto copy = [&](auto& t) { t(to) = from == 0 ? std::remove_reference_t<decltype(t(to))>{} : t(from); };
    copy(c.FutoSecName), copy(c.FutoSecDistance), copy(c.FutoSecBedLevel), copy(c.FutoSecRoughness);
    copy(c.FutoSecQ), copy(c.FutoSecB), copy(c.FutoSecHL), copy(c.FutoSecHR), copy(c.FutoSecDL);
    copy(c.FutoSecDR), copy(c.FutoSecBL), copy(c.FutoSecBR), copy(c.FutoSecUL), copy(c.FutoSecUR);
    copy(c.FutoSecHUL), copy(c.FutoSecHUR);
}

}  // namespace

// Opens an empty section at the current one and moves it and those after it up by one. Nothing
// happens when the current row lies beyond the sections, and a full table is refused with the
// count message.
void FutoCase::insertRow()
{
    int n = m_.sectionCount();
    if (current_ > n) return;
    if (n >= kFutoMaxSections) {
        prompt_.message(kFutoCountMessage);
        return;
    }
    current_ = std::max(current_, 1);
    ++n;
    m_.FutoSectionCount = static_cast<float>(n);
    ensureDim(n);
    // Runs from the end downwards so that no section is overwritten before it has been copied.
    // With 3 sections and the second current, 3 goes to 4 and 2 to 3, and then 2 is emptied;
    // running upwards would spread section 2 over the rest.
    for (int k = n; k >= current_ + 1; --k) CopySection(m_, k, k - 1);
    CopySection(m_, current_, 0);
    markChanged();
}

void FutoCase::deleteRow()
{
    int n = m_.sectionCount();
    if (current_ > n) return;
    current_ = std::max(current_, 1);
    // Runs upwards, the reverse of insertRow(), for the same reason. With 4 sections and the
    // second current, 3 goes to 2 and 4 to 3, and the freed section 4 is emptied. The count does
    // not fall below 1: deleting a sole section just empties it.
    for (int k = current_; k <= n - 1; ++k) CopySection(m_, k, k + 1);
    CopySection(m_, n, 0);
    n = std::max(n - 1, 1);
    m_.FutoSectionCount = static_cast<float>(n);
    ensureDim(n);
    if (current_ > n) current_ = n;
    markChanged();
}

// After a yes, sets the numbers of the sections to 0 but keeps their names and discharges. Returns
// false with nothing changed when the question is declined.
bool FutoCase::clearValues()
{
    if (!prompt_.askYesNo(kFutoClearQuestion)) return false;
    for (int i = 1; i <= m_.sectionCount(); ++i)
        for (int col = 2; col < kFutoGridCols; ++col)
            if (col != kFutoColQ) numberAt(i, col) = 0;
    current_ = 1;
    markChanged();
    return true;
}

FieldRows FutoCase::conditionFields()
{
    FieldRows rows;
    rows.push_back(FieldRow{"Text1",
                            NumericRule("###0").setTypingLimit(4).refuseUnless(
                                [](double v) { return v >= 2 && v <= kFutoMaxSections; }, kFutoCountMessage),
                            BindThrough<float>([this] { return m_.FutoSectionCount; },
                                               [this](float v) {
                                                   // The count is stored as a float but must be whole.
                                                   // nearbyint() rounds halves to the even number in
                                                   // the default rounding mode, so 2.5 becomes 2 and
                                                   // 3.5 becomes 4.
                                                   const float n = std::nearbyint(v);
                                                   // The comparison has to come before the assignment,
                                                   // or it would find no difference. The setters below
                                                   // keep the same order.
                                                   markChanged(m_.FutoSectionCount != n);
                                                   m_.FutoSectionCount = n;
                                               })}
                       .onLeft([this] { countLeft(); }));
    rows.push_back(FieldRow{"Text4",
                            NumericRule("0.00").setTypingLimit(4).refuseUnless([](double v) { return v > 0; },
                                                                               kFutoFroudeMessage),
                            BindThrough<float>([this] { return m_.FutoFroudeLimit; },
                                               [this](float v) {
                                                   markChanged(m_.FutoFroudeLimit != v);
                                                   m_.FutoFroudeLimit = v;
                                               })});
    // The bed level of section 1 is read when the check runs, not when the field is built, so the
    // limit follows later edits of that section.
    rows.push_back(FieldRow{"Text2",
                            NumericRule("###0.000").setTypingLimit(8).refuseUnless(
                                [this](double v) { return v >= m_.FutoSecBedLevel(1); }, kFutoStartLevelMessage),
                            BindThrough<float>([this] { return m_.FutoStartLevel; },
                                               [this](float v) {
                                                   markChanged(m_.FutoStartLevel != v);
                                                   m_.FutoStartLevel = v;
                                               })});
    return rows;
}

// Runs when the count field is left. Going from 3 to 5 sections, section 5 gets the upstream name
// if it has none; the tidying then clears the same name from section 3, now an inner section. The
// ends must be filled first, because the tidying needs at least one of them in place.
void FutoCase::countLeft()
{
    const int n = m_.sectionCount();
    if (n < 2) return;
    ensureDim(n);
    if (m_.FutoSecName(1).empty()) m_.FutoSecName(1) = kFutoDownEnd;
    if (m_.FutoSecName(n).empty()) m_.FutoSecName(n) = kFutoUpEnd;
    tidyEndNames();
}

void FutoCase::chooseSectionType(int16_t type)
{
    // Choosing the type already set is not a change; the other choices below follow the same rule.
    if (m_.FutoSectionType != type) markChanged();
    m_.FutoSectionType = type;
}

void FutoCase::chooseDepthMode(int16_t mode)
{
    if (m_.FutoFroudeDepthMode != mode) markChanged();
    m_.FutoFroudeDepthMode = mode;
}

void FutoCase::chooseAlpha(int position)
{
    // Positions in the list start at 0 and the stored choices at 1, so the first entry is stored
    // as 1. This leaves 0 free to mean not chosen, which load() replaces by the default.
    const float choice = static_cast<float>(position + 1);
    if (m_.FutoAlphaChoice != choice) markChanged();
    m_.FutoAlphaChoice = choice;
}

void FutoCase::chooseStartMode(int position)
{
    const auto mode = static_cast<int16_t>(position + 1);
    if (m_.FutoStartMode != mode) markChanged();
    m_.FutoStartMode = mode;
}

// Builds the fields of the two section panels from one table. Fields in both panels that share a
// column edit the same value of the current section; the last six columns exist in the compound
// panel alone and have no single name.
FieldRows FutoCase::panelFields()
{
    struct Spec {
        const char* single;
        const char* compound;
        int col;
        const char* mask;
        int limit;
        double least;       // accepted: at least this, or above it when `strict`
        bool strict;
        bool tested;
        const char* single_message;
        const char* compound_message;
    };
    // DL, DR, UL and UR accept 0, a vertical wall, as the calculation does.
    static constexpr Spec kSpecs[] = {
        {"Text27", "Text31", 2, "###0.000", 8, 0, false, true, "距離は", "距離は"},
        {"Text15", "Text28", 3, "###0.000", 8, 0, false, false, "", ""},
        {"Text16", "Text29", 4, "0.0000", 7, 0, false, true, "粗度係数は", "粗度係数は"},  // 7: a negative n shows whole
        {"Text19", "Text6", 6, "###0.000", 8, 0, true, true, "Ｂは", "Ｂは"},
        {"Text20", "Text7", 7, "###0.000", 8, 0, true, true, "ＨＬは", "ＨＬは"},
        {"Text23", "Text8", 8, "###0.000", 8, 0, true, true, "ＨＲは", "ＨRは"},
        {"Text21", "Text11", 9, "##0.000", 7, 0, false, true, "ＤＬは", "ＤＬは"},
        {"Text22", "Text12", 10, "##0.000", 7, 0, false, true, "ＤＲは", "ＤＲは"},
        {nullptr, "Text9", 11, "###0.000", 8, 0, false, true, "", "ＢＬは"},
        {nullptr, "Text10", 12, "###0.000", 8, 0, false, true, "", "ＢＲは"},
        {nullptr, "Text13", 13, "##0.000", 7, 0, false, true, "", "ＵＬは"},
        {nullptr, "Text14", 14, "##0.000", 7, 0, false, true, "", "ＵＲは"},
        {nullptr, "Text24", 15, "###0.000", 8, 0, true, true, "", "ＨUＬは"},
        {nullptr, "Text25", 16, "###0.000", 8, 0, true, true, "", "ＨURは"},
    };
    FieldRows rows;
    for (const Spec& s : kSpecs)
        for (int panel = 0; panel < 2; ++panel) {
            const char* name = panel == 0 ? s.single : s.compound;
            if (name == nullptr) continue;
            NumericRule rule(s.mask);
            rule.setTypingLimit(s.limit);
            if (s.tested) {
                const std::string message = std::string(panel == 0 ? s.single_message : s.compound_message) +
                                            "\r\n0より大きい数値を入力のこと";
                // These are copied out of the table row so that the callbacks, which run long
                // after this loop, hold their own values.
                const double least = s.least;
                const bool strict = s.strict;
                // A value out of range is told but kept, as the calculate command checks it again.
                rule.warnUnless([least, strict](double v) { return strict ? v > least : v >= least; }, message);
            }
            const int col = s.col;
            rows.push_back(FieldRow{name, std::move(rule),
                                    BindThrough<float>(
                                        [this, col] {
                                            const int k = std::max(current_, 1);
                                            return k <= m_.FutoSecName.ubound() ? numberAt(k, col) : 0.0f;
                                        },
                                        [this, col](float v) {
                                            const int k = std::max(current_, 1);
                                            ensureDim(k);
                                            markChanged(numberAt(k, col) != v);
                                            numberAt(k, col) = v;
                                        })});
        }
    return rows;
}

void FutoCase::nameTyped(bool, const std::string& text)
{
    const int k = std::max(current_, 1);
    ensureDim(std::max(k, m_.sectionCount()));
    if (m_.FutoSecName(k) != text) markChanged(false);
    m_.FutoSecName(k) = text;
}

// Offers the end name when the empty name field of an end section gets the focus. An inner section
// stays empty, and a name already there is not replaced.
void FutoCase::nameFocused()
{
    const int k = std::max(current_, 1);
    ensureDim(std::max(k, m_.sectionCount()));
    if (!m_.FutoSecName(k).empty()) return;
    if (k == 1) m_.FutoSecName(k) = kFutoDownEnd;
    if (k == m_.sectionCount()) m_.FutoSecName(k) = kFutoUpEnd;
}

// Lets the user pick a file and takes its sections over. False is returned when the dialog is
// cancelled or the file cannot be read; a message is shown if the reader gives one.
bool FutoCase::open()
{
    const LastDir last = ReadLastDir(m_.DataFolder, kLastDirNonUniformFlow);
    FileDialogRequest dialog;
    dialog.filter = kFutoFileFilter;
    const bool remembered = LastDirExists(m_.DataFolder, kLastDirNonUniformFlow);
    dialog.folder = remembered && !last.folder.empty() ? last.folder : m_.DataFolder + "/" + kFutoDefaultFolder + "/";
    // The remembered file is proposed unless it is empty or just the placeholder name, in which
    // case the tool's default file name is used.
    dialog.fileName = remembered && !last.file.empty() && last.file != kLastDirDefaultFile ? last.file : kFutoDefaultFile;
    const std::string path = files_.openFile(dialog);
    if (path.empty()) return false;
    const FutoFileRead r = ReadFutoFile(path, m_);
    if (!r.read()) {
        if (!r.message().empty()) prompt_.message(r.message());
        return false;
    }
    TakeFutoFile(m_, r);
    m_.FutoFileName = path;
    // A tolerance that is not positive after the file has been taken over is replaced by the
    // default.
    m_.FutoTolerance = m_.FutoTolerance > 0 ? m_.FutoTolerance : kDefaultTolerance;
    tidyEndNames();
    current_ = 1;
    changed_ = false;
    // The file's sections are new inputs: the levels of the earlier ones no longer stand for them.
    rule_.edited();
    return true;
}

// Saves under a name chosen in the dialog. The remembered name and the changed mark are updated
// after a successful write only, so after a failure the question on leaving comes again.
bool FutoCase::save()
{
    FileDialogRequest dialog;
    dialog.filter = kFutoFileFilter;
    const PathParts parts = SplitPath(m_.FutoFileName);
    dialog.folder = parts.folder;
    dialog.fileName = parts.file.empty() ? m_.FutoFileName : parts.file;
    std::string path = Trim(files_.saveFile(dialog));
    if (path.empty()) return false;
    // The extension is settled before writing, so the file written, the name in a failure message
    // and the remembered name agree.
    EnsureExt(path, kFutoExtension);
    const FutoSaveResult r = SaveFutoFile(m_, path, m_.DataFolder);
    if (!r.saved) {
        prompt_.message("'" + SplitPath(path).file + kFutoSaveFailedTail + "\r\n" + r.error);
        return false;
    }
    m_.FutoFileName = path;
    changed_ = false;
    return true;
}

std::string FutoCase::fileCaption() const
{
    const PathParts parts = SplitPath(m_.FutoFileName);
    return parts.file.empty() ? m_.FutoFileName : parts.file;
}

// Lists the dimensions that are out of range in at least one section, or gives an empty text when
// there are none. If B is 0 in section 2 and DL negative in section 4, the text starts with "B DL
// ". The arrays must already reach the section count, which calculate() sees to.
std::string FutoCase::shapeRefusal() const
{
    const int n = m_.sectionCount();
    const bool single = m_.FutoSectionType == kFutoSingle, compound = m_.FutoSectionType == kFutoCompound;
    if (!single && !compound) return {};
    auto any = [&](auto fails) {
        for (int i = 1; i <= n; ++i)
            if (fails(i)) return true;
        return false;
    };
    std::string items;
    auto note = [&](bool failed, const char* item) {
        if (failed) items += item;
    };
    const FutoTool& c = m_;
    note(any([&](int i) { return c.FutoSecB(i) <= 0; }), "B ");
    note(any([&](int i) { return c.FutoSecHL(i) <= 0; }), "HL ");
    note(any([&](int i) { return c.FutoSecHR(i) <= 0; }), "HR ");
    // The slopes are refused only when negative, since 0 is a vertical wall; widths and heights
    // must be above 0.
    note(any([&](int i) { return c.FutoSecDL(i) < 0; }), "DL ");
    note(any([&](int i) { return c.FutoSecDR(i) < 0; }), "DR ");
    if (compound) {
        note(any([&](int i) { return c.FutoSecHUL(i) <= 0; }), "HUL ");
        note(any([&](int i) { return c.FutoSecHUR(i) <= 0; }), "HUR ");
        note(any([&](int i) { return c.FutoSecBL(i) <= 0; }), "BL ");
        note(any([&](int i) { return c.FutoSecBR(i) <= 0; }), "BR ");
        note(any([&](int i) { return c.FutoSecUL(i) < 0; }), "UL ");
        note(any([&](int i) { return c.FutoSecUR(i) < 0; }), "UR ");
    }
    note(any([&](int i) { return c.FutoSecRoughness(i) < 0; }), "S ");
    return items.empty() ? std::string() : items + kFutoShapeTail;
}

// Checks the inputs, clears what does not belong to them and runs the computation. The inputs are
// altered only after the checks here have passed, and on false the user has already been told why.
bool FutoCase::calculate()
{
    const int n = m_.sectionCount();
    if (n < 2) {
        prompt_.refuse(kFutoCountMessage);
        return false;
    }
    ensureDim(n);
    if (const std::string refusal = shapeRefusal(); !refusal.empty()) {
        prompt_.message(refusal);
        return false;
    }
    if (m_.FutoStartMode == kFutoStartGiven && m_.FutoStartLevel < m_.FutoSecBedLevel(1)) {
        prompt_.refuse(kFutoStartLevelMessage);
        return false;
    }
    // A single section has no upper part, so its compound inputs are set to 0. Compound values
    // typed earlier are therefore gone when the type is switched back after a calculation.
    if (m_.FutoSectionType == kFutoSingle)
        for (int i = 1; i <= n; ++i)
            m_.FutoSecBL(i) = m_.FutoSecBR(i) = m_.FutoSecUL(i) = m_.FutoSecUR(i) = m_.FutoSecHUL(i) = m_.FutoSecHUR(i) = 0;
    // Inputs and results beyond the last section are emptied. With 3 sections this covers 4 to 50,
    // or to the bound of the arrays if that is smaller.
    for (int i = n + 1; i <= std::min(kClearedSections, m_.FutoSecName.ubound()); ++i) {
        CopySection(m_, i, 0);
        m_.FutoSecLevel(i) = m_.FutoSecVelocity(i) = m_.FutoSecWidth(i) = m_.FutoSecArea(i) = 0;
        m_.FutoSecRadius(i) = m_.FutoSecFroude(i) = m_.FutoSecPerimeter(i) = 0;
    }
    const NonUniformFlowRun run = ComputeNonUniformFlow(m_, m_.LatRevetmentOverMode);
    if (!run.ok) {
        prompt_.refuse(run.refusal);
        return false;
    }
    return true;
}

// Tells whether the screen may be left. No leaves without saving and Cancel stays; Yes leaves only
// if save() succeeds, so a cancelled file dialog or a failed write keeps the screen and its
// inputs.
bool FutoCase::leave()
{
    if (!changed_) return true;
    const Prompt::Answer answer = prompt_.askYesNoCancel(kFutoSaveQuestion);
    if (answer == Prompt::Answer::Cancel) return false;
    if (answer == Prompt::Answer::No) return true;
    return save();
}

}  // namespace kelvo::gui
