/*
 * Keeps the scene's tree: ownership, activity, doom, and the building and copying of subtrees.
 * Activity and doom are cached in each node and derived from its parent, so a change of parent or
 * flag has to refresh them downwards. A subtree under construction counts as inactive, which lets
 * its components wake together once it is complete. Cloning uses the same path, with a template
 * that copies another node.
 */
#include "platform/scene/node.h"

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/clone_scope.h"

namespace sudsway::platform {

Node::Node(Scene& scene, std::string nodeName) : name(std::move(nodeName)), scene_(scene) {
    ++scene_.nodeCount_;
}

Node::~Node() {
    // The list is emptied first, so that code run by a child's destruction finds no deleted
    // siblings in it.
    for (Node* child : std::exchange(children_, {})) delete child;
    while (!components_.empty()) {
        // The last component goes first, and each leaves the list before it is destroyed.
        const auto last = std::move(components_.back());
        components_.pop_back();
    }
    --scene_.nodeCount_;
}

Node& Node::SetLayer(int layer) {
    layer_ = Clamp(layer, 0, 31);
    // Whatever mirrors this node elsewhere, such as a collider, picks the layer up with its place.
    InvalidateWorld();
    return *this;
}

Node& Node::SetLayerRecursively(int layer) {
    for (Node* child : children_) child->SetLayerRecursively(layer);
    return SetLayer(layer);
}

Node& Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
    return *this;
}

void Node::RefreshActivity() {
    std::vector<Component*> changed;
    // The whole subtree has its new flags before the scene acts on the list, so a hook never sees
    // it half switched.
    CollectActivityChanges(changed);
    if (!changed.empty()) scene_.ApplyActivity(changed);
}

void Node::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && !building_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged node cannot change those below it, so the walk stops: a child that is itself
    // switched off stays off, with its subtree, when the parent comes on.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) changed.push_back(component.get());
    for (Node* child : children_) child->CollectActivityChanges(changed);
}

void Node::Destroy() {
    // The hidden root has no parent and cannot be destroyed.
    if (!parent_ || std::exchange(destroyRequested_, true)) return;
    scene_.doomedNodes_.emplace_back(this);
    RefreshDoom();
}

void Node::RefreshDoom() {
    // Derived anew each time, so a node moved out of a doomed tree is spared unless Destroy was
    // called on the node itself.
    const bool doomed = destroyRequested_ || parent_->doomed_;
    if (doomed == doomed_) return;
    doomed_ = doomed;
    for (Node* child : children_) child->RefreshDoom();
}

void Node::KeepAcrossScenes() {
    kept_ = true;
    SetParent(nullptr);
}

Node* Node::parent() const {
    // A parent that has no parent itself is the hidden root, which callers do not get to see.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

Node& Node::root() {
    Node* above = parent();
    return above ? above->root() : *this;
}

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    Node& child = *children_.emplace_back(new Node(scene_, std::move(childName)));
    child.parent_ = this;
    // There are no components to notify yet, so both states are simply taken over.
    child.activeInHierarchy_ = activeInHierarchy_;
    child.doomed_ = doomed_;
    return child.SetLocalPosition(localPosition);
}

Node& Node::AddChild(std::string childName, const Template& build) {
    Node& child = AddChild(std::move(childName));
    child.building_ = true;
    child.activeInHierarchy_ = false;
    try {
        build(child);
    } catch (...) {
        // The building flag stays set, so the unfinished subtree does not wake before it is
        // removed.
        child.Destroy();
        throw;
    }
    child.building_ = false;
    child.RefreshActivity();
    return child;
}

void Node::Detach() {
    // Leaves parent_ alone, because SetSiblingIndex still needs it to put the node back.
    std::erase(parent_->children_, this);
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (!newParent) newParent = &scene_.root();
    if (newParent == parent_) return;
    if (newParent == this || newParent->IsChildOf(*this)) {
        return Log::Warning("'{}' cannot become a child of '{}', which lies below it", name, newParent->name);
    }

    // Read while the old parent still applies. A world scale of 2, moved under a parent scaled by
    // 4, becomes a local scale of 0.5.
    const Vec3 worldPosition = position(), scale = worldScale();
    const Quat worldRotation = rotation();
    Detach();
    parent_ = newParent;
    parent_->children_.push_back(this);
    InvalidateWorld();
    if (keep == Keep::WorldPose) {
        // Under a parent scaled to nothing the quotient is not finite, and the local scale stays.
        SetPosition(worldPosition).SetRotation(worldRotation).SetLocalScale(scale / parent_->worldScale());
    }

    RefreshDoom();
    // Goes by index and reads the size each time, because a hook may add components and so move
    // the list.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Guarded(name, [&] { components_[i]->OnParentChanged(); });
    }
    RefreshActivity();
}

