/*
 * Asks the platform's store for a review, with a flag that is held from the request until its
 * result.
 */
#include "sdk/vellum_store_review.h"

#include "platform/scene/app.h"
#include "platform/services/store_review.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {

void VellumStoreReview::RequestReview(std::function<void(bool)> onResult) {
    static const PerRun<bool> isRunning;
    if (std::exchange(*isRunning, true)) {
        VellumLog::Log("RATE-US", "Review request ignored, another request is already running");
        return;
    }

    const auto finish = [onResult = std::move(onResult)](bool shown) {
        *isRunning = false;
        // The flag is cleared by now, so the callback may itself ask for another review.
        if (onResult) onResult(shown);
    };
    if (auto* store = FindService<IStoreReview>()) {
        store->RequestReview(finish);
    } else {
        finish(false);
    }
}

}  // namespace sudsway::sdk
