// The page-table buffer: rows -1.. and columns 1..20, growing as rows are written below its end.
#include "core/model/pagetablevalues.h"

#include <gtest/gtest.h>

#include "core/vb/vbarray.h"

namespace kelvo {
namespace {

// A buffer never sized reads "" everywhere, the header row -1 included, and takes a header cell
// written to it; one sized grows below its end and keeps what it held; a cell outside its rows
// above -1 or outside columns 1..20 is refused.
TEST(PageTextBuffer, ReadsAndWritesFromTheHeaderRowOnWhateverItsSize)
{
    PageTextBuffer fresh;
    const PageTextBuffer& view = fresh;
    EXPECT_EQ(view(-1, 1), "");
    EXPECT_EQ(view(0, 20), "");
    EXPECT_EQ(view(5, 3), "");
    fresh(-1, 2) = "見出し";
    EXPECT_EQ(view(-1, 2), "見出し");
    EXPECT_EQ(view(-1, 1), "");

    PageTextBuffer sized;
    sized.resize(2);
    sized(1, 1) = "A";
    sized(7, 20) = "B";
    EXPECT_EQ(sized.rows(), 7);
    EXPECT_EQ(sized(1, 1), "A");
    EXPECT_EQ(sized(7, 20), "B");

    EXPECT_THROW(fresh(-2, 1), VbSubscriptError);
    EXPECT_THROW(fresh(0, 0), VbSubscriptError);
    EXPECT_THROW(view(0, 21), VbSubscriptError);
}

}  // namespace
}  // namespace kelvo
