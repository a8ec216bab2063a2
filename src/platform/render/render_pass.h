#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/scene/node.h"

namespace sudsway::platform {

/// A colour target that lasts until its pass returns: 8-bit RGBA, bilinear, holding premultiplied alpha.
enum class RenderTarget : int {};

/// A `uniform float` of a shader.
struct ShaderFloat {
    const char* name;
    float value;
};

/// What an added pass can do.
///
/// A shader is named by its file in assets/shaders/, less ".frag". It has no version line, may declare
/// `uniform sampler2D uSource`, `uniform vec2 uTexelSize` (of the source) and `in vec2 vUv`, and writes one
/// `out vec4` with premultiplied alpha.
class RenderPassContext {
public:
    virtual ~RenderPassContext() = default;

    /// The size of the camera's target in pixels.
    virtual glm::ivec2 size() const = 0;

    /// Keeps what follows to the part of the picture that `layers` cover, widened by `marginPixels`, which is at least
    /// as far as the pass's blits and composite read together; call it first. False when nothing on them is in view,
    /// and so there is nothing to do.
    virtual bool RestrictTo(LayerMask layers, float marginPixels) = 0;

    /// A target cleared to (0, 0, 0, 0), of the camera's size divided by `downsample`.
    virtual RenderTarget GetTemporary(int downsample = 1) = 0;
    /// Draws what is on `layers` into a target of the camera's size, hidden where the scene is in front.
    virtual void DrawLayers(LayerMask layers, RenderTarget target) = 0;
    /// Replaces `to` with what `shader` makes of `from`.
    virtual void Blit(RenderTarget from, RenderTarget to, std::string_view shader,
                      std::initializer_list<ShaderFloat> uniforms = {}) = 0;
    /// Lays what `shader` makes of `from` over the camera's target.
    virtual void Composite(RenderTarget from, std::string_view shader,
                           std::initializer_list<ShaderFloat> uniforms = {}) = 0;
};

/// A step added to the drawing of every frame while it is active and enabled, in the order of enabling. Without a
/// renderer it never runs, so it must change nothing that the game reads.
class RenderPass : public Component {
public:
    enum class Stage { AfterOpaque, AfterBlended };

    Stage stage = Stage::AfterBlended;

    static std::span<RenderPass* const> All();

    /// The layers that this pass draws itself, and which the camera therefore leaves out.
    virtual LayerMask ownLayers() const { return 0; }
    virtual void Execute(RenderPassContext& context) = 0;

protected:
    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sudsway::platform
