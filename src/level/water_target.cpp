/*
 * Keeps a hit loop playing while at least one MarkHit arrives between two EndFrame calls, and
 * turns nodes at a frame-independent speed.
 */
#include "level/water_target.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"

namespace sudsway::level {

void HitSound::MarkHit() {
    wasHit_ = true;
    if (!source->isPlaying()) source->Play();
}

void HitSound::EndFrame() {
    if (!std::exchange(wasHit_, false) && source->isPlaying()) source->Stop();
}

void AutoRotate::Update() {
    if (speed != Vec3{0}) node().Rotate(speed * Time::Delta());
}

}  // namespace sudsway::level
