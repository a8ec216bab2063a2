/*
 * Moves each request through the waiting, in-flight and failed lists until it is delivered or
 * dropped. ProcessQueues starts a Post for each waiting request and retries failed ones, either
 * all that are due or in paced batches. SaveQueues gathers the three lists into saved_, the copy
 * of the file, and RebuildQueue puts what is left of it back into the failed list. Forget strikes
 * finished requests from saved_ and marks the file stale, and the next ProcessQueues writes it.
 */
#include "sdk/transport/request_queue.h"

#include <algorithm>

#include <fmt/format.h>

#include "sdk/compliance/network_offline.h"
#include "sdk/publisher_settings.h"
#include "sdk/transport/transport.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kPostTag = "POST WITH F&F";
constexpr std::string_view kBatchTag = "BatchPost";
constexpr std::string_view kStateTag = "APP STATE";
constexpr std::size_t kBatchSize = 10;
constexpr double kBatchInterval = 3;
constexpr double kFirstHealthCheck = 1;
constexpr double kHealthCheckRetryPeriod = 300;

struct Health {
    bool circuit_breaker_enabled = false;

    void Fields(FieldVisitor& v) { v("circuit_breaker_enabled", circuit_breaker_enabled); }
};

bool Holds(const auto& requests, const VellumRequest& wanted) {
    return std::ranges::any_of(requests, [&](const VellumRequest& request) { return request.IsSameAs(wanted); });
}

}  // namespace

void RequestQueue::ProcessQueues(bool forceToSend) {
    // This comes before the gate below, so deliveries are recorded in the file even while sending
    // is switched off.
    if (fileIsStale_) WriteFile();
    if (!forceToSend && !(processQueues && core_.sdkIsReady)) return;

    if (!core_.openResponse.internal_config.request_logic_enabled) {
        // Without the batch logic, every failed request whose back-off has passed is retried at
        // once.
        for (VellumRequest& request : TakeDue(failed_.size())) StartSequence(*this, Post(std::move(request)));
    } else if (processFailedBatch_ && !failed_.empty()) {
        StartSequence(*this, BatchPost());
    }
    // The list is emptied before the first Post starts, so a request added meanwhile waits for the
    // next pass instead of disturbing this loop. The circuit breaker does not apply to these first
    // attempts.
    for (VellumRequest& request : std::exchange(queue_, {})) StartSequence(*this, Post(std::move(request)));
}

