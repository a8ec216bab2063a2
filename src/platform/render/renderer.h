#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/render/texture.h"

namespace sudsway::platform {

class DrawList;

namespace gl {
class OffscreenContext;
class Pipeline;
}  // namespace gl

struct GraphicsQuality {
    bool shadows = true;
    int shadowMapSize = 1024;
    /// 0 or 1: none.
    int msaaSamples = 0;
};

/// What a frame cost, over all passes.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

struct PhotoOptions {
    /// How many times wider and higher than on the screen; less where GL could not hold such a picture.
    int upScale = 1;
    /// Transparent in place of the sky.
    bool clearBackground = false;
};

/// Draws the current App with OpenGL ES 3.0. It may outlive an App and draw the next.
class Renderer {
public:
    /// Draws with the GL context that is current.
    explicit Renderer(GraphicsQuality quality);
    /// A renderer with a context of its own, which needs no display. Throws when there is no GL.
    static std::unique_ptr<Renderer> Offscreen(GraphicsQuality quality = {});
    ~Renderer();

    /// Draws a frame for a window of this size, with bars where the picture does not fill it.
    /// `addOverlay` may add to the frame after every drawable has.
    FrameStats Draw(int width, int height, const std::function<void(DrawList&)>& addOverlay = {});
    /// Waits until the frame is drawn.
    void Finish();
    /// The last frame.
    Texture Capture();
    /// The world without the UI, as it is now in a window of this size. The last frame is lost.
    Texture Photograph(glm::ivec2 windowSize, PhotoOptions options);

    /// How many meshes and textures have a copy in GL.
    int residentCount() const;

private:
    Renderer(GraphicsQuality quality, std::unique_ptr<gl::OffscreenContext> context);
    void MakeCurrent() const;

    /// Null when drawing to a window.
    std::unique_ptr<gl::OffscreenContext> context_;
    std::unique_ptr<gl::Pipeline> pipeline_;
};

/// False, with a log line, when the file cannot be written.
bool SavePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace sudsway::platform
