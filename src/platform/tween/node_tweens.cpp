/*
 * Animates a node's position, rotation and scale. The public functions pick a Channel and pass it
 * to a shared helper, which builds the tween through TweenProperty or StartTween. Each step is
 * worked out from the value saved at the start, so no error builds up. The closures hold the node
 * by reference, which works because the node is also the target and a tween stops once its target
 * is gone.
 */
#include "platform/tween/node_tweens.h"

#include "platform/scene/random.h"

namespace sudsway::platform {
namespace {

/// One of a node's three-number properties.
struct Channel {
    // Member pointers, so that one helper serves all five properties.
    Vec3 (Node::*get)() const;
    Node& (Node::*set)(Vec3);
};

constexpr Channel kPosition{&Node::position, &Node::SetPosition};
constexpr Channel kLocalPosition{&Node::localPosition, &Node::SetLocalPosition};
constexpr Channel kEuler{&Node::euler, &Node::SetEuler};
constexpr Channel kLocalEuler{&Node::localEuler, &Node::SetLocalEuler};
constexpr Channel kScale{&Node::localScale, &Node::SetLocalScale};

Tween TweenChannel(Node& node, Channel channel, Vec3 to, float duration) {
    const auto get = [&node, channel] { return (node.*channel.get)(); };
    const auto set = [&node, channel](Vec3 value) { (node.*channel.set)(value); };
    return TweenProperty(node, get, set, to, duration);
}

Tween TweenAxis(Node& node, Channel channel, int axis, float to, float duration) {
    const auto get = [&node, channel, axis] { return (node.*channel.get)()[axis]; };
    // Reads all three numbers afresh and changes one, so that TweenMoveX and TweenMoveY can run
    // together without undoing each other.
    const auto set = [&node, channel, axis](float value) {
        Vec3 all = (node.*channel.get)();
        all[axis] = value;
        (node.*channel.set)(all);
    };
    return TweenProperty(node, get, set, to, duration);
}

Tween TweenAngles(Node& node, Channel channel, Vec3 degrees, float duration, RotateMode mode) {
    return StartTween(node, duration, [=, &node](bool relative) -> TweenApply {
        // This mode uses neither the channel nor `relative`. Multiplying on the right turns about
        // the node's own axes, and each step starts from the saved rotation because `share` is a
        // total, not an increment.
        if (mode == RotateMode::LocalAxisAdd) {
            return [=, &node, from = node.localRotation()](float share) {
                node.SetLocalRotation(from * Euler(degrees * share));
            };
        }
        const Vec3 from = (node.*channel.get)();
        Vec3 turn = relative ? degrees : degrees - from;
        // From 350 to 10 the plain difference is -340, which DeltaAngle brings to 20. Beyond360
        // skips this and turns by the full -340.
        if (mode == RotateMode::Shortest && !relative) {
            turn = {DeltaAngle(0, turn.x), DeltaAngle(0, turn.y), DeltaAngle(0, turn.z)};
        }
        return [=, &node](float share) { (node.*channel.set)(from + turn * share); };
    });
}

// The height 4 * arc * (1 - arc) peaks at 1 in mid-arc: with power 3 and two jumps, a share of
// 0.25 gives arc 0.5 and a lift of 3. Fewer than one jump counts as one. The linear ease gives the
// even speed, and a later SetEase replaces it.
Tween Jump(Node& node, Channel channel, Vec3 to, float power, int jumps, float duration) {
    const auto begin = [=, &node](bool relative) -> TweenApply {
        const Vec3 from = (node.*channel.get)();
        const Vec3 end = relative ? from + to : to;
        return [=, &node](float share) {
            const float arc = Repeat(share * static_cast<float>(std::max(jumps, 1)), 1);
            (node.*channel.set)(Lerp(from, end, share) + kUp * (4 * power * arc * (1 - arc)));
        };
    };
    return StartTween(node, duration, begin).SetEase(Ease::Linear);
}

/// Swings through `peakOf(0)`, `peakOf(1)` and so on, each weaker than the last, and back to the start.
template <typename PeakOf>
Tween Swing(Node& node, Channel channel, float duration, int vibrato, PeakOf peakOf) {
    // Ten swings a second for 0.5 seconds make 5 legs. Two is the least that has a peak between
    // start and end.
    const int legs = Clamp(TruncateToInt(static_cast<float>(vibrato) * duration), 2, 1000);
    // The first and last entries stay zero, so the swing starts and ends at rest. With 5 legs the
    // peaks between are scaled by 1, 0.8, 0.6 and 0.4.
    std::vector<Vec3> peaks(legs + 1, Vec3{0});
    for (int i = 1; i < legs; ++i)
        peaks[i] = peakOf(i - 1) * (1 - static_cast<float>(i - 1) / static_cast<float>(legs));

    // The peaks are fixed when the tween is made, so each loop repeats them, while the resting
    // value is read here. Being relative makes no difference.
    const auto begin = [=, &node](bool) -> TweenApply {
        return [=, &node, rest = (node.*channel.get)()](float share) {
            // The power makes the first legs quick and the last slow, like a struck spring.
            const float place = std::pow(Clamp01(share), 0.65f) * static_cast<float>(legs);
            // At share 1 `place` equals `legs`, which would read past the last peak, so the last
            // leg is used at its end.
            const int leg = std::min(static_cast<int>(place), legs - 1);
            const float along = Evaluate(Ease::InOutSine, place - static_cast<float>(leg));
            (node.*channel.set)(rest + Lerp(peaks[leg], peaks[leg + 1], along));
        };
    };
    return StartTween(node, duration, begin).SetEase(Ease::Linear);
}

// Odd swings go to the other side, scaled by elasticity; at 0 they only return to rest. A punch of
// 1 with 5 legs and elasticity 0.5 peaks at 1, -0.4, 0.6 and -0.2.
Tween Punch(Node& node, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Swing(node, channel, duration, vibrato,
                 [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

// Normalizing leaves only the direction random, while `strength` sets the size for each axis; a
// zero there keeps that axis still.
Tween Shake(Node& node, Channel channel, Vec3 strength, float duration, int vibrato) {
    return Swing(node, channel, duration, vibrato,
                 [&](int) { return Normalized(Random::Cosmetic().InsideUnitSphere()) * strength; });
}

}  // namespace

Tween TweenMove(Node& node, Vec3 to, float duration) {
    return TweenChannel(node, kPosition, to, duration);
}
Tween TweenMoveX(Node& node, float to, float duration) {
    return TweenAxis(node, kPosition, 0, to, duration);
}
Tween TweenMoveY(Node& node, float to, float duration) {
    return TweenAxis(node, kPosition, 1, to, duration);
}
Tween TweenMoveZ(Node& node, float to, float duration) {
    return TweenAxis(node, kPosition, 2, to, duration);
}

Tween TweenLocalMove(Node& node, Vec3 to, float duration) {
    return TweenChannel(node, kLocalPosition, to, duration);
}
Tween TweenLocalMoveX(Node& node, float to, float duration) {
    return TweenAxis(node, kLocalPosition, 0, to, duration);
}
Tween TweenLocalMoveY(Node& node, float to, float duration) {
    return TweenAxis(node, kLocalPosition, 1, to, duration);
}
Tween TweenLocalMoveZ(Node& node, float to, float duration) {
    return TweenAxis(node, kLocalPosition, 2, to, duration);
}

Tween TweenScale(Node& node, Vec3 to, float duration) {
    return TweenChannel(node, kScale, to, duration);
}
Tween TweenScale(Node& node, float to, float duration) {
    return TweenScale(node, Vec3{to}, duration);
}
Tween TweenScaleX(Node& node, float to, float duration) {
    return TweenAxis(node, kScale, 0, to, duration);
}
Tween TweenScaleY(Node& node, float to, float duration) {
    return TweenAxis(node, kScale, 1, to, duration);
}
Tween TweenScaleZ(Node& node, float to, float duration) {
    return TweenAxis(node, kScale, 2, to, duration);
}

// With LocalAxisAdd this and TweenLocalRotate do the same, as the channel goes unused.
Tween TweenRotate(Node& node, Vec3 degrees, float duration, RotateMode mode) {
    return TweenAngles(node, kEuler, degrees, duration, mode);
}

Tween TweenLocalRotate(Node& node, Vec3 degrees, float duration, RotateMode mode) {
    return TweenAngles(node, kLocalEuler, degrees, duration, mode);
}

Tween TweenJump(Node& node, Vec3 to, float power, int jumps, float duration) {
    return Jump(node, kPosition, to, power, jumps, duration);
}

// The arcs rise along the up axis of the parent's space, so a tilted parent tilts them too.
Tween TweenLocalJump(Node& node, Vec3 to, float power, int jumps, float duration) {
    return Jump(node, kLocalPosition, to, power, jumps, duration);
}

Tween TweenPunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, kScale, punch, duration, vibrato, elasticity);
}

// Works on the local position, so a moving parent carries the swing along.
Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween TweenPunchRotation(Node& node, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Punch(node, kLocalEuler, degrees, duration, vibrato, elasticity);
}

Tween TweenShakeScale(Node& node, Vec3 strength, float duration, int vibrato) {
    return Shake(node, kScale, strength, duration, vibrato);
}

Tween TweenShakePosition(Node& node, Vec3 strength, float duration, int vibrato) {
    return Shake(node, kLocalPosition, strength, duration, vibrato);
}

Tween TweenShakeRotation(Node& node, Vec3 degrees, float duration, int vibrato) {
    return Shake(node, kLocalEuler, degrees, duration, vibrato);
}

}  // namespace sudsway::platform
