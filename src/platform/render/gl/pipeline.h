#pragma once

#include "platform/render/gl/pass_runner.h"

namespace sudsway::platform::gl {

/// The steps of a frame: gathering, shadows, the world, the added passes and the overlay. The picture is drawn into a
/// target of its own size, and only then placed in the window.
class Pipeline {
public:
    explicit Pipeline(GraphicsQuality quality);

    FrameStats Draw(glm::ivec2 windowSize, const std::function<void(DrawList&)>& addOverlay);
    /// Copies the last frame to the window.
    void Present() const;
    Texture Capture() const;
    Texture Photograph(glm::ivec2 windowSize, PhotoOptions options);
    int residentCount() const { return device_.residentCount(); }

private:
    void FitTo(glm::ivec2 windowSize);
    void Resize(glm::ivec2 size);
    Viewpoint ViewpointOf(const Camera* camera) const;
    void Gather(const Camera* camera);
    /// The main camera's picture with the overlay over it.
    void DrawFrame(const std::function<void(DrawList&)>& addOverlay);
    /// Draws all that the scene holds, one triangle a call; see Device::rehearsing.
    void Rehearse(const std::function<void(DrawList&)>& addOverlay);
    void DrawShadows();
    /// The part of the sun's map, from (0, 0) to (1, 1), that the casters of the queue cover.
    Rect ShadowArea() const;
    /// The share of the picture that the overlay leaves open to the world.
    Rect ShownWorld() const;
    /// Keeps the world from shading the pixels of the bound target that a solid part of the overlay will hide.
    void CoverBySolidOverlay(Vec2 size) const;
    /// Only `shown` of it, a share of the picture, but all of what the added passes draw.
    void DrawWorld(bool withSky, const Rect& shown);
    void DrawOverlay();

    GraphicsQuality quality_;
    Device device_;
    DrawQueue queue_{device_};
    WorldPainter painter_{device_, queue_};
    PassRunner passes_{device_, queue_, painter_};
    Geometry overlay_;
    std::optional<Target> picture_, multisampled_, shadowMap_;
    glm::ivec2 windowSize_{1}, corner_{0};
    /// The overlay order and the place in Drawable::All of each drawable.
    std::vector<std::pair<int, std::size_t>> submitOrder_;
    /// Outside it the sun's map is clear. At first it holds anything.
    Rect shadowArea_{Vec2{0}, Vec2{1}};
    /// The scene load that was last rehearsed.
    int rehearsedLoad_ = -1;
};

}  // namespace sudsway::platform::gl
