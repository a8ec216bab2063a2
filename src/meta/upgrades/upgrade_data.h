#pragma once

#include <string>
#include <vector>

#include "core/save/saved_value.h"
#include "platform/scene/component.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::meta {

/// One thing that the player can raise between levels, and what its next level costs. A track lives for the app run.
class UpgradeData : public Object {
public:
    /// Shown on its card, and the name of its analytics.
    std::string Title;
    // Each number gives way to the remote int of its name.
    int BasePrice = 0, PricePerLevel = 0;
    /// -1 for none.
    int MaxLevel = -1;
    std::string BasePriceRemoteName, PricePerLevelRemoteName, MaxLevelRemoteName;

    /// The saved level as of the last Initialize or change.
    int Level = 0;
    Event<> OnUpgrade;

    int BasePriceValue() const;
    int PricePerLevelValue() const;
    int MaxLevelValue() const;
    bool IsLevelMax() const;
    bool Purchaseable() const;

    void SetTotalPrice(int level);
    int GetTotalPrice() const { return totalPrice_; }

    /// Reads the saved level and prices the next. Upgrade does not.
    virtual void Initialize() = 0;
    /// Adds whatever it is given, also past the maximum.
    virtual void Upgrade(int /*levelCount*/) { OnUpgrade.Raise(); }
    /// The OnUpgraded of the track's class, which also announces a saved level written without the track.
    virtual StaticEvent<>& Upgraded() = 0;

    void Fields(FieldVisitor& v);

private:
    int totalPrice_ = 0;
};

/// Raises one event for an upgrade of any of some tracks.
class UpgradeListener final : public Component {
public:
    std::vector<Ref<UpgradeData>> upgrades;
    Event<> UpgradeActions;

private:
    void Awake() override;
};

}  // namespace sudsway::meta
