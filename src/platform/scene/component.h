#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scene/sequence.h"

namespace sudsway::platform {

/// A behaviour on a node. Its public fields are filled by a template; its hooks are called by the scene:
///
///     Awake      once, when its node is first active (whether or not the component is enabled)
///     OnEnable   whenever it becomes active and enabled; a woken tree has had every Awake by then
///     Start      once, ahead of its first Update
///     FixedUpdate, Update, LateUpdate   while active and enabled
///     OnDisable  whenever it stops being active and enabled, destruction included
///     OnDestroy  at the end of the frame in which it was destroyed, if it ever woke
///
/// An exception that escapes a hook is logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& original);
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const override { return live_; }

    /// Removes this component at the end of the frame. It gets no further Start or update.
    void Destroy();

    /// Runs `sequence` up to its first pause. It ends with this component, and when its node is deactivated; on an
    /// inactive node it does not start.
    SequenceHandle StartSequence(Sequence sequence) { return StartSequence({}, std::move(sequence)); }
    SequenceHandle StartSequence(std::string_view name, Sequence sequence);
    /// Stops every running sequence of that name.
    void StopSequence(std::string_view name);
    void StopAllSequences();

    /// Calls `call` after `delay` seconds of game time, active or not, unless this component is destroyed first.
    SequenceHandle Invoke(float delay, std::function<void()> call) { return Invoke({}, delay, std::move(call)); }
    SequenceHandle Invoke(std::string_view name, float delay, std::function<void()> call);
    /// Likewise, and then every `interval` seconds, at most once a frame.
    SequenceHandle InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();

protected:
    /// Asks for OnTransformChanged.
    void WatchTransform();

private:
    friend class App;
    friend class Node;
    friend class Scene;

    /// Lower values wake, start and update first; equal ones go in the order they woke.
    virtual int executionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The scene stops calling an update hook that turns out not to be overridden.
    virtual void FixedUpdate() { unusedSteps_ |= kFixedUpdate; }
    virtual void Update() { unusedSteps_ |= kUpdate; }
    virtual void LateUpdate() { unusedSteps_ |= kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts reach every woken component of an active node, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// The node's place in the world changed since it was last read. Only take a note here: read or move nothing.
    virtual void OnTransformChanged() {}
    /// The node was given another parent.
    virtual void OnParentChanged() {}

    enum Step : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    void WakeUp();
    void RefreshLiveness();
    SequenceHandle RunRoutine(std::string_view name, bool isInvoke, Sequence sequence);
    void StopRoutines(bool isInvoke, const std::string_view* name);

    struct NamedRoutine {
        std::string name;
        bool isInvoke;
        SequenceHandle handle;
    };

    Node* node_ = nullptr;
    /// Copies a component of this one's class; null when the class cannot be copied.
    Component* (*clone_)(const Component&) = nullptr;
    std::vector<NamedRoutine> routines_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool started_ = false;
    bool watchesTransform_ = false;
    std::uint8_t unusedSteps_ = 0;
};

/// `component` as a `T` (a component class or an interface), or null. A final class is known by its type alone,
/// which costs one comparison where a cast walks the class's bases; the UI asks this of every node in every frame.
template <typename T>
T* ComponentAs(Component& component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
        return dynamic_cast<T*>(&component);
    }
}

}  // namespace sudsway::platform
