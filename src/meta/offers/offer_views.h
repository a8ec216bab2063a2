#pragma once

#include <vector>

#include "core/catalogues/hose_data.h"
#include "platform/scene/component.h"

// The small views by which an offer sets what the player has beside what they would get.

namespace sudsway::meta {

/// One line of figures: a name, the old value and the new one, which is green when it is better.
class BonusStatUI final : public Component {
public:
    Ref<Text> txtName, txtValue, txtOldValue;
    /// Between the two values.
    Ref<Node> seperator;
    /// For SetBonusStat; SetAsValue always shows it.
    bool ShowOldValue = true;

    void SetAsValue(int oldStat, int newStat, std::string_view statName);
    void SetAsValue(float oldStat, float newStat, std::string_view statName);
    /// `oldBonusStat` may be null.
    void SetBonusStat(const runner::BonusStat& stat, const runner::BonusStat* oldBonusStat);

private:
    void ShowNew(std::string_view statName, std::string value, bool isBetter);
    /// An empty text hides it.
    void ShowOld(std::string value);
};

/// Gives each view the bonus of its index, and hides those that have none. `oldBonus` may be null.
void ShowBonuses(const std::vector<Ref<BonusStatUI>>& views, const runner::HoseBonus& bonus,
                 const runner::HoseBonus* oldBonus);

/// "Level 3".
std::string LevelCaption(std::int64_t level);

class HoseUI final : public Component {
public:
    Ref<Image> imgHose;
    std::vector<Ref<BonusStatUI>> bonusStats;
    Ref<Text> txtLevel;

    /// `oldData` may be null.
    void Init(const core::HoseData& hoseData, const core::HoseData* oldData);
};

class BucketUI final : public Component {
public:
    Ref<Text> txtLevel, txtCapacity;

    void Init(int level, int capacity, bool capacityIncreased);
};

class PressureWasherUI final : public Component {
public:
    Ref<Image> imgWasher;
    Ref<Text> txtLevel;

    /// `level` counts from 0.
    void Init(int level, Sprite sprite);
};

}  // namespace sudsway::meta
