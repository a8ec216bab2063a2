#pragma once

#include "core/popups/modal_window.h"

namespace sudsway::core {

/// A window that stays in the scene and is shown again and again.
class Popup : public ModalWindow {
public:
    /// Raised whenever a popup has finished hiding.
    static inline StaticEvent<> OnPop;

private:
    void AnnounceHidden() override { OnPop.Raise(); }
};

/// A HUD button that opens a popup.
class PopupButton : public Component {
public:
    Ref<CanvasGroup> layout;
    Ref<Popup> popup;
    /// The first button below this node.
    Ref<Button> btn;

    void Show(bool interactable);
    /// Fades in, and hides again `visibleDuration` seconds from now.
    void Show(float visibleDuration, float animationDuration, bool interactable);
    void Hide();

protected:
    /// A subclass that overrides this calls it first.
    void Awake() override;
    virtual void OnClick() { popup->Show(); }

private:
    void SetInteractable(bool interactable);
};

}  // namespace sudsway::core
