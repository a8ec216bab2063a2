/*
 * Takes a component through waking, enabling and destruction, and runs its sequences and timed
 * calls. Whether it is live is derived: callers change one flag, and RefreshLiveness compares the
 * outcome with the last one, so that OnEnable and OnDisable answer real changes. Sequences and
 * invokes share one list, told apart by a flag, and both start through RunRoutine.
 */
#include "platform/scene/component.h"

#include "platform/scene/app.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

Sequence CallAfter(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

// Beats missed in a long frame are dropped, not made up: with an interval of 0.5, a call due at 11
// that runs at 13 is next due at 13, not at 11.5.
Sequence CallRepeatedly(float delay, float interval, std::function<void()> call) {
    // Counting from the due time, not from the call, keeps the beat from drifting by a part of a frame each time.
    for (double due = Time::Now() + delay;; due = std::max(due + interval, Time::Now())) {
        co_await Seconds(due - Time::Now());
        Guarded("a repeating call", call);
    }
}

}  // namespace

// The copy starts without a node or routines and has not woken, so that Attach can treat it like a
// new component.
Component::Component(const Component& original)
    : Object(original), enabled_(original.enabled_), watchesTransform_(original.watchesTransform_) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLiveness();
}

void Component::Destroy() {
    // The flag keeps a repeated call from listing the component twice.
    if (!std::exchange(doomed_, true)) node_->scene_.doomedComponents_.emplace_back(this);
}

void Component::WatchTransform() {
    // Without a node, as in a constructor, the flag waits here and Attach passes it on.
    watchesTransform_ = true;
    if (node_) node_->watched_ = true;
}

void Component::WakeUp() {
    if (awake_ || dying_ || !node_->activeInHierarchy()) return;
    // Set ahead of the hook, so that an Awake which switches its node off and on is not entered
    // again.
    awake_ = true;
    Guarded(node_->name, [this] { Awake(); });
}

void Component::RefreshLiveness() {
    const bool live = awake_ && enabled_ && !dying_ && node_->activeInHierarchy();
    if (live == live_) return;
    // Stored ahead of the hook, so that a hook which changes the state again is compared with the
    // new value.
    live_ = live;
    if (live && !started_) node_->scene_.pendingStarts_.emplace_back(this);
    Guarded(node_->name, [&] { live ? OnEnable() : OnDisable(); });
}

SequenceHandle Component::StartSequence(std::string_view name, Sequence sequence) {
    if (!node_->activeInHierarchy()) return {};
    return RunRoutine(name, false, std::move(sequence));
}

SequenceHandle Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    return RunRoutine(name, true, CallAfter(delay, std::move(call)));
}

SequenceHandle Component::InvokeRepeating(std::string_view name, float delay, float interval,
                                          std::function<void()> call) {
    return RunRoutine(name, true, CallRepeatedly(delay, interval, std::move(call)));
}

SequenceHandle Component::RunRoutine(std::string_view name, bool isInvoke, Sequence sequence) {
    if (dying_) return {};
    // Finished routines are cleared out here, which keeps repeated starts from growing the list.
    std::erase_if(routines_, [](const NamedRoutine& each) { return !each.handle.isRunning(); });
    const RoutinePtr routine = Routine::Adopt(std::move(sequence), *this);
    // Listed before it runs, so that it can be stopped from within its first step.
    routines_.push_back({std::string(name), isInvoke, SequenceHandle(routine)});
    Scheduler::Current().Add(routine);
    routine->Continue();
    return SequenceHandle(routine);
}

bool Component::IsInvoking(std::string_view name) const {
    // A finished routine may still be listed, so a matching name alone proves nothing.
    return std::ranges::any_of(routines_, [&](const NamedRoutine& each) {
        return each.isInvoke && each.name == name && each.handle.isRunning();
    });
}

void Component::StopSequence(std::string_view name) {
    StopRoutines(false, &name);
}
void Component::StopAllSequences() {
    StopRoutines(false, nullptr);
}
void Component::CancelInvoke(std::string_view name) {
    StopRoutines(true, &name);
}
void Component::CancelAllInvokes() {
    StopRoutines(true, nullptr);
}

// A null name matches every routine of the given kind.
void Component::StopRoutines(bool isInvoke, const std::string_view* name) {
    // Stopping destroys a frame's locals, which may start or stop others.
    std::vector<SequenceHandle> stopping;
    for (const NamedRoutine& each : routines_) {
        if (each.isInvoke == isInvoke && (!name || each.name == *name)) stopping.push_back(each.handle);
    }
    for (const SequenceHandle& handle : stopping) handle.Stop();
}

}  // namespace sudsway::platform
