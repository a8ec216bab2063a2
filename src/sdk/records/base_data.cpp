/*
 * Fills and serialises the header that request bodies share. FillBaseData first takes what the
 * device, the App, the settings, the remote config and the clock provide, then adds the ids,
 * consent and attribution held by the VellumCore, if there is one. Fields hands the result to a
 * visitor, and derived bodies call it before listing their own members. Filling has a side effect
 * on the core's event counter, so a body should be filled once.
 */
#include "sdk/records/base_data.h"

#include "platform/scene/app.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/text/date_time.h"
#include "sdk/publisher_settings.h"
#include "sdk/remote_config.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"

namespace sudsway::sdk {
namespace {

// Both sides of the subtraction come from one reading of the clock, so the difference is purely
// the zone's offset: at UTC+2, 14:00 less 12:00 gives two hours.
std::string TimezoneOffset() {
    const DateTime now = DateTime::UtcNow();
    const TimeSpan offset = now.ToLocal() - now;
    // The sign is written by hand, so FormatClock gets no negative span. An offset of minus five
    // hours is negated and prefixed with "-"; a positive one gets no "+".
    return offset < TimeSpan() ? "-" + FormatClock(-offset) : FormatClock(offset);
}

}  // namespace

void BaseData::FillBaseData(std::int64_t sessionID) {
    const DeviceInfo& device = IDevice::Current().info();
    bundle = PublisherSettings::Current().ids.bundleName;
    lang = device.language;
    app_version = App::Current().config().version;
    device_cpu_arch = device.cpuArchitecture;
    os_version = device.operatingSystem;
    // Both version fields carry the same constant.
    sdk_version = kSdkVersion;
    corvex_version = kSdkVersion;
    device_model = device.model;
    user_tag = RemoteConfig::GetInstance().GetTag();
    create_date = Utils::Timestamp();
    session_id = sessionID;
    real_time_since_start_up = static_cast<float>(Time::SinceStartup());
    timezone_offset = TimezoneOffset();
    locale = device.locale;

    VellumCore* core = VellumCore::Instance.get();
    // Without a core the members below keep what they held, which in a new record means empty
    // texts and an order of 0.
    if (!core) return;
    idfa = core->idfa;
    idfv = core->idfv;
    build_number = core->buildNumber;
    real_session_id = core->realSessionId;
    first_install_time = core->firstInstallTime;
    install_time = core->installTime;
    // One id goes out under two names, so the two fields must change together.
    user_id = core->userId;
    vellum_id = core->userId;
    consent_status = core->consentStatus;
    // The body gets the number before the increment: at 7 it takes 7 and leaves 8 for the next. A
    // body that is filled but not sent leaves a gap in the sequence.
    order = core->eventOrder++;
    mirror_data = core->mirrorData;
    adid = core->attribution.deviceId;
    network_name = core->attribution.network;
    campaign_name = core->attribution.campaign;
    adgroup_name = core->attribution.adGroup;
    creative_name = core->attribution.creative;
    ua_cost = core->attribution.cost;
}

// platform is listed here but not touched by FillBaseData; it comes from the member's default.
void BaseData::Fields(FieldVisitor& v) {
    v("platform", platform);
    v("idfa", idfa);
    v("idfv", idfv);
    v("bundle", bundle);
    v("lang", lang);
    v("app_version", app_version);
    v("build_number", build_number);
    v("device_cpu_arch", device_cpu_arch);
    v("os_version", os_version);
    v("sdk_version", sdk_version);
    v("corvex_version", corvex_version);
    v("device_model", device_model);
    v("user_tag", user_tag);
    v("create_date", create_date);
    v("session_id", session_id);
    v("real_session_id", real_session_id);
    v("real_time_since_start_up", real_time_since_start_up);
    v("first_install_time", first_install_time);
    v("install_time", install_time);
    v("timezone_offset", timezone_offset);
    v("user_id", user_id);
    v("vellum_id", vellum_id);
    v("consent_status", consent_status);
    v("order", order);
    v("mirror_data", mirror_data);
    v("adid", adid);
    v("network_name", network_name);
    v("campaign_name", campaign_name);
    v("adgroup_name", adgroup_name);
    v("creative_name", creative_name);
    v("ua_cost", ua_cost);
    v("locale", locale);
}

}  // namespace sudsway::sdk
