// The layer check finds what it is there to find: a tiny tree with one upward include and one bare
// QLineEdit in a screen gives exactly those two faults, and an escape comment silences only the rule
// it names.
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

}  // namespace
