// The layer check: scans a source tree for places that break the code's shape and prints each as
// "file:line: rule: hint"; exits with 1 when it found one. Usage: kelvo_layer_check <source root>
//
// Each rule is a pattern, a hint saying what to do instead, and an escape: a line carrying
//     // layer-check: allow <rule> — reason
// is exempt from that rule (the reason is required). The rules:
//   qt              Qt only in gui/, the print frame, the screen folders and app/: core/, report/,
//                   gui/headless and chains/ are standard library only (no Qt include, no Q-class,
//                   no Qt:: name)
//   bare-widget     screens build no QLineEdit, QTableWidget, QRadioButton or QCheckBox of their
//                   own: they use the widget layer
//   upward-include  every include points down the floors core/ <- report/ <- gui/headless <- gui/
//                   <- chains/, printframe/ <- input/, lateral/, tools/, anim/ <- app/: no file
//                   outside app/ includes app/; chains/ and printframe/ include no screen folder
//                   (nor each other's floor above gui/: chains/ is standard library, so it uses
//                   gui/headless only); report/ includes no gui/ at all
//   core-line       core's folders form the line vb -> format -> model -> files -> routing -> calc,
//                   each using only those before it; seams is used from files onwards and uses only
//                   vb and model; startup may use all of core
//   doc-mention     no mention of the documents this system was written from, their Parts or pieces,
//                   in code, comments, tests, build files or file names
//   ui-file         screens are built in code: no .ui file
//   controller      a controller of a screen folder (`<x>.h`/`.cpp` beside a `<x>form.h`, every
//                   `*grid.h`/`.cpp`) includes no Qt header and no gui/ header outside gui/headless,
//                   neither itself nor through a project header it includes: controllers are built
//                   without Qt (kelvo_controllers) and tested headless
//   code-home       a code of the run's coded fields is declared once, beside the fields that hold
//                   it: JobKind, PrintJobKind, PrintJobSubKind (and their saved copies), ReturnContext
//                   and KanbenFromHfv in core/model/runvalues.h, CircularOrificeCalc (and its default)
//                   in core/model/projectvalues.h. Refused: an integer constant named kJob*, kPrintJob*
//                   or kPrintSub* anywhere else, and any other integer constant, not 0, declared outside
//                   the home of a field that some file of the tree compares it with or gives it to; no
//                   tool, chain, page or test keeps a copy of its own
//   code-number     those fields are compared with a code's name, never with its number (0, which
//                   stands for "none" or "not chosen yet", excepted)
//   inline-rounding the rounding forms are written once, in core/vb, and called by name elsewhere:
//                   no Int(x * F + 0.5) / F or Int(x * F + 0.5001) / F (nor with floor) and no whole
//                   count of a power of ten such as Int(x * 1000 + 0.5001) written out
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where a file lives, as far as the floors are concerned, bottom to top.
enum class Zone {
    Core,        // core/ (standard library and iconv only)
    Report,      // report/ (standard library only)
    Headless,    // gui/headless (standard library only: the screen framework's rules)
    Gui,         // gui/ (the widget layer)
    Chains,      // chains/ (standard library: screen names, chains, shared routes)
    PrintFrame,  // printframe/ (the print frame's windows)
    Screen,      // input/ lateral/ tools/ anim/
    App,         // app/ (the top floor)
    Other,       // tests/, bench/, build files
};

const std::vector<std::string> kScreenFolders = {"input", "lateral", "tools", "anim"};
// core's folders in the order in which they may use each other.
const std::vector<std::string> kCoreLine = {"vb", "format", "model", "files", "routing", "calc"};

const char* const kHintQt =
    "core/, report/, gui/headless and chains/ are standard library only: put the Qt code in gui/ or a "
    "screen folder and reach it through a seam (core/seams)";
const char* const kHintBareWidget =
    "use the widget layer: NumericField or the text field, FlexGrid, an option group, a check box "
    "from the form's control table";
const char* const kHintGuiUp =
    "gui/ is the widget layer below the screens: move the shared piece into gui/ or let the screen "
    "hand it in";
const char* const kHintCoreUp =
    "core/ sits below gui/ and the screens: declare a seam in core/seams and let the app implement it";
const char* const kHintReportUp =
    "report/ is standard library below gui/: take the rule from core/ or move it down into report/";
const char* const kHintAppUp =
    "app/ is the top floor and nothing below includes it: move what is shared down (screen names and "
    "chain routes to chains/, a calculation to core/, a font size to gui/fonts.h)";
