// The preparation both lateral-overflow routings share before their time loop: the computed
// level-discharge table of the start section (Manning), the weir's coefficient set, the pond's
// level table with its volume and area at the crest, and the calculation sections of the weir
// reach: copied afresh from the entered sections on every run, divided at the tracking pitch
// between the two entered end sections when the width changes at a constant rate and between every
// two entered sections when it changes irregularly, with their spacing, bed and crest levels. And the reach's hydraulics over those sections, as the water-surface
// tracking asks for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/routing/lateraloverflow.h"
#include "core/routing/lateralsection.h"
#include "core/routing/lateraltracking.h"

namespace kelvo::lateral {

// Run values the set-up hands to the routing.
struct ReachRun {
    float levelStep = 0;        // level step of the computed start table (m)
    double startOffset = 0;     // distance from section 1 to the weir's downstream end (m)
    double crestVolume = 0;     // pond volume at the weir crest (m3)
    double crestArea = 0;       // pond area at the weir crest (m2), levels-and-areas tables only
    float alphaOverG = 0;       // velocity-head correction coefficient over g
    bool divided = false;       // weir 1's reach was divided between its two entered sections
};

// Runs the shared preparation for pond (CurStage, CurPond): tolerances, PondKind 1, the computed
// start table (StartTableMode 1), RainDurationMin and RainPitch, the weir coefficients, the start
// offset, the level table (LatLevelTablePrep) and the crest volume and area (pond type 13: one
// weir, no table), the run counts cleared, and for every weir the calculation sections (copied from
// the entered ones; with SectionDataKind 1 divided between the two end sections under WidthChangeRule
// 1 and between every two entered sections under WidthChangeRule 2), PointDx, WeirDownPoint,
// PointBedLevel and PointCrestLevel. `halfUpSpacing` rounds PointDx with + 0.5 (the direct
// routing) instead of + 0.5001. Returns false, with nothing routed, when a division would need
// more than kMaxReachSections (lateralreach.h) sections or the pitch is negative.
bool LateralReachSetup(Model& m, bool halfUpSpacing, ReachRun& run);

// The start section's level for a discharge where the program computes its level-discharge table
// from the section (StartTableMode 1): Manning's formula solved for the level directly, within a
// micrometre, so that no reading between the table's rows shifts the channel's levels.
class StartRating {
public:
    // The rating of pond (CurStage, CurPond)'s start section; none where its table is typed, its
    // sections are tables, or it has no slope or roughness (the table is read then).
    static std::optional<StartRating> Computed(const Model& m);
    // The lowest level that carries discharge q (the level never falls as q rises); the bed for q <= 0.
    float level(double q) const;

private:
    const Model* m_ = nullptr;
    float bed_ = 0, slope_ = 0, roughness_ = 0;
    std::vector<double> breaks_;  // depths of the bank and berm tops (or points), rising
};

// The sections of weir w of the current pond as the tracking reads them (index 0 = section 1).
std::vector<ReachSection> ReachSections(const Model& m, int w);

// The hydraulics of weir w's calculation sections at a channel level: by SectionDataKind the
// single, compound or coordinate section with the weir plane above the crest, or the section's
// level-width (and perimeter) table; the overflow per metre at the step's pond level; the critical
// level of single, compound and coordinate sections. The sections are read once on construction.
class ModelReach : public ReachHydraulics {
public:
    ModelReach(const Model& m, int w);
    void section(int k, float level, SectionFlow& io) override;
    float overflow(int k, float level, float previous) override;
    std::optional<double> critical(int k, float level, double q) override;

private:
    std::optional<double> CoordinateCritical(int k, double q);
    struct Section {
        int shape = 1;
        Banks banks;
        float B = 0, bed = 0;
        double crest = 1000;
        std::vector<float> x, y;          // coordinate section
        std::vector<float> z, b, s;       // table section
    };
    std::vector<Section> sections_;
    float kind_ = 1;
    int16_t pondSide_ = 0, revetment_ = 0;
    WeirCoefficients coefficients_;
    double keptCoefficient_ = 0;
    bool floorAtCrest_ = false;
};

}  // namespace kelvo::lateral
