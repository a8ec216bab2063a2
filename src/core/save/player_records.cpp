/*
 * Pairs each field of a record with the name a visitor knows it by. A changed name would no longer
 * match records written under the old one.
 */
#include "core/save/player_records.h"

#include "platform/text/json_record.h"

namespace sudsway::core {

void ProfileData::Fields(FieldVisitor& v) {
    v("profileName", profileName);
    v("profilePictureId", profilePictureId);
    v("profileBorderId", profileBorderId);
    v("profileBackgroundId", profileBackgroundId);
}

void PlayerLeaderboardRecordData::Fields(FieldVisitor& v) {
    v("maximumReachedDivision", maximumReachedDivision);
    v("lastCalculatedRank", lastCalculatedRank);
    v("newPromoted", newPromoted);
}

}  // namespace sudsway::core
