// The unit design infiltration screen's rules without widgets: the combinations, the choice of kind,
// combination and result cell, the same-value copy, clearing, the flag DataChanged, and state leak.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/seams/prompt.h"
#include "core/vb/vbtext.h"
#include "tests/tools/unitinfil/tanifixture.h"
#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/tanidisplay.h"
#include "tools/unitinfil/unitinfiltexts.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {
namespace {

using tanitest::SetDims;
using tanitest::SetSoil;

// A screen loaded on a fresh model, with the sketches it drew.
struct Screen {
    // The model outlives each controller, so open() can build a new screen over the values and the
    // remembered combination that the previous one left. Because c is declared last, it is
    // destroyed first, while the model, the prompt and the sketch list it works with still exist.
    std::unique_ptr<Model> m = std::make_unique<Model>();
    ScriptedPrompt prompt;
    // One entry for each sketch drawn: the combination, then the scale. Drawings made while the
    // screen loads land here too, so a test that counts drawings clears the list first.
    std::vector<std::pair<int16_t, float>> sketches;
    std::unique_ptr<UsuiSinTani> c;

    // `remembered` has to be in the model before open(), since load() picks the starting
    // combination. With the default 0 the screen starts at combination 1.
    explicit Screen(int16_t remembered = 0)
    {
        m->CurTaniCombination = remembered;
        open();
    }
    // Replaces the controller but keeps the model, which is how the tests close and reopen the
    // screen. The drawing callback holds `this`, so a Screen must stay where it was constructed.
    void open()
    {
        c = std::make_unique<UsuiSinTani>(*m, prompt,
                                          [this](int16_t comb, float scale) { sketches.emplace_back(comb, scale); });
        c->load();
        // Uses up the focus request left by loading, so that a later takeFocus() reports what the
        // test's own action asked for.
        c->takeFocus();
    }
};

TEST(TaniCombinations, MapToKindAndPositionAndBack)
{
    // Both tables are indexed by n - 1. Kind 1 has five positions, kinds 2 to 4 have three, kinds
    // 5 and 6 have one: n = 10 reads index 9 and gives kind 3, position 2.
    const int kinds[16] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6};
    const int positions[16] = {1, 2, 3, 4, 5, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 1};
    for (int n = 1; n <= 16; ++n) {
        int16_t k = 0, p = 0;
        NoSub(n, k, p);
        EXPECT_EQ(k, kinds[n - 1]) << n;
        EXPECT_EQ(p, positions[n - 1]) << n;
        EXPECT_EQ(NoSub2(k, p, 0), n);
        EXPECT_TRUE(TaniIsCombination(k, p));
    }
    // Seeded with a valid pair, because NoSub leaves its outputs untouched for a number outside 1
    // to 16. Callers therefore have to initialise them.
    int16_t k = 3, p = 2;
    NoSub(0, k, p);
    NoSub(17, k, p);
    EXPECT_EQ(k, 3);
    EXPECT_EQ(p, 2);
    // Kind 7 does not exist, so NoSub2 hands back its third argument, the caller's fallback.
    EXPECT_EQ(NoSub2(7, 1, 9), 9);
    EXPECT_FALSE(TaniIsCombination(2, 4));
    EXPECT_EQ(kTaniPositionNames[4], "片側面");
}

TEST(UsuiSinTaniScreen, LoadsTheFirstCombinationWithDefaults)
{
    Screen s;
    // Stored between two loads: load() supplies 0.9 as the default coefficient but must keep a
    // value that is already there, so 0.8 has to survive the second open().
    s.m->TaniCm(kTaniTrench, 2) = 0.8f;
    s.open();
    EXPECT_EQ(s.c->combination(), 1);
    EXPECT_EQ(s.c->state().text(kTaniComboList), "浸透トレンチ(側面･底面浸透)");
    EXPECT_TRUE(s.c->state().shown("Frame10"));
    EXPECT_FALSE(s.c->state().shown("Frame11"));
    EXPECT_TRUE(s.c->state().shown("Frame20"));
    EXPECT_TRUE(s.c->state().checked("Option1"));
    // The pavement has one position, so cell 5 belongs to no combination; the defaults reach such
    // cells as well.
    EXPECT_EQ(s.m->TaniCw(kTaniPavement, 5), 0.9f);
    EXPECT_EQ(s.m->TaniCm(kTaniTrench, 2), 0.8f);
    EXPECT_EQ(s.c->state().text(kTaniScaleList), "1倍");
    EXPECT_EQ(s.c->highlightedPosition(kTaniTrench), 1);
    EXPECT_EQ(s.m->DataChanged, 0);
}

