#pragma once

#include <functional>

#include "platform/fwd.h"

namespace sudsway::sdk {

/// The store's review flow, one request at a time.
class VellumStoreReview {
public:
    /// A request made while another is running is ignored, and gets no result.
    static void RequestReview(std::function<void(bool shown)> onResult);
};

}  // namespace sudsway::sdk
