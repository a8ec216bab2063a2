/*
 * Opens and closes an object by scaling it, starting when the level starts. Timer waits for any
 * distance activation and the delay, closes the object and leaves Cycle running beside it, while
 * it goes on watching the distance itself. Once the player is close, Freeze ends the cycle and
 * settles the object in the state it last headed for.
 */
#include "level/behaviours/hideable_object.h"

#include "core/flow/game_manager.h"
#include "level/behaviours/activated_object_with_distance.h"
#include "level/behaviours/nearness.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {
namespace {

constexpr float kFreezeDistance = 6.2f;
constexpr float kWaitAfterPopUp = 0.3f;
constexpr float kWaitAfterOpening = 0.2f;

}  // namespace

void HideableObject::Start() {
    if (!hideableObjectData) return SetEnabled(false);
    if (!hideableObjectData->isUse) return;
    // Taken now, because a frame later a distance activation may have flattened the object.
    initialScale_ = node().localScale();
    core::GameManager::OnLevelStarted.Subscribe(this, [this] { StartSequence(Timer()); });
}

Sequence HideableObject::Timer() {
    colliders_ = node().GetAllInChildren<Collider>();
    const Ref<ActivatedObjectWithDistance> activation = node().Get<ActivatedObjectWithDistance>();
    if (activation && activation->isInUse()) {
        while (!activation->IsPlayerNear()) co_await Seconds(kNearnessInterval);
        // Near only means that the pop-up has begun, so it gets some time before the delay counts.
        co_await Seconds(kWaitAfterPopUp);
    }

    co_await Seconds(hideableObjectData->delay);
    Close(true);
    StartSequence("Cycle", Cycle());
    while (DistanceAhead(node()) >= kFreezeDistance) co_await Seconds(kNearnessInterval);
    Freeze();
}

Sequence HideableObject::Cycle() {
    while (true) {
        co_await Seconds(hideableObjectData->offTime);
        Open();
        // The wait runs from the start of the opening: an onTime of 1 gives 1.2 seconds, of which
        // 0.36 go into growing.
        co_await Seconds(kWaitAfterOpening + hideableObjectData->onTime);
        Close(true);
    }
}

void HideableObject::Freeze() {
    StopSequence("Cycle");
    if (isOpen_) {
        Open();
    } else {
        // Nothing will open it again, so this time the node is switched off too.
        Close(false);
    }
}

void HideableObject::Open() {
    isOpen_ = true;
    sizeTween_.Kill();
    sizeTween_ = TweenScale(node(), initialScale_, kPopSeconds).SetEase(Ease::OutBack, 1.1f).OnComplete(this, [this] {
        SetCollidersEnabled(colliders_, true);
    });
}

void HideableObject::Close(bool keepActive) {
    // Colliders go before the shrinking starts, but in Open they come back only at full size.
    SetCollidersEnabled(colliders_, false);
    isOpen_ = false;
    sizeTween_.Kill();
    sizeTween_ = TweenScale(node(), {initialScale_.x, 0, initialScale_.z}, kPopSeconds)
                     .SetEase(Ease::InBack)
                     .OnComplete(this, [this, keepActive] { node().SetLocalScale(0).SetActive(keepActive); });
}

}  // namespace sudsway::level
