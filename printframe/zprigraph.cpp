// The graph-data export's rules (see zprigraph.h).
#include "printframe/zprigraph.h"

#include "core/calc/network.h"
#include "core/files/paths.h"
#include "core/files/resultfile.h"
#include "report/pages/graphs/graphdata.h"

namespace kelvo::gui {

namespace {

constexpr int kCancelled = 32755;  // DialogErrNo of a cancelled dialog

// Lowers ASCII letters only. Bytes of multi-byte UTF-8 characters pass unchanged and the length
// stays the same, so a position found in the lowered copy also fits the original, which
// GraphCsvProposal relies on.
std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// `s` without leading and trailing blanks.
std::string TrimBlanks(const std::string& s)
{
    // A text of blanks alone has no first character to keep and comes back empty, which save()
    // then takes as a cancelled dialog.
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool IsLateral(const Model& m)
{
    const int type = m.PondType(m.CurStage, m.CurPond);
    return (type == 11 || type == 12) && m.ProductMode == kProductLateral;
}

}  // namespace

std::string GraphCsvProposal(const std::string& path, const std::string& suffix)
{
    PathParts parts = SplitPath(path);
    if (parts.folder.empty() && parts.file.empty()) parts.file = path;  // a bare name
    std::string name = parts.file;
    const std::size_t at = Lower(name).find(Lower(suffix));
    // Without this cut a remembered "Pond_hfvgraph.csv" would be proposed as
    // "Pond_hfvgraph_hfvgraph.csv". The match ignores ASCII case and leaves "Pond.", which the
    // next line shortens to "Pond".
    if (at != std::string::npos) name = name.substr(0, at) + ".";
    return parts.folder + name.substr(0, name.find('.')) + suffix;
}

bool WriteGraphData(Model& m, int kind, std::string* error)
{
    if (kind != kGraphHv && !IsLateral(m)) {
        // a result file that does not fit the pond's data writes nothing: the reader's message says why
        std::string place;
        // Only Refused stops the export; with another status it goes on with the tables as they
        // then stand.
        if (ReadPondResults(m, PondResultBounds(m, m.CurStage, m.CurPond), &place) == StageResultStatus::Refused) {
            if (error) *error = StageResultRefusal(m.CurStage, m.CurPond, place);
            return false;
        }
    }
    return report::GraphDataExport(m, kind, error);
}

GraphExport::GraphExport(Model& m, Prompt& prompt, FileChooser& files, GraphDataWriter writer)
    : m_(m), prompt_(prompt), files_(files), writer_(std::move(writer))
{
}

void GraphExport::open()
{
    if (m_.GraphDataSaved == 0) m_.GraphDataSaved = 1;
}

std::string GraphExport::suffix(int kind) const
{
    if (kind == kGraphHv) return kHvGraphSuffix;
    return IsLateral(m_) ? kLateralGraphSuffix : kFloodGraphSuffix;
}

void GraphExport::save(int kind)
{
    if (!writer_) {
        prompt_.message(kGraphExportNotReady);
        return;
    }
    const bool noPond = m_.CurStage == 0;
    // noPond is tested first, so the peak inflow is not looked up for stage 0. A zero peak blocks
    // only the flood graph, since the level-volume curve needs no routing.
    if (noPond || (kind == kGraphFlood && m_.PeakInflow(m_.CurStage, m_.CurPond) == 0)) {
        prompt_.message(kNoGraphData);
        return;
    }
    // A reference into the model: the assignment below puts the new path where the writer looks
    // for it. The path is kept even when the write then fails, and is the next proposal.
    std::string& stored = kind == kGraphHv ? m_.HvGraphCsvPath : m_.FloodGraphCsvPath;
    const PathParts proposal = SplitPath(GraphCsvProposal(stored.empty() ? m_.DataFileName : stored, suffix(kind)));
    std::string chosen = files_.saveFile({kGraphSaveTitle, proposal.folder, proposal.file, kGraphCsvFilter});
    chosen = TrimBlanks(chosen);
    m_.DialogErrNo = chosen.empty() ? kCancelled : 0;
    if (chosen.empty()) return;
    EnsureExt(chosen, "csv");
    stored = chosen;
    m_.GraphDataSaved = 1;
    std::string error;
    // The flag follows the latest attempt, so a failed write after a good one takes the done mark
    // away again.
    const bool written = writer_(m_, kind, &error);
    (kind == kGraphHv ? hvDone_ : floodDone_) = written;
    if (!written) {
        prompt_.refuse(error.empty() ? kGraphWriteFailed : kGraphWriteFailed + "\r\n" + error);
    }
}

void GraphExport::back() { m_.GraphDataSaved = 0; }

}  // namespace kelvo::gui
