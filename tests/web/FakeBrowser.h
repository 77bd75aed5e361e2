#pragma once

// A page for the web host without a browser: it writes down what the host
// asks, and when the host gives the page its turn (a pump's Yield, a modal
// box's Wait) it delivers the input a test has scripted to arrive then.

#include "web/Browser.h"
#include "web/WebHost.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::testing {

class FakeBrowser : public web::Browser {
public:
    void Present(const panel::Box& box) override { presented.push_back(box); }
    void SetTimer(bool running) override
    {
        timer = running;
        Log(running ? "timer on" : "timer off");
    }
    void PlaySound(const std::string& resource) override { Log("sound " + resource); }
    void Beep() override { Log("beep"); }
    void Say(const std::string& text) override { said.push_back(text); }
    void OpenMessage(int box, const std::string& text, MessageIcon icon, const std::string& title) override
    {
        Log("message " + std::to_string(box) + " " + std::to_string(static_cast<int>(icon)) + " " + title + ": "
            + text);
    }
    void OpenAbout(int box) override { Log("about " + std::to_string(box)); }
    void CloseBox(int box) override { Log("close " + std::to_string(box)); }
    void SetHandPointer(bool hand) override { this->hand = hand; }
    void Yield() override
    {
        ++yields;
        Arrive();
    }
    void Wait() override
    {
        ++waits;
        if (arrivals.empty() && onIdleWait)
            onIdleWait();
        Arrive();
    }

    // The input that arrives at the page's next turn (one step per turn).
    void AtNextTurn(std::function<void()> input) { arrivals.push_back(std::move(input)); }

    void Log(std::string line) { log.push_back(std::move(line)); }

    std::vector<std::string> log;
    std::vector<std::string> said;  // what the page was asked to say, in order
    std::vector<panel::Box> presented;
    std::deque<std::function<void()>> arrivals;
    std::function<void()> onIdleWait;  // a modal loop waits with nothing scripted
    bool timer = false;
    bool hand = false;
    int yields = 0;
    int waits = 0;

private:
    void Arrive()
    {
        if (arrivals.empty())
            return;
        auto input = std::move(arrivals.front());
        arrivals.pop_front();
        input();
    }
};

}  // namespace vantrel::testing
