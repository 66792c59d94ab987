// The word service's memory under a crowd of large pages: the pages in work at once are
// bounded, so the service's peak is, and what they took is given back once it is idle.
#include "support/web_fixtures.h"

#include "fill/web_companion_service.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <future>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using std::chrono::milliseconds;

// The real service of this build as a process of its own, whose memory is its own.
class ServiceProcess {
  public:
    ServiceProcess() : host_("127.0.0.1:" + std::to_string(freePort())) {
        const std::string executable = wordServiceExecutable();
        const std::string port = host_.substr(10);
        char* const arguments[] = {const_cast<char*>(executable.c_str()),
                                   const_cast<char*>("--port"), const_cast<char*>(port.c_str()),
                                   nullptr};
        EXPECT_EQ(posix_spawn(&process_, executable.c_str(), nullptr, nullptr, arguments, environ),
                  0);
        for (int tries = 0; tries < 100 && !zv::isListening(host_, milliseconds(100)); ++tries)
            std::this_thread::sleep_for(milliseconds(50));
    }
    ~ServiceProcess() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    const std::string& host() const { return host_; }

    // A line of /proc/PID/status in megabytes: "VmHWM" (the peak) or "VmRSS" (now).
    double megabytes(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(process_) + "/status");
        std::string name;
        double kilobytes = 0;
        while (status >> name) {
            if (name == field + ":" && status >> kilobytes)
                return kilobytes / 1024;
            status.ignore(1 << 10, '\n');
        }
        ADD_FAILURE() << "no " << field << " for the service";
        return 0;
    }

  private:
    std::string host_;
    pid_t process_ = -1;
};

TEST(WordServiceMemory, ACrowdOfLargePagesStaysWithinItsBoundAndIsGivenBack) {
    const ServiceProcess service;
    const double atStart = service.megabytes("VmRSS");
    // Pages just under the service's 5 MB limit, each asked for by a client of its own.
    const std::string address = FixtureSite::instance().host() + "/article/4900.html";
    constexpr int crowd = 12;
    std::vector<std::future<int>> answers;
    for (int n = 0; n < crowd; ++n)
        answers.push_back(std::async(std::launch::async, [&] {
            httplib::Client client("http://" + service.host());
            client.set_read_timeout(std::chrono::seconds(300));
            const auto answer = client.Get("/getpagewords.php?webURL=" + address);
            return answer ? answer->status : -1;
        }));
    // Four at once, the others waiting their turn; on a busy machine a page may run out of its
    // time (502), which is no matter here, but every request is answered.
    int fetched = 0;
    for (auto& answer : answers) {
        const int status = answer.get();
        EXPECT_TRUE(status == 200 || status == 502) << status;
        fetched += status == 200;
    }
    EXPECT_GE(fetched, 1);

    // Four pages in work at once, some 90 MB each, where the whole crowd at once would take a
    // gigabyte and more.
    const double peak = service.megabytes("VmHWM");
    EXPECT_LT(peak, 512);
    // Once the last page is done, its memory goes back to the system.
    double now = service.megabytes("VmRSS");
    for (int tries = 0; tries < 100 && now > atStart + 32; ++tries) {
        std::this_thread::sleep_for(milliseconds(100));
        now = service.megabytes("VmRSS");
    }
    EXPECT_LT(now, atStart + 32) << "at start " << atStart << " MB";
}

} // namespace
