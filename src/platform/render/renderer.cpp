/*
 * Draws frames and takes pictures through a GL pipeline, either in a context of its own or in the
 * one the caller has made current. Draw, Finish, Capture, Photograph and the destructor first
 * switch to the own context, if there is one, because several renderers may share a thread.
 * SavePng stands apart and needs no GL.
 */
#include "platform/render/renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include "platform/log.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/gl/pipeline.h"

namespace sudsway::platform {
namespace {

/// Software GL frees and takes back megabytes in every frame. Handing them to the system each time makes a frame
/// four times as long.
void KeepFreedMemory() {
    // Freed memory at the top of the heap stays with the process until it passes 1 GiB, and the
    // heap grows with 64 MiB to spare.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
}

}  // namespace

Renderer::Renderer(GraphicsQuality quality) : Renderer(quality, nullptr) {}

Renderer::Renderer(GraphicsQuality quality, std::unique_ptr<gl::OffscreenContext> context)
    : context_(std::move(context)), pipeline_(std::make_unique<gl::Pipeline>(quality)) {
    KeepFreedMemory();
}

std::unique_ptr<Renderer> Renderer::Offscreen(GraphicsQuality quality) {
    return std::unique_ptr<Renderer>(new Renderer(quality, std::make_unique<gl::OffscreenContext>()));
}

Renderer::~Renderer() {
    // The members go after this body, the pipeline before the context, so the pipeline still has
    // its context current when it is destroyed.
    MakeCurrent();
}

FrameStats Renderer::Draw(int width, int height, const std::function<void(DrawList&)>& addOverlay) {
    MakeCurrent();
    const FrameStats stats = pipeline_->Draw({width, height}, addOverlay);
    if (context_) {
        // There is no window to present to, so the flush sends the commands on their way without
        // waiting for them.
        glFlush();
    } else {
        pipeline_->Present();
    }
    return stats;
}

void Renderer::Finish() {
    MakeCurrent();
    glFinish();
}

Texture Renderer::Capture() {
    MakeCurrent();
    return pipeline_->Capture();
}

Texture Renderer::Photograph(glm::ivec2 windowSize, PhotoOptions options) {
    MakeCurrent();
    return pipeline_->Photograph(windowSize, options);
}

int Renderer::residentCount() const {
    return pipeline_->residentCount();
}

void Renderer::MakeCurrent() const {
    if (context_) context_->MakeCurrent();
}

bool SavePng(const Texture& picture, const std::filesystem::path& file) {
    const int width = picture.width();
    std::vector<Color32> topDown;
    // Texture rows run from the bottom up and image rows from the top down, so whole rows are
    // copied from the end. A width of 2 with 6 texels gives texels 4 and 5, then 2 and 3, then 0
    // and 1.
    for (std::size_t end = picture.pixels().size(); end > 0; end -= width) {
        std::ranges::copy(picture.pixels().subspan(end - width, width), std::back_inserter(topDown));
    }
    // The surface borrows these pixels without copying them, so topDown must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, topDown.size() / width, 32,
                                                              width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Log::Error("Cannot write {}: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace sudsway::platform
