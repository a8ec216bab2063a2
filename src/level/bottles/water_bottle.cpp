/*
 * Washes a bottle clean and then fills it with the water that hits it, until the player reaches
 * it. Init sets up capacity, crack, starting fill and cover, and must have run before anything is
 * washed or stored. Hit passes its power to Fill, which picks Wash while dirt is left and Store
 * afterwards, and then RefreshVisuals updates the leak, slider and labels. LateUpdate uses the
 * flag that Fill sets to tell whether water came this frame.
 */
#include "level/bottles/water_bottle.h"

#include "core/flow/level_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/behaviours/moving_object.h"
#include "level/behaviours/nearness.h"
#include "level/behaviours/replace_level_object.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/time.h"
#include "platform/services/feedback_player.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::level {
namespace {

constexpr float kWaterAlpha = 0.6f;
constexpr float kLeakPerSecond = 10;
constexpr float kCrackHeightWhenFull = 0.1f;
constexpr float kEmptyPitch = 0.75f, kFullPitch = 1.9f;
const Vec3 kWobble{0.05f, -0.035f, 0.05f};
constexpr float kWobbleSeconds = 0.24f;
constexpr float kUpgradePunch = 0.1f, kUpgradePunchSeconds = 0.3f;

}  // namespace

void WaterBottle::Awake() {
    data_ = GetData();
    movement_ = node().Require<MovingObject>();
    replaceLevelObject_ = node().Require<ReplaceLevelObject>();
    liquid->detail = LiquidVolume::Detail::Simple;
    liquid->alpha = kWaterAlpha;
    Activate(false);
}

void WaterBottle::Start() {
    if (ActivateOnStart) Activate(true);
    Init();
}

void WaterBottle::Activate(bool active) {
    isActivate_ = active;
    // Deactivating only makes the bottle ignore hits and hides its labels; the node and the
    // component stay as they are.
    if (active) {
        node().SetActive(true);
        SetEnabled(true);
    }
    ShowLabels();
}

void WaterBottle::Init() {
    // Start, the first Fill or the owner of an inner bottle may get here first, and the later
    // calls do nothing.
    if (std::exchange(isInitialized_, true)) return;
    meta::BucketUpgrade::OnUpgraded.Subscribe(this, &WaterBottle::OnBucketUpgraded);
    UpdateCapacity();
    crackObject->SetActive(data_->Cracked);
    crackEffectOrigin->SetLocalY(data_->CrackHeight * kCrackHeightWhenFull).SetLocalEuler({0, data_->CrackRotation, 0});
    // Needs the capacity from above: a percentage of 0.25 and a capacity of 40 start the bottle
    // with 10.
    FillInstant(data_->Capacity * data_->CurrentFillPercentage);
    PutOnStyle();
    RefreshVisuals();
}

void WaterBottle::PutOnStyle() {
    const float difficulty = core::LevelManager::CurrentMaterialInfo->BonusGateDirtMultiplier;
    dirt_ = CoverAmount::Of(data_->DirtAmount * difficulty, data_->CurrentDirtPercentage);
    cover_ = PutOnCover(*body, bottleStyleObjects, data_->DirtStyle, dirt_);
    if (!cover_) return;

    txtStyleName->text = cover_->GetStyleName();
    cover_->Init();
    const bool popsUp = data_->activatedObjectData && data_->activatedObjectData->isUse;
    // On a bottle that pops up, the cover is left as its Init set it, and the handler below shows
    // it, unless it has been washed off by then.
    if (!popsUp) cover_->node().SetActive(true);
    cover_->Clear(dirt_.share());
    data_->OnObjectActivated.Subscribe(this, [this] {
        if (!IsClean()) cover_->node().SetActive(true);
    });
}

void WaterBottle::UpdateCapacity() {
    using core::PlayerData;
    using core::RemoteVariables;
    const float upgrades = static_cast<float>(RemoteVariables::bucket_capacity_per_upgrade()) *
                           static_cast<float>(PlayerData::BucketUpgradeLevel());
    const float base = static_cast<float>(RemoteVariables::default_bucket_capacity()) +
                       static_cast<float>(PlayerData::BonusBucketCapacity());
    // A base of 10 and three upgrades worth 2 each give 16. Negative settings cannot take it below
    // zero.
    data_->Capacity = std::max(base + upgrades, 0.f);
}

