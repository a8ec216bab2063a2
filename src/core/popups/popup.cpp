/*
 * Shows and hides a HUD button through the alpha and interactivity of its canvas group, and passes
 * clicks on the button found below it to OnClick.
 */
#include "core/popups/popup.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace sudsway::core {

void PopupButton::Awake() {
    btn = node().GetInChildren<Button>();
    if (btn) btn->OnClick.Subscribe(this, &PopupButton::OnClick);
}

void PopupButton::Show(bool interactable) {
    SetInteractable(interactable);
    layout->alpha = 1;
}

void PopupButton::Show(float visibleDuration, float animationDuration, bool interactable) {
    SetInteractable(interactable);
    TweenFade(*layout, 1, animationDuration);
    Invoke(visibleDuration, [this] { Hide(); });
}

void PopupButton::Hide() {
    SetInteractable(false);
    layout->alpha = 0;
}

void PopupButton::SetInteractable(bool interactable) {
    // A fade that is still running would raise the alpha again after Hide has set it to 0.
    KillTweens(*layout);
    layout->SetInteractive(interactable);
}

}  // namespace sudsway::core
