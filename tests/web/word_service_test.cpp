// The real word service, fetching from the fixture site, asked by the program's own request.
#include "web_fill_helpers.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <future>

namespace {

// A fixture-site path with the exact full text the service is expected to answer for it. The pair
// is used both for page words and for failure reasons.
struct PageCase {
    const char* path;
    const char* shown;
};

// Each page covers one kind of input: hidden markup, entities, two legacy encodings, plain text, a
// redirect and a query string. The expected string is the whole answer, so a stray piece of markup
// or a lost word fails the case.
TEST(WordService, ShowsTheWordsOfAPageAndNothingElse) {
    const PageCase cases[] = {
        {"/plain.html", "Plain Title First heading Some plain words here. Another paragraph, "
                        "with bold and linked text."},
        {"/hidden.html", "Shown title visible one visible two"},
        {"/entities.html", "Entities AT T caf\u00E9 1 2 0 a b \u201Cquoted\u201D x y "
                           "back\\slash {brace}"},
        {"/cp1252.html", "caf\u00E9 na\u00EFve \u201Cquoted\u201D \u20ACuro"},
        {"/latin1.html", "gr\u00FC\u00DF Gott \u00E0 bient\u00F4t"},
        {"/text.txt", "plain text file with lines"},
        {"/redirect", "Plain Title First heading Some plain words here. Another paragraph, "
                      "with bold and linked text."},
        {"/query?first=1&second=two", "Query first 1 second two"},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(fixturePageText(c.path), c.shown) << c.path;
}

// Each failure is expected as one line: the 'Could not fetch' prefix, then the full address asked
// for, then the reason. The reasons include the 5 MB and five-redirect limits.
TEST(WordService, SaysWhyAPageCannotBeFetched) {
    const std::string site = FixtureSite::instance().host();
    const PageCase cases[] = {
        {"/redirect-to-file", "only http and https addresses are fetched"},
        {"/redirect-loop", "the page redirects more than 5 times"},
        {"/missing", "the server answered HTTP 404"},
        {"/huge.html", "the page is larger than 5 MB"},
        {"/slow.html", "the page took too long to answer"},
        {"/picture.png", "the address is not a web page but image/png"},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(fixturePageText(c.path),
                  "Could not fetch http://" + site + c.path + ": " + c.shown)
            << c.path;
}

// These addresses go straight to the service. A scheme other than http or https is refused before
// any fetch. In the echoed address, '<', '>' and '&' each come back as a space, so no markup from
// the request reaches the answer.
TEST(WordService, RefusesOtherSchemesAndEchoesNoMarkup) {
    const std::string service = testWordServiceHost();
    EXPECT_EQ(filledText(service, "file:///etc/hostname"),
              "Could not fetch file:///etc/hostname: only http and https addresses are fetched");
    EXPECT_EQ(filledText(service, "ftp://127.0.0.1/<b>&x"),
              "Could not fetch ftp://127.0.0.1/ b  x: only http and https addresses are fetched");
    const std::string deadHost = "127.0.0.1:" + std::to_string(freePort());
    EXPECT_EQ(filledText(service, deadHost + "/"),
              "Could not fetch http://" + deadHost + "/: the host refused the connection");
}

// Checks the HTTP layer under the text. Words come with status 200 and a UTF-8 HTML type, and a
// failed fetch comes with 502. An empty address gets 400 and its own message instead of a fetch
// attempt.
TEST(WordService, AnswersWithStatusAndType) {
    httplib::Client client("http://" + testWordServiceHost());
    const std::string site = FixtureSite::instance().host();
    const auto words = client.Get("/getpagewords.php?webURL=" + site + "/plain.html");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->status, 200);
    EXPECT_EQ(words->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const auto missing = client.Get("/getpagewords.php?webURL=" + site + "/missing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 502);
    const auto empty = client.Get("/getpagewords.php?webURL=");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 400);
    EXPECT_EQ(empty->body, "No page address was given.");
}

// Fifty quick pages are asked for while one slow page is in flight. If requests were served one at
// a time, no quick answer could arrive before the slow one ended.
TEST(WordService, ASlowPageHoldsUpNoOtherRequest) {
    auto slow = std::async(std::launch::async, [] { return fixturePageText("/slow.html"); });
    std::vector<std::future<std::string>> others;
    for (int n = 0; n < 50; ++n)
        others.push_back(std::async(std::launch::async, [n] {
            return fixturePageText("/words/" + std::to_string(n) + ".html");
        }));
    others.front().wait();
    // Answered while the slow page was still on its way.
    EXPECT_EQ(slow.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(others[n].get(),
                  "Page " + std::to_string(n) + " words of page " + std::to_string(n));
    // The slow page still ends with the same timeout reason that SaysWhyAPageCannotBeFetched
    // expects.
    EXPECT_EQ(slow.get(), "Could not fetch http://" + FixtureSite::instance().host() +
                              "/slow.html: the page took too long to answer");
}

} // namespace
