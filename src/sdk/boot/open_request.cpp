/*
 * Opens a run with the server and settles which reply the core works with. Send starts the
 * session, loads the saved reply, posts the request and waits; a fresh reply is used first, and
 * the saved one serves when the server reports no change or the request fails. GiveUp can end the
 * waiting early, but the coroutine goes on, so a later good reply still replaces the fallback.
 */
#include "sdk/boot/open_request.h"

#include "platform/scene/app.h"
#include "platform/services/device.h"
#include "sdk/publisher_settings.h"
#include "sdk/sessions.h"
#include "sdk/transport/transport.h"
#include "sdk/utils.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

// HTTP's No Content: here it means that the saved reply still holds.
constexpr int kUnchanged = 204;

struct VersionData {
    std::string appVersion = App::Current().config().version;
    std::string sdkVersion{kSdkVersion};
    std::string osVersion = IDevice::Current().info().operatingSystem;
    /// The engine is part of the app.
    std::string engineVersion = appVersion;
    std::string sdkKitVersion{kSdkVersion};
    std::string mediationName;
    std::string mediationVersion;

    void Fields(FieldVisitor& v) {
        v("appVersion", appVersion);
        v("sdkVersion", sdkVersion);
        v("osVersion", osVersion);
        v("engineVersion", engineVersion);
        v("sdkKitVersion", sdkKitVersion);
        v("mediationName", mediationName);
        v("mediationVersion", mediationVersion);
    }
};

}  // namespace

Sequence OpenRequest::Send() {
    // Set before the event below, so its listeners already see the request as waiting.
    openRequestWaiting_ = true;
    VellumCore::onInitialized.Raise();
    core_.realSessionId = core_.sessions().StartNew().start_time;
    VellumLog::LogCustomKey("sdk_version", kSdkVersion);
    Vellum::Event("vellum_sdk_versions_info", Vellum::kNoLevel, Params::New().CustomString(ToJsonText(VersionData())));

    core_.idfv = IDevice::Current().info().uniqueId;
    core_.idfa = IDevice::Current().info().advertisingId;
    // Must be read before MakeBody, which sends its hash, and before GiveUp can fall back on it.
    cached_ = FromJsonText<OpenResponse>(Utils::ReadFromFile(files::kCachedOpenResponse).value_or(""));
    const Task<HttpResponse> exchange = PostDirect(core_, "/v3/open", MakeBody());
    const HttpResponse response = co_await exchange;

    const auto reply = GenericResponse<OpenResponse>::From(response);
    if (reply.isOk()) {
        core_.openResponse = *reply.data;
        openRequestSucceded_ = true;
    } else if (reply.responseCode == kUnchanged && cached_) {
        Vellum::Event("hashed_open_response", Vellum::kNoLevel);
        core_.openResponse = *cached_;
        openRequestSucceded_ = true;
    } else {
        // Does nothing if GiveUp was already called during the wait, so the fallback event is not
        // sent twice.
        GiveUp();
    }
    openRequestWaiting_ = false;
}

void OpenRequest::GiveUp() {
    // The flag is cleared even when no reply was saved, so the waiting ends either way. The core's
    // response is then left as it was.
    if (!std::exchange(openRequestWaiting_, false) || !cached_) return;
    Vellum::Event("fallback_open_response", Vellum::kNoLevel);
    // The success flag stays false here, which tells a fallback apart from a reply that the server
    // confirmed.
    core_.openResponse = *cached_;
}

std::string OpenRequest::MakeBody() const {
    OpenData data;
    if (cached_) data.hash = cached_->hash;
    data.tc_string = core_.adapters.ConsentString();
    return core_.Fill(std::move(data));
}

}  // namespace sudsway::sdk
