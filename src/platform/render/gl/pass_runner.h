#pragma once

#include <deque>

#include "platform/render/gl/target.h"
#include "platform/render/gl/world_painter.h"
#include "platform/render/render_pass.h"

namespace sudsway::platform::gl {

/// Runs the added passes, and keeps their temporary targets from frame to frame.
class PassRunner final : public RenderPassContext {
public:
    PassRunner(Device& device, const DrawQueue& queue, WorldPainter& painter)
        : device_(device), queue_(queue), painter_(painter) {}

    /// `scene` is the camera's target, and is bound afterwards. `plain` has one sample a pixel; it may be `scene`.
    void Run(RenderPass::Stage stage, const Target& scene, const Target& plain);
    /// For when the picture changes its size.
    void DropTargets() { temporaries_.clear(); }

    glm::ivec2 size() const override { return scene_->size(); }
    bool RestrictTo(LayerMask layers, float marginPixels) override;
    RenderTarget GetTemporary(int downsample) override;
    void DrawLayers(LayerMask layers, RenderTarget target) override;
    void Blit(RenderTarget from, RenderTarget to, std::string_view shader,
              std::initializer_list<ShaderFloat> uniforms) override;
    void Composite(RenderTarget from, std::string_view shader, std::initializer_list<ShaderFloat> uniforms) override;

private:
    struct Temporary {
        Target target;
        bool taken = false, cleared = false;
        /// The target whose depth this one tests against, if any; a blit into it ignores that depth.
        const Target* depth = nullptr;
    };

    Temporary& Find(RenderTarget target) { return temporaries_.at(static_cast<int>(target)); }
    /// Clears a temporary that was handed out but not yet cleared, and leaves it bound if it does.
    void Clear(Temporary& temporary) const;
    /// Binds a target, with drawing limited to the area of the pass.
    void Enter(const Target& target) const;
    void Filter(RenderTarget from, std::string_view shader, std::initializer_list<ShaderFloat> uniforms);

    Device& device_;
    const DrawQueue& queue_;
    WorldPainter& painter_;
    const Target* scene_ = nullptr;
    const Target* plain_ = nullptr;
    /// Within (0, 0) to (1, 1): where the pass draws, and what its shaders may read.
    Rect area_, read_;
    std::deque<Temporary> temporaries_;
};

}  // namespace sudsway::platform::gl
