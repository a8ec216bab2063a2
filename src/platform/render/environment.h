#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace sudsway::platform {

/// The light and air of a scene: one sun, a sky-and-ground ambient, the sky's gradient and matching fog.
/// The one enabled last applies; without one these defaults do.
class Environment final : public Component {
public:
    /// The way the light travels.
    Vec3 sunDirection{0.45f, -0.8f, 0.4f};
    Color sunColor = Color::Hex(0xFFF2DC);
    Color skyAmbient = Color::Hex(0xC9E2FF);
    Color groundAmbient = Color::Hex(0x9C9488);

    Color skyColor = Color::Hex(0x5EC8FF);
    /// Also the colour of the fog.
    Color horizonColor = Color::Hex(0xDDF4FF);
    float fogStart = 45;
    float fogEnd = 140;

    /// How far ahead of the camera shadows reach.
    float shadowDistance = 30;

    /// The one that applies.
    static const Environment& Current();
    static const Environment& Default();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sudsway::platform
