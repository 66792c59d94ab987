#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zv {

// The workers that fetch and read pages: a fixed number at once, so that the pages in memory
// stay bounded, and a bounded line of jobs waiting for them, so that a crowd of requests is
// turned away at once instead of waiting without end. Memory the pages took is handed back to
// the system whenever the last job ends.
class FetchPool {
  public:
    FetchPool(std::size_t workers, std::size_t waiting);
    // Runs every job already taken, then ends the workers.
    ~FetchPool();
    FetchPool(const FetchPool&) = delete;
    FetchPool& operator=(const FetchPool&) = delete;

    // Takes the job when a worker or a place in the line is free; false when the line is full.
    bool tryRun(std::function<void()> job);

  private:
    void work();

    const std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace zv
