#pragma once

#include "support/recording_dialogs.h"
#include "support/web_fixtures.h"

#include "engine/text_area_operations.h"
#include "fill/web_page_fill.h"
#include "render/display_html.h"
#include "render/memory_text_area.h"

#include <string>
#include <vector>

using zv::test::RecordingDialogs;

// The text an area shows after the web page fill of `typed` through the service on `host`;
// after a failure, the reason its message gives.
inline std::string filledText(const std::string& host, const std::string& typed) {
    zv::MemoryTextArea area;
    RecordingDialogs dialogs;
    zv::WordServiceRoute route;
    route.host = host;
    if (!zv::runWebPageFill(area, dialogs, typed, route)) {
        const std::string prefix = zv::WEB_FILL_FAILURE_TEXT;
        const zv::test::ShownMessage& message = dialogs.messages.back();
        if (message.caption != zv::WEB_FILL_FAILURE_CAPTION || message.text.rfind(prefix, 0) != 0)
            return message.caption + ": " + message.text;
        return message.text.substr(prefix.size());
    }
    return zv::plainTextOf(area);
}

// The same through the test's word service, of a page of the fixture site.
inline std::string fixturePageText(const std::string& path) {
    return filledText(testWordServiceHost(), FixtureSite::instance().host() + path);
}
