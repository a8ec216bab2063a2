#pragma once

#include "platform/scene/component.h"

namespace sudsway::core {

enum class OpenTransition {
    ScaleIn,
    PopupIn,
    FadeIn,  ///< No animation of its own: the window stays as PreShow left it.
};

/// What popups and dialogs share: a dimmed backdrop, a body that springs open, and a close button that comes late.
class ModalWindow : public Component {
public:
    Ref<CanvasGroup> background;
    Ref<Node> layout;
    /// Optional. What it does is up to the subclass or the template.
    Ref<Button> hideButton;
    /// From the end of the opening to the close button's appearance.
    float HideButtonDelay = 2;
    /// The popup queue holds the window back until a rewarded video is ready.
    bool WaitUntilRewarded = true;
    OpenTransition transitionStyle = OpenTransition::ScaleIn;

    void Show();
    virtual void Hide();
    void HideImmediate();

    /// From Show until hiding begins.
    bool isOpen() const { return open_; }

protected:
    /// Makes the window invisible. A subclass that overrides this calls it too.
    void OnEnable() override;

    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}

private:
    /// Ahead of PostHide.
    virtual void AnnounceHidden() {}

    void ScaleIn();
    void PopIn();
    void FinishShowing();
    void BeginHiding();
    void FinishHiding();
    void SetBlocking(bool blocking);

    bool open_ = false;
};

}  // namespace sudsway::core
