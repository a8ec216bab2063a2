/*
 * Copies meshes and textures to GL when they are first asked for, hands out those copies
 * afterwards, and issues draw calls while counting them. Each copy holds only a weak reference to
 * its original, so keeping it here does not keep the original alive, and Sweep can tell which
 * copies to free.
 */
#include "platform/render/gl/device.h"

#include "platform/render/gl/portrait_painter.h"

namespace sudsway::platform::gl {
namespace {

/// These two work on the bound texture.
void UploadRegion(const Texture& texture, Texture::Region region) {
    // The region is read out of the full-width pixel array, so GL must step a whole texture row
    // between lines: for a region 10 wide in a texture 64 wide, 64 pixels and not 10. The 0 set
    // afterwards means tightly packed rows again, which the full upload relies on.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0, GL_RGBA,
                    GL_UNSIGNED_BYTE, &texture.pixels()[region.x0 + region.y0 * texture.width()]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void RefreshSampling(const Texture& texture) {
    SetSampling(texture.filter, texture.wrap);
    if (texture.filter == Texture::Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

const Geometry& Device::GeometryOf(const MeshPtr& mesh) {
    MeshCopy& copy = meshes_[mesh.get()];
    // Either it is new, or a mesh that is gone had the same address.
    if (copy.original.expired()) {
        copy.original = mesh;
        copy.geometry.SetVertices(mesh->vertices(), GL_STATIC_DRAW);
        copy.geometry.SetIndices(mesh->indices(), GL_STATIC_DRAW);
    }
    return copy.geometry;
}

GLuint Device::TextureOf(const TexturePtr& texture) {
    if (!texture) return 0;
    // Taken even for a texture without a copy, since Upload then sends the whole picture.
    const Texture::Region edits = texture->TakeEdits();
    const auto found = textures_.find(texture->id());
    if (found == textures_.end()) return textures_.emplace(texture->id(), Upload(texture)).first->second.object;

    TextureCopy& copy = found->second;
    if (!edits.empty() || copy.filter != texture->filter || copy.wrap != texture->wrap) {
        BindTexture(kColorUnit, copy.object);
        // Only the base level is written here, so this must come before the mipmaps are rebuilt
        // from it.
        if (!edits.empty()) UploadRegion(*texture, edits);
        RefreshSampling(*texture);
        copy.filter = texture->filter;
        copy.wrap = texture->wrap;
    }
    return copy.object;
}

Device::TextureCopy Device::Upload(const TexturePtr& texture) {
    std::vector<Color32> painted;
    if (texture->portrait()) {
        // A portrait is painted once, and in full.
        const bool wasRehearsing = std::exchange(rehearsing, false);
        // With rehearsing on, DrawIndexed would cut each call to one triangle, and the copy would
        // keep that picture.
        painted = PaintPortrait(*this, *texture->portrait(), {texture->width(), texture->height()});
        rehearsing = wasRehearsing;
    }

    TextureCopy copy{{}, texture, texture->filter, texture->wrap};
    BindTexture(kColorUnit, copy.object);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->portrait() ? painted.data() : texture->pixels().data());
    RefreshSampling(*texture);
    return copy;
}

void Device::Sweep() {
    const auto isGone = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes_, isGone);
    std::erase_if(textures_, isGone);
}

void Device::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
    if (rehearsing) {
        constexpr std::size_t kOneTriangle = 3;
        // 300 indices in 5 instances become 3 indices in 1; a count of 0 stays 0.
        indexCount = std::min(indexCount, kOneTriangle);
        instanceCount = std::min<std::size_t>(instanceCount, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            instanceCount);
    ++stats.drawCalls;
    // 36 indices in 10 instances add 12 * 10 = 120.
    stats.triangles += indexCount / 3 * instanceCount;
}

void Device::DrawScreen() {
    // Culling stays off afterwards, so whatever draws next must set it as needed.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

}  // namespace sudsway::platform::gl
