/*
 * Holds the fields of each tournament request and writes them under the keys of the JSON body. The
 * requests about a run build on one another: each `Fields` calls that of its base first, so the
 * common header and the run's ids are written before its own keys. The constructors fill the
 * header from the core's session, so they throw when there is no core.
 */
#pragma once

#include "social/tournament/tournament_records.h"
#include "social/transport/social_base_data.h"

// The request bodies of the tournament endpoints.

namespace sudsway::social {

/// Asks for a list. It is the SDK's bare header, whose "vellum_id" is the user id, and has no request id.
struct GeneralTournamentRequest : sdk::BaseData {
    // Makes a full SocialBaseData and copies only its BaseData part. The header values filled
    // there are kept, and the request id is cut off.
    GeneralTournamentRequest() : BaseData(SocialBaseData()) {}
};

/// A request about one run.
struct BaseTournamentRequest : SocialBaseData {
    int tournamentId = 0;
    int scheduleID = 0;

    explicit BaseTournamentRequest(TournamentAndScheduleId run)
        : tournamentId(run.tournamentId), scheduleID(run.scheduleId) {}

    void Fields(FieldVisitor& v) {
        // Without this call the body would lack the header and the request id.
        SocialBaseData::Fields(v);
        v("tournament_id", tournamentId);
        v("schedule_id", scheduleID);
    }
};

using TournamentRequest = BaseTournamentRequest;
using TournamentListMatchesRequest = BaseTournamentRequest;
using TournamentFinishRequest = BaseTournamentRequest;

struct TournamentJoinRequest : BaseTournamentRequest {
    int SegmentId = 0;

    TournamentJoinRequest(TournamentAndScheduleId run, int segmentId)
        : BaseTournamentRequest(run), SegmentId(segmentId) {}

    void Fields(FieldVisitor& v) {
        BaseTournamentRequest::Fields(v);
        v("segment_id", SegmentId);
    }
};

struct TournamentAddScoreRequest : BaseTournamentRequest {
    int score = 0;
    // Stays true for a score that is sent as it is made. Scores from the store travel as
    // PlayerScore entries with their own flag.
    bool Online = true;

    TournamentAddScoreRequest(TournamentAndScheduleId run, int scoreToAdd)
        : BaseTournamentRequest(run), score(scoreToAdd) {}

    void Fields(FieldVisitor& v) {
        BaseTournamentRequest::Fields(v);
        v("score", score);
        v("online", Online);
    }
};

// One request for many scores, each with its own date, since they may have been made at different
// times.
struct TournamentAddScoresRequest : BaseTournamentRequest {
    std::vector<PlayerScore> PlayerScores;

    TournamentAddScoresRequest(TournamentAndScheduleId run, std::vector<PlayerScore> scores)
        : BaseTournamentRequest(run), PlayerScores(std::move(scores)) {}

    void Fields(FieldVisitor& v) {
        BaseTournamentRequest::Fields(v);
        v("player_scores", PlayerScores);
    }
};

// Each entry names its player by social id, so one request can carry the scores of several
// players.
struct TournamentAddMatchRequest : BaseTournamentRequest {
    std::vector<ScoreUpdate> ScoreUpdates;

    TournamentAddMatchRequest(TournamentAndScheduleId run, std::vector<ScoreUpdate> updates)
        : BaseTournamentRequest(run), ScoreUpdates(std::move(updates)) {}

    void Fields(FieldVisitor& v) {
        BaseTournamentRequest::Fields(v);
        v("score_updates", ScoreUpdates);
    }
};

}  // namespace sudsway::social
