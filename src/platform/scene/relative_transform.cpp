/*
 * Finds the matrix between two nodes by climbing from each to their nearest shared ancestor, then
 * applying the source path followed by the inverse of the target path.
 */
#include "platform/scene/relative_transform.h"

#include "platform/scene/node.h"

namespace sudsway::platform {
namespace {

constexpr float kSmallestVolume = 1e-12f;

int Depth(const Node* node) {
    int depth = 0;
    for (; node; node = node->parent()) ++depth;
    return depth;
}

/// A walk up the tree that gathers the transforms it passes.
struct Climb {
    const Node* node;
    int depth = Depth(node);
    Mat4 matrix{1};

    void Up() {
        Mat4 local = glm::mat4_cast(node->localRotation());
        for (int axis = 0; axis < 3; ++axis) local[axis] *= node->localScale()[axis];
        local[3] = Vec4(node->localPosition(), 1);
        // The parent's side goes on the left, so it applies after everything gathered below.
        matrix = local * matrix;
        node = node->parent();
        --depth;
    }
};

}  // namespace

std::optional<Mat4> MatrixBetween(const Node& from, const Node& to) {
    Climb source{&from};
    // The deeper side climbs first and the source moves on a tie, so both meet at the first shared
    // node, or at null if they share none.
    Climb target{&to};
    while (source.node != target.node) (source.depth >= target.depth ? source : target).Up();
    if (std::abs(glm::determinant(glm::mat3(target.matrix))) < kSmallestVolume) return std::nullopt;
    return glm::inverse(target.matrix) * source.matrix;
}

}  // namespace sudsway::platform
