/*
 * Moves a rope's particles in fixed substeps: each particle is carried by its velocity and the
 * forces on it, then positions are corrected for pins, kinks and element lengths, and the new
 * velocity is read back from the distance covered. Positions and knots run in parallel, and a
 * knot's rest length belongs to the element towards the next particle. A rest length of 0 marks
 * the end of a strand, and tearing, straightening and listing strands all rely on that mark. Pins
 * are added first and then placed before a step, which glides them from where their particles are.
 */
#include "platform/effects/rope_simulation.h"

namespace sudsway::platform {
namespace {

// A frame of 1/60 s makes four substeps.
constexpr float kSubstep = 1 / 240.f;
constexpr int kPasses = 2;
constexpr float kShortestElement = 1e-4f;
/// Whatever yanks a rope, no particle keeps a higher speed.
constexpr float kTopSpeed = 30;
/// The rate in radians a second at which a rope of full stiffness springs back, and how well that is damped.
constexpr float kStiffestRate = 40;
constexpr float kStiffnessDamping = 0.25f;
/// The shares of a kink, and of the speed at which it forms, that a substep takes out.
constexpr float kStraightening = 0.004f;
constexpr float kKinkDamping = 0.15f;
/// The share of a change in the stretching scale that a substep makes.
constexpr float kLengthEasing = 0.025f;

constexpr float kCalmSpeed = 0.02f;
constexpr float kSecondsToSleep = 0.6f;
constexpr float kUnnoticedMove = 1e-4f;
constexpr float kUnnoticedAcceleration = 0.2f;

}  // namespace

RopeSimulation::RopeSimulation(const std::vector<Vec3>& positions, float stretchingScale)
    : positions_(positions),
      knots_(positions.size()),
      elementCount_(static_cast<int>(positions.size()) - 1),
      lengthScale_(stretchingScale) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        knots_[i].laid = positions[i];
        // The floor keeps coinciding points from giving a rest length of 0, which would read as
        // the end of a strand.
        if (i > 0) knots_[i - 1].restLength = std::max(glm::distance(positions[i - 1], positions[i]), kShortestElement);
    }
}

// The pin holds nothing until MovePin gives it a place, and MovePin knows it by the order of
// adding. `particle` must already count from the start, as a negative one would wrap to a huge
// index.
void RopeSimulation::AddPin(int particle) {
    pins_.push_back({static_cast<std::size_t>(particle)});
}

void RopeSimulation::MovePin(std::size_t pin, std::optional<Vec3> place) {
    std::optional<Vec3>& current = pins_[pin].place;
    // A tiny move is not stored, so slow creep adds up against the last accepted place until it is
    // large enough to wake the rope.
    if (place && current ? glm::distance(*place, *current) < kUnnoticedMove : place == current) return;
    current = place;
    calmSeconds_ = 0;
}

bool RopeSimulation::IsDisturbedBy(const Settings& settings) const {
    return glm::distance(settings.acceleration, calmSettings_.acceleration) > kUnnoticedAcceleration ||
           settings.stiffness != calmSettings_.stiffness || settings.stretchingScale != calmSettings_.stretchingScale;
}

bool RopeSimulation::Step(const Settings& settings, float seconds) {
    if (IsDisturbedBy(settings)) {
        // Replaced only on a disturbance, so that a gradual drift of the acceleration is measured
        // from where it began.
        calmSettings_ = settings;
        calmSeconds_ = 0;
    }
    if (calmSeconds_ > kSecondsToSleep) return false;

    // Rounding to the nearest keeps the count even from frame to frame.
    backlog_ += seconds;
    const int substeps = RoundToInt(backlog_ / kSubstep);
    // The remainder may be negative: 3.6 substeps' worth of time runs 4 and leaves -0.4 for the
    // next frame. A very short frame may run none.
    backlog_ -= static_cast<float>(substeps) * kSubstep;

    PreparePins();
    if (settings.stiffness > 0) FindHomes();
    for (int i = 1; i <= substeps; ++i) Substep(settings, static_cast<float>(i) / static_cast<float>(substeps));

    const bool calm =
        std::ranges::all_of(knots_, [](const Knot& knot) { return glm::length(knot.velocity) < kCalmSpeed; });
    calmSeconds_ = calm ? calmSeconds_ + seconds : 0;
    return true;
}

