#pragma once

#include <string>
#include <vector>

#include "platform/tween/tween.h"

namespace sudsway::platform {

/// A running tween or chain.
struct TweenState {
    struct Callback {
        Ref<const Object> owner;
        bool owned = false;
        std::function<void()> call;

        Callback() = default;
        Callback(const Object* callOwner, std::function<void()> function)
            : owner(callOwner), owned(callOwner), call(std::move(function)) {}
        void operator()() const;
    };

    /// A tween within a chain.
    struct Link {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Object> target;
    std::function<TweenApply(bool)> begin;
    TweenApply apply;
    std::vector<Link> links;
    Callback onUpdate, onStepComplete, onComplete;
    std::string id;

    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Curve curve;
    TweenClock clock = TweenClock::Game;
    bool relative = false;

    /// Since it was made, the delay included.
    double elapsed = 0;
    /// In a chain: where the last appended tween starts.
    double lastAppend = 0;
    int loopsDone = 0;
    bool paused = false;
    bool finished = false;
    bool killed = false;

    bool isActive() const { return !finished && !killed && target; }
    double totalDuration() const;

    /// Shows the tween as it is `time` seconds after its delay, and calls what is due.
    void Seek(double time);

private:
    void Show(int loop, float share);
    void ShowLinks(double time);
};

}  // namespace sudsway::platform