TEST(UsuiSinTaniScreen, ResultClickSelectsWithoutRecalculating)
{
    Screen s;
    // Starts at 1 so that a selection which wrongly reset the flag would show; a result click
    // neither sets nor clears it.
    s.m->DataChanged = 1;
    s.m->TaniKf(6, 5) = 99;  // any calculation would clear it
    ASSERT_TRUE(s.c->clickResultCell("Label300_4"));
    EXPECT_EQ(s.c->combination(), 4);
    EXPECT_EQ(s.c->state().text(kTaniComboList), "浸透トレンチ(片側面･底面浸透)");
    EXPECT_EQ(s.c->highlightedPosition(kTaniTrench), 4);
    EXPECT_EQ(s.m->TaniSelected(kTaniTrench, 4), 4);
    EXPECT_TRUE(s.c->state().shown("Frame10"));
    EXPECT_FALSE(s.c->takeFocus().has_value());
    EXPECT_EQ(s.m->TaniKf(6, 5), 99.0f);
    EXPECT_EQ(s.m->DataChanged, 1);
}

TEST(UsuiSinTaniScreen, ResultCellsOutsideTheCurrentListDoNothing)
{
    Screen s;
    EXPECT_FALSE(s.c->clickResultCell("Label302_1"));  // the cylinder's list is hidden
    // The number after the underscore is the position, and the trench list ends at 5.
    EXPECT_FALSE(s.c->clickResultCell("Label300_6"));
    EXPECT_FALSE(s.c->clickResultCell("Command3_1"));
    // Text boxes and labels of the list select alike; the position comes from the suffix, here 5
    // and below 2.
    EXPECT_TRUE(s.c->clickResultCell("Text101_5"));
    EXPECT_EQ(s.c->combination(), 5);
    EXPECT_TRUE(s.c->clickResultCell("Label201_2"));
    EXPECT_EQ(s.c->combination(), 2);
}

TEST(UsuiSinTaniScreen, ListChoiceOfAnotherKindSwitchesTheKind)
{
    Screen s;
    // The argument is the list's zero-based index, so 6 means combination 7: kind 2, position 2.
    s.c->chooseCombination(6);  // "浸透円筒ます(底面浸透)"
    EXPECT_TRUE(s.c->state().checked("Option2"));
    EXPECT_FALSE(s.c->state().checked("Option1"));
    EXPECT_TRUE(s.c->state().shown("Frame21"));
    EXPECT_FALSE(s.c->state().shown("Frame20"));
    EXPECT_TRUE(s.c->state().shown("Frame11"));
    EXPECT_EQ(s.c->kind(), kTaniCylinder);
    EXPECT_EQ(s.c->position(), kTaniBottom);
    EXPECT_EQ(s.c->highlightedPosition(kTaniCylinder), 2);
    // The mark is made at position 1 of the new kind even though position 2 was chosen.
    EXPECT_EQ(s.m->TaniSelected(kTaniCylinder, 1), 1);
    EXPECT_EQ(s.c->takeFocus(), "Text38");
    EXPECT_EQ(s.c->state().text(kTaniRangeNote), "0.3≦R≦10");
    // Indexes outside 0 to 15 are ignored, so combination 7 stays selected.
    s.c->chooseCombination(-1);
    s.c->chooseCombination(16);
    EXPECT_EQ(s.c->combination(), 7);
}

TEST(UsuiSinTaniScreen, KindChoiceTakesPositionOne)
{
    Screen s;
    s.c->chooseCombination(12);  // combination 13
    // chooseCombination() may leave a focus request; it is taken here so that the check further
    // down sees what chooseKind() alone does.
    s.c->takeFocus();
    s.c->chooseKind(kTaniLarge);
    EXPECT_EQ(s.c->combination(), 12);
    EXPECT_EQ(s.c->state().text(kTaniComboList), "大型貯留浸透施設(側面･底面浸透)");
    EXPECT_FALSE(s.c->takeFocus().has_value());  // the focus stays on the option button
    // A non-zero head is planted because choosing the pavement must set its H back to 0.
    s.m->TaniH(kTaniPavement, 1) = 0.3f;
    s.c->chooseKind(kTaniPavement);
    EXPECT_EQ(s.m->TaniH(kTaniPavement, 1), 0.0f);
    EXPECT_EQ(s.c->combination(), 16);
}

