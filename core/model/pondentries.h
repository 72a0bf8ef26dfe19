// The entries of one pond in the model: every table of the registry indexed (stage, pond, ...),
// whole with all its inner elements, and the fixed per-pond tables PondFilePath, HydroFloodName,
// PondFacilityClass, CombinedUse, PondLinkTime, PeakInflowStep and PondResultCaptions. They move
// together past deleted ponds (MovePondData), and a pond's input chain keeps them as it found them
// (PondSnapshot) to put them back when it is left without its save step. The pond of the second
// product mode also keeps, in values of the whole model, what its data file holds besides its
// tables (the pitches, the standards, the side of the river, ...): its snapshot takes those too.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/model/model.h"

namespace kelvo {

// What a table of the registry is led by: the pond index pair, the stage alone, or a kind this
// file does not know (a new element type or inner rank that neither the move nor the snapshot
// would take).
enum class TableLead { Pond, Stage, Unknown };
TableLead LeadOf(const TableBase& t);

// Copies every per-pond entry of pond (st, from) over pond (st, to). A table not sized for those
// indices is left alone.
void MovePondData(Model& m, int st, int from, int to);

// Every per-pond entry of one pond as it stood when the snapshot was taken.
class PondSnapshot {
public:
    // Takes pond (st, p) of `m`; in the second product mode also the values of the whole model that
    // the pond's data file holds (the stage's entries of its stage tables among them) and the chain's
    // hold on that file (DataFileName, InputOrigin, InputCaption, StandardsChosen).
    PondSnapshot(const Model& m, int st, int p);
    ~PondSnapshot();
    PondSnapshot(PondSnapshot&&) noexcept;
    PondSnapshot& operator=(PondSnapshot&&) noexcept;

    int stage() const { return st_; }
    int pond() const { return p_; }

    // Puts the pond back into `m`, the model it was taken from (or a copy of it): every element of
    // the pond that a table holds now takes its value of the snapshot, or its cleared value where
    // the table did not hold it then. A series cut shorter since is first grown back to its length
    // then. The other ponds are not touched. A second-mode snapshot puts its values of the whole
    // model back as well.
    void restore(Model& m) const;

    class Slice;
    class Wide;

private:
    int st_;
    int p_;
    std::vector<std::pair<std::size_t, std::unique_ptr<Slice>>> tables_;  // by registry position
    std::vector<std::unique_ptr<Slice>> fixed_;                            // the fixed tables, in order
    std::unique_ptr<Wide> wide_;  // the second mode's values of the whole model; none in the first
};

}  // namespace kelvo
