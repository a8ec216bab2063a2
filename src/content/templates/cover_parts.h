#pragma once

#include "level/covers/cover.h"
#include "level/covers/cover_effects.h"
#include "level/covers/rope_tear.h"
#include "platform/effects/rope.h"
#include "platform/services/feedback_player.h"

// What the templates of gates and of bottles are both built from.

namespace sudsway::content {

/// Material orders, so that a cover draws over what it covers and under the labels.
inline constexpr int kCoverOrder = -2, kUnderCoverOrder = -3;

AudioSource& AddLoopSound(Node& node, ClipPtr loop);

/// Makes `node` a cover of this class, with the sound that water makes on it.
template <typename Part>
Part& AddCover(Node& node, ClipPtr hitSound) {
    node.name = "Cover";
    Part& part = node.Add<Part>();
    part.hitAudio = AddLoopSound(node, std::move(hitSound));
    return part;
}

Material MudMaterial();
Material SudsMaterial();
Material IceMaterial();
Material SnowMaterial();

/// Flames that rise from a floor of this size in x and z.
Node& AddFlames(Node& cover, Vec2 floor, float height);
/// Water that leaves along the node's z axis once it is played.
ParticleSystem& AddDrops(Node& node, float rate, float speed);
ParticleSystem& AddSteam(Node& cover, Vec3 place);
/// The particles of a block of ice that stands on the cover's node.
level::Ice AddIceEffects(Node& cover, Vec3 size);

struct BubblePlace {
    Vec3 at;
    float radius;
};
level::Foam AddFoam(Node& cover, MeshRenderer& suds, const std::vector<BubblePlace>& bubbles);

/// Lets the ropes below `cover` be simulated.
void AddRopeSolver(Node& cover);
/// A rope or a chain along `path`, still without its attachment targets.
level::RopeTear& AddTearableRope(Node& cover, RopeRenderer::Style style, std::vector<Vec3> path);
/// Pins the next end of the rope, first its start and then its end.
void PinEnd(level::RopeTear& tear, Node& target);

struct CoverGauge {
    Slider& slider;
    Text& name;
};
/// A bar with the cover's name on it, for a world canvas of scale 1.
CoverGauge AddCoverGauge(Node& canvas, float height, float width);
/// A world canvas of scale 1.
Node& AddSignCanvas(Node& object, float z);
/// A label on such a canvas, whose font size counts tenths of a unit.
Text& AddSignLabel(Node& canvas, float height, float fontSize);

/// A sound and a shower of sparkles, `radius` about a point `height` above `object`.
FeedbackPlayer& AddSparkleFeedback(Node& object, ClipPtr sound, Color color, float height, float radius);

}  // namespace sudsway::content
