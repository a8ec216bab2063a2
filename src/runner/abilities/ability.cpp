/*
 * Starts and ends the character's boosters in answer to events. The controller collects the
 * abilities once, on Awake, and leads each AbilityData that is used or stopped to the first
 * ability of the class that matches its type. Bonus gates take the same way without any data. Data
 * that were used stay marked until the level is completed.
 */
#include "runner/abilities/ability.h"

#include "core/flow/game_manager.h"
#include "level/format/object_records.h"
#include "runner/abilities/doubling_abilities.h"
#include "runner/abilities/extra_hands.h"
#include "runner/abilities/rain.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {

// OnEnd is called only while IsActive is set. Neither this class nor the controller sets it; that
// is up to the subclass.
void LevelAbility::Awake() {
    core::GameManager::OnLevelCompleted.Subscribe(this, [this] {
        if (IsActive) OnEnd();
    });
}

void AbilityController::Awake() {
    allAbilities_ = node().GetAllInChildren<Ability>();
    PlayerController::OnBonusGateCollected.SubscribeWhileEnabled(this, &AbilityController::OnBonusGateCollected);
    AbilityData::OnAbilityUsed.SubscribeWhileEnabled(this, &AbilityController::OnAbilityUsed);
    AbilityData::OnAbilityStopped.SubscribeWhileEnabled(this, &AbilityController::OnAbilityStopped);
    core::GameManager::OnLevelCompleted.SubscribeWhileEnabled(this, &AbilityController::OnLevelCompleted);
}

void AbilityController::OnAbilityUsed(AbilityData& data) {
    // Data used twice are listed twice, which does no harm, as the list serves only to clear their
    // marks.
    usedAbilityDatas_.emplace_back(&data);
    data.UsedInLevel = true;
    Use(data.type);
}

void AbilityController::OnAbilityStopped(AbilityData& data) {
    // Called whether or not the ability is active, so an OnEnd has to bear that.
    if (Ability* ability = Find(data.type)) ability->OnEnd();
}

// No data are marked here, so a booster from a gate is not among those that AbilityButton starts
// again after a reload.
void AbilityController::OnBonusGateCollected(const level::BonusData& bonus) {
    if (bonus.type == level::BonusType::rainfall) Use(AbilityType::rain);
    if (bonus.type == level::BonusType::doubleHose) Use(AbilityType::doubleHose);
}

void AbilityController::OnLevelCompleted() {
    // The data outlive the level; a mark left on them would make AbilityButton use the booster for
    // free in the next one.
    for (const Ref<AbilityData>& data : usedAbilityDatas_) data->UsedInLevel = false;
}

void AbilityController::Use(AbilityType type) const {
    if (Ability* ability = Find(type)) ability->Use();
}

template <typename T>
Ability* AbilityController::First() const {
    for (const Ref<Ability>& ability : allAbilities_) {
        // A subclass of T matches too, and the first in the list wins.
        if (dynamic_cast<T*>(ability.get())) return ability.get();
    }
    return nullptr;
}

// doubleSpeed has no case, so using or stopping it does nothing on the character.
Ability* AbilityController::Find(AbilityType type) const {
    switch (type) {
        case AbilityType::doubleHose: return First<SecondHose>();
        case AbilityType::rain: return First<Rain>();
        case AbilityType::doublePower: return First<DoublePower>();
        case AbilityType::DoubleRange: return First<DoubleRange>();
        case AbilityType::doublePressureWasher: return First<SecondPressureWasher>();
        case AbilityType::tripleHose: return First<ThirdHose>();
        case AbilityType::DoubleCleaningPoint: return First<DoubleCP>();
        default: return nullptr;
    }
}

}  // namespace sudsway::runner
