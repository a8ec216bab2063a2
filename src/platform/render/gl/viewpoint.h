#pragma once

#include <limits>
#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/environment.h"

namespace sudsway::platform::gl {

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& toClipSpace = Mat4{1});

    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// The uniform block of frame.glsl.
struct FrameUniforms {
    Mat4 viewProjection{1}, shadowMatrix{1};
    Vec4 eye, toSun, halfway;
    Vec4 sunColor, skyAmbient, groundAmbient;
    Vec4 skyColor, horizonColor;
    Vec4 fog, shadow;
};

struct Lens {
    /// Half the width and height of what is seen one unit ahead.
    Vec2 halfExtent{1};
    float nearPlane = 0.3f, farPlane = 200;
};

/// How one picture is seen and lit.
struct Viewpoint {
    View view;
    Lens lens;
    Frustum frustum;
    FrameUniforms uniforms;
    /// What the sun's map covers, when there is one, and the depth at which shadows have faded out.
    std::optional<Frustum> shadowVolume;
    float shadowDistance = 0;
    /// From here on a fogged surface has the horizon's colour and no other.
    float fullFogDepth = std::numeric_limits<float>::infinity();

    Viewpoint() = default;
    Viewpoint(Vec3 position, Quat rotation, const Lens& viewLens, const Environment& environment);

    void AddShadows(float distance, int mapSize);
    /// Whether a shadow could fall on `bounds`, and whether the shadow of `bounds` could fall in the picture.
    bool MayBeShaded(const Bounds& bounds) const;
    bool MayShadeView(const Bounds& bounds) const;
    /// The least distance of any of `bounds` in front of the camera; negative when some is behind it.
    float NearestDepth(const Bounds& bounds) const;
    /// Whether a fogged surface within `bounds` would show only the colour that lies behind it: it is wholly in the
    /// fog, and below the horizon, where nothing but fog is farther.
    bool IsLostInFog(const Bounds& bounds) const;
    /// The part of the picture, from (0, 0) to (1, 1), that `bounds` may cover.
    Rect Coverage(const Bounds& bounds) const;
};

}  // namespace sudsway::platform::gl
