#pragma once

#include <optional>

#include "platform/render/drawable.h"

namespace sudsway::platform {

/// A component that draws the UI below its node: a canvas.
class IOverlayRoot {
public:
    virtual ~IOverlayRoot() = default;

    /// A canvas that lies in the world leaves what is not UI to draw itself there.
    virtual bool isInWorld() const { return false; }
};

/// A component from outside the UI that a canvas draws in tree order, such as particles.
class IOverlayContent {
public:
    virtual ~IOverlayContent() = default;

    virtual void SubmitOverlay(DrawList& list, float alpha, const std::optional<Rect>& clip) = 0;
};

}  // namespace sudsway::platform
