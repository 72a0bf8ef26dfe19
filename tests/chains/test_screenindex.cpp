// The screen index against the source tree: one entry for every name of chains/screennames.h and
// none more; each built screen's folder holds its controller and form classes and the caption it
// is indexed under; a screen not built has no folder or class yet. Whether the main window
// registers exactly the built screens, and whether each shows its caption, is checked with the
// screens themselves (tests/app/chain/test_pondscreens.cpp). The windows outside the chains are
// indexed likewise, and every window class of the tree is indexed as a screen or as a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chains/screenindex.h"
#include "chains/screennames.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(KELVO_SOURCE_DIR);

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sources directly in `folder` (not its subfolders) with the given extensions.
std::vector<fs::path> SourcesIn(std::string_view folder, std::initializer_list<const char*> extensions)
{
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(kRoot / folder)) {
        if (!e.is_regular_file()) continue;
        for (const char* ext : extensions)
            if (e.path().extension() == ext) out.push_back(e.path());
    }
    return out;
}

// Whether `text` declares `class Name` (or struct), followed by a base list or body, not a
// forward declaration nor a longer name.
bool DeclaresClass(const std::string& text, std::string_view name)
{
    for (const char* keyword : {"class ", "struct "}) {
        const std::string head = std::string(keyword) + std::string(name);
        for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
            if (at > 0 && text[at - 1] != '\n' && text[at - 1] != ' ') continue;
            std::size_t after = at + head.size();
            while (after < text.size() && (text[after] == ' ' || text[after] == '\n')) ++after;
            if (after < text.size() && (text[after] == ':' || text[after] == '{')) return true;
            if (text.compare(after, 5, "final") == 0) return true;
        }
    }
    return false;
}

// The header of `folder` that declares class `name`; empty when none does.
std::string HeaderDeclaring(std::string_view folder, std::string_view name)
{
    for (const fs::path& h : SourcesIn(folder, {".h"}))
        if (DeclaresClass(ReadFile(h), name)) return h.filename().string();
    return {};
}

