/*
 * Sets the GL state that drawing relies on: vertex layouts, texture sampling, blending and the
 * scissor. Geometry records its layout once in its vertex array, so later uploads only replace
 * buffer contents. The functions act on whatever is bound: SetSampling changes the 2D texture of
 * the active unit, which BindTexture leaves selected.
 */
#include "platform/render/gl/objects.h"

namespace sudsway::platform::gl {
namespace {

// As the vertex shaders lay them out.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kFirstOfInstance };

void PointAt(GLuint attribute, int size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 255 reaches the shader as 1.0. GL records the buffer that is bound
    // to GL_ARRAY_BUFFER now, so it must be bound before this call.
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
}

}  // namespace

Geometry::Geometry() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    PointAt(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAt(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAt(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAt(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Geometry::SetVertices(std::span<const Vertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // The index binding belongs to the vertex array, so without this the upload would go to the
    // geometry bound last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void Geometry::BindInstanced(const Buffer& buffer, std::size_t first) const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        // ES 3.0 draws have no first instance, so it goes into the offset: with `first` at 10,
        // reading starts 10 * sizeof(Instance) bytes in.
        PointAt(kFirstOfInstance + i, 4, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstOfInstance + i, 1);
    }
}

void Enable(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(Texture::Filter filter, Texture::Wrap wrap) {
    const GLint enlarged = filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Blending between levels would double the cost of a texel on software GL.
    const GLint reduced = filter == Texture::Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarged;
    const GLint edge = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

void SetBlend(Blend blend) {
    Enable(GL_BLEND, blend == Blend::Alpha || blend == Blend::Additive);
    if (blend == Blend::Additive) {
        // Adds light but leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void Scissor(const Rect& pixels) {
    constexpr float kFarthest = 1 << 15;
    const auto toPixel = [](float value) { return static_cast<int>(Clamp(value, 0, kFarthest)); };
    const int left = toPixel(pixels.min.x), bottom = toPixel(pixels.min.y);
    const int right = toPixel(std::ceil(pixels.max.x)), top = toPixel(std::ceil(pixels.max.y));
    glEnable(GL_SCISSOR_TEST);
    // An inverted rectangle becomes empty, since GL rejects negative sizes. From 2.3 to 5.1 gives
    // left 2, right 6 and a width of 4.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

}  // namespace sudsway::platform::gl
