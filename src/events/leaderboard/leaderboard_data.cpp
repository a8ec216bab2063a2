/*
 * Prepares the leaderboard's divisions and invents the people in them. AdvanceClock turns time
 * away into saved minutes, and InitializeDivisions uses those to raise each division's range,
 * preferring a remote list that passes FlawOf over the built-in one. PlayerDivision then finds
 * where a score belongs. Names and pictures are not stored: CreatePlayerInfo draws them from a
 * seed made of the place, so the same place gives the same person while the lists stay the same.
 */
#include "events/leaderboard/leaderboard_data.h"

#include <sstream>

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "core/save/prefs_codec.h"
#include "platform/desktop/clipboard.h"
#include "platform/log.h"
#include "platform/text/date_time.h"
#include "platform/text/json_record.h"

namespace sudsway::events {
namespace {

using core::PrefsCodec;

constexpr std::string_view kTotalMinutesKey = "DivisionLeague_TotalMinutesPassedForLeaderboardUpdate";
constexpr std::string_view kLastShownDateKey = "DivisionLeague_LastShownDate";
constexpr int kDivisionCount = static_cast<int>(DivisionType::Champion) + 1;
constexpr int kMostPlayers = 100'000;

/// Empty when the list is sound.
std::string FlawOf(const std::vector<DivisionData>& divisions) {
    int lowest = 0;
    // The first five must run from Bronze to Champion, because CreatePlayerInfo uses the type as
    // an index into the list.
    for (int i = 0; i < kDivisionCount; ++i) {
        const auto type = static_cast<DivisionType>(i);
        if (i >= std::ssize(divisions) || divisions[i].Type != type) return fmt::format("it lacks {}", NameOf(type));
    }
    for (const DivisionData& division : divisions) {
        if (division.Type < DivisionType::Bronze || division.Type > DivisionType::Champion) return "a type is unknown";
        if (division.PlayerCount < 1 || division.PlayerCount > kMostPlayers) return "a player count is absurd";
        // The next range starts one above this maximum: after 100 it starts at 101, so the next
        // maximum has to be at least 102.
        if (division.MaxScore <= lowest || division.MaxScore > DivisionData::kHighestScore) return "a range is empty";
        lowest = division.MaxScore + 1;
    }
    return {};
}

}  // namespace

std::string Ordinal(int place) {
    constexpr std::string_view kSuffixes[] = {"th", "st", "nd", "rd"};
    const int units = std::abs(place % 10);
    // The tens digit decides first: 11 and 112 take "th", while 21 takes "st" and 102 takes "nd".
    const bool isTeen = std::abs(place / 10 % 10) == 1;
    return fmt::format("{}{}", place, kSuffixes[isTeen || units > 3 ? 0 : units]);
}

int LeaderBoardData::PlayerScore() {
    // Clamping comes before the cast, because converting a float outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(core::PlayerData::CleanPoints().Value(), -2e9f, 2e9f));
}

std::int64_t LeaderBoardData::TotalMinutesPassedForLeaderboardUpdate() {
    return std::clamp<std::int64_t>(PrefsCodec::GetLong(kTotalMinutesKey), 0, DivisionData::kHighestScore);
}

void LeaderBoardData::AdvanceClock() {
    const DateTime now = DateTime::Now();
    // On the first call this makes the time away about zero, so nothing is added.
    if (PrefsCodec::GetLong(kLastShownDateKey) == 0) PrefsCodec::SetLong(kLastShownDateKey, now.ticks());
    const TimeSpan away = now - DateTime(PrefsCodec::GetLong(kLastShownDateKey));
    // One call adds at most an hour: three hours away count as 60 minutes, and a clock set back
    // counts as 0.
    const std::int64_t minutes = std::clamp<std::int64_t>(away.ticks() / kTicksPerMinute, 0, 60);
    // The date stays as it was here, so short visits add up: two calls 40 seconds apart each still
    // reach a full minute together.
    if (minutes == 0) return;
    PrefsCodec::SetLong(kTotalMinutesKey, TotalMinutesPassedForLeaderboardUpdate() + minutes);
    PrefsCodec::SetLong(kLastShownDateKey, now.ticks());
}

void LeaderBoardData::InitializeDivisions() {
    ReadRemoteDivisions();
    int lowest = 0;
    // The order matters, as each range starts above the last one's raised maximum: 100 with 20
    // extra puts the next start at 121.
    for (DivisionData& division : RemoteDivisions_.empty() ? Divisions : RemoteDivisions_) {
        division.SetExtraScore(TotalMinutesPassedForLeaderboardUpdate());
        division.GenerateRanks(lowest);
        lowest = division.MaxScoreAdjusted() + 1;
    }
}

void LeaderBoardData::ReadRemoteDivisions() {
    const std::string text = core::RemoteVariables::leaderboard_divisions_json();
    if (text.empty()) return;
    std::string flaw;
    auto divisions = FromJsonText<std::vector<DivisionData>>(text, &flaw);
    // An empty list is no error and is passed over without a warning.
    if (divisions && divisions->empty()) return;
    if (divisions) flaw = FlawOf(*divisions);
    if (!divisions || !flaw.empty()) return Log::Warning("The remote division list is ignored: {}", flaw);

    RemoteDivisions_ = std::move(*divisions);
    // A remote division beyond the built-in list has no prize.
    for (std::size_t i = 0; i < std::min(Divisions.size(), RemoteDivisions_.size()); ++i) {
        RemoteDivisions_[i].rewards = Divisions[i].rewards;
    }
}

const DivisionData& LeaderBoardData::PlayerDivision(int playerScore) const {
    for (const DivisionData& division : GetDivisions()) {
        if (division.IsPlayerInDivision(playerScore)) return division;
    }
    // A score above every division's maximum belongs to the top one.
    return GetDivision(DivisionType::Champion);
}

void LeaderBoardData::InitializeUsernames() {
    std::istringstream lines(usernamesText);
    for (std::string name; std::getline(lines, name);) usernames_.push_back(name);
    // The numbered names follow those from the text, so the list has 1900 entries even when the
    // text is empty.
    for (int number = 100; number < 2000; ++number) usernames_.push_back(fmt::format("Player {}", number));
}

PlayerInfo LeaderBoardData::CreatePlayerInfo(int place, DivisionType currentDivisionType) {
    if (usernames_.empty()) InitializeUsernames();
    // Places are counted from the top of Champion.
    for (int above = static_cast<int>(currentDivisionType) + 1; above < kDivisionCount; ++above) {
        // With 50 players in Champion, place 3 in Master becomes 53, which keeps the two divisions
        // from sharing seeds.
        place += GetDivisions()[above].PlayerCount;
    }
    Random random = SeededGenerator(place);
    PlayerInfo info{.Username = usernames_[random.Range(0, static_cast<int>(usernames_.size()))]};

    std::array<int, 3> ids{};
    // About one player in three gets drawn icons; the rest keep index 0 for each type. The draws
    // share one generator, so changing their order would change everyone's picture.
    if (const bool isDressedUp = random.Range(0, 3) == 0; isDressedUp) {
        for (const meta::ProfileIconType type : meta::kProfileIconTypes) {
            ids[static_cast<int>(type)] = random.Range(0, meta::ProfileIconDataManager::Count(type));
        }
    }
    info.picture = meta::ProfileIconDataManager::Picture(ids[0], ids[1], ids[2]);
    return info;
}

void LeaderBoardData::ExportDivisions() const {
    // Copies the built-in list, even while a remote one is in use.
    Clipboard::SetText(ToJsonText(Divisions, 2));
}

}  // namespace sudsway::events
