// The layer check finds what it is there to find: a tiny tree with one upward include and one bare
// QLineEdit in a screen gives exactly those two faults, and an escape comment silences only the rule
// it names; controllers that include Qt or the widget layer, directly or through a header, are found;
// the rounding arithmetic written out beside core/vb is refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A temporary source tree, removed when the test ends.
class TinyTree {
public:
    TinyTree()
    {
        std::string pattern = (fs::temp_directory_path() / "kelvo-layer-check-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    ~TinyTree() { fs::remove_all(root_); }

    void write(const std::string& rel, const std::string& text) const
    {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel, std::ios::binary) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

struct CheckRun {
    int status = -1;
    std::vector<std::string> faults;  // "file:line: rule", the hint cut off
};

CheckRun RunCheck(const fs::path& root)
{
    CheckRun r;
    const std::string cmd = std::string("'") + KELVO_LAYER_CHECK + "' '" + root.string() + "' 2>/dev/null";
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return r;
    char buf[1024];
    while (std::fgets(buf, sizeof buf, out)) {
        std::string line(buf);
        std::size_t rule = line.find(": ");
        std::size_t hint = rule == std::string::npos ? rule : line.find(": ", rule + 2);
        r.faults.push_back(line.substr(0, hint));
    }
    const int status = pclose(out);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// One clean file per layer, as the real tree writes them; the screen's line 5 and the widget
// layer's line 3 are the planted faults.
void WriteTree(const TinyTree& t, const std::string& screenLine5)
{
    t.write("core/vb/vbmath.h", "#pragma once\n#include <cmath>\ninline double QN(double q) { return q; }\n");
    t.write("core/model/model.h", "#pragma once\n#include \"core/vb/vbmath.h\"\nstruct Model {};\n");
    t.write("core/files/paths.cpp", "#include \"core/model/model.h\"\n#include \"core/seams/prompt.h\"\n");
    t.write("core/seams/prompt.h", "#pragma once\n#include \"core/model/model.h\"\n");
    t.write("report/canvas/drawsurface.h", "#pragma once\n#include \"core/vb/vbmath.h\"\n");
    t.write("gui/numericfield.h",
            "#pragma once\n#include <QLineEdit>\nclass NumericField : public QLineEdit {};\n");
    t.write("gui/flexgrid.cpp",
            "#include <QTableWidget>\n#include \"gui/numericfield.h\"\n#include \"app/network/mainwindow.h\"\n"
            "QTableWidget* MakeView() { return new QTableWidget; }\n");
    t.write("app/network/mainwindow.h", "#pragma once\n#include <QMainWindow>\nclass QLineEdit;\n");
    t.write("app/network/mainwindow.cpp",
            "#include \"app/network/mainwindow.h\"\n#include \"gui/numericfield.h\"\n#include \"core/model/model.h\"\n"
            "void Build(QWidget* w, QLineEdit* given) {\n" +
                screenLine5 + "\n    auto* field = new NumericField(w);\n}\n");
    t.write("tests/app/network/test_mainwindow.cpp", "#include <QLineEdit>\nQLineEdit probe;\n");
}

TEST(LayerCheck, FindsThePlantedFaultsAndHonoursTheEscapeOfTheirRule)
{
    const std::string bare = "    auto* edit = new QLineEdit(w);";
    const std::vector<std::string> both = {"app/network/mainwindow.cpp:5: bare-widget", "gui/flexgrid.cpp:3: upward-include"};
    const struct {
        std::string line5;
        int status;
        std::vector<std::string> faults;
    } cases[] = {
        {bare, 1, both},
        {bare + "  // layer-check: allow bare-widget — the old box needs its own key handling", 1,
         {"gui/flexgrid.cpp:3: upward-include"}},
        {bare + "  // layer-check: allow qt — names another rule", 1, both},
        {bare + "  // layer-check: allow bare-widget", 1, both},  // an escape without a reason
    };
    for (const auto& c : cases) {
        TinyTree tree;
        WriteTree(tree, c.line5);
        const CheckRun r = RunCheck(tree.root());
        EXPECT_EQ(r.status, c.status) << c.line5;
        EXPECT_EQ(r.faults, c.faults) << c.line5;
    }
}

// A controller (`<x>.h`/`.cpp` beside `<x>form.h`, every `*grid` file) may include gui/headless but
// no Qt header and no other gui/ header, neither itself nor through a project header; forms, views and
// files without a form beside them may. The rainfall controller's line 4 is the case that varies.
TEST(LayerCheck, ControllersIncludeNoQtNorTheWidgetLayerAlsoThroughAHeader)
{
    const auto plant = [](const TinyTree& t, const std::string& controllerLine4) {
        t.write("gui/navigator.h", "#pragma once\n#include <QString>\n");
        t.write("gui/headless/route.h", "#pragma once\n#include <string>\n");
        t.write("input/outlet/outletsheet.h", "#pragma once\n#include \"gui/navigator.h\"\n");
        t.write("chains/chainroutes.h", "#pragma once\n#include \"gui/headless/route.h\"\n");
        t.write("input/rain/kouujoken.h", "#pragma once\n#include <string>\n#include \"gui/headless/route.h\"\n" +
                                              controllerLine4 + "\n");
        t.write("input/rain/kouujoken.cpp", "#include \"input/rain/kouujoken.h\"\n#include <QString>\n");
        t.write("input/rain/kouujokenform.h", "#pragma once\n#include <QDialog>\n#include \"gui/navigator.h\"\n");
        t.write("input/leveltable/hfvgrid.h", "#pragma once\n#include \"chains/chainroutes.h\"\n#include \"gui/flexgrid.h\"\n");
        t.write("input/leveltable/hfvgridview.h", "#pragma once\n#include \"gui/flexgrid.h\"\n");
        t.write("app/network/mainwindow.h", "#pragma once\n#include <QPointer>\n#include \"input/outlet/outletsheet.h\"\n");
    };
    const std::vector<std::string> always = {"input/leveltable/hfvgrid.h:3: controller",
                                             "input/rain/kouujoken.cpp:2: controller"};
    const auto with = [&always](const std::string& fault) {
        std::vector<std::string> faults = always;
        faults.push_back(fault);  // the faults come sorted by file: kouujoken.cpp before kouujoken.h
        return faults;
    };
    const struct {
        std::string line4;
        std::vector<std::string> faults;
    } cases[] = {
        {"#include \"chains/chainroutes.h\"", always},
        {"#include <QRect>", with("input/rain/kouujoken.h:4: controller")},
        {"#include \"gui/numericfield.h\"", with("input/rain/kouujoken.h:4: controller")},
        {"#include \"input/outlet/outletsheet.h\"", with("input/rain/kouujoken.h:4: controller")},
        {"#include \"input/outlet/outletsheet.h\"  // layer-check: allow controller — kept until the sheet splits",
         always},
        {"#include \"input/outlet/outletsheet.h\"  // layer-check: allow qt — names another rule",
         with("input/rain/kouujoken.h:4: controller")},
    };
    for (const auto& c : cases) {
        TinyTree tree;
        plant(tree, c.line4);
        const CheckRun r = RunCheck(tree.root());
        EXPECT_EQ(r.status, 1) << c.line4;
        EXPECT_EQ(r.faults, c.faults) << c.line4;
    }
}

// Every include points down the floors core/ <- report/ <- gui/headless <- gui/ <- chains/,
// printframe/ <- the screen folders <- app/. One file with one include is planted in a clean tree;
// the upward ones are faults, the downward and sideways ones on a floor are not.
TEST(LayerCheck, IncludesPointDownTheFloors)
{
    const struct {
        std::string file, include;
        std::vector<std::string> faults;
    } cases[] = {
        // nothing outside app/ includes app/
        {"input/rain/kouujoken.cpp", "app/chain/startchain.h", {"input/rain/kouujoken.cpp:1: upward-include"}},
        {"tools/nonuniformflow/futoryukeisan.cpp", "app/network/pitchbox.h",
         {"tools/nonuniformflow/futoryukeisan.cpp:1: upward-include"}},
        {"printframe/zprigraph.cpp", "app/chain/zikeinkei.h", {"printframe/zprigraph.cpp:1: upward-include"}},
        {"chains/pondchains.h", "app/chain/sekkeishurui.h", {"chains/pondchains.h:1: upward-include"}},
        {"gui/form.cpp", "app/network/startup.h", {"gui/form.cpp:1: upward-include"}},
        {"app/chain/pondscreens.cpp", "input/rain/kouujokenform.h", {}},
        // chains/ and printframe/ include no screen folder; chains/ is standard library above gui/headless
        {"chains/pondchains.h", "input/rain/kouujoken.h", {"chains/pondchains.h:1: upward-include"}},
        {"chains/pondchains.h", "printframe/zprintout.h", {"chains/pondchains.h:1: upward-include"}},
        {"chains/pondchains.h", "gui/navigator.h", {"chains/pondchains.h:1: upward-include"}},
        {"chains/pondchains.h", "gui/headless/route.h", {}},
        {"printframe/zprintout.cpp", "lateral/kelvo2iryuryo.h", {"printframe/zprintout.cpp:1: upward-include"}},
        {"printframe/zprintout.cpp", "tools/intensityformula/ikyodo1.h", {"printframe/zprintout.cpp:1: upward-include"}},
        {"printframe/zprintout.cpp", "chains/pondchains.h", {}},
        {"input/rain/kouujoken.cpp", "printframe/zprintout.h", {}},
        {"gui/form.cpp", "chains/pondchains.h", {"gui/form.cpp:1: upward-include"}},
        // report/ includes no gui/ at all, and no Qt
        {"report/pages/main/cover.cpp", "gui/headless/route.h", {"report/pages/main/cover.cpp:1: upward-include"}},
        {"report/print/pageprinter.cpp", "gui/fonts.h", {"report/print/pageprinter.cpp:1: upward-include"}},
        {"report/pages/main/cover.cpp", "<QString>", {"report/pages/main/cover.cpp:1: qt"}},
        {"report/pages/main/cover.cpp", "report/print/pageprinter.h", {}},
        {"gui/headless/route.h", "report/canvas/drawsurface.h", {}},
        {"core/model/model.h", "report/canvas/drawsurface.h", {"core/model/model.h:1: upward-include"}},
    };
    for (const auto& c : cases) {
        TinyTree tree;
        const bool system = c.include.front() == '<';
        tree.write(c.file, "#include " + (system ? c.include : "\"" + c.include + "\"") + "\n");
        const CheckRun r = RunCheck(tree.root());
        EXPECT_EQ(r.status, c.faults.empty() ? 0 : 1) << c.file << " -> " << c.include;
        EXPECT_EQ(r.faults, c.faults) << c.file << " -> " << c.include;
    }
}

// A JobKind, PrintJobKind or PrintJobSubKind code, named kJob*, kPrintJob* or kPrintSub*, is declared
// in core/model/runvalues.h only: one file with one line is planted in an otherwise empty tree. The names are split in the source so
// that this file does not declare them itself.
TEST(LayerCheck, JobCodesAreDeclaredOnlyBesideTheirFields)
{
    const std::string job = "k" "Job";
    const std::string print = "k" "PrintJob";
    const std::string sub = "k" "PrintSub";
    const struct {
        std::string file, line;
        std::vector<std::string> faults;
    } cases[] = {
        {"core/model/runvalues.h", "inline constexpr int16_t " + job + "InletTool = 6;", {}},
        {"tools/inlet/oorfis.h", "inline constexpr int16_t " + job + "InletTool = 6;", {"tools/inlet/oorfis.h:1: code-home"}},
        {"tools/menu/zsonotakeisan.cpp", "constexpr int16_t kAreaFourDecimals = 1, " + print + "Inlet = 4;",
         {"tools/menu/zsonotakeisan.cpp:1: code-home"}},
        {"tools/toc/tocframe.h", "inline constexpr int16_t " + sub + "Toc = 0;", {"tools/toc/tocframe.h:1: code-home"}},
        {"chains/pondchains.h", "static const int " + print + "Rit =", {"chains/pondchains.h:1: code-home"}},
        {"tests/pdf/test_inletreportpdf.cpp", "constexpr auto " + job + "Tool = 6;",
         {"tests/pdf/test_inletreportpdf.cpp:1: code-home"}},
        {"tools/inlet/oorfis.h", "inline constexpr int16_t " + job + "InletTool = 6;  // layer-check: allow code-home — kept while it moves",
         {}},
        // uses of the codes, and constants that are no codes
        {"tools/menu/zsonotakeisan.cpp", "    m_.JobKind = " + job + "InletTool;", {}},
        {"tools/menu/zsonotakeisan.cpp", "    const int16_t kind = m.JobKind == " + job + "Rit ? 1 : 2;", {}},
        {"tools/menu/zsonotakeisan.cpp", "    const bool rit = " + job + "Rit == m.JobKind;", {}},
        {"gui/headless/printjob.h", "inline const std::string " + print + "Program = \"KELVO\";", {}},
        {"tools/inlet/oorfis.h", "// inline constexpr int16_t " + job + "InletTool = 6;", {}},
    };
    for (const auto& c : cases) {
        TinyTree tree;
        tree.write(c.file, c.line + "\n");
        const CheckRun r = RunCheck(tree.root());
        EXPECT_EQ(r.status, c.faults.empty() ? 0 : 1) << c.file << ": " << c.line;
        EXPECT_EQ(r.faults, c.faults) << c.file << ": " << c.line;
    }
}

// A code of the coded fields (JobKind, PrintJobKind, ReturnContext, CircularOrificeCalc ...) under
// another name: a constant that a field is compared with or given anywhere in the tree is a code of
// that field, refused where it is declared outside the field's header; 0 ("none") is no code. The
// field compared with a number is refused wherever it stands. The field names are split in the source
// so that this file neither declares a code nor compares one.
TEST(LayerCheck, CodesAreNamedInTheirFieldsHeaderAndComparedByName)
{
    const std::string ret = "Return" "Context", circ = "Circular" "OrificeCalc", print = "Print" "JobKind";
    const std::string use = "printframe/reportjob.cpp";
    const struct {
        std::string what, file, declaration, useLine;
        std::vector<std::string> faults;
    } cases[] = {
        {"a print job's code under a name of its own", use, "constexpr int16_t kMainReport = 1;",
         "    if (m." + print + " != kMainReport) return;", {use + ":1: code-home"}},
        {"the same code given to the field elsewhere", "printframe/kprinter.cpp", "constexpr int kMainReport = 1;",
         "    m." + print + " = kMainReport;", {"printframe/kprinter.cpp:1: code-home"}},
        {"a way back's code beside its screen", "input/outlet/outletsheet.h", "inline constexpr int16_t kFromInletTool = 4;",
         "    const bool back = kFromInletTool == m_." + ret + ";", {"input/outlet/outletsheet.h:1: code-home"}},
        {"a circular orifice's way in a page", "report/pages/outlet/inflowtankpage.cpp", "constexpr int kAsRect = 1;",
         "    const bool asRect = m." + circ + " == kAsRect;", {"report/pages/outlet/inflowtankpage.cpp:1: code-home"}},
        {"the code in its field's header", "core/model/runvalues.h", "inline constexpr int16_t k" "ReturnFromInletTool = 4;",
         "    if (m." + ret + " == k" "ReturnFromInletTool) return;", {}},
        {"the circular orifice's code in its header", "core/model/projectvalues.h",
         "inline constexpr int16_t k" "CircularAsSquare = 1;", "    if (m." + circ + " != k" "CircularAsSquare) return;", {}},
        {"a constant no coded field is given", use, "constexpr int16_t kPages = 4;", "    if (m.PageCount == kPages) return;", {}},
        {"nothing chosen yet", use, "constexpr int16_t kNone = 0;", "    m." + ret + " = kNone;", {}},
        {"a copy kept on purpose", use, "constexpr int16_t kMainReport = 1;  // layer-check: allow code-home — until the job moves",
         "    if (m." + print + " != kMainReport) return;", {}},
        // compared by number
        {"a way back compared by number", use, "", "    if (m." + ret + " == 61) return;", {use + ":2: code-number"}},
        {"the number first", use, "", "    const bool circle = 2 != m_." + circ + ";", {use + ":2: code-number"}},
        {"in a choice", use, "", "    const float d = m." + circ + " == 1 ? kept : bl;", {use + ":2: code-number"}},
        {"a field compared with 0", use, "", "    if (m." + circ + " == 0) m." + circ + " = kCircularAsCircle;", {}},
        {"a number in a comment", use, "", "    m." + ret + " = 0;  // the load sets " + ret + " == 5 back", {}},
        {"a comparison by number kept on purpose", use, "",
         "    if (m." + ret + " == 61) return;  // layer-check: allow code-number — the old file's value", {}},
    };
    for (const auto& c : cases) {
        TinyTree tree;
        // the declaration on line 1 of its file, the use on line 2 of the job's hand-over
        if (c.file == use) {
            tree.write(use, c.declaration + "\n" + c.useLine + "\n");
        } else {
            tree.write(c.file, c.declaration + "\n");
            tree.write(use, "\n" + c.useLine + "\n");
        }
        const CheckRun r = RunCheck(tree.root());
        EXPECT_EQ(r.status, c.faults.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(r.faults, c.faults) << c.what;
    }
}

// The rounding arithmetic is written once, in core/vb: a planted line that writes it out elsewhere is
// refused, the named call, a truncation, a comment showing the form and core/vb itself are not.
TEST(LayerCheck, RefusesRoundingWrittenOutsideCoreVb)
{
    const struct {
        std::string file, line;
        bool refused;
    } cases[] = {
        {"core/routing/tablerouting.cpp", "double R(double x) { return std::floor(x * 1000 + 0.5) / 1000; }", true},
        {"report/pages/main/routingtable.cpp", "const double q = Int((a - b) * m_.FlowRoundFactor + 0.5001) / m_.FlowRoundFactor;",
         true},
        {"tools/toc/tockadoya.cpp", "m.F = Single(Int(f * 1000.0f + 0.5) / 1000);", true},
        {"anim/animload.cpp", "const bool same = std::floor(v * 1000 + 0.5001) == w;", true},  // a thousandths count
        {"app/results/resultframe.cpp", "const double n = Int(x * 10.0 + 0.5);", true},
        {"core/routing/tablerouting.cpp", "return std::floor(x * 1000 + 0.5) / 1000;  // layer-check: allow "
                                          "inline-rounding — kept as the old table wrote it",
         false},
        {"core/vb/vbmath.h", "inline double Round5(double x, double F) { return Int(x * F + 0.5) / F; }", false},
        {"tests/routing/reference.cpp", "double R(double x) { return std::floor(x * 1000 + 0.5001) / 1000; }", false},
        {"core/routing/tablerouting.cpp", "const double h = Round5To3(x);  // Int(x * 1000 + 0.5) / 1000", false},
        {"core/routing/lateralpond.cpp", "const bool empty = Int(v * kMillimetre) / kMillimetre == 0;", false},
        {"core/calc/hyetograph.cpp", "const double whole = Int(steps * ch + 0.5);", false},
    };
    for (const auto& c : cases) {
        TinyTree tree;
        tree.write(c.file, "#include <cmath>\n" + c.line + "\n");
        const CheckRun r = RunCheck(tree.root());
        const std::vector<std::string> faults =
            c.refused ? std::vector<std::string>{c.file + ":2: inline-rounding"} : std::vector<std::string>{};
        EXPECT_EQ(r.status, c.refused ? 1 : 0) << c.line;
        EXPECT_EQ(r.faults, faults) << c.line;
    }
}

}  // namespace
