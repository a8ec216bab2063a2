/*
 * Stores, calls and drops the listeners of an event. Ending a subscription only clears its owner;
 * Sweep erases such entries once no raise is under way. Dispatch counts raises, nested ones
 * included, through a guard that also lowers the count when a listener throws.
 */
#include "platform/scene/event.h"

#include <algorithm>
#include <vector>

namespace sudsway::platform {

struct EventBase::Listeners {
    struct Listener {
        /// Null once the subscription has ended.
        Ref<Object> owner;
        bool whileEnabled;
        Call call;
    };

    /// Boxed, so that a listener stays where it is while it adds others.
    std::vector<std::unique_ptr<Listener>> all;
    int raising = 0;

    void Sweep() {
        // Erasing during a raise would shift the entries that Dispatch is stepping through, and
        // could destroy the callable that is running.
        if (raising == 0) std::erase_if(all, [](const auto& listener) { return !listener->owner; });
    }
};

void EventBase::Add(Object& owner, bool whileEnabled, Call call) {
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    // Sweeping before the list has to grow makes room by removing listeners whose owners are gone,
    // even if nobody raises the event.
    if (listeners_->all.size() == listeners_->all.capacity()) listeners_->Sweep();
    listeners_->all.push_back(
        std::make_unique<Listeners::Listener>(Listeners::Listener{Ref<Object>(owner), whileEnabled, std::move(call)}));
}

void EventBase::Unsubscribe(const Object* owner) {
    if (!listeners_) return;
    for (const auto& listener : listeners_->all) {
        if (listener->owner == owner) listener->owner = nullptr;
    }
    listeners_->Sweep();
}

void EventBase::Clear() {
    if (!listeners_) return;
    for (const auto& listener : listeners_->all) listener->owner = nullptr;
    listeners_->Sweep();
}

bool EventBase::hasListeners() const {
    return listeners_ && std::ranges::any_of(listeners_->all, [](const auto& each) { return bool(each->owner); });
}

void EventBase::Dispatch(void* arguments) const {
    if (!listeners_) return;

    // Holds the list even if a listener destroys the event.
    struct Raising {
        std::shared_ptr<Listeners> listeners;
        ~Raising() {
            --listeners->raising;
            listeners->Sweep();
        }
    } const raising{listeners_};
    Listeners& listeners = *raising.listeners;
    ++listeners.raising;

    // The count is fixed at the start: with three listeners, one added meanwhile gets index 3 and
    // is not reached.
    for (std::size_t i = 0, count = listeners.all.size(); i < count; ++i) {
        Listeners::Listener& listener = *listeners.all[i];
        const Object* owner = listener.owner.get();
        if (owner && (!listener.whileEnabled || owner->isActiveAndEnabled())) listener.call(arguments);
    }
}

}  // namespace sudsway::platform
