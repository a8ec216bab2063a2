#include "platform/net/curl_http_client.h"

#include <mutex>
#include <thread>

#include "platform/net/curl_transfer.h"
#include "platform/scene/main_thread.h"

namespace sudsway::platform {

/// Runs transfers off the main thread, where loading certificates and shaking hands would cost frames.
class CurlHttpClient::Worker {
public:
    Worker() {
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = initialised == CURLE_OK ? curl_multi_init() : nullptr;
        if (!multi_) throw std::runtime_error("libcurl cannot start.");
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void Add(std::unique_ptr<CurlTransfer> transfer) {
        const std::scoped_lock lock(mutex_);
        added_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    /// Curl ends the wait sooner whenever it has something to do.
    static constexpr int kIdleMilliseconds = 10000;

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartAdded();
            int remaining = 0;
            curl_multi_perform(multi_, &remaining);
            FinishDone();
            curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void StartAdded() {
        const std::scoped_lock lock(mutex_);
        for (auto& transfer : std::exchange(added_, {})) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
                running_.emplace(handle, std::move(transfer));
            } else {
                transfer->Finish(CURLE_FAILED_INIT);
            }
        }
    }

    void FinishDone() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            const auto entry = running_.extract(message->easy_handle);
            entry.mapped()->Finish(message->data.result);
            curl_multi_remove_handle(multi_, entry.key());
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::unique_ptr<CurlTransfer>> added_;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;
    std::jthread thread_;
};

CurlHttpClient::CurlHttpClient(HttpClientOptions options) : options_(std::move(options)) {}

CurlHttpClient::~CurlHttpClient() = default;

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    const int number = nextNumber_++;
    Task<HttpResponse> task = (*waiting_)[number].task();
    const auto done = [queue = MainThreadQueue::Current(), waiting = std::weak_ptr(waiting_),
                       number](HttpResponse response) {
        queue.Post([waiting, number, response = std::move(response)]() mutable {
            if (const auto sources = waiting.lock()) sources->extract(number).mapped().SetResult(std::move(response));
        });
    };

    if (!AreHeadersWellFormed(request.headers)) {
        done(HttpResponse::NoReply("A request header is malformed"));
        return task;
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Add(std::make_unique<CurlTransfer>(request, options_, done));
    return task;
}

}  // namespace sudsway::platform
