#pragma once

// Best keys for every one of the 32768 boards of a rule set. For rule sets
// without random steps this is the shortest number of presses; with random
// steps it is the least expected number of presses, found by value
// iteration. Random steps always end their row and toggles commute, so a
// row is "fixed part, then the XOR of r drawn latches", and the average over
// r draws is r nested averages over one draw.

#include "core/RandomSource.h"
#include "core/RuleStep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vantrel::testing {

class Solver {
public:
    static constexpr int kStates = 1 << 15;
    static constexpr double kUnsolvable = std::numeric_limits<double>::infinity();

    explicit Solver(const RuleSet& set)
    {
        for (int k = 1; k <= 15; ++k) {
            for (const RuleStep& s : set.rows[static_cast<std::size_t>(k - 1)])
                draws_[static_cast<std::size_t>(k - 1)] += s.kind == StepKind::RandomToggle;
        }
        fixed_.resize(static_cast<std::size_t>(kStates) * 15);
        NoDraws noDraws;
        for (int s = 0; s < kStates; ++s) {
            for (int k = 1; k <= 15; ++k) {
                LatchBoard board = LatchBoard::FromBits(static_cast<unsigned>(s));
                ApplyRuleRow(FixedPart(set, k), static_cast<std::uint8_t>(k), board, noDraws);
                fixed_[Index(s, k)] = static_cast<std::uint16_t>(board.Bits());
            }
        }
        Solve();
    }

    // Presses (or expected presses) from this board to all dark.
    double Value(const LatchBoard& board) const { return value_[board.Bits()]; }
    // The key that gets there soonest.
    int BestKey(const LatchBoard& board) const { return bestKey_[board.Bits()]; }
    bool HasRandomSteps() const
    {
        for (int d : draws_)
            if (d > 0)
                return true;
        return false;
    }

    // Mean value over the boards a deal makes (each latch lit with chance
    // 1/6; no lit latch becomes latches 2 and 15), over solvable boards only,
    // and the share of dealt boards that are solvable at all.
    struct DealStats {
        double meanPresses;
        double solvableShare;
    };
    DealStats OverDeals() const
    {
        double mean = 0, solvable = 0;
        for (int s = 0; s < kStates; ++s) {
            const int lit = __builtin_popcount(static_cast<unsigned>(s));
            double p = 1;
            for (int i = 0; i < lit; ++i)
                p *= 1.0 / 6;
            for (int i = lit; i < 15; ++i)
                p *= 5.0 / 6;
            const int dealt = s == 0 ? (1 << 1) | (1 << 14) : s;
            if (value_[static_cast<std::size_t>(dealt)] != kUnsolvable) {
                mean += p * value_[static_cast<std::size_t>(dealt)];
                solvable += p;
            }
        }
        return {mean / solvable, solvable};
    }

private:
    struct NoDraws : RandomSource {
        float Next() override { return 0.0f; }
    };

    static std::size_t Index(int s, int k)
    {
        return static_cast<std::size_t>(s) * 15 + static_cast<std::size_t>(k - 1);
    }

    static RuleSet FixedPart(const RuleSet& set, int k)
    {
        RuleSet part = set;
        RuleRow& row = part.rows[static_cast<std::size_t>(k - 1)];
        std::uint8_t n = 0;
        for (const RuleStep& s : set.rows[static_cast<std::size_t>(k - 1)])
            if (s.kind != StepKind::RandomToggle)
                row.steps[n++] = s;
        row.count = n;
        return part;
    }

    void Solve()
    {
        // Without random steps, distances grow out from the solved board and
        // boards never reached stay unsolvable. With them, values rise from
        // zero towards the expected presses.
        value_.assign(kStates, HasRandomSteps() ? 0.0 : kUnsolvable);
        bestKey_.assign(kStates, 1);
        value_[0] = 0;
        std::array<std::vector<double>, 3> averaged;  // over 0, 1 and 2 draws
        for (rounds_ = 1; rounds_ <= kMaxRounds; ++rounds_) {
            averaged[0] = value_;
            for (std::size_t d = 1; d < averaged.size(); ++d) {
                averaged[d].assign(kStates, 0.0);
                for (int s = 0; s < kStates; ++s) {
                    double sum = 0;
                    for (int i = 0; i < 15; ++i)
                        sum += averaged[d - 1][static_cast<std::size_t>(s ^ (1 << i))];
                    averaged[d][static_cast<std::size_t>(s)] = sum / 15;
                }
            }
            double change = 0;
            std::vector<double> next(kStates);
            next[0] = 0;
            for (int s = 1; s < kStates; ++s) {
                double best = kUnsolvable;
                for (int k = 1; k <= 15; ++k) {
                    const double v = 1
                                     + averaged[static_cast<std::size_t>(draws_[static_cast<std::size_t>(k - 1)])]
                                               [fixed_[Index(s, k)]];
                    if (v < best) {
                        best = v;
                        bestKey_[static_cast<std::size_t>(s)] = k;
                    }
                }
                next[static_cast<std::size_t>(s)] = best;
                if (best != kUnsolvable && value_[static_cast<std::size_t>(s)] != kUnsolvable)
                    change = std::max(change, std::abs(value_[static_cast<std::size_t>(s)] - best));
                else if (best != value_[static_cast<std::size_t>(s)])
                    change = std::numeric_limits<double>::max();
            }
            value_.swap(next);
            if (change < 1e-9)
                break;
        }
    }

    static constexpr int kMaxRounds = 20000;
    std::array<int, 15> draws_{};
    int rounds_ = 0;

public:
    int Rounds() const { return rounds_; }

private:
    std::vector<std::uint16_t> fixed_;
    std::vector<double> value_;
    std::vector<int> bestKey_;
};

}  // namespace vantrel::testing
