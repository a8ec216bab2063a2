#pragma once

#include "level/water_target.h"
#include "runner/hose/hose_water.h"

namespace sudsway::level {

/// The ring that the character and the stream go into.
class PortalEnterance final : public WaterTarget {
public:
    /// With the length of stream that is left beyond the ring.
    Event<float> OnGotHit;
    Event<Node&, Vec3> OnTeleportObject;

    PortalEnterance() : WaterTarget({.waterSplashes = false}) {}

    /// Moves `object` to the exit along the axes that are 1.
    void Teleport(Node& object, Vec3 axes);
    void Hit(float hitPower, runner::HoseWater* water) override;
};

/// The ring that they come out of.
class PortalExit final : public Component {
public:
    Ref<runner::HoseWater> water;

    /// For this frame.
    void ShowWater(float passed);

private:
    void Start() override;
    void LateUpdate() override;

    float baseWaterLength_ = 0;
    bool waterVisible_ = false;
};

/// Joins the two rings.
class Portal final : public Component {
public:
    Ref<PortalEnterance> portalEnterance;
    Ref<PortalExit> portalExit;

private:
    void Start() override;
    void PassWater(float passed);
    void MoveToExit(Node& object, Vec3 axes) const;
};

}  // namespace sudsway::level
