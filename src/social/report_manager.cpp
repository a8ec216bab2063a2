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

/// What differs between the kinds of report.
struct ReportManager::Subject {
    std::string_view type;
    std::string_view reportedEvent;
    std::string_view noIdEvent;
    std::string_view noIdError;
};

void ReportManager::ReportPlayer(std::string_view targetSocialId) {
    Report({"player", "player_reported", "player_report_null_id", "targetSocialId is null or empty"}, targetSocialId,
           "target_social_id=" + FormEscape(targetSocialId));
}

void ReportManager::ReportTeam(std::string_view targetTeamId) {
    Report({"team", "team_reported", "team_report_null_id", "targetTeamId is null or empty"}, targetTeamId,
           "team_id=" + FormEscape(targetTeamId));
}

void ReportManager::ReportMessage(std::string_view messageId, std::string_view channel) {
    Report({"message", "message_reported", "message_report_null_id", "messageId is null or empty"}, messageId,
           "message_id=" + FormEscape(messageId) + "&channel=" + FormEscape(channel));
}

void ReportManager::Report(const Subject& subject, std::string_view id, const std::string& query) {
    const int level = sdk::MonitoringUtils::GetInstance().GetCurrentLevel().level;
    if (id.empty()) {
        sdk::Vellum::Event(subject.noIdEvent, level);
        sdk::VellumLog::LogError("ReportManager", subject.noIdError);
        return;
    }
    OpenReportUrl(BuildReportUrl(subject.type, query));
    sdk::Vellum::Event(subject.reportedEvent, level);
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
