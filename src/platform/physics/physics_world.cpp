/*
 * Keeps a proxy for each registered collider and steps the bodies against them. Changes put a
 * proxy on the stale list; FreshTree reads those again, finds their body and notes them as moved.
 * In the physics phase Step moves the dynamic bodies, refreshes what that moved, hands the moved
 * proxies to the trigger tracker, and reports contacts last, when game code may add or remove
 * anything. In the animation phase the bodies are held back by the part of a fixed step still to
 * come.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

constexpr float kSmallestScale = 1e-5f;
/// A turning node's scale wavers by rounding; a relative change below this keeps the shape.
constexpr float kScaleTolerance = 1e-5f;

bool HasExtent(const Geometry& geometry, Vec3 scale) {
    if (geometry.kind == Geometry::Kind::Mesh && (!geometry.mesh || geometry.mesh->indices().size() < 3)) return false;
    return glm::length(scale) > kSmallestScale;
}

void Tell(Collider& collider, RigidBody* body, Node::Contact kind, Collider& other) {
    collider.node().Notify(kind, other);
    if (body && &body->node() != &collider.node()) body->node().Notify(kind, other);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    layers_.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() = default;

// The stale list, the moved list and the body's parts point at the proxy; that holds because an
// unordered_map leaves its elements in place as it grows.
ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    const ColliderId id = nextId_++;
    ColliderProxy& proxy = proxies_[id];
    proxy.collider = &collider;
    proxy.id = id;
    MarkStale(proxy);
    return proxy;
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    if (proxy.stale) std::erase(stale_, &proxy);
    if (proxy.moved) std::erase(moved_, &proxy);
    SetBody(proxy, nullptr);
    tree_.Remove(proxy);
    triggers_.Forget(proxy);
    // Everything that points at the proxy has been told to let go by now. The id is copied, since
    // erase would otherwise be handed a reference into the entry it destroys.
    proxies_.erase(ColliderId{proxy.id});
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    if (!std::exchange(proxy.stale, true)) stale_.push_back(&proxy);
}

void PhysicsWorld::MarkStaleBelow(const Node& node) {
    for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>()) {
        if (*collider->proxy_) MarkStale(**collider->proxy_);
    }
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies_.push_back(&body);
    bodyOnNode_[&body.node()] = &body;
    // SetBody looks this list up with at(), so it must exist before the colliders below are
    // refreshed.
    partsOfBody_.try_emplace(&body);
    MarkStaleBelow(body.node());
}

void PhysicsWorld::Remove(RigidBody& body) {
    // SetBody would erase from the list being walked, so the pointer is cleared by hand. The next
    // refresh then finds a body further up, if there is one.
    for (ColliderProxy* part : partsOfBody_[&body]) {
        part->body = nullptr;
        MarkStale(*part);
    }
    partsOfBody_.erase(&body);
    // Another body may have taken the same node since.
    if (FindBody(body.node()) == &body) bodyOnNode_.erase(&body.node());
    std::erase(bodies_, &body);
}

void PhysicsWorld::RestartSweep(const RigidBody& body) {
    for (ColliderProxy* part : partsOfBody_.at(&body)) {
        part->sweepStart = part->collider->PoseNow().position;
        MarkStale(*part);
    }
}

void PhysicsWorld::SetLayersInteract(int first, int second, bool interact) {
    // Both directions are written: (3, 5, false) clears bit 5 in mask 3 and bit 3 in mask 5.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = layers_.at(layer);
        const LayerMask bit = MaskOf(Clamp(other, 0, 31));
        mask = interact ? mask | bit : mask & ~bit;
    }
    for (auto& [id, proxy] : proxies_) MarkStale(proxy);
}

ColliderTree& PhysicsWorld::FreshTree() {
    for (ColliderProxy* proxy : stale_) Refresh(*proxy);
    stale_.clear();
    return tree_;
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    proxy.stale = false;
    proxy.layer = collider.node().layer();
    proxy.trigger = collider.isTrigger();
    proxy.pose = collider.PoseNow();
    SetBody(proxy, FindBody(collider.node()));

    const Vec3 scale = collider.ScaleNow();
    const bool rescaled = glm::distance(scale, proxy.scale) > kScaleTolerance * glm::length(scale);
    // The exchange stands first so that the flag is cleared even when the scale has changed too.
    if (std::exchange(proxy.resized, false) || rescaled) {
        const Geometry& geometry = collider.geometry();
        proxy.scale = scale;
        proxy.shape = HasExtent(geometry, scale) ? std::make_shared<Shape>(geometry, scale) : nullptr;
    }
    if (proxy.shape) proxy.bounds = proxy.shape->BoundsAt(proxy.pose);
    tree_.Place(proxy);
    if (!std::exchange(proxy.moved, true)) moved_.push_back(&proxy);
}

RigidBody* PhysicsWorld::FindBody(const Node& node) const {
    for (const Node* above = &node; above; above = above->parent()) {
        if (const auto found = bodyOnNode_.find(above); found != bodyOnNode_.end()) return found->second;
    }
    return nullptr;
}

void PhysicsWorld::SetBody(ColliderProxy& proxy, RigidBody* body) {
    if (proxy.body == body) return;
    if (proxy.body) std::erase(partsOfBody_.at(proxy.body), &proxy);
    proxy.body = body;
    if (!body) return;
    std::vector<ColliderProxy*>& parts = partsOfBody_.at(body);
    // Sorted by id, so that the order of the parts does not depend on the order of refreshing.
    parts.insert(std::ranges::lower_bound(parts, proxy.id, {}, &ColliderProxy::id), &proxy);
}

void PhysicsWorld::CollidingParts(const RigidBody& body, std::vector<const ColliderProxy*>& parts) const {
    parts.clear();
    // Solid parts come first and end the search; triggers are used when no solid part has a shape.
    for (const bool trigger : {false, true}) {
        for (const ColliderProxy* part : partsOfBody_.at(&body)) {
            if (part->shape && part->trigger == trigger) parts.push_back(part);
        }
        if (!parts.empty()) break;
    }
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::Physics) Step();
    if (phase != Phase::Animation) return;
    // A quarter of the way to the next step the lag is 0.75, so the node is shown with a quarter
    // of the last step done.
    const float lag = 1 - Time::FixedStepProgress();
    for (RigidBody* body : bodies_) body->SetLag(lag);
}

void PhysicsWorld::Step() {
    const std::vector<ColliderPair> collisions = MoveBodies();

    FreshTree();
    // The list of the last step lends its room to this one.
    std::vector<ContactEvent> events = std::move(contactEvents_);
    // The tracker needs sweepStart as the last step left it, so this comes before the loop that
    // moves it on.
    triggers_.Step(moved_, tree_, layers_, events);
    for (ColliderProxy* proxy : moved_) {
        proxy->moved = false;
        proxy->sweepStart = proxy->pose.position;
    }
    moved_.clear();

    // From here on the game runs, and may change anything.
    for (const ContactEvent& event : events) Report(event.kind, event.pair);
    for (const ColliderPair& pair : collisions) Report(Node::Contact::CollisionEnter, pair);
    contactEvents_ = std::move(events);
}

std::vector<ColliderPair> PhysicsWorld::MoveBodies() {
    // Takes back the lag of the last frame, or the step would start from where the nodes were
    // shown.
    for (RigidBody* body : bodies_) body->SetLag(0);
    FreshTree();

    std::size_t count = 0;
    for (RigidBody* body : bodies_) {
        if (body->isKinematic()) continue;
        body->Accelerate(gravity);
        if (count == movers_.size()) movers_.emplace_back();
        Dynamics::Mover& mover = movers_[count];
        CollidingParts(*body, mover.parts);
        if (mover.parts.empty()) {
            // A body with no part to collide is moved here directly: the length of the spin vector
            // is the angle and its direction the axis.
            const Vec3 spin = body->angularVelocity_ * Time::kFixedStep;
            body->Advance(body->velocity_ * Time::kFixedStep, glm::angleAxis(glm::length(spin), Normalized(spin)));
        } else {
            mover.body = body;
            ++count;
        }
    }
    const std::span<const Dynamics::Mover> movers(movers_.data(), count);
    if (!dynamics_ && movers.empty()) return {};
    if (!dynamics_) dynamics_ = std::make_unique<Dynamics>();
    return dynamics_->Step(movers, tree_, layers_);
}

void PhysicsWorld::Report(Node::Contact kind, ColliderPair pair) {
    const auto first = proxies_.find(pair.first);
    const auto second = proxies_.find(pair.second);
    if (first == proxies_.end() || second == proxies_.end()) return;

    // Both sides hear of a contact whatever the first does about it. That may remove the proxies, but components
    // last until the end of the frame.
    Collider& a = *first->second.collider;
    Collider& b = *second->second.collider;
    // Copied before the first Tell, which may remove the proxy that `second` points to.
    RigidBody* bodyOfB = second->second.body;
    if (a.node().isDoomed() || b.node().isDoomed()) return;
    Tell(a, first->second.body, kind, b);
    Tell(b, bodyOfB, kind, a);
}

}  // namespace sudsway::platform
