// A NumericField bound to a model cell: the storage kind of the cell's type, the typed number kept
// as that type, the cell following its index; and refusal messages composed with numbers written
// as the data files write them.
#include <QApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/seams/prompt.h"
#include "core/vb/vbarray.h"
#include "gui/fieldbinding.h"
#include "gui/numericfield.h"

namespace kelvo::gui {
namespace {

static_assert(StorageOf<float>() == NumericStorage::Single);
static_assert(StorageOf<double>() == NumericStorage::Double);
static_assert(StorageOf<int16_t>() == NumericStorage::Integer);

// Enters the field, types `typed` and leaves it, as the user does.
void EnterTypeLeave(NumericField& field, const QString& typed)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &in);
    field.setText(typed);
    field.setModified(true);  // typed by the user
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &out);
}

TEST(FieldBinding, ACellKeepsTheTypedNumberAsItsElementTypeAndFollowsItsIndex)
{
    ScriptedPrompt prompt;
    VbArray<float, 2> singles({2, 3});
    VbArray<double, 1> doubles({2});
    VbArray<int16_t, 1> integers({2});
    NumericField a(prompt, NumericRule("0.000000000")), b(prompt, NumericRule("0.000000000")), c(prompt);
    int row = 1;
    BindCell(a, singles, [&row] { return std::array{2, row}; });
    BindCell(b, doubles, {2});
    BindCell(c, integers, {1});
    EnterTypeLeave(a, QStringLiteral("1.23456789"));
    EnterTypeLeave(b, QStringLiteral("1.23456789"));
    EnterTypeLeave(c, QStringLiteral("2.5"));
    EXPECT_EQ(singles(2, 1), 1.23456789f);
    EXPECT_EQ(doubles(2), 1.23456789);
    EXPECT_EQ(integers(1), 2);  // 2.5 to the even integer

    row = 3;  // the field follows its index: now the cell (2, 3)
    EnterTypeLeave(a, QStringLiteral("7"));
    EXPECT_EQ(singles(2, 3), 7.0f);
    EXPECT_EQ(singles(2, 1), 1.23456789f);
    row = 4;
    EXPECT_THROW(a.storedValue(), VbSubscriptError);
}

TEST(FieldBinding, MessageTextWritesNumbersAsTheDataFilesDo)
{
    EXPECT_EQ(MessageText("仮定断面", 2, "･No", int16_t{5}, "の幅"), "仮定断面2･No5の幅");
    EXPECT_EQ(MessageText("B=", 0.5f, " H=", 1e-5, " n=", -3), "B=0.5 H=1E-05 n=-3");
    EXPECT_EQ(MessageText(std::string("a"), std::string_view("b")), "ab");
}

}  // namespace
}  // namespace kelvo::gui
