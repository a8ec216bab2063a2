/*
 * Opens an OpenGL ES 3 context on EGL's surfaceless platform and keeps it current for the thread
 * that made it, until another takes its place. With no surface there is no default framebuffer to
 * draw to, so drawing has to go into framebuffer objects.
 */
#include "platform/render/gl/offscreen_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace sudsway::platform::gl {

OffscreenContext::OffscreenContext() {
    // The display belongs to the whole process, so it is never terminated.
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ != EGL_NO_DISPLAY && eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    // A failed step above skips the rest, so the error reported is that of the step that failed.
    if (!context_)
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available (EGL error {:#x})", eglGetError()));
    MakeCurrent();
}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context while it is current, so it is released first.
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void OffscreenContext::MakeCurrent() const {
    if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace sudsway::platform::gl
