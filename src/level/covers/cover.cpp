/*
 * Starts or stops the hit sound only when its state has to change, so a repeated call leaves a
 * running loop alone.
 */
#include "level/covers/cover.h"

#include "platform/audio/audio_source.h"

namespace sudsway::level {

void Cover::PlayAudio(bool play) {
    if (play == IsAudioPlaying()) return;
    if (play) {
        hitAudio->Play();
    } else {
        hitAudio->Stop();
    }
}

bool Cover::IsAudioPlaying() const {
    return hitAudio->isPlaying();
}

}  // namespace sudsway::level
