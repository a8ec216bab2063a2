/*
 * Makes particle sprays, splinter bursts and hoses for other builders to place. AddSpray turns a
 * Spray into a particle system that stays still until it is played, and AddShards starts from such
 * a spray and overrides its look. The functions return the live component, so callers go on to
 * adjust its angle, look or stiffness.
 */
#include "content/templates/small_effects.h"

#include "content/models/particle_textures.h"
#include "core/layers.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {

ParticleSystem& AddSpray(Node& parent, std::string name, Vec3 position, const Spray& spray) {
    Node& node = parent.AddChild(std::move(name), position).SetLocalEuler({-90, 0, 0}).SetLayer(core::layer::kDetail);
    auto& drops = node.Add<ParticleSystem>();
    drops.playOnEnable = false;
    // A spray either runs on at `rate` or fires a single burst; leaving `burst` at 0 chooses the
    // first.
    drops.loop = spray.burst == 0;
    drops.rateOverTime = spray.rate;
    if (spray.burst > 0) drops.bursts = {{0, spray.burst}};
    drops.shape = {.radius = spray.radius, .angle = spray.angle};
    drops.startColor = spray.color;
    drops.startSpeed = spray.speed;
    drops.startSize = spray.size;
    drops.startLifetime = spray.lifetime;
    drops.gravityModifier = spray.gravity;
    // Drops keep their full size for the first 40 percent of their life, then shrink to nothing:
    // one that lives 1 second starts shrinking at 0.4.
    drops.sizeOverLifetime = {{0.4f, 1}, {1, 0}};
    drops.material.texture = Disc();
    return drops;
}

ParticleSystem& AddShards(Node& parent, Vec3 position, Color color) {
    static const MeshPtr splinter =
        MeshBuilder().Extrude({{-0.5f, -0.35f}, {0.5f, -0.2f}, {-0.1f, 0.6f}}, 0.16f, 0).Build();
    ParticleSystem& shards = AddSpray(parent, "Shards", position,
                                      {.color = color,
                                       .burst = 26,
                                       .speed = {4, 9},
                                       .size = {0.35f, 0.8f},
                                       .lifetime = {0.6f, 0.9f},
                                       .angle = 70,
                                       .radius = 0.9f,
                                       .gravity = 2});
    shards.look = ParticleSystem::Look::Mesh;
    shards.mesh = splinter;
    shards.startRotation = {0, 360};
    shards.rotationSpeed = {-500, 500};
    // Replaces the whole material, which also drops the round Disc texture that AddSpray put on
    // it. The colour survives, as it is held in `startColor`.
    shards.material = {.gloss = 1};
    return shards;
}

runner::HosePump& AddPipe(Node& parent, std::vector<Vec3> path, Color color) {
    Node& solver = parent.AddChild("Solver");
    solver.Add<RopeSolver>();
    Node& pipe = solver.AddChild("Pipe");
    Rope& rope = pipe.Add<Rope>();
    rope.path = std::move(path);
    rope.segments = 18;
    rope.stiffness = 0.6f;
    // Index 0 is the first point of the rope and -1 the last; both are fixed to the solver's node.
    rope.attachments = {{0, solver}, {-1, solver}};
    auto& look = pipe.Add<RopeRenderer>();
    look.radius = 0.17f;
    look.material = {.color = color, .gloss = 0.7f};
    return pipe.Add<runner::HosePump>();
}

}  // namespace sudsway::content
