/*
 * Runs the life of particles from birth to death. Stepper calls Step on each enabled system in the
 * effects phase; Step moves the system's clock on, removes the dead and then emits by time,
 * distance and bursts. Spawn stores only the state at birth, and nothing here moves a particle
 * afterwards, as its place is computed from its age when it is needed. RemoveDead passes the
 * places of the dead to the sub-emitters through EmitAt. Play, Stop, Pause and Clear act on all
 * the systems that the node's GetAllInChildren finds.
 */
#include "platform/effects/particle_system.h"

#include <limits>

#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

/// An emitter in the world that moves farther than this in a frame has jumped, and leaves no trail.
constexpr float kLongestMove = 8;
// Keeps the run's length above zero, as fmod by zero would turn runTime into NaN.
constexpr float kShortestDuration = 0.01f;

struct Launch {
    Vec3 position, direction;
};

// A range with equal ends takes no number from the generator.
float Draw(FloatRange range, Random& random) {
    return range.min == range.max ? range.min : Lerp(range.min, range.max, random.Value());
}

Launch DrawLaunch(const EmitterShape& shape, Random& random) {
    switch (shape.kind) {
        case EmitterShape::Kind::Cone: {
            // One spot decides both place and tilt: the centre leaves straight ahead and the rim
            // at the full angle. With an angle of 25, a spot halfway out leaves at 12.5 degrees.
            const Vec2 spot = random.InsideUnitCircle();
            const Vec3 outward = Normalized(Vec3(spot, 0));
            const float tilt = Radians(shape.angle) * glm::length(spot);
            return {Vec3(spot * shape.radius, 0), outward * std::sin(tilt) + kForward * std::cos(tilt)};
        }
        case EmitterShape::Kind::Sphere:
        case EmitterShape::Kind::Hemisphere: {
            Vec3 spot = random.InsideUnitSphere();
            if (shape.kind == EmitterShape::Kind::Hemisphere) spot.z = std::abs(spot.z);
            // The direction comes from the spot before it is scaled, so a radius of 0 still sends
            // particles out all ways.
            return {spot * shape.radius, Normalized(spot)};
        }
        case EmitterShape::Kind::Circle: {
            const Vec3 spot(random.InsideUnitCircle(), 0);
            return {spot * shape.radius, Normalized(spot)};
        }
        case EmitterShape::Kind::Box: break;
    }
    // Centred on the emitter, so it reaches half the box to each side.
    const Vec3 spot{random.Value(), random.Value(), random.Value()};
    return {(spot - 0.5f) * shape.box, kForward};
}

}  // namespace

class ParticleSystem::Stepper final : public System {
public:
    std::vector<ParticleSystem*> systems;

    // Nothing that Step calls may enable or disable a system, as OnEnable and OnDisable change the
    // very vector this loop walks.
    void Run(Phase phase) override {
        if (phase != Phase::Effects) return;
        for (ParticleSystem* system : systems) system->Step();
    }
};

