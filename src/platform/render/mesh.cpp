/*
 * Takes over the vertex and index lists and fits the bounds around the positions; without
 * vertices, the bounds keep their default.
 */
#include "platform/render/mesh.h"

namespace sudsway::platform {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (vertices_.empty()) return;
    bounds_ = {vertices_.front().position, vertices_.front().position};
    for (const Vertex& vertex : vertices_) {
        bounds_ = {glm::min(bounds_.min, vertex.position), glm::max(bounds_.max, vertex.position)};
    }
}

}  // namespace sudsway::platform
