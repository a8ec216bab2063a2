/*
 * Slides an object by a set offset on the first call to Replace, and ignores later calls.
 */
#include "level/behaviours/replace_level_object.h"

#include "core/audio/audio_manager.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {

void ReplaceLevelObject::Start() {
    if (!isInUse()) return SetEnabled(false);
    replaceLevelObjectData->isUsed = false;
}

void ReplaceLevelObject::Replace() {
    // Testing and marking are one step, and a record that is not in use is left unmarked.
    if (!isInUse() || std::exchange(replaceLevelObjectData->isUsed, true)) return;
    core::AudioManager::Play(&core::AudioManager::replaceLevelObjectPlayableClip);
    const Vec3 target = node().position() + replaceLevelObjectData->offsetPosition;
    TweenMove(node(), target, replaceLevelObjectData->duration).SetEase(Ease::InOutSine);
}

}  // namespace sudsway::level
