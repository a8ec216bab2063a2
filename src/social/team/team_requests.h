/*
 * Builds the JSON bodies sent to the team endpoints, one struct per request. SocialBaseData
 * supplies the common fields; a derived Fields replaces the inherited one, so it calls a base
 * version first and then adds its own keys. Requests with the same body share a base struct and
 * add nothing. The order of the calls in Fields is the order in which the visitor sees the keys.
 * Nothing here checks a value, so ranges and empty ids are the caller's business.
 */
#pragma once

#include "social/team/team_records.h"
#include "social/transport/social_base_data.h"

// The request bodies of the team endpoints.

namespace sudsway::social {

struct SuggestTeamsRequest : SocialBaseData {
    std::int64_t Level = 0;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("level", Level);
    }
};

struct SearchTeamsRequest : SocialBaseData {
    std::string SearchTerm;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("search", SearchTerm);
    }
};

struct GetTeamRequest : SocialBaseData {
    std::string TeamId;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("team_id", TeamId);
    }
};

// Sends the inherited team_id and nothing of its own, so a key added to GetTeamRequest would go
// out with a join too.
struct JoinTeamRequest : GetTeamRequest {};

/// What a team is created or updated with. The two requests send it in different orders.
struct TeamDetailsRequest : SocialBaseData {
    // This struct has no Fields of its own: a member added here must also be listed in both
    // CreateTeamRequest and UpdateTeamRequest, or it is never sent.
    int Badge = 0;
    int Capacity = 0;
    std::string Name;
    int RequiredLevel = 0;
    int TeamType = 0;
    std::string Description;
};

struct CreateTeamRequest : TeamDetailsRequest {
    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("badge", Badge);
        v("capacity", Capacity);
        v("name", Name);
        v("required_level", RequiredLevel);
        v("team_type", TeamType);
        v("description", Description);
    }
};

struct UpdateTeamRequest : TeamDetailsRequest {
    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("badge", Badge);
        v("capacity", Capacity);
        v("description", Description);
        v("name", Name);
        v("required_level", RequiredLevel);
        v("team_type", TeamType);
    }
};

// With only the inherited Fields, these bodies consist of the common fields alone.
struct LeaveTeamRequest : SocialBaseData {};
struct JoinRequestsRequest : SocialBaseData {};
struct PlayerJoinRequestsRequest : SocialBaseData {};

/// A request about another player of the local player's team.
struct TargetedRequest : SocialBaseData {
    std::string TargetSocialId;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("target_social_id", TargetSocialId);
    }
};

// These five bodies are alike, with target_social_id after the common fields; only the C++ type
// tells them apart.
struct PromoteMemberRequest : TargetedRequest {};
struct DemoteMemberRequest : TargetedRequest {};
struct KickMemberRequest : TargetedRequest {};
struct AcceptJoinRequest : TargetedRequest {};
struct RejectJoinRequest : TargetedRequest {};

struct IncrementStatRequest : SocialBaseData {
    int IncrementValue = 0;
    // Goes out as stat_meta_id, the same key as UpdateStatRequest's StatMetaId.
    std::string StatId;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("incr_val", IncrementValue);
        v("stat_meta_id", StatId);
    }
};

struct UpdateStatRequest : SocialBaseData {
    std::string StatMetaId;
    // Written as text by the WriteJson overload for StatOp; left at its default it goes out as
    // "incr".
    StatOp Op = StatOp::Incr;
    std::int64_t Val = 0;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("stat_meta_id", StatMetaId);
        v("op", Op);
        v("val", Val);
    }
};

struct TopStatRequest : SocialBaseData {
    std::string StatMetaId;
    int Limit = 0;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("stat_meta_id", StatMetaId);
        v("limit", Limit);
    }
};

struct BaseCoopEventRequest : SocialBaseData {
    int CoopEventId = 0;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("coop_event_id", CoopEventId);
    }
};

struct TeamCoopEventRequest : BaseCoopEventRequest {
    int Offset = 0;

    void Fields(FieldVisitor& v) {
        BaseCoopEventRequest::Fields(v);
        v("offset", Offset);
    }
};

struct TeamCoopEventIncrementRequest : BaseCoopEventRequest {
    std::int64_t Score = 0;

    void Fields(FieldVisitor& v) {
        BaseCoopEventRequest::Fields(v);
        v("score", Score);
    }
};

struct TeamCoopEventSetClaimedRequest : BaseCoopEventRequest {
    int RewardId = 0;
    int ScheduleId = 0;

    void Fields(FieldVisitor& v) {
        BaseCoopEventRequest::Fields(v);
        v("reward_id", RewardId);
        v("schedule_id", ScheduleId);
    }
};

struct TeamCoopEventCheckRewardsRequest : BaseCoopEventRequest {};

struct TeamWarRequest : SocialBaseData {
    std::string TeamWarId;

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("team_war_id", TeamWarId);
    }
};

struct TeamWarRankingRequest : TeamWarRequest {
    // Null means that no team was given. It goes through OmitNull, unlike the other fields here,
    // which use the plain visitor call.
    std::optional<std::string> TeamId;

    void Fields(FieldVisitor& v) {
        TeamWarRequest::Fields(v);
        v.OmitNull("team_id", TeamId);
    }
};

// The chain of base calls gives the order: common fields, team_war_id, team_id, then phase.
struct TeamWarPhaseRankingRequest : TeamWarRankingRequest {
    int Phase = 0;

    void Fields(FieldVisitor& v) {
        TeamWarRankingRequest::Fields(v);
        v("phase", Phase);
    }
};

// Built on TeamWarRequest rather than the ranking request, so it has no team_id.
struct TeamWarAddScoreRequest : TeamWarRequest {
    std::int64_t Score = 0;
    int Phase = 0;

    void Fields(FieldVisitor& v) {
        TeamWarRequest::Fields(v);
        v("score", Score);
        v("phase", Phase);
    }
};

}  // namespace sudsway::social
