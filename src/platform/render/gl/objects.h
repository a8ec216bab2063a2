#pragma once

#include <span>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

// The headers of this folder include GL, and are for the renderer alone.

namespace sudsway::platform::gl {

/// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

enum TextureUnit { kColorUnit, kNormalMapUnit, kShadowMapUnit };

/// What differs between the copies of a mesh that are drawn in one call.
struct Instance {
    /// The first three rows of the world matrix.
    std::array<Vec4, 3> rows{Vec4{1, 0, 0, 0}, Vec4{0, 1, 0, 0}, Vec4{0, 0, 1, 0}};
    Color color = kWhite;
    Vec3 emission{0};
    float gloss = 0;

    bool operator==(const Instance&) const = default;
};

/// Vertices and indices, ready to draw.
class Geometry {
public:
    Geometry();

    void SetVertices(std::span<const Vertex> vertices, GLenum usage);
    void SetIndices(std::span<const std::uint32_t> indices, GLenum usage);
    void Bind() const { glBindVertexArray(array_); }
    /// Binds it to draw the instances of `buffer` from number `first` on.
    void BindInstanced(const Buffer& buffer, std::size_t first) const;

private:
    VertexArray array_;
    Buffer vertices_, indices_;
};

/// GL takes an offset into a buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer is never followed.
    return reinterpret_cast<const void*>(bytes);
}

void Enable(GLenum capability, bool enabled);
void BindTexture(TextureUnit unit, GLuint texture);
/// For the bound texture.
void SetSampling(Texture::Filter filter, Texture::Wrap wrap);
/// Shaders write straight alpha, and targets gather premultiplied alpha.
void SetBlend(Blend blend);
/// Limits drawing to the pixels that `pixels` touches.
void Scissor(const Rect& pixels);

}  // namespace sudsway::platform::gl
