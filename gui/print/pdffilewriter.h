// The file of the PDF writer as it is written: its objects one after another, each at an offset the
// cross-reference table gives, the table and the trailer.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "gui/print/pdfnumbers.h"

namespace kelvo::gui::pdf {

// The file as it is written: its bytes in `out`, the offset of every object begun (objects
// 1..`objects`), and the cross-reference table and trailer that end it.
class FileWriter {
public:
    explicit FileWriter(std::size_t objects) : offsets_(objects + 1, 0) {}
    std::string out;
    void begin(int n)
    {
        offsets_[static_cast<std::size_t>(n)] = out.size();
        Int(out, n);
        out += " 0 obj\n";
    }
    void end() { out += "endobj\n"; }
    void stream(int n, std::string_view dict, const std::string& data)
    {
        begin(n);
        out += "<<\n/Length ";
        Int(out, static_cast<long long>(data.size()));
        out += "\n";
        out += dict;
        out += ">>\nstream\n";
        out += data;
        out += "\nendstream\n";
        end();
    }
    void finish(int root, int info)
    {
        const std::size_t xref = out.size();
        out += "xref\n0 ";
        Int(out, static_cast<long long>(offsets_.size()));
        out += "\n0000000000 65535 f \n";
        char entry[24];
        for (std::size_t n = 1; n < offsets_.size(); ++n) {
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[n]);
            out += entry;
        }
        out += "trailer\n<<\n/Size ";
        Int(out, static_cast<long long>(offsets_.size()));
        out += "\n/Info ";
        Int(out, info);
        out += " 0 R\n/Root ";
        Int(out, root);
        out += " 0 R\n>>\nstartxref\n";
        Int(out, static_cast<long long>(xref));
        out += "\n%%EOF\n";
    }

private:
    std::vector<std::size_t> offsets_;
};

}  // namespace kelvo::gui::pdf
