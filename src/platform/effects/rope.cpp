/*
 * Hangs ropes from moving nodes and steps them once a frame. RopeStepper finds each rope's solver
 * and either steps the rope or lets it rest. Step moves the pins to their targets, turns the
 * node's own acceleration into a pull, runs the simulation in the rope's space and then tears what
 * is stretched too far. Lay builds the simulation from the path when it is first needed, and does
 * nothing once that exists.
 */
#include "platform/effects/rope.h"

#include "platform/effects/polyline.h"
#include "platform/render/camera.h"
#include "platform/scene/relative_transform.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

/// The carrier's velocity is averaged over about this many seconds, as one that moves in fixed steps stutters.
constexpr float kCarrierSmoothing = 0.12f;
// Harder jolts are scaled down to this, keeping their direction.
constexpr float kHardestCarrierAcceleration = 40;
/// A carrier that seems faster than this has jumped.
constexpr float kFastestCarrier = 100;
constexpr float kResistancePerLength = 1000;

}  // namespace

class RopeStepper final : public System {
public:
    std::vector<Rope*> ropes;
    std::vector<RopeUpdater*> updaters;

    void Run(Phase phase) override {
        // Speeds are found by dividing by the frame's time, so a frame without any is skipped.
        if (phase != Phase::Effects || ropes.empty() || Time::Delta() <= 0) return;
        const Camera* camera = Camera::Main();
        for (Rope* rope : ropes) {
            const RopeSolver* solver = rope->node().GetInParent<RopeSolver>();
            // A rope moves only under an enabled solver that some enabled updater lists.
            if (!solver || !solver->isActiveAndEnabled() || !IsListed(*solver)) {
                rope->Rest();
                continue;
            }
            // Comes before the distance test, so the bulges travel on while the rope sleeps.
            auto* pump = rope->node().Get<RopePump>();
            if (pump && pump->enabled() && !pump->UseCustomTime) pump->time += pump->pumpSpeed * Time::Delta();

            if (camera && DistanceTo(*rope, camera->node().position()) > solver->sleepDistance) {
                rope->Rest();
            } else {
                rope->Step(*solver, Time::Delta());
            }
        }
    }

private:
    bool IsListed(const RopeSolver& solver) const {
        return std::ranges::any_of(updaters, [&](const RopeUpdater* updater) {
            return std::ranges::any_of(updater->solvers, [&](const auto& each) { return each.get() == &solver; });
        });
    }

    /// Its pins count too, or a rope that they have carried off would never catch up.
    static float DistanceTo(const Rope& rope, Vec3 point) {
        float nearest = glm::distance(rope.node().position(), point);
        for (const Rope::Hold& hold : rope.state_->holds) {
            if (hold.target) nearest = std::min(nearest, glm::distance(hold.target->position(), point));
        }
        return nearest;
    }
};

void Rope::Awake() {
    Lay();
}

void Rope::OnEnable() {
    System::Get<RopeStepper>().ropes.push_back(this);
}

void Rope::OnDisable() {
    std::erase(System::Get<RopeStepper>().ropes, this);
    Rest();
}

void Rope::Lay() {
    if (path.size() < 2 || !state_->simulation.positions().empty()) return;
    const Polyline curve(path);
    const int elements = elementCount();
    std::vector<Vec3> positions;
    // Spaced evenly by length, with one particle more than elements: a curve of length 2 with 4
    // elements has them at 0, 0.5, 1, 1.5 and 2.
    for (int i = 0; i <= elements; ++i) positions.push_back(curve.At(curve.length() * InverseLerp(0, elements, i)));
    state_->simulation = RopeSimulation(positions, stretchingScale);

    for (const Attachment& attachment : attachments) {
        if (!attachment.target) continue;
        // Negative numbers count from the end: with 10 elements, -1 is particle 10, the last.
        // Numbers out of range go to the nearest end.
        const int particle = Clamp(attachment.particle + (attachment.particle < 0 ? elements + 1 : 0), 0, elements);
        const std::optional<Mat4> toTarget = MatrixBetween(node(), *attachment.target);
        // Where the particle lies now, in the target's space, so that the rope keeps its shape
        // when pinned. Snapping puts it on the target's origin instead.
        const Vec3 offset = toTarget && !attachment.snap ? Vec3(*toTarget * Vec4(positions[particle], 1)) : Vec3{0};
        // Pins and holds are added in pairs, as Step uses one index for both.
        state_->simulation.AddPin(particle);
        state_->holds.push_back({attachment.target, offset});
    }
}

int Rope::elementCount() const {
    // Once the rope is laid the simulation's own count holds, and changes to `segments` no longer
    // matter.
    if (!state_->simulation.positions().empty()) return state_->simulation.elementCount();
    return path.size() < 2 ? 0 : std::max(segments, 1);
}

