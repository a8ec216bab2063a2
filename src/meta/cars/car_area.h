#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace sudsway::meta {

class WashableCar;

/// The stand at the end of the runway: it places and prices the level's car, and shows it off when it is clean.
class CarArea final : public Component {
public:
    /// The cars come in this order, round and round.
    std::vector<TemplateOf<WashableCar>> WashableCars;
    Ref<ParticleSystem> washCompleteParticles;
    /// Inactive at first.
    Ref<Node> renderCamera;

private:
    void Start() override;
    void ShowOff();

    Ref<WashableCar> activeCar_;
};

}  // namespace sudsway::meta