// TaniSelected at position 1 before and after its kind is chosen. For kinds 1 to 4 a 0 becomes 1
// and another value stays (3 stays 3); for kinds 5 and 6 the result is 2, whether it was 0 or 1.
struct SelectedCase {
    int kind;
    int16_t before, after;
};

TEST(UsuiSinTaniScreen, KindChoiceMarksTaniSelected)
{
    for (const SelectedCase& c : {SelectedCase{1, 0, 1}, SelectedCase{2, 0, 1}, SelectedCase{3, 3, 3},
                                  SelectedCase{4, 2, 2}, SelectedCase{5, 1, 2}, SelectedCase{5, 0, 2},
                                  SelectedCase{6, 0, 2}}) {
        Screen s;
        // Moves to a different kind first, so that the choice under test is a real change. The
        // mark is seeded after this step, which may itself write marks.
        s.c->chooseKind(c.kind == 1 ? 2 : 1);
        s.m->TaniSelected(c.kind, 1) = c.before;
        s.c->chooseKind(c.kind);
        EXPECT_EQ(s.m->TaniSelected(c.kind, 1), c.after) << c.kind << " " << c.before;
    }
}

// The inputs the copy must carry from position 1 to position 3. Those left out of `copied` must
// keep their old value: L, for instance, is copied for kinds 3 and 4 but not for 1 and 2.
struct CopyCase {
    int kind;
    int combination;  // position 3 of the kind
    std::vector<TaniInput> copied;
};

TEST(UsuiSinTaniScreen, SameValueCopiesTheFramesInputs)
{
    using I = TaniInput;
    const std::vector<I> all = {I::W, I::L, I::D, I::H, I::R1, I::D2, I::Ko, I::Cw, I::Cm, I::Porosity};
    for (const CopyCase& c :
         {CopyCase{1, 3, {I::W, I::D, I::H, I::R1, I::Ko, I::Cw, I::Cm, I::Porosity}},
          CopyCase{2, 8, {I::W, I::D, I::H, I::R1, I::D2, I::Ko, I::Cw, I::Cm, I::Porosity}},
          CopyCase{3, 11, all},
          CopyCase{4, 14, {I::W, I::L, I::D, I::H, I::Ko, I::Cw, I::Cm, I::Porosity}}}) {
        Screen s;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Each input gets its own source value, 1.5 for W up to 10.5 for the porosity, so a
            // copy into the wrong field is noticed. For L (i = 1) the target ends at 2.5 if copied
            // and at 0.25 if not. These values are exact in binary, so comparing with EXPECT_EQ is
            // sound.
            TaniInputCell(*s.m, all[i], c.kind, 1) = 1.5f + static_cast<float>(i);
            TaniInputCell(*s.m, all[i], c.kind, 3) = 0.25f;
        }
        s.c->chooseCombination(c.combination - 1);
        s.c->copyFromSidesAndBottom();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool copied = std::find(c.copied.begin(), c.copied.end(), all[i]) != c.copied.end();
            EXPECT_EQ(TaniInputCell(*s.m, all[i], c.kind, 3), copied ? 1.5f + static_cast<float>(i) : 0.25f)
                << c.kind << " input " << i;
        }
        EXPECT_EQ(s.m->DataChanged, 1);
        EXPECT_EQ(s.c->takeFocus(), kTaniPreviewButton);
        EXPECT_EQ(s.c->state().text(kTaniFirstFields[static_cast<std::size_t>(c.kind - 1)]), " 1.500");
    }
}

// ---- DataChanged ----

struct FlagCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and made
    // of letters and digits.
    const char* name;
    std::function<void(Screen&)> action;
    int16_t before, after;
};

class TaniDataChanged : public ::testing::TestWithParam<FlagCase> {};

TEST_P(TaniDataChanged, FollowsTheTable)
{
    const FlagCase& c = GetParam();
    Screen s;
    s.prompt.answers = {true};
    // Set after the Screen is built, because loading resets the flag to 0.
    s.m->DataChanged = c.before;
    c.action(s);
    EXPECT_EQ(s.m->DataChanged, c.after);
}