const char* const kHintFrameUp =
    "chains/ and printframe/ sit below the screen folders: move what both need into chains/ or gui/, or "
    "let the screen hand it in";
const char* const kHintCoreLine =
    "core's line is vb, format, model, files, routing, calc (seams from files on, using only vb and "
    "model; startup uses all): move the used code down to a folder the user may use";
const char* const kHintSpec =
    "write as this system's own developer: name the behaviour, not the document or its Parts";
const char* const kHintUi = "screens are built in code from their control table: remove the .ui file";
const char* const kHintCodeHome =
    "a code of JobKind, PrintJobKind, PrintJobSubKind, ReturnContext or KanbenFromHfv is named once, in "
    "core/model/runvalues.h, a code of CircularOrificeCalc in core/model/projectvalues.h: use the name there "
    "(a new code adds its name there)";
const char* const kHintCodeNumber =
    "compare the field with the code's name from its header (core/model/runvalues.h, "
    "core/model/projectvalues.h), not with its number";
const char* const kHintRounding =
    "call the rounding form by name from core/vb/vbmath.h (Round5, Round5001 and their To3 and single "
    "forms; Count5, Count5001, Thousandths5 and Thousandths5001 for the whole counts)";
const char* const kHintController =
    "a controller is built without Qt: take routes, chains, numeric rules, screen state and grid "
    "clipboard from gui/headless, and move what needs widgets into the form or a <x>view file";

struct Fault {
    std::string file;
    int line;
    std::string rule;
    std::string hint;
};

struct Place {
    Zone zone = Zone::Other;
    std::string coreFolder;  // for Zone::Core: "vb", "files", ...; empty for a file at core's top
};