void RopeSimulation::PreparePins() {
    for (Knot& knot : knots_) knot.mobility = 1;
    for (Pin& pin : pins_) {
        pin.from = positions_[pin.particle];
        // A placed pin's particle yields to no force or correction; one whose pin has lost its
        // place moves freely again.
        if (pin.place) knots_[pin.particle].mobility = 0;
    }
}

/// The laid shape, moved along with the pins: each particle by the blend of the pins to either side of it.
void RopeSimulation::FindHomes() {
    const auto shift = [&](const Pin& pin) { return *pin.place - knots_[pin.particle].laid; };
    for (std::size_t i = 0; i < knots_.size(); ++i) {
        const Pin* before = nullptr;
        const Pin* after = nullptr;
        for (const Pin& pin : pins_) {
            if (!pin.place) continue;
            if (pin.particle <= i && (!before || pin.particle > before->particle)) before = &pin;
            if (pin.particle >= i && (!after || pin.particle < after->particle)) after = &pin;
        }
        knots_[i].home = knots_[i].laid;
        if (!before && !after) continue;
        // Past the outermost pin, that pin stands in for both sides. Between pins at 0 and 12,
        // particle 3 takes three quarters of the first one's shift and a quarter of the second's.
        const Pin& from = before ? *before : *after;
        const Pin& to = after ? *after : *before;
        knots_[i].home += Lerp(shift(from), shift(to), InverseLerp(from.particle, to.particle, i));
    }
}

void RopeSimulation::Substep(const Settings& settings, float pinShare) {
    lengthScale_ = Lerp(lengthScale_, std::max(settings.stretchingScale, 0.f), kLengthEasing);
    const float rate = isTorn() ? 0 : Clamp01(settings.stiffness) * kStiffestRate;
    // Damping is given per second, so its 240th root applies here: at 0.9, a substep keeps about
    // 0.990 and a full second 0.1. Full stiffness takes a further 2 * 0.25 * 40 / 240, about 8%.
    const float kept =
        std::pow(1 - Clamp01(settings.damping), kSubstep) * (1 - 2 * kStiffnessDamping * rate * kSubstep);
    for (std::size_t i = 0; i < knots_.size(); ++i) {
        Knot& knot = knots_[i];
        const Vec3 acceleration = settings.acceleration + (knot.home - positions_[i]) * (rate * rate);
        knot.previous = positions_[i];
        positions_[i] += (knot.velocity * kept + acceleration * kSubstep) * (kSubstep * knot.mobility);
    }
    for (const Pin& pin : pins_) {
        // The share reaches 1 in the frame's last substep, so the pin arrives exactly, without a
        // jump that would whip the rope.
        if (pin.place) positions_[pin.particle] = Lerp(pin.from, *pin.place, pinShare);
    }

    Straighten();
    const std::size_t last = knots_.size() - 1;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Up and down again, so that neither end is favoured.
        for (std::size_t i = 0; i < last; ++i) HoldDistance(i);
        for (std::size_t i = last; i > 0; --i) HoldDistance(i - 1);
    }

    for (std::size_t i = 0; i <= last; ++i) {
        // Taken after the corrections, so that whatever they did to a particle also changes its
        // speed. At 60 the factor below is 0.5; up to 30 it is 1, and a particle at rest causes no
        // division by zero.
        const Vec3 velocity = (positions_[i] - knots_[i].previous) / kSubstep;
        knots_[i].velocity = velocity * (kTopSpeed / std::max(glm::length(velocity), kTopSpeed));
    }
}

