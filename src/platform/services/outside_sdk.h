#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fwd.h"

namespace sudsway::platform {

/// Named texts that go with an event, in order.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// What the interfaces to outside SDKs share. Each is a service of the App, and may be absent: see FindService.
class IOutsideSdk {
public:
    virtual ~IOutsideSdk() = default;

    /// For the log.
    virtual std::string_view name() const = 0;
};

}  // namespace sudsway::platform
