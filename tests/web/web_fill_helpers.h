#pragma once

#include "web_fixtures.h"

#include "engine/dialogs.h"
#include "engine/text_area_operations.h"
#include "fill/web_page_fill.h"
#include "render/display_html.h"
#include "render/memory_text_area.h"

#include <string>
#include <vector>

// Records what a command shows.
class RecordingDialogs : public zv::Dialogs {
  public:
    void showMessage(const std::string& text, const std::string& caption) override {
        events.push_back("message: " + text + " | " + caption);
    }
    void showWaitMessage() override { events.push_back("wait shown"); }
    void hideWaitMessage() override { events.push_back("wait hidden"); }

    std::vector<std::string> events;
};

// The text an area shows after the web page fill of `typed` through the service on `host`;
// after a failure, the reason its message gives.
inline std::string filledText(const std::string& host, const std::string& typed) {
    zv::MemoryTextArea area;
    RecordingDialogs dialogs;
    zv::WordServiceRoute route;
    route.host = host;
    if (!zv::runWebPageFill(area, dialogs, typed, route)) {
        const std::string prefix = std::string("message: ") + zv::WEB_FILL_FAILURE_TEXT;
        const std::string suffix = std::string(" | ") + zv::WEB_FILL_FAILURE_CAPTION;
        const std::string& message = dialogs.events.back();
        if (message.rfind(prefix, 0) != 0 || message.size() < prefix.size() + suffix.size())
            return message;
        return message.substr(prefix.size(), message.size() - prefix.size() - suffix.size());
    }
    return zv::plainTextOf(area);
}

// The same through the test's word service, of a page of the fixture site.
inline std::string fixturePageText(const std::string& path) {
    return filledText(testWordServiceHost(), FixtureSite::instance().host() + path);
}
