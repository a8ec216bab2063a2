/*
 * Filters an indexed mesh down to the triangles that a predicate accepts, copying each vertex they
 * use once, in order of first use.
 */
#include "content/models/kept_triangles.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sudsway::content {

Mesh KeptTriangles(const Mesh& mesh, const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& keep) {
    const std::span<const Vertex> vertices = mesh.vertices();
    const std::span<const std::uint32_t> indices = mesh.indices();
    std::vector<Vertex> keptVertices;
    std::vector<std::uint32_t> kept;
    // Maps old vertex numbers to new ones, with UINT32_MAX for those not copied yet. If the first
    // kept triangle is 5, 2, 7, it becomes 0, 1, 2, and a later triangle's 2 becomes 1 again.
    std::vector<std::uint32_t> renumbered(vertices.size(), UINT32_MAX);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span<const std::uint32_t> corners = indices.subspan(first, 3);
        if (!keep(vertices[corners[0]], vertices[corners[1]], vertices[corners[2]])) continue;
        for (const std::uint32_t corner : corners) {
            if (renumbered[corner] == UINT32_MAX) {
                renumbered[corner] = static_cast<std::uint32_t>(keptVertices.size());
                keptVertices.push_back(vertices[corner]);
            }
            kept.push_back(renumbered[corner]);
        }
    }
    return {std::move(keptVertices), std::move(kept)};
}

}  // namespace sudsway::content