void ParticleSystem::Awake() {
    // A target may have been enabled before this and already be playing, so it is stopped as well
    // as marked. The mark makes PlayAlone leave it silent from then on.
    for (const SubEmitter& sub : subEmitters) {
        if (!sub.system) continue;
        sub.system->state_->isSubEmitter = true;
        sub.system->state_->emitting = false;
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    System::Get<Stepper>().systems.push_back(this);
    if (playOnEnable) PlayAlone();
}

// Drops the particles, the clock and the run. Only the sub-emitter mark is carried over, since it
// was set by another system's Awake and OnEnable doesn't restore it.
void ParticleSystem::OnDisable() {
    std::erase(System::Get<Stepper>().systems, this);
    *state_ = {.isSubEmitter = state_->isSubEmitter};
    Drawable::OnDisable();
}

void ParticleSystem::Play() {
    for (const auto& system : node().GetAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    for (const auto& system : node().GetAllInChildren<ParticleSystem>()) {
        system->state_->emitting = false;
        system->state_->paused = false;
    }
}

void ParticleSystem::Pause() {
    for (const auto& system : node().GetAllInChildren<ParticleSystem>()) {
        system->state_->paused = true;
        // Without this, the distance moved during the pause would earn particles on resuming.
        system->state_->lastFrame.reset();
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : node().GetAllInChildren<ParticleSystem>()) system->state_->particles.clear();
}

void ParticleSystem::PlayAlone() {
    State& state = *state_;
    const bool wasPaused = std::exchange(state.paused, false);
    // A loop that plays and any run that was paused carry on where they were. A single run that
    // was still playing falls through and starts over, and its particles in flight stay.
    if (state.isSubEmitter || (state.emitting && (loop || wasPaused))) return;
    state.emitting = true;
    state.runTime = 0;
    state.lastFrame.reset();
}

void ParticleSystem::Emit(int count) {
    const Frame frame = CurrentFrame();
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(frame, Vec3{0}, 0);
}

void ParticleSystem::EmitAt(Vec3 worldPosition, int count) {
    const std::size_t first = state_->particles.size();
    Emit(count);
    // Spawn only appends, so the new particles are those from `first` on, and none if the system
    // was full. They were born around the node and are shifted: with the node at x = 10 and the
    // target at 14, one born at 10.5 ends up at 14.5.
    for (Particle& particle : std::span(state_->particles).subspan(first)) {
        particle.origin += particle.followsEmitter ? node().ToLocal(worldPosition) : worldPosition - node().position();
    }
}

void ParticleSystem::Step() {
    State& state = *state_;
    if (state.paused || (!state.emitting && state.particles.empty())) return;
    const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed;
    // EmitOver divides by this, so a frozen clock has to stop here; written this way round, the
    // test also turns NaN away.
    if (!(seconds > 0)) return;

    state.clock += seconds;
    // The dead go before the births, so that they don't take up room under maxParticles.
    if (state.clock >= state.nextDeath) RemoveDead();
    if (!state.emitting) return;
    EmitOver(seconds);
    // A particle of a very short life may be born and die within one frame.
    if (state.clock >= state.nextDeath) RemoveDead();
}

void ParticleSystem::EmitOver(float seconds) {
    State& state = *state_;
    const Frame now = CurrentFrame();
    Frame before = std::exchange(state.lastFrame, now).value_or(now);
    if (glm::distance(before.position, now.position) > kLongestMove && !IsUnderOverlay()) before = now;
    const Vec3 move = now.position - before.position;

    // Each particle is born at its own moment of the frame, where the emitter was then, and has aged since.
    const float runLength = std::max(duration, kShortestDuration);
    // In a single run, only the part of the frame before its end earns particles: with 0.02 s left
    // of a 0.05 s frame the share is 0.4.
    const float activeShare = loop ? 1 : Clamp01((runLength - state.runTime) / seconds);
    const float rate = rateOverTime * seconds + rateOverDistance * glm::length(move);
    const float earned = Clamp(rate * activeShare, 0, static_cast<float>(maxParticles));
    // Whole particles are born and the fraction is carried over. With 0.7 owed and 1.6 earned, 2
    // are born at 0.19 and 0.81 of the active time, and 0.3 stays owed. As less than one is ever
    // owed, a birth means that `earned` is above zero and can be divided by.
    const int births = static_cast<int>(state.owed + earned);
    for (int i = 1; i <= births; ++i) {
        const float moment = Clamp01((static_cast<float>(i) - state.owed) / earned) * activeShare;
        const Frame then{Lerp(before.position, now.position, moment), Lerp(before.axes, now.axes, moment)};
        Spawn(then, move / seconds, (1 - moment) * seconds);
    }
    state.owed += earned - static_cast<float>(births);

    EmitBursts(state.runTime, state.runTime + seconds);
    state.runTime += seconds;
    if (state.runTime < runLength) return;
    state.runTime = std::fmod(state.runTime, runLength);
    state.emitting = loop;
    // The run has wrapped, so bursts at its start are due in the same frame. With a duration of 1,
    // a step of 0.1 from 0.95 covers 0.95 to 1.05 and then 0 to 0.05.
    if (loop) EmitBursts(0, state.runTime);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The start counts and the end doesn't, so a burst on the border of two frames goes off
        // once.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

void ParticleSystem::Spawn(const Frame& frame, Vec3 emitterVelocity, float age) {
    if (particleCount() >= maxParticles) return;
    Random& random = Random::Cosmetic();
    const Launch launch = DrawLaunch(shape, random);

    Particle particle{.lifetime = Draw(startLifetime, random),
                      .origin = launch.position,
                      .velocity = launch.direction * Draw(startSpeed, random),
                      .gravity = gravityModifier == 0 ? Vec3{0} : Physics::Gravity() * gravityModifier,
                      .drag = drag,
                      .size = Draw(startSize, random),
                      .rotation = Draw(startRotation, random),
                      .rotationSpeed = Draw(rotationSpeed, random),
                      .color = startColor,
                      .followsEmitter = simulationSpace == Space::Self};
    // SpriteOf divides by the lifetime, so it must be above zero.
    if (!(particle.lifetime > 0)) return;
    // The clock already stands at the end of the frame. At clock 10, a particle aged 0.01 with a
    // lifetime of 1 dies at 10.99.
    particle.death = state_->clock - age + particle.lifetime;
    if (!randomColors.keys.empty()) particle.color = particle.color * randomColors.Evaluate(random.Value());
    // World particles take on the emitter's place, turn and scale once, here; the others get them
    // anew whenever they are drawn.
    if (!particle.followsEmitter) {
        particle.origin = frame.position + frame.axes * particle.origin;
        particle.velocity = frame.axes * particle.velocity + emitterVelocity * inheritVelocity;
        particle.size *= frame.scale();
    }
    // This may stay too early, as after Clear, which costs only a needless sweep. It must never be
    // too late, or the dead would linger.
    state_->nextDeath = std::min(state_->nextDeath, particle.death);
    state_->particles.push_back(particle);
}

void ParticleSystem::RemoveDead() {
    State& state = *state_;
    const bool hasHeirs = std::ranges::any_of(subEmitters, [](const SubEmitter& sub) { return sub.probability > 0; });
    std::vector<Vec3>& graves = state.graves;
    graves.clear();
    state.nextDeath = std::numeric_limits<double>::max();
    // Finds the next death among the survivors in the same pass, and keeps their order from oldest
    // to newest.
    std::erase_if(state.particles, [&](const Particle& particle) {
        if (particle.death > state.clock) {
            state.nextDeath = std::min(state.nextDeath, particle.death);
            return false;
        }
        if (hasHeirs) graves.push_back(SpriteOf(particle, CurrentFrame()).position);
        return true;
    });

    // Births wait until the sweep is over, since a sub-emitter that is this same system would
    // otherwise grow the vector while it is being swept.
    for (const SubEmitter& sub : subEmitters) {
        if (sub.probability <= 0 || !sub.system || !sub.system->isActiveAndEnabled()) continue;
        for (const Vec3& grave : graves) {
            if (Random::Cosmetic().Value() <= sub.probability) sub.system->EmitAt(grave, sub.count);
        }
    }
}

ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
    // The world matrix holds the scales of all parents; the other way takes the world's rotation
    // with the node's own scale alone.
    if (scaling == Scaling::Hierarchy) return {node().position(), glm::mat3(node().worldMatrix())};
    glm::mat3 axes = glm::mat3_cast(node().rotation());
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= node().localScale()[axis];
    return {node().position(), axes};
}

bool ParticleSystem::IsUnderOverlay() const {
    const auto* root = node().GetInParent<IOverlayRoot>();
    return root && !root->isInWorld();
}

}  // namespace sudsway::platform
