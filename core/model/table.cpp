// Registration of model tables with the Model under construction.
#include "core/model/table.h"

#include <cstring>

#include "core/vb/utf8.h"

namespace kelvo {

namespace {
// The registry of the Model being constructed on this thread, or nullptr.
thread_local TableRegistry* g_registering = nullptr;
}  // namespace

// Only the address is recorded here; the derived table is not yet constructed, so its virtual
// functions must not be called.
TableBase::TableBase(const char* name, Grp group) : name_(name), group_(group)
{
    TableRegistry::registerTable(this);
}

// Has to run before any table member is constructed, which is why the Model names this base first.
TableRegistry::TableRegistry() { g_registering = this; }

void TableRegistry::registerTable(TableBase* t)
{
    if (!g_registering) return;
    // A distance from the registry stays valid in a copied Model, where a stored pointer would
    // still lead to the source's table.
    g_registering->offsets_.push_back(reinterpret_cast<char*>(t) -
                                      reinterpret_cast<char*>(g_registering));
}

void TableRegistry::closeRegistration()
{
    // Leaves the pointer alone when another registry has since taken over registration on this
    // thread.
    if (g_registering == this) g_registering = nullptr;
}

std::vector<TableBase*> TableRegistry::tables()
{
    std::vector<TableBase*> out;
    out.reserve(offsets_.size());
    for (std::ptrdiff_t off : offsets_)
        out.push_back(reinterpret_cast<TableBase*>(reinterpret_cast<char*>(this) + off));
    return out;
}

std::vector<const TableBase*> TableRegistry::tables() const
{
    std::vector<const TableBase*> out;
    out.reserve(offsets_.size());
    for (std::ptrdiff_t off : offsets_)
        out.push_back(
            reinterpret_cast<const TableBase*>(reinterpret_cast<const char*>(this) + off));
    return out;
}

// Compares the text of the names, case-sensitively, and returns the first match in declaration
// order.
TableBase* TableRegistry::find(const std::string& name)
{
    for (TableBase* t : tables())
        if (name == t->name()) return t;
    return nullptr;
}

std::size_t TableRegistry::tableBytes() const
{
    std::size_t n = 0;
    for (const TableBase* t : tables()) n += t->bytes();
    return n;
}

void Text8::assign(const std::string& utf8)
{
    // Keep at most 8 characters, then pad with blanks.
    constexpr std::size_t kChars = 8;
    std::string out = Utf8Left(utf8, kChars);
    // The cut above keeps the subtraction from going below 0; "AB" gets 6 blanks, and three kanji
    // of 3 bytes each get 5, making 14 bytes.
    out.append(kChars - Utf8CharCount(out), ' ');
    s_ = out;
}

}  // namespace kelvo
