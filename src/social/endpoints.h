/*
 * Derives the social client's URLs from one set of hosts by means of default member initializers.
 * Creating an Endpoints from a SocialHosts is enough: each string is put together once, from the
 * hosts or from members above it. The strings are copies, so changing `hosts` or a base path on a
 * finished object does not alter the URLs built from it.
 */
#pragma once

#include <string>

#include "social/social_settings.h"

namespace sudsway::social {

/// Every URL of the social client, over one set of hosts.
struct Endpoints {
    // Has to stay first. Members are initialized in the order of declaration, so a URL may use
    // only what stands above it; moved higher, it would read a string not yet constructed.
    SocialHosts hosts;

    std::string HealthCheckEp = "https://" + hosts.api;
    std::string Api = HealthCheckEp + "/proxy/api/v1";
    std::string ChatEp = "wss://" + hosts.chat + "/chat_server/api/v1";
    std::string ReportURL = "https://" + hosts.liveOps + "/social";

    std::string PlayerApi = Api + "/player";
    std::string PlayerEp = PlayerApi;
    std::string PlayerUp = PlayerApi + "/save";
    /// The caller fills in "{socialId}".
    std::string GetPlayerWithSocialIDEp = PlayerApi + "/{socialId}/detail";
    std::string UpdatePlayerStatEp = PlayerApi + "/update_stat";
    std::string PlayerTopStatEp = PlayerApi + "/top_stat";

    std::string LeaderboardEp = Api + "/leaderboard";
    /// The caller fills in "{id}".
    std::string PlayerScoreEp = LeaderboardEp + "/{id}/score";
    // This and the next two hang on LeaderboardEp, not on PlayerScoreEp, whose "{id}" would
    // otherwise end up in them.
    std::string BoardEp = LeaderboardEp + "/get_board_ext";
    std::string EventGroupEp = LeaderboardEp + "/get_group";
    std::string UserEp = LeaderboardEp + "/get_user";

    std::string TournamentEp = Api + "/tournament";
    std::string TournamentsAll = TournamentEp + "/all";
    std::string TournamentsMine = TournamentEp + "/mine";
    std::string TournamentsResult = TournamentEp + "/result";
    std::string TournamentAddScoreEp = TournamentEp + "/score";
    std::string TournamentAddScoresEp = TournamentEp + "/scores";
    std::string TournamentInit = TournamentEp + "/init";
    std::string TournamentGetBoardEp = TournamentEp + "/get_board";
    std::string TournamentJoinEp = TournamentEp + "/join";
    // Lies below "/result" but is spelled out from TournamentEp, so a change to TournamentsResult
    // does not carry over to it.
    std::string TournamentClaimEp = TournamentEp + "/result/claim";
    std::string TournamentRefreshEp = TournamentEp + "/refresh";
    std::string TournamentGetStatesEp = TournamentEp + "/states";
    std::string TournamentAddMatchEp = TournamentEp + "/add_match";
    std::string TournamentListMatchesEp = TournamentEp + "/list_matches";

    // Both an address in its own right, which lists the honors, and the base of the grant below.
    std::string HonorWallEp = Api + "/honorwall";
    std::string HonorWallGrantEp = HonorWallEp + "/grant";

    std::string TeamEp = Api + "/team";
    std::string GetTeamsEp = TeamEp + "/suggest";
    std::string SearchTeamsEp = TeamEp + "/search";
    std::string GetTeamDetailEp = TeamEp + "/detail";
    std::string JoinTeamEp = TeamEp + "/join";
    std::string CreateTeamEp = TeamEp + "/create";
    std::string UpdateTeamEp = TeamEp + "/update";
    std::string LeaveTeamEp = TeamEp + "/leave";
    std::string PromoteTeamMemberEp = TeamEp + "/promote_member";
    std::string DemoteTeamMemberEp = TeamEp + "/demote_member";
    std::string KickTeamMemberEp = TeamEp + "/kick_member";
    std::string AcceptJoinEp = TeamEp + "/accept";
    std::string RejectJoinEp = TeamEp + "/reject";
    std::string JoinRequestsEp = TeamEp + "/join_requests";
    std::string PlayerJoinRequestsEp = TeamEp + "/player_join_requests";
    std::string IncrementStatEp = TeamEp + "/stat/increment";
    std::string UpdateTeamStatEp = TeamEp + "/update_stat";
    std::string TeamTopStatEp = TeamEp + "/top_stat";

    // The inbox has no base member, so a change to its "/inbox" part must be made in both lines.
    std::string GetInboxEp = Api + "/inbox/get";
    std::string InboxReadEp = Api + "/inbox/mark_as_read";

    std::string TeamCoopEventEp = Api + "/team_coop_event";
    std::string TeamCoopEventIncrementEp = TeamCoopEventEp + "/increment";
    std::string TeamCoopEventSetClaimedEp = TeamCoopEventEp + "/set_claimed";
    std::string TeamCoopEventCheckRewardsEp = TeamCoopEventEp + "/check_rewards";

    std::string TeamWarEp = Api + "/team_war";
    std::string TeamWarStateEp = TeamWarEp + "/state";
    std::string TeamWarRankingEp = TeamWarEp + "/ranking";
    std::string TeamWarPhaseRankingEp = TeamWarEp + "/phase_ranking";
    std::string TeamWarAddScoreEp = TeamWarEp + "/add_score";
};

/// The production table, built at its first use in a run.
const Endpoints& SocialConst();
/// The development table, likewise.
const Endpoints& SocialConstDev();

}  // namespace sudsway::social
