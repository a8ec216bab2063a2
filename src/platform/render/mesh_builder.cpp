/*
 * Shapes are first laid out around the origin as grids of vertices, row by row. AppendGrid joins
 * such a grid into triangles, and Append scales, turns, moves and tints the result and adds it to
 * the model. Whatever joins the model passes through Append, so mirrored pieces and triangles
 * without area are dealt with there alone.
 */
#include "platform/render/mesh_builder.h"

namespace sudsway::platform {
namespace {

/// A triangle whose height is less than this share of its length is a line, as at the pole of a sphere.
constexpr float kSliver = 1e-5f;

// The cross product's length is the longest side times the height over it, so this compares height
// with length. Three equal points give 0 > 0 and fail too.
bool HasArea(Vec3 a, Vec3 b, Vec3 c) {
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    return glm::length(glm::cross(b - a, c - a)) > kSliver * longest * longest;
}

/// One face of a box, as it is seen from outside.
struct Face {
    Vec3 normal, up;

    // To the right as seen from outside: for the face towards -z with y up, it is +x.
    Vec3 right() const { return glm::cross(normal, up); }
};

const Face kFaces[] = {{-kForward, kUp}, {kForward, kUp}, {kRight, kUp},
                       {-kRight, kUp},   {kUp, kForward}, {-kUp, kForward}};

float Along(Vec3 size, Vec3 axis) {
    return glm::dot(size, glm::abs(axis));
}

// Corners come as bottom left, bottom right, top left, top right, which are the two rows of two
// that AppendGrid expects.
std::array<Vertex, 4> Rectangle(const Face& face, Vec2 size, Vec3 center) {
    std::array<Vertex, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 uv(i % 2, i / 2);
        const Vec2 offset = (uv - 0.5f) * size;
        corners[i] = {center + face.right() * offset.x + face.up * offset.y, face.normal, uv};
    }
    return corners;
}

/// A line across a face of a rounded box: the side that it is on, and the tangent of how far it has turned there.
struct Crease {
    float side, lean;
};

/// Each face carries half of the rounding of its edges.
std::vector<Crease> Creases(int cornerSteps) {
    const int steps = std::max((cornerSteps + 1) / 2, 1);
    std::vector<Crease> creases;
    for (int i = steps; i >= 0; --i) creases.push_back({-1, -std::tan(kPi / 4 * i / steps)});
    for (int i = 0; i <= steps; ++i) creases.push_back({1, std::tan(kPi / 4 * i / steps)});
    return creases;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, const Piece& piece) {
    for (const Face& face : kFaces) {
        AppendGrid(Rectangle(face, {Along(size, face.right()), Along(size, face.up)}, face.normal * size / 2.f), 2,
                   piece);
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, const Piece& piece, int cornerSteps) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Past this line the three sizes are above zero, so the division by size below is sound.
    if (radius <= 0) return Box(size, piece);

    const Vec3 core = size / 2.f - radius;
    const std::vector<Crease> creases = Creases(cornerSteps);
    for (const Face& face : kFaces) {
        const Vec3 right = face.right();
        std::vector<Vertex> grid;
        for (const Crease& row : creases) {
            for (const Crease& column : creases) {
                const Vec3 normal = glm::normalize(face.normal + right * column.lean + face.up * row.lean);
                // A corner of the core box, pushed out by the radius along the normal. Where the
                // core has no width, its strip has no area and Append drops it.
                const Vec3 position = (face.normal + right * column.side + face.up * row.side) * core + normal * radius;
                const Vec3 share = position / size;
                grid.push_back({position, normal, Vec2{glm::dot(share, right), glm::dot(share, face.up)} + 0.5f});
            }
        }
        AppendGrid(grid, creases.size(), piece);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, const Piece& piece) {
    return AppendGrid(Rectangle({kUp, kForward}, size, Vec3{0}), 2, piece);
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, const Piece& piece) {
    return AppendGrid(Rectangle({-kForward, kUp}, size, Vec3{0}), 2, piece);
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Piece& piece) {
    return Append(mesh.vertices(), mesh.indices(), piece);
}

// Normals stay as they are unless `edit` changes them as well.
MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : vertices_) edit(vertex);
    return *this;
}

// Copies the lists, so the builder can go on growing afterwards.
MeshPtr MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(vertices_, indices_);
}

// The spans must not view this builder's own lists, which may move as they grow.
MeshBuilder& MeshBuilder::Append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                 const Piece& piece) {
    const Quat rotation = Euler(piece.euler);
    const Vec3 scale = piece.scale;
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // The inverse scale times the determinant, which keeps normals upright on the surface without
    // dividing by a scale of 0. For a scale of (-1, 1, 1) it is (-1, 1, 1) again.
    const Vec3 normalScale = Vec3{scale.y * scale.z, scale.z * scale.x, scale.x * scale.y} * (mirrored ? -1.f : 1.f);

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vertex& vertex : vertices) {
        vertices_.push_back({piece.at + rotation * (vertex.position * scale),
                             rotation * Normalized(vertex.normal * normalScale), vertex.uv,
                             Color32::From(vertex.color.ToColor() * piece.color)});
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Judged before scaling. The corners stay in the vertex list, so the indices of the others
        // hold.
        if (!HasArea(vertices[a].position, vertices[b].position, vertices[c].position)) continue;
        if (mirrored) std::swap(b, c);
        indices_.insert(indices_.end(), {first + a, first + b, first + c});
    }
    return *this;
}

// Skips the last column and stops before the last row. Four vertices in 2 columns give the
// triangles 0, 2, 1 and 1, 2, 3, both clockwise from the front.
MeshBuilder& MeshBuilder::AppendGrid(std::span<const Vertex> vertices, std::size_t columns, const Piece& piece) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner + columns < vertices.size(); ++corner) {
        if ((corner + 1) % columns == 0) continue;
        const auto above = static_cast<std::uint32_t>(corner + columns);
        indices.insert(indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
    }
    return Append(vertices, indices, piece);
}

}  // namespace sudsway::platform
