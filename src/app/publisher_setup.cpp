/*
 * Registers with the App what the publisher's side of the game needs: its settings, a transport,
 * the local services and the dialogs that show its questions. The settings decide the transport
 * alone; the other services are the same with a server as without one. Each is registered under
 * its interface, so the code that asks for it does not name the implementation.
 */
#include "app/publisher_setup.h"

#include "content/screens/dialogs/dialog_presenters.h"
#include "content/screens/dialogs/web_view_card.h"
#include "platform/net/beast_web_socket.h"
#include "platform/net/curl_http_client.h"
#include "platform/scene/app.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/local_consent_platform.h"
#include "platform/services/local/local_device.h"
#include "platform/services/local/local_partners.h"

namespace sudsway::app {
namespace {

// Local must have a logCalls member and derive from Interface. The flag is set while the concrete
// type is still known, since the pointer is registered as the interface.
template <typename Interface, typename Local>
void ProvideLocal(App& app, const Settings& settings) {
    auto service = std::make_shared<Local>();
    service->logCalls = settings.logServices;
    app.Provide<Interface>(std::move(service));
}

}  // namespace

void ProvidePublisher(App& app, const Settings& settings, std::shared_ptr<LocalPublisher> local) {
    // The settings are copied into objects that the App shares, so the caller may drop its own.
    app.Provide<sdk::PublisherSettings>(std::make_shared<sdk::PublisherSettings>(settings.publisher));
    app.Provide<social::SocialSettings>(std::make_shared<social::SocialSettings>(settings.social));
    // LoadSettings strips trailing slashes, so an api_url of a lone "/" is empty here as well and
    // selects the local publisher.
    if (settings.publisher.apiUrl.empty()) {
        app.Provide<IHttpClient>(std::move(local));
    } else {
        app.Provide<IHttpClient>(std::make_shared<CurlHttpClient>(HttpClientOptions{.caFile = settings.caFile}));
        // Web sockets are registered only along with a real server. With the local publisher the
        // App gets no factory, so code that wants one must cope with its absence.
        app.Provide<IWebSocketFactory>(std::make_shared<BeastWebSocketFactory>(settings.caFile));
    }

    ProvideLocal<IDevice, LocalDevice>(app, settings);
    ProvideLocal<IAttribution, LocalAttribution>(app, settings);
    ProvideLocal<IAppEvents, LocalAppEvents>(app, settings);
    ProvideLocal<IMobileAnalytics, LocalMobileAnalytics>(app, settings);
    ProvideLocal<ICrashReporter, LocalCrashReporter>(app, settings);
    ProvideLocal<IConsentPlatform, LocalConsentPlatform>(app, settings);
    ProvideLocal<ISupportChat, LocalSupportChat>(app, settings);
    ProvideLocal<IPushNotifications, LocalPushNotifications>(app, settings);
    ProvideLocal<ILiveOps, LocalLiveOps>(app, settings);
    ProvideLocal<IPublishingPartner, LocalPublishingPartner>(app, settings);
    ProvideLocal<IStoreReview, LocalStoreReview>(app, settings);

    app.Provide<sdk::IPopupSystem>(content::MakePopupSystem());
    app.Provide<IDeviceDialogs>(content::MakeDeviceDialogs());
    app.Provide<IWebView>(std::make_shared<content::WebViewCard>());
}

}  // namespace sudsway::app
