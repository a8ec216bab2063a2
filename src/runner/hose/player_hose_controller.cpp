/*
 * Builds the hose model for the owned tier, sums the player's stats and turns the stream's hits
 * into washing. Bonuses live in sources in PlayerData that all hands read, so only the main hose
 * writes to them. Gates, upgrades and boosters arrive as events, while power and rate are read
 * afresh each frame. The hose's body is moved out of the hand to a shared solver, so it has to be
 * shown, hidden and destroyed separately from the hand.
 */
#include "runner/hose/player_hose_controller.h"

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/format/object_records.h"
#include "meta/cars/washable_car.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "runner/abilities/doubling_abilities.h"
#include "runner/hose/water_target.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

using core::PlayerData;

// A power of 300 widens the cone by 1.5 degrees.
constexpr float kPowerPerDegreeOfWidth = 200;
constexpr float kMinHapticCd = 0.04f;

/// Puts a bonus on the hose stat sources, or with a sign of -1 takes it off.
void Wear(const HoseBonus& bonus, float sign) {
    // Each bonus put on must later come off with the same values, or the sources drift with every
    // change of hose or colour.
    PlayerData::HosePower().Collect(sign * bonus.GetStatValue(Stats::Power));
    PlayerData::HoseSpeed().Collect(sign * bonus.GetStatValue(Stats::Speed));
    PlayerData::HoseRange().Collect(sign * bonus.GetStatValue(Stats::Range));
}

IPower* GateSourceOf(level::BonusType type) {
    switch (type) {
        case level::BonusType::power: return &PlayerData::GatePower();
        case level::BonusType::rate: return &PlayerData::GateSpeed();
        case level::BonusType::length: return &PlayerData::GateRange();
        default: return nullptr;
    }
}

}  // namespace

// The sources are added first and then multiplied: 10 + 5 + 0 + 5 makes 20, and 40 with the power
// booster on.
float PlayerHoseController::Power() const {
    return AllPowerMultiplier * static_cast<float>(*DoublePower::Multiplier) *
           (PlayerData::HosePower().PowerValue() + PlayerData::GatePower().PowerValue() +
            PlayerData::BattlePassPower().PowerValue() + PlayerData::UpgradePower().PowerValue());
}

float PlayerHoseController::Rate() const {
    return (PlayerData::HoseSpeed().PowerValue() + PlayerData::GateSpeed().PowerValue() +
            PlayerData::BattlePassSpeed().PowerValue() + PlayerData::UpgradeSpeed().PowerValue()) *
           AllPowerMultiplier;
}

// Leaves out the range upgrade, which HoseWater::BaseWaterLength adds itself, so the range booster
// does not double that part.
float PlayerHoseController::Length() const {
    return static_cast<float>(*DoubleRange::Multiplier) *
           (PlayerData::HoseRange().PowerValue() + PlayerData::BattlePassRange().PowerValue() +
            PlayerData::GateRange().PowerValue());
}

void PlayerHoseController::Start() {
    PlayerController::OnWaterOffTriggerHit.Subscribe(this, &PlayerHoseController::OnWaterOff);
    PlayerController::OnDirtAreaCompleted.Subscribe(this, [this] { hoseWater->node().SetActive(true); });
    PlayerController::OnEndDirtHit.Subscribe(this, [this] { hoseWater->node().SetActive(false); });
    meta::WashableCar::CarWashed.Subscribe(this, [this] { hoseWater->node().SetActive(false); });
    PlayerController::OnBonusGateCollected.Subscribe(this, &PlayerHoseController::OnBonusGateCollected);
    PlayerController::OnGroundEffectEnter.Subscribe(this, [this](level::GroundEffectType type) {
        if (type == level::GroundEffectType::electricity) actionController->Electrify(true);
    });
    PlayerController::OnGroundEffectExit.Subscribe(this, [this](level::GroundEffectType type) {
        if (type == level::GroundEffectType::electricity) actionController->Electrify(false);
    });
    HoseWater::OnWaterHitTarget.Subscribe(this, &PlayerHoseController::OnWaterHit);
    core::GameManager::OnLevelCompleted.Subscribe(this, &PlayerHoseController::HideHose);
    DoubleRange::Used.Subscribe(this, &PlayerHoseController::AdjustLength);
    DoubleRange::Ended.Subscribe(this, &PlayerHoseController::AdjustLength);
    meta::LiquidColorUpgrade::OnUpgraded.Subscribe(this, &PlayerHoseController::WearLiquidColor);
    meta::HoseUpgrade::OnUpgraded.Subscribe(this, [this] {
        // Cleared first, since ActivateHose returns at once for a hose that is already active.
        isActivated_ = false;
        ActivateHose();
    });

    // Comes before ActivateHose, so it skips its own length adjustment; the one that ActivateHose
    // schedules then covers the colour bonus as well.
    WearLiquidColor();
    ActivateHose();
}

void PlayerHoseController::Update() {
    const float power = Power();
    hoseWater->SetBrightness(power);
    hoseWater->SetWidth(power / kPowerPerDegreeOfWidth);
    hoseWater->SetRate(Rate());
    haptictime_ += Time::Delta();
}

void PlayerHoseController::OnWaterHit(Node& hitObject) {
    IWaterTarget* target = hitObject.GetInParent<IWaterTarget>();
    if (!target) return;
    // Bad gates can take a stat below 0, but water never makes anything dirtier.
    const float rate = std::max(Rate(), 0.f);
    // Power and rate are both per-second figures here: a power of 20 and a rate of 2 over a 0.02
    // second frame deliver 0.8.
    target->Hit(std::max(Power(), 0.f) * rate * Time::Delta(), hoseWater.get());
    hoseWater->ShowDirtSplashes(target->ShowDirtSplashes());

    // Haptics follow the rate: a rate of 2 waits 0.1 seconds, and from 5 upwards the floor of 0.04
    // holds. At a rate of 0 the wait is infinite, so there are none.
    if (target->PlayHaptic() && haptictime_ >= std::max(kMinHapticCd, 2 / (rate * 10))) {
        core::CustomHapticManager::PlayBasic();
        haptictime_ = 0;
    }
}

