/*
 * Invents the scores of a division's players and places the real player among them. SetExtraScore
 * has to come before GenerateRanks, since it raises the top of the range that the scores are drawn
 * from. Each score has a fixed seed, so equal bounds give equal scores.
 */
#include "events/leaderboard/division_data.h"

#include "platform/text/json_record.h"

namespace sudsway::events {

Random SeededGenerator(int seed) {
    // Adding 1 keeps seed 0 from giving 0, which the mixing steps would leave at 0.
    std::uint64_t mixed = (static_cast<std::uint64_t>(seed) + 1) * 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    return Random(mixed ^ (mixed >> 27));
}

void DivisionData::SetExtraScore(std::int64_t totalMinutesPassed) {
    // At most a billion minutes times any int fits in 64 bits, so the product cannot overflow
    // before it is clamped.
    const std::int64_t minutes = std::clamp<std::int64_t>(totalMinutesPassed, 0, kHighestScore);
    extraScore_ =
        static_cast<int>(std::clamp<std::int64_t>(minutes * ExtraScorePerMinute, -kHighestScore, kHighestScore));
}

void DivisionData::GenerateRanks(int previousDivisionMaxScore) {
    MinScore = previousDivisionMaxScore;
    if (!rankByScore_.empty()) return;
    for (int seed = 0; seed <= PlayerCount + 1; ++seed) rankByScore_.push_back(GenerateRandomScore(seed));
    std::ranges::sort(rankByScore_, std::greater{});
}

int DivisionData::GenerateRandomScore(int playerRank) const {
    return SeededGenerator(playerRank).Range(MinScore, MaxScoreAdjusted());
}

// Above Bronze only the upper bound is tested, so a low score fits every division; PlayerDivision
// therefore asks from the lowest up.
bool DivisionData::IsPlayerInDivision(int playerScore) const {
    return (Type == DivisionType::Bronze && playerScore < MinScore + extraScore_) || playerScore <= MaxScoreAdjusted();
}

int DivisionData::GetRankByScore(int score) const {
    const auto firstNotAbove = [this](int value) {
        return std::ranges::lower_bound(rankByScore_, value, std::greater{});
    };
    // With scores 90, 80, 80 and 60, a score of 70 first lands on index 3, then steps back to the
    // first 80 and gets place 2.
    auto place = firstNotAbove(score);
    if (place == rankByScore_.end()) return PlayerCount + 1;
    // Opponents who tie just above the player count as one.
    if (*place != score && place != rankByScore_.begin()) place = firstNotAbove(place[-1]) + 1;
    return std::max(1, static_cast<int>(place - rankByScore_.begin()));
}

int DivisionData::GetScore(int rank) const {
    if (rankByScore_.empty()) return 0;
    return rank < std::ssize(rankByScore_) ? rankByScore_.at(rank) : MinScore;
}

void DivisionData::Fields(FieldVisitor& v) {
    v("Type", Type);
    v("PlayerCount", PlayerCount);
    v("MinScore", MinScore);
    v("MaxScore", MaxScore);
    v("ExtraScorePerMinute", ExtraScorePerMinute);
}

}  // namespace sudsway::events
