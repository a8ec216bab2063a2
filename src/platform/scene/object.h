#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/fwd.h"

namespace sudsway::platform {

/// What outlives an Object so that references to it can tell that it is gone.
struct Lifeline {
    Object* object = nullptr;
    /// Set only while a node is being cloned: the lifeline of this object's copy.
    Lifeline* copy = nullptr;
    int users = 0;

    static Lifeline* Hold(Lifeline* line) {
        if (line) ++line->users;
        return line;
    }
    static void Release(Lifeline* line);
};

/// Anything that a Ref can point to, and that can own subscriptions, tweens, sequences, tasks and timers.
/// Nodes and components are objects; a plain class becomes one by deriving from this. Main thread only.
class Object {
public:
    Object();
    /// A copy is a new object: references to the original stay with the original.
    Object(const Object& original);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Whether listeners added with SubscribeWhileEnabled are called.
    virtual bool isActiveAndEnabled() const { return true; }

private:
    template <typename T>
    friend class Ref;
    friend class CloneScope;

    Lifeline* lifeline_;
};

[[noreturn]] void ThrowNullRef();

/// A reference that reads as null once its target is destroyed. Keep one of these, never a pointer, past a call.
/// `T` is an Object or an interface that an Object implements, and may be incomplete where the Ref is declared.
/// Following a null Ref throws. Within a cloned node, references to the original's parts point to the copy's.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    template <typename U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U& target) { Bind(&target); }
    template <typename U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) { Bind(other.get()); }

    Ref(const Ref& other)
        : line_(Lifeline::Hold(other.line_ && other.line_->copy ? other.line_->copy : other.line_)),
          offset_(other.offset_) {}
    Ref(Ref&& other) noexcept : line_(std::exchange(other.line_, nullptr)), offset_(other.offset_) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(line_, other.line_);
        offset_ = other.offset_;
        return *this;
    }
    ~Ref() {
        if (line_) Lifeline::Release(line_);
    }

    T* get() const {
        if (!line_ || !line_->object) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(line_->object) + offset_);
    }
    T& operator*() const {
        T* target = get();
        if (!target) ThrowNullRef();
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return line_ && line_->object; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    void Bind(T* target) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (!object) return;
        line_ = Lifeline::Hold(object->lifeline_);
        offset_ = reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(object);
    }

    Lifeline* line_ = nullptr;
    /// From the Object to the T, which is the same in a clone.
    std::ptrdiff_t offset_ = 0;
};

/// A member that belongs to one living object, such as a handle to a back end: a copy starts with a fresh one.
template <typename T>
struct NotCloned {
    T value{};

    NotCloned() = default;
    NotCloned(const NotCloned&) {}
    NotCloned& operator=(const NotCloned&) { return *this; }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace sudsway::platform