// The two numbers closing each case are DataChanged before and after. Loading and settling reset
// it; clearing, copying at position 3 and leaving a field with a changed value set it. Selections
// start at 0 or at 1 and must leave either as it was. inputLeft takes the old and the new value,
// so (0, 1) is a change and (1, 1) is not.
INSTANTIATE_TEST_SUITE_P(
    Table, TaniDataChanged,
    ::testing::Values(FlagCase{"Load", [](Screen& s) { s.open(); }, 1, 0},
                      FlagCase{"Settled", [](Screen& s) { s.c->dataSettled(); }, 1, 0},
                      FlagCase{"Clear", [](Screen& s) { s.c->clearCombination(); }, 0, 1},
                      FlagCase{"ClearAll", [](Screen& s) { s.c->clearAll(); }, 0, 1},
                      FlagCase{"ClearRefused",
                               [](Screen& s) {
                                   // Replaces the Yes that the test body scripts for each case.
                                   s.prompt.answers = {false};
                                   s.c->clearCombination();
                               },
                               0, 0},
                      FlagCase{"SameValueAtThree",
                               [](Screen& s) {
                                   // Index 2 is combination 3, the trench's position 3, where the
                                   // copy acts. At position 1 it does nothing, as the next case
                                   // shows.
                                   s.c->chooseCombination(2);
                                   s.c->copyFromSidesAndBottom();
                               },
                               0, 1},
                      FlagCase{"SameValueAtOne", [](Screen& s) { s.c->copyFromSidesAndBottom(); }, 0, 0},
                      FlagCase{"FieldChanged", [](Screen& s) { s.c->inputLeft(0, 1); }, 0, 1},
                      FlagCase{"FieldSame", [](Screen& s) { s.c->inputLeft(1, 1); }, 0, 0},
                      FlagCase{"Kind", [](Screen& s) { s.c->chooseKind(3); }, 1, 1},
                      FlagCase{"Combination", [](Screen& s) { s.c->chooseCombination(9); }, 0, 0},
                      FlagCase{"ResultClick", [](Screen& s) { s.c->clickResultCell("Label201_3"); }, 1, 1},
                      FlagCase{"Scale", [](Screen& s) { s.c->chooseScale(2); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- clearing ----

TEST(UsuiSinTaniScreen, ClearingAsksFirstAndKeepsTheDataOnNo)
{
    Screen s;
    s.m->TaniW(kTaniTrench, 1) = 0.5f;
    // No answer is scripted, and the data must survive: an unanswered question counts as No.
    s.c->clearCombination();
    ASSERT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{kTaniClearQuestion});
    EXPECT_EQ(s.m->TaniW(kTaniTrench, 1), 0.5f);
    s.c->clearAll();
    EXPECT_EQ(s.m->TaniW(kTaniTrench, 1), 0.5f);
}

TEST(UsuiSinTaniScreen, ClearingRestoresTheCoefficientsSoQoFollowsNewDimensions)
{
    Screen s;
    SetDims(*s.m, kTaniTrench, 1, {0.5f, 0, 1, 0});
    SetSoil(*s.m, kTaniTrench, 1, 0.01f, 0.7f, 0.6f, 40);
    s.m->TaniSelected(kTaniTrench, 1) = 1;
    // A value at the neighbouring position, which clearing combination 1 must not touch.
    s.m->TaniW(kTaniTrench, 2) = 0.4f;
    s.prompt.answers = {true};
    s.c->clearCombination();
    EXPECT_EQ(s.m->TaniW(kTaniTrench, 1), 0.0f);
    EXPECT_EQ(s.m->TaniKo(kTaniTrench, 1), 0.0f);
    EXPECT_EQ(s.m->TaniPorosity(kTaniTrench, 1), 0.0f);
    EXPECT_EQ(s.m->TaniCw(kTaniTrench, 1), 0.9f);
    EXPECT_EQ(s.m->TaniCm(kTaniTrench, 1), 0.9f);
    EXPECT_EQ(s.m->TaniW(kTaniTrench, 2), 0.4f);
    EXPECT_EQ(s.m->TaniSelected(kTaniTrench, 1), 1);
    EXPECT_FALSE(s.c->takeFocus().has_value());
    // New dimensions typed: Qo comes at once.
    SetDims(*s.m, kTaniTrench, 1, {0.5f, 0, 1, 0});
    // Ko is the one soil value entered again. Qo can still be worked out because clearing put Cw
    // and Cm back to 0.9 instead of 0.
    s.m->TaniKo(kTaniTrench, 1) = 0.01f;
    // The model already holds the new values; this call reports a changed field, which triggers
    // the recalculation.
    s.c->inputLeft(0, 0.01);
    EXPECT_EQ(s.m->TaniQo(kTaniTrench, 1), 0.036f);
    EXPECT_EQ(s.c->state().text(TaniQoCell(kTaniTrench, 1)), "  0.036");
    EXPECT_NE(s.c->state().text(kTaniFormulaBox), "");
}

TEST(UsuiSinTaniScreen, ClearAllKeepsCombinationAndMarksEverySelection)
{
    Screen s;
    s.c->chooseCombination(9);
    s.c->chooseScale(1);
    // Position 2 is filled for the pond and the pavement too, although they have no such
    // combination, to show that clearAll() covers the whole table.
    for (int k = 1; k <= kTaniKinds; ++k) SetSoil(*s.m, k, 2, 0.5f, 0.3f, 0.3f, 30);
    s.prompt.answers = {true};
    s.c->clearAll();
    EXPECT_EQ(s.c->combination(), 10);
    EXPECT_EQ(s.c->sketchScale(), 2.0f);
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            EXPECT_EQ(s.m->TaniSelected(k, p), 1);
            EXPECT_EQ(s.m->TaniKo(k, p), 0.0f);
            EXPECT_EQ(s.m->TaniCw(k, p), 0.9f);
            EXPECT_EQ(s.m->TaniQo(k, p), 0.0f);
        }
    EXPECT_EQ(s.c->state().text(kTaniFormulaBox), "");
}

// ---- scale, memory, lists ----

TEST(UsuiSinTaniScreen, ScaleRedrawsTheSketch)
{
    Screen s;
    // Drops the drawing made on loading, so the size check below counts the scale change alone.
    s.sketches.clear();
    s.c->chooseScale(2);
    EXPECT_EQ(s.c->sketchScale(), 3.0f);
    ASSERT_EQ(s.sketches.size(), 1u);
    EXPECT_EQ(s.sketches[0], std::make_pair(int16_t{1}, 3.0f));
    EXPECT_EQ(s.c->state().text(kTaniScaleList), "3倍");
    // Index 3 is past the end of the list (1 to 3 times) and is ignored.
    s.c->chooseScale(3);
    EXPECT_EQ(s.c->sketchScale(), 3.0f);
}

TEST(UsuiSinTaniScreen, ReopeningSelectsTheLastCombinationAtScaleOne)
{
    Screen s;
    s.c->chooseCombination(9);
    s.c->chooseScale(2);
    // The combination comes back through CurTaniCombination in the model; the scale belongs to the
    // controller and starts again at 1.
    s.open();
    EXPECT_EQ(s.c->combination(), 10);
    EXPECT_EQ(s.m->CurTaniCombination, 10);
    EXPECT_EQ(s.c->state().text(kTaniComboList), "浸透矩形ます(底面浸透)");
    EXPECT_EQ(s.c->sketchScale(), 1.0f);
    EXPECT_TRUE(s.c->state().shown("Frame12"));
}

TEST(UsuiSinTaniScreen, RecalculationFillsTheListsAndTheBox)
{
    Screen s;
    SetDims(*s.m, kTaniTrench, 1, {0.6f, 0, 1, 0});
    s.m->TaniR1(kTaniTrench, 1) = 0.15f;
    SetSoil(*s.m, kTaniTrench, 1, 0.01f, 0.9f, 0.9f, 40);
    s.c->inputLeft(0, 40);
    // 3.14 × 0.075² × 1.0 = 0.01766, shown as 0.018. The void formula then subtracts that: (0.6 -
    // 0.018) × 0.4 = 0.2328, shown as 0.233. The unit storage is their sum, 0.018 + 0.233 = 0.251.
    EXPECT_EQ(s.c->state().text(TaniBodyBox(kTaniTrench, 1)), "3.14×(0.150/2)^2×1.0=0.018");
    EXPECT_EQ(s.c->state().text(TaniVoidBox(kTaniTrench, 1)), "(0.600×1.000×1.0-0.018)×0.400=0.233");
    EXPECT_EQ(s.c->state().text(TaniUnitCell(kTaniTrench, 1)), "     0.251");
    EXPECT_EQ(s.c->state().text(kTaniFormulaBox), T4(*s.m, 1));
    EXPECT_EQ(TaniQoCell(kTaniPavement, 1), "Label310_1");
    EXPECT_EQ(TaniVoidBox(kTaniPond, 1), "Text109_1");
}

// ---- state leak: A, B, A for every combination ----

// Everything the screen shows and the model holds as results.
std::vector<std::string> Snapshot(const UsuiSinTani& c, const Model& m)
{
    std::vector<std::string> out;
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            out.push_back(NumText(m.TaniKf(k, p)) + "|" + NumText(m.TaniQo(k, p)) + "|" +
                          NumText(m.TaniBodyStorage(k, p)) + "|" + NumText(m.TaniVoidStorage(k, p)) + "|" +
                          NumText(m.TaniUnitStorage(k, p)));
            out.push_back(m.TaniKfText(k, p) + "|" + m.TaniAlphaText(k, p) + "|" + m.TaniBetaText(k, p));
            // The Qo text is compared only beside a positive Qo, so two snapshots can also differ
            // in length.
            if (m.TaniQo(k, p) > 0) out.push_back(m.TaniQoText(k, p));
        }
    // A control with no text set counts as empty and one with no visibility set as shown; a
    // trailing "-" marks a hidden one.
    for (const auto& [name, control] : c.state().controls())
        out.push_back(name + "=" + control.text.value_or("") + (control.shown.value_or(true) ? "" : "-"));
    return out;
}

// Inputs A of combination n: dimensions of its kind (positions 1 to 3 filled, so that every
// position has what it builds on), a head and the soil.
void InputsA(Model& m, int n)
{
    int16_t k = 0, p = 0;
    NoSub(n, k, p);
    for (int q = 1; q <= TaniPositionCount(k); ++q) {
        SetDims(m, k, q, {k == kTaniLarge ? 12.5f : 0.8f + 0.1f * n, k == kTaniPond ? 500.0f : 25.0f + n, 1.2f, 0.3f});
        m.TaniR1(k, q) = 0.2f;
        m.TaniD2(k, q) = 0.6f;
        SetSoil(m, k, q, 0.02f, 0.9f, 0.9f, 35);
    }
    // Overwrites the 500 that the loop has just stored as the pond's L, so it has to come after
    // it.
    if (k == kTaniPond) m.TaniL(k, 1) = 420;
}

// Inputs B: every cell filled with other values.
void InputsB(Model& m)
{
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p) {
            SetDims(m, k, p, {k == kTaniLarge ? 33 : 2.2f, k == kTaniPond ? 900.0f : 60, 1.9f, 0.7f});
            m.TaniR1(k, p) = 0.4f;
            m.TaniD2(k, p) = 1.1f;
            SetSoil(m, k, p, 0.05f, 0.8f, 0.7f, 20);
        }
}

