#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/math.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace sudsway::platform {

struct TweenState;

enum class LoopType {
    Restart,
    Yoyo,
    Incremental,  ///< Each loop goes on from where the last ended.
};

/// What advances a tween.
enum class TweenClock { Game, Unscaled, FixedStep, Manual };

/// A handle to a running animation; dropping it changes nothing, and a handle to one that has ended does nothing.
/// A tween reads its starting value when its delay is over, eases OutQuad unless told otherwise, runs whether or
/// not its target is active, and ends with its target.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value counts from the starting value.
    Tween SetRelative() const;
    Tween SetClock(TweenClock clock) const;
    Tween SetUnscaled() const { return SetClock(TweenClock::Unscaled); }
    Tween SetId(std::string_view id) const;

    // Each callback is dropped when its owner is gone. Without an owner it must touch nothing but the target.
    Tween OnUpdate(const Object* owner, std::function<void()> call) const;
    Tween OnStepComplete(const Object* owner, std::function<void()> call) const;
    Tween OnComplete(const Object* owner, std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const { return OnComplete(nullptr, std::move(call)); }

    bool isActive() const;
    /// The share of its time that has passed, loops included; of the current loop when it loops forever.
    float elapsedShare() const;

    void Pause() const;
    void Play() const;
    /// Jumps to the end and calls OnComplete. A tween that loops forever has no end and is only killed.
    void Complete() const;
    /// Stops where it is, without callbacks.
    void Kill() const;
    /// Moves a tween on by hand.
    void Advance(float seconds) const;

protected:
    friend class TweenChain;
    std::weak_ptr<TweenState> state_;
};

/// Tweens on one timeline, which can be delayed, looped and killed as one. A tween handed to it stops running alone.
class TweenChain : public Tween {
public:
    explicit TweenChain(const Object& target);

    /// After everything so far.
    TweenChain& Append(const Tween& tween);
    /// Together with the last appended.
    TweenChain& Join(const Tween& tween);
    TweenChain& Insert(float atSeconds, const Tween& tween);
    TweenChain& AppendInterval(float seconds);
    TweenChain& AppendCallback(std::function<void()> call);
};

/// The general tween. `begin` runs once, when the delay is over, is told whether the tween is relative, and returns
/// what applies an eased share.
using TweenApply = std::function<void(float share)>;
Tween StartTween(const Object& target, float duration, std::function<TweenApply(bool relative)> begin);

/// Tweens a value of `target` that is reached through `get` and `set`.
template <typename T, typename Get, typename Set>
Tween TweenProperty(const Object& target, Get get, Set set, T to, float duration) {
    return StartTween(target, duration, [=](bool relative) -> TweenApply {
        const T from = get();
        const T end = relative ? from + to : to;
        return [=](float share) { set(share == 1 ? end : Lerp(from, end, share)); };
    });
}

/// Tweens a field of `target`: TweenField(*this, fill, 1, 0.3f).
template <typename T>
Tween TweenField(const Object& target, T& field, std::type_identity_t<T> to, float duration) {
    return TweenProperty<T>(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, duration);
}

/// Hands `set` a number that runs between two values.
Tween TweenFloat(const Object& target, float from, float to, float duration, std::function<void(float)> set);

/// Calls `call` after `delay` seconds of unscaled time; SetClock chooses another clock.
Tween DelayedCall(const Object& owner, float delay, std::function<void()> call);

// A node and each of its components are separate targets.
void KillTweens(const Object& target);
/// Like Tween::Complete, for every tween of `target`.
void CompleteTweens(const Object& target);
void KillTweens(std::string_view id);
bool IsTweening(const Object& target);

}  // namespace sudsway::platform
