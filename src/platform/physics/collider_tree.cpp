/*
 * Narrows a search to the colliders whose bounds may matter, using Bullet's dynamic bounding
 * volume tree. Place files a proxy as a leaf that points back to it, and proxy.leaf is the handle
 * for moving or removing it. Near and Along walk the tree into one shared Search, which filters by
 * layer and sorts; its list and stack keep their room between searches.
 */
#include "platform/physics/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet_math.h"

namespace sudsway::platform {
namespace {

/// Room around a leaf, so that what only spins or bobs is not filed anew every frame.
constexpr float kSlack = 0.2f;

btDbvtVolume VolumeOf(const Bounds& bounds, float margin = 0) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - margin), ToBullet(bounds.max + margin));
}

}  // namespace

struct ColliderTree::Search final : btDbvt::ICollide {
    LayerMask layers = 0;
    std::vector<ColliderProxy*> found;
    btNodeStack stack;

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        if (layers & MaskOf(proxy->layer)) found.push_back(proxy);
    }

    Search& Begin(LayerMask wanted) {
        layers = wanted;
        found.clear();
        return *this;
    }

    std::span<ColliderProxy* const> Finish() {
        // The order of the walk depends on how the leaves were filed, so sorting by id makes the
        // result repeatable.
        std::ranges::sort(found, {}, &ColliderProxy::id);
        return found;
    }
};

ColliderTree::ColliderTree() : tree_(std::make_unique<btDbvt>()), search_(std::make_unique<Search>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(ColliderProxy& proxy) {
    if (!proxy.shape) return Remove(proxy);
    const Bounds swept = proxy.sweptBounds();
    // Filed with 0.2 to spare, a leaf is kept while 0.02 is left: bounds of 0 to 1 are filed as
    // -0.2 to 1.2, so a shift of 0.1 leaves it alone and one of 0.19 files it anew.
    if (proxy.leaf && proxy.leaf->volume.Contain(VolumeOf(swept, kSlack / 10))) return;

    btDbvtVolume volume = VolumeOf(swept, kSlack);
    if (proxy.leaf) {
        tree_->update(proxy.leaf, volume);
    } else {
        proxy.leaf = tree_->insert(volume, &proxy);
    }
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    if (proxy.leaf) tree_->remove(std::exchange(proxy.leaf, nullptr));
}

std::span<ColliderProxy* const> ColliderTree::Near(const Bounds& bounds, LayerMask layers) {
    tree_->collideTVNoStackAlloc(tree_->m_root, VolumeOf(bounds), search_->stack, search_->Begin(layers));
    return search_->Finish();
}

std::span<ColliderProxy* const> ColliderTree::Along(Vec3 from, Vec3 to, LayerMask layers) {
    search_->Begin(layers);
    // A ray of no length has no direction to normalise, so it finds nothing.
    if (from != to) btDbvt::rayTest(tree_->m_root, ToBullet(from), ToBullet(to), *search_);
    return search_->Finish();
}

}  // namespace sudsway::platform