void Rope::Tear(int element) {
    // Lets a rope be torn before its Awake has run.
    Lay();
    state_->simulation.Tear(element);
}

bool Rope::isTorn() const {
    return state_->simulation.isTorn();
}

std::span<const Vec3> Rope::particles() const {
    // The span views a buffer that the next call overwrites.
    std::vector<Vec3>& world = state_->worldPositions;
    world.clear();
    for (const Vec3& position : state_->simulation.positions()) world.push_back(node().ToWorld(position));
    return world;
}

void Rope::Rest() {
    state_->asleep = true;
    // Forgotten so that, on waking, the way covered during the rest isn't taken for one frame's
    // speed.
    state_->lastCarrierPosition.reset();
    state_->carrierVelocity.reset();
}

void Rope::Step(const RopeSolver& solver, float seconds) {
    Lay();
    RopeSimulation& simulation = state_->simulation;
    if (simulation.positions().empty()) return;

    for (std::size_t pin = 0; pin < state_->holds.size(); ++pin) {
        const Hold& hold = state_->holds[pin];
        if (!hold.target || !hold.target->activeInHierarchy()) {
            // The hold itself stays in the list, so the pin is placed again if an inactive target
            // comes back.
            simulation.MovePin(pin, std::nullopt);
            continue;
        }
        const std::optional<Mat4> toRope = MatrixBetween(*hold.target, node());
        if (!toRope) return Rest();
        simulation.MovePin(pin, Vec3(*toRope * Vec4(hold.offset, 1)));
    }

    // Speeding up forwards is felt as a pull backwards, hence the minus. The conjugate below turns
    // the sum from the world into the rope's space.
    const Vec3 acceleration = solver.gravity - CarrierAcceleration(solver, seconds);
    state_->asleep = !simulation.Step(
        {glm::conjugate(node().rotation()) * acceleration, solver.damping, stiffness, stretchingScale}, seconds);

    if (!tearingEnabled) return;
    // At most tearRate tears in a step, ending early when nothing more gives. A multiplier of 500
    // passes a limit of 1.5.
    for (int tears = 0; tears < tearRate; ++tears) {
        if (!simulation.TearOverstretched(1 + tearResistanceMultiplier / kResistancePerLength)) break;
    }
}

/// A rope feels its node speed up and slow down, but no wind: on a steady run it hangs as it does at rest.
Vec3 Rope::CarrierAcceleration(const RopeSolver& solver, float seconds) {
    // With an inertia of 1 the node's whole movement counts; with 0 the solver's movement is taken
    // out, so a rope carried along with it feels nothing.
    const Vec3 position = node().position() - solver.node().position() * (1 - Clamp01(solver.inertia));
    // Stored before any return, so after a jump the next frame measures from the new place.
    const std::optional<Vec3> last = std::exchange(state_->lastCarrierPosition, position);
    if (!last) return Vec3{0};
    const Vec3 velocity = (position - *last) / seconds;
    if (glm::length(velocity) > kFastestCarrier) return Vec3{0};

    // The first speed is compared with itself, so a rope that wakes on a moving carrier gets no
    // jolt.
    const Vec3 before = state_->carrierVelocity.value_or(velocity);
    // The exponential makes the smoothing the same at any frame rate; a frame of 0.02 s takes over
    // about 15% of the new velocity.
    state_->carrierVelocity = Lerp(before, velocity, 1 - std::exp(-seconds / kCarrierSmoothing));
    const Vec3 acceleration = (*state_->carrierVelocity - before) / seconds;
    // The factor is 1 up to the limit and shrinks beyond it: an acceleration of 80 is halved. The
    // divisor is never below 40, so standing still is no special case.
    return acceleration *
           (kHardestCarrierAcceleration / std::max(glm::length(acceleration), kHardestCarrierAcceleration));
}

float RopePump::ThicknessAt(float distance) const {
    if (!isActiveAndEnabled() || bulgeFrequency == 0) return 1;
    // Cutting off the lower half of the wave leaves plain rope between bulges, and cubing it makes
    // them narrower: at a wave of 0.5 and a bulgeThickness of 3 the result is 1.25. As `time`
    // grows, the bulges move towards greater distances.
    const float wave = std::max(std::sin(distance * bulgeFrequency - time), 0.f);
    return Lerp(1.f, bulgeThickness, wave * wave * wave);
}

void RopeUpdater::OnEnable() {
    System::Get<RopeStepper>().updaters.push_back(this);
}

void RopeUpdater::OnDisable() {
    std::erase(System::Get<RopeStepper>().updaters, this);
}

}  // namespace sudsway::platform