void ClearInputs(Model& m)
{
    // Clears cells that belong to no combination as well, since InputsB fills them and InputsA
    // would leave them standing. This also removes the 0.9 defaults, so both A runs start from the
    // same zeros.
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p)
            for (TaniInput input : {TaniInput::W, TaniInput::L, TaniInput::D, TaniInput::H, TaniInput::R1, TaniInput::D2,
                                    TaniInput::Ko, TaniInput::Cw, TaniInput::Cm, TaniInput::Porosity})
                TaniInputCell(m, input, k, p) = 0;
}

TEST(UsuiSinTaniScreen, RunsAThenBThenAGiveAAgainForEveryCombination)
{
    for (int n = 1; n <= kTaniCombinations; ++n) {
        Screen s;
        s.c->chooseCombination(n - 1);
        ClearInputs(*s.m);
        InputsA(*s.m, n);
        // The inputs were written straight into the model, so a changed field is reported to force
        // the calculation. The same two calls precede each snapshot, which keeps them comparable.
        s.c->inputLeft(0, 1);
        s.c->redraw();
        const std::vector<std::string> first = Snapshot(*s.c, *s.m);
        int16_t k = 0, p = 0;
        NoSub(n, k, p);
        // Guards against comparing empty results: inputs A must give this combination a real Qo.
        ASSERT_GT(s.m->TaniQo(k, p), 0) << n;

        InputsB(*s.m);
        s.c->inputLeft(0, 1);
        s.c->redraw();
        // B has to change the snapshot, or finding A again afterwards would prove nothing.
        ASSERT_NE(Snapshot(*s.c, *s.m), first) << n;

        ClearInputs(*s.m);
        InputsA(*s.m, n);
        s.c->inputLeft(0, 1);
        s.c->redraw();
        EXPECT_EQ(Snapshot(*s.c, *s.m), first) << "combination " << n;
    }
}

}  // namespace
}  // namespace kelvo::gui