std::vector<std::string> SplitPath(const std::string& rel)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= rel.size()) {
        std::size_t slash = rel.find('/', start);
        if (slash == std::string::npos) slash = rel.size();
        parts.push_back(rel.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The zone of a path relative to the source root ("core/files/paths.h").
Place Classify(const std::string& rel)
{
    const std::vector<std::string> p = SplitPath(rel);
    Place place;
    if (p.size() < 2) return place;
    if (p[0] == "core") {
        place.zone = Zone::Core;
        if (p.size() > 2) place.coreFolder = p[1];
    } else if (p[0] == "report") {
        place.zone = Zone::Report;
    } else if (p[0] == "gui" && p.size() > 2 && p[1] == "headless") {
        place.zone = Zone::Headless;
    } else if (p[0] == "gui") {
        place.zone = Zone::Gui;
    } else if (p[0] == "chains") {
        place.zone = Zone::Chains;
    } else if (p[0] == "printframe") {
        place.zone = Zone::PrintFrame;
    } else if (p[0] == "app") {
        place.zone = Zone::App;
    } else if (std::find(kScreenFolders.begin(), kScreenFolders.end(), p[0]) != kScreenFolders.end()) {
        place.zone = Zone::Screen;
    }
    return place;
}

// Whether the zone is standard library only.
bool StdOnly(Zone z) { return z == Zone::Core || z == Zone::Report || z == Zone::Headless || z == Zone::Chains; }

// Whether the zone holds screens: forms with their controllers.
bool ScreenZone(Zone z) { return z == Zone::Screen || z == Zone::PrintFrame || z == Zone::App; }

// Whether a file in zone `from` may not include one in zone `to`, and the hint saying why.
const char* UpwardHint(Zone from, Zone to)
{
    if (from == Zone::Other || to == Zone::Other || from == Zone::App) return nullptr;
    if (to == Zone::App) return kHintAppUp;
    switch (from) {
    case Zone::Core: return to == Zone::Core ? nullptr : kHintCoreUp;
    case Zone::Report: return to == Zone::Core || to == Zone::Report ? nullptr : kHintReportUp;
    case Zone::Headless: return to <= Zone::Headless ? nullptr : kHintCoreUp;
    case Zone::Gui: return to <= Zone::Gui ? nullptr : kHintGuiUp;
    case Zone::Chains: return to <= Zone::Headless || to == Zone::Chains ? nullptr : kHintFrameUp;
    case Zone::PrintFrame: return to <= Zone::PrintFrame ? nullptr : kHintFrameUp;
    default: return nullptr;  // the screen folders use every floor below app/
    }
}

int LineIndex(const std::string& folder)
{
    auto it = std::find(kCoreLine.begin(), kCoreLine.end(), folder);
    return it == kCoreLine.end() ? -1 : static_cast<int>(it - kCoreLine.begin());
}

bool KnownCoreFolder(const std::string& f)
{
    return f.empty() || f == "seams" || f == "startup" || LineIndex(f) >= 0;
}

// Whether a file in core folder `from` may include one in core folder `to`.
bool CoreMayUse(const std::string& from, const std::string& to)
{
    if (!KnownCoreFolder(from) || !KnownCoreFolder(to)) return false;
    if (from == to || to.empty() || from == "startup") return true;
    if (to == "startup") return false;
    if (from == "seams") return to == "vb" || to == "model";
    if (from.empty()) return false;  // a file at core's top uses only the standard library
    if (to == "seams") return LineIndex(from) >= LineIndex("files");
    return LineIndex(to) <= LineIndex(from);
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsCode(const std::string& rel)
{
    return EndsWith(rel, ".h") || EndsWith(rel, ".cpp") || EndsWith(rel, ".hpp") || EndsWith(rel, ".cc");
}

// Whether an include names what a controller may not use: a Qt header or the widget layer.
bool WidgetInclude(char bracket, const std::string& target)
{
    if (bracket == '<') return target.rfind('Q', 0) == 0;
    return target.rfind("gui/", 0) == 0 && target.rfind("gui/headless/", 0) != 0;
}

// Files whose text is read for mentions: code, build files and docs (not the data trees).
bool IsText(const std::string& rel)
{
    if (rel.rfind("share/", 0) == 0) return false;
    const std::string name = fs::path(rel).filename().string();
    for (const char* ext : {".h", ".hpp", ".cpp", ".cc", ".cmake", ".txt", ".md", ".sh", ".py", ".yml", ".yaml"})
        if (EndsWith(name, ext)) return true;
    return name == "Makefile" || name == ".gitignore" || rel.rfind(".ci/", 0) == 0;
}

// The mention patterns, matched case-insensitively. The words are split in the source so that
// this file does not mention them itself.
const std::regex kPartRe(R"(\bpart [0-9]+\.[0-9]+|piece-[0-9]{2}|shared/spe)" "c", std::regex::icase);
const std::regex kWordRe(R"(\bspecificat)" R"(ion\b)", std::regex::icase);

bool Mentions(const std::string& text, bool docs)
{
    const std::string low = Lower(text);
    const bool maybe = low.find("part ") != std::string::npos || low.find("piece-") != std::string::npos ||
                       low.find("shared/") != std::string::npos || low.find("specificat") != std::string::npos;
    if (!maybe) return false;
    if (std::regex_search(text, kPartRe)) return true;
    // Docs may name the documents in general, never their Parts or pieces.
    return !docs && std::regex_search(text, kWordRe);
}

const std::regex kIncludeRe(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
const std::regex kQtUseRe(R"(\bQ[A-Z][a-z]\w*|\bQt::|\bQ_[A-Z]+)");
const std::regex kBareWidgetRe(
    R"((\bnew\s+|make_unique\s*<\s*|make_shared\s*<\s*|^\s*)(QLineEdit|QTableWidget|QRadioButton|QCheckBox)\b(\s*[>(){;]|\s+\w+\s*[({;=]))");
// An integer constant's declaration, and a job code's name being given its value in it (also the
// second name of a declaration of several).
const std::regex kIntConstantRe(
    R"(\b(?:const|constexpr)\s+(?:std::)?(?:u?int(?:8|16|32|64)?_t|int|short|long|unsigned|auto)\b)");
const std::regex kJobCodeNameRe(R"((?:^|[\s,*&])k(?:PrintJob|PrintSub|Job)[A-Z0-9]\w*\s*=(?!=))");
// Every constant a declaration gives a value, with the start of that value.
const std::regex kConstantNameRe(R"((?:^|[\s,*&])(k[A-Z0-9]\w*)\s*=(?!=)\s*([^,;]*))");
// The one file that declares the job codes.
const char* const kJobCodeHome = "core/model/runvalues.h";

// The coded fields and the header that names their codes.
struct CodedField {
    const char* name;
    const char* home;
};
const CodedField kCodedFields[] = {
    {"JobKind", kJobCodeHome},
    {"PrintJobKind", kJobCodeHome},
    {"PrintJobSubKind", kJobCodeHome},
    {"PrintJobKindSaved", kJobCodeHome},
    {"PrintJobSubKindSaved", kJobCodeHome},
    {"ReturnContext", kJobCodeHome},
    {"KanbenFromHfv", kJobCodeHome},
    {"CircularOrificeCalc", "core/model/projectvalues.h"},
    {"CircularOrificeCalcDefault", "core/model/projectvalues.h"},
};
// The coded fields' names as one alternation of a pattern.
std::string CodedFieldNames()
{
    std::string names;
    for (const CodedField& f : kCodedFields) names += (names.empty() ? "" : "|") + std::string(f.name);
    return "(" + names + ")";
}
const std::string kFieldNames = CodedFieldNames();
// A coded field compared with or given a constant's name, a constant's name compared with a coded
// field, a coded field compared with a number other than 0 and a number compared with one.
const std::regex kFieldNameRe(R"(\b)" + kFieldNames + R"(\s*(?:[!=]=|=)\s*(k[A-Z0-9]\w*))");
const std::regex kNameFieldRe(R"(\b(k[A-Z0-9]\w*)\s*[!=]=\s*[\w.>()-]*?\b)" + kFieldNames + R"(\b)");
const std::regex kFieldNumberRe(R"(\b)" + kFieldNames + R"(\s*[!=]=\s*-?0*[1-9][0-9]*\b(?!\.))");
const std::regex kNumberFieldRe(R"((?:^|[^\w.])-?0*[1-9][0-9]*\s*[!=]=\s*[\w.>()-]*?\b)" + kFieldNames + R"(\b)");

const char* HomeOf(const std::string& field)
{
    for (const CodedField& f : kCodedFields)
        if (field == f.name) return f.home;
    return nullptr;
}

// Whether a line of code may name a coded field at all (the cheap test before the patterns).
bool NamesCodedField(const std::string& code)
{
    return code.find("Kind") != std::string::npos || code.find("ReturnContext") != std::string::npos ||
           code.find("KanbenFromHfv") != std::string::npos || code.find("CircularOrificeCalc") != std::string::npos;
}

// A product plus the half, divided back: Int(x * F + 0.5) / F, floor(... * F + 0.5001) / F.
const std::regex kRoundBackRe(R"(\b(floor|Int)\s*\(.*\*\s*[\w.]+\s*\+\s*0\.5(001)?\s*\)\s*/)");
// A whole count of a power of ten: Int(x * 1000 + 0.5001), floor(v * 10.0 + 0.5).
const std::regex kRoundCountRe(R"(\b(floor|Int)\s*\(.*\*\s*10+(\.0*)?f?\s*\+\s*0\.5(001)?\s*\))");
const std::regex kEscapeRe(R"(layer-check:\s*allow\s+([a-z-]+)\s*[^\s])");

// Whether the line carries an escape comment that names the rule and gives a reason.
bool Allowed(const std::string& line, const std::string& rule)
{
    std::smatch m;
    return std::regex_search(line, m, kEscapeRe) && m[1] == rule;
}

class Checker {
public:
    explicit Checker(fs::path root) : root_(std::move(root)) {}

    std::vector<Fault> run()
    {
        std::vector<std::string> files;
        collect(root_, files);
        std::sort(files.begin(), files.end());
        for (const std::string& rel : files) checkFile(rel);
        addCodeCopies();
        std::stable_sort(faults_.begin(), faults_.end(), [](const Fault& a, const Fault& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        // a job code's copy that a coded field is also given is one fault
        faults_.erase(std::unique(faults_.begin(), faults_.end(),
                                  [](const Fault& a, const Fault& b) {
                                      return a.file == b.file && a.line == b.line && a.rule == b.rule;
                                  }),
                      faults_.end());
        return faults_;
    }

private:
    // Every file under dir, relative to the root, skipping version control and build trees.
    void collect(const fs::path& dir, std::vector<std::string>& out)
    {
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name == ".git") continue;
            if (e.is_directory()) {
                if (fs::exists(e.path() / "CMakeCache.txt")) continue;  // a build tree
                collect(e.path(), out);
            } else if (e.is_regular_file()) {
                out.push_back(fs::relative(e.path(), root_).generic_string());
            }
        }
    }

    void add(const std::string& file, int line, const char* rule, const std::string& hint)
    {
        faults_.push_back(Fault{file, line, rule, hint});
    }

    void checkFile(const std::string& rel)
    {
        if (EndsWith(rel, ".ui")) add(rel, 1, "ui-file", kHintUi);
        if (Mentions(rel, false)) add(rel, 1, "doc-mention", kHintSpec);
        if (!IsText(rel)) return;

        const Place place = Classify(rel);
        const bool code = IsCode(rel);
        const bool docs = EndsWith(rel, ".md");
        const bool controller = code && isController(rel, place);
        std::ifstream in(root_ / rel, std::ios::binary);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (Mentions(line, docs) && !Allowed(line, "doc-mention")) add(rel, n, "doc-mention", kHintSpec);
            if (code) checkCodeLine(rel, place, line, n);
            if (controller) checkControllerLine(rel, line, n);
        }
    }

    // A controller of a screen folder: `<x>.h` or `<x>.cpp` beside a `<x>form.h`, or a `*grid` file.
    bool isController(const std::string& rel, const Place& place) const
    {
        if (!ScreenZone(place.zone) || !(EndsWith(rel, ".h") || EndsWith(rel, ".cpp"))) return false;
        const fs::path path(rel);
        const std::string stem = path.stem().string();
        return EndsWith(stem, "grid") || fs::exists(root_ / path.parent_path() / (stem + "form.h"));
    }

    void checkControllerLine(const std::string& rel, const std::string& line, int n)
    {
        std::smatch inc;
        if (!std::regex_search(line, inc, kIncludeRe) || Allowed(line, "controller")) return;
        const char bracket = inc[1].str()[0];
        const std::string target = inc[2].str();
        if (WidgetInclude(bracket, target)) {
            add(rel, n, "controller", kHintController);
        } else if (bracket == '"' && !isController(target, Classify(target))) {  // a controller is checked itself
            const std::string way = widgetWay(target);
            if (!way.empty())
                add(rel, n, "controller", "includes " + target + ", which reaches " + way + ": " + kHintController);
        }
    }

    // How a project header reaches Qt or the widget layer through its includes ("a.h -> <QString>"),
    // or "" when it does not (or is not in the tree). An include line with the controller escape does
    // not count; a header met again on an include cycle counts as clean while it is being followed.
    std::string widgetWay(const std::string& header)
    {
        const auto known = ways_.find(header);
        if (known != ways_.end()) return known->second;
        ways_[header] = "";
        std::ifstream in(root_ / header, std::ios::binary);
        std::string line, way;
        while (way.empty() && std::getline(in, line)) {
            std::smatch inc;
            if (!std::regex_search(line, inc, kIncludeRe) || Allowed(line, "controller")) continue;
            const char bracket = inc[1].str()[0];
            const std::string target = inc[2].str();
            if (WidgetInclude(bracket, target)) {
                way = bracket == '<' ? "<" + target + ">" : target;
            } else if (bracket == '"') {
                const std::string further = widgetWay(target);
                if (!further.empty()) way = target + " -> " + further;
            }
        }
        ways_[header] = way;
        return way;
    }

    void checkCodeLine(const std::string& rel, const Place& place, const std::string& line, int n)
    {
        const std::string code = line.substr(0, line.find("//"));
        std::smatch inc;
        const bool isInclude = std::regex_search(line, inc, kIncludeRe);
        const bool stdOnly = StdOnly(place.zone);

        if (stdOnly && !Allowed(line, "qt")) {
            const bool qtInclude = isInclude && inc[2].str().rfind('Q', 0) == 0;
            if (qtInclude || (!isInclude && std::regex_search(code, kQtUseRe))) add(rel, n, "qt", kHintQt);
        }
        if (ScreenZone(place.zone) && code.find('Q') != std::string::npos &&
            std::regex_search(code, kBareWidgetRe) && !Allowed(line, "bare-widget"))
            add(rel, n, "bare-widget", kHintBareWidget);
        if (isInclude && inc[1] == "\"") checkInclude(rel, place, inc[2].str(), line, n);
        checkJobCode(rel, code, line, n);
        noteConstants(rel, code, line, n);
        checkCodedField(rel, code, line, n);
        checkRounding(rel, place, line, code, n);
    }

    // The integer constants a line declares (outside the job codes' own rule), with a value other
    // than 0, kept until the whole tree has shown which of them a coded field is given.
    void noteConstants(const std::string& rel, const std::string& code, const std::string& line, int n)
    {
        if (code.find('k') == std::string::npos) return;
        std::smatch type;
        if (!std::regex_search(code, type, kIntConstantRe)) return;
        const std::string rest = type.suffix().str();
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), kConstantNameRe); it != std::sregex_iterator(); ++it) {
            std::string value = (*it)[2].str();
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
            if (value == "0") continue;
            declared_.push_back(Declared{(*it)[1].str(), rel, n, Allowed(line, "code-home")});
        }
    }

    // A coded field compared with a number; the names that coded fields are compared with or given.
    void checkCodedField(const std::string& rel, const std::string& code, const std::string& line, int n)
    {
        if (!NamesCodedField(code)) return;
        if ((std::regex_search(code, kFieldNumberRe) || std::regex_search(code, kNumberFieldRe)) &&
            !Allowed(line, "code-number"))
            add(rel, n, "code-number", kHintCodeNumber);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), kFieldNameRe); it != std::sregex_iterator(); ++it)
            given_[(*it)[2].str()].insert(HomeOf((*it)[1].str()));
        for (auto it = std::sregex_iterator(code.begin(), code.end(), kNameFieldRe); it != std::sregex_iterator(); ++it)
            given_[(*it)[1].str()].insert(HomeOf((*it)[2].str()));
    }

    // A constant that a coded field is compared with or given, declared outside that field's home.
    void addCodeCopies()
    {
        for (const Declared& d : declared_) {
            const auto homes = given_.find(d.name);
            if (homes == given_.end() || d.allowed) continue;
            for (const std::string& home : homes->second)
                if (d.file != home) {
                    add(d.file, d.line, "code-home", kHintCodeHome);
                    break;
                }
        }
    }

    // A job code declared anywhere but in its home.
    void checkJobCode(const std::string& rel, const std::string& code, const std::string& line, int n)
    {
        if (rel == kJobCodeHome || (code.find("Job") == std::string::npos && code.find("PrintSub") == std::string::npos))
            return;
        std::smatch type;
        if (!std::regex_search(code, type, kIntConstantRe)) return;
        const std::string rest = type.suffix().str();
        if (std::regex_search(rest, kJobCodeNameRe) && !Allowed(line, "code-home")) add(rel, n, "code-home", kHintCodeHome);
    }

    // The rounding arithmetic written out anywhere but core/vb (comments may show it).
    void checkRounding(const std::string& rel, const Place& place, const std::string& line, const std::string& code,
                       int n)
    {
        if (place.zone == Zone::Other || (place.zone == Zone::Core && place.coreFolder == "vb")) return;
        if (code.find("0.5") == std::string::npos) return;
        if ((std::regex_search(code, kRoundBackRe) || std::regex_search(code, kRoundCountRe)) &&
            !Allowed(line, "inline-rounding"))
            add(rel, n, "inline-rounding", kHintRounding);
    }

    void checkInclude(const std::string& rel, const Place& from, const std::string& target, const std::string& line,
                      int n)
    {
        const Place to = Classify(target);
        if (const char* hint = UpwardHint(from.zone, to.zone); hint && !Allowed(line, "upward-include"))
            add(rel, n, "upward-include", hint);
        if (from.zone == Zone::Core && to.zone == Zone::Core && !CoreMayUse(from.coreFolder, to.coreFolder) &&
            !Allowed(line, "core-line")) {
            std::string hint = "core/" + from.coreFolder + " may not use core/" + to.coreFolder + ": " + kHintCoreLine;
            if (!KnownCoreFolder(from.coreFolder) || !KnownCoreFolder(to.coreFolder))
                hint = "a core folder that is not on core's line: place it on the line in this check";
            add(rel, n, "core-line", hint);
        }
    }

    // An integer constant declared with a value other than 0.
    struct Declared {
        std::string name, file;
        int line;
        bool allowed;  // the line carries the code-home escape
    };

    fs::path root_;
    std::vector<Fault> faults_;
    std::vector<Declared> declared_;
    std::map<std::string, std::set<std::string>> given_;  // constant -> homes of the fields given it
    std::map<std::string, std::string> ways_;  // widgetWay of each header followed
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !fs::is_directory(argv[1])) {
        std::cerr << "usage: kelvo_layer_check <source root>\n";
        return 2;
    }
    const std::vector<Fault> faults = Checker(argv[1]).run();
    for (const Fault& f : faults) std::cout << f.file << ':' << f.line << ": " << f.rule << ": " << f.hint << '\n';
    if (faults.empty()) {
        std::cerr << "layer check passed\n";
        return 0;
    }
    std::cerr << "layer check: " << faults.size() << " fault(s)\n";
    return 1;
}
