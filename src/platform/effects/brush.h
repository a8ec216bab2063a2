#pragma once

#include "platform/effects/paint.h"

namespace sudsway::platform {

/// One stroke of a painter. In the brush's own space it fills the box from -1 to 1 at the start of the stroke.
class Brush {
public:
    enum class Form { Ball, Decal };

    Brush(const TexturePainter& painter, Form form, Vec3 halfExtents, TexturePtr shape = {});

    /// False when the stroke would do nothing.
    bool Aim(Vec3 from, Vec3 to, Quat rotation, float pressure);

    /// From the space of `world` to the brush's.
    Mat4 ToBrush(const Mat4& world) const;
    /// What the whole stroke may touch, in the brush's space.
    Bounds reach() const { return {glm::min(travel_, 0.f) - 1.f, glm::max(travel_, 0.f) + 1.f}; }
    Bounds WorldReach() const;

    /// How much the stroke does to a point of the brush's space: its strength there, averaged over the way.
    float AmountAt(Vec3 point) const;
    /// Whether no amount could change this texel.
    bool IsDoneWith(Color32 texel) const {
        return mode_ == TexturePainter::Mode::Erase ? texel.a == 0 : texel == solid_;
    }
    Color32 Apply(Color32 texel, float amount) const;

private:
    float Coverage(Vec3 point) const;
    float AverageCoverage(Vec3 point) const;

    Form form_;
    Vec3 halfExtents_;
    TexturePtr shape_;
    TexturePainter::Mode mode_;
    Color color_;
    Color32 solid_;
    float hardness_;
    float strength_;
    /// A decal's half width and height, as multiples of the smaller.
    Vec2 proportions_{1};

    Vec3 start_{0};
    glm::mat3 axes_{1};
    Vec3 travel_{0};
    /// Per axis; 0 along one on which it does not move.
    Vec3 inverseTravel_{0};
    float travelLength_ = 0;
};

}  // namespace sudsway::platform
