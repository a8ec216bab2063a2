/*
 * Runs the tweens and implements their handles. StartTween puts a new state into the list of
 * TweenSystem, which steps it by the time of its clock and drops it once it has ended. Tween holds
 * only a weak pointer, so its setters go through Edit, which changes nothing when the state is
 * gone. A chain is itself a tween in that list; Insert takes a tween out of the list and gives it
 * to the chain, which drives it from then on.
 */
#include "platform/tween/tween.h"

#include "platform/scene/app.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_state.h"

namespace sudsway::platform {
namespace {

using StatePtr = std::shared_ptr<TweenState>;

// `elapsed` counts the delay but Seek does not: with a delay of 0.5, an elapsed 0.6 seeks to 0.1.
void AdvanceState(TweenState& tween, double seconds) {
    tween.elapsed += seconds;
    if (tween.elapsed + FrameClock::kTolerance >= tween.delay) tween.Seek(tween.elapsed - tween.delay);
}

class TweenSystem final : public System {
public:
    /// A tween that has moved into a chain leaves a null here until the next sweep.
    std::vector<StatePtr> tweens;

    void Run(Phase phase) override {
        // Fixed-step tweens move before physics, by a constant step. Manual is matched nowhere in
        // this method, which leaves such tweens to Tween::Advance.
        if (phase == Phase::BeforePhysics) Advance(TweenClock::FixedStep, Time::kFixedStep);
        if (phase != Phase::Tweens) return;

        // The count is taken first, so a tween started by a callback waits for the next run.
        // Indexes stay valid when the list grows, where iterators might not.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Runs(i, TweenClock::Game)) Step(i, Time::Delta());
            if (Runs(i, TweenClock::Unscaled)) Step(i, Time::UnscaledDelta());
        }
        // Ended tweens of every clock leave here, after the loop, so that no index shifts during a
        // pass.
        std::erase_if(tweens, [](const StatePtr& tween) { return !tween || !tween->isActive(); });
    }

    /// Calls `act` with each tween that is running now and that `matches`.
    template <typename Matches, typename Act>
    void ForEach(Matches matches, Act act) {
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (tweens[i] && tweens[i]->isActive() && matches(*tweens[i])) act(Tween(tweens[i]));
        }
    }

private:
    bool Runs(std::size_t index, TweenClock clock) const {
        const TweenState* tween = tweens[index].get();
        return tween && tween->clock == clock && !tween->paused && tween->isActive();
    }

    void Advance(TweenClock clock, float seconds) {
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (Runs(i, clock)) Step(i, seconds);
        }
    }

    void Step(std::size_t index, float seconds) {
        // This copy keeps the state alive while its callbacks run, even if one moves the tween
        // into a chain and so clears the slot.
        const StatePtr tween = tweens[index];
        try {
            AdvanceState(*tween, seconds);
        } catch (...) {
            // A throwing setter or callback ends only its own tween; the others still get their
            // step.
            App::ReportException("a tween");
            tween->killed = true;
        }
    }
};

TweenSystem& Tweens() {
    return System::Get<TweenSystem>();
}

auto Targets(const Object& target) {
    return [&target](const TweenState& tween) { return tween.target == &target; };
}

