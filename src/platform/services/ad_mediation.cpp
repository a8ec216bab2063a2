/*
 * Names ad formats and errors, and passes paid impressions to listeners under one lock. Each
 * subscription shares ownership of that lock and the list, so it may outlive the event.
 */
#include "platform/services/ad_mediation.h"

namespace sudsway::platform {

std::string_view NameOf(AdFormat format) {
    // Indexed by the enum's value, so the order must match AdFormat.
    constexpr std::string_view kNames[] = {"interstitial", "rewarded", "banner"};
    return kNames[static_cast<int>(format)];
}

std::string_view NameOf(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case AdErrorCode::NoFill: return "NoFill";
        default: return "Unspecified";
    }
}

RevenueEvent::Subscription RevenueEvent::Subscribe(Listener listener) {
    const std::scoped_lock lock(state_->mutex);
    // List iterators stay valid while other listeners come and go, so place can be kept for the
    // erase.
    const auto place = state_->listeners.insert(state_->listeners.end(), std::move(listener));
    const auto unsubscribe = [state = state_, place](void*) {
        const std::scoped_lock leaving(state->mutex);
        state->listeners.erase(place);
    };
    // The pointer is null, but shared_ptr still calls its deleter when the last copy goes.
    return Subscription(nullptr, unsubscribe);
}

void RevenueEvent::Raise(AdFormat format, const AdInfo& ad) const {
    const std::scoped_lock lock(state_->mutex);
    for (const Listener& listener : state_->listeners) listener(format, ad);
}

}  // namespace sudsway::platform
