/*
 * Carries objects and the stream from one ring to the other. The entrance only raises events,
 * which Portal subscribes to in Start and turns into a move or a stream at the exit. That stream
 * needs a new hit every frame to stay.
 */
#include "level/relays/portal.h"

#include "core/audio/audio_manager.h"

namespace sudsway::level {

void PortalEnterance::Teleport(Node& object, Vec3 axes) {
    core::AudioManager::Play(&core::AudioManager::PortalEnter);
    OnTeleportObject.Raise(object, axes);
}

void PortalEnterance::Hit(float, runner::HoseWater* water) {
    if (water) OnGotHit.Raise(water->BaseWaterLength() - water->length());
}

void PortalExit::Start() {
    constexpr float kBrightness = 16;
    baseWaterLength_ = water->BaseWaterLength();
    water->SetBrightness(kBrightness);
}

void PortalExit::ShowWater(float passed) {
    waterVisible_ = true;
    // Base and bonus then add up to what is left: with a base of 20 and 8 passed, the bonus is
    // -12.
    water->BonusWaterLength = passed - baseWaterLength_;
    water->node().SetActive(true);
}

void PortalExit::LateUpdate() {
    // Taking the flag clears it, so a frame without a hit hides the stream and empties its trail.
    if (std::exchange(waterVisible_, false)) return;
    water->node().SetActive(false);
    water->trail.Clear();
}

void Portal::Start() {
    portalEnterance->OnGotHit.Subscribe(this, &Portal::PassWater);
    portalEnterance->OnTeleportObject.Subscribe(this, &Portal::MoveToExit);
}

void Portal::PassWater(float passed) {
    portalExit->water->trail.PassThrough(node());
    portalExit->ShowWater(passed);
}

void Portal::MoveToExit(Node& object, Vec3 axes) const {
    // Chosen axis by axis: axes of {1, 0, 1} take x and z from the exit and keep the object's own
    // y.
    object.SetPosition(glm::mix(object.position(), portalExit->node().position(), glm::equal(axes, Vec3{1})));
}

}  // namespace sudsway::level
