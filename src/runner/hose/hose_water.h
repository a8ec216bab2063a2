#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "runner/hose/water_trail.h"

namespace sudsway::runner {

/// The stream of one hand. Every frame it finds what it hits, shortens itself to that, and announces it.
class HoseWater final : public Component {
public:
    static constexpr float DEFAULT_WATER_LENGTH = 10;
    static constexpr float BASE_WATER_WIDTH = 1;
    static constexpr float DEFAULT_WATER_GRAVITY = 0;

    /// Raised once a frame by every stream that hits something, while the level runs.
    static inline StaticEvent<Node&> OnWaterHitTarget;

    /// What the length stat adds.
    float BonusWaterLength = 0;
    /// For a relay's stream: where its water has been.
    WaterTrail trail;

    /// Gives the ray its height.
    Ref<Node> raycastOrigin;
    /// The jet. Its particles travel one unit in a unit of their time, so their lifetime is its length.
    std::vector<Ref<ParticleSystem>> waterParticles;
    /// Its sub-emitters are the water splash and the dirt splash.
    Ref<ParticleSystem> mainWaterParticle;
    Ref<ParticleSystem> brightnessWaterParticle, speedWaterParticle;
    /// Optional; shown for washing a car.
    Ref<Node> hosePainter;
    /// Kept at the stream's end.
    Ref<Node> waterTipGO;

    /// How far the stream reaches when it hits nothing.
    float BaseWaterLength() const;
    float length() const { return length_; }
    float brightness() const { return brightness_; }
    bool isPaused() const { return isPaused_; }
    bool isSplashing() const;

    void SetWidth(float width) { width_ = width; }
    void SetBrightness(float brightness) { brightness_ = brightness; }
    void SetRate(float rate) { rate_ = rate; }

    void ShowWaterSplashes(bool show);
    void ShowDirtSplashes(bool show);
    void SetSplashColor(Color color);
    /// From now until the scene ends the stream aims freely and paints where it lands.
    void SetCarWashing();
    /// A paused stream emits nothing and hits nothing.
    void Pause(bool paused);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void CastRay();
    void ApplyLength();
    void ApplyWidth();

    float length_ = 0, prevLength_ = -1;
    float width_ = 0, brightness_ = 0, rate_ = 0;
    bool isPaused_ = false;
    bool washingCar_ = false;
};

/// Makes a stream sputter while the character stands on an electrified floor.
class WaterActionController final : public Component {
public:
    Ref<HoseWater> hoseWater;

    void Electrify(bool on);

private:
    Sequence ElectrifyCor();
};

}  // namespace sudsway::runner
