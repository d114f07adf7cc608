/*
 * Runs tasks one at a time in posting order on its own thread, or directly inside Post when
 * inline. The mutex guards the queue and both flags. One condition variable serves the loop
 * waiting for work and Drain waiting for idle, hence notify_all.
 */
#include "services/offline/Worker.h"

namespace services {

Worker::Worker(bool inlineTasks) : inline_(inlineTasks) {
    if (!inline_) thread_ = std::thread([this] { Loop(); });
}

Worker::~Worker() {
    {
        std::lock_guard lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Worker::Post(std::function<void()> task) {
    if (inline_) {
        task();
        return;
    }
    {
        std::lock_guard lock(mu_);
        tasks_.push_back(std::move(task));
    }
    cv_.notify_all();
}

void Worker::Drain() {
    if (inline_ || OnWorkerThread()) return;  // a task waiting for itself would never end
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void Worker::Loop() {
    std::unique_lock lock(mu_);
    for (;;) {
        cv_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stop_ with nothing left
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        // Set before unlocking; otherwise Drain could see an empty queue and return while this
        // task still runs.
        busy_ = true;
        // Unlocked so that the task itself may call Post.
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        cv_.notify_all();
    }
}

}  // namespace services
