#pragma once

#include <bitset>
#include <string>

namespace vantrel {

// The 15 latch lights, numbered 1 to 15 row by row (1-5 top, 6-10 middle,
// 11-15 bottom). Callers always pass 1..15.
class LatchBoard {
public:
    static constexpr int kLatchCount = 15;

    bool IsLit(int i) const { return bits_.test(static_cast<std::size_t>(i - 1)); }
    void Toggle(int i) { bits_.flip(static_cast<std::size_t>(i - 1)); }
    void SetLit(int i) { bits_.set(static_cast<std::size_t>(i - 1)); }
    void SetDark(int i) { bits_.reset(static_cast<std::size_t>(i - 1)); }
    bool AllDark() const { return bits_.none(); }

    // Bit i-1 holds latch i; handy for solvers and compact test fixtures.
    unsigned Bits() const { return static_cast<unsigned>(bits_.to_ulong()); }
    static LatchBoard FromBits(unsigned bits);

    // Three rows of five, '#' lit and '.' dark, rows separated by '/':
    // "#...#/...../....#".
    static LatchBoard FromRows(const std::string& rows);
    std::string ToRows() const;

    friend bool operator==(const LatchBoard& a, const LatchBoard& b) { return a.bits_ == b.bits_; }

private:
    std::bitset<kLatchCount> bits_;
};

}  // namespace vantrel
