/*
 * Drives the effects that covers share: particles that follow the stream, flames that weaken,
 * bubbles that pop and ice that bursts. Fire and Foam are given the share of dirt that is left and
 * derive their look from it, while HitParticles works from a mark that is set and cleared within a
 * frame.
 */
#include "level/covers/cover_effects.h"

#include "core/audio/audio_manager.h"
#include "core/extensions.h"
#include "core/flow/level_manager.h"
#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::level {
namespace {

constexpr float kThinnestFilm = 0.5f, kThickestFilm = 0.85f;
constexpr int kDropletsPerBubble = 7;

}  // namespace

void HitParticles::MarkHit() {
    wasHit_ = true;
    if (!particles->isPlaying()) particles->Play();
}

void HitParticles::EndFrame() {
    // Taking the mark also clears it, so a frame without a MarkHit before this call stops the
    // particles.
    if (!std::exchange(wasHit_, false) && particles->isPlaying()) particles->Stop();
}

void Fire::Kindle() {
    burning_.clear();
    for (const Ref<ParticleSystem>& flame : flames->GetAllInChildren<ParticleSystem>())
        burning_.push_back({flame, flame->rateOverTime});
}

void Fire::SetStrength(float share) {
    // Scales the rate saved by Kindle and not the current one, so repeated calls do not compound.
    for (const Flame& flame : burning_) flame.particles->rateOverTime = flame.fullRate * share;
}

void Foam::Shuffle() {
    core::Extensions::Shuffle(bubbles, Random::Cosmetic());
}

void Foam::Clear(float dirtyPercent) {
    // With 10 bubbles and a share of 0.7, the first 3 must be gone. Those popped earlier are
    // skipped below, so each pops with its effects once.
    const int popped = RoundToInt(Clamp01(1 - dirtyPercent) * static_cast<float>(bubbles.size()));
    for (const Ref<Node>& bubble : std::span(bubbles).first(popped)) {
        if (!bubble->activeSelf()) continue;
        core::CustomHapticManager::PlayBasic();
        bubble->SetActive(false);
        popParticle->node().SetPosition(bubble->position());
        popParticle->Emit(kDropletsPerBubble);
    }
    mesh->material.color.a = FilmAlpha(dirtyPercent);
}

void Ice::Break(Node* survivor) {
    spill.particles->node().SetParent(survivor);
    spill.particles->Stop();
    explosion->node().SetParent(survivor);
    explosion->Play();
    core::AudioManager::Play(&core::AudioManager::IceBreak);
}

void TintAsDirt(MeshRenderer& mud) {
    mud.material.color = core::LevelManager::CurrentMaterialInfo->DirtColor;
}

float FilmAlpha(float dirtyPercent) {
    return Lerp(kThinnestFilm, kThickestFilm, Clamp01(dirtyPercent));
}

}  // namespace sudsway::level
