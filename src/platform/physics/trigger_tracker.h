#pragma once

#include <map>
#include <vector>

#include "platform/physics/collider_tree.h"

namespace sudsway::platform {

struct ContactEvent {
    Node::Contact kind;
    ColliderPair pair;
    /// The share of the step at which it happened.
    float time = 0;
};

/// Knows which colliders are inside which triggers. It looks only at what has moved, so a still level costs nothing.
class TriggerTracker {
public:
    /// Replaces `events` with those of a step: exits, then entries in the order they were met, then stays.
    void Step(std::span<ColliderProxy* const> moved, ColliderTree& tree, const LayerTable& layers,
              std::vector<ContactEvent>& events);
    /// Ends a collider's contacts without an exit.
    void Forget(const ColliderProxy& proxy);

private:
    struct Overlap {
        const ColliderProxy* first;
        const ColliderProxy* second;
        /// It may have been passed right through, so it is looked at again even if nothing moves.
        bool isNew = true;
    };

    std::vector<std::pair<ContactEvent, Overlap>> FindEntries(std::span<ColliderProxy* const> moved, ColliderTree& tree,
                                                              const LayerTable& layers) const;

    std::map<ColliderPair, Overlap> overlaps_;
};

}  // namespace sudsway::platform