void PlayerHoseController::OnBonusGateCollected(const level::BonusData& bonus) {
    // Extra hands get no source, or one gate would be counted once per hand.
    if (IPower* source = MainHose ? GateSourceOf(bonus.type) : nullptr) {
        if (bonus.amountType == level::BonusAmountType::additive) source->Collect(bonus.amount);
        // Multiplies only what gates have collected, not the whole stat: 10 times 1.5 gives 15,
        // while 0 stays 0.
        if (bonus.amountType == level::BonusAmountType::multiply)
            source->SetCollectedCount(source->CollectedCount() * bonus.amount);
    }
    AdjustLength();
}

void PlayerHoseController::OnWaterOff() {
    hosePump_->pumpSpeed = hosePump_->bulgeFrequency = 0;
    hoseWater->node().SetActive(false);
}

void PlayerHoseController::WearLiquidColor() {
    if (!MainHose) return;
    // wornColor_ remembers exactly what was added. Going from a power bonus of 5 to one of 8 takes
    // off 5 and adds 8.
    Wear(wornColor_, -1);
    wornColor_ = liquidColorDataList->NearestTo(PlayerData::LiquidColorUpgradeLevel()).bonusData;
    Wear(wornColor_, 1);
    if (isActivated_) AdjustLength();
}

void PlayerHoseController::ActivateHose() {
    if (std::exchange(isActivated_, true)) return;
    // Searched before the new hose exists, so the new hose's own updater cannot be the one found.
    // If there is none, ShareSolver keeps the solver that the hose brings.
    if (!activeRopeUpdater) activeRopeUpdater = Scene::Find<RopeUpdater>(Search::IncludeInactive);

    if (ActiveHose_) {
        // Must happen while the old hose still exists, because its bonus is stored on it.
        if (MainHose) Wear(ActiveHose_->hoseBonus, -1);
        ActiveHose_->node().SetActive(false).Destroy();
        // The pump no longer sits under the hose after ShareSolver, so destroying the hose would
        // leave it behind.
        hosePump_->node().SetActive(false).Destroy();
    }

    const int lastTier = static_cast<int>(AllHoses.size()) - 1;
    // The clamp keeps the index in the list: with 5 hoses, a skin level of 7 picks index 4. The
    // bonus is then looked up by the hose's id, not by this index.
    ActiveHose_ = AllHoses[Clamp(PlayerData::HoseSkinLevel(), 0, lastTier)].Instantiate(&node());
    ActiveHose_->hoseBonus = hoseDataList->GetDataByLevel(ActiveHose_->id).bonusData;
    hoseWater->node().SetPosition(ActiveHose_->waterOrigin->position());
    if (MainHose) Wear(ActiveHose_->hoseBonus, 1);
    // A frame later, when every hand has started.
    Invoke("AdjustLength", 0, [this] { AdjustLength(); });

    ShareSolver();
    hosePump_->SetEnabled(false);
    // The body hangs outside this node, so an inactive hand does not hide it by itself.
    if (!node().activeSelf()) SetBodyEnabled(false);
}

/// Moves the new hose's body into the scene's one solver, which runs along with the character but does not steer.
void PlayerHoseController::ShareSolver() {
    hoseSolver_ = ActiveHose_->node().GetInChildren<RopeSolver>(Search::IncludeInactive)->node();
    hosePump_ = hoseSolver_->GetInChildren<HosePump>(Search::IncludeInactive);
    if (activeRopeUpdater && hoseSolver_->Get<RopeUpdater>() != activeRopeUpdater.get()) {
        // Moved before its old solver is destroyed, or the pump would go with it.
        hosePump_->node().SetParent(&activeRopeUpdater->node());
        hoseSolver_->Destroy();
        hoseSolver_ = activeRopeUpdater->node();
    }
    hoseSolver_->SetParent(&node().root());
    hoseSolver_->SetLocalX(0);
}

void PlayerHoseController::ShowHose() {
    node().SetActive(true);
    // SetBodyEnabled needs the pump and solver, which a hand shown before its Start does not have
    // yet. The later call from Start then does nothing.
    ActivateHose();
    SetBodyEnabled(true);
}

void PlayerHoseController::HideHose() {
    // A hand hidden before its hose was built has no body to switch off.
    if (hosePump_) SetBodyEnabled(false);
    node().SetActive(false);
}

void PlayerHoseController::SetBodyEnabled(bool enabled) {
    hosePump_->node().Require<RopeRenderer>().SetEnabled(enabled);
    // The solver is shared, so an extra hand that leaves must not freeze the main hand's hose.
    if (!MainHose && !enabled) return;
    hoseSolver_->Require<RopeSolver>().SetEnabled(enabled);
    if (auto* updater = hoseSolver_->Get<RopeUpdater>()) updater->SetEnabled(enabled);
}

void SecondHoseController::Awake() {
    // Set in Awake, ahead of the first Update. The multiplier enters both Power and Rate, and a
    // hit multiplies the two, so 0.5 leaves a quarter of the washing.
    node().Require<PlayerHoseController>().AllPowerMultiplier = core::RemoteVariables::second_hose_power_multiplier();
}

}  // namespace sudsway::runner
