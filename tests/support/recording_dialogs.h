#pragma once

#include "engine/dialogs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zv::test {

// A message box as a command showed it.
struct ShownMessage {
    std::string text;
    std::string caption;
    bool operator==(const ShownMessage& other) const {
        return text == other.text && caption == other.caption;
    }
};

// Answers the dialogs in code and records what a command showed: every message, and in
// `events` the order of messages ("message") and of the wait message's comings and goings
// ("wait shown", "wait hidden"). Base is `Dialogs` or an interface that extends it, so the
// window tests' dialogs record the same way and add their own requests to the same events.
template <typename Base = Dialogs> class RecordingDialogsOf : public Base {
  public:
    using Message = ShownMessage;

    void showMessage(const std::string& text, const std::string& caption) override {
        messages.push_back({text, caption});
        events.push_back("message");
    }
    void showWaitMessage() override { events.push_back("wait shown"); }
    void hideWaitMessage() override { events.push_back("wait hidden"); }

    // How many of the events are `event`.
    long count(const std::string& event) const {
        return std::count(events.begin(), events.end(), event);
    }
    void forget() {
        messages.clear();
        events.clear();
    }

    std::vector<Message> messages;
    std::vector<std::string> events;
};

using RecordingDialogs = RecordingDialogsOf<>;

} // namespace zv::test
