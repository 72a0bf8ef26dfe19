// The calculation sections copied from a reach's entered sections: everything of a section by
// dimensions with its points, only the name, distance, roughness and weir slope of a section by a
// table, and nothing beyond the tables' room.
#include "core/routing/lateralcalcsections.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/routing/lateral_fixture.h"

namespace kelvo::lateral {
namespace {

TEST(LateralCalcSections, CopiesWhatTheSectionsKindCarries)
{
    for (const float kind : {kSectionKindDimensions, kSectionKindWidthTable}) {
        SCOPED_TRACE(kind);
        auto model = std::make_unique<Model>();
        Model& m = *model;
        fixture::BuildLateralPond(m, fixture::LateralPond{.coordinates = true});
        m.SectionDataKind(1, 1, 1) = kind;
        m.ChannelSectionName(1, 1, 1, 2) = "上流端";
        m.ChannelSectionHUR(1, 1, 1, 2) = 1.5f;
        m.SectionWeirSlope(1, 1, 1, 2) = 750.0f;
        // what an earlier run left
        m.CalcSectionB(1, 1, 1, 2) = -1.0f;
        m.CalcSectionHUR(1, 1, 1, 2) = -1.0f;
        m.CalcSectionShape(1, 1, 1, 2) = -1.0f;
        m.ChannelSectionPointCount(1, 1, 1, 2) = -1.0f;
        m.ChannelSectionX(1, 1, 1, 2, 1) = -1.0f;
        CopyCalcSections(m, 1, 1, 1);

        const bool dims = kind == kSectionKindDimensions;
        EXPECT_EQ(m.CalcSectionCount(1, 1, 1), 2.0f);
        EXPECT_EQ(m.CalcSectionName(1, 1, 1, 2), "上流端");
        EXPECT_EQ(m.CalcSectionDistance(1, 1, 1, 2), 20.0);
        EXPECT_EQ(m.CalcSectionRoughness(1, 1, 1, 2), m.ChannelSectionRoughness(1, 1, 1, 2));
        EXPECT_EQ(m.CalcSectionWeirSlope(1, 1, 1, 2), 750.0f);
        EXPECT_EQ(m.CalcSectionB(1, 1, 1, 2), dims ? m.ChannelSectionB(1, 1, 1, 2) : -1.0f);
        EXPECT_EQ(m.CalcSectionHUR(1, 1, 1, 2), dims ? 1.5f : -1.0f);
        EXPECT_EQ(m.CalcSectionShape(1, 1, 1, 2), dims ? kSectionShapeCoordinates : -1.0f);
        EXPECT_EQ(m.ChannelSectionPointCount(1, 1, 1, 2), dims ? 4.0f : -1.0f);
        EXPECT_EQ(m.ChannelSectionX(1, 1, 1, 2, 1), dims ? 0.0f : -1.0f);
    }
}

TEST(LateralCalcSections, SectionsBeyondTheTablesAreSkipped)
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    fixture::BuildLateralPond(m, fixture::LateralPond{});
    const int room = m.CalcSectionName.ubound(4);
    m.ChannelSectionCount(1, 1, 1) = static_cast<float>(room + 5);
    EXPECT_NO_THROW(CopyCalcSections(m, 1, 1, 1));
    EXPECT_EQ(m.CalcSectionCount(1, 1, 1), static_cast<float>(room + 5));
    EXPECT_EQ(m.CalcSectionDistance(1, 1, 1, 2), 20.0);
}

}  // namespace
}  // namespace kelvo::lateral
