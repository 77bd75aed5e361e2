#pragma once

// Test doubles for the puzzle core: a HostView that writes every operation
// into a log, a random source that returns scripted numbers, and a pump that
// runs queued events nested, as the window's event loop does.

#include "core/GameSession.h"
#include "core/HostView.h"
#include "core/RandomSource.h"

#include <deque>
#include <functional>
#ifdef VANTREL_TEST_PUMP
#include "tests/web/TestPump.h"  // a front end's own pump in place of the plain queue below (tests/web)
#endif
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel::testing {

class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> values)
        : values_(std::move(values))
    {
    }

    void Push(std::vector<float> values) { values_.insert(values_.end(), values.begin(), values.end()); }
    // Fifteen draws that leave every latch of a deal dark, except the listed ones.
    void PushDeal(std::initializer_list<int> litLatches)
    {
        for (int i = 1; i <= 15; ++i) {
            bool lit = false;
            for (int l : litLatches)
                lit = lit || l == i;
            values_.push_back(lit ? 0.75f : 0.0f);
        }
    }

    void SeedFromClock() override { ++seeds; }
    float Next() override
    {
        if (next_ >= values_.size())
            throw std::logic_error("scripted random source ran out of numbers");
        ++taken;
        return values_[next_++];
    }
    std::size_t Left() const { return values_.size() - next_; }

    int seeds = 0;
    int taken = 0;

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

class RecordingView : public HostView {
public:
    void ShowLatches(const LatchBoard& board) override { Log("ShowLatches(" + board.ToRows() + ")"); }
    void ShowLevel(const std::string& text) override { Log("ShowLevel(" + text + ")"); }
    void ShowCountdown(const std::string& text) override { Log("ShowCountdown(" + text + ")"); }
    void ShowLockState(bool locked) override { Log(locked ? "ShowLockState(Locked)" : "ShowLockState(Unlocked)"); }
    void ShowAccessBanner(bool visible) override { Log(visible ? "ShowAccessBanner(1)" : "ShowAccessBanner(0)"); }
    void ShowNextLevelArmed(bool armed) override { Log(armed ? "ShowNextLevelArmed(1)" : "ShowNextLevelArmed(0)"); }
    void SetCountdownTimer(bool running) override { Log(running ? "SetCountdownTimer(1)" : "SetCountdownTimer(0)"); }
    void PlayCue(SoundCue cue) override
    {
        static const char* const names[] = {"CueKeyClick", "CueUnlocked", "CueTimeOut", "CueNextLevel"};
        Log(std::string("PlayCue(") + names[static_cast<int>(cue)] + ")");
        if (failHost)
            throw std::runtime_error("no sound");
    }
    void Beep() override
    {
        Log("Beep()");
        if (failHost)
            throw std::runtime_error("no beep");
    }
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) override
    {
        Log("ShowMessage(" + text + "|" + std::to_string(static_cast<int>(icon)) + "|" + title + ")");
        if (failHost)
            throw std::runtime_error("no message box");
    }
    // Runs the events waiting now, each to its end, nested in this call.
    void PumpEvents() override
    {
        Log("PumpEvents()");
#ifdef VANTREL_TEST_PUMP
        queue.RunWaiting();
#else
        std::deque<std::function<void()>> waiting;
        waiting.swap(queue);
        while (!waiting.empty()) {
            auto event = std::move(waiting.front());
            waiting.pop_front();
            event();
        }
#endif
        if (failHost)
            throw std::runtime_error("pump failed");
    }

    void Log(std::string line)
    {
        log.push_back(std::move(line));
        if (onEachOperation)
            onEachOperation();
    }
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::size_t Count(const std::string& line) const
    {
        std::size_t n = 0;
        for (const auto& l : log)
            n += l == line;
        return n;
    }

    std::vector<std::string> log;
#ifdef VANTREL_TEST_PUMP
    TestPump queue;  // events waiting for the next pump
#else
    std::deque<std::function<void()>> queue;  // events waiting for the next pump
#endif
    bool failHost = false;
    std::function<void()> onEachOperation;
};

}  // namespace vantrel::testing
