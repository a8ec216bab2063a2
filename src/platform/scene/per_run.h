#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace sudsway::platform {

/// The values of every PerRun for one App. They are destroyed with it, the newest first.
class RunStorage {
public:
    RunStorage() = default;
    RunStorage(const RunStorage&) = delete;
    RunStorage& operator=(const RunStorage&) = delete;
    ~RunStorage() { Clear(); }

    /// The storage of the current App. Throws when there is none.
    static RunStorage& Current();
    static std::size_t NewSlot();

    void* Find(std::size_t slot) const { return slot < slots_.size() ? slots_[slot] : nullptr; }
    void* Put(std::size_t slot, std::shared_ptr<void> value);
    void Clear();

private:
    std::vector<void*> slots_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> values_;
};

/// A static field that belongs to the running App: each run finds it at its initial value.
///
///     static inline PerRun<bool> SessionStarted;
///     static inline PerRun<float> touchSensitivity{0.35f};
///     *touchSensitivity = 0.1f;
template <typename T>
class PerRun {
public:
    PerRun() = default;
    explicit PerRun(T initial) requires std::is_scalar_v<T> : initial_(initial) {}
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() const {
        RunStorage& storage = RunStorage::Current();
        void* value = storage.Find(slot_);
        return *static_cast<T*>(value ? value : storage.Put(slot_, Make()));
    }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<void> Make() const {
        if constexpr (std::is_scalar_v<T>) {
            return std::shared_ptr<void>(new T(initial_));
        } else {
            return std::shared_ptr<void>(new T());
        }
    }

    std::size_t slot_ = RunStorage::NewSlot();
    std::conditional_t<std::is_scalar_v<T>, T, char> initial_{};
};

/// A single instance: a per-run Ref that is used like a pointer.
///
///     static inline StaticRef<PlayerController> instance;
///     void Awake() override { instance = this; }
template <typename T>
class StaticRef {
public:
    StaticRef& operator=(T* target) {
        *ref_ = target;
        return *this;
    }

    T* get() const { return ref_->get(); }
    T& operator*() const { return **ref_; }
    T* operator->() const { return &**ref_; }
    explicit operator bool() const { return get() != nullptr; }

private:
    PerRun<Ref<T>> ref_;
};

}  // namespace sudsway::platform
