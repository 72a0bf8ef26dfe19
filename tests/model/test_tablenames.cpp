// Every model table registers under its member's own name, once: the project reader, the writer and
// the tests look tables up by that name, so a copied declaration such as
//     PondTable<float> PondDepth{"PondArea", Grp::Main};
// would silently hand them the wrong table.
// GCC 12 at -O1 (the sanitizer build) warns falsely that <regex>'s automaton may copy an
// uninitialised std::function; the warning is inlined from the headers into this file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/model/model.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

struct Declaration {
    std::string where;  // "core/model/outlettables.h:75"
    std::string member;
    std::string name;   // the name it registers under
};

// Every table declaration `Member{"Name", Grp::...}` in core's headers (comments left out).
std::vector<Declaration> ScanDeclarations()
{
    const fs::path root = fs::path(KELVO_SOURCE_DIR);
    const std::regex decl(R"re(\b([A-Za-z_]\w*)\s*\{\s*"([^"]*)"\s*,\s*Grp::)re");
    std::vector<Declaration> out;
    for (const auto& e : fs::recursive_directory_iterator(root / "core")) {
        if (e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            for (std::sregex_iterator m(code.begin(), code.end(), decl), end; m != end; ++m)
                out.push_back({fs::relative(e.path(), root).string() + ":" + std::to_string(n), (*m)[1], (*m)[2]});
        }
    }
    return out;
}

TEST(TableNames, EachTableRegistersOnceUnderItsMemberName)
{
    const std::vector<Declaration> decls = ScanDeclarations();
    for (const Declaration& d : decls) EXPECT_EQ(d.name, d.member) << d.where;

    Model m;
    std::map<std::string, int> registered;
    for (const TableBase* t : m.tables()) ++registered[t->name()];
    for (const auto& [name, count] : registered) EXPECT_EQ(count, 1) << name << " is registered " << count << " times";

    // The scan saw exactly the tables the Model registers: a declaration the scan cannot read (split
    // over lines, written another way) shows here instead of escaping the name check.
    std::vector<std::string> scanned;
    for (const Declaration& d : decls) scanned.push_back(d.member);
    std::vector<std::string> names;
    for (const TableBase* t : m.tables()) names.push_back(t->name());
    std::sort(scanned.begin(), scanned.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(scanned, names);
}

}  // namespace
}  // namespace kelvo
