#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "runner/hose/water_target.h"

namespace sudsway::platform {
class ChannelCounter;
}

namespace sudsway::meta {

class CarUpgradeManager;

/// A car under a layer of mud, at the end of a level or in the rental yard. The hose's painter takes the mud off;
/// the car turns as the player steers, and announces when little enough is left.
class WashableCar final : public Component, public runner::IWaterTarget {
public:
    static inline StaticEvent<WashableCar&> CarWashed;
    static inline StaticEvent<WashableCar&> RentalCarWashed;
    static inline StaticEvent<WashableCar&> OnCarSold;

    /// Of the model.
    int id = 0;
    /// Degrees a second, for every 6 units that the player stands off the middle.
    Vec3 rotationSpeed{0, 30, 0};
    /// Disabled at first. Its node is the mud layer, which also shows the foam.
    Ref<ChannelCounter> channelCounter;
    Ref<MeshRenderer> carBody;
    Ref<ParticleSystem> foamParticles;
    Material foamMaterial, carDirtMaterial;
    std::vector<Ref<Node>> Wheels;
    /// Optional.
    Ref<Node> progressiveModel;
    int sellPrice = 640;

    bool carWasStarted() const { return carWasStarted_; }
    bool IsRentalCar() const { return isRentalAreaCar_; }
    bool IsMaxLevel(int currentUpgradeLevel) const;

    void SetFoam();
    /// Lays on fresh mud.
    void SetDirty();
    /// Shows or hides the mud layer.
    void SetCleanable(bool isCleanable);
    void SetUpgradeLevel(int level);
    void SetProgressiveModelActive(bool isActive);
    void RotateWheels();
    void StopWheels();
    void Sell() { OnCarSold.Raise(*this); }
    void DebugWash();

    void Hit(float, runner::HoseWater*) override {}
    bool ShowWaterSplashes() const override { return true; }
    bool ShowDirtSplashes() const override { return true; }
    bool PlayHaptic() const override { return false; }

private:
    void Awake() override { FindUpgradeManager(); }
    void Start() override;
    void Update() override;

    void FindUpgradeManager();
    void StartWash();
    Sequence CarDirtCheck();

    Ref<CarUpgradeManager> upgradeManager_;
    bool carWasStarted_ = false;
    bool isRentalAreaCar_ = false;
};

}  // namespace sudsway::meta
