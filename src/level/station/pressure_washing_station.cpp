/*
 * Turns the fill level of the station's tank into a tier of washer and puts that washer on the
 * stand. Start sizes the tank and fills it to the bought tier. From then on Update watches the
 * liquid, and UpdateWaterLevel derives the tier, writes the label, progress image and in-level
 * power, and calls ShowTier when the tier differs from the one shown. Once StartCleaning has
 * cleared canUpdateWaterLevel_, the level no longer affects any of these. FitArch runs on its own
 * to stretch the water road back to the nearest washing exit.
 */
#include "level/station/pressure_washing_station.h"

#include <array>

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/catalogues/pressure_machine_data.h"
#include "core/layers.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/behaviours/level_object_tutorial.h"
#include "level/station/pressure_washer_bottle.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

using core::PlayerData;
using core::RemoteVariables;

/// A record's capacity is for a catalogue of this many tiers.
constexpr float kAuthoredTierCount = 7;
/// Keeps rounding from dropping a bought tier to the one below.
constexpr float kLevelMargin = 0.001f;
constexpr int kPowerPerTier = 5;

constexpr int kArchTries = 10;
constexpr float kLongestArch = 800;
constexpr std::size_t kMostArchHits = 100;

}  // namespace

float PressureWashingStation::WaterLevel() const {
    return waterBottle->liquid->level;
}

void PressureWashingStation::Start() {
    waterOffTrigger->SetLocalZ(-data_->WaterOffTriggerDistance);
    // SetFillLevel turns a share into pounds through the capacity, so the tank needs its size
    // before ResetTank fills it.
    SizeTank();
    if (data_->ShowTutorial) {
        SetTutorialText(data_->TutorialText);
    } else {
        tutorial->Hide();
    }
    meta::PressureWasherUpgrade::OnUpgraded.Subscribe(this, &PressureWashingStation::ResetTank);
    runner::PlayerController::OnDirtAreaCompleted.Subscribe(this, &PressureWashingStation::UpdateWaterLevel);
    ResetTank();
    StartSequence(FitArch());
}

void PressureWashingStation::Update() {
    // The bottle changes its liquid without telling the station, so the level is compared with the
    // last one handled.
    if (WaterLevel() != PrevWaterLevel_) UpdateWaterLevel();
}

void PressureWashingStation::SizeTank() {
    const int level = PlayerData::CurrentLevel();
    if (level >= RemoteVariables::pressure_washer_water_capacity_decrease_start_level() &&
        level <= RemoteVariables::pressure_washer_water_capacity_decrease_end_level()) {
        data_->Capacity -= RemoteVariables::pressure_washer_water_capacity_decrease();
    }
    // A capacity of 10 less a decrease of 3, with 14 washers in the catalogue, gives 7 * 14 / 7 =
    // 14 pounds.
    data_->Capacity *= static_cast<float>(pressureWasherDataList->WasherCount()) / kAuthoredTierCount;
    waterBottle->capacity = std::max(data_->Capacity, 0.f);
}

void PressureWashingStation::ResetTank() {
    const auto bought = static_cast<float>(std::max(PlayerData::PressureWasherUpgradeLevel(), 0));
    const auto tiers = static_cast<float>(pressureWasherDataList->WasherCount());
    // Three bought tiers of 7 give 3 / 7 + 0.001, which UpdateWaterLevel turns into about 3.007
    // and so into tier 3.
    waterBottle->SetFillLevel(Clamp01(bought / tiers + kLevelMargin));
    UpdateWaterLevel();
}

