#pragma once
// A worker thread that runs posted tasks in order: where the offline services
// deliver their notifications from, as real ones would from their own threads.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace services {

class Worker {
public:
    // Inline: no thread; each task runs at once on the caller's thread, so a
    // headless run gets every answer on the same frame each time.
    explicit Worker(bool inlineTasks = false);
    // Runs what is queued, then stops.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Post(std::function<void()> task);
    // Waits until every task posted so far has run (keeps frames deterministic).
    void Drain();
    bool OnWorkerThread() const { return !inline_ && std::this_thread::get_id() == thread_.get_id(); }
    bool isInline() const { return inline_; }

private:
    void Loop();

    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stop_ = false;
    bool inline_ = false;
    std::thread thread_;
};

}  // namespace services
