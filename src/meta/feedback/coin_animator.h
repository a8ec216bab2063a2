#pragma once

#include "platform/scene/node.h"

namespace sudsway::meta {

/// Sends its children, the coins, to a counter one after another. They wait at scale 0.
class CoinAnimator final : public Component {
public:
    static inline StaticRef<CoinAnimator> instance;

    /// The first one given stays.
    Ref<Node> target;

    void AnimateCoinsTo(const Node& from, Node* newTarget);
    /// With `convertToCanvasPosition`, `from` is a point of the 3D world.
    void AnimateCoinsTo(Vec3 from, bool convertToCanvasPosition, Node* newTarget);
    /// Tosses one coin to a random place nearby.
    static void AnimateSingleCoin(Node& coin);

private:
    void Awake() override { instance = this; }

    Sequence Burst();
};

}  // namespace sudsway::meta
