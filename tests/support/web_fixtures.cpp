#include "support/web_fixtures.h"

#include "fill/web_companion_service.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <thread>

namespace {

const char* const HTML = "text/html";

// Title and body go in as they are, with no escaping, so markup in the body stays markup.
std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html><head><title>" + title + "</title></head><body>" + body +
           "</body></html>";
}

} // namespace

class FixtureSite::Server : public httplib::Server {
  public:
    Server() {
        // With 64 threads, many requests are served at once, and pages that pause do not hold up
        // the others.
        new_task_queue = [] { return new httplib::ThreadPool(64); };
        Get("/plain.html", [](const auto&, auto& response) {
            response.set_content(page("Plain Title",
                                      "<h1>First heading</h1>\n<p>Some plain words here.</p>"
                                      "<p>Another   paragraph,\twith <b>bo</b>ld and "
                                      "<a href=\"/x\">linked</a> text.</p>"),
                                 HTML);
        });
        // Every word ending in "word" sits in a style, script, attribute, comment, noscript,
        // template, svg, hidden div or alt text, and only two paragraphs are plain visible text.
        Get("/hidden.html", [](const auto&, auto& response) {
            response.set_content(
                "<html><head><title>Shown title</title><style>p { color: red } stylish</style>"
                "<script>var scripted = 'scriptword';</script></head><body>"
                "<p title=\"attrtitle\">visible one</p><!-- commentword -->"
                "<noscript>noscriptword</noscript><template>templateword</template>"
                "<svg><text>svgword</text></svg><div hidden>hiddenword</div>"
                "<img alt=\"altword\" src=\"a.png\"><p>visible two</p>"
                "<script type=\"text/javascript\">if (a < b && c > d) { scriptword2(); }</script>"
                "</body></html>",
                HTML);
        });
        Get("/entities.html", [](const auto&, auto& response) {
            response.set_content(page("Entities", "<p>AT&amp;T caf&eacute; 1&lt;2&gt;0 "
                                                  "a&nbsp;b &#8220;quoted&#8221; x&#38;y "
                                                  "back\\slash {brace}</p>"),
                                 HTML);
        });
        // The bytes are Windows-1252, and the charset is named only in the meta tag, while the
        // response header says just text/html.
        Get("/cp1252.html", [](const auto&, auto& response) {
            response.set_content("<html><head><meta http-equiv=\"Content-Type\" "
                                 "content=\"text/html; charset=windows-1252\"></head><body>"
                                 "<p>caf\xE9 na\xEFve \x93quoted\x94 \x80uro</p></body></html>",
                                 HTML);
        });
        // Here the charset comes from the Content-Type header instead, with Latin-1 bytes and no
        // meta tag.
        Get("/latin1.html", [](const auto&, auto& response) {
            response.set_content("<html><body><p>gr\xFC\xDF Gott \xE0 bient\xF4t</p></body></html>",
                                 "text/html; charset=ISO-8859-1");
        });
        Get("/text.txt", [](const auto&, auto& response) {
            response.set_content("plain <text> file\nwith & lines", "text/plain; charset=utf-8");
        });
        Get("/picture.png", [](const auto&, auto& response) {
            response.set_content(std::string("\x89PNG\r\n\x1A\n", 8), "image/png");
        });
        Get("/redirect", [](const auto&, auto& response) { response.set_redirect("/plain.html"); });
        Get("/redirect-to-file",
            [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
        Get("/redirect-loop",
            [](const auto&, auto& response) { response.set_redirect("/redirect-loop"); });
        Get("/missing", [](const auto&, auto& response) {
            response.status = 404;
            response.set_content(page("Not Found", "<p>notfoundword</p>"), HTML);
        });
        // Appends "hugeword " until the body passes 6 MiB (6 * 1024 * 1024 bytes) and then closes
        // the tags.
        Get("/huge.html", [](const auto&, auto& response) {
            std::string body = "<html><body><p>";
            while (body.size() < 6 * 1024 * 1024)
                body += "hugeword ";
            response.set_content(body + "</p></body></html>", HTML);
        });
        // The request is recorded before the pause, so a test can see that it arrived while the
        // answer is held back for up to three seconds.
        Get("/slow.html", [this](const auto& request, auto& response) {
            record(request);
            pause();
            response.set_content(page("Slow", "<p>slowword</p>"), HTML);
        });
        Get("/query", [](const httplib::Request& request, auto& response) {
            // Everything after the first '?', with each '&' and '=' made a space: /query?a=1&b=2
            // gives "a 1 b 2". Without a '?', find gives npos, npos + 1 wraps to 0, and the whole
            // target is echoed.
            std::string words = request.target.substr(request.target.find('?') + 1);
            for (char& c : words)
                if (c == '&' || c == '=')
                    c = ' ';
            response.set_content(page("Query", "<p>" + words + "</p>"), HTML);
        });
        Get(R"(/words/(\d+)\.html)", [](const httplib::Request& request, auto& response) {
            // matches[1] holds the digits of the route's pattern, so /words/7.html gets the title
            // "Page 7".
            const std::string n = request.matches[1];
            response.set_content(page("Page " + n, "<p>words of page " + n + "</p>"), HTML);
        });
        Get(R"(/article/(\d+)\.html)", [](const httplib::Request& request, auto& response) {
            // The number counts kibibytes: /article/3.html asks articlePage for at least 3072
            // bytes.
            response.set_content(articlePage(std::stoul(request.matches[1]) * 1024), HTML);
        });
        Get("/getpagewords.php", [this](const auto& request, auto& response) {
            standInForTheWordService(request, response);
        });
        // An address with a query brings a second "?", which the HTTP library turns away
        // before any route.
        set_error_handler(HandlerWithResponse([this](const auto& request, auto& response) {
            // rfind at position 0 tests for a prefix: only targets beginning "/getpagewords.php?"
            // are taken over, and every other error keeps the library's own handling.
            if (request.target.rfind("/getpagewords.php?", 0) != 0)
                return HandlerResponse::Unhandled;
            standInForTheWordService(request, response);
            response.set_header("Connection", "close");
            return HandlerResponse::Handled;
        }));
    }

    ~Server() override {
        {
            // stopping_ is set under the lock before notify_all, so a pause cannot check its
            // predicate and then miss the wake-up. stop() then ends the listening and join waits
            // for the thread.
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_all();
        stop();
        thread_.join();
    }

    void start() {
        // The system picks the port on the loopback address. The socket already listens before the
        // thread starts, so early connections wait in its queue.
        port_ = bind_to_any_port("127.0.0.1");
        ::listen(svr_sock_, SOMAXCONN); // the library's queue of 5 is too short for 50 at once
        thread_ = std::thread([this] { listen_after_bind(); });
    }

    int port() const { return port_; }

    std::vector<Request> requests() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Returns a copy made under the lock, because pool threads append to the record.
        return requests_;
    }
    void forgetRequests() {
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
    }

  private:
    void standInForTheWordService(const httplib::Request& request, httplib::Response& response) {
        record(request);
        // Takes everything after "webURL=" as it stands. "long" gives at least 100 KiB of numbered
        // words, "slow" pauses first, "error" gives status 500, and any other value is echoed
        // after "answer for".
        const std::string address = request.target.substr(request.target.find("webURL=") + 7);
        response.status = 200;
        if (address == "long") {
            std::string words;
            for (int i = 0; words.size() < 100 * 1024; ++i)
                words += "word" + std::to_string(i) + " ";
            response.set_content(words, HTML);
        } else if (address == "slow") {
            pause();
            response.set_content("late", HTML);
        } else if (address == "error") {
            response.status = 500;
            response.set_content("<p>Server error page</p>", HTML);
        } else {
            response.set_content("<b>answer</b> for " + address, HTML);
        }
    }

    // Three seconds, or less when the site shuts down.
    void pause() {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waits up to three seconds but returns at once when stopping_ is set. The predicate also
        // covers spurious wake-ups and a stop that came before the wait.
        woken_.wait_for(lock, std::chrono::seconds(3), [this] { return stopping_; });
    }

    void record(const httplib::Request& request) {
        Request seen{request.target, {}};
        // Headers are assigned by name, so a header that comes several times keeps only its last
        // value. The copy is made before the lock, so the lock covers only the push.
        for (const auto& [name, value] : request.headers)
            seen.headers[name] = value;
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(seen);
    }

    int port_ = 0;
    std::thread thread_;
    // Mutable so that the const requests() can lock it; it guards requests_ and stopping_.
    mutable std::mutex mutex_;
    std::condition_variable woken_;
    bool stopping_ = false;
    std::vector<Request> requests_;
};

FixtureSite::FixtureSite() : server_(new Server) {
    // The routes exist from the Server constructor, and binding and listening start only after, so
    // no request comes in before a route.
    server_->start();
}

FixtureSite::~FixtureSite() {
    delete server_;
}

FixtureSite& FixtureSite::instance() {
    // Static local: the site starts on first use, and at program exit its destructor wakes any
    // pauses and stops the server.
    static FixtureSite site;
    return site;
}

std::string FixtureSite::host() const {
    return "127.0.0.1:" + std::to_string(server_->port());
}

std::vector<FixtureSite::Request> FixtureSite::requests() const {
    return server_->requests();
}

void FixtureSite::forgetRequests() {
    server_->forgetRequests();
}

std::string articlePage(std::size_t bytes) {
    static const char* const words[] = {
        "the",   "council", "agreed", "on",     "a",       "new",   "plan",    "for",
        "river", "bridge",  "after",  "months", "of",      "talks", "between", "towns",
        "whose", "people",  "cross",  "it",     "daily",   "and",   "rain",    "delayed",
        "work",  "while",   "costs",  "rose",   "sharply", "by",    "spring",  "summer"};
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>River bridge "
                       "plan agreed</title><style>body { font: 16px serif } .nav a { color: "
                       "#333 } p { margin: 1em 0 }</style><script>window.analytics = { id: "
                       "'x-1', track: function (e) { return e && e.type < 3; } };</script>"
                       "</head><body><ul class=\"nav\"><li><a href=\"/\">Home</a></li><li>"
                       "<a href=\"/news\">News</a></li><li><a href=\"/sport\">Sport</a></li>"
                       "</ul><article>";
    // Paragraphs are added until the page reaches the requested size, so it ends at or above
    // bytes, and the closing tags add more. Paragraphs 0, 5, 10 and so on each get a heading
    // first.
    for (std::size_t n = 0; page.size() < bytes; ++n) {
        if (n % 5 == 0)
            page += "<h2 id=\"s" + std::to_string(n) + "\">Section " + std::to_string(n) + "</h2>";
        page += "<p class=\"body-text\">";
        for (std::size_t w = 0; w < 60; ++w) {
            // The index (n*7 + w*3) % 32 walks the 32 words so that paragraphs differ: paragraph 0
            // starts with words 0, 3, 6 and paragraph 1 with words 7, 10, 13.
            const std::string word = words[(n * 7 + w * 3) % 32];
            // Of the 60 words, positions 5, 17, 29, 41 and 53 become links, 9 and 49 become bold
            // (29 is already a link), and 13 and 38 become italic with a comma.
            if (w % 12 == 5)
                page += "<a href=\"/story/" + std::to_string(n) + "\">" + word + "</a> ";
            else if (w % 20 == 9)
                page += "<b>" + word + "</b> ";
            else if (w % 25 == 13)
                page += "<em>" + word + "</em>, ";
            else
                page += word + " ";
        }
        page += "&amp; more.</p>\n";
    }
    return page + "</article><footer>&copy; The Daily Paper</footer></body></html>";
}

// Binds port 0 on loopback so that the system picks a free port, reads back the number with
// getsockname, and closes the socket before returning it.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    return ntohs(address.sin_port);
}

std::string wordServiceExecutable() {
    // The path comes from a preprocessor definition.
    return ZV_WORDS_SERVICE_EXE;
}

const std::string& testWordServiceHost() {
    static const std::string host = "127.0.0.1:" + std::to_string(freePort());
    // Static locals: the host and the companion service are made on the first call only, and both
    // timeouts, 1000, go to it as command-line arguments.
    static zv::CompanionService service(host, wordServiceExecutable(),
                                        {"--connect-timeout", "1000", "--timeout", "1000"});
    // Runs on every call, not only the first, and always with the same host.
    service.startIfNeeded(host);
    return host;
}
