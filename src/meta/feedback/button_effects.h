#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

namespace sudsway::meta {

/// Makes the Button on its node squash when pressed and sound when clicked.
class ButtonEffects final : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Start() override;

    Vec3 localScale_{1};
    bool pressed_ = false;
};

/// Throbs for ever, to draw the eye.
class PunchScale final : public Component {
public:
    float ScaleMultiplier = 0.2f;
    float Duration = 0.2f;

private:
    void Start() override;
};

/// Lets a button that waits to be pressed breathe. Give it a node above the button's: a press ends the button's tweens.
Tween Pulse(Node& node);

}  // namespace sudsway::meta
