#include "platform/render/portrait.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace sudsway::platform {
namespace {

// Local poses are multiplied up, so that a model that is scaled to nothing or still being built has a picture too.
void Collect(const Node& node, const Mat4& matrix, std::vector<Portrait::Part>& parts) {
    for (const auto& component : node.components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (renderer && renderer->enabled() && renderer->mesh)
            parts.push_back({renderer->mesh, renderer->material, matrix});
    }
    for (const Node* child : node.children()) {
        if (!child->activeSelf()) continue;
        const Mat4 placed = glm::translate(matrix, child->localPosition()) * glm::mat4_cast(child->localRotation());
        Collect(*child, glm::scale(placed, child->localScale()), parts);
    }
}

}  // namespace

std::vector<Portrait::Part> Portrait::PartsOf(const Node& model) {
    std::vector<Part> parts;
    Collect(model, Mat4{1}, parts);
    return parts;
}

TexturePtr Portrait::ToTexture() const {
    return std::make_shared<Texture>(std::make_shared<const Portrait>(*this));
}

}  // namespace sudsway::platform
