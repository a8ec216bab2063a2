#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider_proxy.h"

struct btDbvt;

namespace sudsway::platform {

/// Finds the colliders that may be in a place, in the order of their ids. A result is good until the next search.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Files a proxy under its swept bounds, or takes it out when it has no shape.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    std::span<ColliderProxy* const> Near(const Bounds& bounds, LayerMask layers);
    std::span<ColliderProxy* const> Along(Vec3 from, Vec3 to, LayerMask layers);

private:
    struct Search;

    std::unique_ptr<btDbvt> tree_;
    std::unique_ptr<Search> search_;
};

}  // namespace sudsway::platform
