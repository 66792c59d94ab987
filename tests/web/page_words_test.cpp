/*
 * Tests how a page's visible words are extracted. pageWords keeps what a reader sees, in page
 * order, decodes entities and treats markup characters as separators. It gives nullopt when
 * parsing runs past a ParseBudget. textWords applies the same separation to plain text, and
 * pageAddressOfTarget pulls the page address out of a service request target.
 */
#include "words_service/page_words.h"
#include "words_service/word_service.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
    const char* html;
    const char* words;
};

TEST(PageWords, KeepsTheVisibleTextInPageOrder) {
    // Runs of whitespace collapse to one space and outer space is dropped; surrogate and
    // out-of-range character references each become U+FFFD.
    const WordsCase cases[] = {
        {"", ""},
        {"just text", "just text"},
        {"<title>Head line</title><p>Body  words\there</p>", "Head line Body words here"},
        // Inline elements run on inside a word; every other element separates.
        {"<p>bo<b>ld</b> <i>it</i>alic <span>sp</span>an</p>", "bold italic span"},
        {"<p>one</p><p>two</p><div>three<br>four</div><li>five</li>", "one two three four five"},
        {"<table><tr><td>cell</td><td>next</td></tr></table>", "cell next"},
        // What a reader never sees.
        {"<body><script>hidden()</script><style>p{}</style><noscript>ns</noscript>"
         "<template>tp</template><svg><text>sv</text></svg><!-- remark --><p>seen</p>",
         "seen"},
        {"<iframe>frame text</iframe><noembed>ne</noembed><div hidden>concealed</div>shown",
         "shown"},
        {"<img alt=\"alt\" title=\"ttl\"><a href=\"/target\" title=\"t\">link</a>", "link"},
        // Entities come decoded; the characters the program's converter reads as markup
        // separate words.
        {"AT&amp;T caf&eacute; 1&lt;2&gt;3 x&#38;y", "AT T café 1 2 3 x y"},
        {"a&nbsp;b c&#8195;d e&#x3000;f", "a b c d e f"},
        {"&ldquo;quoted&rdquo; &mdash; dash", "\u201Cquoted\u201D \u2014 dash"},
        {"back\\slash {brace}", "back\\slash {brace}"},
        {"<p>\xEF\xBF\xBD replaced</p>", "\xEF\xBF\xBD replaced"},
        {"x&#xD800;y &#x110000; &#x2F6cccccc;", "x\xEF\xBF\xBDy \xEF\xBF\xBD \xEF\xBF\xBD"},
    };
    for (const WordsCase& c : cases)
        EXPECT_EQ(zv::pageWords(c.html), c.words) << c.html;
}

// Zero or a negative count gives an empty string.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(PageWords, ATangleOfMarkupEndsWithinItsBudget) {
    // 2000 nested divs fit the default budget, while 200000 under a 200 ms budget give nullopt
    // rather than partial words.
    EXPECT_EQ(zv::pageWords(repeated("<div>", 2000) + "deep"), "deep");
    const zv::ParseBudget budget{std::chrono::milliseconds(200)};
    EXPECT_EQ(zv::pageWords(repeated("<div>", 200000) + "deep", budget), std::nullopt);
    // Formatting elements left open are opened again for every later paragraph.
    std::string tangle;
    // Twenty thousand paragraphs, each leaving a bold element with an id of its own open.
    for (int i = 0; i < 20000; ++i)
        tangle += "<p><b id=" + std::to_string(i) + ">x</p>";
    EXPECT_EQ(zv::pageWords(tangle, budget), std::nullopt);
}

TEST(PageWords, PlainTextSeparatesAtTheSameCharacters) {
    // Control characters, CR, LF, '<', '>' and '&' become separators while ';' stays, so "&amp;"
    // yields "amp;" undecoded.
    EXPECT_EQ(zv::textWords("  plain <text>\r\nwith&amp; lines\x01 "),
              "plain text with amp; lines");
}

struct AddressCase {
    const char* target;
    const char* address;
};

TEST(PageAddressOfTarget, TakesEverythingAfterTheKeyAndAddsAMissingScheme) {
    const AddressCase cases[] = {
        {"/getpagewords.php?webURL=example.com/a", "http://example.com/a"},
        {"/getpagewords.php?webURL=http://example.com/a", "http://example.com/a"},
        {"/getpagewords.php?webURL=https://example.com/", "https://example.com/"},
        {"/getpagewords.php?webURL=example.com/q?a=1&b=2#top", "http://example.com/q?a=1&b=2#top"},
        {"/getpagewords.php?webURL=example.com/r?u=http://other/",
         "http://example.com/r?u=http://other/"},
        {"/getpagewords.php?webURL=localhost:8080/x", "http://localhost:8080/x"},
        {"/getpagewords.php?webURL=file:///etc/passwd", "file:///etc/passwd"},
        {"/getpagewords.php?other=1&webURL=example.com", "http://example.com"},
        {"/getpagewords.php?webURL=", ""},
        {"/getpagewords.php", ""},
    };
    for (const AddressCase& c : cases)
        EXPECT_EQ(zv::pageAddressOfTarget(c.target), c.address) << c.target;
}

} // namespace
