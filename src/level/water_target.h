#pragma once

#include "platform/scene/node.h"
#include "runner/hose/water_target.h"

namespace sudsway::level {

/// A level object that water acts on, and whose answers to the hose never change.
class WaterTarget : public Component, public runner::IWaterTarget {
public:
    struct Answers {
        bool waterSplashes = true;
        bool haptic = false;
    };

    bool ShowWaterSplashes() const override { return answers_.waterSplashes; }
    bool ShowDirtSplashes() const override { return false; }
    bool PlayHaptic() const override { return answers_.haptic; }

protected:
    explicit WaterTarget(Answers answers) : answers_(answers) {}

private:
    Answers answers_;
};

/// A loop that sounds for exactly as long as the stream stays on its object.
class HitSound {
public:
    Ref<AudioSource> source;

    void MarkHit();
    /// For the owner's LateUpdate.
    void EndFrame();

private:
    bool wasHit_ = false;
};

/// Turns its node about its own axes.
class AutoRotate final : public Component {
public:
    /// Degrees a second.
    Vec3 speed{0};

private:
    void Update() override;
};

}  // namespace sudsway::level
