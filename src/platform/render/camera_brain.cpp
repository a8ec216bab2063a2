/*
 * Moves the virtual cameras after their targets and films from the chosen one. In the cameras
 * phase CameraSystem first has each enabled virtual camera Track, then passes the one of highest
 * priority to every brain. Film reads the positions and travel that Track has just left, so this
 * order matters. A change of camera blends from the one being left, or from the last picture if a
 * blend was still running.
 */
#include "platform/render/camera.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace sudsway::platform {

/// Moves the virtual cameras and then the cameras, once everything that they follow has moved.
class CameraSystem final : public System {
public:
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;

    void Run(Phase phase) override {
        // Adds up the physics steps since the last cameras phase: two steps count double, and a
        // frame without any counts as 0.
        if (phase == Phase::Physics) fixedSeconds_ += Time::kFixedStep;
        if (phase != Phase::Cameras) return;

        const bool fixed = !brains.empty() && brains.back()->updateMethod == CameraBrain::UpdateMethod::FixedUpdate;
        const float seconds = fixed ? fixedSeconds_ : Time::Delta();
        // Cleared even when unused, or a later change to FixedUpdate would start with a huge step.
        fixedSeconds_ = 0;

        VirtualCamera* chosen = nullptr;
        for (VirtualCamera* camera : cameras) {
            camera->Track(seconds);
            // Equal priority goes to the later one in the list, which is the one enabled last.
            if (!chosen || camera->priority >= chosen->priority) chosen = camera;
        }
        for (CameraBrain* brain : brains) brain->Film(chosen, seconds);
    }

private:
    float fixedSeconds_ = 0;
};

namespace {

/// A lag has shrunk to a twentieth after this many time constants.
constexpr float kTimeConstantsToCatchUp = 3;

/// The lag after the goal has moved evenly by `moved`. Being exact, it does not flutter with the frame time.
float LagAfter(float lag, float moved, float damping, float seconds) {
    if (damping <= 0) return 0;
    // No time has passed, so the camera stays put. The lag is camera minus goal, and shrinks by
    // what the goal moved.
    if (seconds <= 0) return lag - moved;
    const float elapsed = seconds * kTimeConstantsToCatchUp / damping;
    // With no lag, a move of 1, damping 0.3 and 0.1 seconds, `elapsed` is 1 and the new lag about
    // -0.63. `expm1` stays precise when `elapsed` is tiny.
    return lag * std::exp(-elapsed) + moved * std::expm1(-elapsed) / elapsed;
}

}  // namespace

void VirtualCamera::OnEnable() {
    Snap();
    System::Get<CameraSystem>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(System::Get<CameraSystem>().cameras, this);
}

void VirtualCamera::Track(float seconds) {
    if (follow) {
        const Vec3 goal = follow->position() * followWeight + followOffset;
        for (int axis = 0; axis < 3; ++axis) {
            // After Snap or with a new target there is no earlier goal to compare with, so the
            // camera goes straight to its place.
            lag_[axis] = tracking_ && follow == followed_
                             ? LagAfter(lag_[axis], goal[axis] - lastGoal_[axis], damping[axis], seconds)
                             : 0;
        }
        lastGoal_ = goal;
        node().SetPosition(goal + lag_);
    }
    // Zero after Snap, so that a teleport doesn't drag the start of a blend along.
    travel_ = tracking_ ? node().position() - lastPosition_ : Vec3{0};
    lastPosition_ = node().position();
    followed_ = follow;
    tracking_ = true;
    if (lookAt) node().LookAt(lookAt->position() + lookOffset);
}

VirtualCamera* CameraBrain::activeCamera() const {
    return active_.get();
}

bool CameraBrain::isBlending() const {
    return blendLeft_ > 0;
}

void CameraBrain::OnEnable() {
    System::Get<CameraSystem>().brains.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(System::Get<CameraSystem>().brains, this);
}

void CameraBrain::BeginBlend() {
    // An interrupted blend goes on from what is on the screen.
    outgoing_ = isBlending() ? nullptr : active_;
    from_ = *shown_;
    // Comes after the isBlending check above, which has to see the blend that is being
    // interrupted.
    blendLeft_ = blendSeconds;
}

void CameraBrain::Film(VirtualCamera* chosen, float seconds) {
    // The first shot is a cut, as nothing has been shown to blend from. BeginBlend runs before
    // `active_` changes because it takes the old camera from there.
    if (chosen && chosen != active_.get() && shown_) BeginBlend();
    active_ = chosen;
    // Without a positive blend time nothing is left here, which makes the change a cut and keeps
    // the division below away from zero.
    blendLeft_ = chosen ? Clamp(blendLeft_ - seconds, 0, std::max(blendSeconds, 0.f)) : 0;
    if (!chosen) return;

    const auto shotOf = [](const VirtualCamera& camera) {
        return Shot{camera.node().position(), camera.node().rotation(), camera.fieldOfView};
    };
    Shot shot = shotOf(*chosen);
    if (isBlending()) {
        if (outgoing_) {
            // A disabled camera has left the system's list and would freeze. One still enabled was
            // tracked already, and a second time would advance its lag twice.
            if (!outgoing_->isActiveAndEnabled()) outgoing_->Track(seconds);
            from_ = shotOf(*outgoing_);
        } else {
            // The starting point travels with the goal, or a running player would leave the picture.
            from_.position += chosen->travel_;
        }
        // With 0.15 of 0.6 seconds left the share is 0.75, eased to about 0.84.
        const float share = glm::smoothstep(0.f, 1.f, 1 - blendLeft_ / blendSeconds);
        shot = {Lerp(from_.position, shot.position, share), glm::slerp(from_.rotation, shot.rotation, share),
                Lerp(from_.fieldOfView, shot.fieldOfView, share)};
    }

    shown_ = shot;
    node().SetPosition(shot.position).SetRotation(shot.rotation);
    if (auto* camera = node().Get<Camera>()) {
        camera->fieldOfView = shot.fieldOfView;
        camera->farPlane = chosen->farPlane.value_or(camera->farPlane);
    }
}

}  // namespace sudsway::platform
