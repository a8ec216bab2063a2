/*
 * Moves scenery without end: a steady drift, a swing stepped frame by frame, and a looping tween
 * between two points.
 */
#include "meta/scenery/movers.h"

#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::meta {
namespace {

constexpr float kSwingDegrees = 60;
constexpr float kSwingDegreesPerSecond = 30;
constexpr float kPathSeconds = 1;

}  // namespace

void AutoMove::Update() {
    node().Translate(speed * Time::Delta());
}

Sequence AutoMove::RotateLoop() {
    for (float direction = 1;; direction = -direction) {
        for (float left = kSwingDegrees; left > 0;) {
            // The last step is cut to what is left, so each swing turns 60 degrees, in about two
            // seconds, and frame times do not make the angle creep.
            const float turn = std::min(kSwingDegreesPerSecond * Time::Delta(), left);
            node().Rotate({0, direction * turn, 0});
            left -= turn;
            co_await NextFrame();
        }
    }
}

void MovePath::Start() {
    // The first marker is not read; the travel starts from wherever the node stands.
    const Vec3 end = pathObjects.size() > 1 ? pathObjects[1]->localPosition() : Vec3{0};
    TweenLocalMove(node(), end, kPathSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, oneWay ? LoopType::Restart : LoopType::Yoyo);
}

}  // namespace sudsway::meta
