#include "social/report_manager.h"

#include <fmt/format.h>

#include "platform/services/device.h"
#include "platform/text/strings.h"
#include "sdk/monitoring_utils.h"
#include "sdk/remote_config.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"
#include "sdk/vellum_web_view.h"
#include "social/exceptions.h"
#include "social/jwt_helper.h"
#include "social/social.h"
#include "social/social_settings.h"
#include "social/transport/sdk_core.h"

namespace sudsway::social {

void ReportManager::ReportPlayer(std::string_view targetSocialId) {
    Report("player", targetSocialId, "targetSocialId", "target_social_id=" + FormEscape(targetSocialId));
}

void ReportManager::ReportTeam(std::string_view targetTeamId) {
    Report("team", targetTeamId, "targetTeamId", "team_id=" + FormEscape(targetTeamId));
}

void ReportManager::ReportMessage(std::string_view messageId, std::string_view channel) {
    Report("message", messageId, "messageId",
           "message_id=" + FormEscape(messageId) + "&channel=" + FormEscape(channel));
}

void ReportManager::Report(const std::string& type, std::string_view id, std::string_view idName,
                           const std::string& query) {
    const int level = sdk::MonitoringUtils::GetInstance().GetCurrentLevel().level;
    if (id.empty()) {
        sdk::Vellum::Event(type + "_report_null_id", level);
        sdk::VellumLog::LogError("ReportManager", fmt::format("{} is null or empty", idName));
        return;
    }
    OpenReportUrl(BuildReportUrl(type, query));
    sdk::Vellum::Event(type + "_reported", level);
}

std::string ReportManager::BuildReportUrl(std::string_view type, std::string_view extraQuery) {
    const SocialSettings& settings = SocialSettings::Current();
    const bool isDevelopment = sdk::RemoteConfig::GetInstance().GetBool("vellum_report_dev_enabled");
    const std::string& host = (isDevelopment ? settings.development : settings.production).report;
    // A browser would take the first folder of the path for the missing host, and hand it the token.
    if (host.empty()) throw VellumSocialException("No report host is set.");

    const sdk::VellumCore& core = RequireCore();
    const std::string token =
        JwtHelper::GenerateJwtToken(core.userId, core.gameID, core.gameSecret, Social::Instance().GetPlayer().socialId);
    return fmt::format("https://{}/report_server/report?{}&type={}&token={}", host, extraQuery, FormEscape(type),
                       token);
}

void ReportManager::OpenReportUrl(const std::string& url) {
    if (sdk::RemoteConfig::GetInstance().GetBool("vellum_report_webview_enabled")) {
        sdk::VellumWebView::Open(url);
    } else {
        IDevice::Current().OpenInBrowser(url);
    }
}

}  // namespace sudsway::social
