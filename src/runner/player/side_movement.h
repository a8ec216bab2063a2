#pragma once

#include "platform/scene/node.h"

namespace sudsway::runner {

/// Steers the character sideways, and at a car also up and down, within limits and against walls.
class SideMovement final : public Component {
public:
    /// The step of the frame in which a mover moves.
    enum class UpdateMode { update, fixedUpdate, lateUpdate };

    float speed = 0;
    /// What is moved.
    Ref<Node> rootObject;
    Ref<RigidBody> rb;
    float XLimitMin = 0, XLimitMax = 0;
    UpdateMode updateMode = UpdateMode::fixedUpdate;
    float swerve_z_multiplier = 3;

    /// Keeps the whole width of the washer on the runway.
    void SetWashingLimits();
    void SetDefaultLimits();
    void Jump();

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    /// `origin` is the point on the floor about which the washer swerves.
    void BeginWashing(Node* origin);
    void EndWashing();
    void MoveTransform(float stepTime);
    void FeelForWalls();
    void Swerve(float steering, float stepTime);
    void ChooseBodyMotion();
    void AllowUpAndDown();

    Ref<Node> swerveOrigin_;
    float tempXLimitMin_ = 0, tempXLimitMax_ = 0;
    bool swerve_ = false;
    bool upDownMovementActive_ = false;
    bool levelContainsAnyWall_ = false;
    /// It holds a fan or a portal.
    bool levelNeedsPhysics_ = false;
};

}  // namespace sudsway::runner
