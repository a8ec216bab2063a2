#pragma once

#include <functional>
#include <string>

#include "platform/fwd.h"

namespace sudsway::sdk {

class VellumWebView {
public:
    /// Shows a page inside the app in place of any that is open, or in the system's browser when it cannot.
    static void Open(std::string url, std::function<void()> onClosed = {}, bool forceLightToolbar = false,
                     bool showSpinnerWhileLoading = false);
};

}  // namespace sudsway::sdk
