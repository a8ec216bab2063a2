#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::runner {

/// The relays that some water has come through. It never reaches one of them again, so no loop feeds itself.
class WaterTrail {
public:
    /// For a relay's Hit: adds the relay, and the trail of the water that is hitting it.
    void PassThrough(Node& relay);
    void Clear() { relays_.clear(); }

    /// Runs `hit` with this as the trail of its water, unless `target` is part of a relay on the trail.
    void Deliver(const Node& target, const std::function<void()>& hit) const;

private:
    std::vector<Ref<Node>> relays_;
};

}  // namespace sudsway::runner
