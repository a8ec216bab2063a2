/*
 * Fills a glass case with water and pays out when it shatters. Hits raise currentAmount_ as far as
 * Capacity, and the next hit goes to Break, which pays, hides the water and the money and switches
 * the collider off. isBroken_ turns later hits away, so the money is paid once.
 */
#include "level/obstacles/breakable_glass.h"

#include "core/audio/audio_manager.h"
#include "core/save/player_data.h"
#include "level/behaviours/moving_object.h"
#include "level/format/object_records.h"
#include "meta/feedback/floating_text.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"

namespace sudsway::level {

void BreakableGlass::Hit(float hitPower, runner::HoseWater*) {
    if (isBroken_) return;
    const float capacity = node().Require<BreakableGlassData>().Capacity;
    // Tested before filling: with a capacity of 10, hits of 4 bring the water to 4, 8 and 10, and
    // the fourth breaks the glass. A capacity of 0 breaks at once and never reaches the division
    // below.
    if (currentAmount_ >= capacity) return Break();

    node().Require<MovingObject>().Release();
    fillAudio.MarkHit();
    currentAmount_ = Clamp(currentAmount_ + hitPower, 0, capacity);
    liquid->level = currentAmount_ / capacity;
}

void BreakableGlass::Break() {
    auto& record = node().Require<BreakableGlassData>();
    record.SetTutorialVisible(false);
    isBroken_ = true;
    GlassBreakParticle->Play();
    liquid->node().SetActive(false);
    node().Require<Collider>().SetEnabled(false);

    core::PlayerData::AddMoney(record.MoneyAmount, "broke_glass");
    moneyObject->SetActive(false);
    meta::FloatingTextGenerator::GenerateAtWorldPosition(meta::MoneyGainText(record.MoneyAmount), node().position(), 2);
    core::AudioManager::Play(&core::AudioManager::GlassBreak);
    if (record.movementData) record.movementData->Move = false;
}

}  // namespace sudsway::level
