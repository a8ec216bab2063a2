/*
 * Runs a gate through its life: set-up, cleaning, growth and collection. Start settles the amount
 * and the cover before anything is drawn, because labels and colours are read from them. Each hit
 * of water then goes through Clean, which takes it off dirt_ while the cover lasts and hands later
 * hits to Grow, which raises the amount in the shared BonusData. isCleaning_ tells LateUpdate
 * whether the cover's sound should go on. neighbor_ is looked for after the start and again at
 * collection, so that a pair can move off together and taking one gate shuts the other.
 */
#include "level/gates/bonus_gate.h"

#include "core/flow/level_manager.h"
#include "core/layers.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/behaviours/moving_object.h"
#include "level/behaviours/replace_level_object.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "platform/services/feedback_player.h"

namespace sudsway::level {
namespace {

using core::RemoteVariables;

constexpr float kMostMoney = 250;
/// The water that raises a bonus by 1.
constexpr float kWaterPerPoint = 5.5f, kWaterPerMultiple = 550;
constexpr int kLeastLoopPenalty = 3, kMostLoopPenalty = 5;

constexpr float kNeighborDelay = 1;
constexpr float kNeighborRayHeight = 0.5f, kNeighborReach = 8;
constexpr int kNeighborHits = 5;

// A gate that does not move may have no movementData, so the pointer is tested first.
bool MovesInGroup(const BonusGateData& gate) {
    return gate.movementData && gate.movementData->MoveInGroup;
}

}  // namespace

void BonusGate::Awake() {
    data_ = GetData();
    movement_ = node().Require<MovingObject>();
    replaceLevelObject_ = node().Require<ReplaceLevelObject>();
    collider_ = node().Require<BoxCollider>();
}

void BonusGate::Start() {
    collectFeedbacks->SetFeedbackActive("haptic_android", true);
    collectFeedbacks->SetFeedbackActive("haptic_ios", false);
    EnsureBonus();
    if (!IsOffered()) {
        node().SetActive(false);
        return;
    }

    data_->HideBonus = data_->GateStyle == GateStyle::burning;
    ApplyWidth();
    ApplyLoopPenalty();
    ChooseCover(core::LevelManager::CurrentMaterialInfo->BonusGateDirtMultiplier);
    // The limit holds for the starting amount and for later growth: a money gate of 300 starts at
    // 250 and stays there, while one of 200 can take in 50 more, which needs 275 of water.
    if (bonus().type == BonusType::money) {
        bonus().amount = std::min(bonus().amount, kMostMoney);
        bonus().gateMaxAmount = kMostMoney;
    }
    ShowLabels();
    ShowStartingColors();
    AdjustVisual();
    Invoke(kNeighborDelay, [this] { CheckForNeighbor(); });
}

void BonusGate::EditorInstantiate() {
    EnsureBonus();
    ApplyWidth();
    ChooseCover(1);
    ShowLabels();
}

// Has to run before anything calls bonus() or GetBonus(), which follow the pointer without a test.
void BonusGate::EnsureBonus() {
    if (!data_->BonusData) data_->BonusData = std::make_shared<BonusData>();
}

/// A booster's gate introduces it, and is left out once the player has come further.
bool BonusGate::IsOffered() const {
    // The level limit is inclusive: with a first level of 6, the gate still stands on level 6 and
    // is gone on 7. The remote switch must be on as well.
    const int level = core::PlayerData::CurrentLevel();
    if (GetBonus().type == BonusType::doubleHose)
        return RemoteVariables::double_hose_active() && level <= RemoteVariables::double_hose_first_level();
    if (GetBonus().type == BonusType::rainfall)
        return RemoteVariables::rain_powerup_active() && level <= RemoteVariables::rain_powerup_first_level();
    return true;
}

// Lowers an added bonus for each completed loop, up to the remote limit, and leaves multipliers
// alone. With 2 loops, a draw of 4 and a remote multiplier of 1.5, the amount drops by 12 and may
// turn negative.
void BonusGate::ApplyLoopPenalty() {
    if (!RemoteVariables::negative_bonus_per_level_loop_active() || isMultiplier()) return;
    const int loops = Clamp(core::LevelManager::LoopCount(), 0, RemoteVariables::negative_bonus_loop_limit());
    const int perLoop = Random::Game().Range(kLeastLoopPenalty, kMostLoopPenalty + 1);
    bonus().amount -= RemoteVariables::negative_bonus_amount_multiplier() * static_cast<float>(loops * perLoop);
}

// Takes away any earlier cover first, so that a repeated call does not stack two. cover_ can come
// out null, so its users test it.
void BonusGate::ChooseCover(float dirtMultiplier) {
    if (cover_) cover_->node().SetActive(false).Destroy();
    dirt_ = CoverAmount::Of(data_->DirtAmount * dirtMultiplier, data_->CurrentDirtPercentage);
    cover_ = PutOnCover(node(), gateStyleObjects, data_->GateStyle, dirt_);
    if (cover_) cover_->Init();
}

// In a turning group a gate travels round, but keeps facing the player.
void BonusGate::Update() {
    if (node().rotation() != Quat{1, 0, 0, 0}) node().SetEuler(Vec3{0});
}

void BonusGate::LateUpdate() {
    // The flag lasts for one frame: a hit sets it, this resets it, and the first frame without a
    // hit stops the sound.
    if (!std::exchange(isCleaning_, false)) StopCoverAudio();
}

void BonusGate::OnTriggerEnter(Collider& other) {
    if (other.node().tag == core::tag::kWaterOffTrigger) movement_->Stop();
}

void BonusGate::Clean(float power) {
    data_->SetTutorialVisible(false);
    if (!enabled() || (IsClean() && bonus().type == BonusType::doubleHose)) return;
    Release();
    // The hit that finishes the cover adds nothing to the bonus; growth begins with the next one.
    if (IsClean()) return Grow(power);
    // Water can arrive before the gate has started.
    if (!cover_) return;

    isCleaning_ = true;
    cover_->PlayAudio(true);
    dirt_.left -= power;
    AdjustVisual();
    if (IsClean()) cleanFeedbacks->PlayFeedbacks();
}

// Sets the gate moving when water reaches it. The neighbour follows only if both gates are marked
// to move in a group, and only once CheckForNeighbor has found it.
void BonusGate::Release() {
    movement_->Release();
    replaceLevelObject_->Replace();
    if (neighbor_ && MovesInGroup(*data_) && MovesInGroup(*neighbor_->data_)) neighbor_->movement_->Release();
}

void BonusGate::Grow(float power) {
    // A gateMaxAmount of 0 means no limit.
    if (bonus().gateMaxAmount > 0 && bonus().amount >= bonus().gateMaxAmount) return;
    isCleaning_ = false;

    const int shownBefore = ShownAmount();
    const bool wasNegative = bonus().amount < 0;
    // One shown step costs 5.5 of water either way: it adds 1 to a plain amount, or 0.01 to a
    // multiplier, whose text has two decimals.
    bonus().amount += power / (isMultiplier() ? kWaterPerMultiple : kWaterPerPoint);

    // Small hits add up unseen. The tick and the bounce come only when the rounded number changes,
    // not on every hit.
    const bool hasStepped = ShownAmount() != shownBefore;
    if (std::exchange(wasDataHidden_, false) || hasStepped) ShowAmount();
    if (hasStepped) {
        core::AudioManager::Play(&core::AudioManager::tick);
        Bounce();
    }
    if (wasNegative && bonus().amount >= 0) {
        SetPositive();
        LightUp();
    } else if (!wasNegative && bonus().amount < 0) {
        SetNegative();
        LightDown();
    }
}

void BonusGate::StopCoverAudio() {
    if (cover_) cover_->PlayAudio(false);
}

void BonusGate::Disable() {
    isCleaning_ = false;
    StopCoverAudio();
    SetEnabled(false);
}

void BonusGate::Collect() {
    // Looks again, since the gates may have moved since the last search.
    CheckForNeighbor();
    if (neighbor_) {
        neighbor_->movement_->Stop();
        neighbor_->collider_->SetEnabled(false);
        neighbor_->Disable();
    }
    isCleaning_ = false;
    StopCoverAudio();
    // Detached before the gate's node is switched off, as the feedbacks would otherwise go off
    // with it.
    collectFeedbacks->node().SetParent(nullptr);
    collectFeedbacks->PlayFeedbacks();
    node().SetActive(false);
}

void BonusGate::DisableTutorial() {
    GetData().LevelObjectTutorialVisible = false;
    GetData().SetTutorialVisible(false);
}

void BonusGate::CheckForNeighbor() {
    neighbor_ = nullptr;
    const Vec3 origin = node().position() + kUp * kNeighborRayHeight;
    std::array<RayHit, kNeighborHits> hits;
    // The right side is searched before the left, and the first other gate ends the search. A ray
    // can meet this gate's own collider, so that hit is passed over.
    for (const Vec3& direction : {node().right(), -node().right()}) {
        for (const RayHit& hit :
             Physics::RaycastAll(origin, direction, kNeighborReach, MaskOf(core::layer::kHoseRaycastTarget), hits)) {
            BonusGate* gate = hit.object().Get<BonusGate>();
            if (!gate || gate == this) continue;
            neighbor_ = gate;
            return;
        }
    }
}

}  // namespace sudsway::level