bool Node::IsChildOf(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsChildOf(ancestor));
}

int Node::siblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
    Detach();
    // Detaching has already lowered the count, so the highest index means last: among three
    // siblings, 5 is clamped to 2.
    parent_->children_.insert(parent_->children_.begin() + Clamp(index, 0, parent_->childCount()), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent_->childCount());
}

Node* Node::Find(std::string_view descendantName) const {
    for (Node* child : children_) {
        if (child->name == descendantName) return child;
        if (Node* match = child->Find(descendantName)) return match;
    }
    return nullptr;
}

// Takes ownership. The node must be set before WakeUp reads it, and RefreshLiveness needs the
// result of WakeUp. On an inactive node neither has an effect, and the component waits for the
// node's activation.
void Node::Attach(Component* component, Component* (*clone)(const Component&)) {
    components_.emplace_back(component);
    component->node_ = this;
    component->clone_ = clone;
    watched_ = watched_ || component->watchesTransform_;
    component->WakeUp();
    component->RefreshLiveness();
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no component {}", name, type.name()));
}

void Node::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const Node* child : children_) {
        // The starting node is visited whatever its state, but an inactive child hides everything
        // below it from an active-only search.
        if (child->activeSelf_ || search == Search::IncludeInactive) child->VisitComponents(search, visit);
    }
}

void Node::Notify(Contact contact, Collider& other) {
    // Components added by a hook wait for the next contact, and the rest are skipped once a hook
    // deactivates the node.
    for (std::size_t i = 0, count = components_.size(); i < count && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        if (!component.awake_) continue;
        Guarded(name, [&] {
            switch (contact) {
                case Contact::TriggerEnter: return component.OnTriggerEnter(other);
                case Contact::TriggerStay: return component.OnTriggerStay(other);
                case Contact::TriggerExit: return component.OnTriggerExit(other);
                case Contact::CollisionEnter: return component.OnCollisionEnter(other);
            }
        });
    }
}

/// Gives this node the name, pose and bare children of `original`, and lists each pair.
void Node::CopyBare(const Node& original, std::vector<std::pair<const Node*, Node*>>& copies) {
    name = original.name;
    tag = original.tag;
    layer_ = original.layer_;
    // Needs no refresh here, since the copy is still being built and AddChild refreshes it at the
    // end.
    activeSelf_ = original.activeSelf_;
    localPosition_ = original.localPosition_;
    localRotation_ = original.localRotation_;
    localScale_ = original.localScale_;
    localEuler_ = original.localEuler_;
    localEulerKnown_ = original.localEulerKnown_;
    copies.emplace_back(&original, this);
    for (const Node* child : original.children_) {
        // The copy may be going into the very tree that it copies.
        if (!child->building_ && !child->destroyRequested_) AddChild().CopyBare(*child, copies);
    }
}

void Node::CopyFrom(const Node& original) {
    std::vector<std::pair<const Node*, Node*>> copies;
    // Every node exists before the first component is copied, so that references to nodes can be
    // redirected.
    CopyBare(original, copies);

    CloneScope scope;
    for (const auto& [from, to] : copies) {
        scope.Pair(*from, *to);
        // Announced ahead of all copying, so that two components that refer to each other are
        // matched whichever is copied first.
        for (const auto& component : from->components_) scope.Expect(*component);
    }
    for (const auto& [from, to] : copies) {
        for (const auto& component : from->components_) {
            if (component->doomed_) continue;
            // The exception passes through AddChild, which destroys the partial copy.
            if (!component->clone_)
                throw std::logic_error(fmt::format("A component of '{}' cannot be cloned", from->name));
            // The clone function is handed on, so that the copy can itself be cloned.
            to->Attach(component->clone_(*component), component->clone_);
        }
    }
}

Node& Instantiate(const Template& build, Node* parent) {
    return (parent ? *parent : Scene::Current().root()).AddChild({}, build);
}

Node& Clone(const Node& original, Node* parent) {
    // Copying inside a template keeps the new components asleep until the last one is in place.
    return Instantiate([&](Node& copy) { copy.CopyFrom(original); }, parent);
}

}  // namespace sudsway::platform