// Every name screennames.h defines, read from the header itself: each `= "..."` of a constant
// `inline const std::string k...Screen`.
std::vector<std::string> NamesInHeader()
{
    std::istringstream in(ReadFile(kRoot / "chains/screennames.h"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        const std::string code = line.substr(0, line.find("//"));
        if (code.find("inline const std::string k") == std::string::npos) continue;
        const std::size_t open = code.find('"'), close = code.rfind('"');
        if (open != std::string::npos && close > open) out.push_back(code.substr(open + 1, close - open - 1));
    }
    return out;
}

// Every constant of screennames.h, as the code uses them.
const std::vector<std::string>& EveryNameConstant()
{
    static const std::vector<std::string> names = {
        kPondMenuScreen,        kZInputScreen,          kFileDialogScreen,       kDesignTypeScreen,
        kSaveStepScreen,        kBasinScreen,           kBasinGuidelineScreen,   kRrlBasinScreen,
        kRainfallScreen,        kSynthMethodScreen,     kSynthScreen,            kConvScreen,
        kRecordedRainfallScreen, kRrlFixScreen,         kLevelTableScreen,       kOutletSheetScreen,
        kOutletInfilSheetScreen, kRiverConditionsScreen, kRiverOutletSheetScreen, kTwoTankPondScreen,
        kTankSheetScreen,       kTankRegulatingSheetScreen, kTwoTankLevelsScreen, kHydroTableScreen,
        kHydroOutScreen,        kHydroOutTwoTankScreen, kSideWeirScreen,         kLateralInflowScreen,
        kLateralChannelScreen,  kNonUniformFlowScreen,  kKanbenShizuokaScreen,   kKanbenKindScreen,
        kKanbenInputScreen,     kKanbenPondingScreen,   kKanbenReductionScreen,  kKanbenInfilTableScreen,
        kKanbenSubAreaScreen,   kKanbenOffSiteScreen,   kKanbenOffSiteGraphScreen,
        kTaisaKindScreen,       kSintoKindScreen,       kSintoEvalScreen,       kRitInputScreen,         kRitResultsScreen,       kTocToolScreen,
        kTocVelocityScreen,     kTocRzihaScreen,        kTocPwriScreen,          kTocKadoyaScreen,
        kInletToolScreen,       kSpillwayToolScreen,    kWeirToolScreen,         kInfilSizingToolScreen, kUnitInfilToolScreen,         kSimplifiedMenuScreen,  kSedimentByAreaScreen,   kSedimentByRemovalScreen,
        kInfiltrationScreen,    kRainfallPrintScreen,
    };
    return names;
}

TEST(ScreenIndex, HoldsEveryScreenNameOnceAndNoOther)
{
    std::multiset<std::string> indexed;
    for (const ScreenIndexEntry& e : ScreenIndex()) indexed.insert(std::string(e.name));
    for (const std::string& name : indexed) EXPECT_EQ(indexed.count(name), 1u) << name << " is indexed twice";

    // the constants, and the header read as text (a name added there and nowhere else shows here)
    const std::vector<std::string> fromHeader = NamesInHeader();
    EXPECT_EQ(fromHeader.size(), EveryNameConstant().size()) << "a constant of screennames.h is not listed here";
    for (const std::vector<std::string>* names : {&EveryNameConstant(), &fromHeader})
        for (const std::string& name : *names) {
            EXPECT_EQ(indexed.count(name), 1u) << name << " is not in the screen index";
            const ScreenIndexEntry* e = FindScreenEntry(name);
            ASSERT_NE(e, nullptr) << name;
            EXPECT_EQ(e->name, name);
        }
    EXPECT_EQ(indexed.size(), std::set<std::string>(fromHeader.begin(), fromHeader.end()).size())
        << "the index holds a name screennames.h does not define";
    EXPECT_EQ(FindScreenEntry("NoSuchScreen"), nullptr);
    EXPECT_EQ(FindScreenEntry(""), nullptr);
}

TEST(ScreenIndex, ABuiltScreensFolderDeclaresItsClassesAndHoldsItsCaption)
{
    int built = 0;
    for (const ScreenIndexEntry& e : ScreenIndex()) {
        const std::string at(e.name);
        EXPECT_FALSE(e.purpose.empty()) << at;
        if (!e.built) continue;
        ++built;
        ASSERT_FALSE(e.folder.empty()) << at;
        ASSERT_TRUE(fs::is_directory(kRoot / e.folder)) << at << ": no folder " << e.folder;
        EXPECT_NE(HeaderDeclaring(e.folder, e.controller), "")
            << at << ": no header of " << e.folder << " declares class " << e.controller;
        EXPECT_NE(HeaderDeclaring(e.folder, e.form), "")
            << at << ": no header of " << e.folder << " declares class " << e.form;
        // the caption is the screen's own text: a literal of its folder's sources
        ASSERT_FALSE(e.caption.empty()) << at;
        const std::string literal = "\"" + std::string(e.caption) + "\"";
        bool found = false;
        for (const fs::path& f : SourcesIn(e.folder, {".h", ".cpp"}))
            if (ReadFile(f).find(literal) != std::string::npos) found = true;
        EXPECT_TRUE(found) << at << ": no source of " << e.folder << " holds " << literal;
    }
    EXPECT_GT(built, 20);
}

TEST(ScreenIndex, AScreenNotBuiltHasNoFolderOrClassYet)
{
    // Every screen of the index is built by now; a screen added unbuilt is held to this.
    for (const ScreenIndexEntry& e : ScreenIndex()) {
        if (e.built) continue;
        EXPECT_EQ(e.folder, "") << e.name;
        EXPECT_EQ(e.controller, "") << e.name;
        EXPECT_EQ(e.form, "") << e.name;
    }
}

// Whether `literal` is written in a source of `folder` or in a project header one of them includes.
bool FolderHoldsLiteral(std::string_view folder, const std::string& literal)
{
    for (const fs::path& f : SourcesIn(folder, {".h", ".cpp"})) {
        const std::string text = ReadFile(f);
        if (text.find(literal) != std::string::npos) return true;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("#include \"", 0) != 0) continue;
            const std::string header = line.substr(10, line.find('"', 10) - 10);
            if (ReadFile(kRoot / header).find(literal) != std::string::npos) return true;
        }
    }
    return false;
}

