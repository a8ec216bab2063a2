#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "platform/text/date_time.h"
#include "social/callbacks.h"

namespace sudsway::social {

/// Keeps one fetched value for a while, and lets callers who come during a fetch share it.
template <typename T>
class GenericCachingSystem : public Object {
public:
    /// Ends in exactly one of its two callbacks.
    using DataRequest = Callback<Callback<const T&>, ErrorCallback>;

    GenericCachingSystem(DataRequest dataRequestAction, int cachingIntervalSeconds)
        : dataRequestAction_(std::move(dataRequestAction)), cachingIntervalSeconds_(cachingIntervalSeconds) {}
    /// Starts with a value that counts as just fetched.
    GenericCachingSystem(DataRequest dataRequestAction, int cachingIntervalSeconds, const T& initValues)
        : GenericCachingSystem(std::move(dataRequestAction), cachingIntervalSeconds) {
        Keep(initValues);
    }

    /// Answers within the call while the value is fresh. `response` gets the cached value itself.
    void GetData(Callback<T&> response, ErrorCallback onError) {
        const double age = (DateTime::Now() - lastCachingDateTime_).totalSeconds();
        if (cachedData_ && age <= cachingIntervalSeconds_) return Deliver(response, cachedData_);

        waitingResponses_.push_back({std::move(response), std::move(onError)});
        if (std::exchange(requestInProgress_, true)) return;
        const Ref<GenericCachingSystem> self = this;
        Notify(
            dataRequestAction_,
            [self](const T& data) {
                if (self) self->OnFetched(data);
            },
            [self](const std::string& error) {
                if (self) self->OnFailed(error);
            });
    }

    /// Whoever waits is not answered.
    void ClearCache() {
        cachedData_.reset();
        lastCachingDateTime_ = {};
        EndRequest();
    }

private:
    struct Waiter {
        Callback<T&> response;
        ErrorCallback onError;
    };

    /// Holds the value through the call, in which the cache may be cleared or destroyed.
    static void Deliver(const Callback<T&>& response, std::shared_ptr<T> data) { Notify(response, *data); }

    void Keep(const T& data) {
        cachedData_ = std::make_shared<T>(data);
        lastCachingDateTime_ = DateTime::Now();
    }

    /// Comes before the callbacks, so that one of them can ask again.
    std::vector<Waiter> EndRequest() {
        requestInProgress_ = false;
        return std::exchange(waitingResponses_, {});
    }

    void OnFetched(const T& data) {
        Keep(data);
        const std::shared_ptr<T> fetched = cachedData_;
        for (const Waiter& waiter : EndRequest()) Deliver(waiter.response, fetched);
    }

    void OnFailed(const std::string& error) {
        for (const Waiter& waiter : EndRequest()) Notify(waiter.onError, error);
    }

    DataRequest dataRequestAction_;
    int cachingIntervalSeconds_;
    std::shared_ptr<T> cachedData_;
    DateTime lastCachingDateTime_;
    std::vector<Waiter> waitingResponses_;
    bool requestInProgress_ = false;
};

}  // namespace sudsway::social
