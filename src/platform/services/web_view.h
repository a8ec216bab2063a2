#pragma once

#include <functional>
#include <string>

#include "platform/fwd.h"

namespace sudsway::platform {

struct WebPage {
    std::string url;
    std::function<void()> onClosed;
    bool forceLightToolbar = false;
    bool showSpinnerWhileLoading = false;
};

/// A browser inside the app, a service of the App.
class IWebView {
public:
    virtual ~IWebView() = default;

    virtual void Open(WebPage page) = 0;
    /// Closes the open page, if any, as the player would.
    virtual void Close() = 0;
};

}  // namespace sudsway::platform
