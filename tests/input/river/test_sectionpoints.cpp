// The channel section by coordinates: the count derived from the points, the Enter order, the row
// commands and the erase, the guide / drawing switch, the cell rules and the check of "次画面".
#include "input/river/sectionpoints.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/model/modelalloc.h"

namespace kelvo::gui {
namespace {

using Points = std::vector<std::pair<float, float>>;

// One stage of two ponds with the river tables sized; pond (1, 2) is the current one and the
// coordinate form has been chosen.
struct Section {
    // Members are built in the order they are declared, so s receives a model and a prompt that
    // already exist. The tables of m are still unsized at that point; the constructor body sizes
    // them before it calls choose().
    Model m;
    ScriptedPrompt prompt;
    RiverSectionPoints s{m, prompt};

    Section()
    {
        // The counts must stand before ModelAlloc(), which sizes the tables from them: two ponds
        // per stage give the pond dimension an upper bound of 2. The current stage and pond must
        // be set before choose(), which works on the section they name.
        m.StageCount = 1;
        m.MaxPondsPerStage = 2;
        m.RiverConditions = kRiverConditionsOn;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 2;
        s.choose();
    }
    // Points 1.. typed through the cells.
    void type(const Points& points)
    {
        // Index 0 of the list is row 1 of the grid, with X in column 1 and Y in column 2. The
        // values travel as text (12.5 becomes "12.500000"), so they pass the same cell rule as
        // typed input. A value outside its column's range would therefore not arrive in the model.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            s.storeCell(row, 1, std::to_string(points[i].first));
            s.storeCell(row, 2, std::to_string(points[i].second));
        }
    }
    // Reads the count the controller has written into the model, not the size of points(), so that
    // a test can compare the two.
    float count() const { return m.ChannelSectionPointCount(1, 2, 1, 1); }
    std::pair<float, float> point(int k) const
    {
        // Reads the model directly with k from 1, past the count as well, which lets a test see
        // whether a row beyond the last point was really zeroed.
        return {m.ChannelSectionX(1, 2, 1, 1, k), m.ChannelSectionY(1, 2, 1, 1, k)};
    }
};

// Zero-based, so point k is kFive[k - 1]. X never falls and there are five points, so the section
// passes the check of "次画面". The first point has X 0 and is counted through its Y of 10.
const Points kFive = {{0, 10}, {1, 8}, {2, 7}, {3, 8}, {4, 10}};

TEST(SectionPoints, ChoosingGivesRoomForFiftyPointsKeepingValuesAndLargerTables)
{
    // Built by hand instead of with Section, because a value has to lie in the table before the
    // first choose().
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 2;
    m.RiverConditions = kRiverConditionsOn;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 2;
    m.ChannelSectionX(1, 2, 1, 1, 1) = 3.5f;
    ScriptedPrompt prompt;
    RiverSectionPoints s(m, prompt);
    s.choose();
    EXPECT_EQ(m.ChannelSectionShape(1, 2, 1, 1), kSectionShapeCoordinates);
    EXPECT_EQ(m.ChannelSectionX.ubound(5), 50);
    EXPECT_EQ(m.ChannelSectionY.ubound(5), 50);
    EXPECT_EQ(m.ChannelSectionX(1, 2, 1, 1, 1), 3.5f);
    EXPECT_EQ(m.ChannelSectionX.ubound(2), 2);  // the ponds keep their bound
    EXPECT_EQ(s.currentCell(), (std::pair{1, 1}));
    EXPECT_FALSE(s.drawingShown());
    EXPECT_TRUE(s.takeFill());
    // The room of fifty is a minimum: a second choose() must not cut a table of 60 back to 50.
    m.ChannelSectionX.growLast(60);
    s.choose();
    EXPECT_EQ(m.ChannelSectionX.ubound(5), 60);  // a larger table stays larger
}

TEST(SectionPoints, TheCountIsTheLastPointWithAPositiveCoordinate)
{
    struct Case {
        const char* name;
        Points typed;
        float count;
    };
    // The count is the index of the last point with X or Y above 0, not the number of such points.
    // With (0, 0) at point 3 and (4, 10) at point 5 the count is 5, so the hole stays part of the
    // section. (-1, -2) at point 3 has nothing above 0, so the count stays 2.
    const Case cases[] = {
        {"one point (0, 12.5)", {{0, 12.5f}}, 1},
        {"a (0, 0) point after it does not count", {{0, 12.5f}, {0, 0}}, 1},
        {"an interior (0, 0) point counts", {{0, 10}, {1, 8}, {0, 0}, {3, 8}, {4, 10}}, 5},
        {"negative coordinates at the end do not count", {{0, 10}, {1, 8}, {-1, -2}}, 2},
        {"none", {{0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh section for each case, since points left over from a longer case would raise the
        // count of a shorter one.
        Section t;
        t.type(c.typed);
        EXPECT_EQ(t.count(), c.count);
        EXPECT_EQ(t.s.points().size(), static_cast<std::size_t>(c.count));
    }
}

TEST(SectionPoints, ACommitStoresASingleAndShowsItWithTheMask)
{
    Section t;
    EXPECT_EQ(t.s.storeCell(1, 1, "12.5"), "    12.500");
    EXPECT_EQ(t.s.storeCell(1, 2, "９８７６．５４３２１"), "  9876.543");  // full-width digits, kept as a single
    // The mask rounds the shown text to three decimals, but the model keeps the single nearest to
    // the typed number, so the display loses nothing from the stored value.
    EXPECT_EQ(t.point(1), (std::pair{12.5f, 9876.54321f}));
    EXPECT_EQ(t.s.cellText(1, 1), "    12.500");
    // Zeros are shown as blank past the count, but as "0.000" within it. A cell's text thus
    // depends on the count as well as on its value.
    EXPECT_EQ(t.s.cellText(2, 1), "");  // an empty row after the points
    EXPECT_EQ(t.m.DataChanged, 0);      // typing sets no change flag
}

TEST(SectionPoints, EnterGoesFromXToYAndFromYToXOfTheNextRowRoundToRowOne)
{
    const std::pair<std::pair<int, int>, std::pair<int, int>> moves[] = {
        {{7, 1}, {7, 2}}, {{7, 2}, {8, 1}}, {{50, 1}, {50, 2}}, {{50, 2}, {1, 1}}};
    // enterMove() is static and needs no model. Row 50 is the last one, so its Y leads back to row
    // 1.
    for (const auto& [from, to] : moves) EXPECT_EQ(RiverSectionPoints::enterMove(from.first, from.second), to);
}

TEST(SectionPoints, TheCellRuleRefusesValuesOutsideTheColumnAndACommitKeepsTheOldValue)
{
    Section t;
    t.type({{2, 5}});
    // The rule is asked for row 3 although just one point exists; the row goes into the message,
    // which names the row and the column ahead of the range text.
    const GridCellVerdict x = CheckGridCell(t.s.rule(3, 1), "200000");
    ASSERT_TRUE(x.refusal);
    EXPECT_EQ(*x.refusal, "No.3 Ｘ座標\r\n" + std::string(kSectionXRange.message));
    const GridCellVerdict y = CheckGridCell(t.s.rule(3, 2), "-1001");
    ASSERT_TRUE(y.refusal);
    EXPECT_EQ(*y.refusal, "No.3 Ｙ座標\r\n" + std::string(kSectionYRange.message));
    // A negative X is allowed by the range, even though it would not make a point count.
    const GridCellVerdict ok = CheckGridCell(t.s.rule(3, 1), "-12.5");
    EXPECT_FALSE(ok.refusal);
    EXPECT_EQ(ok.value, -12.5);
    EXPECT_EQ(t.s.rule(1, 1).rule.storage(), NumericStorage::Single);
    // the same text reaching the store is not stored
    EXPECT_EQ(t.s.storeCell(1, 1, "200000"), "     2.000");
    // storeCell() returns the text of the value that stands after the call. For a refused input
    // that is the old value, so the cell can show what the model holds.
    EXPECT_EQ(t.point(1).first, 2.0f);
}

TEST(SectionPoints, InsertMovesThePointsFromTheTouchedRowDown)
{
    Section t;
    t.type(kFive);
    // touched() names the row the next row command works on.
    t.s.touched(3);
    t.s.insertRow();
    // The last positive point moves from 5 to 6, and the count with it. The new (0, 0) row lies
    // inside the count and therefore shows "0.000" in both columns.
    EXPECT_EQ(t.count(), 6);
    EXPECT_EQ(t.point(3), (std::pair{0.0f, 0.0f}));
    // Old point k now stands at k + 1: the old point 3, (2, 7), is found at point 4.
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(t.point(k + 1), kFive[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(t.point(2), kFive[1]);
    // A row command sets the change flag itself, unlike a commit of a typed cell.
    EXPECT_EQ(t.m.DataChanged, 1);
    EXPECT_TRUE(t.s.takeFill());
    EXPECT_EQ(t.s.cellText(3, 1), "     0.000");
    EXPECT_EQ(t.s.cellText(3, 2), "     0.000");
    EXPECT_EQ(t.s.currentCell(), (std::pair{3, 1}));
}

TEST(SectionPoints, DeleteMovesTheLaterPointsUpAndEmptiesTheLastRow)
{
    Section t;
    t.type(kFive);
    t.s.touched(2);
    t.s.deleteRow();
    EXPECT_EQ(t.count(), 4);
    // Point k now holds the old point k + 1, which is kFive[k]: point 2 has become (2, 7).
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(t.point(k), kFive[static_cast<std::size_t>(k)]);
    // The vacated row must be zeroed. If the old (4, 10) stayed there as well, the count derived
    // from the points would still be 5.
    EXPECT_EQ(t.point(5), (std::pair{0.0f, 0.0f}));
    EXPECT_EQ(t.s.cellText(5, 1), "");
    EXPECT_EQ(t.s.cellText(5, 2), "");
    EXPECT_EQ(t.m.DataChanged, 1);
}

TEST(SectionPoints, RowCommandsWithoutATouchActOnRowOne)
{
    Section t;
    t.type(kFive);
    t.s.choose();  // a new choice forgets the row touched before
    t.s.deleteRow();
    EXPECT_EQ(t.point(1), kFive[1]);
}

TEST(SectionPoints, ARowCommandGivesTheTablesRoomWhenTheFormWasNotChosenFirst)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    m.RiverConditions = kRiverConditionsOn;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    // Without choose() the last dimension still ends at 1, so the insert has no place to move
    // point 1 to until the tables have grown.
    ASSERT_EQ(m.ChannelSectionX.ubound(5), 1);
    m.ChannelSectionX(1, 1, 1, 1, 1) = 4;
    ScriptedPrompt prompt;
    RiverSectionPoints s(m, prompt);
    s.insertRow();
    EXPECT_EQ(m.ChannelSectionX.ubound(5), 50);
    // The old point moves to row 2 and still counts, because its X of 4 is above 0 although its Y
    // is 0.
    EXPECT_EQ(s.points(), (Points{{0, 0}, {4, 0}}));
}

TEST(SectionPoints, RowCommandsBelowThePointsChangeNothing)
{
    for (const bool insert : {true, false}) {
        SCOPED_TRACE(insert ? "insert" : "delete");
        // With five points, 6 is the first row below them and 50 the last row of the table; both
        // ends of the range must leave the section alone.
        for (const int row : {6, 7, 50}) {
            Section t;
            t.type(kFive);
            t.s.touched(row);
            if (insert)
                t.s.insertRow();
            else
                t.s.deleteRow();
            EXPECT_EQ(t.count(), 5);
            EXPECT_EQ(t.s.points(), kFive);
            EXPECT_EQ(t.m.DataChanged, 0);
            // A command below the points is passed over silently, while an insert into a full
            // table beeps and shows a message.
            EXPECT_TRUE(t.prompt.events.empty());
        }
    }
}

TEST(SectionPoints, InsertWithFiftyPointsIsRefusedAndLosesNothing)
{
    Section t;
    Points full;
    // X differs from point to point, so a shifted, lost or doubled point would show in the
    // comparison below.
    for (int k = 1; k <= 50; ++k) full.emplace_back(static_cast<float>(k), 1.0f);
    t.type(full);
    ASSERT_EQ(t.count(), 50);
    t.s.touched(3);
    t.s.insertRow();
    EXPECT_EQ(t.count(), 50);
    EXPECT_EQ(t.s.points(), full);
    EXPECT_EQ(t.m.DataChanged, 0);
    // Two events and no more: the beep comes first, then the message.
    ASSERT_EQ(t.prompt.events.size(), 2u);
    EXPECT_EQ(t.prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(t.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kSectionPointsFull});
}

TEST(SectionPoints, EraseAsksFirstAndNoKeepsEverything)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Section t;
        t.type(kFive);
        t.s.touched(4);
        // The answer has to be queued before erase() asks its question.
        t.prompt.answers = {yes};
        t.s.erase();
        EXPECT_EQ(t.prompt.texts(ScriptedPrompt::Kind::Question),
                  std::vector<std::string>{kSectionPointsClearQuestion});
        if (yes) {
            EXPECT_EQ(t.count(), 0);
            // The coordinates themselves must be zeroed. Setting the count to 0 would not last,
            // since it is derived again from the points.
            EXPECT_EQ(t.point(5), (std::pair{0.0f, 0.0f}));
            EXPECT_EQ(t.s.cellText(1, 1), "");
            EXPECT_EQ(t.m.DataChanged, 1);
            EXPECT_EQ(t.s.currentCell(), (std::pair{1, 1}));
        } else {
            EXPECT_EQ(t.s.points(), kFive);
            EXPECT_EQ(t.m.DataChanged, 0);
        }
    }
}

TEST(SectionPoints, ShowSwitchesBetweenGuideAndDrawingAndRecordsTheChoice)
{
    Section t;
    t.type({{0, 10}, {2, 8}});
    // two points: the click is recorded but the guide stays
    t.s.toggleDrawing();
    // 1 records the choice of the drawing and 2 the choice of the guide. The choice is kept apart
    // from what is on show, because a drawing needs at least three points.
    EXPECT_EQ(t.m.RiverSectionDrawState, 1);
    EXPECT_FALSE(t.s.drawingShown());
    EXPECT_EQ(t.s.drawCaption(), kSectionShowCaption);
    EXPECT_FALSE(t.s.takeRedraw());
    // a third point: the next click draws
    t.s.storeCell(3, 1, "5");
    t.s.storeCell(3, 2, "8");
    t.s.toggleDrawing();
    // The second click records 1 again and not 2: a click goes by what is shown, and that was
    // still the guide.
    EXPECT_EQ(t.m.RiverSectionDrawState, 1);
    EXPECT_TRUE(t.s.drawingShown());
    EXPECT_EQ(t.s.drawCaption(), kSectionGuideCaption);
    EXPECT_TRUE(t.s.takeRedraw());
    EXPECT_EQ(t.s.points(), (Points{{0, 10}, {2, 8}, {5, 8}}));
    // the shown drawing follows a commit
    t.s.storeCell(4, 1, "7");
    EXPECT_TRUE(t.s.takeRedraw());
    // takeRedraw() hands over the request and clears it, so one commit leads to one redraw.
    EXPECT_FALSE(t.s.takeRedraw());
    // back to the guide
    t.s.toggleDrawing();
    EXPECT_EQ(t.m.RiverSectionDrawState, 2);
    EXPECT_FALSE(t.s.drawingShown());
    EXPECT_EQ(t.s.drawCaption(), kSectionShowCaption);
    t.s.storeCell(4, 2, "10");
    EXPECT_FALSE(t.s.takeRedraw());  // a hidden drawing is not redrawn
}

TEST(SectionPoints, TheChoiceOutlivesTheShowingWhileANewShowingOpensOnTheGuide)
{
    Section t;
    t.type(kFive);
    t.s.toggleDrawing();
    ASSERT_TRUE(t.s.drawingShown());
    // A second controller over the same model stands for a new showing. The recorded choice lives
    // in the model, while what is shown belongs to the controller and starts with the guide.
    RiverSectionPoints again(t.m, t.prompt);
    again.choose();
    EXPECT_EQ(t.m.RiverSectionDrawState, 1);
    EXPECT_FALSE(again.drawingShown());
    EXPECT_EQ(again.drawCaption(), kSectionShowCaption);
    again.toggleDrawing();  // the caption's promise holds: the drawing
    EXPECT_TRUE(again.drawingShown());
}

TEST(SectionPoints, ACutOfOneColumnClearsThatValueOnlyAndTheRowIsShownAgain)
{
    Section t;
    t.type(kFive);
    // The drawing is put on show, and the requests this leaves are taken. The two requests checked
    // further down can then come only from the cut.
    t.s.toggleDrawing();
    (void)t.s.takeRedraw();
    (void)t.s.takeFill();
    // A cut clears cell by cell and ends with one cellsChanged(), after which the count, the fill
    // and the redraw are checked.
    t.s.clearCell(2, 1);
    t.s.cellsChanged();
    EXPECT_EQ(t.point(2), (std::pair{0.0f, 8.0f}));
    EXPECT_EQ(t.s.cellText(2, 1), "     0.000");
    EXPECT_EQ(t.s.cellText(2, 2), "     8.000");
    EXPECT_TRUE(t.s.takeFill());
    EXPECT_TRUE(t.s.takeRedraw());
    // the last point cut whole: the count follows
    t.s.clearCell(5, 1);
    t.s.clearCell(5, 2);
    t.s.cellsChanged();
    // Point 5 is now (0, 0), so the last positive point is 4 and row 5 turns blank.
    EXPECT_EQ(t.count(), 4);
    EXPECT_EQ(t.s.cellText(5, 1), "");
}

TEST(SectionPoints, APasteStoresAcceptedTextsAndTheCountFollows)
{
    Section t;
    t.type(kFive);
    t.s.pasteCell(6, 1, "5");
    t.s.pasteCell(6, 2, "12");
    t.s.pasteCell(2, 1, "abc");  // refused: the point keeps its X
    t.s.cellsChanged();
    // Row 6 has become (5, 12), which makes it the last positive point. The refused "abc" in row 2
    // does not stop the other cells from being stored.
    EXPECT_EQ(t.count(), 6);
    EXPECT_EQ(t.point(6), (std::pair{5.0f, 12.0f}));
    EXPECT_EQ(t.point(2), kFive[1]);
}

TEST(SectionPoints, TheFieldsStoreIntoTheCurrentPondsSectionAndMoveOn)
{
    Section t;
    FieldRows rows = t.s.fields();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Text33");
    EXPECT_EQ(rows[0].next, "Text34");
    EXPECT_EQ(rows[0].rule.mask(), "###0.0");
    EXPECT_EQ(rows[1].name, "Text34");
    EXPECT_EQ(rows[1].next, "Command21");
    EXPECT_EQ(rows[1].rule.mask(), "0.0000");
    for (const FieldRow& r : rows) {
        EXPECT_EQ(r.rule.typingLimit(), 6);
        EXPECT_EQ(r.rule.storage(), NumericStorage::Single);
    }
    // cell.set() writes through to the model, here to pond 2. The read of pond 1 below proves that
    // the rows are tied to the current pond.
    rows[0].cell.set(1500);
    rows[1].cell.set(0.03f);
    EXPECT_EQ(t.m.ChannelSectionSlope(1, 2, 1, 1), 1500.0f);
    EXPECT_EQ(t.m.ChannelSectionRoughness(1, 2, 1, 1), 0.03f);
    EXPECT_EQ(t.m.ChannelSectionSlope(1, 1, 1, 1), 0.0f);
    // The mask fixes the decimals but does not cut the whole part: 12000 has five digits where the
    // mask has four places, and keeps them.
    EXPECT_EQ(rows[0].rule.display(12000), "12000.0");
    EXPECT_EQ(rows[1].rule.display(0.03), "0.0300");
    EXPECT_EQ(rows[0].rule.refusal(0, NumericRule::Occasion::Enter), std::string(kChannelSlopeRange.message));
    EXPECT_EQ(rows[1].rule.refusal(0, NumericRule::Occasion::Enter), std::string(kCompoundRoughnessRange.message));
}

TEST(SectionPoints, NextScreenRefusesWithTheMessageAndTheControlToFocus)
{
    using Refusal = std::optional<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        Points points;
        float slope, roughness;
        Refusal refusal;
        float count;  // derived on the way
    };
    const std::string count(kSectionPointCountRange.message);
    // Each case breaks at most one condition, so the order of the checks is not tested here. X may
    // stay the same from point to point, as in 0, 0, 4, 4, but may not fall, as from 3 to 2.
    const Case cases[] = {
        {"passes", kFive, 1500, 0.03f, std::nullopt, 5},
        {"two points and a (0, 0) point", {{0, 10}, {2, 8}, {0, 0}}, 1500, 0.03f, Refusal{{count, "fc"}}, 2},
        {"no point", {}, 1500, 0.03f, Refusal{{count, "fc"}}, 0},
        {"X turning back", {{0, 10}, {3, 8}, {2, 8}, {4, 10}}, 1500, 0.03f,
         Refusal{{std::string(kSectionXTurnsBack), "fc"}}, 4},
        {"the same X twice goes straight down", {{0, 10}, {0, 8}, {4, 8}, {4, 10}}, 1500, 0.03f, std::nullopt, 4},
        {"slope 0", kFive, 0, 0.03f, Refusal{{std::string(kChannelSlopeRange.message), "Text33"}}, 5},
        {"roughness 0", kFive, 1500, 0, Refusal{{std::string(kCompoundRoughnessRange.message), "Text34"}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section t;
        t.type(c.points);
        t.m.ChannelSectionPointCount(1, 2, 1, 1) = 0;  // a stale count is derived again
        // Slope and roughness go straight into the model, so that a 0 gets past the fields and
        // reaches the check.
        t.m.ChannelSectionSlope(1, 2, 1, 1) = c.slope;
        t.m.ChannelSectionRoughness(1, 2, 1, 1) = c.roughness;
        EXPECT_EQ(t.s.refusal(), c.refusal);
        // refusal() derives the count before it judges it, and the new count stays in the model
        // even when the screen is refused.
        EXPECT_EQ(t.count(), c.count);
    }
}

TEST(SectionPoints, NextScreenRefusesAPointReadOutsideItsColumn)
{
    Section t;
    t.type(kFive);
    // Written past storeCell(), which would refuse the value and keep the old one.
    t.m.ChannelSectionY(1, 2, 1, 1, 4) = 20000;  // as a file may hold it
    t.m.ChannelSectionSlope(1, 2, 1, 1) = 1500;
    t.m.ChannelSectionRoughness(1, 2, 1, 1) = 0.03f;
    const auto refusal = t.s.refusal();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->first, "No.4 Ｙ座標\r\n" + std::string(kSectionYRange.message));
    EXPECT_EQ(refusal->second, "fc");
    // The focus goes to the grid "fc", so the current cell must also be moved to the bad value:
    // row 4, column 2 for Y.
    EXPECT_EQ(t.s.currentCell(), (std::pair{4, 2}));
}

}  // namespace
}  // namespace kelvo::gui
