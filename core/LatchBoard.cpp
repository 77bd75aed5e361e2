/*
 * Converts boards to and from a bit mask and row text; what ToRows writes, FromRows reads back as
 * the same board.
 */
#include "core/LatchBoard.h"

#include <stdexcept>

namespace vantrel {

LatchBoard LatchBoard::FromBits(unsigned bits)
{
    LatchBoard board;
    // Keeps the low 15 bits, so 0x8001 becomes 0x0001.
    board.bits_ = std::bitset<kLatchCount>(bits & ((1u << kLatchCount) - 1));
    return board;
}

LatchBoard LatchBoard::FromRows(const std::string& rows)
{
    LatchBoard board;
    int latch = 1;
    for (char c : rows) {
        if (c == '/' || c == ' ')
            continue;
        // The range test stops a 16th mark before it reaches SetLit.
        if ((c != '#' && c != '.') || latch > kLatchCount)
            throw std::invalid_argument("board rows take 15 of '#' and '.': " + rows);
        if (c == '#')
            board.SetLit(latch);
        ++latch;
    }
    // latch is 16 after exactly 15 marks; fewer throw.
    if (latch != kLatchCount + 1)
        throw std::invalid_argument("board rows take 15 of '#' and '.': " + rows);
    return board;
}

std::string LatchBoard::ToRows() const
{
    std::string out;
    for (int i = 1; i <= kLatchCount; ++i) {
        out += IsLit(i) ? '#' : '.';
        if (i % 5 == 0 && i != kLatchCount)
            out += '/';
    }
    return out;
}

}  // namespace vantrel
