#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The web site the tests fetch from, served on loopback by the test program itself.
//   /plain.html        title and paragraphs of plain words
//   /hidden.html       words in scripts, styles, comments, noscript, templates, SVG, hidden
//                      elements and attribute values beside visible ones
//   /entities.html     named and numbered entities, "&" "<" ">" among words
//   /cp1252.html       Windows-1252 bytes, declared in a <meta>
//   /latin1.html       ISO-8859-1 bytes, declared in the Content-Type header
//   /text.txt          a plain-text page
//   /picture.png       not a web page
//   /redirect          redirects to /plain.html
//   /redirect-to-file  redirects to file:///etc/hostname
//   /redirect-loop     redirects to itself
//   /missing           answers 404 with a page of its own
//   /huge.html         a page of 6 MB
//   /slow.html         answers after 3 s; records the request
//   /query?...         a page whose words are its own query, "&" and "=" turned into spaces
//   /words/N.html      page N of many, whose words name N
//   /article/N.html    an article page of about N KB (articlePage)
//   /getpagewords.php  stands in for the word service: answers by its webURL ("long": 100 KB
//                      of words; "slow": after 3 s; "error": status 500 with a page;
//                      anything else: "<b>answer</b> for" and the address) and records every
//                      request it gets
class FixtureSite {
  public:
    struct Request {
        std::string target;
        std::map<std::string, std::string> headers;
    };

    std::string host() const; // "127.0.0.1:PORT"
    std::vector<Request> requests() const;
    void forgetRequests();

    // Started on first use, for the whole test program.
    static FixtureSite& instance();

    ~FixtureSite();

  private:
    FixtureSite();
    class Server;
    Server* server_;
};

// A news-article-like page of about `bytes` bytes: a head with a style sheet and a script, a
// menu, headings, and paragraphs of words with links and bold and italic runs.
std::string articlePage(std::size_t bytes);

// A port on loopback that nothing listens on just now.
int freePort();

// The real zivureduv-words of this build, on a port of its own, with fetch time-outs of 1 s
// so the slow page fails quickly. Started on first use and ended with the test program.
const std::string& testWordServiceHost();

// Where the built programs are.
std::string wordServiceExecutable();
