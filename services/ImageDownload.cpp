/*
 * Fetches one address into memory through libcurl on a worker thread. The constructor starts the
 * thread, and Run carries out the whole transfer there; Write gathers the bytes and Progress
 * watches for cancellation, both reaching the Download through a Sink. Run writes the results
 * before it sets done_, and that order lets another thread read them without a lock.
 */
#include "services/ImageDownload.h"

#include <curl/curl.h>

#include <mutex>

namespace services {
namespace {
constexpr size_t kMaxBytes = 16u << 20;  // a banner picture, not a video

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::string* out;
    std::atomic<bool>* cancel;
    bool tooBig = false;
};

size_t Write(char* data, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    const size_t len = size * n;
    // Checked before appending: exactly 16,777,216 bytes still pass, one more aborts. A cancelled
    // transfer is not marked as too big.
    if (s->cancel->load() || s->out->size() + len > kMaxBytes) {
        s->tooBig = !s->cancel->load();
        return 0;  // aborts the transfer
    }
    s->out->append(data, len);
    return len;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Sink*>(user)->cancel->load() ? 1 : 0;
}
}  // namespace

Download::Download(std::string url) : url_(std::move(url)) {
    GlobalInit();  // on the caller's thread, before any worker uses curl
    worker_ = std::thread([this] { Run(); });
}

Download::~Download() {
    // Set before the join, so that Progress or Write aborts the transfer instead of the join
    // waiting it out.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void Download::Wait() {
    if (worker_.joinable()) worker_.join();
}

void Download::Run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "cannot start a transfer";
        done_.store(true, std::memory_order_release);
        return;
    }
    Sink sink{&bytes_, &cancel_};
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    // curl leaves progress calls off by default; without this line Progress would never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (rc == CURLE_OK) {
        ok_ = true;
    } else {
        // curl reports an abort from Write as a plain write error, so the size limit needs its own
        // text.
        error_ = sink.tooBig ? "picture larger than the limit" : (errbuf[0] ? errbuf : curl_easy_strerror(rc));
        bytes_.clear();
    }
    done_.store(true, std::memory_order_release);
}

}  // namespace services
