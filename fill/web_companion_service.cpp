/*
 * Starts and stops a local helper process that serves words over TCP, and probes whether a
 * host:port accepts connections. CompanionService owns at most one spawned child, plus the write
 * end of a pipe that is that child's standard input. startIfNeeded, under the mutex, keeps a
 * running child; otherwise it clears the stale state and spawns a child only when nothing listens.
 * start then waits up to START_WAIT for the port to open. stop, called from the destructor under
 * the lock, closes the pipe, sends SIGTERM and reaps the child.
 */
#include "fill/web_companion_service.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <cerrno>
#include <climits>

// posix_spawn passes the current environment on to the child through environ.
extern char** environ;

namespace zv {
namespace {

constexpr auto START_WAIT = std::chrono::seconds(3);
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(10);

struct HostAddress {
    std::string address;
    std::string port;
};

HostAddress split(const std::string& host) {
    const std::size_t colon = host.rfind(':');
    if (colon == std::string::npos)
        return {host, "80"};
    return {host.substr(0, colon), host.substr(colon + 1)};
}

bool isExecutable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string companionExecutable() {
    char self[PATH_MAX];
    // readlink does not terminate the buffer, so the returned length is used and one byte is left
    // spare.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        std::string beside(self, std::size_t(length));
        // Keeps everything up to and including the last slash, which is the program's directory.
        beside.erase(beside.rfind('/') + 1);
        beside += "zivureduv-words";
        if (isExecutable(beside))
            return beside;
    }
    return ZV_WORDS_SERVICE;
}

bool isListening(const std::string& host, std::chrono::milliseconds timeout) {
    const HostAddress parts = split(host);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    char* end = nullptr;
    // Only a complete decimal port from 1 to 65535 and a literal IPv4 address pass. A name such as
    // "localhost" gives false without any connection attempt.
    const long port = std::strtol(parts.port.c_str(), &end, 10);
    if (parts.port.empty() || *end != '\0' || port <= 0 || port > 65535 ||
        inet_pton(AF_INET, parts.address.c_str(), &address.sin_addr) != 1)
        return false;
    address.sin_port = htons(std::uint16_t(port));

    // The socket is non-blocking, so the wait for a connection is bounded by poll's timeout.
    // CLOEXEC keeps it out of any child spawned meanwhile.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    bool connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // EINPROGRESS means the connection is still pending. Writability then ends the wait, and
    // SO_ERROR tells an accepted connection from a refused one.
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{socket, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        connected = poll(&waiting, 1, int(timeout.count())) == 1 &&
                    getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(socket);
    return connected;
}

CompanionService::CompanionService(std::string host, std::string executable,
                                   std::vector<std::string> extraArguments)
    : host_(std::move(host)), executable_(std::move(executable)),
      extraArguments_(std::move(extraArguments)) {}

CompanionService::~CompanionService() {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop();
}

void CompanionService::startIfNeeded(const std::string& host) {
    // Only the host this service was built for is managed; requests for other hosts do nothing.
    if (host != host_)
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    // A service of ours that is still running may just be too busy to accept at once.
    if (process_ > 0 && waitpid(process_, nullptr, WNOHANG) == 0)
        return;
    process_ = -1;
    if (standardInput_ >= 0)
        close(standardInput_);
    standardInput_ = -1;
    // If something else already listens on the port, no child is spawned.
    if (!isListening(host_, std::chrono::milliseconds(500)))
        start();
}

void CompanionService::start() {
    int ends[2];
    // Both pipe ends are close-on-exec. Only the read end reaches the child, duplicated onto its
    // stdin, which clears that flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    const HostAddress parts = split(host_);
    std::vector<std::string> arguments = {executable_, "--port",      parts.port,
                                          "--bind",    parts.address, "--until-stdin-closes"};
    arguments.insert(arguments.end(), extraArguments_.begin(), extraArguments_.end());
    std::vector<char*> argv;
    // argv points into the strings of arguments, which must stay alive until posix_spawn returns.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    pid_t process = -1;
    const int failed =
        posix_spawn(&process, executable_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent keeps only the write end, whichever way the spawn went.
    close(ends[0]);
    if (failed != 0) {
        close(ends[1]);
        return;
    }
    process_ = process;
    standardInput_ = ends[1];

    // The port is probed every POLL_INTERVAL until it opens, the child exits, or the deadline
    // passes. A child still starting at the deadline is kept.
    const auto deadline = std::chrono::steady_clock::now() + START_WAIT;
    while (std::chrono::steady_clock::now() < deadline) {
        if (isListening(host_, POLL_INTERVAL))
            return;
        if (waitpid(process_, nullptr, WNOHANG) != 0) { // it ended: the port may be taken
            process_ = -1;
            close(standardInput_);
            standardInput_ = -1;
            return;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

void CompanionService::stop() {
    if (process_ <= 0)
        return;
    // The pipe is closed before the signal. The blocking waitpid then reaps the child, so no
    // zombie is left and process_ can be cleared.
    close(standardInput_);
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
    process_ = -1;
    standardInput_ = -1;
}

} // namespace zv
