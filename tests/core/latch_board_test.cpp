/*
 * Checks that a latch board changes just the latch named, survives a trip through its row text and
 * its bits, and throws on text of the wrong length or with a foreign character.
 */
#include "core/LatchBoard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantrel {
namespace {

TEST(LatchBoard, OperationsTouchOnlyTheirLatch)
{
    LatchBoard board;
    EXPECT_TRUE(board.AllDark());

    board.Toggle(1);
    board.SetLit(15);
    board.SetLit(15);  // lit stays lit
    board.SetDark(7);  // dark stays dark
    EXPECT_EQ(board.ToRows(), "#..../...../....#");
    EXPECT_FALSE(board.AllDark());

    board.Toggle(1);
    board.SetDark(15);
    EXPECT_TRUE(board.AllDark());
}

TEST(LatchBoard, RowsRoundTripAndMapToLatchNumbers)
{
    const LatchBoard board = LatchBoard::FromRows("#...#/.#.#./#...#");
    // Numbers run along the rows, five to a row: the second '#' of the middle row is 5 + 4 = latch
    // 9.
    for (int i : {1, 5, 7, 9, 11, 15})
        EXPECT_TRUE(board.IsLit(i)) << i;
    for (int i : {2, 3, 4, 6, 8, 10, 12, 13, 14})
        EXPECT_FALSE(board.IsLit(i)) << i;
    EXPECT_EQ(board.ToRows(), "#...#/.#.#./#...#");
    EXPECT_EQ(LatchBoard::FromBits(board.Bits()), board);
}

TEST(LatchBoard, MalformedRowsAreRejected)
{
    EXPECT_THROW(LatchBoard::FromRows("#..../...../...."), std::invalid_argument);
    // The two literals join into one string, a character too long.
    EXPECT_THROW(LatchBoard::FromRows("#..../...../....."
                                      "#"),
                 std::invalid_argument);
    EXPECT_THROW(LatchBoard::FromRows("#..x./...../....."), std::invalid_argument);
}

}  // namespace
}  // namespace vantrel
