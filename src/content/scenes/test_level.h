#pragma once

#include <optional>
#include <string>

#include "platform/fwd.h"

namespace sudsway::content {

/// An optional service of the App: a level text that the level scene plays in place of the campaign.
struct TestLevel {
    std::optional<std::string> text;
};

}  // namespace sudsway::content