template <typename Change>
Tween Edit(const std::weak_ptr<TweenState>& state, Change change) {
    if (const StatePtr tween = state.lock()) change(*tween);
    return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Edit(state_, [&](TweenState& tween) {
        tween.ease = ease;
        tween.overshoot = overshoot;
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Edit(state_, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit(state_, [&](TweenState& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit(state_, [&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

// Read once, when `begin` runs, so it has to be set before the delay is over.
Tween Tween::SetRelative() const {
    return Edit(state_, [](TweenState& tween) { tween.relative = true; });
}

Tween Tween::SetClock(TweenClock clock) const {
    return Edit(state_, [&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::SetId(std::string_view id) const {
    return Edit(state_, [&](TweenState& tween) { tween.id = id; });
}

Tween Tween::OnUpdate(const Object* owner, std::function<void()> call) const {
    return Edit(state_, [&](TweenState& tween) { tween.onUpdate = {owner, std::move(call)}; });
}

Tween Tween::OnStepComplete(const Object* owner, std::function<void()> call) const {
    return Edit(state_, [&](TweenState& tween) { tween.onStepComplete = {owner, std::move(call)}; });
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> call) const {
    return Edit(state_, [&](TweenState& tween) { tween.onComplete = {owner, std::move(call)}; });
}

bool Tween::isActive() const {
    const StatePtr tween = state_.lock();
    return tween && tween->isActive();
}

// With 2 seconds a loop, 4 loops and a delay of 1, an elapsed 4 is 1.5 cycles, which gives 0.375;
// looping forever it gives 0.5.
float Tween::elapsedShare() const {
    const StatePtr tween = state_.lock();
    if (!tween || tween->duration <= 0) return 1;
    const double cycles = std::max(tween->elapsed - tween->delay, 0.0) / tween->duration;
    return Clamp01(static_cast<float>(tween->loops < 0 ? cycles - std::floor(cycles) : cycles / tween->loops));
}

void Tween::Pause() const {
    Edit(state_, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    Edit(state_, [](TweenState& tween) { tween.paused = false; });
}

void Tween::Complete() const {
    Edit(state_, [](TweenState& tween) {
        if (tween.loops < 0) tween.killed = true;
        if (!tween.isActive()) return;
        tween.elapsed = tween.delay + tween.totalDuration();
        tween.Seek(tween.totalDuration());
    });
}

void Tween::Kill() const {
    Edit(state_, [](TweenState& tween) { tween.killed = true; });
}

// Neither pause nor clock is looked at, so a tween on another clock gets this time on top of its
// own.
void Tween::Advance(float seconds) const {
    Edit(state_, [&](TweenState& tween) {
        if (tween.isActive()) AdvanceState(tween, seconds);
    });
}

// Linear, because the eased share of the chain becomes the time its links see.
TweenChain::TweenChain(const Object& target) : Tween(StartTween(target, 0, {}).SetEase(Ease::Linear)) {}

// After appending tweens of 1 and 2 seconds, `lastAppend` is 1 and the duration 3, so Join starts
// at 1 and Append at 3.
TweenChain& TweenChain::Append(const Tween& tween) {
    Edit(state_, [](TweenState& chain) { chain.lastAppend = chain.duration; });
    return Join(tween);
}

TweenChain& TweenChain::Join(const Tween& tween) {
    Edit(state_, [&](const TweenState& chain) { Insert(static_cast<float>(chain.lastAppend), tween); });
    return *this;
}

TweenChain& TweenChain::Insert(float atSeconds, const Tween& tween) {
    const StatePtr chain = state_.lock(), link = tween.state_.lock();
    if (!chain || !link) return *this;
    // Nulled rather than erased, because a pass over the list may be under way. Left in, the tween
    // would be advanced twice.
    std::ranges::replace(Tweens().tweens, link, nullptr);
    // A timeline has an end.
    link->loops = std::max(link->loops, 1);
    // The link's delay becomes part of its start: inserted at 1 with a delay of 0.5, it starts at
    // 1.5.
    const double start = atSeconds + link->delay;
    // Sorted by start, with equal starts in the order they were added; ShowLinks depends on it.
    chain->links.insert(std::ranges::upper_bound(chain->links, start, {}, &TweenState::Link::start), {start, link});
    // Reads the link's length now, so its loops and delay must be set before it is handed over.
    chain->duration = std::max(chain->duration, start + link->totalDuration());
    return *this;
}

TweenChain& TweenChain::AppendInterval(float seconds) {
    Edit(state_,
         [&](TweenState& chain) { chain.lastAppend = std::exchange(chain.duration, chain.duration + seconds); });
    return *this;
}

TweenChain& TweenChain::AppendCallback(std::function<void()> call) {
    Edit(state_, [&](const TweenState& chain) {
        if (chain.target) Append(StartTween(*chain.target, 0, {}).OnComplete(std::move(call)));
    });
    return *this;
}

Tween StartTween(const Object& target, float duration, std::function<TweenApply(bool)> begin) {
    auto tween = std::make_shared<TweenState>();
    tween->target = &target;
    tween->duration = duration > 0 ? duration : 0;
    tween->begin = std::move(begin);
    Tweens().tweens.push_back(tween);
    return Tween(tween);
}

Tween TweenFloat(const Object& target, float from, float to, float duration, std::function<void(float)> set) {
    return TweenProperty<float>(
        target, [from] { return from; }, std::move(set), to, duration);
}

// The wait is the tween's duration, not its delay, so elapsedShare tells how much of it has
// passed.
Tween DelayedCall(const Object& owner, float delay, std::function<void()> call) {
    return StartTween(owner, delay, {}).SetUnscaled().OnComplete(std::move(call));
}

// Searches the list only, so a tween inside a chain is not found by its own target; the chain is
// found by the chain's.
void KillTweens(const Object& target) {
    Tweens().ForEach(Targets(target), std::mem_fn(&Tween::Kill));
}

void CompleteTweens(const Object& target) {
    Tweens().ForEach(Targets(target), std::mem_fn(&Tween::Complete));
}

// Tweens without an id hold an empty one, so an empty argument matches none instead of all of
// those.
void KillTweens(std::string_view id) {
    Tweens().ForEach([id](const TweenState& tween) { return !id.empty() && tween.id == id; },
                     std::mem_fn(&Tween::Kill));
}

bool IsTweening(const Object& target) {
    bool found = false;
    Tweens().ForEach(Targets(target), [&](const Tween&) { found = true; });
    return found;
}

}  // namespace sudsway::platform
