#pragma once

#include "runner/abilities/ability.h"

// The boosters that lend the character another hand.

namespace sudsway::runner {

class PlayerHoseController;

/// One more hose for the rest of the level, which is put away inside dirt areas.
class ExtraHose : public Ability {
public:
    /// Inactive at first.
    Ref<Node> SecondHoseHand;
    Ref<PlayerHoseController> hoseController;

    void Use() override;

private:
    void Start() override;
    void SetHandVisible(bool visible);

    bool abilityUsed_ = false;
    bool handVisible_ = true;
};

/// The left hand takes a hose.
class SecondHose final : public ExtraHose {
public:
    /// The empty hand's model.
    Ref<Node> LeftHand;

    void Use() override;
};

class ThirdHose final : public ExtraHose {};

/// Tells the character to work a second washer beside the first.
class SecondPressureWasher final : public Ability {
public:
    static inline StaticEvent<> OnActivated, OnDisabled;

    void Use() override { OnActivated.Raise(); }
    void OnEnd() override { OnDisabled.Raise(); }
};

}  // namespace sudsway::runner
