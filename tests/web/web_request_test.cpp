// The program's request, sent to the fixture site standing in for the word service.
#include "web_fill_helpers.h"

#include "fill/web_client.h"

#include <gtest/gtest.h>

namespace {

// Message text and caption for any exchange that fails before an answer arrives.
const zv::test::ShownMessage CONNECT_ERROR{
    "Could not access web page:\nCheck URL or web connection.", "Server Connect Error"};

// Fills go straight to the fixture site, which answers /getpagewords.php itself, and the tests
// read what the site recorded.
class WebRequestTest : public ::testing::Test {
  protected:
    // Clears requests left by earlier tests, since one site serves the whole test program.
    WebRequestTest() { site().forgetRequests(); }

    static FixtureSite& site() { return FixtureSite::instance(); }

    // Only the route's host changes, so timeouts set on route_ carry over to later fills in the
    // same test.
    std::optional<std::string> fill(const std::string& typed, const std::string& host) {
        route_.host = host;
        return zv::runWebPageFill(area_, dialogs_, typed, route_);
    }
    std::optional<std::string> fill(const std::string& typed) { return fill(typed, site().host()); }
    std::string shown() const { return zv::plainTextOf(area_); }

    zv::MemoryTextArea area_;
    RecordingDialogs dialogs_;
    zv::WordServiceRoute route_;
};

struct TargetCase {
    const char* typed;
    const char* target;
};

TEST_F(WebRequestTest, SendsTheAddressAsTypedLessOneLeadingHttp) {
    const TargetCase cases[] = {
        {"example.com/page", "/getpagewords.php?webURL=example.com/page"},
        {"http://example.com/page", "/getpagewords.php?webURL=example.com/page"},
        {"http://http://example.com", "/getpagewords.php?webURL=http://example.com"},
        {"example.com/go?to=http://other",
         "/getpagewords.php?webURL=example.com/go?to=http://other"},
        {"https://example.com/", "/getpagewords.php?webURL=https://example.com/"},
        {"HTTP://example.com", "/getpagewords.php?webURL=HTTP://example.com"},
        {"example.com/q?a=1&b=%41", "/getpagewords.php?webURL=example.com/q?a=1&b=%41"},
        // Only what cannot stand in a request line is encoded.
        {"example.com/a b\tc", "/getpagewords.php?webURL=example.com/a%20b%09c"},
        {"example.com/gr\xC3\xBC\xC3\x9F", "/getpagewords.php?webURL=example.com/gr%C3%BC%C3%9F"},
        {"", "/getpagewords.php?webURL="},
    };
    for (const TargetCase& c : cases) {
        // Cleared for each case, so each fill must make exactly one request, even with an empty
        // address.
        site().forgetRequests();
        fill(c.typed);
        const auto requests = site().requests();
        ASSERT_EQ(requests.size(), 1u) << c.typed;
        EXPECT_EQ(requests[0].target, c.target) << c.typed;
    }
}

TEST_F(WebRequestTest, AsksEveryCacheToGoToTheServer) {
    fill("example.com");
    const auto requests = site().requests();
    ASSERT_EQ(requests.size(), 1u);
    // at() throws if a header is missing, which fails the test.
    EXPECT_EQ(requests[0].headers.at("Cache-Control"), "no-cache");
    EXPECT_EQ(requests[0].headers.at("Pragma"), "no-cache");
}

TEST_F(WebRequestTest, ShowsTheAnswerAsHtmlAndKeepsTheReplacedTextAsTheUndoCopy) {
    // The area's rtf before the fill must become the undo copy, replacing what was there.
    zv::displayHtml(area_, "earlier words");
    const std::string before = area_.rtf();
    area_.undoCopy() = "earlier undo";
    // The fill returns the HTML the service sent while the area shows only its text.
    EXPECT_EQ(fill("example.com"), "<b>answer</b> for example.com");
    EXPECT_EQ(shown(), "answer for example.com");
    EXPECT_EQ(area_.undoCopy(), before);
    EXPECT_EQ(dialogs_.events, (std::vector<std::string>{"wait shown", "wait hidden"}));
    // Restoring undo brings back the earlier words, proving the saved copy was the old content.
    zv::restoreUndo(area_);
    EXPECT_EQ(shown(), "earlier words");
}

TEST_F(WebRequestTest, ShowsALongAnswerWhole) {
    std::string expected;
    // Builds "word0 word1 ..." up to 100 KB, as the site's "long" answer does; EXPECT_TRUE keeps a
    // failure from printing both huge strings.
    for (int i = 0; expected.size() < 100 * 1024; ++i)
        expected += "word" + std::to_string(i) + " ";
    EXPECT_TRUE(fill("long") == expected);
    EXPECT_TRUE(shown() == expected);
}

// Any status but 2xx is a failure, told by the first line of the answer.
TEST_F(WebRequestTest, AnAnswerOfAnotherStatusIsAFailureThatKeepsTheText) {
    // The status-500 page body becomes the message after the shared first line, and the area and
    // its undo copy are untouched.
    zv::displayHtml(area_, "kept words");
    area_.undoCopy() = "kept undo";
    const std::string before = area_.rtf();
    EXPECT_EQ(fill("error"), std::nullopt);
    EXPECT_EQ(area_.rtf(), before);
    EXPECT_EQ(area_.undoCopy(), "kept undo");
    EXPECT_EQ(dialogs_.events, (std::vector<std::string>{"wait shown", "wait hidden", "message"}));
    EXPECT_EQ(dialogs_.messages, (std::vector<zv::test::ShownMessage>{
                                     {"Could not access web page:\n<p>Server error page</p>",
                                      "Server Connect Error"}}));
}

// Whatever answers on the service's port cannot grow the program without bound.
TEST_F(WebRequestTest, AnAnswerLargerThanTheLimitIsAFailure) {
    const std::string url = "http://" + site().host() + "/getpagewords.php?webURL=long";
    // The third argument is the largest body accepted: a limit equal to the body's size passes,
    // and one byte less fails.
    const zv::WebAnswer whole = zv::getWithoutCacheOnDemand(url, {});
    ASSERT_TRUE(whole.body);
    EXPECT_TRUE(zv::getWithoutCacheOnDemand(url, {}, whole.body->size()).body == whole.body);
    EXPECT_FALSE(zv::getWithoutCacheOnDemand(url, {}, whole.body->size() - 1).body);
}

TEST_F(WebRequestTest, AFailedExchangeShowsTheMessageAndKeepsTheText) {
    zv::displayHtml(area_, "kept words");
    area_.undoCopy() = "kept undo";
    const std::string before = area_.rtf();
    // A free port refuses the connection; then "slow", answered after 3 s, outruns timeouts of 200
    // and 300 ms, and both failures show the same connect message.
    EXPECT_EQ(fill("example.com", "127.0.0.1:" + std::to_string(freePort())), std::nullopt);
    route_.timeouts = {std::chrono::milliseconds(200), std::chrono::milliseconds(300)};
    EXPECT_EQ(fill("slow"), std::nullopt);
    EXPECT_EQ(area_.rtf(), before);
    EXPECT_EQ(area_.undoCopy(), "kept undo");
    EXPECT_EQ(dialogs_.events, (std::vector<std::string>{"wait shown", "wait hidden", "message",
                                                         "wait shown", "wait hidden", "message"}));
    EXPECT_EQ(dialogs_.messages,
              (std::vector<zv::test::ShownMessage>{CONNECT_ERROR, CONNECT_ERROR}));
}

TEST_F(WebRequestTest, RunsTheRequestInsideTheWait) {
    int waits = 0;
    route_.host = site().host();
    // The wait callback gets the request as work to run and returns true for a finished wait; the
    // request must happen inside it, exactly once.
    zv::runWebPageFill(area_, dialogs_, "example.com", route_,
                       [&](const std::function<void()>& work) {
                           ++waits;
                           const auto before = site().requests().size();
                           work();
                           EXPECT_EQ(site().requests().size(), before + 1);
                           return true;
                       });
    EXPECT_EQ(waits, 1);
}

// The request a cancelled wait leaves behind still runs; its answer is not shown.
TEST_F(WebRequestTest, ACancelledWaitLeavesTheTextAndSaysNothing) {
    zv::displayHtml(area_, "kept words");
    area_.undoCopy() = "kept undo";
    const std::string before = area_.rtf();
    route_.host = site().host();
    std::function<void()> abandoned;
    EXPECT_EQ(zv::runWebPageFill(area_, dialogs_, "example.com", route_,
                                 [&](const std::function<void()>& work) {
                                     // Keeps the work and reports the wait as cancelled by
                                     // returning false, so the fill gives nullopt and shows no
                                     // message.
                                     abandoned = work;
                                     return false;
                                 }),
              std::nullopt);
    // Running the kept work afterwards still sends the request, but its answer must not reach the
    // area or the undo copy.
    abandoned();
    EXPECT_EQ(site().requests().size(), 1u);
    EXPECT_EQ(area_.rtf(), before);
    EXPECT_EQ(area_.undoCopy(), "kept undo");
    EXPECT_EQ(dialogs_.events, (std::vector<std::string>{"wait shown", "wait hidden"}));
}

} // namespace