void PressureWashingStation::UpdateWaterLevel() {
    if (!canUpdateWaterLevel_) return;
    // This is the level times the washer count: half a tank with 7 washers gives 3.5, so tier 3,
    // progress 0.5, the label Lvl 4 and a power of 20.
    const float tiers = WaterLevel() * 100 / (100 / static_cast<float>(pressureWasherDataList->WasherCount()));
    const int tier = FloorToInt(tiers);
    const float progress = tiers - static_cast<float>(tier);

    imgProgress->fillAmount = progress;
    txtLevel->text = fmt::format("Lvl {}", tier + 1);
    *PlayerData::PowerInGameLevel = (tier + 1) * kPowerPerTier;
    *CurrentLevelMaxReachedWasher = std::max(*CurrentLevelMaxReachedWasher, tier);
    if (tier != lastActiveWaterGunLevel_) ShowTier(tier);
    PrevWaterLevel_ = WaterLevel();
    OnWaterLevelUpdated.Raise(progress, tier);
}

void PressureWashingStation::ShowTier(int tier) {
    if (lastActiveWaterGun_) lastActiveWaterGun_->SetActive(false).Destroy();

    const bool isNewBest = PlayerData::MaxWaterGunLevelReached() < tier;
    newBar->SetActive(isNewBest);
    if (isNewBest) {
        core::AudioManager::Play(&core::AudioManager::smallVictory);
        PlayerData::MaxWaterGunLevelReached.Set(tier);
        newParticle->Play();
    } else {
        newParticle->Stop();
    }
    levelUpParticle->Play();

    Node& gun = Instantiate(pressureWasherDataList->GetWasherMeshByLevel(tier), machineParent.get());
    // Read before the scale drops to 0, because the tween needs the washer's own size as its
    // target.
    const Vec3 fullScale = gun.localScale();
    gun.SetLocalPosition(Vec3{0}).SetLocalEuler({0, 0, tier == 0 ? 45 : 0}).SetLocalScale(0);
    gun.Add<AnimatedPressureWasherGun>();
    TweenScale(gun, fullScale, 0.3f).SetEase(Ease::OutBack);
    lastActiveWaterGun_ = gun;
    lastActiveWaterGunLevel_ = tier;
}

void PressureWashingStation::HideGun() {
    UpdateWaterLevel();
    newBar->SetActive(false);
    waterLevelUI->SetActive(false);
    if (lastActiveWaterGun_) lastActiveWaterGun_->SetActive(false);
}

void PressureWashingStation::SetTutorialText(std::string text) {
    data_->TutorialText = text;
    data_->ShowTutorial = true;
    tutorial->Show(std::move(text));
}

void PressureWashingStation::DisableTutorial() {
    // This comes ahead of Start, which shows whatever the record asks for.
    data_->ShowTutorial = false;
    tutorial->Hide();
}

Sequence PressureWashingStation::FitArch() {
    co_await Seconds(0.1f);
    // The ray finds only triggers that are already in place, so a miss is tried again on the next
    // frame. After ten misses the arch keeps its scale.
    for (int tries = 0; tries < kArchTries; ++tries) {
        if (TryFitArch()) break;
        co_await NextFrame();
    }
}

bool PressureWashingStation::TryFitArch() {
    const Vec3 origin{node().position().x, 0, node().position().z};
    std::array<RayHit, kMostArchHits> hits;
    std::optional<Vec3> exit;
    for (const RayHit& hit : Physics::RaycastAll(origin, -kForward, kLongestArch, kAllLayers, hits)) {
        if (hit.object().tag != core::tag::kWashingExitTrigger) continue;
        const Vec3 place = hit.object().position();
        // Nearness goes by the trigger's position, so the order of the hits does not matter.
        if (!exit || glm::distance(place, origin) < glm::distance(*exit, origin)) exit = place;
    }
    if (!exit || exit->z > origin.z) return false;

    const float length = origin.z - exit->z;
    // With the station at z 50 and the exit at 20, the length is 30 and the local z is 1 - 15 =
    // -14.
    arch->SetLocalScale({arch->localScale().x, arch->localScale().y, length}).SetLocalZ(1 - length / 2);
    return true;
}

void AnimatedPressureWasherGun::Start() {
    // The move is relative, so the washer swings between its place and 0.2 above it, a second each
    // way.
    TweenMove(node(), kUp * 0.2f, 1).SetRelative().SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace sudsway::level
