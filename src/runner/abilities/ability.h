#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "runner/abilities/ability_data.h"

namespace sudsway::level {
struct BonusData;
}

namespace sudsway::runner {

/// The part of the character that does one booster's work.
class Ability : public Component {
public:
    bool IsActive = false;
    /// For a booster that ends by itself; 0 lasts the level.
    float Duration = 0;

    virtual void Use() = 0;
    virtual void OnEnd() {}
};

/// A booster that ends with the level at the latest.
class LevelAbility : public Ability {
protected:
    /// A subclass that overrides this calls it too.
    void Awake() override;
};

/// Starts and ends the boosters on and below its node, for their data and for bonus gates.
class AbilityController final : public Component {
private:
    void Awake() override;

    void OnAbilityUsed(AbilityData& data);
    void OnAbilityStopped(AbilityData& data);
    void OnBonusGateCollected(const level::BonusData& bonus);
    void OnLevelCompleted();

    /// Null for a kind that the character lacks.
    Ability* Find(AbilityType type) const;
    template <typename T>
    Ability* First() const;
    void Use(AbilityType type) const;

    std::vector<Ref<Ability>> allAbilities_;
    std::vector<Ref<AbilityData>> usedAbilityDatas_;
};

}  // namespace sudsway::runner
