/*
 * Stores the best ending distance in the preferences and stands a marker with that number on the
 * runway.
 */
#include "level/ending/best_distance.h"

#include "platform/storage/prefs_store.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/text.h"

namespace sudsway::level {
namespace {

constexpr std::string_view kKey = "HighScoreRange";

}  // namespace

float BestDistanceMarker::HighScoreRange() {
    const float metres = PrefsStore::GetFloat(kKey);
    // A stored NaN or infinity reads as 0, so that comparisons and marker positions get a finite
    // number.
    return std::isfinite(metres) ? metres : 0;
}

void BestDistanceMarker::SetHighScoreRange(float metres) {
    PrefsStore::SetFloat(kKey, metres);
}

void BestDistanceMarker::Show(float z) const {
    HighScoreDisplay->SetLocalZ(z);
    txtHighScore->text = FormatWhole(HighScoreRange()) + "m";
}

void BestDistanceMarker::Beat(float metres, float x, float z) const {
    SetHighScoreRange(metres);
    // Show reads its text back from the store, so the new distance has to be saved first.
    Show(z);
    HighScoreDisplay->SetLocalX(x).SetLocalScale(0);
    TweenScale(*HighScoreDisplay, 1, 0.4f).SetEase(Ease::OutBack);
}

}  // namespace sudsway::level
