#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/node.h"
#include "runner/abilities/ability.h"

namespace sudsway::runner {

class IWaterTarget;

/// A shower that travels with the character and waters everything under it.
class Rain final : public LevelAbility {
public:
    static inline StaticEvent<> Used, Ended;

    /// The shower is centred on the z of this template's root.
    Template rainEffect;

    void Use() override;
    void OnEnd() override;

private:
    void Update() override;

    Ref<Node> rainInstance_;
    /// Kept from frame to frame, so that a shower allocates nothing.
    std::vector<Ref<Collider>> under_;
    std::vector<IWaterTarget*> watered_;
};

}  // namespace sudsway::runner
