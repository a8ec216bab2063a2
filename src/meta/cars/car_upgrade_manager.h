#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace sudsway::meta {

/// How a car looks at one upgrade level.
struct CarUpgrade {
    int level = 0;
    std::vector<Ref<Node>> ActiveParts;
    TexturePtr carTexture;

    void SetActive(bool isActive) const;
};

/// A car's upgrade looks, and what they cost.
class CarUpgradeManager final : public Component {
public:
    /// One for each level from 0 up.
    std::vector<CarUpgrade> UpgradeLevels;

    /// The price of going from `upgradeLevel` to the next.
    static int UpgradePrice(int upgradeLevel);

    int MaxLevel() const { return static_cast<int>(UpgradeLevels.size()) - 1; }
    bool IsMaxLevel(int currentUpgradeLevel) const { return currentUpgradeLevel >= MaxLevel(); }
    /// A level beyond either end shows that end.
    void SetLevel(int level, MeshRenderer& carBody) const;
};

}  // namespace sudsway::meta
