/*
 * Turns the stored births of particles into what is drawn this frame. SpriteOf works out one
 * particle's place, speed, size and colour from its age alone, and Sprites does so for the whole
 * system. Submit draws the result in the world as quads or meshes, while SubmitOverlay draws it
 * flat among the UI; IsUnderOverlay makes Submit step aside there. Both reuse the buffers in the
 * system's state, so each call overwrites what the last one left.
 */
#include "platform/effects/particle_system.h"

namespace sudsway::platform {
namespace {

/// Below this, drag is too small to divide by.
constexpr float kLeastDrag = 0.01f;

// Made at the first call and shared by all systems. It is solid to 0.55 of the way from the centre
// to an edge and clear from 0.97, so the quad's border never shows.
const TexturePtr& SoftDot() {
    constexpr int kSize = 32;
    constexpr float kSolidRadius = 0.55f;
    static const TexturePtr dot = Texture::Generate(kSize, kSize, [](Vec2 uv) {
        return kWhite.WithAlpha(1 - glm::smoothstep(kSolidRadius, 0.97f, glm::length(uv * 2.f - 1.f)));
    });
    return dot;
}

/// Two triangles for every four vertices.
std::span<const std::uint32_t> QuadIndices(std::size_t vertexCount, std::vector<std::uint32_t>& indices) {
    indices.clear();
    for (std::uint32_t at = 0; at < vertexCount; at += 4) {
        indices.insert(indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
    return indices;
}

}  // namespace

ParticleSystem::Sprite ParticleSystem::SpriteOf(const Particle& particle, const Frame& frame) const {
    // The age comes from the time left: with a lifetime of 2 and a death 0.5 from now, it is 1.5.
    // The clamp holds a particle that is overdue at its last moment.
    const float age =
        Clamp(particle.lifetime - static_cast<float>(particle.death - state_->clock), 0, particle.lifetime);
    // What is left of the start velocity, and the distances covered per unit of it and per unit of gravity.
    float speedLeft = 1;
    float coast = age;
    float fall = age * age / 2;
    // Drag slows a particle exponentially, and these are the exact integrals of that. With a drag
    // of 1 and an age of 1, speedLeft is 0.37, coast 0.63 and fall 0.37, against 1, 1 and 0.5
    // without drag. Being exact, they don't depend on the frame rate.
    if (particle.drag > kLeastDrag) {
        speedLeft = std::exp(-particle.drag * age);
        coast = (1 - speedLeft) / particle.drag;
        fall = (age - coast) / particle.drag;
    }

    const float life = age / particle.lifetime;
    // The axis is made from the velocity at birth, so it holds still during the flight. Adding the
    // size gives a particle that was born at rest an axis too.
    Sprite sprite{.position = particle.origin + particle.velocity * coast,
                  .velocity = particle.velocity * speedLeft,
                  .axis = {particle.velocity.z, particle.velocity.x + particle.size, particle.velocity.y},
                  .size = particle.size * sizeOverLifetime.Evaluate(life, 1),
                  .radians = Radians(particle.rotation + particle.rotationSpeed * age),
                  .color = particle.color * colorOverLifetime.Evaluate(life, kWhite)};
    // Spawn has already put the other particles into the world. These are placed by the emitter's
    // present frame, and gravity is added only afterwards because it is kept in world space.
    if (particle.followsEmitter) {
        sprite.position = frame.position + frame.axes * sprite.position;
        sprite.velocity = frame.axes * sprite.velocity;
        sprite.size *= frame.scale();
    }
    sprite.position += particle.gravity * fall;
    sprite.velocity += particle.gravity * coast;
    return sprite;
}

void ParticleSystem::Sprites(std::vector<Sprite>& sprites) const {
    const Frame frame = CurrentFrame();
    sprites.clear();
    for (const Particle& particle : state_->particles) sprites.push_back(SpriteOf(particle, frame));
}

std::vector<Vec3> ParticleSystem::ParticlePositions() const {
    std::vector<Sprite> sprites;
    Sprites(sprites);
    std::vector<Vec3> positions;
    for (const Sprite& sprite : sprites) positions.push_back(sprite.position);
    return positions;
}

void ParticleSystem::Submit(DrawList& list) {
    // The bounds below start from the first sprite, so there must be one.
    if (state_->particles.empty() || IsUnderOverlay()) return;
    std::vector<Sprite>& sprites = state_->sprites;
    std::vector<Vertex>& vertices = state_->vertices;
    Sprites(sprites);

    // AppendQuad never draws a stretched particle shorter than its size, so the reach doesn't go
    // below 1 either.
    const float reachPerSize = look == Look::Stretched ? std::max(stretch, 1.f) : 1;
    Bounds bounds{sprites.front().position, sprites.front().position};
    for (const Sprite& sprite : sprites) {
        const float reach = sprite.size * reachPerSize;
        bounds = {glm::min(bounds.min, sprite.position - reach), glm::max(bounds.max, sprite.position + reach)};
    }
    if (!list.IsVisible(bounds)) return;
    if (look == Look::Mesh) return SubmitMeshes(list, sprites);

    vertices.clear();
    for (const Sprite& sprite : sprites) AppendQuad(sprite, list.view(), vertices);
    // A copy, so that the fallback texture and the double sides don't end up in the system's own
    // settings.
    Material quadLook = material;
    quadLook.doubleSided = true;
    if (!quadLook.texture) quadLook.texture = SoftDot();
    // Sorting by the emitter, not the particles, keeps the layers of one effect from swapping places.
    const Vec3 sortPoint = state_->emitting ? node().position() : bounds.center();
    list.AddTriangles(vertices, QuadIndices(vertices.size(), state_->indices), quadLook, sortPoint);
}

void ParticleSystem::SubmitOverlay(DrawList& list, float alpha, const std::optional<Rect>& clip) {
    if (state_->particles.empty()) return;
    constexpr float kFarAway = 1e7f;
    // From so far away the lines of sight are as good as parallel, so stretched particles aren't
    // skewed towards the middle of the screen.
    const View screen{.position = -kForward * kFarAway, .right = kRight, .up = kUp, .forward = kForward};
    const Color tint = material.color * kWhite.WithAlpha(alpha);

    std::vector<Sprite>& sprites = state_->sprites;
    std::vector<Vertex>& vertices = state_->vertices;
    Sprites(sprites);
    vertices.clear();
    // AddOverlay takes no material, so its colour and the overlay's alpha go into the sprites.
    // Look::Mesh has no branch here and comes out as quads.
    for (Sprite& sprite : sprites) {
        sprite.position.z = 0;
        sprite.color = sprite.color * tint;
        AppendQuad(sprite, screen, vertices);
    }
    const Blend blend = material.blend == Blend::Additive ? Blend::Additive : Blend::Alpha;
    list.AddOverlay(vertices, QuadIndices(vertices.size(), state_->indices),
                    material.texture ? material.texture : SoftDot(), blend, clip);
}

void ParticleSystem::SubmitMeshes(DrawList& list, std::span<const Sprite> sprites) const {
    if (!mesh) return;
    Material tinted = material;
    for (const Sprite& sprite : sprites) {
        if (sprite.size <= 0) continue;
        // Multiplying the matrix by the size scales its last column as well. The next line
        // replaces that column whole, which also sets its w back to 1.
        Mat4 world = glm::mat4_cast(glm::angleAxis(sprite.radians, Normalized(sprite.axis))) * sprite.size;
        world[3] = Vec4(sprite.position, 1);
        tinted.color = material.color * sprite.color;
        list.AddMesh(mesh, tinted, world, false);
    }
}

void ParticleSystem::AppendQuad(const Sprite& sprite, const View& view, std::vector<Vertex>& vertices) const {
    Vec3 right = look == Look::Flat ? kRight : view.right;
    Vec3 up = look == Look::Flat ? kForward : view.up;
    if (look == Look::Stretched) {
        // Seen from behind, as a jet is, a drop shortens to a round dot and never to a sliver.
        const Vec3 sight = Normalized(sprite.position - view.position);
        const Vec3 heading = Normalized(sprite.velocity);
        // What is left of the heading once the part along the line of sight is taken out; its
        // length is the sine of the angle between them. With a stretch of 2, a drop seen from the
        // side is 2 sizes long, and one at 30 degrees or less is 1.
        const Vec3 across = heading - sight * glm::dot(heading, sight);
        // A drop at rest, or one flying straight along the line of sight, has no direction on
        // screen and keeps the view's axes.
        if (const Vec3 along = Normalized(across); along != Vec3{0}) {
            right = glm::cross(along, sight);
            up = along * std::max(stretch * glm::length(across), 1.f);
        }
    } else if (sprite.radians != 0) {
        const float cosine = std::cos(sprite.radians);
        const float sine = std::sin(sprite.radians);
        // The pair is complete before tie assigns it, so the new `up` is still made from the old
        // `right`.
        std::tie(right, up) = std::pair(right * cosine + up * sine, up * cosine - right * sine);
    }

    const Vec3 normal = look == Look::Flat ? kUp : -view.forward;
    const Color32 color = Color32::From(sprite.color);
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 corner = (uv - 0.5f) * sprite.size;
        vertices.push_back({sprite.position + right * corner.x + up * corner.y, normal, uv, color});
    }
}

}  // namespace sudsway::platform
