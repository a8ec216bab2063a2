#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/task.h"
#include "social/team/team_records.h"

namespace sudsway::social {

/// A player's profile. The three texts that a save sends back tell "not set", which travels as null, from empty.
struct Player {
    std::optional<std::string> playerName;
    std::string country;
    std::string socialId;
    std::optional<std::string> profilePicture;
    std::optional<std::string> content;
    int status = 0;
    int badge = 0;
    std::int64_t level = 0;
    int serverId = 0;
    std::optional<TeamResponse> team;
    std::vector<MemberStat> stats;

    /// 0 when the player has no such stat.
    std::int64_t GetStatValue(std::string_view statMetaId) const;
    /// Changes a stat of the local player on the server. This object stays as it is.
    Task<> UpdateStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val) const;

    /// Copies every member; a missing picture becomes the empty text.
    void FillBaseData(const Player& other);
    Player Clone() const;

    void Fields(FieldVisitor& v);
};

struct TeamInfo {
    std::string teamId;
    std::string teamName;

    void Fields(FieldVisitor& v);
};

/// A row of a tournament's or a leaderboard's board.
struct BoardPlayer {
    std::string playerName;
    std::string country;
    std::string socialId;
    std::string profilePicture;
    int status = 0;
    int badge = 0;
    int score = 0;
    int serverId = 0;
    std::optional<TeamInfo> teamInfo;

    TeamInfo GetTeamInfo() const { return teamInfo.value_or(TeamInfo()); }

    /// Copies the profile; the score and the team stay.
    void FillBaseData(const Player& player);
    /// Copies all but the score.
    void FillBaseData(const BoardPlayer& boardPlayer);
    BoardPlayer Clone() const { return *this; }

    void Fields(FieldVisitor& v);
};

/// `score` plus `added`, held within the range of a score.
int SumOfScores(int score, int added);

/// The back end's sort keys.
struct Filter {
    static constexpr std::string_view ByDate = "date";
    static constexpr std::string_view ByName = "name";
};

}  // namespace sudsway::social
