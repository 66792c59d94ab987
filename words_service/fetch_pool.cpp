#include "words_service/fetch_pool.h"

#include <malloc.h>

namespace zv {

FetchPool::FetchPool(std::size_t workers, std::size_t waiting) : capacity_(workers + waiting) {
    for (std::size_t n = 0; n < workers; ++n)
        workers_.emplace_back([this] { work(); });
}

FetchPool::~FetchPool() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

bool FetchPool::tryRun(std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (running_ + jobs_.size() >= capacity_)
            return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void FetchPool::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            return; // stopping, with nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        if (--running_ == 0 && jobs_.empty()) {
            // The allocator keeps freed pages for later; with nothing to do, the service
            // should not sit on the memory of its largest pages.
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
    }
}

} // namespace zv
