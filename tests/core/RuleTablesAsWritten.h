/*
 * Supplies the expected side of a table comparison as constant data, with no parsing or game logic
 * of its own. A set is found by its name, and a key's text by its position, key k at index k - 1,
 * from where a test can split it at the commas into steps. Steps stand in playing order, and a
 * conditional counts as one step that picks one of two actions. Because the texts are meant to be
 * a second, separate source, a rule change has to be typed here by hand and not copied or
 * generated from the constant tables.
 */
#pragma once

// The eight rule tables as the game's design writes them, one text per key,
// typed in that notation independently of core/RuleTables.h. The tests parse
// these texts and hold the constant tables to them step for step, so a slip
// in either copy shows.

#include <array>

namespace vantrel::testing {

// Laid out by hand, one row per line.
// clang-format off

struct WrittenRuleSet {
    // Spelled with the odd capitals on purpose: a lookup by name such as ServedRuleSet compares
    // exactly, so "Nivel01" would find nothing where "NiVeL01" is expected.
    const char* name;
    // The position alone ties a text to its key; the numbers in the margin are only comments. A
    // sixteenth text would not compile, but a missing one would leave a null pointer in the last
    // place and shift the keys behind the gap.
    std::array<const char*, 15> rows;  // key 1 to 15
};

// In every row the first step toggles the key's own latch. The first six sets are free of R, and
// in the last two R stands only at the end of a row, at most twice, an order that Solver relies on
// when it splits a row into a fixed part and its draws. Two draws of the same latch cancel: "T12,
// R, R" then changes latch 12 alone. In key 13 of the first set, a lit latch 10 picks D10 and a
// dark one D8. The third and fourth sets differ only in keys 2 and 4, so an edit to one is easily
// made in the other by mistake.
inline constexpr WrittenRuleSet kWrittenRuleSets[] = {
    {"NiVeL01", {{
        /*  1 */ "T1, T8",
        /*  2 */ "T2, T13",
        /*  3 */ "T3, T2",
        /*  4 */ "T4, T6, T9",
        /*  5 */ "T5",
        /*  6 */ "T6, T8",
        /*  7 */ "T7, T1, T14",
        /*  8 */ "T8",
        /*  9 */ "T9, T1",
        /* 10 */ "T10, T4, T8",
        /* 11 */ "T11, T3",
        /* 12 */ "T12",
        /* 13 */ "T13, T9, if Lit(10) then D10 else D8",
        /* 14 */ "T14, T1",
        /* 15 */ "T15",
    }}},
    {"NiVeL02", {{
        /*  1 */ "T1, T8",
        /*  2 */ "T2, T5, T7",
        /*  3 */ "T3, T2",
        /*  4 */ "T4, if Lit(12) then L14 else L12",
        /*  5 */ "T5, T13",
        /*  6 */ "T6, T8",
        /*  7 */ "T7, T1, T14",
        /*  8 */ "T8, T5, T15",
        /*  9 */ "T9, T1",
        /* 10 */ "T10, T8, if Lit(15) then L5 else L12",
        /* 11 */ "T11, T3",
        /* 12 */ "T12, if Lit(10) then D10 else D1",
        /* 13 */ "T13, T9, T10",
        /* 14 */ "T14, T1",
        /* 15 */ "T15, T4",
    }}},
    {"NiVeL03", {{
        /*  1 */ "T1, T8",
        /*  2 */ "T2, T5, T7, T13",
        /*  3 */ "T3, T2, T13",
        /*  4 */ "T4, T6, T9, if Lit(12) then L14 else L12",
        /*  5 */ "T5, T13",
        /*  6 */ "T6, T8, T12",
        /*  7 */ "T7, T1, T14",
        /*  8 */ "T8, T5, T15",
        /*  9 */ "T9, T1, if Lit(15) then D15 else D5",
        /* 10 */ "T10, T4, T8, T13, if Lit(15) then L5 else L12",
        /* 11 */ "T11, T3",
        /* 12 */ "T12, T5, if Lit(15) then D15 else L9",
        /* 13 */ "T13, T9, T10",
        /* 14 */ "T14, T1",
        /* 15 */ "T15, T4, T8, T13",
    }}},
    {"NiVeL04", {{
        /*  1 */ "T1, T8",
        /*  2 */ "T2, T5, T7, if Lit(13) then D13 else D10",
        /*  3 */ "T3, T2, T13",
        /*  4 */ "T4, T6, T9, if Lit(8) then L13 else L1, if Lit(12) then L14 else L12",
        /*  5 */ "T5, T13",
        /*  6 */ "T6, T8, T12",
        /*  7 */ "T7, T1, T14",
        /*  8 */ "T8, T5, T15",
        /*  9 */ "T9, T1, if Lit(15) then D15 else D5",
        /* 10 */ "T10, T4, T8, T13, if Lit(15) then L5 else L12",
        /* 11 */ "T11, T3",
        /* 12 */ "T12, T5, if Lit(15) then D15 else L9",
        /* 13 */ "T13, T9, T10",
        /* 14 */ "T14, T1",
        /* 15 */ "T15, T4, T8, T13",
    }}},
    {"NiVeL05", {{
        /*  1 */ "T1, T3, T7, T14",
        /*  2 */ "T2, T6",
        /*  3 */ "T3, T11, T13",
        /*  4 */ "T4, T1, T10, T15",
        /*  5 */ "T5, T3, T9, T12, T13",
        /*  6 */ "T6, T4, T8, T13",
        /*  7 */ "T7, T11, T12",
        /*  8 */ "T8, T2, T10",
        /*  9 */ "T9, T3, T4",
        /* 10 */ "T10, T7, T15",
        /* 11 */ "T11, T2, T9",
        /* 12 */ "T12, T5, if Lit(10) then D14 else L10",
        /* 13 */ "T13, T2, T9",
        /* 14 */ "T14, T6, T12",
        /* 15 */ "T15, T4, T14",
    }}},
    {"NiVeL06", {{
        /*  1 */ "T1, T10, T14",
        /*  2 */ "T2, T8, T9, T12",
        /*  3 */ "T3, T6, if Lit(5) then D5 else L6",
        /*  4 */ "T4, T10, T11, T15",
        /*  5 */ "T5, T9, T12",
        /*  6 */ "T6, T2, T5, T12",
        /*  7 */ "T7, T2, T15",
        /*  8 */ "T8, T1, T5, T11, T15",
        /*  9 */ "T9, T3, T5",
        /* 10 */ "T10, T3, T4, T13",
        /* 11 */ "T11, T3, T12, T13",
        /* 12 */ "T12, T1, T9",
        /* 13 */ "T13, T6, T10",
        /* 14 */ "T14, T2, T4, T8",
        /* 15 */ "T15, T10, T11, T14",
    }}},
    {"NiVeL07", {{
        /*  1 */ "T1, T8, T11, if Lit(9) then D9 else L3",
        /*  2 */ "T2, T9, T12, R",
        /*  3 */ "T3, T7, T12, if Lit(2) then D2 else L6",
        /*  4 */ "T4, T1, T9, if Lit(12) then L2 else L12",
        /*  5 */ "T5, T6, T15, if Lit(14) then D14 else L9",
        /*  6 */ "T6, T2, T13, R",
        /*  7 */ "T7, T1, T11, T15",
        /*  8 */ "T8, T4, T5, if Lit(10) then D1 else D13",
        /*  9 */ "T9, T3, T13",
        /* 10 */ "T10, T8, T14, if Lit(15) then D4 else L1",
        /* 11 */ "T11, T4, T9, R",
        /* 12 */ "T12, T6, T7, T15",
        /* 13 */ "T13, T1, T3, T8",
        /* 14 */ "T14, T10, T13, if Lit(12) then D7 else D4",
        /* 15 */ "T15, T3, if Lit(4) then L8 else L4, R",
    }}},
    {"NiVeL08", {{
        /*  1 */ "T1, T8, R, R",
        /*  2 */ "T2, T11, R",
        /*  3 */ "T3, T6, R, R",
        /*  4 */ "T4, T15, R",
        /*  5 */ "T5, T8, T12, R",
        /*  6 */ "T6, T1, T13, R",
        /*  7 */ "T7, T4, R, R",
        /*  8 */ "T8, T2, T5, R",
        /*  9 */ "T9, T11, R, R",
        /* 10 */ "T10, T7, T14, R",
        /* 11 */ "T11, T3, T9, R",
        /* 12 */ "T12, R, R",
        /* 13 */ "T13, T1, D3, T4, D5, T7, T8, T10, D11, T15, R",
        /* 14 */ "T14, T2, R, R",
        /* 15 */ "T15, T4, R",
    }}},
};

// clang-format on

}  // namespace vantrel::testing
