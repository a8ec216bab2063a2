/*
 * Builds a small runner from a body and two legs and animates it with two looping clips of
 * keyframes. The animator picks between them by a parameter whose name comes from the model
 * controller, which also receives the bubbles to switch. The whole figure hangs under a node with
 * a status checker.
 */
#include "content/templates/mascot.h"

#include "content/models/mascot_model.h"
#include "content/models/particle_textures.h"
#include "content/screens/kit/theme.h"
#include "platform/effects/particle_system.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

const Vec3 kPlace{1.3f, 0, -0.1f};
constexpr float kStrideSeconds = 0.44f;
constexpr float kLegSwing = 50;

// The body has its origin at hip height just as the legs do, so legs swing from the hip and the
// body leans about it.
Node& AddLimb(Node& mascot, std::string name, const MeshPtr& mesh, float x) {
    Node& limb = mascot.AddChild(std::move(name), Vec3{x, kMascotHipHeight, 0});
    limb.Add<MeshRenderer>(mesh, Material{.gloss = 0.7f});
    return limb;
}

// One stride there and back, ending on the angle it began with so that the loop does not jump.
// With 50 degrees, the leg is at 50 at the start, at -50 after 0.22 seconds and at 50 again after
// 0.44.
AnimationClip::Track Swing(Node& leg, float degrees) {
    return {.target = leg,
            .euler = {{0, {degrees, 0, 0}}, {kStrideSeconds / 2, {-degrees, 0, 0}}, {kStrideSeconds, {degrees, 0, 0}}}};
}

/// Rises by `height` twice in `seconds`, rocking from side to side.
AnimationClip::Track Bob(Node& body, float seconds, float height, float lean) {
    // The low point is where AddLimb put the body, so the bob rises from its resting place.
    const Vec3 low = kUp * kMascotHipHeight, high = low + kUp * height;
    return {
        .target = body,
        .position = {{0, low}, {seconds * 0.25f, high}, {seconds * 0.5f, low}, {seconds * 0.75f, high}, {seconds, low}},
        .euler = {{0, {lean, 0, 4}}, {seconds / 2, {lean, 0, -4}}, {seconds, {lean, 0, 4}}}};
}

Node& AddBubbles(Node& mascot) {
    auto& bubbles = mascot.AddChild("Bubbles", Vec3{0, 1.7f, -0.6f}).SetLocalEuler({-90, 0, 0}).Add<ParticleSystem>();
    bubbles.rateOverTime = 5;
    bubbles.startSpeed = {0.6f, 1.2f};
    bubbles.startSize = {0.12f, 0.28f};
    bubbles.startColor = theme::kWaterPale;
    // Bubbles keep 85% of the runner's forward speed, so they drift back slowly: at 8 units a
    // second they fall behind by about 1.2.
    bubbles.inheritVelocity = {0, 0, 0.85f};
    bubbles.sizeOverLifetime = {{0, 0.3f}, {0.8f, 1}, {1, 0}};
    bubbles.material.texture = Disc();
    return bubbles.node().SetActive(false);
}

}  // namespace

meta::ProgressiveModelController& AddMascot(Node& character) {
    Node& look = character.AddChild("ProgressiveLook");
    look.Add<meta::ProgressiveStatusChecker>();

    Node& mascot = look.AddChild("Mascot", kPlace);
    Node& body = AddLimb(mascot, "Body", MascotBody(), 0);
    Node& left = AddLimb(mascot, "LeftLeg", MascotLeg(), -0.25f);
    Node& right = AddLimb(mascot, "RightLeg", MascotLeg(), 0.25f);

    auto& animator = mascot.Add<Animator>();
    // Idle has leg tracks of 0 degrees so that the legs come back upright after a run. In Run the
    // legs get opposite signs, which keeps them half a stride apart.
    animator.clips = {
        {.name = "Idle",
         .duration = 2,
         .loop = true,
         .tracks = {Bob(body, 2, 0.04f, 0), Swing(left, 0), Swing(right, 0)}},
        {.name = "Run",
         .duration = kStrideSeconds,
         .loop = true,
         .tracks = {Bob(body, kStrideSeconds, 0.14f, 10), Swing(left, kLegSwing), Swing(right, -kLegSwing)}},
    };

    auto& controller = mascot.Add<meta::ProgressiveModelController>();
    // The clip names here must match those above.
    animator.switches = {{controller.animationParamater, "Run", "Idle"}};
    controller.animator = animator;
    controller.CheckOnStateUpdateChanged = true;
    controller.setActiveObjects = {AddBubbles(mascot)};
    return controller;
}

}  // namespace sudsway::content
