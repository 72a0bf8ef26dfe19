// Path helpers (see paths.h).
#include "core/files/paths.h"

#include <cstddef>

#include "core/vb/utf8.h"

namespace kelvo {

namespace {

// Characters searched for a dot at the end of a name by EnsureExt (a dot and an extension of up
// to 4 characters).
constexpr std::size_t kExtSearchChars = 5;

bool IsSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

// Index of the first character of the file-name part of `path`.
std::size_t FileNameStart(std::string_view path)
{
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return i;
    return 0;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

}  // namespace

PathParts SplitPath(std::string_view path)
{
    const std::size_t start = FileNameStart(path);
    if (start == 0) return {};
    return {std::string(path.substr(0, start)), std::string(path.substr(start))};
}

PathParts SplitExt(std::string_view name)
{
    const std::size_t start = FileNameStart(name);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot < start) return {};
    return {std::string(name.substr(0, dot + 1)), std::string(name.substr(dot + 1))};
}

void EnsureExt(std::string& name, std::string_view ext)
{
    const std::size_t start = FileNameStart(name);
    const std::string_view file = std::string_view(name).substr(start);
    std::string dotExt(1, '.');
    dotExt += ext;

    // 1. Already the extension, in any case.
    if (file.size() >= dotExt.size() &&
        EqualsIgnoringCase(file.substr(file.size() - dotExt.size()), dotExt))
        return;

    // 2. A trailing dot waits for its extension.
    if (!file.empty() && file.back() == '.') {
        name += ext;
        return;
    }

    // 3. Replace a short extension, else append.
    const std::size_t from = Utf8SuffixStart(file, kExtSearchChars);
    const std::size_t dot = file.rfind('.');
    if (dot != std::string_view::npos && dot >= from) name.resize(start + dot);
    name += dotExt;
}

}  // namespace kelvo
