#pragma once

#include "platform/scene/node.h"

namespace sudsway::level {

/// A bill on the runway that the character picks up by running through it.
class Collectable final : public Component {
public:
    static inline StaticEvent<Node&> OnCollect;

    Ref<Collider> collider;

    bool IsCollected() const { return isCollected_; }
    /// Pays once.
    void Collect();

    void SetInteractable(bool interactable = true);
    void SetInteractable(float delay);

private:
    bool isCollected_ = false;
};

}  // namespace sudsway::level
