/*
 * Keeps what the player has of a booster in the saved preferences and announces when it is used. A
 * timed unlock is saved as a start and a length, and the time left is worked out from the clock at
 * each call, so nothing has to count it down or clear it.
 */
#include "runner/abilities/ability_data.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "core/save/prefs_codec.h"
#include "platform/text/date_time.h"

namespace sudsway::runner {
namespace {

using core::PrefsCodec;

// Appended to objectName to form the saved keys. Changing either one loses sight of what players
// have already saved.
constexpr char kPopupShown[] = "PopupShownOnce";
constexpr char kPermanent[] = "PermanentlyUnlocked";
constexpr char kDuration[] = "UnlockDuration";
constexpr char kStartTime[] = "UnlockStartTime";

}  // namespace

void AbilityData::Use() {
    // The shared event goes first, so an enabled controller has marked the data and started the
    // ability before the widgets hear of it through OnUsed.
    OnAbilityUsed.Raise(*this);
    OnUsed.Raise();
}

bool AbilityData::IsUnlocked() const {
    const int firstLevel = core::RemoteVariables::GetIntValue(RemoteNameForLevelToUnlock, DefaultLevelToUnlock);
    return PermanentlyUnlocked() || core::PlayerData::LevelNumber() >= firstLevel;
}

bool AbilityData::PopupShownOnce() const {
    return PrefsCodec::GetBool(objectName + kPopupShown);
}

void AbilityData::SetPopupShownOnce(bool shown) {
    PrefsCodec::SetBool(objectName + kPopupShown, shown);
}

bool AbilityData::PermanentlyUnlocked() const {
    return PrefsCodec::GetBool(objectName + kPermanent);
}

void AbilityData::SetPermanentlyUnlocked(bool unlocked) {
    PrefsCodec::SetBool(objectName + kPermanent, unlocked);
}

std::int64_t AbilityData::LimitedUnlockDuration() const {
    return PrefsCodec::GetLong(objectName + kDuration);
}

std::int64_t AbilityData::LimitedUnlockStartTime() const {
    return PrefsCodec::GetLong(objectName + kStartTime);
}

// Falls below 0 once the unlock has run out.
double AbilityData::LimitedUnlockDurationLeft() const {
    const TimeSpan elapsed = DateTime::Now() - DateTime(LimitedUnlockStartTime());
    return static_cast<double>(LimitedUnlockDuration()) - elapsed.totalSeconds();
}

void AbilityData::AddLimitedUnlock(int minutes) {
    TimeSpan duration = TimeSpan::FromMinutes(minutes);
    if (LimitedUnlockActive()) {
        // The start stays as it is and only the length grows: 10 minutes added to 600 seconds with
        // 100 left make 1200 seconds from the same start, which leaves 700.
        duration = duration + TimeSpan::FromSeconds(static_cast<double>(LimitedUnlockDuration()));
    } else {
        PrefsCodec::SetLong(objectName + kStartTime, DateTime::Now().ticks());
    }
    PrefsCodec::SetLong(objectName + kDuration, duration.ticks() / kTicksPerSecond);
}

}  // namespace sudsway::runner
