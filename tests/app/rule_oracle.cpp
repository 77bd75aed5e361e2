// Answers the accessibility tests' questions about the rule tables, one
// question a line on standard input, one answer a line on standard output:
//   apply LEVEL BOARD KEY   the board after KEY is pressed at LEVEL
//   best LEVEL BOARD        a key on a shortest way from BOARD to all dark
//   any LEVEL BOARD KEY     every board KEY may give at LEVEL, one for each
//                           latch each random step may draw, sorted
// Boards are written row by row as "#...#/...../....#" ('#' lit). Only
// "any" answers rule sets with random steps; anything else gets "error ...".

#include "core/RuleSetForLevel.h"
#include "tests/core/Solver.h"

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vantrel::LatchBoard;

struct NoDraws : vantrel::RandomSource {
    float Next() override { return 0.0f; }
};

// Gives the draws of a list in turn: r in the middle of latch n's fifteenth.
struct ScriptedDraws : vantrel::RandomSource {
    float Next() override
    {
        const int n = next < latches.size() ? latches[next++] : 1;
        return (static_cast<float>(n) - 0.5f) / 15.0f;
    }
    std::vector<int> latches;
    std::size_t next = 0;
};

std::size_t RandomSteps(const vantrel::RuleRow& row)
{
    std::size_t n = 0;
    for (const vantrel::RuleStep& step : row)
        n += step.kind == vantrel::StepKind::RandomToggle ? 1 : 0;
    return n;
}

// Every board the row may give: each random step drawing each latch in turn.
std::string AnyBoard(const vantrel::RuleSet& set, const std::string& rows, int key)
{
    const std::size_t draws = RandomSteps(set.rows[static_cast<std::size_t>(key - 1)]);
    std::set<std::string> boards;
    std::vector<int> latches(draws, 1);
    while (true) {
        LatchBoard board = LatchBoard::FromRows(rows);
        ScriptedDraws source;
        source.latches = latches;
        vantrel::ApplyRuleRow(set, static_cast<std::uint8_t>(key), board, source);
        boards.insert(board.ToRows());
        std::size_t i = 0;
        while (i < draws && latches[i] == 15)
            latches[i++] = 1;
        if (i == draws)
            break;
        ++latches[i];
    }
    std::string answer;
    for (const std::string& b : boards)
        answer += (answer.empty() ? "" : " ") + b;
    return answer;
}

bool Deterministic(const vantrel::RuleSet& set)
{
    for (const vantrel::RuleRow& row : set.rows)
        for (const vantrel::RuleStep& step : row)
            if (step.kind == vantrel::StepKind::RandomToggle)
                return false;
    return true;
}

std::string Answer(const std::string& question, std::map<int, std::unique_ptr<vantrel::testing::Solver>>& solvers)
{
    std::istringstream in(question);
    std::string verb, rows;
    int level = 0;
    if (!(in >> verb >> level >> rows))
        return "error: want 'apply LEVEL BOARD KEY' or 'best LEVEL BOARD'";
    const vantrel::RuleSet* set = vantrel::RuleSetForLevel(level);
    if (set && verb == "any") {
        int key = 0;
        if (!(in >> key) || key < 1 || key > 15)
            return "error: key 1..15 wanted";
        return AnyBoard(*set, rows, key);
    }
    if (!set || !Deterministic(*set))
        return "error: no rule set without random steps at that level";
    LatchBoard board = LatchBoard::FromRows(rows);
    if (verb == "apply") {
        int key = 0;
        if (!(in >> key) || key < 1 || key > 15)
            return "error: key 1..15 wanted";
        NoDraws none;
        vantrel::ApplyRuleRow(*set, static_cast<std::uint8_t>(key), board, none);
        return board.ToRows();
    }
    if (verb == "best") {
        auto& solver = solvers[level];
        if (!solver)
            solver = std::make_unique<vantrel::testing::Solver>(*set);
        if (board.AllDark() || solver->Value(board) == vantrel::testing::Solver::kUnsolvable)
            return "error: nothing to solve";
        return std::to_string(solver->BestKey(board));
    }
    return "error: unknown question " + verb;
}

}  // namespace

int main()
{
    std::map<int, std::unique_ptr<vantrel::testing::Solver>> solvers;
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << Answer(line, solvers) << std::endl;
    return 0;
}
