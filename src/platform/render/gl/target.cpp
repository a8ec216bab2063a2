/*
 * Creates framebuffers with their attachments, and clears, copies and reads them. Single-sampled
 * colour and shadow depth go to a texture, multisampled colour and ordinary depth to
 * renderbuffers. The clearing functions act on whatever is bound, so Bind comes before them.
 * Copying leaves different framebuffers bound for reading and drawing, and drawing into a target
 * again needs another Bind.
 */
#include "platform/render/gl/target.h"

#include <fmt/core.h>

namespace sudsway::platform::gl {

Target::Target(Kind kind, glm::ivec2 size, int samples) : size_(glm::max(size, 1)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (kind == Kind::ShadowMap) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (samples > 1) {
        AttachStorage(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    // Depth must have as many samples as colour, or the framebuffer is incomplete. A texture
    // counts as zero samples, so a request for 1 becomes 0 here.
    if (kind == Kind::ColorAndDepth)
        AttachStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples > 1 ? samples : 0);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw a picture of {} by {} pixels", size_.x, size_.y));
    }
}

void Target::AttachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::AttachTexture(GLenum attachment, GLenum format) {
    // The texture stays bound afterwards, and the constructor relies on that when it sets the
    // comparison mode.
    BindTexture(kColorUnit, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
    SetSampling(Texture::Filter::Linear, Texture::Wrap::Clamp);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_, 0);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Target::ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Target::ClearDepth() {
    // The depth mask also governs clearing, and blended surfaces and the sky leave it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Target::ClearColorAndDepth(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::BorrowDepth(const Target* owner) const {
    Bind();
    // The attachment lasts until the next call, and takes the place of any depth this target had.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, owner ? GLuint{owner->depth_} : 0);
}

void Target::CopyTo(const Target& other, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, buffers, GL_NEAREST);
}

// With a corner of (100, 50), a picture of 800 by 600 ends at (900, 650). GL ES cannot move pixels
// while it resolves samples, so a multisampled target must first be copied to a single-sampled
// one.
void Target::CopyToWindow(glm::ivec2 corner) const {
    const glm::ivec2 end = corner + size_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Color32> Target::Read() const {
    std::vector<Color32> pixels(size_.x * size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace sudsway::platform::gl
