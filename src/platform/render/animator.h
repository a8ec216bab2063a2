#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace sudsway::platform {

/// Keyed motion of some nodes, in 3D or in the UI.
struct AnimationClip {
    /// A channel without keys is left alone.
    struct Track {
        Ref<Node> target;
        Keyframes<Vec3> position, euler, scale;
    };

    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<Track> tracks;
    /// The clip that follows when this one ends; empty to hold the last pose.
    std::string next;
};

/// Plays named clips and blends between them. The first clip plays from the start.
class Animator final : public Component {
public:
    /// A parameter that chooses between two clips.
    struct Switch {
        std::string parameter, whenTrue, whenFalse;
    };

    std::vector<AnimationClip> clips;
    std::vector<Switch> switches;
    float speed = 1;
    float blendSeconds = 0.12f;

    /// Blends to the clip of that name. An unknown name is logged and ignored.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view parameter, bool value);
    /// Cuts to the start of a clip.
    void Play(std::string_view name);
    void Play(std::string_view name, bool loop);

    std::string_view currentClip() const;
    float DurationOf(std::string_view name) const;

private:
    friend class AnimationSystem;

    /// Where a node of the current clip was when the blend to it began.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Null for an unknown name.
    const AnimationClip* Find(std::string_view name) const;
    bool Begin(std::string_view name, float blend);
    void Advance(float seconds);
    void ApplyPose();

    std::size_t current_ = 0;
    float time_ = 0;
    /// Overrides the clip's own setting.
    std::optional<bool> loop_;
    /// The last pose has been set, and the nodes are free for others to move.
    bool finished_ = false;
    float blendLeft_ = 0;
    /// By track.
    std::vector<Pose> blendFrom_;
    std::map<std::string, bool, std::less<>> parameters_;
};

}  // namespace sudsway::platform
