#pragma once

#include "events/leaderboard/division_type.h"
#include "meta/rewards/reward.h"
#include "platform/scene/random.h"

namespace sudsway::events {

/// A generator whose first draws are unrelated to those of the neighbouring seeds.
Random SeededGenerator(int seed);

/// One division, with the scores of its invented players.
struct DivisionData {
    DivisionType Type = DivisionType::Bronze;
    /// The player's place runs from 1 to one more than this.
    int PlayerCount = 0;
    /// Set by GenerateRanks, whatever was configured.
    int MinScore = 0;
    int MaxScore = 0;
    int ExtraScorePerMinute = 1;
    /// What leaving this division upwards pays.
    meta::ChestReward rewards;

    void SetExtraScore(std::int64_t totalMinutesPassed);
    int MaxScoreAdjusted() const { return MaxScore + extraScore_; }

    /// Only the first call draws the scores; a later one just moves the lower bound.
    void GenerateRanks(int previousDivisionMaxScore);
    int GenerateRandomScore(int playerRank) const;

    bool IsPlayerInDivision(int playerScore) const;
    int GetRankByScore(int score) const;
    int GetScore(int rank) const;

    void Fields(FieldVisitor& v);

    /// Of MaxScore, and of the extra score, so that their sum is an int.
    static constexpr int kHighestScore = 1'000'000'000;

private:
    int extraScore_ = 0;
    /// From the highest.
    std::vector<int> rankByScore_;
};

}  // namespace sudsway::events
