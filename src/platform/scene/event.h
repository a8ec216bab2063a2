#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "platform/scene/object.h"
#include "platform/scene/per_run.h"

namespace sudsway::platform {

/// The bookkeeping that events of every signature share.
class EventBase {
public:
    EventBase() = default;
    /// A copy has no listeners: a cloned component subscribes for itself when it wakes.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object* owner);
    void Clear();
    bool hasListeners() const;

protected:
    /// Receives the address of the raised arguments.
    using Call = std::function<void(void*)>;

    void Add(Object& owner, bool whileEnabled, Call call);
    void Dispatch(void* arguments) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> listeners_;
};

/// A multicast event. Listeners are called in the order they subscribed, and each ends with its owner.
/// While it is raised, listeners may come (they wait for the next raise) and go (they are not called), and the event
/// itself may be destroyed. An exception from a listener reaches whoever raised the event.
template <typename... Args>
class Event : public EventBase {
public:
    /// `listener` is a member function of `owner` or a callable. It takes the event's arguments, or none.
    template <typename Owner, typename Listener>
    void Subscribe(Owner* owner, Listener listener) {
        Add(*owner, false, Bind(owner, std::move(listener)));
    }

    /// Likewise, but passed over while `owner` is disabled or inactive. Call it once, from Awake.
    template <typename Owner, typename Listener>
    void SubscribeWhileEnabled(Owner* owner, Listener listener) {
        Add(*owner, true, Bind(owner, std::move(listener)));
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Dispatch(&arguments);
    }

private:
    template <typename Owner, typename Listener>
    static Call Bind(Owner* owner, Listener listener) {
        return [owner, listener = std::move(listener)](void* raised) mutable {
            auto call = [&](Args&... args) {
                if constexpr (!std::is_member_function_pointer_v<Listener>) {
                    if constexpr (std::is_invocable_v<Listener&, Args&...>) {
                        listener(args...);
                    } else {
                        listener();
                    }
                } else if constexpr (std::is_invocable_v<Listener, Owner*, Args&...>) {
                    (owner->*listener)(args...);
                } else {
                    (owner->*listener)();
                }
            };
            std::apply(call, *static_cast<std::tuple<Args&...>*>(raised));
        };
    }
};

/// An event that belongs to a class and to the running App.
///
///     static inline StaticEvent<PlayerState> OnStateChanged;
template <typename... Args>
class StaticEvent {
public:
    template <typename Owner, typename Listener>
    void Subscribe(Owner* owner, Listener listener) {
        event_->Subscribe(owner, std::move(listener));
    }
    template <typename Owner, typename Listener>
    void SubscribeWhileEnabled(Owner* owner, Listener listener) {
        event_->SubscribeWhileEnabled(owner, std::move(listener));
    }
    void Unsubscribe(const Object* owner) { event_->Unsubscribe(owner); }
    void Clear() { event_->Clear(); }
    bool hasListeners() const { return event_->hasListeners(); }
    void Raise(Args... args) const { event_->Raise(args...); }

private:
    PerRun<Event<Args...>> event_;
};

}  // namespace sudsway::platform
