#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace sudsway::platform {

/// Turns a click on the graphics on and below its node into an event.
class Button final : public Component, public IPointerHandler {
public:
    bool interactable = true;
    Event<> OnClick;

    /// Also takes the canvas groups above it into account.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace sudsway::platform
