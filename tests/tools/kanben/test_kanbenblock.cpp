// The simplified-method data block's resets (record read, new data), the ti unit and the hundreds
// rounding of adopted volumes.
#include "tools/kanben/kanbenblock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kelvo {
namespace {

// Every row of every row table filled with values that are not empty.
void FillRows(KanbenTool& t)
{
    // Rows count from 1. A row table added to the block needs a value here and a test in RowEmpty,
    // or its clearing goes unchecked.
    for (int r = 1; r <= kKanbenRows; ++r) {
        t.KanbenRowZone(r) = 1;
        t.KanbenSubCoef(r) = 0.5f;
        t.KanbenSubBasinQ(r) = 1, t.KanbenSubTrenchQ(r) = 2, t.KanbenSubBasinN(r) = 3, t.KanbenSubTrenchN(r) = 4;
        t.KanbenSubPavementQ(r) = 5, t.KanbenSubPavementN(r) = 6;
        t.KanbenFacilityName(r) = "施設" + std::to_string(r);
        t.KanbenFacArea(r) = 7, t.KanbenFacVolume(r) = 8, t.KanbenFacQ(r) = 9, t.KanbenFacRc(r) = 10;
    }
}

// True only when each table is empty in row r, so one value left behind makes a cleared row fail.
// For a kept row, false says that something in it remains.
bool RowEmpty(const KanbenTool& t, int r)
{
    return t.KanbenRowZone(r) == 0 && t.KanbenSubCoef(r) == 0 && t.KanbenSubBasinQ(r) == 0 &&
           t.KanbenSubTrenchQ(r) == 0 && t.KanbenSubBasinN(r) == 0 && t.KanbenSubTrenchN(r) == 0 &&
           t.KanbenSubPavementQ(r) == 0 && t.KanbenSubPavementN(r) == 0 && t.KanbenFacilityName(r).empty() &&
           t.KanbenFacArea(r) == 0 && t.KanbenFacVolume(r) == 0 && t.KanbenFacQ(r) == 0 && t.KanbenFacRc(r) == 0;
}

TEST(KanbenBlock, RecordReadClearsTheRootsAndTheRowsAfterTheCount)
{
    auto m = std::make_unique<Model>();
    FillRows(*m);
    // The count splits the table: rows 1 to 3 must survive the reset and the rows from 4 on must
    // be emptied.
    m->KanbenFacilityRows = 3;
    m->KanbenRootX1 = 6, m->KanbenRootX2 = 2, m->KanbenRootX = 6, m->KanbenTiMax = 36;
    m->KanbenDiscriminant(1) = 64, m->KanbenDiscriminant(2) = 5, m->KanbenRcZFc = 4, m->KanbenFA6 = 3;
    m->KanbenRootV(1) = 108;  // results other than these stay
    KanbenResetOnRecordRead(*m);
    EXPECT_EQ(m->KanbenRootX1, 0);
    EXPECT_EQ(m->KanbenRootX2, 0);
    EXPECT_EQ(m->KanbenRootX, 0);
    EXPECT_EQ(m->KanbenTiMax, 0);
    EXPECT_EQ(m->KanbenDiscriminant(1), 0);
    // The reset takes the first discriminant only; the second keeps its 5, just as KanbenRootV(1)
    // keeps its 108.
    EXPECT_EQ(m->KanbenDiscriminant(2), 5);
    EXPECT_EQ(m->KanbenRcZFc, 0);
    EXPECT_EQ(m->KanbenFA6, 0);
    EXPECT_EQ(m->KanbenRootV(1), 108);
    for (int r = 1; r <= 3; ++r) EXPECT_FALSE(RowEmpty(*m, r)) << r;
    for (int r = 4; r <= kKanbenRows; ++r) EXPECT_TRUE(RowEmpty(*m, r)) << r;
}

TEST(KanbenBlock, RowClearingTakesAnOutOfRangeCountAsClamped)
{
    struct Case {
        int16_t rows;
        int firstEmpty;
    };
    // A count below 0 acts as 0 and clears every row. A count of 25 acts as 20, the last row, so
    // nothing is cleared and no index leaves the table; 21 as the first empty row means that none
    // is.
    const Case cases[] = {{0, 1}, {-2, 1}, {20, 21}, {25, 21}};
    for (const Case& c : cases) {
        auto m = std::make_unique<Model>();
        FillRows(*m);
        m->KanbenFacilityRows = c.rows;
        KanbenClearRowsAfterCount(*m);
        for (int r = 1; r <= kKanbenRows; ++r) EXPECT_EQ(RowEmpty(*m, r), r >= c.firstEmpty) << c.rows << " row " << r;
    }
}

TEST(KanbenBlock, NewDataEmptiesTheInputsAndEveryRowButKeepsSiteAndPonding)
{
    auto m = std::make_unique<Model>();
    FillRows(*m);
    // Each field gets a value other than 0, so one missed by the reset shows. With a count of 5 a
    // record read would keep rows 1 to 5; new data must empty those too.
    m->KanbenFacilityRows = 5, m->KanbenPitch = 10, m->KanbenFileVersion = 2.7f, m->KanbenArea = 20;
    m->KanbenCoefF = 0.9f, m->KanbenA = 100, m->KanbenB = 4, m->KanbenN = 1, m->KanbenM = 1;
    m->KanbenDuration = 60, m->KanbenQc = 0.25f, m->KanbenZ = 1.25f, m->KanbenKind = 3;
    m->KanbenInfilPondArea = 1000, m->KanbenInfilK = 0.001f, m->KanbenTiUnit = 2;
    m->KanbenCoefF1 = 0.8f, m->KanbenA100 = 5, m->KanbenSpillB1 = 2, m->KanbenHeadH = 1;
    m->KanbenTitle = "題", m->KanbenOfficeName = "事務所";
    m->KanbenSite = 2, m->KanbenOffTpch = 30, m->DrainArea = 50, m->KanbenRootV(1) = 108;
    KanbenResetForNewData(*m);
    // The casts bring float and integer fields to the one type the list needs; widening is exact,
    // so comparing with 0 stays strict.
    for (double v : {double(m->KanbenPitch), double(m->KanbenFileVersion), m->KanbenArea, double(m->KanbenCoefF),
                     m->KanbenA, m->KanbenB, double(m->KanbenN), double(m->KanbenM), double(m->KanbenDuration),
                     double(m->KanbenQc), double(m->KanbenZ), m->KanbenInfilPondArea, double(m->KanbenInfilK),
                     double(m->KanbenCoefF1), m->KanbenA100, double(m->KanbenSpillB1), double(m->KanbenHeadH)})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(m->KanbenFacilityRows, 0);
    EXPECT_EQ(m->KanbenKind, 0);
    // 0 means no unit chosen yet; KanbenApplyTiUnit later turns it into 1, minutes.
    EXPECT_EQ(m->KanbenTiUnit, 0);
    EXPECT_TRUE(m->KanbenTitle.empty());
    EXPECT_TRUE(m->KanbenOfficeName.empty());
    for (int r = 1; r <= kKanbenRows; ++r) EXPECT_TRUE(RowEmpty(*m, r)) << r;
    // The site, the ponding time's inputs and earlier results are outside this reset and keep
    // their values.
    EXPECT_EQ(m->KanbenSite, 2);
    EXPECT_EQ(m->KanbenOffTpch, 30);
    EXPECT_EQ(m->DrainArea, 50);
    EXPECT_EQ(m->KanbenRootV(1), 108);
}

TEST(KanbenBlock, TiUnitGivesFactorAndText)
{
    struct Case {
        int16_t unit, unitAfter;
        float factor;
        const char* text;
    };
    // Only 2 selects hours with the factor 60; 0 and the unknown 3 both fall back to 1, which is
    // also written back to the field. The minutes text starts with a full-width space, giving it
    // the two characters of the hours text.
    const Case cases[] = {{0, 1, 1, "　分"}, {1, 1, 1, "　分"}, {2, 2, 60, "時間"}, {3, 1, 1, "　分"}};
    for (const Case& c : cases) {
        KanbenTool t;
        t.KanbenTiUnit = c.unit;
        KanbenApplyTiUnit(t);
        EXPECT_EQ(t.KanbenTiUnit, c.unitAfter) << c.unit;
        EXPECT_EQ(t.KanbenTiFactor, c.factor) << c.unit;
        EXPECT_EQ(t.KanbenTiUnitText, c.text) << c.unit;
    }
}

TEST(KanbenBlock, AdoptedVolumesRoundToHundredsFrom10000)
{
    struct Case {
        double v, adopted;
    };
    // Int(V / 100 + 0.5) * 100 from 10000 up, V unchanged below.
    const Case cases[] = {{12349.9, 12300}, {12350, 12400}, {9999.9, 9999.9}, {10000, 10000},
                          {14949.9, 14900}, {14950, 15000}, {108, 108},       {-5, -5}};
    // 12349.9 gives Int(123.999) = 123 and so 12300, while 12350 gives Int(124) and 12400. The
    // limit is tested on the unrounded volume: 9999.9 stays as it is and does not become 10000.
    // Negative volumes also pass unchanged.
    for (const Case& c : cases) EXPECT_EQ(KanbenAdoptedVolume(c.v), c.adopted) << c.v;
}

}  // namespace
}  // namespace kelvo
