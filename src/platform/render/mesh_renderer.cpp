/*
 * Adds a mesh to the draw list at its node's world matrix, picks the full or a plainer version for
 * colour and for shadow, and tweens the material's fields in place.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/node.h"

namespace sudsway::platform {

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    const Mat4& world = node().worldMatrix();
    // The distance is in world units, and the full mesh wins a tie: with farDistance 20, it still
    // draws at exactly 20.
    const bool isFar =
        farMesh && glm::distance(Vec3(world * Vec4(mesh->bounds().center(), 1)), list.view().position) > farDistance;
    const bool hasStandIn = castsShadow && shadowMesh;
    list.AddMesh(isFar ? farMesh : mesh, material, world, castsShadow && !hasStandIn);
    if (hasStandIn) list.AddShadowMesh(shadowMesh, material, world);
}

Tween TweenColor(MeshRenderer& renderer, Color to, float duration) {
    return TweenField(renderer, renderer.material.color, to, duration);
}

Tween TweenFade(MeshRenderer& renderer, float alpha, float duration) {
    return TweenField(renderer, renderer.material.color.a, alpha, duration);
}

Tween TweenTextureOffset(MeshRenderer& renderer, Vec2 to, float duration) {
    return TweenField(renderer, renderer.material.textureOffset, to, duration);
}

}  // namespace sudsway::platform
