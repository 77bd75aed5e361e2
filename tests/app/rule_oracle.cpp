// Answers the accessibility tests' questions about the rule tables, one
// question a line on standard input, one answer a line on standard output:
//   apply LEVEL BOARD KEY   the board after KEY is pressed at LEVEL
//   best LEVEL BOARD        a key on a shortest way from BOARD to all dark
// Boards are written row by row as "#...#/...../....#" ('#' lit). Only rule
// sets without random steps are answered; anything else gets "error ...".

#include "RuleSetForLevel.h"
#include "Solver.h"

#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

using vantrel::LatchBoard;

struct NoDraws : vantrel::RandomSource {
    float Next() override { return 0.0f; }
};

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
