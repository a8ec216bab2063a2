#pragma once

#include <compare>

#include "social/player/player.h"

// Tournaments as the back end sends them and the device stores them. Dates are Unix seconds.

namespace sudsway::social {

enum class TournamentState { Pending = 0, Running = 1, Completed = 2 };

/// Names one run of a tournament.
struct TournamentAndScheduleId {
    int tournamentId = 0;
    int scheduleId = 0;

    auto operator<=>(const TournamentAndScheduleId&) const = default;

    void Fields(FieldVisitor& v) {
        v("tournament_id", tournamentId);
        v("schedule_id", scheduleId);
    }
};

/// Also takes the tournament's id from "id". Of the two keys, the later one counts.
void ReadJson(const Json& json, TournamentAndScheduleId& run);

/// One run of a tournament.
struct TournamentData {
    int tournamentID = 0;
    int scheduleID = 0;
    std::int64_t startDateUnix = 0;
    std::int64_t endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;

    TournamentAndScheduleId run() const { return {tournamentID, scheduleID}; }
    bool operator==(const TournamentData&) const = default;

    void Fields(FieldVisitor& v) {
        v("id", tournamentID);
        v("schedule_id", scheduleID);
        v("start_date", startDateUnix);
        v("end_date", endDateUnix);
        v("state", tournamentState);
    }
};

struct TournamentsResponse {
    std::int64_t serverTime = 0;
    std::vector<TournamentData> tournaments;

    void Fields(FieldVisitor& v) {
        v("server_time", serverTime);
        v("tournaments", tournaments);
    }
};

/// The runs that the local player has joined.
struct MyTournamentsResponse {
    std::vector<TournamentAndScheduleId> myTournamentIds;

    void Fields(FieldVisitor& v) { v("tournaments", myTournamentIds); }
};

/// The finished runs that the local player took part in.
struct MyTournamentResultsResponse {
    std::vector<TournamentData> myTournamentResults;

    void Fields(FieldVisitor& v) { v("tournaments", myTournamentResults); }
};

struct TournamentInitResponse {
    std::vector<TournamentData> tournaments;
    std::vector<TournamentData> playerTournaments;

    void Fields(FieldVisitor& v) {
        v("tournaments", tournaments);
        v("player_tournaments", playerTournaments);
    }
};

struct TournamentBoardResponse {
    std::vector<BoardPlayer> boardPlayers;

    void Fields(FieldVisitor& v) { v("board_players", boardPlayers); }
};

struct TournamentJoinResponse : TournamentBoardResponse {};

struct TournamentAddScoreResponse {
    int addedScore = 0;

    void Fields(FieldVisitor& v) { v("added_score", addedScore); }
};

struct TournamentBulkAddScoresResponse : TournamentAddScoreResponse {};

/// The reply to a claim, of which only the status matters.
struct TournamentFinishResponse {
    void Fields(FieldVisitor&) {}
};

struct TournamentPlayerInfo {
    std::string PlayerName;
    std::string ProfilePicture;
    int Status = 0;
    int Badge = 0;
    std::string Country;
    int Level = 0;

    void Fields(FieldVisitor& v) {
        v("player_name", PlayerName);
        v("profile_picture", ProfilePicture);
        v("status", Status);
        v("badge", Badge);
        v("country", Country);
        v("level", Level);
    }
};

struct TournamentScoreUpdateWithInfo {
    int Score = 0;
    std::string SocialId;
    std::optional<TournamentPlayerInfo> PlayerInfo;

    void Fields(FieldVisitor& v) {
        v("score", Score);
        v("social_id", SocialId);
        v("player_info", PlayerInfo);
    }
};

struct TournamentMatchItem {
    int GameId = 0;
    int ServerId = 0;
    int TournamentId = 0;
    int ScheduleId = 0;
    std::string Metadata;
    std::vector<TournamentScoreUpdateWithInfo> ScoreUpdates;
    std::string CreatedAt;

    void Fields(FieldVisitor& v) {
        v("game_id", GameId);
        v("server_id", ServerId);
        v("tournament_id", TournamentId);
        v("schedule_id", ScheduleId);
        v("metadata", Metadata);
        v("score_updates", ScoreUpdates);
        v("created_at", CreatedAt);
    }
};

/// A score of the local player, and when it was made.
struct PlayerScore {
    int Score = 0;
    std::int64_t Date = 0;
    bool Online = false;

    void Fields(FieldVisitor& v) {
        v("score", Score);
        v("date", Date);
        v("online", Online);
    }
};

/// One player's score in a match.
struct ScoreUpdate {
    std::string SocialId;
    int Score = 0;

    void Fields(FieldVisitor& v) {
        v("social_id", SocialId);
        v("score", Score);
    }
};

}  // namespace sudsway::social
