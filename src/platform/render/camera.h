#pragma once

#include <array>
#include <optional>

#include "platform/scene/node.h"

namespace sudsway::platform {

struct Ray {
    Vec3 origin, direction;
};

/// Films the world along its node's z axis.
class Camera final : public Component {
public:
    /// Vertical, on a 9:16 screen. A taller screen sees more above and below and the same width.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 200;
    LayerMask cullingMask = kAllLayers;
    /// How far each layer is drawn; 0 means up to the far plane.
    std::array<float, 32> layerDistances{};
    /// What the camera films up close, such as the character and its hands. Nothing else comes between the two: a
    /// thing fades out as a whole as it nears, and is gone before any of it reaches as far as the subject's hands.
    Ref<Node> subject;
    /// The layers of the subject's hands. A hand stays whole wherever it reaches, also on something that it let go
    /// of, which then no longer keeps things off; what a hand holds is not the subject's, and fades as it passes.
    LayerMask handLayers = 0;

    /// The enabled camera, or null.
    static Camera* Main();

    /// x and y in canvas units; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// Half the width and height of what is seen one unit ahead.
    Vec2 HalfExtent() const;
    /// Whether `node` is drawn as a part of the subject, which never fades.
    bool IsOfSubject(const Node& node) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes its node and all below it one thing to a camera's subject: its parts, effects and labels fade as one, by the
/// part of it that is nearest to the camera. A FadeGroup further down begins a thing of its own. Without one above it,
/// each node is a thing by itself.
class FadeGroup final : public Component {
public:
    /// The node of the thing that `part` belongs to.
    static const Node& ThingOf(const Node& part);
};

/// A place to film from. The CameraBrain blends to the enabled one of highest priority, the latest among equals.
class VirtualCamera final : public Component {
public:
    int priority = 0;
    float fieldOfView = 60;
    /// When set, the Camera takes it over.
    std::optional<float> farPlane;
    /// When set, this node's position is the target's plus `followOffset`, in world axes.
    Ref<Node> follow;
    Vec3 followOffset{0};
    /// Per axis, the share of the target's position that is followed.
    Vec3 followWeight{1};
    /// Per axis, roughly the seconds it takes to catch up.
    Vec3 damping{0};
    /// When set, this node turns to the target.
    Ref<Node> lookAt;
    Vec3 lookOffset{0};

    /// Drops the lag behind the target at the next frame, as after a teleport.
    void Snap() { tracking_ = false; }

private:
    friend class CameraBrain;
    friend class CameraSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);

    bool tracking_ = false;
    Ref<Node> followed_;
    Vec3 lastGoal_{0}, lastPosition_{0};
    /// How far the camera moved in this frame.
    Vec3 travel_{0};
    /// From where the camera should be to where it is.
    Vec3 lag_{0};
};

/// Drives the Camera on its node from the virtual cameras.
class CameraBrain final : public Component {
public:
    /// The step in which the followed nodes move. Damping and blends keep the same time, so that those hold still.
    enum class UpdateMethod { LateUpdate, FixedUpdate };

    UpdateMethod updateMethod = UpdateMethod::LateUpdate;
    float blendSeconds = 0.6f;

    VirtualCamera* activeCamera() const;
    bool isBlending() const;

private:
    friend class CameraSystem;

    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Film(VirtualCamera* chosen, float seconds);
    void BeginBlend();

    Ref<VirtualCamera> active_;
    /// The camera being left, which goes on following its target. Without one the blend starts from `from_`.
    Ref<VirtualCamera> outgoing_;
    Shot from_;
    std::optional<Shot> shown_;
    float blendLeft_ = 0;
};

}  // namespace sudsway::platform
