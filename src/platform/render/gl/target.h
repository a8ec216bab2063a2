#pragma once

#include <optional>

#include "platform/render/gl/objects.h"

namespace sudsway::platform::gl {

/// Something to draw into.
class Target {
public:
    enum class Kind {
        Color,
        ColorAndDepth,
        /// Depth alone, in a texture that is read by comparison.
        ShadowMap,
    };

    /// With more than one sample it has no texture, and is read by copying it to another target.
    Target(Kind kind, glm::ivec2 size, int samples = 0);

    glm::ivec2 size() const { return size_; }
    GLuint texture() const { return texture_; }

    void Bind() const;
    /// Clears the bound target, within the scissor.
    static void ClearColor(Color color);
    static void ClearDepth();
    /// Both at once, which costs no more than one of them.
    static void ClearColorAndDepth(Color color);

    /// Binds this target to test against the depth of `owner`, or against none when that is null.
    void BorrowDepth(const Target* owner) const;
    /// Copies `buffers`, within the scissor, to a target of the same size.
    void CopyTo(const Target& other, GLbitfield buffers) const;
    void CopyToWindow(glm::ivec2 corner) const;
    /// From the bottom row up.
    std::vector<Color32> Read() const;

private:
    void AttachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples);
    void AttachTexture(GLenum attachment, GLenum format);

    glm::ivec2 size_;
    Framebuffer framebuffer_;
    TextureObject texture_;
    Renderbuffer color_, depth_;
};

}  // namespace sudsway::platform::gl