TEST(WindowIndex, AWindowsFolderDeclaresItsClassesAndHoldsItsCaption)
{
    std::set<std::string> names;
    for (const WindowIndexEntry& e : WindowIndex()) {
        const std::string at(e.name);
        EXPECT_TRUE(names.insert(at).second) << at << " is indexed twice";
        EXPECT_EQ(FindWindowEntry(e.name), &e) << at;
        EXPECT_EQ(FindScreenEntry(e.name), nullptr) << at << " is also a chain's screen";
        EXPECT_FALSE(e.purpose.empty()) << at;
        EXPECT_FALSE(e.openedFrom.empty()) << at;
        ASSERT_TRUE(fs::is_directory(kRoot / e.folder)) << at << ": no folder " << e.folder;
        if (!e.controller.empty()) {
            EXPECT_NE(HeaderDeclaring(e.folder, e.controller), "")
                << at << ": no header of " << e.folder << " declares class " << e.controller;
        }
        EXPECT_NE(HeaderDeclaring(e.folder, e.form), "") << at << ": no header of " << e.folder << " declares class "
                                                         << e.form;
        // the caption is the window's own text: a literal of its folder or of a header its sources include
        ASSERT_FALSE(e.caption.empty()) << at;
        EXPECT_TRUE(FolderHoldsLiteral(e.folder, "\"" + std::string(e.caption) + "\""))
            << at << ": neither " << e.folder << " nor a header it includes holds \"" << e.caption << "\"";
    }
    EXPECT_EQ(FindWindowEntry("NoSuchWindow"), nullptr);
}

// Every window class of the screen folders, app/ and the print frame: the classes derived from
// Form, MainForm or QDialog, directly or through another such class, that no other class derives
// from (the shared bases of several windows are no window of their own).
std::set<std::string> WindowClassesInTree()
{
    const std::regex derived(R"(class\s+(\w+)(?:\s+final)?\s*:\s*public\s+(?:\w+::)*(\w+))");
    std::map<std::string, std::string> baseOf;
    for (const char* top : {"app", "input", "lateral", "tools", "anim", "printframe"})
        for (const auto& e : fs::recursive_directory_iterator(kRoot / top)) {
            if (!e.is_regular_file() || e.path().extension() != ".h") continue;
            const std::string text = ReadFile(e.path());
            for (std::sregex_iterator it(text.begin(), text.end(), derived), end; it != end; ++it)
                baseOf[(*it)[1]] = (*it)[2];
        }
    std::set<std::string> windows;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, base] : baseOf)
            if ((base == "Form" || base == "MainForm" || base == "QDialog" || windows.count(base)) &&
                windows.insert(name).second)
                grew = true;
    }
    std::set<std::string> leaves = windows;
    for (const std::string& w : windows) leaves.erase(baseOf[w]);
    return leaves;
}

TEST(WindowIndex, EveryWindowClassIsIndexedAsAScreenOrAWindow)
{
    std::set<std::string> indexed;
    for (const ScreenIndexEntry& e : ScreenIndex()) indexed.insert(std::string(e.form));
    for (const WindowIndexEntry& e : WindowIndex()) indexed.insert(std::string(e.form));
    const std::set<std::string> classes = WindowClassesInTree();
    for (const std::string& c : classes) EXPECT_EQ(indexed.count(c), 1u) << c << " is in no index";
    for (const std::string& c : indexed) EXPECT_EQ(classes.count(c), 1u) << c << " is indexed but no window class";
    EXPECT_GT(classes.size(), 70u);
}

// The class check itself: a forward declaration or a longer name is no declaration.
TEST(ScreenIndex, TheClassCheckFindsOnlyADefinition)
{
    struct Case {
        const char* text;
        bool declares;
    };
    const Case cases[] = {
        {"class HydroOutput {\n", true},
        {"class HydroOutputForm : public Form {\n", false},  // a longer name
        {"class HydroOutput;\n", false},                     // forward declaration
        {"class HydroOutput final : public X {", true},
        {"struct HydroOutput\n{", true},
        {"// the class HydroOutput holds\n", false},
        {"class XHydroOutput {", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DeclaresClass(c.text, "HydroOutput"), c.declares) << c.text;
}

}  // namespace
}  // namespace kelvo::gui
