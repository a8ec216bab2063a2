#pragma once

#include <functional>

#include "platform/render/mesh.h"

namespace sudsway::content {

/// The triangles of `mesh` for which `keep` holds, given their corners, with only the vertices that they use.
Mesh KeptTriangles(const Mesh& mesh, const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& keep);

}  // namespace sudsway::content
