// Sizing of the per-pond tables by allocation group.
#include "core/model/modelalloc.h"

#include <algorithm>
#include <initializer_list>

#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Each entry point picks allocation groups from the model's settings, and one helper walks the
// model's table registry and sizes the tables of those groups. A generation number in the Model,
// stamped on each table as it is sized, links the calls. ModelAlloc and ModelAllocReset raise it
// and size their groups afresh, while ModelAlloc2 and ModelAllocRiverScreen leave it alone and
// fill in just the tables whose stamp is older.
constexpr int kLateralSections = 200;  // channel sections per weir in the second product mode

bool RiverGroupsWanted(const Model& m)
{
    // An unset code counts as on, so river tables exist before the user has chosen.
    return m.RiverConditions == kCodeUnset || m.RiverConditions == kRiverConditionsOn;
}

AllocDims BaseDims(const Model& m)
{
    AllocDims d;
    d.stages = m.stageBound();
    d.ponds = m.MaxPondsPerStage;
    d.weirs = 1;
    d.sections = m.ProductMode == kProductLateral ? kLateralSections : 1;
    return d;
}

// Sizes every table of the groups; with keepCurrent, tables already sized in this allocation
// generation are left as they are.
void AllocGroups(Model& m, std::initializer_list<Grp> groups, bool keepCurrent)
{
    const AllocDims d = BaseDims(m);
    for (TableBase* t : m.tables()) {
        bool wanted = false;
        for (Grp g : groups) wanted = wanted || t->group() == g;
        if (!wanted) continue;
        // A second ModelAlloc2 call for the next pond stops here, so river data already read is
        // not cleared.
        if (keepCurrent && t->generation == m.AllocGeneration) continue;
        t->allocate(d);
        t->generation = m.AllocGeneration;
    }
}

}  // namespace

int Model::stageBound() const { return CInt(StageCount); }

void ModelAlloc(Model& m)
{
    m.ModelAllocated = kFlagOn;
    // Must precede the sizing: groups skipped below keep an older stamp, by which ModelAlloc2
    // knows to size them.
    ++m.AllocGeneration;
    AllocGroups(m, {Grp::Main}, false);
    if (RiverGroupsWanted(m)) AllocGroups(m, {Grp::RiverR, Grp::RiverSeries}, false);
    if (m.RunoffMethod == kRunoffTriangular) AllocGroups(m, {Grp::RunoffM}, false);
    if (m.ProductMode == kProductLateral) AllocGroups(m, {Grp::Lateral}, false);
    if (!(m.ProductMode == kProductLateral || RiverGroupsWanted(m))) return;
    AllocGroups(m, {Grp::ChannelCore, Grp::ChannelShape, Grp::RiverBed}, false);
    if (m.ProductMode == kProductLateral) AllocGroups(m, {Grp::ChannelLat}, false);
}

void ModelAlloc2(Model& m)
{
    AllocGroups(m, {Grp::RiverR, Grp::RiverBed}, true);
    if (m.ProductMode == kProductLateral || RiverGroupsWanted(m)) {
        AllocGroups(m, {Grp::ChannelShape}, true);
        if (m.ProductMode == kProductLateral) AllocGroups(m, {Grp::ChannelLat}, true);
    }
    AllocGroups(m, {Grp::RiverSeries}, true);
}

void ModelAllocRiverScreen(Model& m)
{
    ModelAlloc2(m);
    AllocGroups(m, {Grp::ChannelCore, Grp::ChannelShape}, true);
}

void ModelAllocReset(Model& m)
{
    int most = 1;
    for (int st = 1; st <= std::min(m.stageBound(), kMaxStages); ++st)
        most = std::max<int>(most, m.PondsPerStage(st));
    // Set before AllocGroups, which takes its pond bound from here; stage counts 2, 5 and 3 give
    // 5.
    m.MaxPondsPerStage = static_cast<int16_t>(std::min(most, kMaxPondsPerStage));
    m.ModelAllocated = kFlagOn;
    ++m.AllocGeneration;
    AllocGroups(m,
                {Grp::Main, Grp::RiverR, Grp::RiverSeries, Grp::RunoffM, Grp::Lateral, Grp::ChannelCore,
                 Grp::ChannelShape, Grp::ChannelLat, Grp::RiverBed},
                false);
}

}  // namespace kelvo
