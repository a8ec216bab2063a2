#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace sudsway::level {

/// A stretch of runway, as long as its z scale. Its tiles keep their size.
class PlatformMesh final : public Component {
public:
    static constexpr float kTextureLength = 7;

    Ref<MeshRenderer> meshRenderer;
    std::vector<Ref<MeshRenderer>> SideMeshes;

private:
    void Start() override { meshRenderer->material.textureScale = {1, node().localScale().z / kTextureLength}; }
};

}  // namespace sudsway::level
