#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace sudsway::platform {

/// Where a piece of a model goes, and its colour.
struct Piece {
    Vec3 at{0};
    Vec3 euler{0};
    Vec3 scale{1};
    Color color = kWhite;
};

/// The mesh kit: joins simple rounded shapes into one model. Shapes are centred, and round ones stand along y.
///
///     MeshBuilder().Lathe(bottleProfile, {.color = kGlass}).Cylinder(0.2f, 0.15f, {.at = {0, 1.4f, 0}}).Build();
class MeshBuilder {
public:
    MeshBuilder& Box(Vec3 size, const Piece& piece = {});
    MeshBuilder& RoundedBox(Vec3 size, float radius, const Piece& piece = {}, int cornerSteps = 2);
    MeshBuilder& Sphere(float radius, const Piece& piece = {}, int sides = 12);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, const Piece& piece = {}, int sides = 8);
    /// With bevelled rims.
    MeshBuilder& Cylinder(float radius, float height, const Piece& piece = {}, int sides = 14);
    MeshBuilder& Cone(float bottomRadius, float topRadius, float height, const Piece& piece = {}, int sides = 14);
    /// Lies flat; `thickness` is the radius of its tube.
    MeshBuilder& Torus(float radius, float thickness, const Piece& piece = {}, int sides = 16);
    /// Turns a profile of (radius, y) points, from bottom to top, about y. Sharp bends stay sharp, and an end
    /// is closed only where the radius is 0.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, const Piece& piece = {}, int sides = 16);
    /// A round tube through `path`; `radius` is keyed by the share of the way.
    MeshBuilder& Tube(const std::vector<Vec3>& path, const Curve& radius, const Piece& piece = {}, int sides = 8);
    /// An outline in x and y, convex or not, given `depth` along z and bevelled edges.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, float bevel, const Piece& piece = {});
    /// Flat in x and z, facing up; u runs along x and v along z.
    MeshBuilder& Plane(Vec2 size, const Piece& piece = {});
    /// Flat in x and y, facing -z, which is towards a camera that looks down z.
    MeshBuilder& Quad(Vec2 size, const Piece& piece = {});
    MeshBuilder& Add(const Mesh& mesh, const Piece& piece = {});

    /// Changes every vertex so far: bends, tapers or recolours the model.
    MeshBuilder& Edit(const std::function<void(Vertex&)>& edit);

    MeshPtr Build() const;

private:
    MeshBuilder& Append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Piece& piece);
    /// Joins rows of `columns` vertices into a sheet, which faces the side from which rows run right and stack up.
    MeshBuilder& AppendGrid(std::span<const Vertex> vertices, std::size_t columns, const Piece& piece);
    /// Turns vertices in the xy plane about y.
    MeshBuilder& Revolve(std::span<const Vertex> profile, const Piece& piece, int sides);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace sudsway::platform