std::vector<VellumRequest> RequestQueue::TakeDue(std::size_t newest) {
    std::vector<VellumRequest> due;
    // With 25 failed requests and newest 10, this is 15 and the loop visits indexes 24 down to 15.
    // The min keeps the unsigned subtraction from wrapping when fewer are held.
    const std::size_t oldest = failed_.size() - std::min(newest, failed_.size());
    for (std::size_t i = failed_.size(); i-- > oldest;) {
        if (!failed_[i].IsDue(Utils::Timestamp())) continue;
        due.push_back(std::move(failed_[i]));
        // Going backwards makes erasing harmless to the loop: only entries already visited move
        // down.
        failed_.erase(failed_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return due;
}

Sequence RequestQueue::BatchPost() {
    processFailedBatch_ = false;
    // Requests that fail again return to failed_, so the loop goes on until all are delivered or
    // dropped, or SaveQueues empties the list. A round in which none is due just waits.
    while (!failed_.empty()) {
        VellumLog::Log(kBatchTag, "start new batch ");
        std::vector<VellumRequest> batch = TakeDue(kBatchSize);
        for (VellumRequest& request : batch) {
            if (circuitBreakerEnabled) {
                // The request has already left failed_, so striking it from saved_ as well keeps
                // it from coming back with the next RebuildQueue.
                Forget(request);
                continue;
            }
            VellumLog::Log(kBatchTag, "request: " + request.url);
            VellumLog::Log(kBatchTag, fmt::format("batch count: {}", failed_.size()));
            StartSequence(*this, Post(std::move(request)));
        }
        VellumLog::Log(kBatchTag, "wait 10: ");
        co_await RealSeconds(kBatchInterval);
    }
    processFailedBatch_ = true;
}

Sequence RequestQueue::Post(VellumRequest request) {
    const double sinceLastTry = static_cast<double>(Utils::Timestamp()) - static_cast<double>(request.lastTryTS);
    VellumLog::Log(kPostTag,
                   fmt::format("{} - {} -> {} : {}", request.tryCount, sinceLastTry, request.url, request.data));
    // A list keeps this iterator valid while other posts add and remove their own entries during
    // the waits below. Being in inFlight_ also lets SaveQueues write the request before its reply
    // arrives.
    const auto flying = inFlight_.insert(inFlight_.end(), std::move(request));
    if (core_.openResponse.internal_config.reachability_check_enabled) co_await NetworkOffline::WaitForNetwork();

    // Counted after the wait for the network, so time spent offline is neither an attempt nor part
    // of the back-off.
    ++flying->tryCount;
    flying->lastTryTS = Utils::Timestamp();
    const Task<HttpResponse> exchange = PostSigned(core_, *flying);
    const HttpResponse response = co_await exchange;
    request = std::move(*flying);
    inFlight_.erase(flying);

    // Only status 200 counts as delivered; any other, even 204, leads to a retry.
    if (response.result == HttpResult::Success && response.status == 200) {
        VellumLog::Log(kPostTag, fmt::format("Status Code: {}", response.status));
        Forget(request);
        co_return;
    }

    // Both values travel in the envelope of the next attempt, where Sign turns them into
    // is_offline and is_fail.
    request.isOffline = response.result == HttpResult::ConnectionError;
    request.statusCode = response.status;
    const std::string& error = response.result == HttpResult::Success ? response.body : response.error;
    VellumLog::Log(kPostTag,
                   fmt::format("Status Code: {} offline={} err={}", response.status, request.isOffline, error));
    // With 250 failed requests held, the one that has just failed is dropped and leaves the saved
    // copy too.
    if (failed_.size() < MAX_FAILED_COUNT) {
        failed_.push_back(std::move(request));
    } else {
        VellumLog::LogError(kPostTag, fmt::format("Failed Queue size -> {}", failed_.size()));
        Forget(request);
    }
}

void RequestQueue::Forget(const VellumRequest& request) {
    // The file is written once a frame, however many replies the frame brought.
    if (std::erase_if(saved_.queue, [&](const VellumRequest& saved) { return saved.IsSameAs(request); }) > 0) {
        fileIsStale_ = true;
    }
}

void RequestQueue::WriteFile() {
    const std::string text = ToJsonText(saved_);
    VellumLog::Log(kStateTag, "QUEUE -> " + text);
    Utils::SaveToFile(files::kQueue, text);
    fileIsStale_ = false;
}

void RequestQueue::SaveQueues() {
    // A run that ends before its first frame must not overwrite what the last one left.
    if (!fileWasRead_) RebuildQueue();

    // saved_ is replaced, not extended: failed requests first, then those in flight, then the
    // waiting ones. Those in flight are copied because their Post still uses them, while the other
    // two lists are emptied until RebuildQueue.
    saved_.queue = std::exchange(failed_, {});
    saved_.queue.insert(saved_.queue.end(), inFlight_.begin(), inFlight_.end());
    std::ranges::move(std::exchange(queue_, {}), std::back_inserter(saved_.queue));
    WriteFile();
}

void RequestQueue::RebuildQueue() {
    // Later in a run the copy in memory stands for the file, and holds even when the disk refused it.
    if (!std::exchange(fileWasRead_, true)) {
        if (const auto text = Utils::ReadFromFile(files::kQueue)) {
            VellumLog::Log(kStateTag, "QUEUE <- " + *text);
            std::string error;
            // Text that does not parse is logged and treated as an empty queue.
            const auto data = FromJsonText<QueueData>(*text, &error);
            if (!data) VellumLog::LogError(kStateTag, "Failed to deserialize queue data: " + error);
            saved_ = data.value_or(QueueData());
        }
    }

    // Each request is copied, so saved_ keeps its entry until Forget. Resetting tryCount starts
    // the back-off again at one second. The Holds tests prevent a double send when a request saved
    // in flight is still awaiting its reply or has failed since.
    for (VellumRequest request : saved_.queue) {
        request.tryCount = 0;
        if (!Holds(failed_, request) && !Holds(inFlight_, request)) failed_.push_back(std::move(request));
    }
}

void RequestQueue::StartHealthChecks() {
    StartSequence(*this, CheckHealth());
}

// Runs for as long as its owner: a first check after 1 second, then a pause of 300 seconds after
// each reply. A failed or unreadable reply switches the breaker off again.
Sequence RequestQueue::CheckHealth() {
    const HttpRequest request{.url = PublisherSettings::Current().UrlOf("/health"),
                              .timeoutSeconds = kRequestTimeoutSeconds};
    co_await RealSeconds(kFirstHealthCheck);
    while (true) {
        const Task<HttpResponse> exchange = SendWithTimeout(request);
        const HttpResponse response = co_await exchange;
        // Only the publisher's own word drops requests: a server that is down must get them later.
        const auto health = GenericResponse<Health>::From(response);
        circuitBreakerEnabled = health.isOk() && health.data->circuit_breaker_enabled;
        co_await RealSeconds(kHealthCheckRetryPeriod);
    }
}

}  // namespace sudsway::sdk
