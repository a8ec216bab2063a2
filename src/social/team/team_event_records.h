/*
 * Describes the competition records once, in a form that a FieldVisitor can walk: each Fields()
 * pairs a key of the wire format with a reference to the member that holds its value. The keys are
 * the contract with the back end, so a member may be renamed but its key must stay. Records nest,
 * and each nested one has a Fields() of its own. WarState also interprets its texts, as dates and
 * as a finished flag.
 */
#pragma once

#include "platform/text/date_time.h"
#include "social/player/player.h"
#include "social/team/team_records.h"

// What teams compete in, as the back end sends it: top-stat lists, co-op events and team wars.

namespace sudsway::social {

struct TopStatEntry {
    std::string Name;
    std::string StatMetaId;
    std::int64_t ScheduleId = 0;
    std::string Dimension;
    std::int64_t Value = 0;

    void Fields(FieldVisitor& v) {
        v("name", Name);
        v("stat_meta_id", StatMetaId);
        v("schedule_id", ScheduleId);
        v("dimension", Dimension);
        v("value", Value);
    }
};

struct TeamTopStatEntry : TopStatEntry {
    std::optional<TeamResponse> Team;

    // Hides the base's Fields(), so it has to call that one itself; without the call the entry
    // would carry only its team.
    void Fields(FieldVisitor& v) {
        TopStatEntry::Fields(v);
        v("team", Team);
    }
};

struct PlayerTopStatEntry : TopStatEntry {
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the struct.
    std::optional<social::Player> Player;

    void Fields(FieldVisitor& v) {
        TopStatEntry::Fields(v);
        v("player", Player);
    }
};

using TeamTopStatResponse = std::vector<TeamTopStatEntry>;
using PlayerTopStatResponse = std::vector<PlayerTopStatEntry>;

struct TeamCoopEventMember {
    std::string SocialId;
    int Score = 0;
    std::string Contribution;
    std::optional<social::PlayerInfo> PlayerInfo;

    void Fields(FieldVisitor& v) {
        v("social_id", SocialId);
        v("score", Score);
        v("contribution", Contribution);
        v("player_info", PlayerInfo);
    }
};

struct TeamCoopEventReward {
    int RewardId = 0;
    // As wide as TotalScore in the event, so the two compare without a conversion.
    std::int64_t Goal = 0;
    bool Claimed = false;

    void Fields(FieldVisitor& v) {
        v("reward_id", RewardId);
        v("goal", Goal);
        v("claimed", Claimed);
    }
};

struct TeamCoopEventResponse {
    int Id = 0;
    int GroupId = 0;
    std::string Name;
    std::string Description;
    // 64 bits wide, although the Score of a single member is an int.
    std::int64_t TotalScore = 0;
    std::string Contribution;
    // A number here, while WarState carries its EndDate as text that must be parsed.
    std::int64_t EndDate = 0;
    std::vector<TeamCoopEventMember> Members;
    std::vector<TeamCoopEventReward> Rewards;
    int ScheduleId = 0;

    void Fields(FieldVisitor& v) {
        v("id", Id);
        v("group_id", GroupId);
        v("name", Name);
        v("description", Description);
        v("total_score", TotalScore);
        v("contribution", Contribution);
        v("end_date", EndDate);
        v("members", Members);
        v("rewards", Rewards);
        v("schedule_id", ScheduleId);
    }
};

struct WarTeamPhase {
    std::string TeamId;
    std::int64_t PhaseScore = 0;
    std::string MvpSocialId;

    void Fields(FieldVisitor& v) {
        v("team_id", TeamId);
        v("phase_score", PhaseScore);
        v("mvp_social_id", MvpSocialId);
    }
};

struct WarPhase {
    int Phase = 0;
    std::string PhaseEndsAt;
    // Either side may be missing, so test Mine and Enemy separately before reading a score from
    // them.
    std::optional<WarTeamPhase> Mine;
    std::optional<WarTeamPhase> Enemy;

    void Fields(FieldVisitor& v) {
        v("phase", Phase);
        v("phase_ends_at", PhaseEndsAt);
        v("mine", Mine);
        v("enemy", Enemy);
    }
};

struct WarState {
    std::string EndDate;
    std::string Phase1StartDate;
    std::string MyTeamId;
    std::string EnemyTeamId;
    std::vector<WarPhase> Phases;
    std::string Outcome;

    // The zero date when the text is no date.
    DateTime EndDateUtc() const { return TryParseUtc(EndDate).value_or(DateTime()); }
    // Parsed from the text at each call and not kept, so hold the result when it is needed often.
    DateTime StartDateUtc() const { return TryParseUtc(Phase1StartDate).value_or(DateTime()); }
    // Goes by the outcome alone and ignores EndDate. An empty outcome and "unfinished" give false;
    // any other text, such as "won", gives true. The comparison is case-sensitive.
    bool IsFinished() const { return !Outcome.empty() && Outcome != "unfinished"; }

    void Fields(FieldVisitor& v) {
        v("end_date", EndDate);
        v("phase_1_start_date", Phase1StartDate);
        v("my_team_id", MyTeamId);
        v("enemy_team_id", EnemyTeamId);
        v("phases", Phases);
        v("outcome", Outcome);
    }
};

// TeamOps hands this out inside an optional, so there are two levels to test: whether a reply came
// at all, and whether it holds a state.
struct TeamWarStateResponse {
    std::optional<WarState> State;

    void Fields(FieldVisitor& v) { v("state", State); }
};

struct WarRankingEntry {
    std::string SocialId;
    std::int64_t Score = 0;

    void Fields(FieldVisitor& v) {
        v("social_id", SocialId);
        v("score", Score);
    }
};

struct WarRanking {
    std::vector<WarRankingEntry> Board;

    void Fields(FieldVisitor& v) { v("board", Board); }
};

// The entries lie two levels down, in Ranking and then Board. Neither level names the phase or the
// team that was asked for.
struct TeamWarRankingResponse {
    std::optional<WarRanking> Ranking;

    void Fields(FieldVisitor& v) { v("ranking", Ranking); }
};

}  // namespace sudsway::social
