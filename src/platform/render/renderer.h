#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/texture.h"

namespace sudsway::platform {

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

/// Draws the current App with OpenGL ES 3.0. It may outlive an App and draw the next.
class Renderer {
public:
    /// Draws with the GL context that is current.
    explicit Renderer(GraphicsQuality quality);
    /// A renderer with a context of its own, which needs no display. Throws when there is no GL.
    static std::unique_ptr<Renderer> Offscreen(GraphicsQuality quality = {});
    ~Renderer();

    /// Draws a frame for a window of this size, with bars where the picture does not fill it.
    FrameStats Draw(int width, int height);
    /// Waits until the frame is drawn.
    void Finish();
    /// The last frame.
    Texture Capture();
};

/// False, with a log line, when the file cannot be written.
bool SavePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace sudsway::platform
