#pragma once

#include <string>

#include "platform/fwd.h"

namespace sudsway::platform {

/// The system's clipboard; without a window, one that belongs to the App.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string Text();
};

}  // namespace sudsway::platform
