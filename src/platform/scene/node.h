#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace sudsway::platform {

/// A set of layers, one bit each. The game gives the 32 layers their meaning.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <typename... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

enum class Space { World, Self };
/// What a node keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search also looks at inactive nodes.
enum class Search { ActiveOnly, IncludeInactive };

/// Builds an object on the empty node that it is given. Nothing in it wakes until the whole is built.
using Template = std::function<void(Node&)>;

/// A place in the scene's tree, with a transform and components.
class Node final : public Object {
public:
    std::string name;
    std::string tag;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    int layer() const { return layer_; }
    Node& SetLayer(int layer);
    Node& SetLayerRecursively(int layer);

    // Life

    bool activeSelf() const { return activeSelf_; }
    /// Active itself, under active parents, and no longer being built.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool isActiveAndEnabled() const override { return activeInHierarchy_; }
    Node& SetActive(bool active);

    /// Removes this node and all below it at the end of the frame. They get no further Start or update.
    void Destroy();
    /// Whether Destroy was called on this node or one above it.
    bool isDoomed() const { return doomed_; }
    /// Moves this node to the top of the tree, where it survives scene loads.
    void KeepAcrossScenes();

    // Tree

    /// Null at the top of the tree.
    Node* parent() const;
    Node& root();
    /// A view that is valid until a child comes or goes; copy it before re-parenting in a loop.
    std::span<Node* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }
    Node& AddChild(std::string childName = {}, Vec3 localPosition = {});
    /// Adds a child, builds `build` on it and only then lets it wake.
    Node& AddChild(std::string childName, const Template& build);
    /// Null moves the node to the top of the tree. A parent at or below this node is refused.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
    bool IsChildOf(const Node& ancestor) const;
    int siblingIndex() const;
    /// The index is clamped. Later siblings draw over earlier ones in the UI.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The first node of that name below this one, depth first, inactive ones included.
    Node* Find(std::string_view descendantName) const;

    // Components

    /// On a node that is being built the component wakes with the rest; otherwise it wakes at once.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>) {
            Attach(component, [](const Component& from) -> Component* { return new T(static_cast<const T&>(from)); });
        } else {
            Attach(component, nullptr);
        }
        return *component;
    }

    /// The first component that is a `T` (a component class or an interface), or null.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = ComponentAs<T>(*component)) return match;
        }
        return nullptr;
    }

    /// Likewise, but throws when there is none.
    template <typename T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    /// On this node or the nearest one above that has it, active or not.
    template <typename T>
    T* GetInParent() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    /// On this node or below, depth first. This node itself is searched even when it is inactive.
    template <typename T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const Node* node : children_) {
            if (!node->activeSelf_ && search == Search::ActiveOnly) continue;
            if (T* match = node->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        VisitComponents(search, [&](Component& component) {
            if (auto* match = ComponentAs<T>(component)) matches.emplace_back(match);
        });
        return matches;
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Transform. A value that is not finite is ignored.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    /// Each angle within [0, 360).
    Vec3 localEuler() const;
    Vec3 localScale() const { return localScale_; }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalX(float x) { return SetLocalPosition({x, localPosition_.y, localPosition_.z}); }
    Node& SetLocalY(float y) { return SetLocalPosition({localPosition_.x, y, localPosition_.z}); }
    Node& SetLocalZ(float z) { return SetLocalPosition({localPosition_.x, localPosition_.y, z}); }
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalEuler(Vec3 degrees);
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The product of the scales from the top of the tree down.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Node& SetEuler(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 degrees, Space space = Space::Self);
    void LookAt(Vec3 point, Vec3 upHint = kUp);

    const Mat4& worldMatrix() const {
        if (worldStale_) RefreshWorld();
        return worldMatrix_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// Along an axis of zero scale the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// For the physics world: tells this node's components of a contact.
    enum class Contact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    void Notify(Contact contact, Collider& other);

private:
    friend class Component;
    friend class Scene;
    friend Node& Clone(const Node& original, Node* parent);

    Node(Scene& scene, std::string nodeName);

    void Attach(Component* component, Component* (*clone)(const Component&));
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    void CopyBare(const Node& original, std::vector<std::pair<const Node*, Node*>>& copies);
    void CopyFrom(const Node& original);
    void Detach();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    void RefreshDoom();
    void InvalidateWorld();
    void RefreshWorld() const;

    Scene& scene_;
    /// The scene's hidden root for a node at the top of the tree.
    Node* parent_ = nullptr;
    /// Owned.
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    /// The angles last given to SetLocalEuler, so that they read back as given and not as an equivalent triple.
    Vec3 localEuler_{0};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};

    int layer_ = 0;
    bool localEulerKnown_ = true;
    mutable bool worldStale_ = true;
    bool watched_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;
    bool destroyRequested_ = false;
    bool doomed_ = false;
    bool kept_ = false;
};

/// Builds `build` on a new node under `parent` (null: at the top of the tree) and then wakes it.
Node& Instantiate(const Template& build, Node* parent = nullptr);

/// Copies a node with all below it, keeping its local pose, and wakes the copy. Components are copied field by field,
/// except for their listeners and NotCloned members; throws when one of them cannot be copied.
Node& Clone(const Node& original, Node* parent = nullptr);

/// A template whose root carries a `T`.
template <typename T>
class TemplateOf {
public:
    TemplateOf() = default;
    /// `build` returns the `T` that it added.
    template <typename Build>
    requires std::is_invocable_r_v<T&, Build&, Node&> TemplateOf(Build build) : build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }

    T& Instantiate(Node* parent = nullptr) const {
        T* made = nullptr;
        platform::Instantiate([&](Node& node) { made = &build_(node); }, parent);
        return *made;
    }

private:
    std::function<T&(Node&)> build_;
};

}  // namespace sudsway::platform
