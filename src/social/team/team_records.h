/*
 * Holds the plain records in which teams, members, stats and objectives arrive as JSON. A record's
 * Fields hands the visitor one JSON key with one member at a time, so a new member stays out of
 * the JSON until it is listed there. Records nest: a TeamResponse holds TeamMemberResponse
 * entries, which hold a PlayerInfo and MemberStat entries. Roles and team types stay plain numbers
 * in these records, while StatOp has a text form of its own. Members start at zero, false, empty
 * or null.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/json_record.h"

// Teams and their members as the back end sends them.

namespace sudsway::social {

// The numbers matter: TeamMemberResponse carries a role as a bare number, so renumbering changes
// what a received 2 means.
enum class TeamMemberRole { REQUESTED = 0, MEMBER = 1, COLEADER = 2, LEADER = 3 };
// TeamResponse carries this as an int that TeamService casts straight to the enum, so a received 1
// becomes CLOSED.
enum class TeamType { OPEN = 0, CLOSED = 1 };
enum class StatOp { Incr = 0, Set = 1 };

/// A StatOp travels as "incr" or "set".
struct StatOpJsonConverter {
    /// Throws std::out_of_range for any other number.
    static void WriteJson(Json& json, StatOp value);
    /// Whatever is not "set" reads as Incr.
    static StatOp ReadJson(const Json& json);
};

using platform::ReadJson;
using platform::WriteJson;
// Declared in the namespace of StatOp, so that argument-dependent lookup can find it when generic
// JSON code meets a StatOp field such as UpdateStatRequest's Op.
void ReadJson(const Json& json, StatOp& value);
void WriteJson(Json& json, StatOp value);

/// The player card of team, inbox and chat records.
struct PlayerInfo {
    std::string PlayerName;
    std::string ProfilePicture;
    int Status = 0;
    int Badge = 0;
    std::string Country;
    std::int64_t Level = 0;
    bool IsOnline = false;
    std::int64_t LastSeen = 0;

    void Fields(FieldVisitor& v) {
        v("player_name", PlayerName);
        v("profile_picture", ProfilePicture);
        v("status", Status);
        v("badge", Badge);
        v("country", Country);
        v("level", Level);
        v("is_online", IsOnline);
        v("last_seen", LastSeen);
    }
};

struct MemberStat {
    std::string Name;
    std::string StatMetaId;
    std::int64_t ScheduleId = 0;
    std::int64_t Value = 0;

    void Fields(FieldVisitor& v) {
        v("name", Name);
        v("stat_meta_id", StatMetaId);
        v("schedule_id", ScheduleId);
        v("value", Value);
    }
};

/// The first stat with that id; null when there is none or the id is empty.
const MemberStat* FindStat(const std::vector<MemberStat>& stats, std::string_view statMetaId);

struct Objective {
    std::string Id;
    std::string Name;
    std::string Description;
    std::int64_t Value = 0;
    std::int64_t Goal = 0;
    std::int64_t EndDate = 0;

    void Fields(FieldVisitor& v) {
        v("id", Id);
        v("name", Name);
        v("description", Description);
        v("value", Value);
        v("goal", Goal);
        v("end_date", EndDate);
    }
};

// The members are named objectives, but their keys are previous_stats and current_stats.
struct TeamStat {
    std::vector<Objective> PreviousObjectives;
    std::vector<Objective> CurrentObjectives;

    void Fields(FieldVisitor& v) {
        v("previous_stats", PreviousObjectives);
        v("current_stats", CurrentObjectives);
    }
};

/// `Role` is a TeamMemberRole's number.
struct TeamMemberResponse {
    int Helps = 0;
    // Qualified with social:: because the member takes the name of its own type. It starts as
    // null, and TeamService refuses a member without a card when it builds a TeamMember.
    std::optional<social::PlayerInfo> PlayerInfo;
    int Role = 0;
    int Score = 0;
    int Score2 = 0;
    std::string SocialId;
    // For the local player's own join requests, TeamService reads this field to list the teams
    // asked.
    std::string TeamId;
    int Status = 0;
    std::vector<MemberStat> Stats;

    void Fields(FieldVisitor& v) {
        v("helps", Helps);
        v("player_info", PlayerInfo);
        v("role", Role);
        v("score", Score);
        v("score_2", Score2);
        v("social_id", SocialId);
        v("team_id", TeamId);
        v("status", Status);
        v("stats", Stats);
    }
};

struct TeamResponse {
    int Badge = 0;
    int Capacity = 0;
    std::string Description;
    std::string Name;
    int RequiredLevel = 0;
    int ServerId = 0;
    int Size = 0;
    std::string TeamId;
    std::vector<TeamMemberResponse> TeamMembers;
    int TeamType = 0;
    int OnlineCount = 0;
    std::string Country;
    std::optional<social::TeamStat> TeamStat;

    void Fields(FieldVisitor& v) {
        v("badge", Badge);
        v("capacity", Capacity);
        v("description", Description);
        v("name", Name);
        v("required_level", RequiredLevel);
        v("server_id", ServerId);
        v("size", Size);
        v("team_id", TeamId);
        v("team_members", TeamMembers);
        v("team_type", TeamType);
        v("online_count", OnlineCount);
        v("country", Country);
        v("team_stat", TeamStat);
    }
};

using TeamsListResponse = std::vector<TeamResponse>;
using JoinRequestsResponse = std::vector<TeamMemberResponse>;
using PlayerJoinRequestsResponse = std::vector<TeamMemberResponse>;

}  // namespace sudsway::social