void RopeSimulation::Straighten() {
    for (std::size_t i = 1; i + 1 < knots_.size(); ++i) {
        // A strand's end has a neighbour on one side only, so it has no kink.
        if (knots_[i - 1].restLength == 0 || knots_[i].restLength == 0) continue;
        const Vec3 kink = positions_[i] - (positions_[i - 1] + positions_[i + 1]) / 2.f;
        const Vec3 kinkBefore = knots_[i].previous - (knots_[i - 1].previous + knots_[i + 1].previous) / 2.f;
        const Vec3 correction = kink * kStraightening + (kink - kinkBefore) * kKinkDamping;
        // The neighbours take half each, against the middle's whole, so that free particles are
        // bent straight without shifting their common centre.
        positions_[i - 1] += correction * (knots_[i - 1].mobility / 2);
        positions_[i] -= correction * knots_[i].mobility;
        positions_[i + 1] += correction * (knots_[i + 1].mobility / 2);
    }
}

void RopeSimulation::HoldDistance(std::size_t first) {
    const Knot& a = knots_[first];
    const Knot& b = knots_[first + 1];
    const Vec3 span = positions_[first + 1] - positions_[first];
    const float length = glm::length(span);
    const float weight = length * (a.mobility + b.mobility);
    // Leaves the gap between strands open, and avoids dividing by zero when both ends are pinned
    // or coincide.
    if (a.restLength == 0 || weight == 0) return;
    // Two free ends share the error: at length 1.2 for a rest length of 1, each moves 0.1. With
    // one end pinned, the other moves the whole 0.2.
    const Vec3 correction = span * ((length - a.restLength * lengthScale_) / weight);
    positions_[first] += correction * a.mobility;
    positions_[first + 1] -= correction * b.mobility;
}

void RopeSimulation::Tear(int element) {
    for (std::size_t i = 0; i < knots_.size(); ++i) {
        // Strand ends are not counted, so elements keep their numbers after a tear. A number out
        // of range tears nothing.
        if (knots_[i].restLength > 0 && element-- == 0) return SplitAt(i);
    }
}

bool RopeSimulation::TearOverstretched(float limit) {
    std::optional<std::size_t> worst;
    for (std::size_t i = 1; i < knots_.size(); ++i) {
        // A strand's first element is passed over, since SplitAt refuses to part it from a
        // particle that already starts a strand.
        if (knots_[i].restLength == 0 || knots_[i - 1].restLength == 0) continue;
        const float stretch = glm::distance(positions_[i], positions_[i + 1]) / (knots_[i].restLength * lengthScale_);
        if (stretch > limit) {
            // Raising the limit leaves the most stretched element as the one to tear, one for each
            // call.
            limit = stretch;
            worst = i;
        }
    }
    if (worst) SplitAt(*worst);
    return worst.has_value();
}

/// The element that starts at `particle` gets a copy of it, which no pin holds.
void RopeSimulation::SplitAt(std::size_t particle) {
    if (particle > 0 && knots_[particle - 1].restLength == 0) return;
    const auto after = static_cast<std::ptrdiff_t>(particle) + 1;
    positions_.insert(positions_.begin() + after, Vec3(positions_[particle]));
    knots_.insert(knots_.begin() + after, Knot(knots_[particle]));
    knots_[particle].restLength = 0;
    for (Pin& pin : pins_) {
        // A pin on the split particle itself stays with the part before the tear.
        if (pin.particle > particle) ++pin.particle;
    }
    // The pieces have to move even if the rope was at rest.
    calmSeconds_ = 0;
}

void RopeSimulation::Strands(std::vector<std::span<const Vec3>>& strands) const {
    strands.clear();
    std::size_t first = 0;
    for (std::size_t i = 0; i < knots_.size(); ++i) {
        if (knots_[i].restLength > 0) continue;
        // A lone particle, as left by tearing element 0, makes no strand. The spans view the
        // simulation's own positions, so a later tear invalidates them.
        if (i > first) strands.push_back(positions().subspan(first, i + 1 - first));
        first = i + 1;
    }
}

}  // namespace sudsway::platform
