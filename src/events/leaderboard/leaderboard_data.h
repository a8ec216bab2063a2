#pragma once

#include "core/save/saved_value.h"
#include "events/leaderboard/division_data.h"
#include "meta/profile/profile_icons.h"

namespace sudsway::events {

/// Who a row of the table shows.
struct PlayerInfo {
    Sprite CurrencyIcon;
    std::string Username;
    bool IsPlayer = false;
    int Score = 0;
    meta::ProfilePicture picture;
};

/// "1st", "2nd", "11th".
std::string Ordinal(int place);

/// The leaderboard's settings and its opponents, who exist only on this device: the same save gives the same table.
class LeaderBoardData {
public:
    /// The place that the table last showed; 0 before the first.
    static constexpr core::SavedInt LastShownRank{.key = "DivisionLeague_LastShownRank", .least = 0, .most = 1'000'000};

    /// One name a line.
    std::string usernamesText;
    std::string PopupTitle;
    Sprite PlayerBackgroundSprite;
    float RankCounterAnimationDuration = 1;
    // 0 or less is at once.
    float PopupShowAnimationDuration = 0;
    float PopupHideAnimationDuration = 0;
    int MinInitialRank = 20;
    int MaxInitialRank = 50;
    /// The built-in list, from Bronze to Champion.
    std::vector<DivisionData> Divisions;

    /// The clean points, as a whole number.
    static int PlayerScore();

    /// The minutes for which the opponents have been scoring.
    static std::int64_t TotalMinutesPassedForLeaderboardUpdate();
    /// Adds the minutes since it last moved, an hour at most.
    static void AdvanceClock();

    /// Takes in the remote list, if there is one, and brings the bounds up to the clock. Divisions that were looked up
    /// before are no longer valid.
    void InitializeDivisions();
    const std::vector<DivisionData>& GetDivisions() const {
        return RemoteDivisions_.empty() ? Divisions : RemoteDivisions_;
    }
    const DivisionData& GetDivision(DivisionType type) const { return GetDivisions().at(static_cast<int>(type)); }
    const DivisionData& PlayerDivision(int playerScore) const;

    /// The opponent at a place, without a score or a currency icon.
    PlayerInfo CreatePlayerInfo(int place, DivisionType currentDivisionType);

    /// Copies the built-in list to the clipboard, in the remote value's form.
    void ExportDivisions() const;

private:
    void ReadRemoteDivisions();
    void InitializeUsernames();

    std::vector<DivisionData> RemoteDivisions_;
    std::vector<std::string> usernames_;
};

}  // namespace sudsway::events
