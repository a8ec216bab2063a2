#include "content/templates/small_effects.h"

#include "core/layers.h"
#include "platform/audio/synth.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {

const TexturePtr& DropTexture() {
    static const TexturePtr disc = Texture::Generate(32, 32, [](Vec2 uv) {
        const float shade = 1 - 0.22f * glm::distance(uv, Vec2{0.38f, 0.64f});
        return Color{shade, shade, shade, glm::smoothstep(0.5f, 0.44f, glm::distance(uv, Vec2{0.5f}))};
    });
    return disc;
}

ParticleSystem& AddSpray(Node& parent, std::string name, Vec3 position, const Spray& spray) {
    Node& node = parent.AddChild(std::move(name), position).SetLocalEuler({-90, 0, 0}).SetLayer(core::layer::kDetail);
    auto& drops = node.Add<ParticleSystem>();
    drops.playOnEnable = false;
    drops.loop = spray.burst == 0;
    drops.rateOverTime = spray.rate;
    if (spray.burst > 0) drops.bursts = {{0, spray.burst}};
    drops.shape = {.radius = spray.radius, .angle = spray.angle};
    drops.startColor = spray.color;
    drops.startSpeed = spray.speed;
    drops.startSize = spray.size;
    drops.startLifetime = spray.lifetime;
    drops.gravityModifier = spray.gravity;
    drops.sizeOverLifetime = {{0.4f, 1}, {1, 0}};
    drops.material.texture = DropTexture();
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
    rope.attachments = {{0, solver}, {-1, solver}};
    auto& look = pipe.Add<RopeRenderer>();
    look.radius = 0.17f;
    look.material = {.color = color, .gloss = 0.7f};
    return pipe.Add<runner::HosePump>();
}

AudioSource& AddLoopSource(Node& node, ClipPtr clip) {
    auto& source = node.Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    return source;
}

const ClipPtr& GurgleLoop() {
    static const ClipPtr clip = SynthesiseLoop("gurgle", 1.5f, [](Synth& s) {
        s.Hiss(800, 0.04f, NoiseFilter::BandPass, 3);
        s.Bubbles(0, 1.5f, 26, -5, 2, 0.13f);
    });
    return clip;
}

const ClipPtr& SizzleLoop() {
    static const ClipPtr clip = SynthesiseLoop("sizzle", 1, [](Synth& s) {
        s.Hiss(5200, 0.1f, NoiseFilter::HighPass);
        s.Tremolo(17, 0.4f);
    });
    return clip;
}

}  // namespace sudsway::content
