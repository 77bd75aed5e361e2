// The game an edition plays (the web page, the Windows program under Wine),
// run natively beside it: the same core, seeded by the same clock reading, fed
// the same events, so that every board the edition shows -- random steps
// included -- can be checked.
// One question a line on standard input, one answer a line on standard output:
//   start MS      a new game, its random source seeded by a clock reading of MS
//   seeds FROM TO BOARD
//                 the clock readings (time of day in ms, FROM to TO inclusive,
//                 past midnight when TO < FROM) whose first deal is BOARD:
//                 "seeds" then each reading, or "error ..."
//   press K       key K pressed
//   next          NEXT LEVEL pressed
//   up            the plus key
//   plan          the keys, in order, that open the safe from here with the
//                 numbers the random source will give (at most 12 presses)
// Each event is answered with "LEVEL BOARD LOCKED" (BOARD row by row, '#'
// lit; LOCKED 1 or 0); a plan with its keys, or "error ..." when none is found.

#include "core/GameSession.h"
#include "core/RandomSource.h"
#include "core/RuleSetForLevel.h"
#include "core/RuleStep.h"
#include "tests/core/CoreFakes.h"

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vantrel::LatchBoard;

constexpr std::uint64_t kDayMs = 24ull * 60 * 60 * 1000;
// More readings than a start of the program could take.
constexpr std::uint64_t kMostReadings = 10 * 60 * 1000;

vantrel::RandomSource::Clock ClockReading(std::uint64_t ms)
{
    return [ms] { return ms; };
}

// The page's generator (seeded by the clock), counting what it gave.
class CountingRandom : public vantrel::RandomSource {
public:
    explicit CountingRandom(std::uint64_t ms)
        : RandomSource(ClockReading(ms))
    {
    }
    float Next() override
    {
        ++taken;
        return RandomSource::Next();
    }
    std::size_t taken = 0;
};

// The numbers the page's generator gives from its `from`th on.
class Foreseen : public vantrel::RandomSource {
public:
    Foreseen(std::uint64_t ms, std::size_t from)
        : RandomSource(ClockReading(ms))
    {
        SeedFromClock();
        for (std::size_t i = 0; i < from; ++i)
            RandomSource::Next();
    }
    float Next() override
    {
        ++taken;
        return RandomSource::Next();
    }
    std::size_t taken = 0;
};

std::string FirstDeal(std::uint64_t ms)
{
    vantrel::RandomSource random(ClockReading(ms));
    vantrel::testing::RecordingView view;
    vantrel::GameSession session(view, random);
    session.Start();
    return session.Board().ToRows();
}

std::string Seeds(std::uint64_t from, std::uint64_t to, const std::string& board)
{
    if (from >= kDayMs || to >= kDayMs)
        return "error: a time of day is below " + std::to_string(kDayMs);
    const std::uint64_t count = (to + kDayMs - from) % kDayMs + 1;
    if (count > kMostReadings)
        return "error: " + std::to_string(count) + " readings are too many";
    std::string answer = "seeds";
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t ms = (from + i) % kDayMs;
        if (FirstDeal(ms) == board)
            answer += " " + std::to_string(ms);
    }
    return answer;
}

struct Twin {
    std::uint64_t ms = 0;
    std::unique_ptr<CountingRandom> random;
    vantrel::testing::RecordingView view;
    std::unique_ptr<vantrel::GameSession> session;

    std::string State() const
    {
        return std::to_string(session->NiveL_AtuaL()) + " " + session->Board().ToRows() + " "
               + (session->Board().AllDark() ? "0" : "1");
    }

    // Breadth first over (board, numbers taken): each key's outcome is fixed
    // by the numbers the generator will give next.
    std::string Plan() const
    {
        const vantrel::RuleSet* set = vantrel::RuleSetForLevel(session->NiveL_AtuaL());
        if (!set)
            return "error: no rule set";
        struct Node {
            std::string board;
            std::size_t taken;
            std::string keys;
        };
        std::vector<Node> frontier{{session->Board().ToRows(), random->taken, ""}};
        std::map<std::pair<std::string, std::size_t>, bool> seen;
        for (int depth = 0; depth < 12 && !frontier.empty(); ++depth) {
            std::vector<Node> next;
            for (const Node& node : frontier) {
                for (int key = 1; key <= 15; ++key) {
                    LatchBoard board = LatchBoard::FromRows(node.board);
                    Foreseen draws(ms, node.taken);
                    vantrel::ApplyRuleRow(*set, static_cast<std::uint8_t>(key), board, draws);
                    std::string keys = node.keys + (node.keys.empty() ? "" : " ") + std::to_string(key);
                    if (board.AllDark())
                        return keys;
                    const std::size_t taken = node.taken + draws.taken;
                    if (seen.emplace(std::make_pair(board.ToRows(), taken), true).second)
                        next.push_back({board.ToRows(), taken, keys});
                }
            }
            frontier.swap(next);
        }
        return "error: no way within 12 presses";
    }

    std::string Answer(const std::string& question)
    {
        std::istringstream in(question);
        std::string verb;
        in >> verb;
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        std::string board;
        if (verb == "seeds" && in >> from >> to >> board)
            return Seeds(from, to, board);
        if (verb == "start" && in >> ms) {
            session.reset();
            random = std::make_unique<CountingRandom>(ms);
            session = std::make_unique<vantrel::GameSession>(view, *random);
            session->Start();
            return State();
        }
        if (!session)
            return "error: start first";
        int key = 0;
        if (verb == "press" && in >> key)
            session->PressKey(key);
        else if (verb == "next")
            session->NextLevel();
        else if (verb == "up")
            session->LevelUp();
        else if (verb == "plan")
            return Plan();
        else
            return "error: unknown question " + question;
        return State();
    }
};

}  // namespace

int main()
{
    Twin twin;
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << twin.Answer(line) << std::endl;
    return 0;
}
