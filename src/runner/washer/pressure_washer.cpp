/*
 * Runs one washer from switch-on to payout. Activate finds the floor, fits water, particles and
 * decals to the player's width and power, and then announces the start; Disable pays the money and
 * undoes the visible state. In between, Update runs two timers, one for money and one for clean
 * points, whose gaps shrink as the dirty width and the power grow. That width arrives through the
 * static event of DirtEffectGenerator, so Update itself casts no rays.
 */
#include "runner/washer/pressure_washer.h"

#include "core/audio/audio_manager.h"
#include "core/extensions.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/feedback/floating_text.h"
#include "meta/hud/ui.h"
#include "meta/rewards/reward.h"
#include "platform/effects/line_renderer.h"
#include "platform/scene/time.h"
#include "runner/abilities/doubling_abilities.h"
#include "runner/player/input_movement.h"
#include "runner/washer/dirt_effect_generator.h"
#include "runner/washer/ground_checker.h"
#include "runner/washer/pressure_washer_water.h"
#include "runner/washer/washer_painters.h"

namespace sudsway::runner {
namespace {

using core::PlayerData;
using core::RemoteVariables;

/// What one hit takes off the dirt, before any power.
constexpr float kBaseOpacity = 0.1f;
constexpr Steering kHeaviestSteering{0.07f, 0.02f};

constexpr float kShortestMoneyGap = 0.1f, kLongestGap = 5;
constexpr float kMoneyPerIncomeLevel = 0.1f;
const Vec3 kMainTextPlace{280, 250, 0}, kSecondTextPlace{180, 250, 0};
constexpr float kTextSeconds = 2;
/// How many texts a main washer's lies under, which leaves the second washer's on top.
constexpr int kMainTextDepth = 10;
constexpr float kCleanPointScale = 0.8f;
constexpr float kDoubledPointOffset = 50;

// Type 0 gets the heavy steering and type 2 the heaviest; with other values the current steering
// stays. Disable goes back to the default in each case.
void ChooseWashingSteering() {
    const int controlType = RemoteVariables::pressure_control_type();
    if (controlType == 0) InputMovement::SetSteering(kHeavySteering);
    if (controlType == 2) InputMovement::SetSteering(kHeaviestSteering);
}

}  // namespace

int PressureWasher::EffectivePower() {
    // The floor of 1 also keeps the power from making the divisor in UnclampedTickGap zero. Power
    // 12 with a drop of 15 gives 1, not -3.
    return std::max(*PlayerData::PowerInGameLevel - *PlayerData::GlobalPowerDropAmount, 1);
}

void PressureWasher::Awake() {
    cleaningPointCooldownMultiplier_ = RemoteVariables::cp_generate_cooldown_multiplier();
    cleaningPointMinCooldown_ = RemoteVariables::cp_generate_min_cooldown();
    DirtEffectGenerator::OnActiveCountChanged.Subscribe(this, [this](float width) { activeCleaningWidth_ = width; });
}

void PressureWasher::Activate() {
    // A repeated call while washing must not get past here, or it would wipe the money collected
    // so far.
    if (std::exchange(isActivated_, true)) return;
    collectedMoney_ = 0;
    // Must come before FitParticles, which reads the line's last point to learn how far the floor
    // is. Only the main washer asks for an origin node, so a second one keeps null.
    washOrigin_ = groundChecker->CheckGround(IsMainWasher);
    pressureWasherWater->StartStarParticles();
    water->node().SetActive(true);
    painter->node().SetActive(true);
    painter->SetScale(PlayerData::WasherWidth());
    FitParticles();
    // With a multiplier of 0.01 and power 20, each hit has opacity 0.01 * 20 + 0.1 = 0.3.
    cleanerPainter->opacity = displacePainter->opacity =
        RemoteVariables::pressure_washer_hardness_multiplier() * static_cast<float>(EffectivePower()) + kBaseOpacity;
    ChooseWashingSteering();
    pressureWasherWater->ResetSplashAngle();
    audioSource->Play();
    if (IsMainWasher) OnWashingStarted.Raise(washOrigin_.get());
}

void PressureWasher::FitParticles() {
    const float width = PlayerData::WasherWidth();
    PressureWasherWater& particles = *pressureWasherWater;
    particles.SetSplashRadius(width * 1.5f + 0.1f);
    particles.SetSplashEmission(width * 1000);
    particles.SetDirt1Radius(width * 1.5f + 0.1f);
    // Negative for widths under about 0.17; SetDirt2Radius raises that to 0.
    particles.SetDirt2Radius(width * 1.5f - 0.25f);
    particles.SetDirt1Emission(width * 100);
    particles.SetDirt2Emission(width * 150);
    // Half the width against the water's length gives the angle from the middle to the edge: width
    // 2 over length 1 is 45 degrees.
    particles.SetWaterLineAngle(Degrees(std::atan2(width / 2, std::abs(water->points.back().y))));
    particles.SetStarEmission(static_cast<float>(EffectivePower()));
}

void PressureWasher::Disable() {
    // Without a matching Activate nothing is paid or raised, so the same money cannot be paid
    // twice.
    if (!std::exchange(isActivated_, false)) return;
    PlayerData::AddMoney(collectedMoney_, "pressure_washing");
    InputMovement::SetSteering(kDefaultSteering);
    water->node().SetActive(false);
    painter->node().SetActive(false);
    audioSource->Stop();
    if (IsMainWasher) OnWashingEnded.Raise(washOrigin_.get());
}

void PressureWasher::DropParticles() {
    pressureWasherWater->DropStarParticles();
}

void PressureWasher::SetPaintFrequency(float interval) {
    cleanerPainter->node().Require<PaintNearby>().interval = interval;
}

float PressureWasher::UnclampedTickGap() const {
    // Width 1.2 at power 10 gives 3 / (1.2 * 0.5 * 10) = 0.5 seconds. Callers must rule out a
    // width of 0 first.
    return 3 / (activeCleaningWidth_ * 0.5f * static_cast<float>(EffectivePower()));
}

float PressureWasher::MoneyCd() const {
    return activeCleaningWidth_ > 0 ? Clamp(UnclampedTickGap(), kShortestMoneyGap, kLongestGap) : 0;
}

float PressureWasher::CleaningPointCd() const {
    if (activeCleaningWidth_ <= 0) return 0;
    const float gap = std::min(cleaningPointCooldownMultiplier_ * UnclampedTickGap(), kLongestGap);
    // The configured minimum is applied after the cap, so a minimum above 5 seconds wins over it.
    return std::max(gap, cleaningPointMinCooldown_);
}

void PressureWasher::Update() {
    if (!isActivated_) return;
    // Both timers also run while the nozzle is off the dirt, so the first tick after a clean
    // stretch can come at once.
    timePassed_ += Time::Delta();
    timePassedForCleaningPoint_ += Time::Delta();
    if (activeCleaningWidth_ <= 0) return;

    if (timePassed_ >= MoneyCd()) {
        // Starting again from zero drops the time beyond the gap, and a long frame yields one tick
        // at most.
        timePassed_ = 0;
        CollectMoney();
    }
    if (timePassedForCleaningPoint_ >= CleaningPointCd()) {
        timePassedForCleaningPoint_ = 0;
        CollectCp();
    }
}

void PressureWasher::CollectMoney() {
    // Level 1 earns 1 per tick, and level 6 earns 1 + 0.1 * 5 = 1.5.
    const float amount = 1 + kMoneyPerIncomeLevel * static_cast<float>(PlayerData::IncomeUpgradeLevel() - 1);
    collectedMoney_ += amount;
    ++*GeneratedMoneyCount;

    const meta::FloatingText* text = meta::FloatingTextGenerator::GenerateAt(
        meta::MoneyGainText(amount), IsMainWasher ? kMainTextPlace : kSecondTextPlace, Space::Self, kTextSeconds);
    // The money is already counted by now, so a tick without a text still pays.
    if (!text) return;
    const int texts = text->node().parent()->childCount();
    // Among 30 texts, a main washer's goes to index 20 and a second washer's to 29, the last.
    text->node().SetSiblingIndex(IsMainWasher ? texts - kMainTextDepth : texts - 1);
}

void PressureWasher::CollectCp() {
    if (!RemoteVariables::leaderboard_active()) return;
    if (PlayerData::LevelNumber() < RemoteVariables::leaderboard_first_level()) return;

    const meta::Reward point{
        .Type = meta::RewardType::CleanPoint, .Amount = 1, .End = meta::UI::GetLeaderboardButton()};
    const Vec2 start = core::Extensions::WorldToCanvasPosition(painter->node().position());
    // Without doubling the offset is zero and one point starts at the painter. With it, two start
    // 50 to either side, and only the first plays the sound.
    const Vec2 apart{*DoubleCP::Active ? kDoubledPointOffset : 0, 0};
    point.Move({start - apart, 0}, kCleanPointScale, [](const meta::Reward& arrived) {
        core::AudioManager::Play(&core::AudioManager::collectItem);
        arrived.Execute();
    });
    if (*DoubleCP::Active) point.Move({start + apart, 0}, kCleanPointScale, &meta::Reward::Execute);
}

}  // namespace sudsway::runner
