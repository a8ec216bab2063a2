#pragma once

namespace sudsway::platform::gl {

/// A GL context without a window or a display. It is current once made.
class OffscreenContext {
public:
    /// Throws when there is no GL.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void MakeCurrent() const;

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace sudsway::platform::gl
