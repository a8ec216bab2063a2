#pragma once

#include <functional>

#include "platform/effects/rope.h"
#include "runner/stats/hose_bonus.h"

namespace sudsway::runner {

/// The nozzle and body of one hose tier.
class Hose final : public Component {
public:
    /// The tier's level.
    int id = 0;
    /// Where the stream starts.
    Ref<Node> waterOrigin;
    HoseBonus hoseBonus;

    float GetStatValue(Stats stat) const { return hoseBonus.GetStatValue(stat); }
};

/// The bulge that travels through a hose's body.
class HosePump final : public RopePump {
public:
    float customTimeStart = 9.3f;
    float customTimeStartEnd = 3.1f;

    /// Sends one bulge along in a second, and calls `halfway` on the way.
    void PumpManually(std::function<void()> halfway = {});
};

}  // namespace sudsway::runner