void WaterBottle::OnBucketUpgraded() {
    // Ends a punch that is still running, so that the new one does not start from a distorted
    // scale.
    CompleteTweens(*body);
    TweenPunchScale(*body, Vec3{kUpgradePunch}, kUpgradePunchSeconds).SetEase(Ease::OutBack);
    UpdateCapacity();
}

void WaterBottle::Update() {
    // The new capacity shows in the water level only at the next FillInstant.
    UpdateCapacity();
    if (isThrown_) return;
    if (DistanceAhead(node()) <= 0) return ReachPlayer();
    // In a turning group a bottle travels round, but stays upright.
    if (node().rotation() != Quat{1, 0, 0, 0}) node().SetEuler(Vec3{0});
}

void WaterBottle::LateUpdate() {
    fillParticle.EndFrame();
    // Reading the flag also clears it, so the first frame without a hit goes on to stop the sounds
    // and leak.
    if (std::exchange(isFilling_, false)) return;
    if (fillAudio->isPlaying()) fillAudio->Stop();
    if (cover_) cover_->PlayAudio(false);
    if (isThrown_ || !IsLeaking()) return;
    FillInstant(-kLeakPerSecond * Time::Delta());
    RefreshVisuals();
}

float WaterBottle::level() const {
    return liquid->level;
}

void WaterBottle::Hit(float hitPower, runner::HoseWater*) {
    if (isActivate_) Fill(hitPower);
}

void WaterBottle::Fill(float amount) {
    // Water may arrive before Start has run.
    Init();
    movement_->Release();
    replaceLevelObject_->Replace();
    isFilling_ = true;
    if (!IsTweening(*body)) TweenPunchScale(*body, kWobble, kWobbleSeconds);

    // Chosen once per hit: what is left over from washing off the last dirt does not become water.
    if (IsClean()) {
        Store(amount);
    } else {
        Wash(amount);
    }
    RefreshVisuals();
}

void WaterBottle::Store(float amount) {
    if (!fillAudio->isPlaying()) fillAudio->Play();
    data_->SetTutorialVisible(false);
    if (data_->Cracked && HigherThanCrack()) amount *= crackPowerMultiplier;

    // Taken before the water is added, so the event marks the step to full and is not repeated by
    // hits on a full bottle. One that has leaked can raise it again.
    const bool wasFull = IsFull();
    if (IsEmpty()) OnBottleStartedFilling.Raise();
    FillInstant(amount);
    fillAudio->pitch = Lerp(kEmptyPitch, kFullPitch, level());
    fillParticle.MarkHit();
    if (wasFull || !IsFull()) return;
    filledFeedbacks->PlayFeedbacks();
    OnBottleFilled.Raise();
}

void WaterBottle::Wash(float amount) {
    cover_->PlayAudio(true);
    dirt_.left -= amount;
    cover_->Clear(dirt_.share());
    if (!IsClean()) return;
    cover_->PlayAudio(false);
    cover_->Hide();
    cleanFeedbacks->PlayFeedbacks();
}

void WaterBottle::FillInstant(float amount) {
    // Leaks come in as negative amounts, and the clamp stops them at empty as it stops hits at
    // capacity. Holding 30 of 120 gives a level of 0.25.
    totalFilledAmount_ = Clamp(totalFilledAmount_ + amount, 0, data_->Capacity);
    liquid->level = InverseLerp(0, data_->Capacity, totalFilledAmount_);
    txtFillAmount->text = FormatWhole(totalFilledAmount_) + " lbs";
}

void WaterBottle::RefreshVisuals() {
    if (!IsLeaking()) {
        leakParticle->Stop();
    } else if (!leakParticle->isPlaying()) {
        leakParticle->Play();
    }
    // The slider shows what is done, not what is left: a dirt share of 0.3 reads as 0.7.
    cleanSlider->SetValue(1 - dirt_.share());
    ShowLabels();
}

void WaterBottle::ShowLabels() {
    // An active bottle shows one of the two, the slider while dirty and the amount once clean.
    cleanSlider->node().SetActive(isActivate_ && !IsClean());
    txtFillAmount->node().SetActive(isActivate_ && IsClean());
}

}  // namespace sudsway::level
