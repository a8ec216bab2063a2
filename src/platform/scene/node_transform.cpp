/*
 * Holds a node's local position, rotation and scale and derives its world values from them on
 * demand. A setter that changes a local value calls InvalidateWorld, which marks the node and its
 * subtree stale, and the next world read rebuilds them through RefreshWorld, parents first.
 * World-space setters convert their argument into the parent's space and end in the local setters,
 * so there is one path for validation and invalidation. Non-finite input leaves the node as it
 * was.
 */
#include "platform/scene/node.h"

namespace sudsway::platform {
namespace {

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Vec3 Node::localEuler() const {
    // Angles set through SetLocalEuler are read back from what was given, since many triples
    // describe one rotation and ToEuler could return another.
    if (!localEulerKnown_) return ToEuler(localRotation_);
    return {Repeat(localEuler_.x, 360), Repeat(localEuler_.y, 360), Repeat(localEuler_.z, 360)};
}

Node& Node::SetLocalPosition(Vec3 position) {
    if (position == localPosition_ || !IsFinite(position)) return *this;
    localPosition_ = position;
    InvalidateWorld();
    return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_ || !std::isfinite(glm::dot(rotation, rotation))) return *this;
    localRotation_ = glm::normalize(rotation);
    localEulerKnown_ = false;
    InvalidateWorld();
    return *this;
}

Node& Node::SetLocalEuler(Vec3 degrees) {
    if (!IsFinite(degrees)) return *this;
    // This must come before the two assignments below, because SetLocalRotation clears
    // localEulerKnown_.
    SetLocalRotation(Euler(degrees));
    localEuler_ = degrees;
    localEulerKnown_ = true;
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
    if (scale == localScale_ || !IsFinite(scale)) return *this;
    localScale_ = scale;
    InvalidateWorld();
    return *this;
}

Quat Node::rotation() const {
    if (worldStale_) RefreshWorld();
    return worldRotation_;
}

Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_->ToLocal(position));
}

Node& Node::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent is undone on the left. The conjugate is
    // the inverse only for unit quaternions, which SetLocalRotation maintains by normalizing.
    return SetLocalRotation(glm::conjugate(parent_->rotation()) * rotation);
}

void Node::Translate(Vec3 offset, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Node::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; multiplying on the left, as
        // below, turns about the world's.
        SetLocalRotation(localRotation_ * Euler(degrees));
    } else {
        SetRotation(Euler(degrees) * rotation());
    }
}

void Node::LookAt(Vec3 point, Vec3 upHint) {
    SetRotation(LookRotation(point - position(), upHint));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    if (!parent_) return worldPoint;
    Vec3 point = glm::conjugate(localRotation_) * (parent_->ToLocal(worldPoint) - localPosition_);
    // An axis scaled to zero cannot be inverted and yields 0. Otherwise, a point 6 from the node
    // along an axis scaled by 2 becomes 3.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
    return point;
}

void Node::InvalidateWorld() {
    // Everything below a stale node is stale already.
    if (std::exchange(worldStale_, true)) return;
    // Because of the early return, a run of changes with no world read in between notifies
    // watching components once.
    if (watched_) {
        for (const auto& component : components_) {
            if (component->watchesTransform_) component->OnTransformChanged();
        }
    }
    for (Node* child : children_) child->InvalidateWorld();
}

void Node::RefreshWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const Mat4 local{Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1)};
    // The matrix comes first: worldMatrix() brings the parent up to date, and the next line reads
    // the parent's worldRotation_ field directly.
    worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    worldStale_ = false;
}

}  // namespace sudsway::platform
