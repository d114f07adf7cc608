#pragma once
// One download on a worker thread (http, https and file addresses only), for
// the cross-promotion picture. Poll done() from the main thread; the bytes
// and the error are readable once it is. Dropping the download cancels it.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace services {

class Download {
public:
    explicit Download(std::string url);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // Blocks until done (synchronous headless runs).
    void Wait();
    // Valid once done().
    bool ok() const { return ok_; }
    const std::string& bytes() const { return bytes_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }

private:
    void Run();

    std::string url_;
    std::string bytes_;
    std::string error_;
    bool ok_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

}  // namespace services
