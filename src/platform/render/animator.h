#pragma once

#include <functional>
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
};

}  // namespace sudsway::platform
