#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace sudsway::runner {

/// Finds the floor along its node's down axis, and fits the washer's water to it.
class GroundChecker final : public Component {
public:
    Ref<LineRenderer> line;
    /// What belongs where the water lands.
    std::vector<Ref<Node>> groundItems;
    Material lowQualityWater;

    /// Returns a new node where the water lands; null when none was asked for, or there is no floor in reach.
    Node* CheckGround(bool generateOrigin);

private:
    void Awake() override;
    void FitLine(float length);
};

}  // namespace sudsway::runner
