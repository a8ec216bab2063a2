#pragma once

#include <vector>

#include "platform/scene/node.h"

// The pieces that the covers of gates and of bottles have in common.

namespace sudsway::level {

/// Particles that are emitted for exactly as long as the stream stays on their object.
class HitParticles {
public:
    Ref<ParticleSystem> particles;

    void MarkHit();
    /// For the owner's LateUpdate.
    void EndFrame();

private:
    bool wasHit_ = false;
};

/// Flames that die down.
class Fire {
public:
    Ref<Node> flames;

    /// Takes the flames as they are now for the whole fire.
    void Kindle();
    void SetStrength(float share);

private:
    struct Flame {
        Ref<ParticleSystem> particles;
        float fullRate = 0;
    };

    std::vector<Flame> burning_;
};

/// Suds whose bubbles pop one after another.
struct Foam {
    Ref<MeshRenderer> mesh;
    std::vector<Ref<Node>> bubbles;
    Ref<ParticleSystem> popParticle;

    void Shuffle();
    void Clear(float dirtyPercent);
};

/// Ice that drips under the stream and bursts at the end.
struct Ice {
    HitParticles spill;
    Ref<ParticleSystem> explosion;

    /// The particles go to `survivor`, or to the top of the tree, to outlast the ice.
    void Break(Node* survivor);
};

/// Gives mud the colour of this level's dirt.
void TintAsDirt(MeshRenderer& mud);
/// The alpha of a film of mud or suds with this share left.
float FilmAlpha(float dirtyPercent);

}  // namespace sudsway::level
