#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math.h"

namespace sudsway::platform {

/// The motion of one rope: particles held at their distances, in small steps of a fixed length. It knows no nodes.
class RopeSimulation {
public:
    struct Settings {
        /// Gravity, less the acceleration of the space that the rope is in.
        Vec3 acceleration{0};
        float damping = 0;
        float stiffness = 0;
        float stretchingScale = 1;
    };

    RopeSimulation() = default;
    RopeSimulation(const std::vector<Vec3>& positions, float stretchingScale);

    /// Pins are numbered as they are added.
    void AddPin(int particle);
    /// Where a pin goes in the next step; with no place it lets go.
    void MovePin(std::size_t pin, std::optional<Vec3> place);

    /// False when the rope is at rest and nothing has disturbed it.
    bool Step(const Settings& settings, float seconds);

    void Tear(int element);
    /// Tears the element that is stretched most, if to more than `limit` times its length.
    bool TearOverstretched(float limit);

    int elementCount() const { return elementCount_; }
    bool isTorn() const { return std::ssize(positions_) > elementCount_ + 1; }
    std::span<const Vec3> positions() const { return positions_; }
    /// Fills `strands` with the pieces that it is in, as views of positions().
    void Strands(std::vector<std::span<const Vec3>>& strands) const;

private:
    struct Knot {
        Vec3 velocity{0};
        Vec3 previous{0};
        Vec3 laid{0};
        /// Where stiffness pulls it.
        Vec3 home{0};
        /// To the next particle; 0 at the end of a strand.
        float restLength = 0;
        /// 0 while it is pinned.
        float mobility = 1;
    };

    struct Pin {
        std::size_t particle = 0;
        std::optional<Vec3> place;
        Vec3 from{0};
    };

    bool IsDisturbedBy(const Settings& settings) const;
    void PreparePins();
    void FindHomes();
    void Substep(const Settings& settings, float pinShare);
    void Straighten();
    void HoldDistance(std::size_t first);
    void SplitAt(std::size_t particle);

    std::vector<Vec3> positions_;
    std::vector<Knot> knots_;
    std::vector<Pin> pins_;
    int elementCount_ = 0;
    /// Follows the stretching scale, but not at once, which would fling the rope about.
    float lengthScale_ = 1;
    float backlog_ = 0;
    float calmSeconds_ = 0;
    /// As they were when it was last disturbed.
    Settings calmSettings_;
};

}  // namespace sudsway::platform
