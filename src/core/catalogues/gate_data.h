#pragma once

#include <algorithm>
#include <string>

#include "platform/math.h"

namespace sudsway::core {

enum class GateType { POWER, SIZE, INCOME };

/// The look and price of one kind of upgrade gate, and how far it has been paid in this level.
class GateData {
public:
    GateType type = GateType::POWER;
    std::string title;
    Color gateColor;
    Vec2 levelBarSize{0};
    /// Level bars shown at most.
    int MaxDisplayAmount = 5;
    /// The level bars a gate shows: at least one, whatever its data says.
    int DisplayedBars() const { return std::max(MaxDisplayAmount, 1); }
    int requiredMoneyPerLevel = 3;

    void SetProgressFromLevel(int level) {
        startLevel_ = level;
        paid_ = 0;
    }
    /// One money item is paid in.
    void AddProgress() { ++paid_; }

    float ProgressPerMoney() const { return 1 / static_cast<float>(price()); }
    float GetProgress() const { return static_cast<float>(FilledCount()) + FinalGateProgress(); }
    int FilledCount() const {
        const int wholeLevels = paid_ / price();
        return TruncateToInt(static_cast<double>(startLevel_) + wholeLevels);
    }
    /// The fill of the level in progress, from 0 to below 1.
    float FinalGateProgress() const { return static_cast<float>(paid_ % price()) / static_cast<float>(price()); }

private:
    int price() const { return std::max(requiredMoneyPerLevel, 1); }

    // Whole payments are counted, because a sum of thirds falls short of a whole bar.
    int startLevel_ = 0;
    int paid_ = 0;
};

}  // namespace sudsway::core
