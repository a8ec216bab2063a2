#pragma once

#include <string>

#include "events/leaderboard/division_type.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::core {

struct ProfileData {
    /// In characters, as the profile dialog takes a name.
    static constexpr std::size_t kLongestName = 16;

    std::string profileName = "Player 1443";
    // Indexes into the avatar, border and background catalogues.
    int profilePictureId = 0;
    int profileBorderId = 0;
    int profileBackgroundId = 0;

    void Fields(FieldVisitor& v);
};

struct PlayerLeaderboardRecordData {
    events::DivisionType maximumReachedDivision = events::DivisionType::Bronze;
    int lastCalculatedRank = 0;
    bool newPromoted = false;

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::core
