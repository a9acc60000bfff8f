#pragma once

// One state of a small table-driven screen state machine: an entry action,
// an exit action and the handlers of the button events it answers.

#include <functional>
#include <map>

namespace fsm {

struct State
{
    std::function<void()> onEntry;
    std::function<void()> onExit;
    std::map<int, std::function<void()> > events;
};

} // namespace fsm
