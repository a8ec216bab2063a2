/*
 * Gathers water up to a capacity, fires it and starts over. Hit fills and calls Fire when full,
 * Fire plays the shot and delays Land, and Land delivers the load and empties the cannon.
 */
#include "level/relays/cannon.h"

#include "core/audio/audio_manager.h"
#include "level/relays/water_transfer.h"
#include "platform/effects/particle_system.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::level {
namespace {

constexpr float kFlightSeconds = 0.6f;
constexpr float kRecoilSeconds = 0.4f;
constexpr float kTransferSeconds = 0.5f;

}  // namespace

void Cannon::Hit(float hitPower, runner::HoseWater*) {
    // A full cannon takes no water until Land resets it, so each load fires once.
    if (fillAmount_ >= Capacity) return;
    trail_.PassThrough(node());
    fillAudio.MarkHit();
    // The last hit may overshoot: 48 and then 5 make 53, and all 53 are fired.
    fillAmount_ += hitPower;
    ShowFill();
    if (fillAmount_ >= Capacity) Fire();
}

void Cannon::ShowFill() {
    fillProgress->SetValue(fillAmount_ / Capacity);
    txtFillAmount->text = FormatWhole(fillAmount_ / Capacity * 100) + "%";
}

void Cannon::Fire() {
    fillProgress->node().SetActive(false);
    cannonWaterParticle->Play();
    Invoke(kFlightSeconds, [this] { Land(); });
    // The recoil is shorter than the flight, so it ends before the cannon can fill again.
    TweenJump(node(), node().position(), 0.2f, 1, kRecoilSeconds);
    TweenPunchScale(node(), node().localScale() * 0.1f, kRecoilSeconds, 1);
    core::AudioManager::Play(&core::AudioManager::WaterBlast);
}

void Cannon::Land() {
    // Has to come before the resets: each transfer takes its own copy of the trail and the load.
    TransferAround(*this, trail_, cannonHitPoint->position(), fillAmount_, kTransferSeconds);
    trail_.Clear();
    cannonWaterParticle->Stop();
    fillAmount_ = 0;
    ShowFill();
    fillProgress->node().SetActive(true);
}

}  // namespace sudsway::level
