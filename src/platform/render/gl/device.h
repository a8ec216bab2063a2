#pragma once

#include <unordered_map>

#include "platform/render/gl/shaders.h"
#include "platform/render/renderer.h"

namespace sudsway::platform::gl {

/// What all drawing shares: the shaders, GL's copies of meshes and textures, and the count of what was drawn.
class Device {
public:
    Shaders shaders;
    FrameStats stats;
    /// While a scene loads, everything that it holds is drawn once with one triangle a call, into the same targets
    /// and with the same state as later, so that software GL builds its programs for that state then and not in the
    /// first frame that shows it.
    bool rehearsing = false;

    /// These upload what is new or was edited. The result stays valid until the next Sweep.
    const Geometry& GeometryOf(const MeshPtr& mesh);
    /// 0 for null.
    GLuint TextureOf(const TexturePtr& texture);
    /// Frees the copies of meshes and textures that are gone.
    void Sweep();
    int residentCount() const { return static_cast<int>(meshes_.size() + textures_.size()); }

    void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1);
    /// Covers the target; for programs on screen.vert.
    void DrawScreen();

private:
    struct MeshCopy {
        Geometry geometry;
        std::weak_ptr<const Mesh> original;
    };
    struct TextureCopy {
        TextureObject object;
        std::weak_ptr<const Texture> original;
        Texture::Filter filter;
        Texture::Wrap wrap;
    };

    TextureCopy Upload(const TexturePtr& texture);

    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<std::uint64_t, TextureCopy> textures_;
    VertexArray noVertices_;
};

}  // namespace sudsway::platform::gl
