/*
 * Opens pages in the in-app web view by way of a short sequence run on the VellumCore, and falls
 * back to the browser.
 */
#include "sdk/vellum_web_view.h"

#include "platform/scene/app.h"
#include "platform/services/device.h"
#include "platform/services/web_view.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kTag = "VellumWebView";

// Takes the page by value, since the sequence outlives the call that started it. Closing and
// opening fall in different frames.
Sequence Replace(WebPage page) {
    Service<IWebView>().Close();
    co_await NextFrame();
    Service<IWebView>().Open(std::move(page));
}

}  // namespace

void VellumWebView::Open(std::string url, std::function<void()> onClosed, bool forceLightToolbar,
                         bool showSpinnerWhileLoading) {
    if (url.empty()) {
        VellumLog::LogError(kTag, "There is no URL to open.");
    } else if (!VellumCore::Instance || !FindService<IWebView>()) {
        // Also reached when just the core is missing, because Replace needs it to run on.
        VellumLog::LogError(kTag, "The web view is not available, so the page opens in the browser.");
        IDevice::Current().OpenInBrowser(url);
    } else {
        WebPage page{std::move(url), std::move(onClosed), forceLightToolbar, showSpinnerWhileLoading};
        VellumCore::Instance->StartSequence(Replace(std::move(page)));
    }
}

}  // namespace sudsway::sdk
