#pragma once

#include "engine/dialogs.h"

#include <string>
#include <vector>

// Records the messages a command shows and the wait message's comings and goings.
class RecordingDialogs : public zv::Dialogs {
  public:
    void showMessage(const std::string& text, const std::string& caption) override {
        events.push_back(caption + ": " + text);
    }
    void showWaitMessage() override { events.push_back("wait shown"); }
    void hideWaitMessage() override { events.push_back("wait hidden"); }

    std::vector<std::string> events;
};
