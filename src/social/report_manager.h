#pragma once

#include <string>
#include <string_view>

namespace sudsway::social {

/// Opens the back end's page for reporting a player, a team or a chat message. An empty id opens nothing.
/// Throws when the player's token cannot be built.
class ReportManager {
public:
    static void ReportPlayer(std::string_view targetSocialId);
    static void ReportTeam(std::string_view targetTeamId);
    static void ReportMessage(std::string_view messageId, std::string_view channel = {});

private:
    struct Subject;

    static void Report(const Subject& subject, std::string_view id, const std::string& query);
    static std::string BuildReportUrl(std::string_view type, std::string_view extraQuery);
    static void OpenReportUrl(const std::string& url);
};

}  // namespace sudsway::social
