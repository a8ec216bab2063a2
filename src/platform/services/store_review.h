#pragma once

#include <functional>

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// The store's in-app review flow.
class IStoreReview : public IOutsideSdk {
public:
    /// Calls `onResult` once, on the main thread.
    virtual void RequestReview(std::function<void(bool shown)> onResult) = 0;
};

}  // namespace sudsway::platform
