#pragma once

#include "platform/render/drawable.h"
#include "platform/tween/tween.h"

namespace sudsway::platform {

/// Shows a model at its node.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    Material material;
    bool castsShadow = true;
    /// A plainer version of the mesh, drawn where its middle stands farther than `farDistance` from the eye. Its
    /// outline should match the mesh's to within a pixel there, so that the change is not seen.
    MeshPtr farMesh;
    float farDistance = 0;
    /// A plainer version that casts the shadow in place of the mesh, where only a soft, small shadow is seen of it.
    MeshPtr shadowMesh;

    explicit MeshRenderer(MeshPtr model = {}, Material look = {}) : mesh(std::move(model)), material(std::move(look)) {}

    void Submit(DrawList& list) override;
};

Tween TweenColor(MeshRenderer& renderer, Color to, float duration);
Tween TweenFade(MeshRenderer& renderer, float alpha, float duration);
Tween TweenTextureOffset(MeshRenderer& renderer, Vec2 to, float duration);

}  // namespace sudsway::platform
